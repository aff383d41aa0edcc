// A comparison of two values of one fixed-size type under one operator: the functor F decides
// both when the node is built, so a row is compared in place with no type or operator test.
#ifndef KORVA_SQLENGINE_ETCOMPARISONT_H
#define KORVA_SQLENGINE_ETCOMPARISONT_H

#include "sqlengine/ETree/Boolean/ETComparison.h"

namespace Korva
{
namespace SQLEngine
{
template <typename F> class ETComparisonT : public ETComparison
{
public:
    ETComparisonT(SEComparisonType in_operator, Support::SqlTypeMetadata* in_type,
                  Support::SharedPtr<ETValueExpr> in_left, Support::SharedPtr<ETValueExpr> in_right)
        : ETComparison(in_operator, in_type, in_left, in_right, nullptr, false),
          m_functor(m_leftData, m_rightData)
    {
    }

    // Both operands are read; a NULL on either side is unknown.
    bool Evaluate() override
    {
        FetchOperands();
        if (IsLeftNull() || IsRightNull())
        {
            return Unknown();
        }
        return Known(m_functor());
    }

private:
    F m_functor;
};

} // namespace SQLEngine
} // namespace Korva

#endif
