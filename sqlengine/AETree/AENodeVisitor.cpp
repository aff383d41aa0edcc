/*
 * Gives a tree visitor its fallback behaviour: a node-specific Visit method passes its argument to
 * DefaultVisit, which throws an invalid-operation error through RefuseUnhandled. Nothing here
 * walks the tree or keeps state, so a derived visitor decides whether and in what order children
 * are reached. Such a visitor replaces the Visit methods of the node kinds it supports, or
 * replaces DefaultVisit to treat the remainder alike. The node headers are needed because the
 * conversion to AENode compiles only where the compiler has seen the full class and its base.
 */
#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AEDefault.h"
#include "SQLEngine/AETree/Value/AEDivide.h"
#include "SQLEngine/AETree/Value/AEIntervalLiteral.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEMultiply.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "SQLEngine/AETree/Value/AESubtract.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AELikePredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEDistinct.h"
#include "SQLEngine/AETree/Relational/AEDummyTable.h"
#include "SQLEngine/AETree/Relational/AEExcept.h"
#include "SQLEngine/AETree/Relational/AEIntersect.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AEProcedure.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Relational/AETableConstructor.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Statement/AEAlterTable.h"
#include "SQLEngine/AETree/Statement/AECreateIndex.h"
#include "SQLEngine/AETree/Statement/AECreateTable.h"
#include "SQLEngine/AETree/Statement/AECreateView.h"
#include "SQLEngine/AETree/Statement/AEDropIndex.h"
#include "SQLEngine/AETree/Statement/AEDropTable.h"
#include "SQLEngine/AETree/Statement/AEDropView.h"
#include "SQLEngine/AETree/Statement/AEGrant.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Statement/AEInsertDefaults.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Statement/AERevoke.h"
#include "SQLEngine/AETree/Statement/AESearchedDelete.h"
#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"
#include "SQLEngine/AETree/Statement/AESetCatalog.h"
#include "SQLEngine/AETree/Statement/AESetClause.h"
#include "SQLEngine/AETree/Statement/AESetClauseList.h"
#include "SQLEngine/AETree/Statement/AESetSchema.h"
#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AEDefault.h"
#include "SQLEngine/AETree/Value/AEDivide.h"
#include "SQLEngine/AETree/Value/AEIntervalLiteral.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEMultiply.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/AETree/Value/AESimpleWhenClause.h"
#include "SQLEngine/AETree/Value/AESubtract.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/Statement/AEProcedureCall.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Handed to PSThrow together with a line number to locate the error. The anonymous namespace keeps
// the name local, which lets other source files define their own SOURCE_PATH.
const char* const SOURCE_PATH = "AETree/AENodeVisitor";

// What DefaultVisit of this base raises.
[[noreturn]] void RefuseUnhandled(int in_line)
{
    // The line is taken from the caller because __LINE__ written here would point at this helper
    // instead of DefaultVisit.
    PSThrow::InvalidOperation("DefaultVisit", SOURCE_PATH, in_line);
}
} // namespace

// The parameter has no name because the node is never examined; null or not, the call ends in the
// same throw. A visitor that wants to ignore unsupported nodes needs its own version that simply
// returns.
void AENodeVisitor::DefaultVisit(AENode*)
{
    // Every unhandled node kind reports this same line, so the error does not tell which Visit
    // method was entered; the call stack does.
    RefuseUnhandled(__LINE__);
}

// Each Visit of a class in the engine hands the node to DefaultVisit.

