/*
 * Supplies the fallback end of the execution tree's double dispatch. A node's AcceptVisitor calls
 * the visit operation for its class, and each visit body here hands the node to DefaultVisit,
 * which raises "InvalidOperation". A node kind that a visitor leaves to these bodies therefore
 * ends the walk with an error instead of being skipped. No body here descends into children or
 * tries the visit of a related class first.
 */
#include "sqlengine/ETree/ETNodeVisitor.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/Boolean/ETAnd.h"
#include "sqlengine/ETree/Boolean/ETBooleanTrue.h"
#include "sqlengine/ETree/Boolean/ETCharQuantifiedComparison.h"
#include "sqlengine/ETree/Boolean/ETComparison.h"
#include "sqlengine/ETree/Boolean/ETExistsPredicate.h"
#include "sqlengine/ETree/Boolean/ETInSQPredicate.h"
#include "sqlengine/ETree/Boolean/ETInVLPredicate.h"
#include "sqlengine/ETree/Boolean/ETLikePredicate.h"
#include "sqlengine/ETree/Boolean/ETNot.h"
#include "sqlengine/ETree/Boolean/ETNullPredicate.h"
#include "sqlengine/ETree/Boolean/ETOr.h"
#include "sqlengine/ETree/Boolean/ETQuantifiedComparison.h"
#include "sqlengine/ETree/Relational/ETAggregation.h"
#include "sqlengine/ETree/Relational/ETBookmarkSourceIntersection.h"
#include "sqlengine/ETree/Relational/ETBookmarkSourceUnion.h"
#include "sqlengine/ETree/Relational/ETCachedTable.h"
#include "sqlengine/ETree/Relational/ETCrossJoin.h"
#include "sqlengine/ETree/Relational/ETDistinctMove.h"
#include "sqlengine/ETree/Relational/ETDummyTable.h"
#include "sqlengine/ETree/Relational/ETExcept.h"
#include "sqlengine/ETree/Relational/ETFullOuterJoin.h"
#include "sqlengine/ETree/Relational/ETIndex.h"
#include "sqlengine/ETree/Relational/ETIndexBookmarkSource.h"
#include "sqlengine/ETree/Relational/ETIndexedInnerJoin.h"
#include "sqlengine/ETree/Relational/ETIndexedLeftOuterJoin.h"
#include "sqlengine/ETree/Relational/ETIndexedResult.h"
#include "sqlengine/ETree/Relational/ETIndexedRightOuterJoin.h"
#include "sqlengine/ETree/Relational/ETIndexedTable.h"
#include "sqlengine/ETree/Relational/ETInnerJoin.h"
#include "sqlengine/ETree/Relational/ETLeftOuterJoin.h"
#include "sqlengine/ETree/Relational/ETProcedure.h"
#include "sqlengine/ETree/Relational/ETProject.h"
#include "sqlengine/ETree/Relational/ETRelationalCache.h"
#include "sqlengine/ETree/Relational/ETRelationalConvert.h"
#include "sqlengine/ETree/Relational/ETRightOuterJoin.h"
#include "sqlengine/ETree/Relational/ETSeekConditionGenerator.h"
#include "sqlengine/ETree/Relational/ETSelect.h"
#include "sqlengine/ETree/Relational/ETSort.h"
#include "sqlengine/ETree/Relational/ETSortedBookmarkSource.h"
#include "sqlengine/ETree/Relational/ETSubQuery.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Relational/ETTableConstructor.h"
#include "sqlengine/ETree/Relational/ETTop.h"
#include "sqlengine/ETree/Relational/ETUnionAll.h"
#include "sqlengine/ETree/Statement/ETCreateIndexStatement.h"
#include "sqlengine/ETree/Statement/ETCreateTableStatement.h"
#include "sqlengine/ETree/Statement/ETDropIndexStatement.h"
#include "sqlengine/ETree/Statement/ETDropTableStatement.h"
#include "sqlengine/ETree/Statement/ETInsert.h"
#include "sqlengine/ETree/Statement/ETInsertDefaults.h"
#include "sqlengine/ETree/Statement/ETProcedureCall.h"
#include "sqlengine/ETree/Statement/ETQuery.h"
#include "sqlengine/ETree/Statement/ETSearchedDelete.h"
#include "sqlengine/ETree/Statement/ETSearchedUpdate.h"
#include "sqlengine/ETree/Statement/ETSetClause.h"
#include "sqlengine/ETree/Statement/ETSetClauseList.h"
#include "sqlengine/ETree/Value/AggregateFunctions/ETCountStarAggrFn.h"
#include "sqlengine/ETree/Value/ETAggregateFn.h"
#include "sqlengine/ETree/Value/ETBinaryArithmeticExpr.h"
#include "sqlengine/ETree/Value/ETColumnRef.h"
#include "sqlengine/ETree/Value/ETConvert.h"
#include "sqlengine/ETree/Value/ETDefault.h"
#include "sqlengine/ETree/Value/ETLiteral.h"
#include "sqlengine/ETree/Value/ETNull.h"
#include "sqlengine/ETree/Value/ETParameter.h"
#include "sqlengine/ETree/Value/ETSearchedCase.h"
#include "sqlengine/ETree/Value/ETSearchedWhenClause.h"
#include "sqlengine/ETree/Value/ETSimpleCase.h"
#include "sqlengine/ETree/Value/ETSimpleWhenClause.h"
#include "sqlengine/ETree/Value/ETUnaryArithmeticExpr.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "sqlengine/ETree/Value/ETValueSubQuery.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFn.h"

