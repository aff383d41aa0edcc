/*
 * Keeps the driver-wide settings in one map and fills it lazily. A getter goes through ReadSetting
 * and GetInstance to Internal_ReadSetting, which answers from the map and loads the configuration
 * file at the first miss. Insertion never overwrites, so values set by code before that load take
 * precedence over the file. The typed getters then add defaults, a trailing slash or a translation
 * into an EncodingType. InitializeInstance has to run first, and file name and environment
 * variable must be in place before the first miss, because the load is tried once per instance.
 */
#include "support/KorvaSettingReader.h"

#include "support/ConfigurationReader.h"
#include "support/ICUUtils.h"
#include "support/INotifiable.h"
#include "support/InvalidOperationException.h"
#include "support/NumberConverter.h"
#include "support/Platform.h"
#include "support/StartupInitException.h"
#include "support/SupportError.h"

#include <dlfcn.h>
#include <strings.h>

#include <cstdlib>
#include <vector>

using namespace Korva::Support;

// Null before InitializeInstance and again after Finalize; GetInstance tests for exactly this.
KorvaSettingReader* KorvaSettingReader::s_instance = nullptr;

namespace
{
// Appends the slash without looking at the text's end: "/tmp" becomes "/tmp/" and "/tmp/" becomes
// "/tmp//". The default is returned as given, so it has to carry its own slash if one is wanted.
std::string FolderOrDefault(const std::string& in_text, const char* in_default)
{
    return in_text.empty() ? std::string(in_default) : in_text + "/";
}
} // namespace

KorvaSettingReader::KorvaSettingReader(const korva_wstring& in_fileName, const korva_wstring& in_envVariable,
                                       const korva_wstring& in_section)
    : m_configFileName(in_fileName), m_envVariable(in_envVariable), m_isLoaded(false), m_section(in_section),
      m_listener(nullptr)
{
}

void KorvaSettingReader::InitializeInstance(const korva_wstring& in_fileName,
                                            const korva_wstring& in_envVariable,
                                            const korva_wstring& in_section)
{
    if (nullptr == s_instance)
    {
        s_instance = new KorvaSettingReader(in_fileName, in_envVariable, in_section);
    }
}

// References from GetInstance end here, but strings already returned by getters are copies and
// stay valid. The listener is not deleted. Without an instance the call does nothing.
void KorvaSettingReader::Finalize()
{
    delete s_instance;
    s_instance = nullptr;
}

KorvaSettingReader& KorvaSettingReader::GetInstance(const char* in_operation, int in_line)
{
    // Start-up makes the instance before anything reads a setting; reaching here without
    // it is a fault of the caller, not a missing setting.
    if (nullptr == s_instance)
    {
        std::vector<korva_wstring> params;
        params.push_back(korva_wstring(in_operation));
        params.push_back(korva_wstring("KorvaSettingReader"));
        params.push_back(NumberConverter::ConvertInt32ToWString(in_line));
        throw InvalidOperationException(SupportError(SI_ERR_INVALID_OPERATION), params);
    }
    return *s_instance;
}

void KorvaSettingReader::SetConfigurationBranding(const korva_wstring& in_fileName)
{
    GetInstance("SetConfigurationBranding", __LINE__).Internal_SetConfigurationBranding(in_fileName);
}

void KorvaSettingReader::SetUnixConfigEnvVariable(const korva_wstring& in_envVariable)
{
    GetInstance("SetUnixConfigEnvVariable", __LINE__).Internal_SetUnixConfigEnvVariable(in_envVariable);
}

void KorvaSettingReader::SetConfigurationListener(INotifiable* in_listener)
{
    GetInstance("SetConfigurationListener", __LINE__).Internal_SetConfigurationListener(in_listener);
}

std::string KorvaSettingReader::ReadSetting(const std::string& in_key)
{
    return GetInstance("ReadSetting", __LINE__).Internal_ReadSetting(in_key);
}

void KorvaSettingReader::SetSetting(const std::string& in_key, const std::string& in_value)
{
    GetInstance("SetSetting", __LINE__).Internal_SetSetting(in_key, in_value);
}

// The new name is stored before Notify, so the listener already finds it in place. A load that has
// been tried is not repeated for the new name.
void KorvaSettingReader::Internal_SetConfigurationBranding(const korva_wstring& in_fileName)
{
    m_configFileName = in_fileName;
    if (nullptr != m_listener)
    {
        m_listener->Notify();
    }
}

// The variable is looked up only during the load, so a change after that has no effect on the
// values, and the listener is not told.
void KorvaSettingReader::Internal_SetUnixConfigEnvVariable(const korva_wstring& in_envVariable)
{
    m_envVariable = in_envVariable;
}

