// A two-operand arithmetic node over one typed functor: every type decision is taken when the node
// is built, so a row is computed with no type test.
#ifndef KORVA_SQLENGINE_ETBINARYARITHMETICEXPRT_H
#define KORVA_SQLENGINE_ETBINARYARITHMETICEXPRT_H

#include "sqlengine/ETree/Value/ETBinaryArithmeticExpr.h"

namespace Korva
{
namespace SQLEngine
{
template <typename Functor> class ETBinaryArithmeticExprT : public ETBinaryArithmeticExpr
{
public:
    ETBinaryArithmeticExprT(SEArithmeticExprType in_operator, Support::SqlTypeMetadata* in_leftMeta,
                            Support::SharedPtr<ETValueExpr> in_left, Support::SqlTypeMetadata* in_rightMeta,
                            Support::SharedPtr<ETValueExpr> in_right)
        : ETBinaryArithmeticExpr(in_operator, in_leftMeta, in_left, in_rightMeta, in_right, nullptr),
          m_functor(m_leftData, m_rightData)
    {
    }

    // Both operands are read, left first, whatever they hold; then the functor computes.
    bool RetrieveData(ETDataRequest& io_request) override
    {
        FetchOperands();
        return m_functor(io_request);
    }

private:
    Functor m_functor;
};

} // namespace SQLEngine
} // namespace Korva

#endif
