#include "SQLEngine/ETree/ETNodeVisitor.h"

#include "SQLEngine/ETree/ETAggregateFn.h"
#include "SQLEngine/ETree/ETAggregation.h"
#include "SQLEngine/ETree/ETAnd.h"
#include "SQLEngine/ETree/ETBinaryArithmeticExpr.h"
#include "SQLEngine/ETree/ETBookmarkSourceIntersection.h"
#include "SQLEngine/ETree/ETBookmarkSourceUnion.h"
#include "SQLEngine/ETree/ETBooleanTrue.h"
#include "SQLEngine/ETree/ETCachedTable.h"
#include "SQLEngine/ETree/ETCharQuantifiedComparison.h"
#include "SQLEngine/ETree/ETColumnRef.h"
#include "SQLEngine/ETree/ETComparison.h"
#include "SQLEngine/ETree/ETConvert.h"
#include "SQLEngine/ETree/ETCountStarAggrFn.h"
#include "SQLEngine/ETree/ETCreateIndexStatement.h"
#include "SQLEngine/ETree/ETCreateTableStatement.h"
#include "SQLEngine/ETree/ETCrossJoin.h"
#include "SQLEngine/ETree/ETDefault.h"
#include "SQLEngine/ETree/ETDistinctMove.h"
#include "SQLEngine/ETree/ETDropIndexStatement.h"
#include "SQLEngine/ETree/ETDropTableStatement.h"
#include "SQLEngine/ETree/ETDummyTable.h"
#include "SQLEngine/ETree/ETExcept.h"
#include "SQLEngine/ETree/ETExistsPredicate.h"
#include "SQLEngine/ETree/ETFullOuterJoin.h"
#include "SQLEngine/ETree/ETInSQPredicate.h"
#include "SQLEngine/ETree/ETInVLPredicate.h"
#include "SQLEngine/ETree/ETIndex.h"
#include "SQLEngine/ETree/ETIndexBookmarkSource.h"
#include "SQLEngine/ETree/ETIndexedInnerJoin.h"
#include "SQLEngine/ETree/ETIndexedLeftOuterJoin.h"
#include "SQLEngine/ETree/ETIndexedResult.h"
#include "SQLEngine/ETree/ETIndexedRightOuterJoin.h"
#include "SQLEngine/ETree/ETIndexedTable.h"
#include "SQLEngine/ETree/ETInnerJoin.h"
#include "SQLEngine/ETree/ETInsert.h"
#include "SQLEngine/ETree/ETInsertDefaults.h"
#include "SQLEngine/ETree/ETLeftOuterJoin.h"
#include "SQLEngine/ETree/ETLikePredicate.h"
#include "SQLEngine/ETree/ETLiteral.h"
#include "SQLEngine/ETree/ETNot.h"
#include "SQLEngine/ETree/ETNull.h"
#include "SQLEngine/ETree/ETNullPredicate.h"
#include "SQLEngine/ETree/ETOr.h"
#include "SQLEngine/ETree/ETParameter.h"
#include "SQLEngine/ETree/ETProcedure.h"
#include "SQLEngine/ETree/ETProcedureCall.h"
#include "SQLEngine/ETree/ETProject.h"
#include "SQLEngine/ETree/ETQuantifiedComparison.h"
#include "SQLEngine/ETree/ETQuery.h"
#include "SQLEngine/ETree/ETRelationalCache.h"
#include "SQLEngine/ETree/ETRelationalConvert.h"
#include "SQLEngine/ETree/ETRightOuterJoin.h"
#include "SQLEngine/ETree/ETScalarFn.h"
#include "SQLEngine/ETree/ETSearchedCase.h"
#include "SQLEngine/ETree/ETSearchedDelete.h"
#include "SQLEngine/ETree/ETSearchedUpdate.h"
#include "SQLEngine/ETree/ETSearchedWhenClause.h"
#include "SQLEngine/ETree/ETSeekConditionGenerator.h"
#include "SQLEngine/ETree/ETSelect.h"
#include "SQLEngine/ETree/ETSetClause.h"
#include "SQLEngine/ETree/ETSetClauseList.h"
#include "SQLEngine/ETree/ETSimpleCase.h"
#include "SQLEngine/ETree/ETSimpleWhenClause.h"
#include "SQLEngine/ETree/ETSort.h"
#include "SQLEngine/ETree/ETSortedBookmarkSource.h"
#include "SQLEngine/ETree/ETSubQuery.h"
#include "SQLEngine/ETree/ETTable.h"
#include "SQLEngine/ETree/ETTableConstructor.h"
#include "SQLEngine/ETree/ETTop.h"
#include "SQLEngine/ETree/ETUnaryArithmeticExpr.h"
#include "SQLEngine/ETree/ETUnionAll.h"
#include "SQLEngine/ETree/ETValueList.h"
#include "SQLEngine/ETree/ETValueSubQuery.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
ETNodeVisitor::~ETNodeVisitor() {}

void ETNodeVisitor::VisitTable(ETTable* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitTableConstructor(ETTableConstructor* in_node)
{
    DefaultVisit(in_node);
}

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

void ETNodeVisitor::VisitBinaryArithmeticExpr(ETBinaryArithmeticExpr* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitUnaryArithmeticExpr(ETUnaryArithmeticExpr* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitAnd(ETAnd* in_node)
{
    DefaultVisit(in_node);
}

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

void ETNodeVisitor::VisitCharQuantifiedComparison(ETCharQuantifiedComparison* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitExistsPredicate(ETExistsPredicate* in_node)
{
    DefaultVisit(in_node);
}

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

void ETNodeVisitor::VisitRelationalConvert(ETRelationalConvert* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitSetClause(ETSetClause* in_node)
{
    DefaultVisit(in_node);
}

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

void ETNodeVisitor::VisitAggregateFn(ETAggregateFn* in_node)
{
    DefaultVisit(in_node);
}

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

void ETNodeVisitor::VisitIndexBookmarkSource(ETIndexBookmarkSource* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitIndexedTable(ETIndexedTable* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::DefaultVisit(ETNode*)
{
    PSThrow::InvalidOperation("DefaultVisit", "ETree/ETNodeVisitor", __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
