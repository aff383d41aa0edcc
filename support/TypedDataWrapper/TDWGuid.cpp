/*
 * Parses, prints and compares GUID values. The text constructors and the other Set overloads all
 * end in the Set that takes a pointer and a length, which trims, removes braces, checks the layout
 * and reads the groups through FromBinaryHex; printing runs through WriteText and ToBinaryHex.
 * Data1 to Data3 are numbers, so both directions pass them through big-endian bytes and the text
 * does not depend on the machine's byte order, while Data4 is used as plain bytes. HasValue is
 * kept beside the data: parsing updates it, equality reads it and the order ignores it.
 */
#include "support/TypedDataWrapper/TDWGuid.h"

#include "support/SupportError.h"
#include "support/SupportException.h"

#include <cstring>
#include <vector>

namespace Korva
{
namespace Support
{
namespace
{
const char HEX_DIGITS[] = "0123456789ABCDEF";

// Positions of the dashes in the text form.
const korva_uint32 DASH_POSITIONS[4] = {8, 13, 18, 23};

// Value of a hexadecimal digit of either case, or -1.
int HexValue(char in_char)
{
    if (('0' <= in_char) && (in_char <= '9'))
    {
        return in_char - '0';
    }
    if (('A' <= in_char) && (in_char <= 'F'))
    {
        return in_char - 'A' + 10;
    }
    if (('a' <= in_char) && (in_char <= 'f'))
    {
        return in_char - 'a' + 10;
    }
    return -1;
}

// Big-endian value of a run of bytes.
korva_uint32 BigEndianValue(const korva_uint8* in_bytes, korva_uint32 in_count)
{
    korva_uint32 value = 0;
    for (korva_uint32 i = 0; i < in_count; ++i)
    {
        // Each step moves the earlier bytes up by eight bits, so 12 34 gives 0x1234. Four bytes
        // fill the result; a fifth would push the first one out.
        value = (value << 8) | in_bytes[i];
    }
    return value;
}

// Writes the text form, no terminator.
void WriteText(const TDWGuid& in_guid, char* out_chars)
{
    const korva_uint8 data1[4] = {
        static_cast<korva_uint8>(in_guid.Data1 >> 24), static_cast<korva_uint8>(in_guid.Data1 >> 16),
        static_cast<korva_uint8>(in_guid.Data1 >> 8), static_cast<korva_uint8>(in_guid.Data1)};
    const korva_uint8 data2[2] = {static_cast<korva_uint8>(in_guid.Data2 >> 8),
                                  static_cast<korva_uint8>(in_guid.Data2)};
    const korva_uint8 data3[2] = {static_cast<korva_uint8>(in_guid.Data3 >> 8),
                                  static_cast<korva_uint8>(in_guid.Data3)};
    ToBinaryHex(data1, 4, out_chars, false);
    // The groups start at 0, 9, 14, 19 and 24 with dashes between them, the same offsets Set
    // reads, so the caller's buffer needs room for 36 characters.
    out_chars[8] = '-';
    ToBinaryHex(data2, 2, out_chars + 9, false);
    out_chars[13] = '-';
    ToBinaryHex(data3, 2, out_chars + 14, false);
    out_chars[18] = '-';
    // Data4 covers two groups: its first two bytes are the fourth and the other six are the last.
    ToBinaryHex(in_guid.Data4, 2, out_chars + 19, false);
    out_chars[23] = '-';
    ToBinaryHex(in_guid.Data4 + 2, 6, out_chars + 24, false);
}

} // namespace

void ToBinaryHex(const korva_uint8* in_bytes, korva_uint32 in_count, char* out_chars, bool in_reverse)
{
    for (korva_uint32 i = 0; i < in_count; ++i)
    {
        const korva_uint8 byte = in_reverse ? in_bytes[in_count - 1 - i] : in_bytes[i];
        out_chars[2 * i] = HEX_DIGITS[byte >> 4];
        out_chars[2 * i + 1] = HEX_DIGITS[byte & 0x0F];
    }
}

bool FromBinaryHex(const char* in_text, korva_uint32 in_length, korva_uint8* out_bytes, bool in_reverse)
{
    // An odd last character is ignored, and a length below 2 succeeds with nothing written. The
    // output fills from index 0 in both directions: "1234" gives 12 34, or 34 12 reversed.
    const korva_uint32 count = in_length / 2;
    for (korva_uint32 i = 0; i < count; ++i)
    {
        const char* pair = in_reverse ? in_text + 2 * (count - 1 - i) : in_text + 2 * i;
        const int high = HexValue(pair[0]);
        const int low = HexValue(pair[1]);
        if ((high < 0) || (low < 0))
        {
            return false;
        }
        out_bytes[i] = static_cast<korva_uint8>((high << 4) | low);
    }
    return true;
}

TDWGuid::TDWGuid() : Data1(0), Data2(0), Data3(0), Data4{0, 0, 0, 0, 0, 0, 0, 0}, HasValue(false) {}

TDWGuid::TDWGuid(korva_uint32 in_data1, korva_uint16 in_data2, korva_uint16 in_data3,
                 const korva_uint8* in_data4)
    : Data1(in_data1), Data2(in_data2), Data3(in_data3), HasValue(true)
{
    // The caller has to supply at least eight readable bytes.
    std::memcpy(Data4, in_data4, sizeof(Data4));
}

TDWGuid::TDWGuid(const char* in_text, korva_uint32 in_length, bool in_throwOnError) : TDWGuid()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWGuid::TDWGuid(const char* in_text, bool in_throwOnError) : TDWGuid()
{
    Set(in_text, in_throwOnError);
}

TDWGuid::TDWGuid(const std::string& in_text, bool in_throwOnError) : TDWGuid()
{
    Set(in_text, in_throwOnError);
}

TDWGuid::TDWGuid(const korva_wstring& in_text, bool in_throwOnError) : TDWGuid()
{
    Set(in_text.GetAsPlatformString(), in_throwOnError);
}

// Since equality compares the flag, a copy constructed from a GUID without a value is not equal to
// its source; assignment keeps the two equal.
TDWGuid::TDWGuid(const TDWGuid& in_other)
    : Data1(in_other.Data1), Data2(in_other.Data2), Data3(in_other.Data3), HasValue(true)
{
    std::memcpy(Data4, in_other.Data4, sizeof(Data4));
}

TDWGuid& TDWGuid::operator=(const TDWGuid& in_other)
{
    Data1 = in_other.Data1;
    Data2 = in_other.Data2;
    Data3 = in_other.Data3;
    std::memcpy(Data4, in_other.Data4, sizeof(Data4));
    HasValue = in_other.HasValue;
    return *this;
}

void TDWGuid::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    const char* text = in_text;
    korva_uint32 length = (nullptr == in_text) ? 0 : in_length;
    bool ok = (nullptr != in_text);

