#include "support/TypedDataWrapper/Conversions/ApproxNumToCharCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/ApproxNumText.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"

#include <cstring>

namespace Korva
{
namespace Support
{
namespace
{
// Writes the text into in_room bytes (terminator included). The lengths are the caller's.
ConversionResult* WriteText(const ApproxNumText& in_text, char* out_buffer, korva_int64 in_room)
{
    const korva_int64 count = static_cast<korva_int64>(in_text.Length());
    const korva_int64 characters = in_room - 1;
    if (count <= characters)
    {
        std::memcpy(out_buffer, in_text.Text(), static_cast<size_t>(count) + 1);
        return nullptr;
    }
    if (in_text.IsSpecial() || in_text.IsExponentForm() ||
        (static_cast<korva_int64>(in_text.PointPosition()) > characters))
    {
        return ApproxNumText::OutOfRange();
    }
    std::memcpy(out_buffer, in_text.Text(), static_cast<size_t>(characters));
    out_buffer[characters] = '\0';
    return in_text.Truncated();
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
    io_target.SetConvertedLength(text.Length());
    if (text.IsSpecial())
    {
        // The room is what the caller left: an input parameter's declared length, or 0 for as
        // much as the text needs.
        const korva_uint32 room = io_target.GetLength();
        if ((0 != room) && (room < text.Length() + 1))
        {
            return ApproxNumText::OutOfRange();
        }
    }
    io_target.SetLength(text.Length() + 1);
    return WriteText(text, static_cast<char*>(io_target.GetBuffer()), io_target.GetLength());
}
} // namespace

template <typename T> ApproxNumToCharCvt<T>::~ApproxNumToCharCvt() {}

template <typename T>
ConversionResult* ApproxNumToCharCvt<T>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    const ApproxNumText text(ReadValue<T>(in_source));
    io_target.SetConvertedLength(text.Length());
    const korva_uint32 room = UsableLength(io_target);
    if (text.IsSpecial() && (room < text.Length() + 1))
    {
        // The data length of a fixed text that does not fit stays as it was.
        return ApproxNumText::OutOfRange();
    }
    io_target.SetDataLength(text.Length() + 1);
    return ApproxNumText::AsTextTruncation(
        WriteText(text, static_cast<char*>(ValueAddress(io_target)), room));
}

template <typename T> ConversionResult* ApproxNumToCharCvt<T>::Convert(SqlData& in_source, SqlData& io_target)
{
    return IntoSqlValue<T>(in_source, io_target);
}

template <typename T>
ConversionResult* ApproxNumToCharCvt<T>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return IntoSqlValue<T>(in_source, io_target);
}

template class ApproxNumToCharCvt<float>;
template class ApproxNumToCharCvt<double>;
} // namespace Support
} // namespace Korva
