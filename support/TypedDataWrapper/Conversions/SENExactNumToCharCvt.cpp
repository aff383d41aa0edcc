/*
 * Renders an exact decimal as NUL-terminated text for the application's buffer or for a SQL
 * character value. Both directions share WriteText, which reports the full text length apart from
 * the characters written, so a cut result still tells how long the whole text was. They differ in
 * where the capacity comes from: the application's usable length, or a fixed room that is shrunk
 * afterwards.
 */
#include "support/TypedDataWrapper/Conversions/SENExactNumToCharCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cstring>

namespace Korva
{
namespace Support
{
namespace
{
// Bytes, the terminating NUL included.
const korva_uint32 SQL_TEXT_ROOM = 128;

// Writes the text and a NUL into in_capacity bytes; out_written receives the characters written.
ConversionResult* WriteText(const TDWExactNumericType& in_value, char* out_buffer, korva_uint32 in_capacity,
                            korva_uint32& out_length, korva_uint32& out_written)
{
    korva_int32 fraction = 0;
    const std::string text = ExactNumScaling::Text(in_value, true, fraction);
    // Set before the fit is judged, so even a refused text reports its length; in that case
    // nothing is written to the buffer, not even the NUL.
    out_length = static_cast<korva_uint32>(text.size());
    out_written = 0;
    const ExactNumTextFit fit = FitExactNumText(text, fraction, in_capacity);
    if (fit.outOfRange)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    std::memcpy(out_buffer, text.data(), fit.count);
    out_buffer[fit.count] = '\0';
    out_written = fit.count;
    return fit.truncated ? ExactNumScaling::TextTruncated() : nullptr;
}
} // namespace

SENExactNumToCharCvt::~SENExactNumToCharCvt() {}

ConversionResult* SENExactNumToCharCvt::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    korva_uint32 length = 0;
    korva_uint32 written = 0;
    ConversionResult* result =
        WriteText(*static_cast<const TDWExactNumericType*>(in_source.GetBuffer()),
                  static_cast<char*>(ValueAddress(io_target)), UsableLength(io_target), length, written);
    io_target.SetConvertedLength(length);
    return result;
}

ConversionResult* SENExactNumToCharCvt::Convert(SqlData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    // The room is set before GetBuffer is called, so the pointer given to WriteText is obtained
    // with the 128-byte length in force.
    io_target.SetLength(SQL_TEXT_ROOM);
    korva_uint32 length = 0;
    korva_uint32 written = 0;
    ConversionResult* result =
        WriteText(*static_cast<const TDWExactNumericType*>(in_source.GetBuffer()),
                  static_cast<char*>(io_target.GetBuffer()), SQL_TEXT_ROOM, length, written);
    io_target.SetConvertedLength(length);
    // Text was written only in these two cases; after a range error the length stays at 128.
    if ((nullptr == result) || (CONV_STRING_RIGHT_TRUNCATION_WARNING == result->GetConversionResult()))
    {
        // One more for the NUL: "12.5" written whole gives a length of 5 and a converted length of
        // 4.
        io_target.SetLength(written + 1);
    }
    return result;
}
} // namespace Support
} // namespace Korva
