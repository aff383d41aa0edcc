// Character data into one of the eight native integer types, in all three directions.
// CharToNumCvt reads narrow text as it is; WCharToNumCvt first reduces wide text to one byte per
// code unit. Both hand the text to StringToInteger, which owns the accepted grammar, the
// infinity and not-a-number words, the range test and the treatment of a fraction.
#ifndef KORVA_SUPPORT_CHARTONUMCVT_H
#define KORVA_SUPPORT_CHARTONUMCVT_H

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/NumberConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/korva_wstring.h"

#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

namespace Korva
{
namespace Support
{
// The words compared with a trimmed text, without regard to case, are the number converter's
// POS_INF_STR, NEG_INF_STR and NAN_STR.

namespace CharToNumDetail
{
// True when the in_length characters equal the first in_length characters of in_word.
inline bool IsWordPrefix(const char* in_text, korva_uint32 in_length, const char* in_word)
{
    if (in_length > std::strlen(in_word))
    {
        return false;
    }
    for (korva_uint32 i = 0; i < in_length; ++i)
    {
        char c = in_text[i];
        char w = in_word[i];
        if (('a' <= c) && (c <= 'z'))
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (('a' <= w) && (w <= 'z'))
        {
            w = static_cast<char>(w - 'a' + 'A');
        }
        if (c != w)
        {
            return false;
        }
    }
    return true;
}

// The exact decimal as T, with the getter of T's width.
template <typename T> T GetInteger(const TDWExactNumericType& in_value, bool& out_outOfRange)
{
    constexpr bool isSigned = std::numeric_limits<T>::is_signed;
    if constexpr (1 == sizeof(T))
    {
        return static_cast<T>(isSigned ? in_value.GetInt8(out_outOfRange)
                                       : in_value.GetUInt8(out_outOfRange));
    }
    else if constexpr (2 == sizeof(T))
    {
        return static_cast<T>(isSigned ? in_value.GetInt16(out_outOfRange)
                                       : in_value.GetUInt16(out_outOfRange));
    }
    else if constexpr (4 == sizeof(T))
    {
        return static_cast<T>(isSigned ? in_value.GetInt32(out_outOfRange)
                                       : in_value.GetUInt32(out_outOfRange));
    }
    else
    {
        static_assert(8 == sizeof(T), "an integer of 8, 16, 32 or 64 bits");
        return static_cast<T>(isSigned ? in_value.GetInt64(out_outOfRange)
                                       : in_value.GetUInt64(out_outOfRange));
    }
}
} // namespace CharToNumDetail

// Parses in_length characters (no terminator needed, nothing beyond read) into io_value.
// in_fromApplication: the text is an application's input value, where a dropped fraction is an
// error rather than a warning. Returns null when the text is an integer of T's range with no
// non-zero fraction.
template <typename T>
ConversionResult* StringToInteger(const char* in_text, korva_uint32 in_length, bool in_fromApplication,
                                  T& io_value)
{
    // Only the space is a blank; a tab is an ordinary (and invalid) character.
    korva_uint32 first = 0;
    while ((first < in_length) && (' ' == in_text[first]))
    {
        ++first;
    }
    if (first == in_length)
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    korva_uint32 end = in_length;
    while (' ' == in_text[end - 1])
    {
        --end;
    }
    const char* text = in_text + first;
    const korva_uint32 length = end - first;

    if ((length >= 3) && CharToNumDetail::IsWordPrefix(text, length, POS_INF_STR.c_str()))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_LARGE);
    }
    if ((length >= 4) && CharToNumDetail::IsWordPrefix(text, length, NEG_INF_STR.c_str()))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_SMALL);
    }
    if ((3 == length) && CharToNumDetail::IsWordPrefix(text, length, NAN_STR.c_str()))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }

    const TDWExactNumericType number(text, length, false);
    if (!number.IsValid())
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    bool outOfRange = false;
    io_value = CharToNumDetail::GetInteger<T>(number, outOfRange);
    const bool isNegative = number < 0;
    // The range comes first: an out-of-range number with a fraction reports only the range.
    if (outOfRange)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(isNegative ? CONV_OVERFLOW_TOO_SMALL
                                                                             : CONV_OVERFLOW_TOO_LARGE);
    }
    if (!number.HasFraction())
    {
        return nullptr;
    }
    if (in_fromApplication)
    {
        return new ConversionResult(korva_wstring(L"StrRightTruncErr"), CONV_STRING_RIGHT_TRUNCATION_ERROR);
    }
    return ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(isNegative ? CONV_FRAC_TRUNC_ROUNDED_UP
                                                                          : CONV_FRAC_TRUNC_ROUNDED_DOWN);
}

// Policy of the shared converter shape: where the text of a source is and how it becomes bytes.
struct NarrowTextSource
{
    template <typename T, typename Source>
    static ConversionResult* Parse(Source& in_source, bool in_fromApplication, T& io_value)
    {
        return StringToInteger<T>(static_cast<const char*>(ValueAddress(in_source)), LengthOf(in_source),
                                  in_fromApplication, io_value);
    }

    static korva_uint32 LengthOf(SqlData& in_source) { return in_source.GetLength(); }
    static korva_uint32 LengthOf(SqlCData& in_source) { return in_source.GetDataLength(); }
};

struct WideTextSource
{
    template <typename T, typename Source>
    static ConversionResult* Parse(Source& in_source, bool in_fromApplication, T& io_value)
    {
        const EncodingType encoding = EncodingOf(in_source);
        const korva_uint32 bytes = NarrowTextSource::LengthOf(in_source);
        const korva_uint32 units =
            bytes / static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(encoding));
        std::unique_ptr<char[]> narrow(new char[units + 1]);
        if (!Platform::s_platform->GetWStringConverter()->ConvertToASCIIString(
                ValueAddress(in_source), static_cast<korva_int32>(bytes), encoding, narrow.get(),
                static_cast<korva_int32>(units + 1)))
        {
            return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
        }
        return StringToInteger<T>(narrow.get(), units, in_fromApplication, io_value);
    }

    // An application's wide text is always in the driver manager's encoding.
    static EncodingType EncodingOf(SqlCData&) { return korva_wstring::s_driverManagerEncoding; }
    static EncodingType EncodingOf(SqlData& in_source) { return in_source.GetMetadata()->GetEncoding(); }
};

template <typename T, typename TextSource>
class TextToIntegerCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    typedef typename ConverterStorage<T>::type Value;

    ~TextToIntegerCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        return Run(in_source, io_target, false);
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target, false);
    }

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target, true);
    }

private:
    template <typename Source, typename Target>
    static ConversionResult* Run(Source& in_source, Target& io_target, bool in_fromApplication)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        io_target.SetConvertedLength(ValueSize<T>());
        // Parsed into a local so that refused text leaves the target's bytes as they were.
        Value value = ReadValue<T>(io_target);
        ConversionResult* result = TextSource::template Parse<Value>(in_source, in_fromApplication, value);
        WriteValue<T>(io_target, value);
        return result;
    }
};

template <typename T> using CharToNumCvt = TextToIntegerCvt<T, NarrowTextSource>;
template <typename T> using WCharToNumCvt = TextToIntegerCvt<T, WideTextSource>;
} // namespace Support
} // namespace Korva

#endif
