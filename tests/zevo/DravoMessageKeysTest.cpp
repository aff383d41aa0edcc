// The Zevo layer's message file against the Zevo layer's sources: every key that a raise or a
// warning of the Zevo component (DRAVO_COMPONENT_ID) names has a text in the shipped message
// file, and where the site passes its parameters as a list, the text takes that many. A key
// without a text reaches the user as "Error message not found".
//
// The walk follows the forms the layer uses: the component followed by korva_wstring("Key") (or a
// choice between key texts, or a function of the same file that returns key texts), then the
// parameters as a braced list, -1 (none) or a variable (count not told); and helpers that pass the
// key they are given (korva_wstring(in_key)), whose callers name the key as their first argument.
// A site it cannot follow fails the test, so that a new form is taught to it rather than skipped.
#include "tests/support/MessageKeySources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace MessageKeySources;

namespace
{
const char* const COMPONENT = "DRAVO_COMPONENT_ID";

struct DravoRaise
{
    std::string m_site;
    std::string m_key;
    // -1 when the site passes a variable.
    int m_params;
};

// The parameter count of an argument list's item: a braced list, -1 for none, else unknown.
int DravoParamCount(const std::vector<std::string>& in_arguments, size_t in_index)
{
    if (in_arguments.size() <= in_index)
    {
        return 0;
    }
    const std::string& argument = in_arguments[in_index];
    if (!argument.empty() && ('{' == argument[0]))
    {
        return static_cast<int>(TopLevelItems(argument.substr(1, argument.size() - 2)).size());
    }
    return ("-1" == argument) ? 0 : -1;
}

// The key texts written in an expression: each string literal that is a word.
std::vector<std::string> DravoKeyLiterals(const std::string& in_expression)
{
    static const std::regex literal("\"(\\w+)\"");
    std::vector<std::string> keys;
    for (std::sregex_iterator it(in_expression.begin(), in_expression.end(), literal), end; it != end; ++it)
    {
        keys.push_back((*it)[1].str());
    }
    return keys;
}

class DravoMessageKeysWalker
{
public:
    std::vector<DravoRaise> Walk(std::vector<std::string>& out_unfollowed)
    {
        const std::filesystem::path root(ZEVO_SOURCE_DIR);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "zevo"))
        {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && ((".cpp" == extension) || (".h" == extension)))
            {
                m_files.push_back({entry.path().lexically_relative(root).string(),
                                   WithoutComments(ReadMessageKeysFile(entry.path()))});
            }
        }
        for (const auto& file : m_files)
        {
            FindComponentSites(file.first, file.second);
        }
        // A helper's callers may be helpers in turn: follow until no new helper appears.
        std::set<std::string> followed;
        while (followed.size() < m_helpers.size())
        {
            const std::map<std::string, size_t> helpers = m_helpers;
            for (const auto& helper : helpers)
            {
                if (followed.insert(helper.first).second)
                {
                    FindHelperCalls(helper.first, helper.second);
                }
            }
        }
        out_unfollowed = m_unfollowed;
        return m_raises;
    }

