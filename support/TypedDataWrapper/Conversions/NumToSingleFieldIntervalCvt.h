// An integer or exact decimal into a single-field SQL interval (Target 64, 68, 71, 73, 74 or 75), from
// a SQL value or the application's buffer: the number is the field in the target's unit. The SQL
// exact decimal (TDWExactNumericType) exists only on the SQL side and SQL_NUMERIC_STRUCT only on the
// application's; their other direction refuses. NumToSecondIntervalCvt names the SECOND target.
#ifndef KORVA_SUPPORT_NUMTOSINGLEFIELDINTERVALCVT_H
#define KORVA_SUPPORT_NUMTOSINGLEFIELDINTERVALCVT_H

#include "support/TypedDataWrapper/Conversions/IntervalCvtSupport.h"
#include "support/TypedDataWrapper/ConverterMisuse.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <typename T, TDWType Target>
class NumToSingleFieldIntervalCvt : public ISqlToSqlConverter, public ICToSqlConverter
{
    static_assert(IntervalLayoutOf(Target).IsSingleField(), "a single-field interval");

    // A misuse names the converter's own source: the SECOND target is NumToSecondIntervalCvt's.
    static constexpr const wchar_t* SOURCE_PATH =
        (TDW_SQL_INTERVAL_SECOND == Target) ? L"TypedDataWrapper/Conversions/NumToSecondIntervalCvt"
                                            : L"TypedDataWrapper/Conversions/NumToSingleFieldIntervalCvt";

public:
    ~NumToSingleFieldIntervalCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        if constexpr (std::is_same_v<T, SQL_NUMERIC_STRUCT>)
        {
            ThrowConvertNotServed(SOURCE_PATH, __LINE__);
        }
        else
        {
            return IntervalCvtSupport::NumberToInterval<T>(in_source, io_target, IntervalLayoutOf(Target));
        }
    }

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        if constexpr (std::is_same_v<T, TDWExactNumericType>)
        {
            ThrowConvertNotServed(SOURCE_PATH, __LINE__);
        }
        else
        {
            return IntervalCvtSupport::NumberToInterval<T>(in_source, io_target, IntervalLayoutOf(Target));
        }
    }
};

template <typename T>
class NumToSecondIntervalCvt : public NumToSingleFieldIntervalCvt<T, TDW_SQL_INTERVAL_SECOND>
{
};
} // namespace Support
} // namespace Korva

#endif
