// The engine's message file against the engine's own sources: every error key that a raise site in
// sqlengine/ or Include/SQLEngine/ throws has a text in the shipped message file, and the text takes
// exactly as many parameters as that raise site passes. A key without a text reaches the user as
// "message could not be found"; a count that differs leaves a placeholder unfilled or a value unshown.
//
// The walk follows the raise forms the engine uses: SESqlErrorException(SESqlError(<kind>)[, <params>])
// with the parameters as a braced list or as a vector filled by push_back in the same function; a
// helper that raises the kind it is given (its callers name the kind); a kind chosen into a local and
// raised in the same function; and SESqlEngineException with a key text. A raise it cannot follow
// fails the test, so that a new form is taught to it rather than skipped.
#include "sqlengine/SESqlError.h"
#include "tests/support/MessageKeySources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using namespace MessageKeySources;

namespace
{
// Each error kind (SE_ERR_...) named in in_text: its offset and spelling.
std::vector<std::pair<std::size_t, std::string>> KindNames(const std::string& in_text)
{
    static const std::string PREFIX = "SE_ERR_";
    std::vector<std::pair<std::size_t, std::string>> kinds;
    std::size_t at = in_text.find(PREFIX);
    while (std::string::npos != at)
    {
        std::size_t end = at + PREFIX.size();
        while ((end < in_text.size()) &&
               (std::isupper(static_cast<unsigned char>(in_text[end])) ||
                std::isdigit(static_cast<unsigned char>(in_text[end])) || ('_' == in_text[end])))
        {
            ++end;
        }
        if (end > at + PREFIX.size())
        {
            kinds.push_back({at, in_text.substr(at, end - at)});
            at = in_text.find(PREFIX, end);
        }
        else
        {
            at = in_text.find(PREFIX, at + 1);
        }
    }
    return kinds;
}

struct MessageKeysRaise
{
    std::string m_site;
    std::string m_key;
    int m_params;
};

// What the walk over the sources found.
struct MessageKeysWalk
{
    std::vector<MessageKeysRaise> m_raises;
    // Raise sites the walk cannot follow.
    std::vector<std::string> m_unfollowed;
};

std::string KeyOfKind(const std::string& in_kindName)
{
    // SE_ERR_DIVISION_BY_ZERO names the table row whose key is "DivisionByZero"; the table is the
    // one place that ties the two, so look the enumerator up through its spelling there.
    static const std::map<std::string, std::string> keys = []
    {
        std::map<std::string, std::string> result;
        const std::string table =
            ReadMessageKeysFile(std::filesystem::path(ZEVO_SOURCE_DIR) / "sqlengine" / "SESqlError.cpp");
        static const std::regex row("\\{(SE_ERR_[A-Z_0-9]+), DIAG_\\w+, \"(\\w+)\"\\}");
        for (std::sregex_iterator it(table.begin(), table.end(), row), end; it != end; ++it)
        {
            result[(*it)[1].str()] = (*it)[2].str();
        }
        return result;
    }();
    const auto found = keys.find(in_kindName);
    return (keys.end() == found) ? std::string() : found->second;
}

class MessageKeysSourceWalker
{
public:
    MessageKeysWalk Walk()
    {
        const std::filesystem::path root(ZEVO_SOURCE_DIR);
        for (const char* folder : {"sqlengine", "Include/SQLEngine"})
        {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
            {
                const std::string extension = entry.path().extension().string();
                const std::string name = entry.path().filename().string();
                if (!entry.is_regular_file() ||
                    ((".cpp" != extension) && (".h" != extension) && (".y" != extension) &&
                     (".l" != extension)) ||
                    (0 == name.rfind("SESqlError", 0)))
                {
                    continue;
                }
                m_files.push_back({entry.path().lexically_relative(root).string(),
                                   WithoutComments(ReadMessageKeysFile(entry.path()))});
            }
        }
        // Helpers first: a kind passed to one takes the count of the helper's own raise.
        for (const auto& file : m_files)
        {
            FindRaises(file.first, file.second);
        }
        for (const auto& file : m_files)
        {
            FindNamedKinds(file.first, file.second);
        }
        return m_walk;
    }

private:
    // The number of parameters in_argument passes, or -1 when it cannot be told.
    static int ParameterCount(const std::string& in_text, std::size_t in_raise,
                              const std::string& in_argument)
    {
        if ('{' == in_argument[0])
        {
            return static_cast<int>(TopLevelItems(in_argument.substr(1, in_argument.size() - 2)).size());
        }
        if (!std::regex_match(in_argument, std::regex("[A-Za-z_][A-Za-z_0-9]*")))
        {
            return -1;
        }
        const std::size_t start = EnclosingFunction(in_text, in_raise).first;
        const std::string body = in_text.substr(start, in_raise - start);
        const std::regex filled("\\b" + in_argument + "\\.push_back\\(");
        return static_cast<int>(
            std::distance(std::sregex_iterator(body.begin(), body.end(), filled), std::sregex_iterator()));
    }

