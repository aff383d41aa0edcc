// A comparison of two character (or binary) values under one operator through a character functor
// and its collator. A NULL side is unknown; with the empty-string-is-NULL setting a NULL meets an
// empty string (or another NULL) as an empty string, and that answer is a known one.
#ifndef KORVA_SQLENGINE_ETCHARCOMPARISONT_H
#define KORVA_SQLENGINE_ETCHARCOMPARISONT_H

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/Boolean/ETComparison.h"
#include "sqlengine/ETree/ETCharComparisonFunctors.h"

namespace Korva
{
namespace SQLEngine
{
template <typename F> class ETCharComparisonT : public ETComparison
{
public:
    // Text needs a collator ("InvalidArgument" without one); binary values need none.
    ETCharComparisonT(SEComparisonType in_operator, Support::SqlTypeMetadata* in_type,
                      Support::SharedPtr<ETValueExpr> in_left, Support::SharedPtr<ETValueExpr> in_right,
                      Support::SharedPtr<ICollator> in_collator, bool in_isEmptyStringNull)
        : ETComparison(in_operator, in_type, in_left, in_right, nullptr, in_isEmptyStringNull),
          m_functor(m_leftData, m_rightData, CheckedCollator(in_collator), in_isEmptyStringNull)
    {
    }

    bool Evaluate() override
    {
        FetchOperands();
        if (IsLeftNull() || IsRightNull())
        {
            // A NULL side was cleared to length 0, so both lengths 0 means NULL or empty on each side.
            const bool bothEmpty =
                (0 == m_leftData.GetSqlData()->GetLength()) && (0 == m_rightData.GetSqlData()->GetLength());
            if (!m_isEmptyStringNull || !bothEmpty)
            {
                return Unknown();
            }
        }
        return Known(m_functor());
    }

private:
    static Support::SharedPtr<ICollator> CheckedCollator(Support::SharedPtr<ICollator> in_collator)
    {
        if (!std::is_same_v<typename F::StringType, ETBinaryBytes> && in_collator.IsNull())
        {
            PSThrow::InvalidArgument("./Include/ETree/ETCharComparisonT", __LINE__);
        }
        return in_collator;
    }

    F m_functor;
};

} // namespace SQLEngine
} // namespace Korva

#endif
