#include "support/TypedDataWrapper/Conversions/BitCvt.h"

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/ConverterMisuse.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

#include <cstring>

namespace Korva
{
namespace Support
{
namespace
{
const wchar_t* const SOURCE_PATH = L"TypedDataWrapper/Conversions/BitCvt";

template <typename Source> korva_uint8 BitOf(Source& in_source)
{
    return ReadValue<korva_uint8>(in_source);
}

ConversionResult* TooSmall()
{
    return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
}

template <typename Source> ConversionResult* ExactFromBit(Source& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    // Set word by word: 1 or 0 with exponent 0, in two words.
    TDWExactNumericType& value = *static_cast<TDWExactNumericType*>(io_target.GetBuffer());
    value.invalid = 0;
    value.exponent = 0;
    value.wordCount = 2;
    value.words[0] = (0 != BitOf(in_source)) ? 1 : 0;
    value.words[1] = 0;
    return nullptr;
}

template <typename Source> ConversionResult* NarrowTextIntoSqlValue(Source& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    io_target.SetConvertedLength(1);
    io_target.SetLength(2);
    if (io_target.GetLength() < 2)
    {
        return TooSmall();
    }
    char* text = static_cast<char*>(io_target.GetBuffer());
    text[0] = (0 != BitOf(in_source)) ? '1' : '0';
    text[1] = '\0';
    return nullptr;
}

bool Widen(korva_uint8 in_bit, void* out_buffer, korva_uint32 in_capacity, EncodingType in_encoding)
{
    const char text = (0 != in_bit) ? '1' : '0';
    return Platform::s_platform->GetWStringConverter()->ConvertFromASCIIString(
        &text, 1, out_buffer, static_cast<korva_int32>(in_capacity), in_encoding);
}

// The wide text of a bit into a SQL value of the given encoding.
ConversionResult* ConvertToWChar(korva_uint8 in_bit, const EncodingType& in_encoding, SqlData& io_target)
{
    const korva_uint32 unit = static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(in_encoding));
    io_target.SetConvertedLength(unit);
    io_target.SetLength(2 * unit);
    if (io_target.GetLength() < 2 * unit)
    {
        return TooSmall();
    }
    Widen(in_bit, io_target.GetBuffer(), 2 * unit, in_encoding);
    return nullptr;
}

template <typename Source> ConversionResult* WideTextIntoSqlValue(Source& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    return ConvertToWChar(BitOf(in_source), io_target.GetMetadata()->GetEncoding(), io_target);
}
} // namespace

BitCvt<TDWExactNumericType>::~BitCvt() {}

ConversionResult* BitCvt<TDWExactNumericType>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return ExactFromBit(in_source, io_target);
}

ConversionResult* BitCvt<TDWExactNumericType>::Convert(SqlData&, SqlCData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

ConversionResult* BitCvt<TDWExactNumericType>::Convert(SqlData& in_source, SqlData& io_target)
{
    return ExactFromBit(in_source, io_target);
}

BitCvt<SQL_NUMERIC_STRUCT>::~BitCvt() {}

ConversionResult* BitCvt<SQL_NUMERIC_STRUCT>::Convert(SqlCData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

ConversionResult* BitCvt<SQL_NUMERIC_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    io_target.SetConvertedLength(sizeof(SQL_NUMERIC_STRUCT));
    SQL_NUMERIC_STRUCT numeric;
    std::memset(&numeric, 0, sizeof(numeric));
    numeric.precision = 1;
    numeric.scale = 0;
    numeric.sign = 1;
    numeric.val[0] = (0 != BitOf(in_source)) ? 1 : 0;
    std::memcpy(ValueAddress(io_target), &numeric, sizeof(numeric));
    return nullptr;
}

ConversionResult* BitCvt<SQL_NUMERIC_STRUCT>::Convert(SqlData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

BitCvt<unsigned char*>::~BitCvt() {}

ConversionResult* BitCvt<unsigned char*>::Convert(SqlCData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

ConversionResult* BitCvt<unsigned char*>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    io_target.SetConvertedLength(1);
    if (0 == UsableLength(io_target))
    {
        return TooSmall();
    }
    io_target.SetDataLength(1);
    WriteValue<korva_uint8>(io_target, BitOf(in_source));
    return nullptr;
}

ConversionResult* BitCvt<unsigned char*>::Convert(SqlData& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    io_target.SetConvertedLength(1);
    io_target.SetLength(1);
    WriteValue<korva_uint8>(io_target, BitOf(in_source));
    return nullptr;
}

BitCvt<char*>::~BitCvt() {}

ConversionResult* BitCvt<char*>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return NarrowTextIntoSqlValue(in_source, io_target);
}

ConversionResult* BitCvt<char*>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    io_target.SetConvertedLength(1);
    io_target.SetDataLength(2);
    if (UsableLength(io_target) < 2)
    {
        return TooSmall();
    }
    char* text = static_cast<char*>(ValueAddress(io_target));
    text[0] = (0 != BitOf(in_source)) ? '1' : '0';
    text[1] = '\0';
    return nullptr;
}

ConversionResult* BitCvt<char*>::Convert(SqlData& in_source, SqlData& io_target)
{
    return NarrowTextIntoSqlValue(in_source, io_target);
}

BitCvt<wchar_t*>::~BitCvt() {}

ConversionResult* BitCvt<wchar_t*>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return WideTextIntoSqlValue(in_source, io_target);
}

ConversionResult* BitCvt<wchar_t*>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    const EncodingType encoding = korva_wstring::s_driverManagerEncoding;
    const korva_uint32 unit = static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(encoding));
    io_target.SetConvertedLength(unit);
    io_target.SetDataLength(2 * unit);
    if (UsableLength(io_target) < 2 * unit)
    {
        return TooSmall();
    }
    Widen(BitOf(in_source), ValueAddress(io_target), 2 * unit, encoding);
    return nullptr;
}

ConversionResult* BitCvt<wchar_t*>::Convert(SqlData& in_source, SqlData& io_target)
{
    return WideTextIntoSqlValue(in_source, io_target);
}
} // namespace Support
} // namespace Korva
