// Builds the comparison-shaped predicates (a comparison, a quantified comparison, IN) from their
// materialized operands through the comparison factory. The comparison type was settled when the
// algebraic tree was built; the operands are converted to it here.
#ifndef KORVA_SQLENGINE_ETCOMPARISONMATERIALIZER_H
#define KORVA_SQLENGINE_ETCOMPARISONMATERIALIZER_H

#include "sqlengine/ETree/Materializer/ETMaterializer.h"

namespace Korva
{
namespace SQLEngine
{
class ETComparisonMaterializer
{
public:
    // A null materializer raises "InvalidArgument".
    explicit ETComparisonMaterializer(ETMaterializer* in_materializer);

    // A row of more than one value on either side raises "RowConstructorNotSupported".
    Support::AutoPtr<ETBooleanExpr> Materialize(AEComparison* in_node);

    // A left row of more than one value raises "RowConstructorNotSupported".
    Support::AutoPtr<ETBooleanExpr> Materialize(AEQuantifiedComparison* in_node);

    // A left row of more than one value raises "RowConstructorNotSupported"; a right operand
    // that is neither a subquery nor a value list "InvalidAET".
    Support::AutoPtr<ETBooleanExpr> Materialize(AEInPredicate* in_node);

private:
    Support::SharedPtr<ETValueExpr> DoMaterialize(AEValueExpr* in_node);

    // A subquery runs under a materializer of its own.
    Support::AutoPtr<ETRelationalExpr> DoMaterialize(AERelationalExpr* in_node);

    ETMaterializer* m_materializer;
};
} // namespace SQLEngine
} // namespace Korva

#endif
