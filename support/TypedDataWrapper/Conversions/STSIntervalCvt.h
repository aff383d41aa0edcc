// A SQL interval value (source type Source) into SQL character text or a SQL number. T is the
// target's text tag (char*, wchar_t*), integer value type or TDWExactNumericType. Text is the
// interval's text form at the source's precisions and must fit the character type's declared length;
// a single-field or second interval becomes a signed number; a multi-field one has no number form and
// is refused. The families are named after the source's fields; the five single-field kinds share one.
#ifndef KORVA_SUPPORT_STSINTERVALCVT_H
#define KORVA_SUPPORT_STSINTERVALCVT_H

#include "support/TypedDataWrapper/Conversions/IntervalCvtSupport.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <TDWType Source, typename T> class STSIntervalCvtT : public ISqlToSqlConverter
{
public:
    ~STSIntervalCvtT() override {}

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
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

// DAY, HOUR, MINUTE, MONTH and YEAR: one count and a sign, whatever its unit.
template <typename T> using STSIntervalSingleFieldCvt = STSIntervalCvtT<TDW_SQL_INTERVAL_DAY, T>;
template <typename T> using STSIntervalSecondCvt = STSIntervalCvtT<TDW_SQL_INTERVAL_SECOND, T>;
template <typename T> using STSIntervalYearMonthCvt = STSIntervalCvtT<TDW_SQL_INTERVAL_YEAR_TO_MONTH, T>;
template <typename T> using STSIntervalDayHourCvt = STSIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_HOUR, T>;
template <typename T> using STSIntervalDayMinuteCvt = STSIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_MINUTE, T>;
template <typename T> using STSIntervalDaySecondCvt = STSIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_SECOND, T>;
template <typename T> using STSIntervalHourMinuteCvt = STSIntervalCvtT<TDW_SQL_INTERVAL_HOUR_TO_MINUTE, T>;
template <typename T> using STSIntervalHourSecondCvt = STSIntervalCvtT<TDW_SQL_INTERVAL_HOUR_TO_SECOND, T>;
template <typename T>
using STSIntervalMinuteSecondCvt = STSIntervalCvtT<TDW_SQL_INTERVAL_MINUTE_TO_SECOND, T>;
} // namespace Support
} // namespace Korva

#endif
