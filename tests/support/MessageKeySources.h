// What the walks that check raise sites against the message files share: the sources read with
// comments blanked, calls and their argument lists found by plain string search, and the texts of
// a shipped message file with the parameters each declares.
#ifndef ZEVO_TESTS_SUPPORT_MESSAGEKEYSOURCES_H
#define ZEVO_TESTS_SUPPORT_MESSAGEKEYSOURCES_H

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

namespace MessageKeySources
{
inline std::string ReadMessageKeysFile(const std::filesystem::path& in_path)
{
    std::ifstream file(in_path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// The source with comments blanked (newlines kept, so offsets still give line numbers).
inline std::string WithoutComments(const std::string& in_text)
{
    std::string text = in_text;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if ('"' == text[i] || '\'' == text[i])
        {
            const char quote = text[i];
            for (++i; (i < text.size()) && (quote != text[i]); ++i)
            {
                if ('\\' == text[i])
                {
                    ++i;
                }
            }
        }
        else if ((0 == text.compare(i, 2, "//")))
        {
            for (; (i < text.size()) && ('\n' != text[i]); ++i)
            {
                text[i] = ' ';
            }
        }
        else if (0 == text.compare(i, 2, "/*"))
        {
            for (; (i < text.size()) && (0 != text.compare(i, 2, "*/")); ++i)
            {
                text[i] = ('\n' == text[i]) ? '\n' : ' ';
            }
            if (i < text.size())
            {
                text[i] = ' ';
                text[i + 1] = ' ';
            }
        }
    }
    return text;
}

// The offset just past the bracket that closes the one at in_open; npos when unbalanced.
inline std::size_t PastClosing(const std::string& in_text, std::size_t in_open)
{
    int depth = 0;
    for (std::size_t i = in_open; i < in_text.size(); ++i)
    {
        const char c = in_text[i];
        if ('"' == c)
        {
            for (++i; (i < in_text.size()) && ('"' != in_text[i]); ++i)
            {
                i += ('\\' == in_text[i]) ? 1 : 0;
            }
        }
        else if (('(' == c) || ('{' == c) || ('[' == c))
        {
            ++depth;
        }
        else if ((')' == c) || ('}' == c) || (']' == c))
        {
            if (0 == --depth)
            {
                return i + 1;
            }
        }
    }
    return std::string::npos;
}

// The arguments of a list, split at the commas outside brackets and quotes, each trimmed.
inline std::vector<std::string> TopLevelItems(const std::string& in_list)
{
    std::vector<std::string> items;
    std::string current;
    int depth = 0;
    for (std::size_t i = 0; i < in_list.size(); ++i)
    {
        const char c = in_list[i];
        if ('"' == c)
        {
            const std::size_t end = in_list.find('"', i + 1);
            current += in_list.substr(i, end - i + 1);
            i = end;
            continue;
        }
        depth += (('(' == c) || ('{' == c) || ('[' == c)) ? 1 : 0;
        depth -= ((')' == c) || ('}' == c) || (']' == c)) ? 1 : 0;
        if ((',' == c) && (0 == depth))
        {
            items.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    items.push_back(current);
    for (std::string& item : items)
    {
        const std::size_t first = item.find_first_not_of(" \t\n");
        item = (std::string::npos == first) ? std::string()
                                            : item.substr(first, item.find_last_not_of(" \t\n") + 1 - first);
    }
    if ((1 == items.size()) && items[0].empty())
    {
        items.clear();
    }
    return items;
}

inline int LineOf(const std::string& in_text, std::size_t in_offset)
{
    return 1 + static_cast<int>(std::count(in_text.begin(), in_text.begin() + in_offset, '\n'));
}

// The sources are searched by plain string search: a regular expression tried at every offset of
// every file made this walk the slowest unit test.
inline bool IsWordCharacter(char in_c)
{
    return std::isalnum(static_cast<unsigned char>(in_c)) || ('_' == in_c);
}

// Each place where in_name stands as a whole word followed by an opening bracket, spaces between
// allowed: the name's offset and the length up to and including the bracket.
inline std::vector<std::pair<std::size_t, std::size_t>> CallsOf(const std::string& in_text,
                                                                const std::string& in_name)
{
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    for (std::size_t at = in_text.find(in_name); std::string::npos != at; at = in_text.find(in_name, at + 1))
    {
        if ((0 < at) && IsWordCharacter(in_text[at - 1]))
        {
            continue;
        }
        std::size_t open = at + in_name.size();
        while ((open < in_text.size()) && std::isspace(static_cast<unsigned char>(in_text[open])))
        {
            ++open;
        }
        if ((open < in_text.size()) && ('(' == in_text[open]))
        {
            calls.push_back({at, open + 1 - at});
        }
    }
    return calls;
}

// Where the function holding in_offset starts (its signature begins a line at the first column)
// and its name, without the class.
inline std::pair<std::size_t, std::string> EnclosingFunction(const std::string& in_text,
                                                             std::size_t in_offset)
{
    static const std::regex signature("^[A-Za-z_\\[].*?([A-Za-z_][A-Za-z_0-9]*)\\s*\\(");
    std::size_t lineStart = in_text.rfind('\n', in_offset);
    while (std::string::npos != lineStart)
    {
        const std::size_t start = lineStart + 1;
        const std::string line = in_text.substr(start, in_text.find('\n', start) - start);
        std::smatch match;
        if ((0 != line.rfind("namespace", 0)) && std::regex_search(line, match, signature))
        {
            return {start, match[1].str()};
        }
        if (0 == lineStart)
        {
            break;
        }
        lineStart = in_text.rfind('\n', lineStart - 1);
    }
    return {0, std::string()};
}

// Key to the count of parameters its text takes.
struct MessageKeysText
{
    int m_declared;
    std::set<int> m_placeholders;
};

// The texts of a shipped message file (en-US), by key; with in_package, of that package only (a
// file may hold the packages of several components, each looked up by its own id).
inline std::map<std::string, MessageKeysText> MessageTextsOf(const std::string& in_fileName,
                                                             int in_package = -1)
{
    std::string xml = ReadMessageKeysFile(std::filesystem::path(ZEVO_SOURCE_DIR) / "resources" / "messages" /
                                          "en-US" / in_fileName);
    if (0 <= in_package)
    {
        const std::size_t open = xml.find("<Package ID=\"" + std::to_string(in_package) + "\"");
        const std::size_t close = (std::string::npos == open) ? open : xml.find("</Package>", open);
        EXPECT_NE(std::string::npos, close) << in_fileName << " has no package " << in_package;
        xml = (std::string::npos == close) ? std::string() : xml.substr(open, close - open);
    }
    std::map<std::string, MessageKeysText> texts;
    static const std::regex entry("<Error Key=\"(\\w+)\"((?: Params=\"[0-9]+\")?)[^>]*>([^<]*)</Error>");
    static const std::regex placeholder("%([0-9]+)%");
    for (std::sregex_iterator it(xml.begin(), xml.end(), entry), end; it != end; ++it)
    {
        MessageKeysText text{0, {}};
        const std::string params = (*it)[2].str();
        if (!params.empty())
        {
            text.m_declared = std::stoi(params.substr(params.find('"') + 1));
        }
        const std::string body = (*it)[3].str();
        for (std::sregex_iterator p(body.begin(), body.end(), placeholder); p != end; ++p)
        {
            text.m_placeholders.insert(std::stoi((*p)[1].str()));
        }
        EXPECT_TRUE(texts.emplace((*it)[1].str(), text).second) << "key listed twice: " << (*it)[1].str();
    }
    return texts;
}

// Fails unless in_key, raised at in_site with in_params parameters (-1: count not told), has a text
// in in_texts that takes that many; in_where names the package in the message.
inline void ExpectTextTakingParameters(const std::map<std::string, MessageKeysText>& in_texts,
                                       const std::string& in_site, const std::string& in_key, int in_params,
                                       const std::string& in_where = std::string())
{
    const auto text = in_texts.find(in_key);
    if (in_texts.end() == text)
    {
        ADD_FAILURE() << in_site << ": \"" << in_key << "\" has no text" << in_where;
        return;
    }
    if (0 <= in_params)
    {
        EXPECT_EQ(in_params, text->second.m_declared)
            << in_site << ": \"" << in_key << "\" is raised with " << in_params
            << " parameters; its text declares " << text->second.m_declared;
    }
}

// Each text fills exactly the placeholders its declared count promises.
inline void ExpectPlaceholdersAsDeclared(const std::map<std::string, MessageKeysText>& in_texts,
                                         const std::string& in_label)
{
    for (const auto& text : in_texts)
    {
        std::set<int> expected;
        for (int n = 1; n <= text.second.m_declared; ++n)
        {
            expected.insert(n);
        }
        EXPECT_EQ(expected, text.second.m_placeholders) << in_label << text.first;
    }
}

} // namespace MessageKeySources

#endif