void KorvaSettingReader::Internal_SetConfigurationListener(INotifiable* in_listener)
{
    m_listener = in_listener;
}

void KorvaSettingReader::Internal_SetSetting(const std::string& in_key, const std::string& in_value)
{
    // A key already held keeps its value.
    m_settings.insert(std::make_pair(in_key, in_value));
}

// Three outcomes: a held value is returned at once, a miss after the load gives the empty string,
// and a miss before it triggers the load. An exception from the load reaches this first caller;
// later misses simply return empty.
std::string KorvaSettingReader::Internal_ReadSetting(const std::string& in_key)
{
    std::map<std::string, std::string, KorvaStringCaseInsensitiveComparator>::const_iterator found =
        m_settings.find(in_key);
    if (found != m_settings.end())
    {
        return found->second;
    }
    if (m_isLoaded)
    {
        return std::string();
    }

    // Set before reading so that a file that fails is not read again.
    m_isLoaded = true;

    korva_wstring folder("");
    korva_wstring fileName(m_configFileName);
    // The variable's value is a file path that takes the place of the configured name: it is split
    // into folder and file name. When the variable is unset, the folder stays empty and
    // m_configFileName is used.
    const char* named = getenv(m_envVariable.GetAsPlatformString().c_str());
    if (nullptr != named)
    {
        ConfigurationReader::SplitFilePath(named, folder, fileName);
    }

    ConfigurationMap keys;
    ConfigurationReader reader(false);
    reader.LoadConfiguration(keys, folder, fileName, &m_section);
    // With nothing loaded, the key is not recorded, so a later SetSetting can still give it a
    // value.
    if (keys.empty())
    {
        return std::string();
    }
    // The whole section is copied, not just the key asked for, since there is no second load. Keys
    // set earlier by code keep their values here.
    for (ConfigurationMap::const_iterator it = keys.begin(); it != keys.end(); ++it)
    {
        Internal_SetSetting(it->first.GetAsPlatformString(),
                            it->second.GetWStringValue().GetAsPlatformString());
    }

    // The search is repeated because the loop may have added the key since the first one.
    found = m_settings.find(in_key);
    if (found != m_settings.end())
    {
        return found->second;
    }
    // Holds the missing key as empty, so from here on SetSetting no longer changes it.
    Internal_SetSetting(in_key, std::string());
    return std::string();
}

std::string KorvaSettingReader::GetMemoryLimit()
{
    return ReadSetting("MEMORYMANAGERMEMORYLIMIT");
}

std::string KorvaSettingReader::GetMemoryStrategy()
{
    return ReadSetting("MEMORYMANAGERSTRATEGY");
}

bool KorvaSettingReader::GetTraceToStdErr()
{
    return "1" == ReadSetting("TRACETOSTDERR");
}

std::string KorvaSettingReader::GetSwapFilePath()
{
    return FolderOrDefault(ReadSetting("SWAPFILEPATH"), ".");
}

void KorvaSettingReader::SetSwapFilePath(const std::string& in_value)
{
    SetSetting("SWAPFILEPATH", in_value);
}

std::string KorvaSettingReader::GetODBCInstLib()
{
    return ReadSetting("ODBCInstLib");
}

void KorvaSettingReader::SetODBCInstLib(const std::string& in_value)
{
    SetSetting("ODBCInstLib", in_value);
}

std::string KorvaSettingReader::GetLogPath()
{
    return FolderOrDefault(ReadSetting("LogPath"), "./");
}

void KorvaSettingReader::SetLogPath(const std::string& in_value)
{
    SetSetting("LogPath", in_value);
}

std::string KorvaSettingReader::GetLogNamespace()
{
    return ReadSetting("LogNamespace");
}

void KorvaSettingReader::SetLogNamespace(const std::string& in_value)
{
    SetSetting("LogNamespace", in_value);
}

std::string KorvaSettingReader::GetLogLevel()
{
    return ReadSetting("LogLevel");
}

void KorvaSettingReader::SetLogLevel(const std::string& in_value)
{
    SetSetting("LogLevel", in_value);
}

// A failed load, or no instance at all, counts as an unset locale, so the caller gets "en-US" and
// no exception.
std::string KorvaSettingReader::GetDriverLocale()
{
    std::string locale;
    try
    {
        locale = ReadSetting("DriverLocale");
    }
    catch (...)
    {
        locale.clear();
    }
    return locale.empty() ? std::string("en-US") : locale;
}

void KorvaSettingReader::SetDriverLocale(const std::string& in_value)
{
    SetSetting("DriverLocale", in_value);
}

