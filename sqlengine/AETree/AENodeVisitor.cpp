#include "SQLEngine/AETree/AENodeVisitor.h"

#include "SQLEngine/AETree/AEAnd.h"
#include "SQLEngine/AETree/AEBooleanTrue.h"
#include "SQLEngine/AETree/AEColumn.h"
#include "SQLEngine/AETree/AECrossJoin.h"
#include "SQLEngine/AETree/AEDummyTable.h"
#include "SQLEngine/AETree/AEJoin.h"
#include "SQLEngine/AETree/AENot.h"
#include "SQLEngine/AETree/AEOr.h"
#include "SQLEngine/AETree/AESearchedCase.h"
#include "SQLEngine/AETree/AESearchedWhenClause.h"
#include "SQLEngine/AETree/AESimpleCase.h"
#include "SQLEngine/AETree/AESimpleWhenClause.h"
#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AESubQuery.h"
#include "SQLEngine/AETree/AETable.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/AENodeVisitor";

// What DefaultVisit of this base raises.
[[noreturn]] void RefuseUnhandled(int in_line)
{
    PSThrow::InvalidOperation("DefaultVisit", SOURCE_PATH, in_line);
}
} // namespace

void AENodeVisitor::DefaultVisit(AENode*)
{
    RefuseUnhandled(__LINE__);
}

// Each Visit of a class in the engine hands the node to DefaultVisit.

void AENodeVisitor::VisitAnd(AEAnd* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitBooleanTrue(AEBooleanTrue* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitNot(AENot* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitOr(AEOr* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitTopNSort(AETopNSort* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitColumn(AEColumn* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSort(AESort* in_node)
{
    DefaultVisit(in_node);
}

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

void AENodeVisitor::VisitSubQuery(AESubQuery* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitTable(AETable* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSearchedCase(AESearchedCase* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSearchedWhenClause(AESearchedWhenClause* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSimpleCase(AESimpleCase* in_node)
{
    DefaultVisit(in_node);
}

void AENodeVisitor::VisitSimpleWhenClause(AESimpleWhenClause* in_node)
{
    DefaultVisit(in_node);
}

// The node classes below are not in the engine yet, so no node of theirs can be visited, and a
// node pointer can not be had from their incomplete types here; the fallback raises what
// DefaultVisit raises. Each moves to the list above when its class is added.

void AENodeVisitor::VisitComparison(AEComparison*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitExistsPredicate(AEExistsPredicate*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitInPredicate(AEInPredicate*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitLikePredicate(AELikePredicate*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitNullPredicate(AENullPredicate*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitQuantifiedComparison(AEQuantifiedComparison*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitAggregate(AEAggregate*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitDistinct(AEDistinct*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitExcept(AEExcept*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitIntersect(AEIntersect*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitProject(AEProject*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitSelect(AESelect*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitTableConstructor(AETableConstructor*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitTop(AETop*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitUnion(AEUnion*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitAlterTable(AEAlterTable*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitCreateIndex(AECreateIndex*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitCreateTable(AECreateTable*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitCreateView(AECreateView*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitDropIndex(AEDropIndex*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitDropTable(AEDropTable*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitDropView(AEDropView*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitGrant(AEGrant*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitInsert(AEInsert*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitInsertDefaults(AEInsertDefaults*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitProcedure(AEProcedure*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitQuery(AEQuery*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitRevoke(AERevoke*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitSearchedDelete(AESearchedDelete*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitSearchedUpdate(AESearchedUpdate*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitSetClause(AESetClause*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitSetClauseList(AESetClauseList*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitSetCatalog(AESetCatalog*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitSetSchema(AESetSchema*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitAdd(AEAdd*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitAggrFunction(AEAggrFunction*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitCountStarAggrFunction(AECountStarAggrFunction*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitDefault(AEDefault*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitDivide(AEDivide*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitLiteral(AELiteral*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitIntervalLiteral(AEIntervalLiteral*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitMultiply(AEMultiply*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitNegate(AENegate*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitNull(AENull*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitParameter(AEParameter*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitProcedureCall(AEProcedureCall*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitProxyColumn(AEProxyColumn*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitRename(AERename*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitScalarFn(AEScalarFn*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitSubtract(AESubtract*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitValueSubQuery(AEValueSubQuery*)
{
    RefuseUnhandled(__LINE__);
}

void AENodeVisitor::VisitValueList(AEValueList*)
{
    RefuseUnhandled(__LINE__);
}

} // namespace SQLEngine
} // namespace Korva