void AENodeVisitor::VisitAnd(AEAnd* in_node)
{
    // The pointer converts implicitly from AEAnd to AENode, so a replaced DefaultVisit sees only
    // the general type and has to query the node to tell kinds apart.
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitBooleanTrue(AEBooleanTrue* in_node)
{
    // With this base's DefaultVisit control does not come back here; with a replacement that
    // returns, the Visit method returns normally to its caller.
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitNot(AENot* in_node)
{
    // The negated condition is not visited from here; a visitor that needs it must fetch it from
    // the node and continue the walk itself.
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitOr(AEOr* in_node)
{
    DefaultVisit(in_node);
}

// Does not fall back to VisitSort: a visitor that handles only plain sorts still reaches
// DefaultVisit for this kind.
void AENodeVisitor::VisitTopNSort(AETopNSort* in_node)
{
    DefaultVisit(in_node);
}

// Proxy columns arrive through VisitProxyColumn, so code that must see both kinds has to handle
// both methods.
void AENodeVisitor::VisitColumn(AEColumn* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSort(AESort* in_node)
{
    DefaultVisit(in_node);
}

// Independent of VisitJoin; handling one kind of join leaves the other on the default path.
void AENodeVisitor::VisitCrossJoin(AECrossJoin* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitDummyTable(AEDummyTable* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitJoin(AEJoin* in_node)
{
    DefaultVisit(in_node);
}

// Covers the relational form only; a subquery used as a value comes in through VisitValueSubQuery.
void AENodeVisitor::VisitSubQuery(AESubQuery* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitTable(AETable* in_node)
{
    DefaultVisit(in_node);
}

// The when clauses are nodes with a Visit method of their own, and nothing here forwards to them,
// so handling the case expression alone does not process its branches.
void AENodeVisitor::VisitSearchedCase(AESearchedCase* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSearchedWhenClause(AESearchedWhenClause* in_node)
{
    DefaultVisit(in_node);
}

// Kept apart from VisitSearchedCase, with its own clause type as well, so support for one form of
// CASE does not bring in the other.
void AENodeVisitor::VisitSimpleCase(AESimpleCase* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSimpleWhenClause(AESimpleWhenClause* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitScalarFn(AEScalarFn* in_node)
{
    DefaultVisit(in_node);
}

// Takes the relational AESelect node; the statement node AEQuery has its own entry in VisitQuery.
void AENodeVisitor::VisitSelect(AESelect* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitProject(AEProject* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitAggregate(AEAggregate* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitDistinct(AEDistinct* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitTop(AETop* in_node)
{
    DefaultVisit(in_node);
}

// Union, except and intersect share no common set-operation step here; each one goes straight to
// DefaultVisit.
void AENodeVisitor::VisitUnion(AEUnion* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitExcept(AEExcept* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitIntersect(AEIntersect* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitTableConstructor(AETableConstructor* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitComparison(AEComparison* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitInPredicate(AEInPredicate* in_node)
{
    DefaultVisit(in_node);
}

// Not routed through VisitComparison, although both kinds compare values, so a visitor rewriting
// comparisons must cover this method too.
void AENodeVisitor::VisitQuantifiedComparison(AEQuantifiedComparison* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitExistsPredicate(AEExistsPredicate* in_node)
{
    DefaultVisit(in_node);
}

// Receives the predicate node from the Boolean group, whereas VisitNull receives the null value
// itself.
void AENodeVisitor::VisitNullPredicate(AENullPredicate* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitLikePredicate(AELikePredicate* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitAlterTable(AEAlterTable* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitCreateIndex(AECreateIndex* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitCreateTable(AECreateTable* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitCreateView(AECreateView* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitDropIndex(AEDropIndex* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitDropTable(AEDropTable* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitDropView(AEDropView* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitGrant(AEGrant* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitInsert(AEInsert* in_node)
{
    DefaultVisit(in_node);
}

// Does not pass through VisitInsert, so a visitor that must catch every insert statement needs
// both methods.
void AENodeVisitor::VisitInsertDefaults(AEInsertDefaults* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitQuery(AEQuery* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitRevoke(AERevoke* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSearchedDelete(AESearchedDelete* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSearchedUpdate(AESearchedUpdate* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSetClause(AESetClause* in_node)
{
    DefaultVisit(in_node);
}

// The list is not expanded into its entries; VisitSetClause runs for them only if the visitor
// walks the list.
void AENodeVisitor::VisitSetClauseList(AESetClauseList* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSetCatalog(AESetCatalog* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSetSchema(AESetSchema* in_node)
{
    DefaultVisit(in_node);
}

// Takes the relational procedure node, while the calling statement arrives separately in
// VisitProcedureCall.
void AENodeVisitor::VisitProcedure(AEProcedure* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitProcedureCall(AEProcedureCall* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitParameter(AEParameter* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitAdd(AEAdd* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitAggrFunction(AEAggrFunction* in_node)
{
    DefaultVisit(in_node);
}

// Goes to DefaultVisit directly and not by way of VisitAggrFunction, so code that collects
// aggregates has to handle both.
void AENodeVisitor::VisitCountStarAggrFunction(AECountStarAggrFunction* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitDefault(AEDefault* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitDivide(AEDivide* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitLiteral(AELiteral* in_node)
{
    DefaultVisit(in_node);
}

// Interval literals do not reach VisitLiteral, so handling ordinary literals leaves these on the
// default path.
void AENodeVisitor::VisitIntervalLiteral(AEIntervalLiteral* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitMultiply(AEMultiply* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitNegate(AENegate* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitNull(AENull* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitProxyColumn(AEProxyColumn* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitRename(AERename* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSubtract(AESubtract* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitValueSubQuery(AEValueSubQuery* in_node)
{
    DefaultVisit(in_node);
}

// As with the other containers, the elements are left alone; the visitor has to iterate over them.
void AENodeVisitor::VisitValueList(AEValueList* in_node)
{
    DefaultVisit(in_node);
}

} // namespace SQLEngine
} // namespace Korva
