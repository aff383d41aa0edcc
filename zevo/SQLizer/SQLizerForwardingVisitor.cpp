/*
 * Sends the visit of any node kind listed here to one shared DefaultVisit, so a derived visitor
 * overrides only the kinds it treats differently and states the common treatment once. The methods
 * hold no state, test nothing and do not descend: whether children are visited, and in what order,
 * is up to DefaultVisit. Passing a specific node pointer to a function that serves all kinds needs
 * the full class definition, which is why there is an include for each kind. A new node kind needs
 * its include and a method of the same shape.
 */
#include "zevo/SQLizer/SQLizerForwardingVisitor.h"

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

namespace Korva
{
namespace SQLizer
{
// The specific type is lost in this call: DefaultVisit serves all kinds, so code there that needs
// to know it has an AND must ask the node. The pointer is passed on unchecked, so a null would
// reach DefaultVisit as well.
void SQLizerForwardingVisitor::VisitAnd(SQLEngine::AEAnd* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitBooleanTrue(SQLEngine::AEBooleanTrue* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitComparison(SQLEngine::AEComparison* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitExistsPredicate(SQLEngine::AEExistsPredicate* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitInPredicate(SQLEngine::AEInPredicate* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitLikePredicate(SQLEngine::AELikePredicate* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitNot(SQLEngine::AENot* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitNullPredicate(SQLEngine::AENullPredicate* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitOr(SQLEngine::AEOr* in_node)
{
    DefaultVisit(in_node);
}

// Goes straight to DefaultVisit and not through VisitComparison, so a visitor that overrides the
// plain comparison does not catch the quantified form, such as x > ALL (subquery), unless it
// overrides this one too.
void SQLizerForwardingVisitor::VisitQuantifiedComparison(SQLEngine::AEQuantifiedComparison* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitAggregate(SQLEngine::AEAggregate* in_node)
{
    DefaultVisit(in_node);
}

// Independent of VisitJoin: a visitor that collects or rewrites joins has to override both, as a
// cross join does not pass through the other method.
void SQLizerForwardingVisitor::VisitCrossJoin(SQLEngine::AECrossJoin* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitDistinct(SQLEngine::AEDistinct* in_node)
{
    DefaultVisit(in_node);
}

// SQLizerBase has no handler named after this kind, unlike the other kinds visited here. A visitor
// that pairs visits with handlers therefore has to choose its own treatment for it.
void SQLizerForwardingVisitor::VisitDummyTable(SQLEngine::AEDummyTable* in_node)
{
    DefaultVisit(in_node);
}

// Union, except and intersect each have their own method and share nothing but DefaultVisit, so
// treatment meant for set operations in general must be repeated in the three overrides.
void SQLizerForwardingVisitor::VisitExcept(SQLEngine::AEExcept* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitIntersect(SQLEngine::AEIntersect* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitJoin(SQLEngine::AEJoin* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitProject(SQLEngine::AEProject* in_node)
{
    DefaultVisit(in_node);
}

// The filter condition and the relation being filtered are not visited from here. An override that
// still wants them covered must visit them itself or call DefaultVisit, if that one descends.
void SQLizerForwardingVisitor::VisitSelect(SQLEngine::AESelect* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitSubQuery(SQLEngine::AESubQuery* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitTable(SQLEngine::AETable* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitTableConstructor(SQLEngine::AETableConstructor* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitTop(SQLEngine::AETop* in_node)
{
    DefaultVisit(in_node);
}

// A sort with a row limit is a kind of its own. It reaches neither VisitTop nor VisitSort, so a
// visitor that looks for row limits or for ordering must override this method as well.
void SQLizerForwardingVisitor::VisitTopNSort(SQLEngine::AETopNSort* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitUnion(SQLEngine::AEUnion* in_node)
{
    DefaultVisit(in_node);
}

// From here on come the statement kinds, which normally stand at the root of a tree. A visitor
// meant for queries alone can leave them to DefaultVisit and let it do nothing or report an error,
// whichever suits.
void SQLizerForwardingVisitor::VisitAlterTable(SQLEngine::AEAlterTable* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitCreateIndex(SQLEngine::AECreateIndex* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitCreateTable(SQLEngine::AECreateTable* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitCreateView(SQLEngine::AECreateView* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitDropIndex(SQLEngine::AEDropIndex* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitDropTable(SQLEngine::AEDropTable* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitDropView(SQLEngine::AEDropView* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitGrant(SQLEngine::AEGrant* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitInsert(SQLEngine::AEInsert* in_node)
{
    DefaultVisit(in_node);
}

// Separate from VisitInsert: an override there does not see INSERT ... DEFAULT VALUES, which has
// no value list or query to look into.
void SQLizerForwardingVisitor::VisitInsertDefaults(SQLEngine::AEInsertDefaults* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitProcedure(SQLEngine::AEProcedure* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitQuery(SQLEngine::AEQuery* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitRevoke(SQLEngine::AERevoke* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitSearchedDelete(SQLEngine::AESearchedDelete* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitSearchedUpdate(SQLEngine::AESearchedUpdate* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitSetClause(SQLEngine::AESetClause* in_node)
{
    DefaultVisit(in_node);
}

// The clauses in the list do not reach VisitSetClause through this method; that happens only if
// DefaultVisit or an override walks the list.
void SQLizerForwardingVisitor::VisitSetClauseList(SQLEngine::AESetClauseList* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitSetCatalog(SQLEngine::AESetCatalog* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitSetSchema(SQLEngine::AESetSchema* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitAdd(SQLEngine::AEAdd* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitAggrFunction(SQLEngine::AEAggrFunction* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitColumn(SQLEngine::AEColumn* in_node)
{
    DefaultVisit(in_node);
}

// COUNT(*) does not go through VisitAggrFunction. A visitor that checks whether an expression
// contains an aggregate must override both, or SELECT COUNT(*) would look free of aggregates.
void SQLizerForwardingVisitor::VisitCountStarAggrFunction(SQLEngine::AECountStarAggrFunction* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitDefault(SQLEngine::AEDefault* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitDivide(SQLEngine::AEDivide* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitLiteral(SQLEngine::AELiteral* in_node)
{
    DefaultVisit(in_node);
}

// Interval, NULL and DEFAULT nodes have their own methods beside VisitLiteral, so an override for
// literals covers none of them.
void SQLizerForwardingVisitor::VisitIntervalLiteral(SQLEngine::AEIntervalLiteral* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitMultiply(SQLEngine::AEMultiply* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitNegate(SQLEngine::AENegate* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitNull(SQLEngine::AENull* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitParameter(SQLEngine::AEParameter* in_node)
{
    DefaultVisit(in_node);
}

// Does not fall back on VisitColumn, so code that gathers column references has to decide about
// proxy columns separately.
void SQLizerForwardingVisitor::VisitProxyColumn(SQLEngine::AEProxyColumn* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitRename(SQLEngine::AERename* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitScalarFn(SQLEngine::AEScalarFn* in_node)
{
    DefaultVisit(in_node);
}

// The searched form, CASE WHEN a > 1 THEN ..., and the simple form, CASE a WHEN 1 THEN ..., are
// distinct kinds, and so are their WHEN clauses. Full treatment of CASE takes four overrides.
void SQLizerForwardingVisitor::VisitSearchedCase(SQLEngine::AESearchedCase* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitSearchedWhenClause(SQLEngine::AESearchedWhenClause* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitSimpleCase(SQLEngine::AESimpleCase* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitSimpleWhenClause(SQLEngine::AESimpleWhenClause* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitSubtract(SQLEngine::AESubtract* in_node)
{
    DefaultVisit(in_node);
}

// A subquery used as a value, not as a table in FROM, which arrives at VisitSubQuery. A visitor
// that must stop at the border of a nested query has to override both.
void SQLizerForwardingVisitor::VisitValueSubQuery(SQLEngine::AEValueSubQuery* in_node)
{
    DefaultVisit(in_node);
}

void SQLizerForwardingVisitor::VisitValueList(SQLEngine::AEValueList* in_node)
{
    DefaultVisit(in_node);
}

// Plain ordering only; a sort combined with a row limit arrives at VisitTopNSort.
void SQLizerForwardingVisitor::VisitSort(SQLEngine::AESort* in_node)
{
    DefaultVisit(in_node);
}
} // namespace SQLizer
} // namespace Korva
