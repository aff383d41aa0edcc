// A SQL number (T: an integer value type, TDWExactNumericType, float or double) into the
// application's single-field SQL_INTERVAL_STRUCT of code Code (SQL_IS_YEAR .. SQL_IS_SECOND) at the
// application's precisions: interval_type, interval_sign and the one field (with the fraction for
// SECOND) are written; the structure's other bytes keep what the application put there.
#ifndef KORVA_SUPPORT_STCNUMTOINTERVALCVT_H
#define KORVA_SUPPORT_STCNUMTOINTERVALCVT_H

#include "support/TypedDataWrapper/Conversions/IntervalCvtSupport.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"

namespace Korva
{
namespace Support
{
template <typename T, SQLINTERVAL Code> class STCNumToIntervalCvtT : public ISqlToCConverter
{
    static_assert((Code >= SQL_IS_YEAR) && (Code <= SQL_IS_SECOND), "a single-field interval");
    static constexpr IntervalUnit UNIT = static_cast<IntervalUnit>(Code - SQL_IS_YEAR);

public:
    ~STCNumToIntervalCvtT() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        return IntervalCvtSupport::NumberToInterval<T>(in_source, io_target, IntervalLayout{UNIT, UNIT});
    }
};

template <typename T, SQLINTERVAL Code> using STCNumToSingleFieldIntervalCvt = STCNumToIntervalCvtT<T, Code>;
template <typename T> using STCNumToSecondIntervalCvt = STCNumToIntervalCvtT<T, SQL_IS_SECOND>;
template <typename T, SQLINTERVAL Code>
using STCApproxNumToSingleFieldIntervalCvt = STCNumToIntervalCvtT<T, Code>;
} // namespace Support
} // namespace Korva

#endif
