#include "support/TypedDataWrapper/TranscodingCvt.h"

#include "support/EncodingInfo.h"
#include "support/IWStreamConverter.h"
#include "support/IWStreamConverterFactory.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/CharacterBoundaries.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>
#include <memory>

namespace Korva
{
namespace Support
{
namespace
{
std::unique_ptr<IWStreamConverter> MakeConverter(EncodingType in_source, EncodingType in_target,
                                                 bool in_terminated)
{
    return std::unique_ptr<IWStreamConverter>(
        Platform::s_platform->GetWStreamConverterFactory()->MakeNewWStreamConverter(in_source, in_target,
                                                                                    in_terminated));
}

korva_uint32 UnitOf(EncodingType in_encoding)
{
    return static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(in_encoding));
}

ConversionResult* Truncation()
{
    return new ConversionResult(korva_wstring(L"StrRightTrunc"), CONV_STRING_RIGHT_TRUNCATION_WARNING);
}
} // namespace

TranscodingCvt::~TranscodingCvt() {}

korva_uint32 TranscodingCvt::Transcode(EncodingType in_sourceEncoding, EncodingType in_targetEncoding,
                                       const void* in_source, korva_uint32 in_length, void* out_target,
                                       korva_uint32 in_room, bool& out_isCut)
{
    out_isCut = false;
    if (0 == in_length)
    {
        return 0;
    }
    korva_uint32 written = 0;
    {
        std::unique_ptr<IWStreamConverter> converter =
            MakeConverter(in_sourceEncoding, in_targetEncoding, false);
        converter->SetSource(in_source, static_cast<korva_int32>(in_length));
        converter->SetTarget(out_target, static_cast<korva_int32>(in_room));
        written = static_cast<korva_uint32>(converter->Convert(true));
        if (!converter->HasTargetDataLeft())
        {
            return written;
        }
    }
    out_isCut = true;
    // The stream filled the room to its last byte, maybe inside a character. A terminated stream never
    // splits a character, so it finds where the whole characters end; its terminator goes to a copy.
    const korva_uint32 unit = UnitOf(in_targetEncoding);
    std::unique_ptr<unsigned char[]> whole(new unsigned char[in_room + unit]);
    std::unique_ptr<IWStreamConverter> converter = MakeConverter(in_sourceEncoding, in_targetEncoding, true);
    converter->SetSource(in_source, static_cast<korva_int32>(in_length));
    converter->SetTarget(whole.get(), static_cast<korva_int32>(in_room + unit));
    written = static_cast<korva_uint32>(converter->Convert(true));
    written = CharacterBoundaries::WholeCharacterLength(in_targetEncoding, whole.get(), written);
    unsigned char* target = static_cast<unsigned char*>(out_target);
    if (written > 0)
    {
        std::memcpy(target, whole.get(), written);
    }
    if (in_room > written)
    {
        // No piece of the cut character stays behind the text.
        std::memset(target + written, 0, in_room - written);
    }
    return written;
}

ConversionResult* TranscodingCvt::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    bool isCut = false;
    const korva_uint32 written = Transcode(
        in_source.GetMetadata()->GetEncoding(), io_target.GetMetadata()->GetEncoding(), in_source.GetBuffer(),
        in_source.GetLength(), ValueAddress(io_target), UsableLength(io_target), isCut);
    io_target.SetDataLength(written);
    io_target.SetConvertedLength(written);
    return isCut ? Truncation() : nullptr;
}

ConversionResult* TranscodingCvt::Convert(SqlData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    return IntoSqlValue(in_source.GetMetadata()->GetEncoding(), in_source.GetBuffer(), in_source.GetLength(),
                        io_target);
}

ConversionResult* TranscodingCvt::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    return IntoSqlValue(in_source.GetMetadata()->GetEncoding(), ValueAddress(in_source),
                        in_source.GetDataLength(), io_target);
}

ConversionResult* TranscodingCvt::IntoSqlValue(EncodingType in_sourceEncoding, const void* in_source,
                                               korva_uint32 in_length, SqlData& io_target)
{
    io_target.SetNull(false);
    const EncodingType targetEncoding = io_target.GetMetadata()->GetEncoding();
    // Every code point takes at least one source code unit and at most this many target bytes.
    const korva_uint64 perSourceUnit =
        static_cast<korva_uint64>(UnitOf(targetEncoding)) *
        static_cast<korva_uint64>(EncodingInfo::GetMaxCodeUnitsInCodePoint(targetEncoding));
    const korva_uint64 units =
        (static_cast<korva_uint64>(in_length) + UnitOf(in_sourceEncoding) - 1) / UnitOf(in_sourceEncoding);
    korva_uint64 size = units * perSourceUnit;
    // Substitutions and shift sequences of some encodings can outgrow the estimate; grow until the
    // source is consumed, within a bound that no encoding reaches.
    const korva_uint64 limit = 16 * (static_cast<korva_uint64>(in_length) + 4);
    for (;;)
    {
        const korva_uint32 asked = static_cast<korva_uint32>((size > 0xFFFFFFFFu) ? 0xFFFFFFFFu : size);
        io_target.SetLength(asked);
        const korva_uint32 room = (io_target.GetLength() < asked) ? io_target.GetLength() : asked;
        bool isCut = false;
        const korva_uint32 written = Transcode(in_sourceEncoding, targetEncoding, in_source, in_length,
                                               io_target.GetBuffer(), room, isCut);
        if (!isCut || (room < asked) || (size >= limit) || (0xFFFFFFFFu == asked))
        {
            io_target.SetLength(written);
            io_target.SetConvertedLength(written);
            return isCut ? Truncation() : nullptr;
        }
        size = 2 * size + perSourceUnit;
    }
}
} // namespace Support
} // namespace Korva
