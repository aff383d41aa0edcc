// A SQL binary value as hexadecimal text, two upper-case digits per byte, high half first, with a
// terminator. A text target too small for the whole text gets as many whole bytes' digits as fit,
// the terminator and "StrRightTrunc"; the converted length keeps the whole text's length.
//   BinaryCvt<char*>     narrow text;
//   BinaryCvt<wchar_t*>  wide text: one code unit per digit, in the driver manager's encoding for an
//                        application buffer and in the target's own encoding for a SQL value.
#ifndef KORVA_SUPPORT_BINARYCVT_H
#define KORVA_SUPPORT_BINARYCVT_H

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWGuid.h"
#include "support/korva_wstring.h"

#include <memory>
#include <type_traits>

namespace Korva
{
namespace Support
{
template <typename Tag> class BinaryCvt : public ISqlToCConverter, public ISqlToSqlConverter
{
    static_assert(std::is_same_v<Tag, char*> || std::is_same_v<Tag, wchar_t*>, "narrow or wide text");

public:
    ~BinaryCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        const EncodingType encoding = WIDE ? korva_wstring::s_driverManagerEncoding : ENC_DEFAULT;
        const korva_uint64 unit = UnitOf(encoding);
        const korva_uint64 digits = 2 * static_cast<korva_uint64>(in_source.GetLength());
        const korva_uint64 room = UsableLength(io_target);
        io_target.SetConvertedLength(static_cast<korva_uint32>(digits * unit));
        if (room < unit)
        {
            // Not even the terminator fits: nothing is written.
            io_target.SetDataLength(0);
            return new ConversionResult(korva_wstring(L"StrRightTrunc"),
                                        CONV_STRING_RIGHT_TRUNCATION_WARNING);
        }
        const korva_uint64 written = DigitsThatFit(digits, unit, room);
        io_target.SetDataLength(static_cast<korva_uint32>((written + 1) * unit));
        WriteDigits(in_source, written, encoding, ValueAddress(io_target));
        return (written < digits) ? Truncation() : nullptr;
    }

    // The SQL value's data length counts the terminator.
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        const EncodingType encoding = WIDE ? io_target.GetMetadata()->GetEncoding() : ENC_DEFAULT;
        const korva_uint64 unit = UnitOf(encoding);
        const korva_uint64 digits = 2 * static_cast<korva_uint64>(in_source.GetLength());
        io_target.SetConvertedLength(static_cast<korva_uint32>(digits * unit));
        io_target.SetLength(static_cast<korva_uint32>((digits + 1) * unit));
        // Only a holder that grants less than asked cuts the text.
        korva_uint64 written = digits;
        if (io_target.GetLength() < (digits + 1) * unit)
        {
            if (io_target.GetLength() < unit)
            {
                return Truncation();
            }
            written = DigitsThatFit(digits, unit, io_target.GetLength());
            io_target.SetLength(static_cast<korva_uint32>((written + 1) * unit));
        }
        WriteDigits(in_source, written, encoding, io_target.GetBuffer());
        return (written < digits) ? Truncation() : nullptr;
    }

private:
    static constexpr bool WIDE = std::is_same_v<Tag, wchar_t*>;

    static korva_uint64 UnitOf(EncodingType in_encoding)
    {
        return WIDE ? static_cast<korva_uint64>(EncodingInfo::GetNumBytesInCodeUnit(in_encoding)) : 1;
    }

    // The whole text, or the largest even number of digits that fits with the terminator.
    static korva_uint64 DigitsThatFit(korva_uint64 in_digits, korva_uint64 in_unit, korva_uint64 in_room)
    {
        if ((in_digits + 1) * in_unit <= in_room)
        {
            return in_digits;
        }
        const korva_uint64 units = in_room / in_unit - 1;
        return units - (units % 2);
    }

    static ConversionResult* Truncation()
    {
        return new ConversionResult(korva_wstring(L"StrRightTrunc"), CONV_STRING_RIGHT_TRUNCATION_WARNING);
    }

    // The digits of the first in_digits / 2 bytes and a zero code unit.
    static void WriteDigits(SqlData& in_source, korva_uint64 in_digits, EncodingType in_encoding,
                            void* out_text)
    {
        const korva_uint8* bytes = static_cast<const korva_uint8*>(in_source.GetBuffer());
        const korva_uint32 count = static_cast<korva_uint32>(in_digits / 2);
        if constexpr (WIDE)
        {
            std::unique_ptr<char[]> narrow(new char[in_digits + 1]);
            if (count > 0)
            {
                ToBinaryHex(bytes, count, narrow.get(), false);
            }
            Platform::s_platform->GetWStringConverter()->ConvertFromASCIIString(
                narrow.get(), static_cast<korva_int32>(in_digits), out_text,
                static_cast<korva_int32>((in_digits + 1) * UnitOf(in_encoding)), in_encoding);
        }
        else
        {
            char* text = static_cast<char*>(out_text);
            if (count > 0)
            {
                ToBinaryHex(bytes, count, text, false);
            }
            text[in_digits] = '\0';
        }
    }
};
} // namespace Support
} // namespace Korva

#endif
