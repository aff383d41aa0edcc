#include "support/TypedDataWrapper/Conversions/ApproxNumToWCharCvt.h"

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/ApproxNumText.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <memory>

namespace Korva
{
namespace Support
{
namespace
{
// How many characters of the text go into a room of in_room bytes before the terminator, or a
// negative count when the text cannot be written at all. io_result receives a truncation.
korva_int64 CharactersThatFit(const ApproxNumText& in_text, korva_int64 in_room, korva_int64 in_unit,
                              ConversionResult*& out_result)
{
    out_result = nullptr;
    const korva_int64 count = static_cast<korva_int64>(in_text.Length());
    if (in_room >= count * in_unit)
    {
        return count;
    }
    if (in_text.IsSpecial() || in_text.IsExponentForm() ||
        (in_room < static_cast<korva_int64>(in_text.PointPosition()) * in_unit))
    {
        return -1;
    }
    out_result = in_text.Truncated();
    return in_room / in_unit;
}

ConversionResult* Widen(const ApproxNumText& in_text, korva_int64 in_count, void* out_buffer,
                        korva_uint32 in_capacity, EncodingType in_encoding, ConversionResult* in_pending)
{
    std::unique_ptr<ConversionResult> pending(in_pending);
    if (!Platform::s_platform->GetWStringConverter()->ConvertFromASCIIString(
            in_text.Text(), static_cast<korva_int32>(in_count), out_buffer,
            static_cast<korva_int32>(in_capacity), in_encoding))
    {
        return ApproxNumText::OutOfRange();
    }
    return pending.release();
}

korva_int64 UnitOf(EncodingType in_encoding)
{
    return static_cast<korva_int64>(EncodingInfo::GetNumBytesInCodeUnit(in_encoding));
}

template <typename T, typename Source> ConversionResult* IntoSqlValue(Source& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    const ApproxNumText text(ReadValue<T>(in_source));
    const EncodingType encoding = io_target.GetMetadata()->GetEncoding();
    const korva_int64 unit = UnitOf(encoding);
    const korva_int64 length = static_cast<korva_int64>(text.Length());
    if (!text.IsSpecial())
    {
        io_target.SetConvertedLength(static_cast<korva_uint32>(length * unit));
        io_target.SetLength(static_cast<korva_uint32>((length + 1) * unit));
    }
    // A fixed text's room is what the caller left: 0 leaves no room at all.
    ConversionResult* truncated = nullptr;
    const korva_int64 count =
        CharactersThatFit(text, static_cast<korva_int64>(io_target.GetLength()) - unit, unit, truncated);
    if (count < 0)
    {
        return ApproxNumText::OutOfRange();
    }
    io_target.SetConvertedLength(static_cast<korva_uint32>(count * unit));
    io_target.SetLength(static_cast<korva_uint32>((count + 1) * unit));
    return Widen(text, count, io_target.GetBuffer(), io_target.GetLength(), encoding, truncated);
}
} // namespace

template <typename T> ApproxNumToWCharCvt<T>::~ApproxNumToWCharCvt() {}

template <typename T>
ConversionResult* ApproxNumToWCharCvt<T>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    const ApproxNumText text(ReadValue<T>(in_source));
    const EncodingType encoding = io_target.GetMetadata()->GetEncoding();
    const korva_int64 unit = UnitOf(encoding);
    const korva_int64 length = static_cast<korva_int64>(text.Length());
    const korva_uint32 capacity = UsableLength(io_target);
    if (!text.IsSpecial())
    {
        io_target.SetConvertedLength(static_cast<korva_uint32>(length * unit));
        io_target.SetDataLength(static_cast<korva_uint32>((length + 1) * unit));
    }
    ConversionResult* truncated = nullptr;
    const korva_int64 count =
        CharactersThatFit(text, static_cast<korva_int64>(capacity) - unit, unit, truncated);
    if (count < 0)
    {
        return ApproxNumText::OutOfRange();
    }
    // The indicator keeps the whole text's length, as for narrow text; the bytes written are the
    // characters that fit.
    io_target.SetConvertedLength(static_cast<korva_uint32>(length * unit));
    io_target.SetDataLength(static_cast<korva_uint32>((count + 1) * unit));
    return ApproxNumText::AsTextTruncation(
        Widen(text, count, ValueAddress(io_target), capacity, encoding, truncated));
}

template <typename T>
ConversionResult* ApproxNumToWCharCvt<T>::Convert(SqlData& in_source, SqlData& io_target)
{
    return IntoSqlValue<T>(in_source, io_target);
}

template <typename T>
ConversionResult* ApproxNumToWCharCvt<T>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return IntoSqlValue<T>(in_source, io_target);
}

template class ApproxNumToWCharCvt<float>;
template class ApproxNumToWCharCvt<double>;
} // namespace Support
} // namespace Korva
