// An integer as decimal text, in all three directions: an optional minus sign and the digits,
// no leading zero, no plus sign. The text and its terminator fit whole or the conversion fails
// with "NumericValOutOfRange"; an integer's text is never truncated.
//   NumToCharCvt / UNumToCharCvt    narrow text, signed / unsigned value;
//   NumToWCharCvt / UNumToWCharCvt  wide text in the target's encoding.
#ifndef KORVA_SUPPORT_NUMTOCHARCVT_H
#define KORVA_SUPPORT_NUMTOCHARCVT_H

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <algorithm>
#include <limits>

namespace Korva
{
namespace Support
{
// Room for the longest text (a minus sign and 19 digits, or 20 digits) and its terminator.
constexpr korva_uint32 INTEGER_TEXT_CAPACITY = 21;

namespace NumToCharDetail
{
// Writes the digits of a non-zero value least significant first while room remains; the
// remainder of a negative value is taken as it is, so the most negative value needs no negation.
template <typename V>
V WriteDigits(V in_value, char* out_text, unsigned int in_capacity, unsigned int& io_written)
{
    while ((0 != in_value) && (io_written < in_capacity))
    {
        const int digit = static_cast<int>(in_value % 10);
        out_text[io_written++] = static_cast<char>('0' + ((digit < 0) ? -digit : digit));
        in_value = static_cast<V>(in_value / 10);
    }
    return in_value;
}

template <typename V>
ConversionResult* Finish(V in_rest, char* io_text, unsigned int in_capacity, unsigned int in_written,
                         unsigned int in_firstDigit)
{
    if ((0 != in_rest) || (in_written >= in_capacity))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    io_text[in_written] = '\0';
    std::reverse(io_text + in_firstDigit, io_text + in_written);
    return nullptr;
}
} // namespace NumToCharDetail

// Signed digit writer: the text of the source's value and a NUL into in_capacity bytes.
// out_written receives the characters written, also when they did not all fit.
template <typename T, typename Holder>
ConversionResult* ConvertHelper(Holder& in_source, void* out_buffer, unsigned int in_capacity,
                                unsigned int& out_written)
{
    if ((0 == in_capacity) || (nullptr == out_buffer))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    typename ConverterStorage<T>::type value = ReadValue<T>(in_source);
    char* text = static_cast<char*>(out_buffer);
    unsigned int written = 0;
    unsigned int firstDigit = 0;
    if (0 == value)
    {
        text[written++] = '0';
    }
    else
    {
        if (value < 0)
        {
            text[written++] = '-';
            firstDigit = 1;
        }
        value = NumToCharDetail::WriteDigits(value, text, in_capacity, written);
    }
    out_written = written;
    return NumToCharDetail::Finish(value, text, in_capacity, written, firstDigit);
}

// Unsigned digit writer; as ConvertHelper without the sign.
template <typename T, typename Holder>
ConversionResult* UConvertHelper(Holder& in_source, void* out_buffer, unsigned int in_capacity,
                                 unsigned int& out_written)
{
    if ((0 == in_capacity) || (nullptr == out_buffer))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    typename ConverterStorage<T>::type value = ReadValue<T>(in_source);
    char* text = static_cast<char*>(out_buffer);
    unsigned int written = 0;
    if (0 == value)
    {
        text[written++] = '0';
    }
    value = NumToCharDetail::WriteDigits(value, text, in_capacity, written);
    out_written = written;
    return NumToCharDetail::Finish(value, text, in_capacity, written, 0);
}

template <typename T, bool in_wide>
class IntegerToTextCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~IntegerToTextCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        if constexpr (in_wide)
        {
            char text[INTEGER_TEXT_CAPACITY];
            unsigned int count = 0;
            if (ConversionResult* result = WriteText(in_source, text, INTEGER_TEXT_CAPACITY, count))
            {
                return result;
            }
            // The standard metadata gives SQL_C_WCHAR the driver manager's encoding.
            const EncodingType encoding = io_target.GetMetadata()->GetEncoding();
            const korva_uint32 unit =
                static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(encoding));
            io_target.SetConvertedLength(count * unit);
            io_target.SetDataLength((count + 1) * unit);
            return Widen(text, count, ValueAddress(io_target), UsableLength(io_target), encoding,
                         nullptr != io_target.GetBuffer());
        }
        else
        {
            unsigned int count = 0;
            void* buffer = (nullptr == io_target.GetBuffer()) ? nullptr : ValueAddress(io_target);
            ConversionResult* result = WriteText(in_source, buffer, UsableLength(io_target), count);
            io_target.SetConvertedLength(count);
            return result;
        }
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return IntoSqlValue(in_source, io_target);
    }

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return IntoSqlValue(in_source, io_target);
    }

private:
    template <typename Holder>
    static ConversionResult* WriteText(Holder& in_source, void* out_buffer, unsigned int in_capacity,
                                       unsigned int& out_written)
    {
        if constexpr (std::numeric_limits<typename ConverterStorage<T>::type>::is_signed)
        {
            return ConvertHelper<T>(in_source, out_buffer, in_capacity, out_written);
        }
        else
        {
            return UConvertHelper<T>(in_source, out_buffer, in_capacity, out_written);
        }
    }

    // The process's string converter refuses, writing nothing, when the text and its terminator do
    // not fit, and so does a missing buffer.
    static ConversionResult* Widen(const char* in_text, unsigned int in_count, void* out_buffer,
                                   korva_uint32 in_capacity, EncodingType in_encoding, bool in_hasBuffer)
    {
        if (!in_hasBuffer || !Platform::s_platform->GetWStringConverter()->ConvertFromASCIIString(
                                 in_text, static_cast<korva_int32>(in_count), out_buffer,
                                 static_cast<korva_int32>(in_capacity), in_encoding))
        {
            return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
        }
        return nullptr;
    }

    // A SQL character value grows to hold the text; its declared length plays no part.
    template <typename Holder> static ConversionResult* IntoSqlValue(Holder& in_source, SqlData& io_target)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        if constexpr (in_wide)
        {
            char text[INTEGER_TEXT_CAPACITY];
            unsigned int count = 0;
            if (ConversionResult* result = WriteText(in_source, text, INTEGER_TEXT_CAPACITY, count))
            {
                return result;
            }
            const EncodingType encoding = io_target.GetMetadata()->GetEncoding();
            const korva_uint32 unit =
                static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(encoding));
            io_target.SetConvertedLength(count * unit);
            io_target.SetLength((count + 1) * unit);
            return Widen(text, count, io_target.GetBuffer(), io_target.GetLength(), encoding, true);
        }
        else
        {
            io_target.SetLength(INTEGER_TEXT_CAPACITY);
            unsigned int count = 0;
            ConversionResult* result =
                WriteText(in_source, io_target.GetBuffer(), io_target.GetLength(), count);
            io_target.SetLength(count + 1);
            io_target.SetConvertedLength(count);
            return result;
        }
    }
};

template <typename T> using NumToCharCvt = IntegerToTextCvt<T, false>;
template <typename T> using UNumToCharCvt = IntegerToTextCvt<T, false>;
template <typename T> using NumToWCharCvt = IntegerToTextCvt<T, true>;
template <typename T> using UNumToWCharCvt = IntegerToTextCvt<T, true>;
} // namespace Support
} // namespace Korva

#endif
