// The base of every two-operand arithmetic node. It owns one buffer per operand, typed by that
// operand's own metadata, and an optional data-store functor; typed nodes (ETBinaryArithmeticExprT)
// replace RetrieveData with their own functor.
#ifndef KORVA_SQLENGINE_ETBINARYARITHMETICEXPR_H
#define KORVA_SQLENGINE_ETBINARYARITHMETICEXPR_H

#include "sqlengine/DSIExtBinaryValueFunctor.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETBinaryValueExpr.h"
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
class ETBinaryArithmeticExpr : public ETBinaryValueExpr
{
public:
    // Takes in_functor (may be null) even when the construction fails.
    ETBinaryArithmeticExpr(SEArithmeticExprType in_operator, Support::SqlTypeMetadata* in_leftMeta,
                           Support::SharedPtr<ETValueExpr> in_left, Support::SqlTypeMetadata* in_rightMeta,
                           Support::SharedPtr<ETValueExpr> in_right, DSIExtBinaryValueFunctor* in_functor);
    ~ETBinaryArithmeticExpr() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;

    // 15, 38, 27 or 23 by the operator; any other operator raises "InvalidArgument".
    ETNodeType GetNodeType() const override;

    // "ETBinaryArithmeticExpr " and the operator's sign (a backslash for division).
    Support::korva_wstring GetLogString() const override;

    // Evaluates through the data-store functor; both operands are always read.
    bool RetrieveData(ETDataRequest& io_request) override;

    SEArithmeticExprType GetOperator() const { return m_operator; }

    // Clears the NULL flag and the length of both operand buffers before they are refilled.
    void ResetCache();

protected:
    // Reads both operands into their buffers, left first, after clearing them.
    void FetchOperands();

    ETDataRequest m_leftData;
    ETDataRequest m_rightData;

private:
    Support::AutoPtr<DSIExtBinaryValueFunctor> m_functor;
    SEArithmeticExprType m_operator;
};

} // namespace SQLEngine
} // namespace Korva

#endif
