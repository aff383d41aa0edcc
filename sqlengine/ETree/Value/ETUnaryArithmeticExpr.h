// The base of every negation node: one buffer for the operand, typed by the operand's metadata, and
// an optional data-store functor; typed nodes (ETUnaryArithmeticExprT) replace RetrieveData.
#ifndef KORVA_SQLENGINE_ETUNARYARITHMETICEXPR_H
#define KORVA_SQLENGINE_ETUNARYARITHMETICEXPR_H

#include "sqlengine/DSIExtUnaryValueFunctor.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETUnaryValueExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class ETUnaryArithmeticExpr : public ETUnaryValueExpr
{
public:
    // Takes in_functor (may be null) even when the construction fails.
    ETUnaryArithmeticExpr(Support::SqlTypeMetadata* in_meta, Support::SharedPtr<ETValueExpr> in_operand,
                          DSIExtUnaryValueFunctor* in_functor);
    ~ETUnaryArithmeticExpr() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // A NULL operand gives NULL without asking the functor.
    bool RetrieveData(ETDataRequest& io_request) override;

protected:
    // Clears the operand buffer and reads the operand into it; true when the value is NULL.
    bool FetchOperand();

    ETDataRequest m_data;

private:
    Support::AutoPtr<DSIExtUnaryValueFunctor> m_functor;
};

} // namespace SQLEngine
} // namespace Korva

#endif
