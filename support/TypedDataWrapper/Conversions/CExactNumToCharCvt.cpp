#include "support/TypedDataWrapper/Conversions/CExactNumToCharCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cstring>

namespace Korva
{
namespace Support
{
CExactNumToCharCvt::~CExactNumToCharCvt() {}

ConversionResult* CExactNumToCharCvt::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    SQL_NUMERIC_STRUCT numeric;
    std::memcpy(&numeric, ValueAddress(in_source), sizeof(numeric));
    io_target.SetLength(TEXT_ROOM);
    korva_int32 length = 0;
    ConversionResult* result = CExactNumToCharArray(&numeric, static_cast<char*>(io_target.GetBuffer()),
                                                    io_target.GetLength(), length);
    io_target.SetConvertedLength(static_cast<korva_uint32>(length));
    io_target.SetLength(static_cast<korva_uint32>(length) + 1);
    return result;
}

ConversionResult* CExactNumToCharCvt::CExactNumToCharArray(const SQL_NUMERIC_STRUCT* in_numeric,
                                                           char* out_text, korva_uint32 in_capacity,
                                                           korva_int32& out_length)
{
    TDWExactNumericType value;
    CExactNumToSENExactNumCvt::ConvertNumeric(in_numeric, in_numeric->scale, &value, nullptr);
    korva_int32 fraction = 0;
    const std::string text = ExactNumScaling::Text(value, false, fraction);
    out_length = static_cast<korva_int32>(text.size());
    const ExactNumTextFit fit = FitExactNumText(text, fraction, in_capacity);
    if (fit.outOfRange)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    std::memcpy(out_text, text.data(), fit.count);
    out_text[fit.count] = '\0';
    return fit.truncated ? ExactNumScaling::TextTruncated() : nullptr;
}
} // namespace Support
} // namespace Korva
