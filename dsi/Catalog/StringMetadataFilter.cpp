/*
 * Gives the text filters their shared cell and the text handling around it. The constructor
 * creates the cell and records its encoding; the metadata source fills it through GetSqlData, and
 * ReadCell turns the bytes into UTF-8 for comparison. The remaining helpers are static and keep no
 * state per filter.
 */
#include "dsi/Catalog/StringMetadataFilter.h"

#include "support/AutoPtr.h"
#include "support/ILogger.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/WideStringConverter.h"

namespace Korva
{
namespace DSI
{
using namespace Support;

StringMetadataFilter::StringMetadataFilter(DSIOutputMetadataColumnTag in_tag, bool in_isWide)
    : DSIMetadataFilter(in_tag), m_sqlData(nullptr), m_metadata(nullptr), m_encoding(ENC_UTF16_LE)
{
    // The AutoPtrs hold both objects until nothing more can fail, because this class's destructor
    // does not run if its constructor throws.
    AutoPtr<SqlTypeMetadata> metadata(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_isWide ? -9 : 12, false, TDW_BUFFER_OWNED));
    AutoPtr<SqlData> data = SingletonWrapperT<SqlDataFactory>::s_instance->CreateNewSqlData(metadata.Get());
    // Read while the AutoPtr still holds the metadata, thus before Detach.
    m_encoding = metadata->GetEncoding();
    m_metadata = metadata.Detach();
    m_sqlData = data.Detach();
}

StringMetadataFilter::~StringMetadataFilter()
{
    delete m_sqlData;
    delete m_metadata;
}

std::string StringMetadataFilter::ReadCell() const
{
    korva_wstring text;
    // The recorded encoding must be the cell's own, or the bytes would decode to different text.
    // The route through korva_wstring gives UTF-8 for wide and narrow cells alike.
    GetConverter()->ConvertToWString(m_sqlData->GetBuffer(), static_cast<korva_int32>(m_sqlData->GetLength()),
                                     m_encoding, text);
    return text.GetAsUTF8();
}

korva_wstring StringMetadataFilter::FromUTF8(const std::string& in_text)
{
    return korva_wstring(reinterpret_cast<const unsigned char*>(in_text.data()),
                         static_cast<korva_int32>(in_text.size()), ENC_UTF8);
}

IWStringConverter* StringMetadataFilter::GetConverter()
{
    // Looked up on every call, so filters switch to the platform's converter as soon as one is
    // published. Callers must not delete the result, since the fallback is a static object.
    if (nullptr != Platform::s_platform)
    {
        return Platform::s_platform->GetWStringConverter();
    }
    // Before the driver publishes its platform (unit tests, early start-up).
    static WideStringConverter s_converter;
    return &s_converter;
}

void StringMetadataFilter::ToUpperAscii(std::string& io_text)
{
    for (char& c : io_text)
    {
        unsigned char byte = static_cast<unsigned char>(c);
        // The letter e, 0x65, becomes 0x45. Bytes of multi-byte UTF-8 characters are 0x80 or above
        // and fall outside the range.
        if ((byte >= 'a') && (byte <= 'z'))
        {
            c = static_cast<char>(byte - ('a' - 'A'));
        }
    }
}

void StringMetadataFilter::LogText(ILogger* in_log, const char* in_className, const std::string& in_text)
{
    if (in_log->GetLogLevel() > LOG_DEBUG)
    {
        in_log->LogFunctionEntrance("Korva::DSI", in_className, "LogFilter");
    }
    // Patterns hold '%': never let the text act as a format.
    in_log->LogTrace("Korva::DSI", in_className, "LogFilter", "%s", in_text.c_str());
}
} // namespace DSI
} // namespace Korva
