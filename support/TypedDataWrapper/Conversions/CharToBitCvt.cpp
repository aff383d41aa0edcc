#include "support/TypedDataWrapper/Conversions/CharToBitCvt.h"

#include "support/TypedDataWrapper/CharToNumCvt.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/NumToBitCvt.h"
#include "support/TypedDataWrapper/Conversions/SourceText.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <type_traits>

namespace Korva
{
namespace Support
{
namespace
{
template <typename T, typename Source, typename Target>
ConversionResult* Run(Source& in_source, Target& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    io_target.SetConvertedLength(1);
    SourceText text;
    if (!text.Read(in_source, std::is_same_v<T, wchar_t*>))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    unsigned char bit = 0;
    ConversionResult* result = StringToBit(text.Data(), text.Length(), bit);
    if ((nullptr == result) || (CONV_FRACTIONAL_TRUNCATION == result->GetConversionResult()))
    {
        WriteValue<unsigned char>(io_target, bit);
    }
    return result;
}
} // namespace

ConversionResult* StringToBit(const char* in_text, unsigned int in_length, unsigned char& out_bit)
{
    // Only the space is a blank.
    unsigned int first = 0;
    while ((first < in_length) && (' ' == in_text[first]))
    {
        ++first;
    }
    if (first == in_length)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    unsigned int end = in_length;
    while (' ' == in_text[end - 1])
    {
        --end;
    }
    const char* text = in_text + first;
    const unsigned int length = end - first;
    if ((1 == length) && (('0' == text[0]) || ('1' == text[0])))
    {
        out_bit = static_cast<unsigned char>(text[0] - '0');
        return nullptr;
    }
    if (((length >= 3) && CharToNumDetail::IsWordPrefix(text, length, POS_INF_STR.c_str())) ||
        ((3 == length) && CharToNumDetail::IsWordPrefix(text, length, NAN_STR.c_str())) ||
        ((length >= 4) && CharToNumDetail::IsWordPrefix(text, length, NEG_INF_STR.c_str())))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    const TDWExactNumericType value(text, length, false);
    if (!value.IsValid())
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    return ConvertNumToBit(value, out_bit);
}

template <typename T> CharToBitCvt<T>::~CharToBitCvt() {}

template <typename T> ConversionResult* CharToBitCvt<T>::Convert(SqlData& in_source, SqlCData& io_target)
{
    return Run<T>(in_source, io_target);
}

template <typename T> ConversionResult* CharToBitCvt<T>::Convert(SqlData& in_source, SqlData& io_target)
{
    return Run<T>(in_source, io_target);
}

template <typename T> ConversionResult* CharToBitCvt<T>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return Run<T>(in_source, io_target);
}

template class CharToBitCvt<char*>;
template class CharToBitCvt<wchar_t*>;
} // namespace Support
} // namespace Korva
