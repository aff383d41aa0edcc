// A SQL interval value (source type Source) into the SQL interval type Target of the same kind, the
// source's own type included: the fields regrouped into the target's and fitted to its precisions.
// Units the target cannot hold and a leading field wider than the target's leading precision are
// interval field overflows; fraction digits cut are a truncation warning. The families are named
// after the source's fields.
#ifndef KORVA_SUPPORT_STSINTERVALTOINTERVALCVT_H
#define KORVA_SUPPORT_STSINTERVALTOINTERVALCVT_H

#include "support/TypedDataWrapper/Conversions/IntervalCvtSupport.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <TDWType Source, TDWType Target> class STSIntervalToIntervalCvtT : public ISqlToSqlConverter
{
    static_assert(IntervalLayoutOf(Source).IsYearMonth() == IntervalLayoutOf(Target).IsYearMonth(),
                  "day-time and year-month intervals do not mix");

public:
    ~STSIntervalToIntervalCvtT() override {}

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return IntervalCvtSupport::IntervalToInterval(in_source, io_target, IntervalLayoutOf(Source),
                                                      IntervalLayoutOf(Target), DROPPED_AS_OVERFLOW);
    }
};

template <TDWType Target>
using STSIntervalDayToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_DAY, Target>;
template <TDWType Target>
using STSIntervalDayHourToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_HOUR, Target>;
template <TDWType Target>
using STSIntervalDayMinuteToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_MINUTE, Target>;
template <TDWType Target>
using STSIntervalDaySecondToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_SECOND, Target>;
template <TDWType Target>
using STSIntervalHourToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_HOUR, Target>;
template <TDWType Target>
using STSIntervalHourMinuteToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_HOUR_TO_MINUTE, Target>;
template <TDWType Target>
using STSIntervalHourSecondToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_HOUR_TO_SECOND, Target>;
template <TDWType Target>
using STSIntervalMinuteToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_MINUTE, Target>;
template <TDWType Target>
using STSIntervalMinuteSecondToIntervalCvt =
    STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_MINUTE_TO_SECOND, Target>;
template <TDWType Target>
using STSIntervalSecondToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_SECOND, Target>;
template <TDWType Target>
using STSIntervalMonthToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_MONTH, Target>;
template <TDWType Target>
using STSIntervalYearToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_YEAR, Target>;
template <TDWType Target>
using STSIntervalYearMonthToIntervalCvt = STSIntervalToIntervalCvtT<TDW_SQL_INTERVAL_YEAR_TO_MONTH, Target>;
} // namespace Support
} // namespace Korva

#endif