private:
    // Each argument list holding the component, and the key expression after it.
    void FindComponentSites(const std::string& in_path, const std::string& in_text)
    {
        for (size_t at = in_text.find(COMPONENT); std::string::npos != at;
             at = in_text.find(COMPONENT, at + 1))
        {
            // The innermost bracket open around the component, and the word before it.
            int depth = 0;
            size_t open = at;
            while (0 < open)
            {
                const char c = in_text[--open];
                depth += ((')' == c) || ('}' == c)) ? 1 : 0;
                if (('(' == c) || ('{' == c))
                {
                    if (0 == depth)
                    {
                        break;
                    }
                    --depth;
                }
            }
            if ((0 == open) || ('(' != in_text[open]))
            {
                continue; // the constant's own definition
            }
            const size_t close = PastClosing(in_text, open);
            const std::vector<std::string> arguments =
                TopLevelItems(in_text.substr(open + 1, close - open - 2));
            const std::string site = in_path + ":" + std::to_string(LineOf(in_text, at));
            size_t index = 0;
            while ((index < arguments.size()) && (COMPONENT != arguments[index]))
            {
                ++index;
            }
            const size_t nameEnd = in_text.find_last_not_of(" \t\n", open - 1);
            const bool isLoad = (std::string::npos != nameEnd) && (nameEnd >= 10) &&
                                (0 == in_text.compare(nameEnd - 10, 11, "LoadMessage"));
            if (isLoad && (0 < index))
            {
                // LoadMessage(locale, key, component, out): the key stands before the component.
                AddKeyExpression(in_text, open, site, arguments[index - 1], 0);
                continue;
            }
            if ((index + 1 >= arguments.size()))
            {
                // RegisterMessages(file, component): no key.
                continue;
            }
            AddKeyExpression(in_text, open, site, arguments[index + 1],
                             DravoParamCount(arguments, index + 2));
        }
    }

    void AddKeyExpression(const std::string& in_text, size_t in_at, const std::string& in_site,
                          const std::string& in_key, int in_params)
    {
        static const std::regex variable(
            "^(?:Support::)?korva_wstring\\(\\s*([A-Za-z_][A-Za-z_0-9]*)\\s*\\)$");
        static const std::regex call("^(?:Support::)?korva_wstring\\(\\s*([A-Za-z_][A-Za-z_0-9]*)\\(");
        const std::vector<std::string> literals = DravoKeyLiterals(in_key);
        std::smatch match;
        if (!literals.empty() && !std::regex_search(in_key, match, call))
        {
            for (const std::string& key : literals)
            {
                m_raises.push_back({in_site, key, in_params});
            }
        }
        else if (std::regex_search(in_key, match, call))
        {
            // A function of the same file picks the key: each text it returns.
            const std::vector<std::string> returned = ReturnedKeys(in_text, match[1].str());
            if (returned.empty())
            {
                m_unfollowed.push_back(in_site + ": " + in_key);
            }
            for (const std::string& key : returned)
            {
                m_raises.push_back({in_site, key, in_params});
            }
        }
        else if (std::regex_match(in_key, match, variable))
        {
            const std::string name = match[1].str();
            const std::pair<size_t, std::string> function = EnclosingFunction(in_text, in_at);
            const std::string body = in_text.substr(function.first, in_at - function.first);
            const std::regex assigned("\\b" + name + "\\s*=\\s*([A-Za-z_][A-Za-z_0-9]*)\\(");
            std::smatch picked;
            if (std::regex_search(body, picked, assigned))
            {
                // A local set from a function of the same file: each key text it returns.
                const std::vector<std::string> returned = ReturnedKeys(in_text, picked[1].str());
                if (returned.empty())
                {
                    m_unfollowed.push_back(in_site + ": " + in_key);
                }
                for (const std::string& key : returned)
                {
                    m_raises.push_back({in_site, key, in_params});
                }
                return;
            }
            // The key arrives from the callers of this function, as one of its parameters.
            AddHelper(in_text, in_at, in_site, name);
        }
        else
        {
            m_unfollowed.push_back(in_site + ": " + in_key);
        }
    }

    // The function around in_at passes on its parameter in_variable as the key: its callers name it.
    void AddHelper(const std::string& in_text, size_t in_at, const std::string& in_site,
                   const std::string& in_variable)
    {
        const std::pair<size_t, std::string> function = EnclosingFunction(in_text, in_at);
        const size_t name =
            function.second.empty() ? std::string::npos : in_text.find(function.second + "(", function.first);
        if (std::string::npos == name)
        {
            m_unfollowed.push_back(in_site + ": " + in_variable);
            return;
        }
        const size_t open = name + function.second.size();
        const std::vector<std::string> parameters =
            TopLevelItems(in_text.substr(open + 1, PastClosing(in_text, open) - open - 2));
        for (size_t i = 0; i < parameters.size(); ++i)
        {
            const std::string& parameter = parameters[i];
            if ((parameter.size() > in_variable.size()) &&
                (0 ==
                 parameter.compare(parameter.size() - in_variable.size(), in_variable.size(), in_variable)) &&
                !IsWordCharacter(parameter[parameter.size() - in_variable.size() - 1]))
            {
                m_helpers.emplace(function.second, i);
                return;
            }
        }
        m_unfollowed.push_back(in_site + ": " + in_variable + " is not a parameter of " + function.second);
    }

    // The key texts that the function in_name of the text returns.
    static std::vector<std::string> ReturnedKeys(const std::string& in_text, const std::string& in_name)
    {
        std::vector<std::string> keys;
        for (const auto& found : CallsOf(in_text, in_name))
        {
            const size_t open = found.first + found.second - 1;
            const size_t close = PastClosing(in_text, open);
            const size_t body = in_text.find_first_not_of(" \t\n", close);
            if ((std::string::npos == body) || ('{' != in_text[body]))
            {
                continue; // a call, not the definition
            }
            const std::string text = in_text.substr(body, PastClosing(in_text, body) - body);
            static const std::regex returned("return\\s+\"(\\w+)\"");
            for (std::sregex_iterator it(text.begin(), text.end(), returned), end; it != end; ++it)
            {
                keys.push_back((*it)[1].str());
            }
        }
        return keys;
    }

    // Each call of the helper: the argument at the key's place names the key, or passes the
    // caller's own.
    void FindHelperCalls(const std::string& in_helper, size_t in_keyIndex)
    {
        for (const auto& file : m_files)
        {
            const std::string& text = file.second;
            for (const auto& found : CallsOf(text, in_helper))
            {
                const size_t open = found.first + found.second - 1;
                const size_t close = PastClosing(text, open);
                const std::vector<std::string> arguments =
                    TopLevelItems(text.substr(open + 1, close - open - 2));
                const size_t body = text.find_first_not_of(" \t\n", close);
                // A parameter list: its first item names a type, or is a parameter of the layer's
                // style after its type (a template's "Action&& in_action").
                static const std::regex parameter("^[A-Za-z_][A-Za-z_0-9:<>]*\\s*[&*]*\\s+(in|out|io)_\\w+$");
                const bool isDeclaration =
                    (std::string::npos != body) &&
                    (('{' == text[body]) ||
                     (';' == text[body] &&
                      (arguments.empty() || (std::string::npos != arguments[0].find("const")) ||
                       (std::string::npos != arguments[0].find("char*")) ||
                       std::regex_match(arguments[0], parameter))));
                const size_t before = text.find_last_not_of(" \t\n", found.first - 1);
                const bool isMemberOfAnother =
                    (std::string::npos != before) && (('.' == text[before]) || ('>' == text[before]));
                if (isDeclaration || (arguments.size() <= in_keyIndex) || isMemberOfAnother ||
                    (std::string::npos != arguments[0].find("DIAG_")))
                {
                    continue; // a declaration, or a call of another class's function of that name
                }
                const std::string site = file.first + ":" + std::to_string(LineOf(text, open));
                const std::string key = arguments[in_keyIndex];
                if (std::regex_match(key, std::regex("^[A-Za-z_][A-Za-z_0-9]*$")))
                {
                    // Passed on from the caller's own parameter.
                    AddHelper(text, open, site, key);
                    continue;
                }
                AddKeyExpression(text, open, site, "korva_wstring(" + key + ")",
                                 DravoParamCount(arguments, in_keyIndex + 1));
            }
        }
    }

    std::vector<std::pair<std::string, std::string>> m_files;
    std::vector<DravoRaise> m_raises;
    std::vector<std::string> m_unfollowed;
    // Functions that raise the key they are given, with the place of the key among their parameters.
    std::map<std::string, size_t> m_helpers;
};

