// A node visitor whose every Visit operation goes to DefaultVisit, so that a subclass handles
// all node classes in one place (the base refuses each class it is not told about). Procedure
// calls have no node class yet and stay refused.
#ifndef KORVA_SQLIZER_SQLIZERFORWARDINGVISITOR_H
#define KORVA_SQLIZER_SQLIZERFORWARDINGVISITOR_H

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLizer
{
// A subclass gets the nodes of unlike classes in one method, so it has to ask a node for its type
// wherever the kinds differ. None of these overrides is final, so a subclass can still take back a
// single kind by overriding its Visit method. The override keyword stops the build when a
// signature here no longer matches the base. A Visit method added to the base later needs its own
// override here, or its nodes meet the base's refusal.
class SQLizerForwardingVisitor : public SQLEngine::AENodeVisitor
{
public:
    void VisitAnd(SQLEngine::AEAnd* in_node) override;
    void VisitBooleanTrue(SQLEngine::AEBooleanTrue* in_node) override;
    void VisitComparison(SQLEngine::AEComparison* in_node) override;
    void VisitExistsPredicate(SQLEngine::AEExistsPredicate* in_node) override;
    void VisitInPredicate(SQLEngine::AEInPredicate* in_node) override;
    void VisitLikePredicate(SQLEngine::AELikePredicate* in_node) override;
    void VisitNot(SQLEngine::AENot* in_node) override;
    void VisitNullPredicate(SQLEngine::AENullPredicate* in_node) override;
    void VisitOr(SQLEngine::AEOr* in_node) override;
    void VisitQuantifiedComparison(SQLEngine::AEQuantifiedComparison* in_node) override;
    // The grouping list of this node can be null or empty, and SQLizerQueryScopeManager then
    // records no GROUP BY.
    void VisitAggregate(SQLEngine::AEAggregate* in_node) override;
    void VisitCrossJoin(SQLEngine::AECrossJoin* in_node) override;
    void VisitDistinct(SQLEngine::AEDistinct* in_node) override;
    void VisitDummyTable(SQLEngine::AEDummyTable* in_node) override;
    // Except, Intersect and Union hold their two operands as children 0 and 1, and an operand can
    // itself be one of the three.
    void VisitExcept(SQLEngine::AEExcept* in_node) override;
    void VisitIntersect(SQLEngine::AEIntersect* in_node) override;
    void VisitJoin(SQLEngine::AEJoin* in_node) override;
    void VisitProject(SQLEngine::AEProject* in_node) override;
    // The condition can be null. Over an Aggregate operand it counts as HAVING, over other
    // operands as WHERE.
    void VisitSelect(SQLEngine::AESelect* in_node) override;
    void VisitSubQuery(SQLEngine::AESubQuery* in_node) override;
    void VisitTable(SQLEngine::AETable* in_node) override;
    void VisitTableConstructor(SQLEngine::AETableConstructor* in_node) override;
    // The row limit is not among this node's children, so a subclass that walks only the children
    // misses it and has to fetch it through GetValueExpr.
    void VisitTop(SQLEngine::AETop* in_node) override;
    void VisitTopNSort(SQLEngine::AETopNSort* in_node) override;
    void VisitUnion(SQLEngine::AEUnion* in_node) override;
    void VisitAlterTable(SQLEngine::AEAlterTable* in_node) override;
    void VisitCreateIndex(SQLEngine::AECreateIndex* in_node) override;
    void VisitCreateTable(SQLEngine::AECreateTable* in_node) override;
    void VisitCreateView(SQLEngine::AECreateView* in_node) override;
    void VisitDropIndex(SQLEngine::AEDropIndex* in_node) override;
    void VisitDropTable(SQLEngine::AEDropTable* in_node) override;
    void VisitDropView(SQLEngine::AEDropView* in_node) override;
    void VisitGrant(SQLEngine::AEGrant* in_node) override;
    void VisitInsert(SQLEngine::AEInsert* in_node) override;
    void VisitInsertDefaults(SQLEngine::AEInsertDefaults* in_node) override;
    void VisitProcedure(SQLEngine::AEProcedure* in_node) override;
    void VisitQuery(SQLEngine::AEQuery* in_node) override;
    void VisitRevoke(SQLEngine::AERevoke* in_node) override;
    void VisitSearchedDelete(SQLEngine::AESearchedDelete* in_node) override;
    void VisitSearchedUpdate(SQLEngine::AESearchedUpdate* in_node) override;
    void VisitSetClause(SQLEngine::AESetClause* in_node) override;
    void VisitSetClauseList(SQLEngine::AESetClauseList* in_node) override;
    void VisitSetCatalog(SQLEngine::AESetCatalog* in_node) override;
    void VisitSetSchema(SQLEngine::AESetSchema* in_node) override;
    void VisitAdd(SQLEngine::AEAdd* in_node) override;
    void VisitAggrFunction(SQLEngine::AEAggrFunction* in_node) override;
    void VisitColumn(SQLEngine::AEColumn* in_node) override;
    void VisitCountStarAggrFunction(SQLEngine::AECountStarAggrFunction* in_node) override;
    void VisitDefault(SQLEngine::AEDefault* in_node) override;
    void VisitDivide(SQLEngine::AEDivide* in_node) override;
    void VisitLiteral(SQLEngine::AELiteral* in_node) override;
    void VisitIntervalLiteral(SQLEngine::AEIntervalLiteral* in_node) override;
    void VisitMultiply(SQLEngine::AEMultiply* in_node) override;
    void VisitNegate(SQLEngine::AENegate* in_node) override;
    void VisitNull(SQLEngine::AENull* in_node) override;
    void VisitParameter(SQLEngine::AEParameter* in_node) override;
    // A proxy can point to another proxy. SQLizerNameManager::GetBaseValueExpr follows the chain
    // to the value that names are recorded under.
    void VisitProxyColumn(SQLEngine::AEProxyColumn* in_node) override;
    void VisitRename(SQLEngine::AERename* in_node) override;
    void VisitScalarFn(SQLEngine::AEScalarFn* in_node) override;
    void VisitSearchedCase(SQLEngine::AESearchedCase* in_node) override;
    void VisitSearchedWhenClause(SQLEngine::AESearchedWhenClause* in_node) override;
    void VisitSimpleCase(SQLEngine::AESimpleCase* in_node) override;
    void VisitSimpleWhenClause(SQLEngine::AESimpleWhenClause* in_node) override;
    void VisitSubtract(SQLEngine::AESubtract* in_node) override;
    // This node is a value, while the one of VisitSubQuery can be a table reference. Both open a
    // query block by default.
    void VisitValueSubQuery(SQLEngine::AEValueSubQuery* in_node) override;
    // Select lists and grouping lists both arrive here, so only the parent tells them apart. The
    // items are select-list items when the parent is a Project.
    void VisitValueList(SQLEngine::AEValueList* in_node) override;
    void VisitSort(SQLEngine::AESort* in_node) override;
};
} // namespace SQLizer
} // namespace Korva

#endif
