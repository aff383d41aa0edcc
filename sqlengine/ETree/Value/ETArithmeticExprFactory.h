// Turns one arithmetic operator into one typed execution-tree node. A data store's functor factory
// is asked first; otherwise the operator, the result type and the operand types choose the node
// class once, so the node evaluates its rows without a type test. Operations on intervals go to the
// interval builders. The factory converts nothing: its caller has brought the operands to the
// types the chosen node reads.
#ifndef KORVA_SQLENGINE_ETARITHMETICEXPRFACTORY_H
#define KORVA_SQLENGINE_ETARITHMETICEXPRFACTORY_H

#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "sqlengine/IFunctorFactory.h"
#include "sqlengine/SEArithmeticExprType.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class ETArithmeticExprFactory
{
public:
    ETArithmeticExprFactory() = delete;

    // A negation delivering in_resultType; the operand has that type already.
    static Support::AutoPtr<ETValueExpr> MakeNewUnaryExpr(Support::SqlTypeMetadata* in_resultType,
                                                          Support::SharedPtr<ETValueExpr> in_operand,
                                                          IFunctorFactory* in_functorFactory);

    // A two-operand node whose operands keep their own types (dates, timestamps, an interval with
    // a number).
    static Support::AutoPtr<ETValueExpr>
    MakeNewBinaryExpr(SEArithmeticExprType in_operator, Support::SqlTypeMetadata* in_resultType,
                      Support::SqlTypeMetadata* in_leftType, Support::SharedPtr<ETValueExpr> in_left,
                      Support::SqlTypeMetadata* in_rightType, Support::SharedPtr<ETValueExpr> in_right,
                      IFunctorFactory* in_functorFactory);

    // A two-operand node whose operands were both converted to in_type, the result type.
    static Support::AutoPtr<ETValueExpr> MakeNewBinaryExpr(SEArithmeticExprType in_operator,
                                                           Support::SqlTypeMetadata* in_type,
                                                           Support::SharedPtr<ETValueExpr> in_left,
                                                           Support::SharedPtr<ETValueExpr> in_right,
                                                           IFunctorFactory* in_functorFactory);

    // The data store's negation node, or empty when it supplies no functor (or there is no factory).
    static Support::AutoPtr<ETValueExpr> MakeNewCustomUnaryExpr(IFunctorFactory* in_functorFactory,
                                                                Support::SqlTypeMetadata* in_resultType,
                                                                Support::SharedPtr<ETValueExpr> in_operand);

    // The data store's two-operand node, or empty.
    static Support::AutoPtr<ETValueExpr>
    MakeNewCustomBinaryExpr(IFunctorFactory* in_functorFactory, SEArithmeticExprType in_operator,
                            Support::SqlTypeMetadata* in_resultType, Support::SqlTypeMetadata* in_leftType,
                            Support::SharedPtr<ETValueExpr> in_left, Support::SqlTypeMetadata* in_rightType,
                            Support::SharedPtr<ETValueExpr> in_right);

    // The built-in table. For negation the right type and operand are absent.
    static Support::AutoPtr<ETValueExpr>
    MakeNewExpr(SEArithmeticExprType in_operator, Support::SqlTypeMetadata* in_resultType,
                Support::SqlTypeMetadata* in_leftType, Support::SharedPtr<ETValueExpr> in_left,
                Support::SqlTypeMetadata* in_rightType, Support::SharedPtr<ETValueExpr> in_right);
};

} // namespace SQLEngine
} // namespace Korva

#endif