// No default folder is put in: an unset value gives "/".
std::string KorvaSettingReader::GetConfigErrorMessagesPath()
{
    return ReadSetting("CONFIGERRORMESSAGESPATH") + "/";
}

std::string KorvaSettingReader::GetErrorMessagesPath()
{
    return ReadSetting("ERRORMESSAGESPATH") + "/";
}

void KorvaSettingReader::SetErrorMessagesPath(const std::string& in_value)
{
    SetSetting("ERRORMESSAGESPATH", in_value);
}

namespace
{
// The three Unicode encodings by name, without regard to case; false for any other name.
bool FindUnicodeEncoding(const std::string& in_name, EncodingType& out_encoding)
{
    const struct
    {
        const char* m_name;
        EncodingType m_encoding;
    } names[] = {{"UTF-8", ENC_UTF8}, {"UTF-16", ENC_UTF16_LE}, {"UTF-32", ENC_UTF32_LE}};
    for (const auto& entry : names)
    {
        if (0 == strcasecmp(in_name.c_str(), entry.m_name))
        {
            out_encoding = entry.m_encoding;
            return true;
        }
    }
    return false;
}
} // namespace

// The environment variable comes first, then the setting, then ENC_DEFAULT. A variable that is set
// but empty still hides the setting and leads to ENC_DEFAULT.
EncodingType KorvaSettingReader::GetAppCharEncoding()
{
    Platform::LogToStdErr("KorvaSettingReader::GetAppCharEncoding()");

    std::string name;
    const char* fromEnvironment = getenv("KORVA_APP_ANSI_ENCODING");
    if (nullptr != fromEnvironment)
    {
        name = fromEnvironment;
    }
    else
    {
        try
        {
            name = ReadSetting("ANSIENCODING");
        }
        catch (...)
        {
            name.clear();
        }
    }

    if (name.empty())
    {
        return ENC_DEFAULT;
    }
    EncodingType unicode = ENC_DEFAULT;
    // Tried before ICU so that "UTF-16" and "UTF-32" get the little-endian values of the table,
    // whatever ICU's aliases would answer.
    if (FindUnicodeEncoding(name, unicode))
    {
        return unicode;
    }
    // Whatever the look-up throws is replaced by one start-up error that names the setting and the
    // rejected text.
    try
    {
        return ICUUtils::GetEncodingEnum(name);
    }
    catch (...)
    {
        Platform::LogToStdErr("ANSIEncoding setting is not a legal encoding.");
        throw StartupInitException(korva_wstring("IllegalEncodingSetting"),
                                   {korva_wstring("ANSIEncoding"), korva_wstring(name)});
    }
}

EncodingType KorvaSettingReader::GetDefaultDriverManagerEncoding()
{
    // The encoding of the driver manager that loaded the driver, when it is one of the two
    // (unixODBC passes UTF-16, iODBC wchar_t's UTF-32), else UTF-32.
    void* unixOdbc = dlopen("libodbc.so.2", RTLD_LAZY | RTLD_NOLOAD);
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so the probe
    // loads nothing.
    if (nullptr != unixOdbc)
    {
        // A successful dlopen raises the library's reference count even with RTLD_NOLOAD; this
        // gives that reference back.
        dlclose(unixOdbc);
        Platform::LogToStdErr("DriverManagerEncoding setting not loaded, unixODBC loaded: UTF-16_LE.");
        return ENC_UTF16_LE;
    }
    Platform::LogToStdErr("DriverManagerEncoding setting not loaded, using default: UTF-32_LE.");
    return ENC_UTF32_LE;
}

// Unlike the ANSI encoding, this one has no environment override and no ICU look-up, so a name
// outside the table, such as "UTF-16LE", ends in the exception.
EncodingType KorvaSettingReader::GetDriverManagerEncoding()
{
    Platform::LogToStdErr("KorvaSettingReader::GetDriverManagerEncoding()");

    std::string name;
    // A failed read is treated like an unset value and leads to detection of the loaded driver
    // manager.
    try
    {
        name = ReadSetting("DRIVERMANAGERENCODING");
    }
    catch (...)
    {
        name.clear();
    }

    if (name.empty())
    {
        return GetDefaultDriverManagerEncoding();
    }
    EncodingType unicode = ENC_DEFAULT;
    if (FindUnicodeEncoding(name, unicode))
    {
        return unicode;
    }
    Platform::LogToStdErr("DriverManagerEncoding setting is not a legal encoding.");
    throw StartupInitException(korva_wstring("IllegalEncodingSetting"),
                               {korva_wstring("DriverManagerEncoding"), korva_wstring(name)});
}
