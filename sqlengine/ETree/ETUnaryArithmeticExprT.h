// A negation node over one typed negation functor, chosen when the node is built.
#ifndef KORVA_SQLENGINE_ETUNARYARITHMETICEXPRT_H
#define KORVA_SQLENGINE_ETUNARYARITHMETICEXPRT_H

#include "sqlengine/ETree/Value/ETUnaryArithmeticExpr.h"

namespace Korva
{
namespace SQLEngine
{
template <typename Functor> class ETUnaryArithmeticExprT : public ETUnaryArithmeticExpr
{
public:
    ETUnaryArithmeticExprT(Support::SqlTypeMetadata* in_meta, Support::SharedPtr<ETValueExpr> in_operand)
        : ETUnaryArithmeticExpr(in_meta, in_operand, nullptr), m_functor(m_data)
    {
    }

    // A NULL operand gives NULL; otherwise the negated value.
    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (FetchOperand())
        {
            io_request.GetSqlData()->SetNull(true);
            return false;
        }
        return m_functor(io_request);
    }

private:
    Functor m_functor;
};

} // namespace SQLEngine
} // namespace Korva

#endif
