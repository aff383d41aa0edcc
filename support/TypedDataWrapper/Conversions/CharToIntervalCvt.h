// Interval text into an interval: CharToIntervalCvt<Tag, Target> reads narrow (char*) or wide
// (wchar_t*) text and writes a SQL interval value (Target 64..76, from application text or a SQL
// character value) or the application's SQL_INTERVAL_STRUCT (Target 21..33, from a SQL character
// value). Units the target cannot hold are an error into a SQL value and a truncation warning into
// the application's structure.
#ifndef KORVA_SUPPORT_CHARTOINTERVALCVT_H
#define KORVA_SUPPORT_CHARTOINTERVALCVT_H

#include "support/TypedDataWrapper/Conversions/IntervalCvtSupport.h"
#include "support/TypedDataWrapper/ConverterMisuse.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <typename Tag, TDWType Target>
class CharToIntervalCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
    static constexpr bool TO_APPLICATION = Target < TDW_SQL_INTERVAL_DAY;
    static constexpr IntervalLayout LAYOUT = IntervalLayoutOf(Target);

public:
    ~CharToIntervalCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        if constexpr (TO_APPLICATION)
        {
            return IntervalCvtSupport::TextToInterval<Tag>(in_source, io_target, LAYOUT,
                                                           DROPPED_AS_TRUNCATION);
        }
        else
        {
            ThrowConvertNotServed(L"TypedDataWrapper/Conversions/CharToIntervalCvt", __LINE__);
        }
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        if constexpr (TO_APPLICATION)
        {
            ThrowConvertNotServed(L"TypedDataWrapper/Conversions/CharToIntervalCvt", __LINE__);
        }
        else
        {
            return IntervalCvtSupport::TextToInterval<Tag>(in_source, io_target, LAYOUT, DROPPED_AS_OVERFLOW);
        }
    }

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        if constexpr (TO_APPLICATION)
        {
            ThrowConvertNotServed(L"TypedDataWrapper/Conversions/CharToIntervalCvt", __LINE__);
        }
        else
        {
            return IntervalCvtSupport::TextToInterval<Tag>(in_source, io_target, LAYOUT, DROPPED_AS_OVERFLOW);
        }
    }
};
} // namespace Support
} // namespace Korva

#endif
