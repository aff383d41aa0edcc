/*
 * Copies variable-length data between values of the same kind without changing its bytes, cutting
 * it when the target has less room. The converted length keeps the full source length, while the
 * target's own length shrinks to what was copied, so a caller can see how much was left out. A cut
 * is reported as a warning, and a null source only marks the target null.
 */
#include "support/TypedDataWrapper/IdentVarLenCvt.h"

#include "support/TypedDataWrapper/CharacterBoundaries.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>

namespace Korva
{
namespace Support
{
namespace
{
// How much of in_length bytes of in_source fit in in_room: binary data is cut at a byte, text at the
// last whole character of its encoding.
korva_uint32 CopyLength(const TypeMetadata& in_target, const void* in_source, korva_uint32 in_length,
                        korva_uint32 in_room)
{
    if (in_length <= in_room)
    {
        return in_length;
    }
    if (in_target.IsCharacterType() || in_target.IsWideCharacterType())
    {
        // Cutting at a byte could split a character. In UTF-8, three ASCII letters and a two-byte
        // letter take 5 bytes; with room for 4, only the first 3 are copied.
        return CharacterBoundaries::WholeCharacterLength(in_target.GetEncoding(), in_source, in_room);
    }
    return in_room;
}

ConversionResult* Truncation()
{
    return new ConversionResult(korva_wstring(L"StrRightTrunc"), CONV_STRING_RIGHT_TRUNCATION_WARNING);
}

ConversionResult* IntoSqlValue(const void* in_bytes, korva_uint32 in_length, SqlData& io_target)
{
    io_target.SetNull(false);
    io_target.SetLength(in_length);
    io_target.SetConvertedLength(in_length);
    // An owned value always takes the whole length; a holder that grants less gets what fits.
    const korva_uint32 copied =
        CopyLength(*io_target.GetMetadata(), in_bytes, in_length, io_target.GetLength());
    if (copied < in_length)
    {
        // Without this the length would cover bytes that were never written.
        io_target.SetLength(copied);
    }
    // Empty data skips the copy, since memcpy needs valid pointers even for a length of zero.
    if (copied > 0)
    {
        std::memcpy(io_target.GetBuffer(), in_bytes, copied);
    }
    return (copied < in_length) ? Truncation() : nullptr;
}
} // namespace

IdentVarLenCvt::~IdentVarLenCvt() {}

ConversionResult* IdentVarLenCvt::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    const korva_uint32 length = in_source.GetLength();
    const korva_uint32 copied =
        CopyLength(*io_target.GetMetadata(), in_source.GetBuffer(), length, UsableLength(io_target));
    // Set before the copy and independent of it: 10 bytes into room for 6 of binary data give a
    // converted length of 10 and a data length of 6. No terminator is added.
    io_target.SetConvertedLength(length);
    io_target.SetDataLength(copied);
    if (copied > 0)
    {
        std::memcpy(ValueAddress(io_target), in_source.GetBuffer(), copied);
    }
    return (copied < length) ? Truncation() : nullptr;
}

ConversionResult* IdentVarLenCvt::Convert(SqlData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    return IntoSqlValue(in_source.GetBuffer(), in_source.GetLength(), io_target);
}

ConversionResult* IdentVarLenCvt::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    return IntoSqlValue(ValueAddress(in_source), in_source.GetDataLength(), io_target);
}
} // namespace Support
} // namespace Korva
