/*
 * Turns a SQL exact decimal into the sign, scale and little-endian magnitude of
 * SQL_NUMERIC_STRUCT. Convert handles null and moves the structure to and from the application's
 * buffer; ConvertNumeric does the arithmetic and can be called without the data wrappers.
 */
#include "support/TypedDataWrapper/Conversions/SENExactNumToCExactNumCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cstring>

namespace Korva
{
namespace Support
{
namespace
{
// The structure's val holds 16 bytes: eight 16-bit words of magnitude.
const korva_uint16 VAL_WORDS = SQL_MAX_NUMERIC_LEN / 2;
} // namespace

SENExactNumToCExactNumCvt::~SENExactNumToCExactNumCvt() {}

ConversionResult* SENExactNumToCExactNumCvt::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    io_target.SetConvertedLength(sizeof(SQL_NUMERIC_STRUCT));
    SQL_NUMERIC_STRUCT numeric;
    std::memcpy(&numeric, ValueAddress(io_target), sizeof(numeric));
    ConversionResult* result =
        ConvertNumeric(static_cast<const TDWExactNumericType*>(in_source.GetBuffer()),
                       in_source.GetMetadata()->GetPrecision(), &numeric, io_target.GetMetadata());
    // Copied back whatever the result, so after an out-of-range value the application still
    // receives the header fields and a zero val.
    std::memcpy(ValueAddress(io_target), &numeric, sizeof(numeric));
    return result;
}

ConversionResult* SENExactNumToCExactNumCvt::ConvertNumeric(const TDWExactNumericType* in_value, korva_int16,
                                                            SQL_NUMERIC_STRUCT* out_target,
                                                            const SqlCTypeMetadata* in_metadata)
{
    // Both limits come from the target's descriptor; the unnamed source precision plays no part.
    const korva_int16 precision = in_metadata->GetPrecision();
    const korva_int16 scale = in_metadata->GetScale();
    const bool negative = ExactNumScaling::IsNegative(*in_value);
    out_target->precision = static_cast<SQLCHAR>(precision);
    out_target->scale = static_cast<SQLSCHAR>(scale);
    out_target->sign = negative ? 0 : 1;
    // Cleared before the checks so that each early return leaves val zero, and so that bytes above
    // a short magnitude stay zero.
    std::memset(out_target->val, 0, sizeof(out_target->val));

    // The sign is carried separately, so the work is done on a non-negative copy and in_value
    // stays unchanged.
    TDWExactNumericType magnitude;
    magnitude = *in_value;
    if (negative)
    {
        magnitude.Negate();
    }
    bool lost = false;
    if (!ExactNumScaling::Rescale(magnitude, scale, lost))
    {
        return ExactNumScaling::OutOfRange(negative);
    }
    // Any non-zero word past the eighth would be dropped silently by the copy loop below, so it
    // has to be refused here.
    for (korva_uint16 i = VAL_WORDS; i < magnitude.wordCount; ++i)
    {
        if (0 != magnitude.words[i])
        {
            return ExactNumScaling::OutOfRange(negative);
        }
    }
    if (!ExactNumScaling::FitsPrecision(magnitude, precision, scale))
    {
        return ExactNumScaling::OutOfRange(negative);
    }
    for (korva_uint16 i = 0; (i < VAL_WORDS) && (i < magnitude.wordCount); ++i)
    {
        // Low byte first, whatever the host's byte order: 123.45 at scale 2 is 12345, or 0x3039,
        // stored as 0x39 then 0x30.
        out_target->val[2 * i] = static_cast<SQLCHAR>(magnitude.words[i] & 0xFF);
        out_target->val[2 * i + 1] = static_cast<SQLCHAR>(magnitude.words[i] >> 8);
    }
    // Lost fraction digits are reported only once the value is known to fit, so a range error
    // takes precedence.
    return lost ? ExactNumScaling::FractionLost(negative) : nullptr;
}
} // namespace Support
} // namespace Korva