    if (ok)
    {
        while ((length > 0) && (' ' == text[0]))
        {
            ++text;
            --length;
        }
        while ((length > 0) && (' ' == text[length - 1]))
        {
            --length;
        }
        // Text made only of spaces ends here, before the brace test reads text[0].
        ok = (length > 0);
    }
    if (ok && ('{' == text[0]))
    {
        // An opening brace needs a closing one as the last character. Spaces inside the braces are
        // not trimmed, and a lone closing brace fails the length test below.
        ok = (length >= 2) && ('}' == text[length - 1]);
        if (ok)
        {
            ++text;
            length -= 2;
        }
    }
    if (ok)
    {
        // The length is tested first because the loop stops as soon as ok is false, which keeps
        // the dash positions inside the text.
        ok = (GUID_TEXT_LENGTH == length);
        for (korva_uint32 i = 0; ok && (i < 4); ++i)
        {
            ok = ('-' == text[DASH_POSITIONS[i]]);
        }
    }
    if (ok)
    {
        // Groups are stored as they are read, so a bad digit keeps the groups before it.
        korva_uint8 bytes[4];
        ok = FromBinaryHex(text, 8, bytes, false);
        if (ok)
        {
            Data1 = BigEndianValue(bytes, 4);
            ok = FromBinaryHex(text + 9, 4, bytes, false);
        }
        if (ok)
        {
            Data2 = static_cast<korva_uint16>(BigEndianValue(bytes, 2));
            ok = FromBinaryHex(text + 14, 4, bytes, false);
        }
        if (ok)
        {
            Data3 = static_cast<korva_uint16>(BigEndianValue(bytes, 2));
            // The earlier groups go through the local bytes and are replaced whole or not at all.
            // These two are written straight into Data4, so a bad digit can leave it partly
            // updated.
            ok = FromBinaryHex(text + 19, 4, Data4, false) && FromBinaryHex(text + 24, 12, Data4 + 2, false);
        }
    }

