// The text of a character source as narrow bytes: narrow text is read in place, wide text is
// reduced to one byte per code unit in a private buffer. A SQL source's wide text is in its
// type's encoding, an application's in the driver manager's.
#ifndef KORVA_SUPPORT_SOURCETEXT_H
#define KORVA_SUPPORT_SOURCETEXT_H

#include "support/EncodingType.h"
#include "support/KorvaTypes.h"

#include <memory>

namespace Korva
{
namespace Support
{
class SqlCData;
class SqlData;

class SourceText
{
public:
    SourceText() : m_text(nullptr), m_length(0) {}

    SourceText(const SourceText&) = delete;
    SourceText& operator=(const SourceText&) = delete;

    // The source's bytes and data length, unchanged.
    void ReadNarrow(SqlData& in_source);
    void ReadNarrow(SqlCData& in_source);

    // Whole code units only (a trailing partial unit is dropped); false when a unit holds a
    // character that does not fit one byte.
    bool ReadWide(SqlData& in_source);
    bool ReadWide(SqlCData& in_source);

    // Narrow or wide by the converter's template argument.
    template <typename Holder> bool Read(Holder& in_source, bool in_wide)
    {
        if (in_wide)
        {
            return ReadWide(in_source);
        }
        ReadNarrow(in_source);
        return true;
    }

    // Not terminated; Length() bytes.
    const char* Data() const { return m_text; }
    korva_uint32 Length() const { return m_length; }

private:
    bool Narrow(const void* in_bytes, korva_uint32 in_length, EncodingType in_encoding);

    std::unique_ptr<char[]> m_buffer;
    const char* m_text;
    korva_uint32 m_length;
};
} // namespace Support
} // namespace Korva

#endif
