/*
 * Computes string functions whose work is done on stored bytes or single codes, and holds the
 * helpers the templated string operators share. Each RetrieveData first calls FetchArguments,
 * which settles NULL arguments, then checks its own count or code and writes the result through
 * the request. ETHoldsMultiByteText decides for each value whether a narrow operator may count
 * bytes or must decode, with IsWellFormedUtf8 as its test for UTF-8. ETSoundExCode depends on
 * SoundExTransform refusing bytes outside ASCII.
 */
#include "sqlengine/ETree/Value/ScalarFn/ETStringFn.h"

#include "dsi/Data/DSITypeUtilities.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnChecks.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/EncodingInfo.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cctype>
#include <cstring>
#include <limits>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::SqlData;

namespace
{
// The sound code of each ASCII byte: only upper-case letters are coded; 'H' and 'W' stand for
// themselves and every other byte is '0'.
char SoundExTransform(unsigned char in_byte)
{
    static const char* const s_codes = "01230120022455012623010202";
    if (128 <= in_byte)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_ARG_FOR_SOUND_EX_FN));
    }
    if (('A' <= in_byte) && (in_byte <= 'Z'))
    {
        // ETSoundExCode drops these two letters everywhere but at the start, so this branch serves
        // only a text that begins with one of them.
        if (('H' == in_byte) || ('W' == in_byte))
        {
            return static_cast<char>(in_byte);
        }
        // The range test above keeps the index within 0 to 25; 'A' reads entry 0 and 'Z' entry 25.
        return s_codes[in_byte - 'A'];
    }
    return '0';
}

// Whether in_bytes are whole UTF-8 sequences (no lone continuation byte, no cut sequence, no
// overlong or out-of-range form): only such text is decoded; other bytes stay bytes.
bool IsWellFormedUtf8(const unsigned char* in_bytes, korva_uint32 in_length)
{
    korva_uint32 at = 0;
    while (at < in_length)
    {
        const unsigned char lead = in_bytes[at];
        korva_uint32 count = 0;
        UChar32 point = 0;
        if (lead < 0x80)
        {
            ++at;
            continue;
        }
        if ((lead & 0xE0) == 0xC0)
        {
            count = 1;
            point = lead & 0x1F;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            count = 2;
            point = lead & 0x0F;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            count = 3;
            point = lead & 0x07;
        }
        else
        {
            return false;
        }
        // The remaining length includes the lead byte, so count + 1 bytes are needed. With 2 bytes
        // left and a count of 2, the test 2 <= 2 finds the sequence cut. The check must precede
        // the loop below, which reads up to in_bytes[at + count].
        if (in_length - at <= count)
        {
            return false;
        }
        for (korva_uint32 i = 1; i <= count; ++i)
        {
            if ((in_bytes[at + i] & 0xC0) != 0x80)
            {
                return false;
            }
            // Each continuation byte adds six low bits. C3 A9 starts as 0x03 and becomes (0x03 <<
            // 6) | 0x29 = 0xE9.
            point = (point << 6) | (in_bytes[at + i] & 0x3F);
        }
        // Indexed by the number of continuation bytes, which is 1 to 3 here. C0 80 decodes to 0,
        // below the 0x80 that two bytes must reach, and is refused as overlong; surrogates and
        // points above 0x10FFFF are refused as well.
        static const UChar32 s_smallest[] = {0, 0x80, 0x800, 0x10000};
        if ((point < s_smallest[count]) || (0x10FFFF < point) || ((0xD800 <= point) && (point <= 0xDFFF)))
        {
            return false;
        }
        at += count + 1;
    }
    return true;
}
} // namespace

bool ETHoldsMultiByteText(SqlData* in_data)
{
    const korva_uint32 length = in_data->GetLength();
    if (in_data->IsNull() || (0 == length))
    {
        return false;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(in_data->GetBuffer());
    // An all-ASCII value is settled by this scan alone, before its encoding is looked up. Since
    // the skipped bytes are single characters, the first other byte is where a sequence must
    // begin, so the UTF-8 check can start there.
    korva_uint32 first = 0;
    while ((first < length) && (bytes[first] < 0x80))
    {
        ++first;
    }
    if (first == length)
    {
        return false;
    }
    const Support::EncodingType encoding = in_data->GetMetadata()->GetEncoding();
    if (1 == Support::EncodingInfo::GetMaxCodeUnitsInCodePoint(encoding))
    {
        // A single-byte code page: every byte is a character already.
        return false;
    }
    if (Support::ENC_UTF8 == encoding)
    {
        // Malformed UTF-8 answers false, which keeps the operator on the bytes and leaves them
        // unchanged instead of passing them through a decoder.
        return IsWellFormedUtf8(bytes + first, length - first);
    }
    return true;
}

std::string ETSoundExCode(std::string in_text)
{
    if (in_text.empty())
    {
        return in_text;
    }
    for (char& byte : in_text)
    {
        byte = static_cast<char>(std::toupper(static_cast<unsigned char>(byte)));
    }
    // H and W go before the coding, so equal codes on both sides of them collapse.
    std::string text(1, in_text[0]);
    // The first character is already in text and stays even when it is H or W; only later ones are
    // dropped.
    for (std::string::size_type i = 1; i < in_text.size(); ++i)
    {
        if (('H' != in_text[i]) && ('W' != in_text[i]))
        {
            text += in_text[i];
        }
    }
    const char first = text[0];
    std::string codes;
    for (char byte : text)
    {
        // The whole text is coded, not just the part that fits the result, so a byte outside ASCII
        // raises the error even at the very end.
        const char code = SoundExTransform(static_cast<unsigned char>(byte));
        // Only neighbouring equal codes collapse. The '0' codes are kept until the next loop, so
        // two equal codes with a '0' between them both survive.
        if (codes.empty() || (codes.back() != code))
        {
            codes += code;
        }
    }
    std::string result(1, first);
    // codes[0] belongs to the first character, which the result holds as itself, so the loop
    // starts at 1. It stops once the result has four characters.
    for (std::string::size_type i = 1; (i < codes.size()) && (result.size() < 4); ++i)
    {
        if ('0' != codes[i])
        {
            result += codes[i];
        }
    }
    // Short codes are padded with '0': the text "a" gives "A" after the loop and "A000" here.
    result.resize(4, '0');
    return result;
}

bool ETWriteStringPiece(const std::string& in_bytes, ETDataRequest& io_result)
{
    return DSI::DSITypeUtilities::OutputVarCharStringData(
        in_bytes.data(), static_cast<korva_uint32>(in_bytes.size()), io_result.GetSqlData(),
        io_result.GetOffset(), io_result.GetMaxSize());
}

ETCharFn::ETCharFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                   Support::AutoPtr<ETValueList> in_args)
    : ETUnaryFnT<int>(in_argTypes, in_args)
{
}

