// A GUID as its 36-character text in upper case, without braces, into an application text buffer
// or a SQL character value. The text is never cut: a target without room for all of it and its
// terminator gets "NumericValOutOfRange" and nothing written.
//   GuidToCharCvt<char*>     narrow text;
//   GuidToCharCvt<wchar_t*>  wide text: 36 code units and a zero unit in the target's encoding.
#ifndef KORVA_SUPPORT_GUIDTOCHARCVT_H
#define KORVA_SUPPORT_GUIDTOCHARCVT_H

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/CharToGuidCvt.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWGuid.h"

#include <cstring>
#include <type_traits>

namespace Korva
{
namespace Support
{
// Turns a GUID into text along three routes that share one layout: 36 characters followed by a
// terminator. The two routes into a SQL value meet in IntoSqlText, while the route into an
// application buffer measures that buffer itself. Tag is a compile-time switch between narrow and
// wide text, and its pointer type is not used to hold data. In the wide form both the room test
// and the lengths are counted in bytes of the target's encoding, and Widen does the writing. A
// null source marks the target null and ends the conversion before any length is set.
template <typename Tag>
class GuidToCharCvt : public ICToSqlConverter, public ISqlToCConverter, public ISqlToSqlConverter
{
    static_assert(std::is_same_v<Tag, char*> || std::is_same_v<Tag, wchar_t*>, "narrow or wide text");

public:
    ~GuidToCharCvt() override {}

    // The application's 16-byte structure; the value it gives counts as set.
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        TDWGuid guid;
        // The structure has no set flag, so its 16 bytes are copied over the start of the TDWGuid
        // and HasValue is filled in separately. A byte copy also works when the application's
        // buffer is not aligned for a GUID.
        std::memcpy(static_cast<void*>(&guid), ValueAddress(in_source), C_GUID_SIZE);
        guid.HasValue = true;
        return IntoSqlText(guid, io_target);
    }

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        const TDWGuid& guid = *static_cast<const TDWGuid*>(in_source.GetBuffer());
        const korva_uint32 room = UsableLength(io_target);
        if constexpr (std::is_same_v<Tag, wchar_t*>)
        {
            const EncodingType encoding = io_target.GetMetadata()->GetEncoding();
            const korva_uint32 unit = UnitOf(encoding);
            // Both lengths are set before the room test, so a target that is too small still
            // reports what the text needs. With two-byte units that is a converted length of 72
            // and a data length of 74, the terminator's two bytes making the difference.
            io_target.SetConvertedLength(TDWGuid::GUID_TEXT_LENGTH * unit);
            io_target.SetDataLength((TDWGuid::GUID_TEXT_LENGTH + 1) * unit);
            if (room < (TDWGuid::GUID_TEXT_LENGTH + 1) * unit)
            {
                return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
            }
            Widen(guid, ValueAddress(io_target), encoding);
        }
        else
        {
            io_target.SetConvertedLength(TDWGuid::GUID_TEXT_LENGTH);
            io_target.SetDataLength(TDWGuid::GUID_TEXT_LENGTH + 1);
            // Room for exactly 36 characters is refused too, because the terminator needs a 37th
            // byte.
            if (room <= TDWGuid::GUID_TEXT_LENGTH)
            {
                return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
            }
            guid.ToCharArray(static_cast<char*>(ValueAddress(io_target)), true);
        }
        return nullptr;
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        return IntoSqlText(*static_cast<const TDWGuid*>(in_source.GetBuffer()), io_target);
    }

private:
    static korva_uint32 UnitOf(EncodingType in_encoding)
    {
        return static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(in_encoding));
    }

    // 36 code units and a zero unit; the caller has checked the room.
    static void Widen(const TDWGuid& in_guid, void* out_buffer, EncodingType in_encoding)
    {
        // This holds the characters without a terminator, hence the false passed to ToCharArray.
        // The zero unit belongs to the wide output, whose size is passed on as 37 units in bytes.
        char text[TDWGuid::GUID_TEXT_LENGTH];
        in_guid.ToCharArray(text, false);
        Platform::s_platform->GetWStringConverter()->ConvertFromASCIIString(
            text, TDWGuid::GUID_TEXT_LENGTH, out_buffer,
            static_cast<korva_int32>((TDWGuid::GUID_TEXT_LENGTH + 1) * UnitOf(in_encoding)), in_encoding);
    }

    // The SQL value's data length counts the terminator.
    static ConversionResult* IntoSqlText(const TDWGuid& in_guid, SqlData& io_target)
    {
        io_target.SetNull(false);
        korva_uint32 unit = 1;
        EncodingType encoding = ENC_DEFAULT;
        if constexpr (std::is_same_v<Tag, wchar_t*>)
        {
            encoding = io_target.GetMetadata()->GetEncoding();
            unit = UnitOf(encoding);
        }
        const korva_uint32 needed = (TDWGuid::GUID_TEXT_LENGTH + 1) * unit;
        io_target.SetConvertedLength(TDWGuid::GUID_TEXT_LENGTH * unit);
        // The length has to be requested before GetLength is read: the test below compares what
        // the target really granted with what was asked for. Writing without that comparison could
        // run past the end of a value that did not grow to 37 units.
        io_target.SetLength(needed);
        if (io_target.GetLength() < needed)
        {
            return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
        }
        if constexpr (std::is_same_v<Tag, wchar_t*>)
        {
            Widen(in_guid, io_target.GetBuffer(), encoding);
        }
        else
        {
            in_guid.ToCharArray(static_cast<char*>(io_target.GetBuffer()), true);
        }
        return nullptr;
    }
};
} // namespace Support
} // namespace Korva

#endif