    void FindRaises(const std::string& in_path, const std::string& in_text)
    {
        static const std::regex keyText("^(?:Support::|Korva::Support::)?korva_wstring\\(L?\"(\\w+)\"\\)$");
        for (const auto& raise : CallsOf(in_text, "SESqlErrorException"))
        {
            const std::size_t open = raise.first + raise.second - 1;
            const std::size_t close = PastClosing(in_text, open);
            const std::vector<std::string> arguments =
                TopLevelItems(in_text.substr(open + 1, close - open - 2));
            const std::string site = in_path + ":" + std::to_string(LineOf(in_text, open));
            if (arguments.empty() || (0 == arguments[0].rfind("const", 0)))
            {
                continue; // a declaration
            }
            if (std::string::npos == arguments[0].find("SESqlError("))
            {
                m_walk.m_unfollowed.push_back(site + ": " + arguments[0]);
                continue;
            }
            const int count =
                (1 == arguments.size()) ? 0 : ParameterCount(in_text, raise.first, arguments[1]);
            if ((count < 0) || (2 < arguments.size()))
            {
                m_walk.m_unfollowed.push_back(site + ": parameters " + arguments.back());
                continue;
            }
            bool named = false;
            for (const auto& kind : KindNames(arguments[0]))
            {
                m_walk.m_raises.push_back({site, KeyOfKind(kind.second), count});
                named = true;
            }
            if (named)
            {
                m_direct[in_path].push_back({open, close});
            }
            else
            {
                // The kind arrives in a variable: from the callers of this function, or from a local.
                const auto function = EnclosingFunction(in_text, raise.first);
                m_helpers[function.second] = count;
                m_localRaises[in_path].push_back({function.first, count});
            }
        }
        for (const auto& raise : CallsOf(in_text, "SESqlEngineException"))
        {
            const std::size_t open = raise.first + raise.second - 1;
            const std::size_t close = PastClosing(in_text, open);
            const std::vector<std::string> arguments =
                TopLevelItems(in_text.substr(open + 1, close - open - 2));
            std::smatch key;
            if ((2 > arguments.size()) || !std::regex_search(arguments[1], key, keyText))
            {
                continue; // a constructor handing on its caller's key
            }
            const std::string site = in_path + ":" + std::to_string(LineOf(in_text, open));
            if (4 == arguments.size())
            {
                m_walk.m_raises.push_back({site, key[1].str(), 0});
            }
            else if ((5 == arguments.size()) && ('{' == arguments[2][0]))
            {
                m_walk.m_raises.push_back({site, key[1].str(), ParameterCount(in_text, open, arguments[2])});
            }
            else
            {
                m_walk.m_unfollowed.push_back(site + ": " + key[1].str());
            }
        }
    }

    // Kinds named outside a direct raise: passed to a raising helper, or chosen into a local that
    // the same function raises.
    void FindNamedKinds(const std::string& in_path, const std::string& in_text)
    {
        for (const auto& kind : KindNames(in_text))
        {
            const std::size_t at = kind.first;
            const auto& direct = m_direct[in_path];
            if (("SE_ERR_COUNT" == kind.second) ||
                std::any_of(direct.begin(), direct.end(),
                            [at](const std::pair<std::size_t, std::size_t>& in_range)
                            { return (in_range.first < at) && (at < in_range.second); }))
            {
                continue;
            }
            const std::string site = in_path + ":" + std::to_string(LineOf(in_text, at));
            const std::string key = KeyOfKind(kind.second);
            // The innermost open bracket before the name, and the word before it.
            int depth = 0;
            std::size_t open = at;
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
            std::smatch callee;
            const std::string before = in_text.substr((open < 80) ? 0 : open - 80, (open < 80) ? open : 80);
            const bool isCall =
                ('(' == in_text[open]) &&
                std::regex_search(before, callee, std::regex("([A-Za-z_][A-Za-z_0-9]*)\\s*$"));
            if (isCall && ("SESqlError" == callee[1].str()))
            {
                continue; // a kind made only to compare its key
            }
            if (isCall && (0 != m_helpers.count(callee[1].str())))
            {
                m_walk.m_raises.push_back({site, key, m_helpers[callee[1].str()]});
                continue;
            }
            const std::size_t function = EnclosingFunction(in_text, at).first;
            bool raisedHere = false;
            for (const auto& local : m_localRaises[in_path])
            {
                if (local.first == function)
                {
                    m_walk.m_raises.push_back({site, key, local.second});
                    raisedHere = true;
                }
            }
            if (!raisedHere)
            {
                m_walk.m_unfollowed.push_back(site + ": " + kind.second);
            }
        }
    }