korva_wstring ETCharFn::GetLogString() const
{
    return korva_wstring("ETCharFn");
}

bool ETCharFn::RetrieveData(ETDataRequest& io_request)
{
    if (FetchArguments(io_request))
    {
        // The unsigned cast lets one comparison cover both ends of the range: -1 becomes
        // 4294967295 and fails the test just as 256 does.
        const unsigned int code = static_cast<unsigned int>(*m_argValue);
        if (255 < code)
        {
            io_request.GetSqlData()->SetNull(true);
            return false;
        }
        // Code 0 yields a string of one zero byte, not an empty one, because the length is given
        // explicitly.
        return ETStringUnits<std::string>::Write(std::string(1, static_cast<char>(code)), io_request);
    }
    return false;
}

ETConcatFn::ETConcatFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                       Support::AutoPtr<ETValueList> in_args)
    : ETBinaryFnT<unsigned char, unsigned char>(in_argTypes, in_args)
{
}

korva_wstring ETConcatFn::GetLogString() const
{
    return korva_wstring("ETConcatFn");
}

bool ETConcatFn::RetrieveData(ETDataRequest& io_request)
{
    if (FetchArguments(io_request))
    {
        // Both values whole, trailing blanks and zero bytes included.
        return ETJoinStoredBytes(GetArgData(0), GetArgData(0)->GetLength(), GetArgData(1), io_request,
                                 "CONCAT");
    }
    return false;
}

ETRepeatFn::ETRepeatFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                       Support::AutoPtr<ETValueList> in_args)
    : ETBinaryFnT<unsigned char, int>(in_argTypes, in_args)
{
}

korva_wstring ETRepeatFn::GetLogString() const
{
    return korva_wstring("ETRepeatFn");
}

bool ETRepeatFn::RetrieveData(ETDataRequest& io_request)
{
    if (!FetchArguments(io_request))
    {
        return false;
    }
    const korva_int32 count = *m_argValue2;
    // Only a negative count is NULL; a count of 0 goes on and yields an empty string.
    if (count < 0)
    {
        io_request.GetSqlData()->SetNull(true);
        return false;
    }
    SqlData* value = GetArgData(0);
    // Both factors are widened before the product, which therefore cannot wrap. Three bytes
    // repeated 1000000000 times give 3000000000, above the limit of 2147483647, and raise the
    // range error.
    const korva_uint64 piece = value->GetLength();
    const korva_uint64 total = piece * static_cast<korva_uint64>(count);
    // A length beyond what a value can hold is refused before anything is sized or copied.
    if (total > static_cast<korva_uint64>(std::numeric_limits<korva_int32>::max()))
    {
        ETScalarFnChecks::ThrowRangeError("REPEAT");
    }
    std::vector<char> repeated(static_cast<std::size_t>(total));
    const char* source = static_cast<const char*>(value->GetBuffer());
    // The test on piece ends the loop at once for an empty value, which would otherwise take up to
    // two billion empty turns and hand its buffer to memcpy.
    for (korva_int32 i = 0; (i < count) && (0 != piece); ++i)
    {
        std::memcpy(repeated.data() + (static_cast<korva_uint64>(i) * piece), source,
                    static_cast<std::size_t>(piece));
    }
    return io_request.WritePiece(repeated.data(), static_cast<korva_uint32>(total));
}

ETSpaceFn::ETSpaceFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                     Support::AutoPtr<ETValueList> in_args)
    : ETUnaryFnT<int>(in_argTypes, in_args)
{
}

korva_wstring ETSpaceFn::GetLogString() const
{
    return korva_wstring("ETSpaceFn");
}

bool ETSpaceFn::RetrieveData(ETDataRequest& io_request)
{
    if (FetchArguments(io_request))
    {
        // Unlike REPEAT, a negative count is not NULL here: -5 becomes 0 and gives an empty
        // string, while 300 becomes 255.
        const korva_int32 count = ETClampUnits(*m_argValue, 0, 255);
        return ETStringUnits<korva_wstring>::Write(korva_wstring(' ', count), io_request);
    }
    return false;
}

} // namespace SQLEngine
} // namespace Korva
