// The application's SQL_INTERVAL_STRUCT, bound as C type Source, into a SQL number or text. T is the
// target's value type (an integer or TDWExactNumericType) or text tag (char*, wchar_t*). Text is the
// interval's text form at the application's precisions; a single-field or second interval becomes a
// signed number; a multi-field one has no number form and is refused. The families are named after
// the source's fields.
#ifndef KORVA_SUPPORT_CTSINTERVALCVT_H
#define KORVA_SUPPORT_CTSINTERVALCVT_H

#include "support/TypedDataWrapper/Conversions/IntervalCvtSupport.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <TDWType Source, typename T> class CTSIntervalCvtT : public ICToSqlConverter
{
public:
    ~CTSIntervalCvtT() override {}

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        if constexpr (std::is_same_v<T, char*> || std::is_same_v<T, wchar_t*>)
        {
            return IntervalCvtSupport::IntervalToText<T>(in_source, io_target, IntervalLayoutOf(Source));
        }
        else
        {
            return IntervalCvtSupport::IntervalToNumber<T>(in_source, io_target, IntervalLayoutOf(Source));
        }
    }
};

// DAY, HOUR, MINUTE, MONTH and YEAR.
template <TDWType Source, typename T> using CTSIntervalSingleFieldCvt = CTSIntervalCvtT<Source, T>;
template <typename T> using CTSIntervalSecondCvt = CTSIntervalCvtT<TDW_SQL_C_INTERVAL_SECOND, T>;
template <typename T> using CTSIntervalYearMonthCvt = CTSIntervalCvtT<TDW_SQL_C_INTERVAL_YEAR_TO_MONTH, T>;
template <typename T> using CTSIntervalDayHourCvt = CTSIntervalCvtT<TDW_SQL_C_INTERVAL_DAY_TO_HOUR, T>;
template <typename T> using CTSIntervalDayMinuteCvt = CTSIntervalCvtT<TDW_SQL_C_INTERVAL_DAY_TO_MINUTE, T>;
template <typename T> using CTSIntervalDaySecondCvt = CTSIntervalCvtT<TDW_SQL_C_INTERVAL_DAY_TO_SECOND, T>;
template <typename T> using CTSIntervalHourMinuteCvt = CTSIntervalCvtT<TDW_SQL_C_INTERVAL_HOUR_TO_MINUTE, T>;
template <typename T> using CTSIntervalHourSecondCvt = CTSIntervalCvtT<TDW_SQL_C_INTERVAL_HOUR_TO_SECOND, T>;
template <typename T>
using CTSIntervalMinuteSecondCvt = CTSIntervalCvtT<TDW_SQL_C_INTERVAL_MINUTE_TO_SECOND, T>;
} // namespace Support
} // namespace Korva

#endif
