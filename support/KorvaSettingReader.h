// The process-wide holder of the driver-wide settings.
#ifndef KORVA_SUPPORT_KORVASETTINGREADER_H
#define KORVA_SUPPORT_KORVASETTINGREADER_H

#include "support/EncodingType.h"
#include "support/KorvaStringCaseInsensitiveComparator.h"
#include "support/korva_wstring.h"

#include <map>
#include <string>

namespace Korva
{
namespace Support
{
class INotifiable;

// The static getters and setters share one instance, which lives from InitializeInstance to
// Finalize. Its values come from SetSetting and from one section of the configuration file, read
// at the first look-up of a key not yet held.
class KorvaSettingReader
{
public:
    // While an instance exists a further call changes nothing and its arguments are ignored.
    static void InitializeInstance(const korva_wstring& in_fileName, const korva_wstring& in_envVariable,
                                   const korva_wstring& in_section);
    // Drops all held values; a later InitializeInstance starts empty and reads the file anew.
    static void Finalize();

    static void SetConfigurationBranding(const korva_wstring& in_fileName);
    static void SetUnixConfigEnvVariable(const korva_wstring& in_envVariable);
    static void SetConfigurationListener(INotifiable* in_listener);

    static std::string ReadSetting(const std::string& in_key);
    // To win over the file, a value must be set before the first look-up that loads it.
    static void SetSetting(const std::string& in_key, const std::string& in_value);

    static std::string GetMemoryLimit();
    static std::string GetMemoryStrategy();
    // True only for the exact text "1"; "true" gives false.
    static bool GetTraceToStdErr();
    static std::string GetSwapFilePath();
    static void SetSwapFilePath(const std::string& in_value);
    static std::string GetODBCInstLib();
    static void SetODBCInstLib(const std::string& in_value);
    static std::string GetLogPath();
    static void SetLogPath(const std::string& in_value);
    static std::string GetLogNamespace();
    static void SetLogNamespace(const std::string& in_value);
    static std::string GetLogLevel();
    static void SetLogLevel(const std::string& in_value);
    static std::string GetDriverLocale();
    static void SetDriverLocale(const std::string& in_value);
    static std::string GetConfigErrorMessagesPath();
    static std::string GetErrorMessagesPath();
    static void SetErrorMessagesPath(const std::string& in_value);
    // The encodings by name: UTF-8, UTF-16 and UTF-32 without regard to case (and, for the ANSI
    // encoding, any name ICU knows); StartupInitException "IllegalEncodingSetting" for another.
    static EncodingType GetAppCharEncoding();
    static EncodingType GetDriverManagerEncoding();
    // What the driver-manager encoding is without a setting: that of the driver manager loaded.
    static EncodingType GetDefaultDriverManagerEncoding();

private:
    KorvaSettingReader(const korva_wstring& in_fileName, const korva_wstring& in_envVariable,
                       const korva_wstring& in_section);

    // The operation and line serve only as parameters of the exception thrown when there is no
    // instance.
    static KorvaSettingReader& GetInstance(const char* in_operation, int in_line);

    void Internal_SetConfigurationBranding(const korva_wstring& in_fileName);
    void Internal_SetUnixConfigEnvVariable(const korva_wstring& in_envVariable);
    void Internal_SetConfigurationListener(INotifiable* in_listener);
    void Internal_SetSetting(const std::string& in_key, const std::string& in_value);
    std::string Internal_ReadSetting(const std::string& in_key);

    // Set and loaded values lie side by side; the comparator decides which spellings count as one
    // key.
    std::map<std::string, std::string, KorvaStringCaseInsensitiveComparator> m_settings;
    korva_wstring m_configFileName;
    korva_wstring m_envVariable;
    // True once a load has been tried, whether or not it succeeded.
    bool m_isLoaded;
    korva_wstring m_section;
    // Not owned and may be null; it must outlive its registration, which passing null ends.
    INotifiable* m_listener;

    static KorvaSettingReader* s_instance;
};
} // namespace Support
} // namespace Korva

#endif
