// Builds the arithmetic nodes through the arithmetic factory: operands converted to the result
// type first, except where the operator combines them in their own types (date and timestamp
// arithmetic, an interval times or divided by a number).
#ifndef KORVA_SQLENGINE_ETARITHMETICEXPRMATERIALIZER_H
#define KORVA_SQLENGINE_ETARITHMETICEXPRMATERIALIZER_H

#include "sqlengine/ETree/Materializer/ETMaterializer.h"
#include "sqlengine/SEArithmeticExprType.h"

namespace Korva
{
namespace SQLEngine
{
class AEBinaryValueExpr;

class ETArithmeticExprMaterializer
{
public:
    // A null materializer raises "InvalidArgument".
    explicit ETArithmeticExprMaterializer(ETMaterializer* in_materializer);

    // A null node raises "InvalidArgument".
    Support::SharedPtr<ETValueExpr> Materialize(AENegate* in_node);
    Support::SharedPtr<ETValueExpr> Materialize(AEBinaryValueExpr* in_node, SEArithmeticExprType in_operator);

private:
    ETMaterializer* m_materializer;
};
} // namespace SQLEngine
} // namespace Korva

#endif
