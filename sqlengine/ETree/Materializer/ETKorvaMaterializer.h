// The engine's materializer: for every algebraic node kind, the execution node (or small group of
// nodes) that runs it. Kinds whose operators the engine does not have yet are refused with
// "FeatureNotSupported" (HYC00), and INTERSECT, which no statement builds, with "InvalidOperation".
#ifndef KORVA_SQLENGINE_ETKORVAMATERIALIZER_H
#define KORVA_SQLENGINE_ETKORVAMATERIALIZER_H

#include "sqlengine/ETree/Materializer/ETMaterializer.h"

namespace Korva
{
namespace SQLEngine
{
// Supplies the per-kind half of the materializer. It overrides every pure virtual of
// ETMaterializer and is therefore concrete, while the column reset, the entry points and the
// statement wrapping stay in the base. It declares no data of its own: the context and the two
// factories are the base's protected members. A new pure virtual in the base makes this class
// abstract until a matching override is added here, and a kind that is refused needs its override
// too, because that is where the error is raised.
class ETKorvaMaterializer : public ETMaterializer
{
public:
    // The factories as the base takes them.
    explicit ETKorvaMaterializer(DSIExtExecutorContext* in_context,
                                 IFunctorFactory* in_functorFactory = nullptr,
                                 ICollatorFactory* in_collatorFactory = nullptr);
    // Deleting through an ETMaterializer pointer runs this destructor first and the base's
    // afterwards, so a collator factory owned by the base is still alive while this body runs.
    ~ETKorvaMaterializer() override;

    // The boolean operations are reached through MaterializeBooleanExpr, whose visitor selects by
    // node kind. Each result has one owner, so a condition node cannot hang under two parents.
    // With override, a signature that drifts from the base's fails to compile here.
    Support::AutoPtr<ETBooleanExpr> MaterializeAnd(AEAnd* in_node) override;
    Support::AutoPtr<ETBooleanExpr> MaterializeBooleanTrue(AEBooleanTrue* in_node) override;
    Support::AutoPtr<ETBooleanExpr> MaterializeComparison(AEComparison* in_node) override;
    Support::AutoPtr<ETBooleanExpr> MaterializeExistsPredicate(AEExistsPredicate* in_node) override;
    Support::AutoPtr<ETBooleanExpr> MaterializeInPredicate(AEInPredicate* in_node) override;
    Support::AutoPtr<ETBooleanExpr> MaterializeLikePredicate(AELikePredicate* in_node) override;
    Support::AutoPtr<ETBooleanExpr> MaterializeNot(AENot* in_node) override;
    Support::AutoPtr<ETBooleanExpr> MaterializeNullPredicate(AENullPredicate* in_node) override;
    Support::AutoPtr<ETBooleanExpr> MaterializeOr(AEOr* in_node) override;
    Support::AutoPtr<ETBooleanExpr> MaterializeQuantifiedComparison(AEQuantifiedComparison* in_node) override;
    // In the relational operations in_container can be null: MaterializeQuery passes nullptr for
    // the root of a query, and any relational kind may be that root. An implementation has to test
    // the pointer before using it.
    Support::AutoPtr<ETRelationalExpr> MaterializeAggregate(AEAggregate* in_node,
                                                            IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeCrossJoin(AECrossJoin* in_node,
                                                            IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeDistinct(AEDistinct* in_node,
                                                           IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeDummyTable(AEDummyTable* in_node,
                                                             IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeExcept(AEExcept* in_node,
                                                         IPushDownContainer* in_container) override;
    // The refusal still needs a body, since the base's operation is pure virtual and the class
    // could not be instantiated without it.
    Support::AutoPtr<ETRelationalExpr> MaterializeIntersect(AEIntersect* in_node,
                                                            IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeJoin(AEJoin* in_node,
                                                       IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeProject(AEProject* in_node,
                                                          IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeSelect(AESelect* in_node,
                                                         IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeSort(AESort* in_node,
                                                       IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeSubQuery(AESubQuery* in_node,
                                                           IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeTable(AETable* in_node,
                                                        IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeTableConstructor(AETableConstructor* in_node,
                                                                   IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeTop(AETop* in_node,
                                                      IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeTopNSort(AETopNSort* in_node,
                                                           IPushDownContainer* in_container) override;
    Support::AutoPtr<ETRelationalExpr> MaterializeUnion(AEUnion* in_node,
                                                        IPushDownContainer* in_container) override;
    // Value nodes come back in a SharedPtr, so more than one parent or list may keep the same node
    // alive, unlike the relational and boolean results.
    Support::SharedPtr<ETValueExpr> MaterializeAdd(AEAdd* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeAggrFunction(AEAggrFunction* in_node) override;
    // Materialize sets the materialized relation of the statement's columns to null before
    // dispatching, so a relation found on a column during that build was put there by the same
    // build. Entering at MaterializeQuery directly skips that reset.
    Support::SharedPtr<ETValueExpr> MaterializeColumn(AEColumn* in_node) override;
    Support::SharedPtr<ETValueExpr>
    MaterializeCountStarAggrFunction(AECountStarAggrFunction* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeDefault(AEDefault* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeDivide(AEDivide* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeLiteral(AELiteral* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeIntervalLiteral(AEIntervalLiteral* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeMultiply(AEMultiply* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeNegate(AENegate* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeNull(AENull* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeParameter(AEParameter* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeProxyColumn(AEProxyColumn* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeRename(AERename* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeScalarFn(AEScalarFn* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeSearchedCase(AESearchedCase* in_node) override;
    // A WHEN clause is returned under the general value type, like the CASE around it; code that
    // needs the clause's own interface has to convert the pointer.
    Support::SharedPtr<ETValueExpr> MaterializeSearchedWhenClause(AESearchedWhenClause* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeSimpleCase(AESimpleCase* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeSimpleWhenClause(AESimpleWhenClause* in_node) override;
    Support::SharedPtr<ETValueExpr> MaterializeSubtract(AESubtract* in_node) override;
    // Yields a value node, where MaterializeSubQuery yields a relational one, so the result can
    // stand as an operand in an expression.
    Support::SharedPtr<ETValueExpr> MaterializeValueSubQuery(AEValueSubQuery* in_node) override;
    // MaterializeProcedureCall calls this directly, without the relational visitor, which is why
    // there is no container argument.
    Support::AutoPtr<ETRelationalExpr> MaterializeProcedure(AEProcedure* in_node) override;
    // Called once for each child of a SET list, in list order, after MaterializeSetClauseList has
    // checked the child's node type.
    Support::SharedPtr<ETSetClause> MaterializeSetClause(AESetClause* in_node) override;
};
} // namespace SQLEngine
} // namespace Korva

#endif
