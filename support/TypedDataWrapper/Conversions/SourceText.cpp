/*
 * Gives converters one narrow view of character data: narrow reads point into the source itself,
 * while both wide reads go through Narrow into a buffer this object owns.
 */
#include "support/TypedDataWrapper/Conversions/SourceText.h"

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
void SourceText::ReadNarrow(SqlData& in_source)
{
    // Not a copy, so the text is usable only while the source's buffer stays in place and
    // unchanged.
    m_text = static_cast<const char*>(in_source.GetBuffer());
    m_length = in_source.GetLength();
}

void SourceText::ReadNarrow(SqlCData& in_source)
{
    m_text = static_cast<const char*>(ValueAddress(in_source));
    m_length = in_source.GetDataLength();
}

bool SourceText::ReadWide(SqlData& in_source)
{
    return Narrow(in_source.GetBuffer(), in_source.GetLength(), in_source.GetMetadata()->GetEncoding());
}

bool SourceText::ReadWide(SqlCData& in_source)
{
    // An application's wide text is always in the driver manager's encoding.
    return Narrow(ValueAddress(in_source), in_source.GetDataLength(), korva_wstring::s_driverManagerEncoding);
}

bool SourceText::Narrow(const void* in_bytes, korva_uint32 in_length, EncodingType in_encoding)
{
    // Integer division drops a partial unit: 7 bytes of a two-byte encoding give 3 units.
    const korva_uint32 units =
        in_length / static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(in_encoding));
    // Replaces the buffer of an earlier wide read, so pointers from Data() do not outlive the next
    // one.
    m_buffer.reset(new char[units + 1]);
    m_text = m_buffer.get();
    m_length = units;
    return Platform::s_platform->GetWStringConverter()->ConvertToASCIIString(
        in_bytes, static_cast<korva_int32>(in_length), in_encoding, m_buffer.get(),
        static_cast<korva_int32>(units + 1));
}
} // namespace Support
} // namespace Korva
