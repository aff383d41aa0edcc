#include "dsi/Diagnostics/DSIXmlMessageReader.h"

#include "support/ErrorException.h"
#include "support/KorvaSettingReader.h"
#include "support/NumberConverter.h"

#include <dlfcn.h>
#include <expat.h>

#include <cstring>
#include <vector>

using namespace Korva::Support;

namespace Korva
{
namespace DSI
{
namespace
{
const std::size_t XML_READ_SIZE = 8192;

const char PACKAGE_ELEMENT[] = "Package";
const char ERROR_ELEMENT[] = "Error";
const char ATTR_ID[] = "ID";
const char ATTR_DEFAULT_COMPONENT[] = "DefaultComponent";
const char ATTR_KEY[] = "Key";
const char ATTR_COMPONENT[] = "Component";
const char ATTR_PARAMS[] = "Params";
const char ATTR_NATIVE_ERROR_CODE[] = "NativeErrorCode";

// An element name counts as the word when it is a non-empty beginning of it.
bool IsElement(const XML_Char* in_name, const char* in_word)
{
    std::size_t length = strlen(in_name);
    return (0 < length) && (length <= strlen(in_word)) && (0 == strncmp(in_name, in_word, length));
}

// The value of the first attribute of that exact name, or null.
const XML_Char* FindAttribute(const XML_Char** in_attributes, const char* in_name)
{
    for (const XML_Char** attribute = in_attributes; nullptr != attribute[0]; attribute += 2)
    {
        if (0 == strcmp(attribute[0], in_name))
        {
            return attribute[1];
        }
    }
    return nullptr;
}

korva_wstring FromUTF8(const char* in_text, int in_length)
{
    return korva_wstring(reinterpret_cast<const unsigned char*>(in_text), in_length, ENC_UTF8);
}
} // namespace

struct DSIXmlMessageReader::ParserContext
{
    bool m_packageMatched = false;
    bool m_found = false;
    bool m_done = false;
    korva_wstring m_key;
    korva_wstring m_defaultComponent;
    korva_wstring m_text;
    korva_int32 m_componentId = 0;
    korva_int32 m_nativeErrorCode = 0;
    korva_uint16 m_paramCount = 0;
    bool m_addComponentPrefix = true;
};

namespace
{
typedef DSIXmlMessageReader::ParserContext ParserContext;
}

// Expat hands every callback the lookup's context as its user data.
static void StartElementHandler(void* in_userData, const XML_Char* in_name, const XML_Char** in_attributes);
static void EndElementHandler(void* in_userData, const XML_Char* in_name);
static void CharacterDataHandler(void* in_userData, const XML_Char* in_data, int in_length);

DSIXmlMessageReader::DSIXmlMessageReader(const std::string& in_packageName, const std::string& in_locale,
                                         bool in_addComponentPrefix)
    : m_package(in_packageName), m_file(nullptr), m_locale(in_locale),
      m_addComponentPrefix(in_addComponentPrefix), m_isLookedFor(false)
{
}

DSIXmlMessageReader::~DSIXmlMessageReader()
{
    if (nullptr != m_file)
    {
        fclose(m_file);
    }
}

bool DSIXmlMessageReader::GetErrorMessage(const std::string& in_locale, const korva_wstring& in_key,
                                          korva_int32 in_componentId, korva_wstring& out_text,
                                          korva_int32& out_nativeErrorCode)
{
    if ((nullptr == m_file) && !LookForFile())
    {
        out_text = korva_wstring("[DSI] The error message ") + in_key +
                   korva_wstring(" could not be found in the ") + korva_wstring(in_locale) +
                   korva_wstring(" locale. Check that ") + korva_wstring(m_path) + korva_wstring(" exists.");
        out_nativeErrorCode = -1;
        return false;
    }

    ParserContext context;
    context.m_key = in_key;
    context.m_componentId = in_componentId;
    context.m_addComponentPrefix = m_addComponentPrefix;

    ParseXMLFile(context);

    if (context.m_found)
    {
        out_text = context.m_text;
        out_nativeErrorCode = context.m_nativeErrorCode;
    }
    else
    {
        out_text = korva_wstring("[DSI]: Error message not found: ") + in_key;
        out_nativeErrorCode = -1;
    }
    return true;
}

bool DSIXmlMessageReader::LookForFile()
{
    // A file that is missing stays missing for the life of the process unless the folder setting
    // changes: looking again at every lookup would cost every record posted its failed opens,
    // under the message manager's one lock.
    const std::string configured = KorvaSettingReader::GetErrorMessagesPath();
    if (m_isLookedFor && (configured == m_lookedForIn))
    {
        return false;
    }
    m_isLookedFor = true;
    m_lookedForIn = configured;
    return OpenFile(configured);
}

bool DSIXmlMessageReader::OpenFile(const std::string& in_configured)
{
    m_path.clear();
    std::vector<std::string> folders;
    if ("/" != in_configured)
    {
        folders.push_back(in_configured);
    }
    // Then where the install puts the files, relative to this library: an installed driver has
    // its texts without a driver-wide file, and with one whose folder is gone (a file left behind
    // by a removed package).
    const std::string library = LibraryFolder();
    if (!library.empty())
    {
        folders.push_back(library + "/../share/zevoodbc/messages/");
        folders.push_back(library + "/");
    }
    if ("/" == in_configured)
    {
        folders.push_back(in_configured);
    }
    for (const std::string& folder : folders)
    {
        const std::string path = folder + m_locale + "/" + m_package + ".xml";
        if (m_path.empty())
        {
            m_path = path;
        }
        m_file = fopen(path.c_str(), "r");
        if (nullptr == m_file)
        {
            m_file = fopen((folder + m_package + "_" + m_locale + ".xml").c_str(), "r");
        }
        if (nullptr != m_file)
        {
            m_path = path;
            return true;
        }
    }
    return false;
}

std::string DSIXmlMessageReader::LibraryFolder()
{
    Dl_info info;
    if (0 == dladdr(reinterpret_cast<void*>(&DSIXmlMessageReader::LibraryFolder), &info) ||
        nullptr == info.dli_fname)
    {
        return std::string();
    }
    std::string path(info.dli_fname);
    const std::size_t slash = path.rfind('/');
    return (std::string::npos == slash) ? std::string(".") : path.substr(0, slash);
}

void DSIXmlMessageReader::ParseXMLFile(ParserContext& io_context)
{
    rewind(m_file);

    XML_Parser parser = XML_ParserCreate(nullptr);
    if (nullptr == parser)
    {
        return;
    }
    XML_SetUserData(parser, &io_context);
    XML_SetElementHandler(parser, StartElementHandler, EndElementHandler);
    XML_SetCharacterDataHandler(parser, CharacterDataHandler);

    char buffer[XML_READ_SIZE];
    for (;;)
    {
        std::size_t bytesRead = fread(buffer, 1, sizeof(buffer), m_file);
        bool isFinal = bytesRead < sizeof(buffer);
        if (XML_STATUS_ERROR == XML_Parse(parser, buffer, static_cast<int>(bytesRead), isFinal))
        {
            io_context.m_text = korva_wstring(XML_ErrorString(XML_GetErrorCode(parser))) +
                                korva_wstring(" at line ") +
                                NumberConverter::ConvertUInt64ToWString(XML_GetCurrentLineNumber(parser));
            break;
        }
        if (isFinal || io_context.m_done)
        {
            break;
        }
    }
    XML_ParserFree(parser);
}

static void StartElementHandler(void* in_userData, const XML_Char* in_name, const XML_Char** in_attributes)
{
    ParserContext& context = *static_cast<ParserContext*>(in_userData);
    if (context.m_done)
    {
        return;
    }

    if (!context.m_packageMatched)
    {
        if (!IsElement(in_name, PACKAGE_ELEMENT))
        {
            return;
        }
        const XML_Char* defaultComponent = FindAttribute(in_attributes, ATTR_DEFAULT_COMPONENT);
        context.m_defaultComponent = korva_wstring((nullptr == defaultComponent) ? "" : defaultComponent);

        const XML_Char* id = FindAttribute(in_attributes, ATTR_ID);
        if (nullptr == id)
        {
            return;
        }
        try
        {
            context.m_packageMatched =
                (NumberConverter::ConvertStringToInt32(id, true) == context.m_componentId);
        }
        catch (const ErrorException&)
        {
            // An id that is not a number names no package.
        }
        return;
    }

    if (!IsElement(in_name, ERROR_ELEMENT))
    {
        return;
    }
    const XML_Char* key = FindAttribute(in_attributes, ATTR_KEY);
    if ((nullptr == key) || (korva_wstring(key) != context.m_key))
    {
        return;
    }
    context.m_found = true;

    if (context.m_addComponentPrefix)
    {
        korva_wstring component;
        const XML_Char* componentAttr = FindAttribute(in_attributes, ATTR_COMPONENT);
        if (nullptr != componentAttr)
        {
            // An empty Component means none, even when the package names a default.
            component = FromUTF8(componentAttr, static_cast<int>(strlen(componentAttr)));
        }
        else
        {
            component = context.m_defaultComponent;
        }
        if (0 != component.GetLength())
        {
            context.m_text += korva_wstring("[") + component + korva_wstring("] ");
        }
    }

    const XML_Char* params = FindAttribute(in_attributes, ATTR_PARAMS);
    context.m_paramCount = 0;
    if (nullptr != params)
    {
        try
        {
            context.m_paramCount = NumberConverter::ConvertStringToUInt16(params, true);
        }
        catch (const ErrorException&)
        {
            // Informative only: the lookup does not use the count.
        }
    }

    // A message without a usable native code is reported as not found (-1), so that the
    // manager neither caches it nor substitutes its parameters.
    const XML_Char* nativeCode = FindAttribute(in_attributes, ATTR_NATIVE_ERROR_CODE);
    context.m_nativeErrorCode = -1;
    if (nullptr != nativeCode)
    {
        try
        {
            context.m_nativeErrorCode = NumberConverter::ConvertStringToInt32(nativeCode, true);
        }
        catch (const ErrorException&)
        {
        }
    }
    const char* codeText = (nullptr == nativeCode) ? "" : nativeCode;
    context.m_text +=
        korva_wstring("(") + FromUTF8(codeText, static_cast<int>(strlen(codeText))) + korva_wstring(") ");
}

static void EndElementHandler(void* in_userData, const XML_Char* in_name)
{
    ParserContext& context = *static_cast<ParserContext*>(in_userData);
    if (context.m_found && !context.m_done)
    {
        context.m_done = true;
    }
}

static void CharacterDataHandler(void* in_userData, const XML_Char* in_data, int in_length)
{
    ParserContext& context = *static_cast<ParserContext*>(in_userData);
    if (context.m_found && !context.m_done)
    {
        context.m_text += FromUTF8(in_data, in_length);
    }
}
} // namespace DSI
} // namespace Korva
