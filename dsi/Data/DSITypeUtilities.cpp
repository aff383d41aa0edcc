/*
 * Converts bytes to and from hexadecimal text, looks up default type names, and copies text into a
 * cell in pieces. The piecewise methods keep no state between calls: the caller passes the byte
 * offset of the next piece and goes on while the result is true. Narrow text is cut at any byte.
 * Wide text is copied directly when the cell is UTF-16 little-endian, converted in one go when it
 * is sure to fit, and otherwise run through a stream converter that first skips to the offset.
 */
#include "dsi/Data/DSITypeUtilities.h"

#include "dsi/Diagnostics/DSIException.h"
#include "support/AutoPtr.h"
#include "support/EncodingInfo.h"
#include "support/IWStreamConverter.h"
#include "support/IWStreamConverterFactory.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Korva
{
namespace DSI
{
using Support::AutoPtr;
using Support::korva_wstring;

namespace
{
const char HEX_DIGITS[] = "0123456789ABCDEF";

// Gives 0 to 15 for one digit; lower case is folded to upper case first, so 'b' and 'B' both give
// 11. Any other character throws.
korva_uint8 HexDigitValue(char in_char)
{
    if (('0' <= in_char) && ('9' >= in_char))
    {
        return static_cast<korva_uint8>(in_char - '0');
    }
    const char upper =
        (('a' <= in_char) && ('f' >= in_char)) ? static_cast<char>(in_char - 'a' + 'A') : in_char;
    if (('A' <= upper) && ('F' >= upper))
    {
        return static_cast<korva_uint8>(upper - 'A' + 10);
    }
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(&in_char, 1));
    throw DSIException(korva_wstring("DSIHexToBinaryConversionInvalidCharacterError"), params, -1, -1);
}
} // namespace

void DSITypeUtilities::BinaryToHexString(const korva_uint8* in_bytes, korva_uint32 in_count, char* out_chars)
{
    for (korva_uint32 i = 0; i < in_count; ++i)
    {
        // The byte 0x4F becomes '4' at 2 * i and 'F' right after it.
        out_chars[2 * i] = HEX_DIGITS[in_bytes[i] >> 4];
        out_chars[2 * i + 1] = HEX_DIGITS[in_bytes[i] & 0x0F];
    }
}

void DSITypeUtilities::HexStringToBinary(const char* in_chars, korva_uint32 in_count, korva_uint8* out_bytes)
{
    // Checked before the loop because digits are read in pairs. An odd count therefore leaves
    // out_bytes untouched, whereas a bad digit found later leaves the earlier bytes written.
    if (0 != (in_count % 2))
    {
        throw DSIException(korva_wstring("DSIHexToBinaryConversionOddLengthError"), -1, -1);
    }
    for (korva_uint32 i = 0; i < in_count; i += 2)
    {
        const korva_uint8 high = HexDigitValue(in_chars[i]);
        const korva_uint8 low = HexDigitValue(in_chars[i + 1]);
        // The pair "4F" gives 4 * 16 + 15 = 79.
        out_bytes[i / 2] = static_cast<korva_uint8>(high * 16 + low);
    }
}

void DSITypeUtilities::GetDefaultTypeName(korva_int16 in_sqlType, korva_wstring& out_typeName)
{
    out_typeName = Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance->GetStringForSqlType(
        in_sqlType);
}
namespace
{
// Room kept by the chunked conversion when it has to skip.
constexpr korva_int32 MIN_SCRATCH_SIZE = 32768;

// Copies in_count bytes into the cell as its whole value.
void SetCell(Support::SqlData* io_data, const void* in_bytes, korva_uint32 in_count)
{
    // The length is set before the buffer is fetched, so the pointer used for the copy is the one
    // valid for the new length.
    io_data->SetLength(in_count);
    if (0 < in_count)
    {
        std::memcpy(io_data->GetBuffer(), in_bytes, in_count);
    }
}

bool HasLimit(korva_int32 in_maxSize)
{
    // Any negative size counts as no limit.
    return 0 <= in_maxSize;
}
} // namespace

bool DSITypeUtilities::OutputVarCharStringData(const std::string* in_string, Support::SqlData* io_data,
                                               korva_int32 in_offset, korva_int32 in_maxSize)
{
    if (nullptr == in_string)
    {
        io_data->SetNull(true);
        return false;
    }
    return OutputVarCharStringData(in_string->data(), static_cast<korva_uint32>(in_string->size()), io_data,
                                   in_offset, in_maxSize);
}

bool DSITypeUtilities::OutputVarCharStringData(const char* in_bytes, korva_uint32 in_length,
                                               Support::SqlData* io_data, korva_int32 in_offset,
                                               korva_int32 in_maxSize)
{
    if (nullptr == in_bytes)
    {
        io_data->SetNull(true);
        return false;
    }
    // A negative offset is read as the start of the text.
    const korva_uint32 offset = (0 > in_offset) ? 0 : static_cast<korva_uint32>(in_offset);
    if (offset >= in_length)
    {
        SetCell(io_data, in_bytes, 0);
        return false;
    }
    const korva_uint32 left = in_length - offset;
    // With 10 bytes, offset 4 and limit 4, 6 bytes are left, so 4 go out and the result is true;
    // the next call at offset 8 writes the last 2 and returns false. A limit equal to what is left
    // makes this the final piece.
    if (HasLimit(in_maxSize) && (static_cast<korva_uint32>(in_maxSize) < left))
    {
        SetCell(io_data, in_bytes + offset, static_cast<korva_uint32>(in_maxSize));
        return true;
    }
    SetCell(io_data, in_bytes + offset, left);
    return false;
}

bool DSITypeUtilities::OutputWVarCharStringData(const korva_wstring* in_string, Support::SqlData* io_data,
                                                korva_int32 in_offset, korva_int32 in_maxSize)
{
    if ((nullptr == in_string) || (korva_wstring() == *in_string))
    {
        io_data->SetNull(true);
        return false;
    }
    io_data->SetNull(false);
    const korva_int32 offset = (0 > in_offset) ? 0 : in_offset;
    const bool hasLimit = HasLimit(in_maxSize);
    const Support::EncodingType encoding = io_data->GetMetadata()->GetEncoding();

    if (Support::ENC_UTF16_LE == encoding)
    {
        // The string's own form: a plain byte copy.
        const korva_int32 total = in_string->GetLengthInBytes();
        const char* bytes = reinterpret_cast<const char*>(in_string->GetConstBuffer());
        if (offset >= total)
        {
            SetCell(io_data, bytes, 0);
            return false;
        }
        const korva_int32 left = total - offset;
        if (!hasLimit || (left <= in_maxSize))
        {
            SetCell(io_data, bytes + offset, static_cast<korva_uint32>(left));
            return false;
        }
        // End on a whole code unit.
        const korva_int32 size = in_maxSize - ((offset + in_maxSize) % 2);
        // The end of the piece is made even, not its size: offset 0 with limit 5 writes 4 bytes,
        // while offset 1 with limit 5 writes 5 and ends at byte 6.
        SetCell(io_data, bytes + offset, static_cast<korva_uint32>(size));
        return true;
    }

    const korva_int32 unitBytes = Support::EncodingInfo::GetNumBytesInCodeUnit(encoding);
    // Upper bound of the encoded size in bytes. A length of 10 with 1-byte units and up to 4 units
    // per code point gives 40. Widening to 64 bits before multiplying keeps a long string from
    // overflowing.
    const korva_int64 bound = static_cast<korva_int64>(in_string->GetLength()) * unitBytes *
                              Support::EncodingInfo::GetMaxCodeUnitsInCodePoint(encoding);
    Support::Platform* platform = Support::Platform::s_platform;
    // Only a limit that covers the upper bound qualifies, so no remainder is possible and the
    // result is false. Text that would fit but whose bound exceeds the limit takes the stream path
    // below.
    if ((0 == offset) && (!hasLimit || (in_maxSize >= bound)))
    {
        Support::IWStringConverter* converter = platform->GetWStringConverter();
        const korva_int32 needed = converter->GetLengthAsEncoding(*in_string, encoding);
        // The extra byte keeps the vector non-empty when needed is 0 and is not counted in the
        // cell.
        std::vector<char> buffer(static_cast<size_t>(needed) + 1);
        bool isTruncated = false;
        converter->ConvertFromWString(*in_string, buffer.data(), needed, encoding, isTruncated);
        SetCell(io_data, buffer.data(), static_cast<korva_uint32>(needed));
        return false;
    }
    // The real text may end before the bound; an offset between the two passes this test, and the
    // skip loop then runs out of source and leaves an empty piece.
    if (offset >= bound)
    {
        SetCell(io_data, "", 0);
        return false;
    }

    // Each call starts a new stream at the beginning of the text, so a later piece converts
    // everything before its offset again.
    AutoPtr<Support::IWStreamConverter> stream(
        platform->GetWStreamConverterFactory()->MakeNewWStreamConverter(Support::ENC_UTF16_LE, encoding,
                                                                        true));
    stream->SetSource(in_string->GetConstBuffer(), in_string->GetLengthInBytes());
    // Capped by what could still follow the offset, which keeps the output buffer bounded even
    // without a limit.
    korva_int64 room = bound - offset;
    if (hasLimit && (in_maxSize < room))
    {
        room = in_maxSize;
    }
    const korva_int32 targetSize = static_cast<korva_int32>(room) + unitBytes;

    // Skip the bytes before the offset, converting no more than needed.
    char carried[8];
    korva_int32 carriedCount = 0;
    korva_int32 toSkip = offset;
    if ((0 < toSkip) && stream->HasTargetDataLeft())
    {
        std::vector<char> scratch(static_cast<size_t>(std::max(targetSize, MIN_SCRATCH_SIZE)));
        while ((0 < toSkip) && stream->HasTargetDataLeft())
        {
            const korva_int32 chunk = std::min(toSkip + unitBytes, static_cast<korva_int32>(scratch.size()));
            stream->SetTarget(scratch.data(), chunk);
            const korva_int32 produced = stream->Convert(true);
            if (0 < produced)
            {
                toSkip -= produced;
                continue;
            }
            // The next character is longer than what is left to skip: its tail starts the output.
            char one[8];
            stream->SetTarget(one, sizeof(one));
            const korva_int32 oneCount = stream->Convert(true);
            // The stream has already moved past these bytes, so those beyond the offset must be
            // kept or they would be lost. With 2 bytes left to skip and 3 produced, 1 byte is
            // carried.
            if (oneCount > toSkip)
            {
                carriedCount = oneCount - toSkip;
                std::memcpy(carried, one + toSkip, static_cast<size_t>(carriedCount));
            }
            toSkip = 0;
        }
    }

    // With 2 carried bytes and room for 1, one byte goes out; the next call, one byte further on,
    // skips again and finds the other.
    if (carriedCount > room)
    {
        // Not even the carried tail fits: what fits goes out and the rest waits.
        SetCell(io_data, carried, static_cast<korva_uint32>(room));
        return true;
    }
    std::vector<char> output(static_cast<size_t>(targetSize));
    if (0 < carriedCount)
    {
        std::memcpy(output.data(), carried, static_cast<size_t>(carriedCount));
    }
    korva_int32 produced = 0;
    if (stream->HasTargetDataLeft() && (targetSize - carriedCount > 0))
    {
        // New output goes behind the carried bytes, which keeps the text in order.
        stream->SetTarget(output.data() + carriedCount, targetSize - carriedCount);
        produced = std::max(0, stream->Convert(true));
    }
    SetCell(io_data, output.data(), static_cast<korva_uint32>(carriedCount + produced));
    // True as long as the stream has unconverted text, which tells the caller to come back with a
    // larger offset.
    return stream->HasTargetDataLeft();
}
} // namespace DSI
} // namespace Korva
