// Character data into binary. Into an application SQL_C_BINARY buffer a SQL character value's bytes
// are copied unchanged ("NumericValOutOfRange" when the buffer is shorter, its bytes copied all the
// same). Into a SQL binary value the text is read as hexadecimal digits of either case, two per
// byte; an odd number of digits or any other character is "InvalidCharValForCast".
//   VarLenToBinCvt<char*>     narrow text;
//   VarLenToBinCvt<wchar_t*>  wide text, narrowed code point by code point first, in the source's
//                             byte order (a character above 255 is invalid).
#ifndef KORVA_SUPPORT_VARLENTOBINCVT_H
#define KORVA_SUPPORT_VARLENTOBINCVT_H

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
template <typename Tag>
class VarLenToBinCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
    static_assert(std::is_same_v<Tag, char*> || std::is_same_v<Tag, wchar_t*>, "narrow or wide text");

public:
    ~VarLenToBinCvt() override {}

    // The value's own bytes, in its own encoding, without a terminator.
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        const korva_uint32 length = in_source.GetLength();
        const korva_uint32 room = UsableLength(io_target);
        io_target.SetConvertedLength(length);
        const korva_uint32 copied = (room < length) ? room : length;
        io_target.SetDataLength(copied);
        if (copied > 0)
        {
            std::memcpy(ValueAddress(io_target), in_source.GetBuffer(), copied);
        }
        return (copied < length)
                   ? ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED)
                   : nullptr;
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return ConvertToBinary(in_source, io_target);
    }

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return ConvertToBinary(in_source, io_target);
    }

private:
    template <typename Source> static ConversionResult* ConvertToBinary(Source& in_source, SqlData& io_target)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        std::unique_ptr<char[]> narrow;
        const char* text = nullptr;
        korva_uint32 digits = 0;
        if constexpr (std::is_same_v<Tag, wchar_t*>)
        {
            if (!TextOfHolder::Narrow(in_source, narrow, digits))
            {
                return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
            }
            text = narrow.get();
        }
        else
        {
            text = static_cast<const char*>(ValueAddress(in_source));
            digits = TextOfHolder::LengthOf(in_source);
        }
        // Half a byte cannot be stored; dropping the digit would change the value silently.
        if (0 != (digits % 2))
        {
            return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
        }

        korva_uint32 bytes = digits / 2;
        io_target.SetLength(bytes);
        io_target.SetConvertedLength(bytes);
        ConversionResult* truncation = nullptr;
        if (io_target.GetLength() < bytes)
        {
            // Only a holder that grants less than asked cuts the value.
            bytes = io_target.GetLength();
            io_target.SetLength(bytes);
            truncation =
                new ConversionResult(korva_wstring(L"StrRightTrunc"), CONV_STRING_RIGHT_TRUNCATION_WARNING);
        }
        if ((bytes > 0) &&
            !FromBinaryHex(text, 2 * bytes, static_cast<korva_uint8*>(io_target.GetBuffer()), false))
        {
            delete truncation;
            return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
        }
        return truncation;
    }
};
} // namespace Support
} // namespace Korva

#endif