    if (ok)
    {
        HasValue = true;
        return;
    }
    // The throw comes before HasValue is cleared, so after an exception from Set the flag is still
    // the old one, even if some fields have changed.
    if (in_throwOnError)
    {
        // The message carries the text as narrowed so far: "  {abc} " is reported as abc.
        const korva_wstring param =
            (nullptr == in_text) ? korva_wstring() : korva_wstring(text, static_cast<korva_int32>(length));
        throw SupportException(SupportError(SI_ERR_INVALID_GUID_VALUE), std::vector<korva_wstring>{param});
    }
    HasValue = false;
}

void TDWGuid::Set(const char* in_text, bool in_throwOnError)
{
    Set(in_text, nullptr == in_text ? 0 : static_cast<korva_uint32>(std::strlen(in_text)), in_throwOnError);
}

void TDWGuid::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.c_str(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWGuid::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsUTF8(), in_throwOnError);
}

std::string TDWGuid::ToString() const
{
    char buffer[GUID_TEXT_LENGTH];
    WriteText(*this, buffer);
    return std::string(buffer, GUID_TEXT_LENGTH);
}

// The buffer has to hold 37 characters, the terminator included.
void TDWGuid::ToCharArray(char* out_buffer, korva_uint32& out_length) const
{
    WriteText(*this, out_buffer);
    out_buffer[GUID_TEXT_LENGTH] = '\0';
    out_length = GUID_TEXT_LENGTH;
}

void TDWGuid::ToCharArray(char* out_buffer, bool in_nullTerminate) const
{
    WriteText(*this, out_buffer);
    if (in_nullTerminate)
    {
        out_buffer[GUID_TEXT_LENGTH] = '\0';
    }
}

char* TDWGuid::ToCharArray(korva_uint32& out_length) const
{
    char* buffer = new char[GUID_TEXT_LENGTH + 1];
    // The korva_uint32 variable selects the overload that returns the length; an integer literal
    // would convert to bool and select the other one.
    ToCharArray(buffer, out_length);
    return buffer;
}

// Fields are compared from the most significant down and Data4 as unsigned bytes, which gives the
// same order as comparing the upper-case text forms character by character.
int TDWGuid::CompareData(const TDWGuid& in_other) const
{
    if (Data1 != in_other.Data1)
    {
        return Data1 < in_other.Data1 ? -1 : 1;
    }
    if (Data2 != in_other.Data2)
    {
        return Data2 < in_other.Data2 ? -1 : 1;
    }
    if (Data3 != in_other.Data3)
    {
        return Data3 < in_other.Data3 ? -1 : 1;
    }
    const int bytes = std::memcmp(Data4, in_other.Data4, sizeof(Data4));
    return (bytes < 0) ? -1 : ((bytes > 0) ? 1 : 0);
}

bool TDWGuid::operator==(const TDWGuid& in_other) const
{
    return (0 == CompareData(in_other)) && (HasValue == in_other.HasValue);
}

bool TDWGuid::operator!=(const TDWGuid& in_other) const
{
    return !(*this == in_other);
}

bool TDWGuid::operator<(const TDWGuid& in_other) const
{
    return CompareData(in_other) < 0;
}

// With equal data but different flags, two values are not equal and neither is less, so both <=
// and >= are false.
bool TDWGuid::operator<=(const TDWGuid& in_other) const
{
    return (*this == in_other) || (*this < in_other);
}

bool TDWGuid::operator>(const TDWGuid& in_other) const
{
    return CompareData(in_other) > 0;
}

bool TDWGuid::operator>=(const TDWGuid& in_other) const
{
    return (*this == in_other) || (*this > in_other);
}

} // namespace Support
} // namespace Korva