namespace Korva
{
namespace SQLEngine
{
ETNodeVisitor::~ETNodeVisitor() {}

// ETCachedTable and ETIndexedTable have visits of their own, and those do not come back to this
// one, so handling ETTable alone still leaves both of them refused.
void ETNodeVisitor::VisitTable(ETTable* in_node)
{
    // Passing an ETTable* as an ETNode* needs the complete class, which is why the node headers
    // are included above; a forward declaration would not compile here. A visit added for a new
    // node class needs its header as well.
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitTableConstructor(ETTableConstructor* in_node)
{
    DefaultVisit(in_node);
}

// The error is raised before anything beneath the query is reached, since the body never asks the
// node for its children.
void ETNodeVisitor::VisitQuery(ETQuery* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitProcedure(ETProcedure* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitProcedureCall(ETProcedureCall* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitColumnRef(ETColumnRef* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitValueList(ETValueList* in_node)
{
    DefaultVisit(in_node);
}

// ETFixedLiteral derives from ETLiteral and adds no AcceptVisitor, so its instances for different
// value types share one visit operation. A visitor that depends on the value type has to find it
// out from the node.
void ETNodeVisitor::VisitLiteral(ETLiteral* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitValueSubQuery(ETValueSubQuery* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitDefault(ETDefault* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitDummyTable(ETDummyTable* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitNull(ETNull* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitParameter(ETParameter* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitScalarFn(ETScalarFn* in_node)
{
    DefaultVisit(in_node);
}

// Binary and unary arithmetic have separate visits with no common arithmetic step between them and
// DefaultVisit, so a rule for both must be applied in both.
void ETNodeVisitor::VisitBinaryArithmeticExpr(ETBinaryArithmeticExpr* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitUnaryArithmeticExpr(ETUnaryArithmeticExpr* in_node)
{
    DefaultVisit(in_node);
}

// The operands are not visited from here. For an ETAnd over two comparisons the error comes at the
// ETAnd, and VisitComparison is not called; a visitor that needs the operands walks them itself,
// for example through GetChildren.
void ETNodeVisitor::VisitAnd(ETAnd* in_node)
{
    DefaultVisit(in_node);
}

// A visitor with nothing to do for this node still needs an empty visit of its own, because
// reaching this body is an error and not a no-op.
void ETNodeVisitor::VisitBooleanTrue(ETBooleanTrue* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitNot(ETNot* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitOr(ETOr* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitComparison(ETComparison* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitQuantifiedComparison(ETQuantifiedComparison* in_node)
{
    DefaultVisit(in_node);
}

// Goes directly to DefaultVisit and not through VisitQuantifiedComparison, so work done for the
// one kind is not applied to the other.
void ETNodeVisitor::VisitCharQuantifiedComparison(ETCharQuantifiedComparison* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitExistsPredicate(ETExistsPredicate* in_node)
{
    DefaultVisit(in_node);
}

// ETInSQPredicateT and ETCharInSQPredicateT both derive from ETInSQPredicate without an
// AcceptVisitor of their own, so the visit called does not tell fixed-size values from character
// values.
void ETNodeVisitor::VisitInSQPredicate(ETInSQPredicate* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitInVLPredicate(ETInVLPredicate* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitNullPredicate(ETNullPredicate* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitLikePredicate(ETLikePredicate* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSearchedCase(ETSearchedCase* in_node)
{
    DefaultVisit(in_node);
}

// The clause is a node with its own visit, apart from the one for ETSearchedCase. A walk that
// passes both to the visitor needs both handled, or it stops at the clause.
void ETNodeVisitor::VisitSearchedWhenClause(ETSearchedWhenClause* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSimpleCase(ETSimpleCase* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSimpleWhenClause(ETSimpleWhenClause* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSelect(ETSelect* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitProject(ETProject* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSubQuery(ETSubQuery* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitCachedTable(ETCachedTable* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitConvert(ETConvert* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitRelationalCache(ETRelationalCache* in_node)
{
    DefaultVisit(in_node);
}

// Not joined to VisitConvert: the relational and the value conversion reach DefaultVisit
// separately, and a visitor concerned with conversions in general must cover the two.
void ETNodeVisitor::VisitRelationalConvert(ETRelationalConvert* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSetClause(ETSetClause* in_node)
{
    DefaultVisit(in_node);
}

// The list is not unrolled here: VisitSetClause is not called for its items, so a visitor that
// handles the list must pass the clauses on itself if it wants them visited.
void ETNodeVisitor::VisitSetClauseList(ETSetClauseList* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitInsert(ETInsert* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitInsertDefaults(ETInsertDefaults* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSearchedUpdate(ETSearchedUpdate* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSearchedDelete(ETSearchedDelete* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitCreateTableStatement(ETCreateTableStatement* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitDropTableStatement(ETDropTableStatement* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitCreateIndexStatement(ETCreateIndexStatement* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitDropIndexStatement(ETDropIndexStatement* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSort(ETSort* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitDistinctMove(ETDistinctMove* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitTop(ETTop* in_node)
{
    DefaultVisit(in_node);
}

// Stands for the relational operator only; the aggregate functions are nodes that come through
// VisitAggregateFn or VisitCountStarAggrFn.
void ETNodeVisitor::VisitAggregation(ETAggregation* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitUnionAll(ETUnionAll* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitExcept(ETExcept* in_node)
{
    DefaultVisit(in_node);
}

// The MAX and MIN nodes, ETExtremeAggrFnT and ETExtremeCharAggrFn, derive from ETAggregateFn and
// add no AcceptVisitor, so they share a visit operation. Which function a node computes must be
// read from the node, not from the visit called.
void ETNodeVisitor::VisitAggregateFn(ETAggregateFn* in_node)
{
    DefaultVisit(in_node);
}

// Does not fall back to VisitAggregateFn, so a visitor that collects or rewrites aggregates misses
// this kind unless it handles it separately.
void ETNodeVisitor::VisitCountStarAggrFn(ETCountStarAggrFn* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitCrossJoin(ETCrossJoin* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitInnerJoin(ETInnerJoin* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitLeftOuterJoin(ETLeftOuterJoin* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitRightOuterJoin(ETRightOuterJoin* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitFullOuterJoin(ETFullOuterJoin* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitIndexedResult(ETIndexedResult* in_node)
{
    DefaultVisit(in_node);
}

// The indexed joins do not pass through the visits of the plain joins. A visitor that handles only
// VisitInnerJoin still ends in an error on an ETIndexedInnerJoin, and the same goes for the left
// and right outer forms below.
void ETNodeVisitor::VisitIndexedInnerJoin(ETIndexedInnerJoin* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitIndexedLeftOuterJoin(ETIndexedLeftOuterJoin* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitIndexedRightOuterJoin(ETIndexedRightOuterJoin* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitBookmarkSourceUnion(ETBookmarkSourceUnion* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitBookmarkSourceIntersection(ETBookmarkSourceIntersection* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSortedBookmarkSource(ETSortedBookmarkSource* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSeekConditionGenerator(ETSeekConditionGenerator* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitIndex(ETIndex* in_node)
{
    DefaultVisit(in_node);
}

// Separate from both VisitIndex and VisitSortedBookmarkSource; handling either of those does not
// cover this node.
void ETNodeVisitor::VisitIndexBookmarkSource(ETIndexBookmarkSource* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitIndexedTable(ETIndexedTable* in_node)
{
    DefaultVisit(in_node);
}

// The parameter is unnamed because the node is never read: the outcome is the same for each kind
// of node, and even for a null pointer.
void ETNodeVisitor::DefaultVisit(ETNode*)
{
    // __LINE__ expands here, so each refused node reports the same operation, source and line,
    // whichever visit it came through. The message does not name the node's class; the visit
    // function one level up the call stack does.
    PSThrow::InvalidOperation("DefaultVisit", "ETree/ETNodeVisitor", __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
