// Reads ini files into maps of setting values: every section, or the keys of one.
#ifndef KORVA_SUPPORT_CONFIGURATIONREADER_H
#define KORVA_SUPPORT_CONFIGURATIONREADER_H

#include "support/Variant.h"
#include "support/korva_wstring.h"

#include <map>
#include <string>

namespace Korva
{
namespace Support
{
// Key to value text, keys compared without regard to case.
typedef std::map<korva_wstring, Variant, korva_wstring::CaseInsensitiveComparator> ConfigurationMap;

// Upper-cased section name to the section's keys.
typedef std::map<korva_wstring, ConfigurationMap, korva_wstring::CaseInsensitiveComparator>
    SectionConfigurationMap;

class ConfigurationReader
{
public:
    // in_keepKeyCase keeps keys as written; otherwise they are upper-cased.
    explicit ConfigurationReader(bool in_keepKeyCase);

    virtual ~ConfigurationReader();

    // Adds what the file holds to io_sections; with in_section given (may be null) only
    // that section's keys. The file is in_folder/in_fileName, else the hidden file in
    // the home folder, else the file in /etc; "$HOME" and "$ETC" as folder start the
    // search there. A missing file changes nothing. Throws ProductException
    // "IniParseError" (file name, line number) for a line it cannot read; what was read
    // before stays in io_sections.
    void LoadConfiguration(SectionConfigurationMap& io_sections, const korva_wstring& in_folder,
                           const korva_wstring& in_fileName, const korva_wstring* in_section);

    // Replaces out_keys with the keys of one section; a null section selects the keys
    // above the first section header. On "IniParseError" out_keys is left as it was.
    void LoadConfiguration(ConfigurationMap& out_keys, const korva_wstring& in_folder,
                           const korva_wstring& in_fileName, const korva_wstring* in_section);

    // Splits a file path named by an environment variable: the folder is the text before the last
    // "/" (empty without one), the file name the text after it.
    static void SplitFilePath(const std::string& in_path, korva_wstring& out_folder,
                              korva_wstring& out_fileName);

private:
    bool m_keepKeyCase;
};
} // namespace Support
} // namespace Korva

#endif
