// Copies a fixed-size value unchanged when both sides hold the same type: an integer or floating
// value with its own C type, a date, a GUID between two SQL values. No test and no result, except
// that an application's date is checked before it becomes a SQL date, as every other
// application date is.
#ifndef KORVA_SUPPORT_IDENTFIXEDLENCVT_H
#define KORVA_SUPPORT_IDENTFIXEDLENCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterMisuse.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWGuid.h"

#include <sqltypes.h>

#include <type_traits>

namespace Korva
{
namespace Support
{
template <typename T>
class IdentFixedLenCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~IdentFixedLenCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        if constexpr (std::is_same_v<T, TDWGuid>)
        {
            // A TDWGuid with its flag is larger than the application's GUID structure.
            ThrowConvertNotServed(L"TypedDataWrapper/IdentFixedLenCvt", __LINE__);
        }
        return Copy(in_source, io_target);
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return Copy(in_source, io_target);
    }

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        if constexpr (std::is_same_v<T, TDWGuid>)
        {
            ThrowConvertNotServed(L"TypedDataWrapper/IdentFixedLenCvt", __LINE__);
        }
        if constexpr (std::is_same_v<T, tagDATE_STRUCT>)
        {
            if (!in_source.IsNull())
            {
                const tagDATE_STRUCT date = ReadValue<tagDATE_STRUCT>(in_source);
                if (!TDWDate::Validate(date.year, date.month, date.day))
                {
                    io_target.SetNull(false);
                    return new ConversionResult(korva_wstring(L"DatetimeFieldOverflow"),
                                                CONV_DATETIME_FIELD_OVERFLOW);
                }
            }
        }
        return Copy(in_source, io_target);
    }

private:
    template <typename Source, typename Target>
    static ConversionResult* Copy(Source& in_source, Target& io_target)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, tagDATE_STRUCT>)
        {
            WriteValue<T>(io_target, ReadValue<T>(in_source));
        }
        else
        {
            // Value classes copy through their own assignment; SQL values hold them aligned.
            *static_cast<T*>(ValueAddress(io_target)) = *static_cast<const T*>(ValueAddress(in_source));
        }
        io_target.SetConvertedLength(ValueSize<T>());
        return nullptr;
    }
};
} // namespace Support
} // namespace Korva

#endif
