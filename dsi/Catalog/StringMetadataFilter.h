// Base of the filters over a text column: owns a text cell and decodes what the source wrote.
#ifndef KORVA_DSI_STRINGMETADATAFILTER_H
#define KORVA_DSI_STRINGMETADATAFILTER_H

#include "dsi/Catalog/DSIMetadataFilter.h"
#include "support/EncodingType.h"
#include "support/korva_wstring.h"

#include <string>

namespace Korva
{
namespace Support
{
class IWStringConverter;
class SqlTypeMetadata;
} // namespace Support

namespace DSI
{
class StringMetadataFilter : public DSIMetadataFilter
{
public:
    ~StringMetadataFilter() override;

    Support::SqlData* GetSqlData() const override { return m_sqlData; }

protected:
    // A SQL_WVARCHAR cell when in_isWide, else SQL_VARCHAR.
    StringMetadataFilter(DSIOutputMetadataColumnTag in_tag, bool in_isWide);

    // The cell as UTF-8; its null flag is not consulted.
    std::string ReadCell() const;

    Support::EncodingType GetCellEncoding() const { return m_encoding; }

    // The process-wide string converter.
    static Support::IWStringConverter* GetConverter();

    // The null string, as distinct from the empty one.
    static bool IsNullString(const Support::korva_wstring& in_text)
    {
        return in_text == Support::korva_wstring();
    }

    static Support::korva_wstring FromUTF8(const std::string& in_text);

    // ASCII letters folded to upper case byte by byte; every other byte, UTF-8 included, is
    // kept. Deliberately not the locale's toupper, which may rewrite UTF-8 bytes.
    static void ToUpperAscii(std::string& io_text);

    // Logs the function entrance when tracing, then in_text verbatim at TRACE.
    static void LogText(Support::ILogger* in_log, const char* in_className, const std::string& in_text);

private:
    Support::SqlData* m_sqlData;
    Support::SqlTypeMetadata* m_metadata;
    Support::EncodingType m_encoding;
};
} // namespace DSI
} // namespace Korva

#endif
