// A float or double into a single-field SQL interval (Target 64, 68, 71, 73, 74 or 75), from a SQL
// REAL, FLOAT or DOUBLE value or the application's SQL_C_FLOAT or SQL_C_DOUBLE: the number cut toward
// zero is the field, in the target's unit; a lost fraction is a truncation warning (for SECOND the
// fraction is kept to the target's precision). NaN is out of range.
#ifndef KORVA_SUPPORT_APPROXNUMTOSINGLEFIELDINTERVALCVT_H
#define KORVA_SUPPORT_APPROXNUMTOSINGLEFIELDINTERVALCVT_H

#include "support/TypedDataWrapper/Conversions/IntervalCvtSupport.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <typename T, TDWType Target>
class ApproxNumToSingleFieldIntervalCvt : public ISqlToSqlConverter, public ICToSqlConverter
{
    static_assert(std::is_floating_point_v<T>, "float or double");
    static_assert(IntervalLayoutOf(Target).IsSingleField(), "a single-field interval");

public:
    ~ApproxNumToSingleFieldIntervalCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return IntervalCvtSupport::NumberToInterval<T>(in_source, io_target, IntervalLayoutOf(Target));
    }

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return IntervalCvtSupport::NumberToInterval<T>(in_source, io_target, IntervalLayoutOf(Target));
    }
};
} // namespace Support
} // namespace Korva

#endif