TEST(DravoMessageKeysTest, EveryRaisedKeyHasATextTakingItsParameters)
{
    const std::map<std::string, MessageKeysText> texts = MessageTextsOf("KorvaZevoODBCMessages.xml");
    std::vector<std::string> unfollowed;
    const std::vector<DravoRaise> raises = DravoMessageKeysWalker().Walk(unfollowed);
    for (const std::string& site : unfollowed)
    {
        ADD_FAILURE() << "a raise the walk cannot follow (teach it the form): " << site;
    }
    // A walk that finds nothing proves nothing.
    ASSERT_LT(30u, raises.size());
    std::set<std::string> raised;
    for (const DravoRaise& raise : raises)
    {
        raised.insert(raise.m_key);
        ExpectTextTakingParameters(texts, raise.m_site, raise.m_key, raise.m_params);
    }
    // Raises of each form the walk claims to follow.
    for (const char* key :
         {"DravoWebHFDSErr", "DravoNonFiniteParameter", "TempTableNotExistError", "InsertNotSupportedError",
          "UpdateNotSupportedError", "DeleteNotSupportedError", "DravoDecimalRightTruncationWarning"})
    {
        EXPECT_EQ(1u, raised.count(key)) << "the walk missed a known raise of " << key;
    }
}

// Each text fills exactly the placeholders its declared count promises.
TEST(DravoMessageKeysTest, EveryTextHasConsistentPlaceholders)
{
    ExpectPlaceholdersAsDeclared(MessageTextsOf("KorvaZevoODBCMessages.xml"), "");
}
} // namespace
} // namespace ZEVO_UNITY_ID