    std::vector<std::pair<std::string, std::string>> m_files;
    MessageKeysWalk m_walk;
    // Per file, the argument lists of the raises that name their kind themselves.
    std::map<std::string, std::vector<std::pair<std::size_t, std::size_t>>> m_direct;
    // Functions that raise the kind they are given, with the count they pass.
    std::map<std::string, int> m_helpers;
    // Per file, the start of each function that raises a kind held in a variable, with the count.
    std::map<std::string, std::vector<std::pair<std::size_t, int>>> m_localRaises;
};

std::map<std::string, MessageKeysText> EngineMessageTexts()
{
    return MessageTextsOf("SQLEngineMessages.xml");
}

TEST(SEMessageKeysTest, EveryRaisedKeyHasATextTakingItsParameters)
{
    const std::map<std::string, MessageKeysText> texts = EngineMessageTexts();
    const MessageKeysWalk walk = MessageKeysSourceWalker().Walk();
    for (const std::string& site : walk.m_unfollowed)
    {
        ADD_FAILURE() << "a raise the walk cannot follow (teach it the form): " << site;
    }
    // The walk must see the forms it claims to follow; a walk that finds nothing proves nothing.
    ASSERT_LT(100u, walk.m_raises.size());
    std::set<std::string> raisedKeys;
    for (const MessageKeysRaise& raise : walk.m_raises)
    {
        ASSERT_FALSE(raise.m_key.empty()) << raise.m_site << ": a kind outside the error table";
        raisedKeys.insert(raise.m_key);
        const auto text = texts.find(raise.m_key);
        if (texts.end() == text)
        {
            ADD_FAILURE() << raise.m_site << ": \"" << raise.m_key << "\" has no text";
            continue;
        }
        EXPECT_EQ(raise.m_params, text->second.m_declared)
            << raise.m_site << ": \"" << raise.m_key << "\" is raised with " << raise.m_params
            << " parameters; its text declares " << text->second.m_declared;
    }
    for (const char* key : {"DivisionByZero", "InvalidNumberProcedureParameters", "NumericValOutOfRange",
                            "ColumnNotFound", "ScalarFnDomainError", "CreateTableNotSupported"})
    {
        EXPECT_EQ(1u, raisedKeys.count(key)) << "the walk missed a known raise of " << key;
    }
}

// Every kind of the error table has a text, raised today or not, and each text fills exactly the
// placeholders its declared count promises.
TEST(SEMessageKeysTest, EveryTableKindHasATextWithConsistentPlaceholders)
{
    const std::map<std::string, MessageKeysText> texts = EngineMessageTexts();
    for (const SESqlError::ErrorTableEntry& row : SESqlError::s_errorTable)
    {
        EXPECT_EQ(1u, texts.count(row.m_msgKey)) << row.m_msgKey;
    }
    for (const auto& text : texts)
    {
        std::set<int> expected;
        for (int n = 1; n <= text.second.m_declared; ++n)
        {
            expected.insert(n);
        }
        EXPECT_EQ(expected, text.second.m_placeholders) << text.first;
    }
}

// Applications tell the engine's errors apart by their native codes.
TEST(SEMessageKeysTest, NativeCodesAreUnique)
{
    const std::string xml = ReadMessageKeysFile(std::filesystem::path(ZEVO_SOURCE_DIR) / "resources" /
                                                "messages" / "en-US" / "SQLEngineMessages.xml");
    std::map<std::string, std::string> codes;
    static const std::regex entry("<Error Key=\"(\\w+)\"[^>]*NativeErrorCode=\"([0-9]+)\"");
    for (std::sregex_iterator it(xml.begin(), xml.end(), entry), end; it != end; ++it)
    {
        const auto placed = codes.emplace((*it)[2].str(), (*it)[1].str());
        EXPECT_TRUE(placed.second) << (*it)[1].str() << " and " << placed.first->second << " share code "
                                   << (*it)[2].str();
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
