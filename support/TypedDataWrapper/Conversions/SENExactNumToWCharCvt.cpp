/*
 * Writes an exact numeric value as wide text, into an application buffer or a SQL value. Both
 * Convert overloads build the narrow text first, let Fit decide how many characters the target
 * takes, and widen just those. They differ in the length they report: the application target gets
 * that of the whole text, even when it is cut, while the SQL target gets that of the characters
 * kept.
 */
#include "support/TypedDataWrapper/Conversions/SENExactNumToWCharCvt.h"

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <memory>

namespace Korva
{
namespace Support
{
namespace
{
const korva_uint32 SQL_TEXT_ROOM = 256;

// The characters to write, or a null result with out_fit.outOfRange set.
ExactNumTextFit Fit(const TDWExactNumericType& in_value, std::string& out_text, korva_uint32 in_characters)
{
    korva_int32 fraction = 0;
    out_text = ExactNumScaling::Text(in_value, true, fraction);
    return FitExactNumText(out_text, fraction, in_characters);
}

// Only the first in_fit.count characters are widened. A failed widening is reported as out of
// range and hides any truncation warning.
ConversionResult* Widen(const std::string& in_text, const ExactNumTextFit& in_fit, void* out_buffer,
                        korva_uint32 in_capacity, EncodingType in_encoding)
{
    if (!Platform::s_platform->GetWStringConverter()->ConvertFromASCIIString(
            in_text.data(), static_cast<korva_int32>(in_fit.count), out_buffer,
            static_cast<korva_int32>(in_capacity), in_encoding))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    return in_fit.truncated ? ExactNumScaling::TextTruncated() : nullptr;
}

korva_uint32 UnitOf(EncodingType in_encoding)
{
    return static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(in_encoding));
}
} // namespace

SENExactNumToWCharCvt::~SENExactNumToWCharCvt() {}

ConversionResult* SENExactNumToWCharCvt::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    const EncodingType encoding = io_target.GetMetadata()->GetEncoding();
    const korva_uint32 unit = UnitOf(encoding);
    // UsableLength is in bytes but Fit counts characters, hence the division: 20 bytes at two
    // bytes per unit give 10.
    const korva_uint32 capacity = UsableLength(io_target);
    std::string text;
    const ExactNumTextFit fit =
        Fit(*static_cast<const TDWExactNumericType*>(in_source.GetBuffer()), text, capacity / unit);
    // Uses text.size(), not fit.count, and comes before the range check, so the full length is
    // reported for cut and refused values too: "-123.45" gives 14 bytes at two per unit.
    io_target.SetConvertedLength(static_cast<korva_uint32>(text.size()) * unit);
    if (fit.outOfRange)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    return Widen(text, fit, ValueAddress(io_target), capacity, encoding);
}

ConversionResult* SENExactNumToWCharCvt::Convert(SqlData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    const EncodingType encoding = io_target.GetMetadata()->GetEncoding();
    const korva_uint32 unit = UnitOf(encoding);
    // This length stays in place if the value turns out not to fit; otherwise it is replaced
    // below.
    io_target.SetLength(SQL_TEXT_ROOM);
    std::string text;
    const ExactNumTextFit fit = Fit(*static_cast<const TDWExactNumericType*>(in_source.GetBuffer()), text,
                                    io_target.GetMetadata()->GetLengthOrIntervalPrecision() + 1);
    if (fit.outOfRange)
    {
        io_target.SetConvertedLength(static_cast<korva_uint32>(text.size()) * unit);
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    // One unit more than the text: "-1.25" in two-byte units gives length 12 and converted length
    // 10. The buffer and length are read for Widen only after this resize.
    io_target.SetLength((fit.count + 1) * unit);
    io_target.SetConvertedLength(fit.count * unit);
    return Widen(text, fit, io_target.GetBuffer(), io_target.GetLength(), encoding);
}
} // namespace Support
} // namespace Korva
