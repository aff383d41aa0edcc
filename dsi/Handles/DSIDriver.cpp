#include "dsi/Handles/DSIDriver.h"

#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Diagnostics/DSILog.h"
#include "dsi/Diagnostics/DSIMessageSource.h"
#include "dsi/Handles/DSIPropertyMaps.h"
#include "dsi/RowStore/MemoryManager.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/KorvaSettingReader.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"
#include "support/StartupInitException.h"
#include "support/UtilityFactory.h"
#include "support/korva_wstring.h"

#include <cstdint>

#include <cstdio>
#include <sqlext.h>
#include <string>
#include <vector>

namespace Korva
{
namespace DSI
{
using Support::AttributeData;
using Support::CriticalSectionGuard;
using Support::korva_wstring;
using Support::ScopeGuard;

namespace
{
constexpr korva_uint16 DEFAULT_MEMORY_STRATEGY = 2;
constexpr korva_uint32 DEFAULT_MEMORY_LIMIT = 1073741824u;
constexpr korva_int32 DEFAULT_CHUNK_SIZE = 65532;

// A number setting of the configuration through in_convert; 0 when it is absent or no number.
template <typename T>
T ReadNumberSetting(const std::string& in_text, T (*in_convert)(const std::string&, bool))
{
    if (in_text.empty())
    {
        return 0;
    }
    try
    {
        return in_convert(in_text, true);
    }
    catch (const Support::ErrorException&)
    {
        return 0;
    }
}
} // namespace

DSIDriver::DSIDriver()
    : m_messageSource(new DSIMessageSource(true)), m_instanceId(0), m_log(nullptr), m_isUnloading(false)
{
    ScopeGuard undo(
        [this]()
        {
            ClearPropertyValues();
            delete m_messageSource;
        });
    SetDefaultPropertyValues();
    undo.Dismiss();
}

DSIDriver::~DSIDriver()
{
    ClearPropertyValues();
    delete m_log;
    delete m_messageSource;
}

void DSIDriver::SetDefaultPropertyValues()
{
    SetProperty(DSI_ACTIVE_ENVIRONMENTS, AttributeData::MakeNewUInt16AttributeData(0));
    SetProperty(DSI_ASYNC_MODE, AttributeData::MakeNewUInt32AttributeData(SQL_AM_NONE));
    SetDefaultDriverVersion(9, 1, 11, 1017);
    SetProperty(DSI_DRIVER_NAME, AttributeData::MakeNewWStringAttributeData(new korva_wstring("")));
    SetProperty(DSI_DRIVER_ODBC_VER, AttributeData::MakeNewWStringAttributeData(new korva_wstring("03.52")));
    SetProperty(DSI_XOPEN_CLI_YEAR, AttributeData::MakeNewWStringAttributeData(new korva_wstring("1995")));
    SetProperty(DSI_FILE_USAGE, AttributeData::MakeNewUInt16AttributeData(SQL_FILE_NOT_SUPPORTED));
    SetProperty(DSI_MAX_EXTRA_RETRIEVE_DATA_CHUNK_SIZE,
                AttributeData::MakeNewInt32AttributeData(DEFAULT_CHUNK_SIZE));
    SetProperty(DSI_MAX_RETRIEVE_DATA_CHUNK_SIZE,
                AttributeData::MakeNewInt32AttributeData(DEFAULT_CHUNK_SIZE));
    SetProperty(DSI_MAX_PUSH_PARAM_DATA_CHUNK_SIZE,
                AttributeData::MakeNewInt32AttributeData(DEFAULT_CHUNK_SIZE));
    SetProperty(DSI_ODBC_INTERFACE_CONFORMANCE, AttributeData::MakeNewUInt32AttributeData(SQL_OIC_CORE));
    SetProperty(DSI_GETDATA_EXTENSIONS_SWITCH, AttributeData::MakeNewInt16AttributeData(0));
    SetProperty(DSI_STANDARD_CLI_CONFORMANCE, AttributeData::MakeNewUInt32AttributeData(SQL_SCC_ISO92_CLI));
    SetProperty(DSI_KEEP_NUMSTRING_LEADING_ZERO, AttributeData::MakeNewUInt32AttributeData(0));
    SetProperty(DSI_PAD_INTERVAL_LEADING_FIELD, AttributeData::MakeNewUInt32AttributeData(0));
    SetProperty(DSI_FILTER_METADATA_RESULTS, AttributeData::MakeNewUInt32AttributeData(1));

    Support::EncodingType appEncoding = static_cast<Support::EncodingType>(-1);
    try
    {
        appEncoding = Support::KorvaSettingReader::GetAppCharEncoding();
    }
    catch (const Support::StartupInitException&)
    {
        // An unusable setting leaves the choice to the platform default.
    }
    korva_wstring::InitializeAppCharEncoding(appEncoding);
    SetProperty(DSI_DATABASE_CHAR_ENCODING, AttributeData::MakeNewInt16AttributeData(
                                                static_cast<korva_int16>(korva_wstring::s_appCharEncoding)));

    SetProperty(DSI_DATABASE_WCHAR_ENCODING, AttributeData::MakeNewInt16AttributeData(3));
    SetProperty(DSI_DRIVER_SECURITY, AttributeData::MakeNewUInt32AttributeData(0));
    SetMemoryManagerPropertyValues();
}

void DSIDriver::SetMemoryManagerPropertyValues()
{
    const korva_uint16 strategy = ReadNumberSetting(Support::KorvaSettingReader::GetMemoryStrategy(),
                                                    &Support::NumberConverter::ConvertStringToUInt16);
    SetProperty(DSI_MEMORY_MANAGER_STRATEGY,
                AttributeData::MakeNewUInt16AttributeData(
                    MemoryManager::IsValidMemoryStrategy(strategy) ? strategy : DEFAULT_MEMORY_STRATEGY));

    const korva_uint32 megabytes = ReadNumberSetting(Support::KorvaSettingReader::GetMemoryLimit(),
                                                     &Support::NumberConverter::ConvertStringToUInt32);
    korva_uint32 limit = DEFAULT_MEMORY_LIMIT;
    if (0 != megabytes)
    {
        // 4096 megabytes and more do not fit the 32-bit byte count: keep the largest that does
        // rather than a wrapped, far too small budget.
        const korva_uint64 bytes = static_cast<korva_uint64>(megabytes) * 1048576u;
        if (bytes > UINT32_MAX)
        {
            limit = UINT32_MAX;
            try
            {
                GetDriverLog()->LogWarning(
                    "Korva::DSI", "DSIDriver", "SetMemoryManagerPropertyValues",
                    "MEMORYMANAGERMEMORYLIMIT of %u MB exceeds the 32-bit budget; using %u bytes", megabytes,
                    limit);
            }
            catch (...)
            {
                // The log is a courtesy here; the budget stands without it.
            }
        }
        else
        {
            limit = static_cast<korva_uint32>(bytes);
        }
    }
    SetProperty(DSI_MEMORY_MANAGER_LIMIT, AttributeData::MakeNewUInt32AttributeData(limit));
}

void DSIDriver::SetDefaultDriverVersion(int in_major, int in_minor, int in_hotFix, int in_build)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%02d.%02d.%04d", in_major, in_minor, in_build);
    const std::string version = std::string(buffer).substr(0, 10);
    SetProperty(DSI_DRIVER_VER, AttributeData::MakeNewWStringAttributeData(new korva_wstring(version)));
}

void DSIDriver::ClearPropertyValues()
{
    ClearOwnedValues(m_properties);
}

void DSIDriver::SetProperty(DSIDriverPropertyKey in_key, AttributeData* in_value)
{
    SetOwnedValue(m_properties, in_key, in_value);
}

Support::ILogger* DSIDriver::GetDriverLog()
{
    CriticalSectionGuard guard(m_lock);
    if (nullptr == m_log)
    {
        m_log = new DSILog(korva_wstring("driver.log"));
    }
    return m_log;
}

DSIEventHandler DSIDriver::GetEventHandler()
{
    return nullptr;
}

korva_uint32 DSIDriver::GetInstanceID()
{
    return m_instanceId;
}

Support::IMessageSource* DSIDriver::GetMessageSource()
{
    return m_messageSource;
}

AttributeData* DSIDriver::GetProperty(DSIDriverPropertyKey in_key)
{
    return GetOwnedValue(m_properties, in_key, "DSIDriverPropNotFound");
}

bool DSIDriver::IsDriverUnloading()
{
    return m_isUnloading;
}

void DSIDriver::SetDriverUnloadingFlag()
{
    m_isUnloading = true;
}

void DSIDriver::SetInstanceID(korva_uint32 in_instanceId)
{
    m_instanceId = in_instanceId;
}

Support::UtilityFactory* DSIDriver::CreateUtilityFactory()
{
    return new Support::UtilityFactory();
}
} // namespace DSI
} // namespace Korva
