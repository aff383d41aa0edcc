// GUID text into a SQL GUID or an application SQL_C_GUID: 36 hexadecimal digits in the 8-4-4-4-12
// form, optionally in braces, with blanks around it. Text that is not a GUID is "NumericValOutOfRange"
// when it comes from a SQL value and "InvalidCharValForCast" when the application sent it.
//   CharToGuidCvt<char*>     narrow text;
//   CharToGuidCvt<wchar_t*>  wide text, narrowed first (a character above 255 is invalid).
#ifndef KORVA_SUPPORT_CHARTOGUIDCVT_H
#define KORVA_SUPPORT_CHARTOGUIDCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/TDWGuid.h"
#include "support/TypedDataWrapper/TextOfHolder.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace Korva
{
namespace Support
{
// Bytes of the application's SQL_C_GUID structure: Data1, Data2, Data3 and Data4.
constexpr korva_uint32 C_GUID_SIZE = 16;

template <typename Tag>
class CharToGuidCvt : public ISqlToSqlConverter, public ICToSqlConverter, public ISqlToCConverter
{
    static_assert(std::is_same_v<Tag, char*> || std::is_same_v<Tag, wchar_t*>, "narrow or wide text");

public:
    ~CharToGuidCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return IntoSqlGuid(in_source, io_target, false);
    }

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return IntoSqlGuid(in_source, io_target, true);
    }

    // The application's buffer is written only when the text is a GUID.
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        io_target.SetConvertedLength(C_GUID_SIZE);
        TDWGuid guid;
        if (ConversionResult* result = Parse(in_source, guid, false))
        {
            return result;
        }
        std::memcpy(ValueAddress(io_target), static_cast<const void*>(&guid), C_GUID_SIZE);
        return nullptr;
    }

private:
    template <typename Source>
    static ConversionResult* IntoSqlGuid(Source& in_source, SqlData& io_target, bool in_fromApplication)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        io_target.SetConvertedLength(sizeof(TDWGuid));
        return Parse(in_source, *static_cast<TDWGuid*>(io_target.GetBuffer()), in_fromApplication);
    }

    template <typename Source>
    static ConversionResult* Parse(Source& in_source, TDWGuid& io_guid, bool in_fromApplication)
    {
        if constexpr (std::is_same_v<Tag, wchar_t*>)
        {
            std::unique_ptr<char[]> text;
            korva_uint32 length = 0;
            if (!TextOfHolder::Narrow(in_source, text, length))
            {
                return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
            }
            io_guid.Set(text.get(), length, false);
        }
        else
        {
            io_guid.Set(static_cast<const char*>(ValueAddress(in_source)), TextOfHolder::LengthOf(in_source),
                        false);
        }
        if (io_guid.HasValue)
        {
            return nullptr;
        }
        return in_fromApplication
                   ? ConversionResult::INVALID_CHAR_VAL_FOR_CAST()
                   : ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
};
} // namespace Support
} // namespace Korva

#endif
