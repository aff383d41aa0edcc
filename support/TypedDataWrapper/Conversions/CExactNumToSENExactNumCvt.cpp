#include "support/TypedDataWrapper/Conversions/CExactNumToSENExactNumCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cstring>
#include <memory>

namespace Korva
{
namespace Support
{
CExactNumToSENExactNumCvt::~CExactNumToSENExactNumCvt() {}

ConversionResult* CExactNumToSENExactNumCvt::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    io_target.SetConvertedLength(sizeof(TDWExactNumericType));
    SQL_NUMERIC_STRUCT numeric;
    std::memcpy(&numeric, ValueAddress(in_source), sizeof(numeric));
    return ConvertNumeric(&numeric, in_source.GetMetadata()->GetScale(),
                          static_cast<TDWExactNumericType*>(io_target.GetBuffer()), io_target.GetMetadata());
}

ConversionResult* CExactNumToSENExactNumCvt::ConvertNumeric(const SQL_NUMERIC_STRUCT* in_numeric,
                                                            korva_int16 in_scale,
                                                            TDWExactNumericType* out_value,
                                                            const SqlTypeMetadata* in_metadata)
{
    TDWExactNumericType value;
    // Eight magnitude words and a zero sign word above the highest one in use.
    korva_uint16 used = 0;
    for (korva_uint16 i = 0; i < SQL_MAX_NUMERIC_LEN / 2; ++i)
    {
        value.words[i] =
            static_cast<korva_uint16>(in_numeric->val[2 * i] | (in_numeric->val[2 * i + 1] << 8));
        if (0 != value.words[i])
        {
            used = static_cast<korva_uint16>(i + 1);
        }
    }
    value.words[used] = 0;
    value.wordCount = static_cast<korva_uint16>((used < 1) ? 2 : used + 1);
    value.exponent = static_cast<korva_int16>(-in_scale);
    if (0 == in_numeric->sign)
    {
        value.Negate();
    }
    if (nullptr == in_metadata)
    {
        *out_value = value;
        return nullptr;
    }
    TDWExactNumericType rescaled;
    std::unique_ptr<ConversionResult> result(
        SENExactNumToSENExactNumCvt::ConvertNumeric(&value, in_numeric->precision, &rescaled, in_metadata));
    *out_value = rescaled;
    // An input parameter may not lose fraction digits either.
    if ((nullptr != result) && (CONV_FRACTIONAL_TRUNCATION == result->GetConversionResult()))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    return result.release();
}
} // namespace Support
} // namespace Korva
