// A SQL interval value (source type Source) into the application's SQL_INTERVAL_STRUCT of C type
// Target, of the same kind: the fields regrouped into the target's at the application's precisions.
// Units the structure cannot hold are cut with a truncation warning; a leading field wider than the
// application's leading precision is an interval field overflow; a buffer shorter than the structure
// is out of range. The families are named after the source's fields.
#ifndef KORVA_SUPPORT_STCINTERVALTOINTERVALCVT_H
#define KORVA_SUPPORT_STCINTERVALTOINTERVALCVT_H

#include "support/TypedDataWrapper/Conversions/IntervalCvtSupport.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"

namespace Korva
{
namespace Support
{
template <TDWType Source, TDWType Target> class STCIntervalToIntervalCvtT : public ISqlToCConverter
{
    static_assert(IntervalLayoutOf(Source).IsYearMonth() == IntervalLayoutOf(Target).IsYearMonth(),
                  "day-time and year-month intervals do not mix");

public:
    ~STCIntervalToIntervalCvtT() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        return IntervalCvtSupport::IntervalToInterval(in_source, io_target, IntervalLayoutOf(Source),
                                                      IntervalLayoutOf(Target), DROPPED_AS_TRUNCATION);
    }
};

template <TDWType Target>
using STCIntervalDayToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_DAY, Target>;
template <TDWType Target>
using STCIntervalDayHourToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_HOUR, Target>;
template <TDWType Target>
using STCIntervalDayMinuteToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_MINUTE, Target>;
template <TDWType Target>
using STCIntervalDaySecondToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_DAY_TO_SECOND, Target>;
template <TDWType Target>
using STCIntervalHourToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_HOUR, Target>;
template <TDWType Target>
using STCIntervalHourMinuteToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_HOUR_TO_MINUTE, Target>;
template <TDWType Target>
using STCIntervalHourSecondToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_HOUR_TO_SECOND, Target>;
template <TDWType Target>
using STCIntervalMinuteToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_MINUTE, Target>;
template <TDWType Target>
using STCIntervalMinuteSecondToIntervalCvt =
    STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_MINUTE_TO_SECOND, Target>;
template <TDWType Target>
using STCIntervalSecondToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_SECOND, Target>;
template <TDWType Target>
using STCIntervalMonthToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_MONTH, Target>;
template <TDWType Target>
using STCIntervalYearToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_YEAR, Target>;
template <TDWType Target>
using STCIntervalYearMonthToIntervalCvt = STCIntervalToIntervalCvtT<TDW_SQL_INTERVAL_YEAR_TO_MONTH, Target>;
} // namespace Support
} // namespace Korva

#endif
