// The application's SQL_INTERVAL_STRUCT, bound as C type Source, into the SQL interval Target of the
// same kind (day-time or year-month): the fields are regrouped into the target's, the fraction brought
// to the target's precision. A later field beyond its range, a leading field too wide for the
// target's precision, or units the target cannot hold are interval field overflows. The families are
// named after the source's fields.
#ifndef KORVA_SUPPORT_CTSINTERVALTOINTERVALCVT_H
#define KORVA_SUPPORT_CTSINTERVALTOINTERVALCVT_H

#include "support/TypedDataWrapper/Conversions/IntervalCvtSupport.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <TDWType Source, TDWType Target> class CTSIntervalToIntervalCvtT : public ICToSqlConverter
{
    static_assert(IntervalLayoutOf(Source).IsYearMonth() == IntervalLayoutOf(Target).IsYearMonth(),
                  "day-time and year-month intervals do not mix");

public:
    ~CTSIntervalToIntervalCvtT() override {}

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return IntervalCvtSupport::IntervalToInterval(in_source, io_target, IntervalLayoutOf(Source),
                                                      IntervalLayoutOf(Target), DROPPED_AS_OVERFLOW);
    }
};

template <TDWType Target>
using CTSIntervalDayToIntervalCvt = CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_DAY, Target>;
template <TDWType Target>
using CTSIntervalHourToIntervalCvt = CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_HOUR, Target>;
template <TDWType Target>
using CTSIntervalMinuteToIntervalCvt = CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_MINUTE, Target>;
template <TDWType Target>
using CTSIntervalSecondToIntervalCvt = CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_SECOND, Target>;
template <TDWType Target>
using CTSIntervalDayHourToIntervalCvt = CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_DAY_TO_HOUR, Target>;
template <TDWType Target>
using CTSIntervalDayMinuteToIntervalCvt = CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_DAY_TO_MINUTE, Target>;
template <TDWType Target>
using CTSIntervalDaySecondToIntervalCvt = CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_DAY_TO_SECOND, Target>;
template <TDWType Target>
using CTSIntervalHourMinuteToIntervalCvt =
    CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_HOUR_TO_MINUTE, Target>;
template <TDWType Target>
using CTSIntervalHourSecondToIntervalCvt =
    CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_HOUR_TO_SECOND, Target>;
template <TDWType Target>
using CTSIntervalMinuteSecondToIntervalCvt =
    CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_MINUTE_TO_SECOND, Target>;
template <TDWType Target>
using CTSIntervalMonthToIntervalCvt = CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_MONTH, Target>;
template <TDWType Target>
using CTSIntervalYearToIntervalCvt = CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_YEAR, Target>;
template <TDWType Target>
using CTSIntervalYearMonthToIntervalCvt = CTSIntervalToIntervalCvtT<TDW_SQL_C_INTERVAL_YEAR_TO_MONTH, Target>;
} // namespace Support
} // namespace Korva

#endif
