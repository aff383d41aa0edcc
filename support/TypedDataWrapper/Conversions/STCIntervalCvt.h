// A SQL interval value (source type Source) into application text or a number. T is the target's
// text tag (char*, wchar_t*), C integer type or SQL_NUMERIC_STRUCT. Text is the interval's text form
// at the source's precisions, cut only inside the fraction when the buffer is short; a single-field or
// second interval becomes a signed number; a multi-field one has no number form and is refused. The
// families are named after the source's fields; the five single-field kinds share one.
#ifndef KORVA_SUPPORT_STCINTERVALCVT_H
#define KORVA_SUPPORT_STCINTERVALCVT_H

#include "support/TypedDataWrapper/Conversions/IntervalCvtSupport.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"

namespace Korva
{
namespace Support
{
template <TDWType Source, typename T> class STCIntervalCvtT : public ISqlToCConverter
{
public:
    ~STCIntervalCvtT() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        if constexpr (std::is_same_v<T, char*> || std::is_same_v<T, wchar_t*>)
        {
            return IntervalCvtSupport::IntervalToApplicationText<T>(in_source, io_target,
                                                                    IntervalLayoutOf(Source));
        }
        else
        {
            return IntervalCvtSupport::IntervalToNumber<T>(in_source, io_target, IntervalLayoutOf(Source));
        }
    }
};

// DAY, HOUR, MINUTE, MONTH and YEAR: one count and a sign, whatever its unit.
template <typename T> using STCIntervalSingleFieldCvt = STCIntervalCvtT<TDW_SQL_INTERVAL_DAY, T>;
template <typename T> using STCIntervalSecondCvt = STCIntervalCvtT<TDW_SQL_INTERVAL_SECOND, T>;
template <typename T> using STCIntervalYearMonthCvt = STCIntervalCvtT<TDW_SQL_INTERVAL_YEAR_TO_MONTH, T>;
template <typename T> using STCIntervalDayHourCvt = STCIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_HOUR, T>;
template <typename T> using STCIntervalDayMinuteCvt = STCIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_MINUTE, T>;
template <typename T> using STCIntervalDaySecondCvt = STCIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_SECOND, T>;
template <typename T> using STCIntervalHourMinuteCvt = STCIntervalCvtT<TDW_SQL_INTERVAL_HOUR_TO_MINUTE, T>;
template <typename T> using STCIntervalHourSecondCvt = STCIntervalCvtT<TDW_SQL_INTERVAL_HOUR_TO_SECOND, T>;
template <typename T>
using STCIntervalMinuteSecondCvt = STCIntervalCvtT<TDW_SQL_INTERVAL_MINUTE_TO_SECOND, T>;
} // namespace Support
} // namespace Korva

#endif
