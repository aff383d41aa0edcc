// Re-links a fresh copy of a query: a copied column, proxy column or relation list still names the
// relations of the tree it was copied from. The validator walks the copy from its root, records
// which copy belongs to which source relation, and points every reference of the copy at the
// copy's own relations. Relational operands are walked before the conditions and lists of the
// same node, so a relation is recorded before the columns that name it are reached.
#ifndef KORVA_SQLENGINE_AECLONEVALIDATOR_H
#define KORVA_SQLENGINE_AECLONEVALIDATOR_H

#include "SQLEngine/AETree/AENodeVisitor.h"

#include <map>

namespace Korva
{
namespace SQLEngine
{
class AERelationalExpr;

class AECloneValidator : private AENodeVisitor
{
public:
    AECloneValidator();

    ~AECloneValidator() override;

    // Lets the node accept the validator: the entry point for the copy's root, and the step each
    // visit takes for a child. The first fault ends the walk.
    void Validate(AENode* in_node);

private:
    // Records the copy under the relation it was copied from; "InvalidArgument" without one.
    void CacheClone(AERelationalExpr* in_copy);

    // The copy recorded for a source relation; "LogicError" when none was.
    AERelationalExpr* FindClone(const AERelationalExpr* in_origin, int in_line) const;

    // Validates each child in child order.
    void ValidateChildren(AENode* in_node);

    void VisitAnd(AEAnd* in_node) override;
    void VisitComparison(AEComparison* in_node) override;
    void VisitExistsPredicate(AEExistsPredicate* in_node) override;
    void VisitInPredicate(AEInPredicate* in_node) override;
    void VisitLikePredicate(AELikePredicate* in_node) override;
    void VisitNullPredicate(AENullPredicate* in_node) override;
    void VisitQuantifiedComparison(AEQuantifiedComparison* in_node) override;
    void VisitAggregate(AEAggregate* in_node) override;
    void VisitDistinct(AEDistinct* in_node) override;
    void VisitExcept(AEExcept* in_node) override;
    void VisitIntersect(AEIntersect* in_node) override;
    void VisitProcedure(AEProcedure* in_node) override;
    void VisitProject(AEProject* in_node) override;
    void VisitSelect(AESelect* in_node) override;
    void VisitTableConstructor(AETableConstructor* in_node) override;
    void VisitTop(AETop* in_node) override;
    void VisitUnion(AEUnion* in_node) override;
    void VisitSearchedCase(AESearchedCase* in_node) override;
    void VisitSearchedWhenClause(AESearchedWhenClause* in_node) override;
    void VisitSimpleCase(AESimpleCase* in_node) override;
    void VisitSimpleWhenClause(AESimpleWhenClause* in_node) override;
    void VisitBooleanTrue(AEBooleanTrue* in_node) override;
    void VisitNot(AENot* in_node) override;
    void VisitOr(AEOr* in_node) override;
    void VisitCrossJoin(AECrossJoin* in_node) override;
    void VisitDummyTable(AEDummyTable* in_node) override;
    void VisitJoin(AEJoin* in_node) override;
    void VisitSubQuery(AESubQuery* in_node) override;
    void VisitTable(AETable* in_node) override;
    void VisitTopNSort(AETopNSort* in_node) override;
    void VisitSort(AESort* in_node) override;
    void VisitQuery(AEQuery* in_node) override;
    void VisitAdd(AEAdd* in_node) override;
    void VisitColumn(AEColumn* in_node) override;
    void VisitParameter(AEParameter* in_node) override;
    void VisitScalarFn(AEScalarFn* in_node) override;
    void VisitSubtract(AESubtract* in_node) override;
    void VisitMultiply(AEMultiply* in_node) override;
    void VisitDivide(AEDivide* in_node) override;
    void VisitNegate(AENegate* in_node) override;
    void VisitRename(AERename* in_node) override;
    void VisitAggrFunction(AEAggrFunction* in_node) override;
    void VisitCountStarAggrFunction(AECountStarAggrFunction* in_node) override;
    void VisitDefault(AEDefault* in_node) override;
    void VisitLiteral(AELiteral* in_node) override;
    void VisitIntervalLiteral(AEIntervalLiteral* in_node) override;
    void VisitNull(AENull* in_node) override;
    void VisitProxyColumn(AEProxyColumn* in_node) override;
    void VisitValueList(AEValueList* in_node) override;
    void VisitValueSubQuery(AEValueSubQuery* in_node) override;

    // Source relation to its copy; neither side owned.
    std::map<const AERelationalExpr*, AERelationalExpr*> m_clones;
};

} // namespace SQLEngine
} // namespace Korva

#endif
