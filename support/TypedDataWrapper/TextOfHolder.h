// Where the character data of a converter's source lies and in which encoding, and its narrowing to
// one byte per character for the families that read plain ASCII text (GUIDs, hexadecimal digits).
#ifndef KORVA_SUPPORT_TEXTOFHOLDER_H
#define KORVA_SUPPORT_TEXTOFHOLDER_H

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

#include <memory>

namespace Korva
{
namespace Support
{
class TextOfHolder
{
public:
    // The byte length of a source value: a SQL value's data length, or what the caller set as
    // the length of the application's data.
    static korva_uint32 LengthOf(SqlData& in_source) { return in_source.GetLength(); }
    static korva_uint32 LengthOf(SqlCData& in_source) { return in_source.GetDataLength(); }

    // Wide text of a SQL value is in its type's encoding; an application's wide text is always in
    // the driver manager's encoding.
    static EncodingType WideEncodingOf(SqlData& in_source) { return in_source.GetMetadata()->GetEncoding(); }
    static EncodingType WideEncodingOf(SqlCData&) { return korva_wstring::s_driverManagerEncoding; }

    // Narrows wide text code point by code point into out_text (one char per code unit, plus a
    // terminator). False when a character is above 255; the encoding's byte order is honoured.
    template <typename Holder>
    static bool Narrow(Holder& in_source, std::unique_ptr<char[]>& out_text, korva_uint32& out_length)
    {
        const EncodingType encoding = WideEncodingOf(in_source);
        const korva_uint32 bytes = LengthOf(in_source);
        const korva_uint32 units =
            bytes / static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(encoding));
        out_text.reset(new char[units + 1]);
        out_length = units;
        if (0 == units)
        {
            out_text[0] = '\0';
            return true;
        }
        return Platform::s_platform->GetWStringConverter()->ConvertToASCIIString(
            ValueAddress(in_source), static_cast<korva_int32>(bytes), encoding, out_text.get(),
            static_cast<korva_int32>(units + 1));
    }

private:
    TextOfHolder() = delete;
};
} // namespace Support
} // namespace Korva

#endif
