// Reads the message texts of one package in one locale from its XML message file.
#ifndef KORVA_DSI_DSIXMLMESSAGEREADER_H
#define KORVA_DSI_DSIXMLMESSAGEREADER_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <cstdio>
#include <string>

namespace Korva
{
namespace DSI
{
// The file is opened on the first lookup and kept open; every lookup parses it from its start
// until the wanted message has ended. A file that cannot be opened is looked for once per folder
// setting. Not locked: the message manager serialises its readers.
class DSIXmlMessageReader
{
public:
    // No file is opened yet.
    DSIXmlMessageReader(const std::string& in_packageName, const std::string& in_locale,
                        bool in_addComponentPrefix);

    virtual ~DSIXmlMessageReader();

    DSIXmlMessageReader(const DSIXmlMessageReader&) = delete;
    DSIXmlMessageReader& operator=(const DSIXmlMessageReader&) = delete;

    // Looks the key up in the package with id in_componentId. True when the file is open,
    // whether or not the key was found; a text that is not a message comes with native code -1.
    bool GetErrorMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                         korva_int32 in_componentId, Support::korva_wstring& out_text,
                         korva_int32& out_nativeErrorCode);

    const std::string& GetPackageName() const { return m_package; }
    const std::string& GetLocale() const { return m_locale; }

    // The state of one lookup, handed to the XML callbacks.
    struct ParserContext;

private:
    // Opens the file unless it was looked for already under the folder setting in force.
    bool LookForFile();

    // Tries the locale sub-folder first, then the package_locale file name, in the configured
    // folder and then where the library's install puts the files.
    bool OpenFile(const std::string& in_configured);

    // The folder of the library (or program) this code is part of; empty when unknown.
    static std::string LibraryFolder();

    void ParseXMLFile(ParserContext& io_context);

    std::string m_path;
    std::string m_package;
    FILE* m_file;
    std::string m_locale;
    bool m_addComponentPrefix;
    // The file could not be opened when looked for under the folder setting m_lookedForIn.
    bool m_isLookedFor;
    std::string m_lookedForIn;
};
} // namespace DSI
} // namespace Korva

#endif
