#include "zevo/ZevoClient/Runner/DravoStatementText.h"

#include "zevo/Utils/DravoUtils.h"

#include <cctype>
#include <string>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const STATEMENT_TEXT_ENVIRONMENT_SCHEMA = "ZEVO_SYSTEM";
const char* const SET_PREFIX = "set ";

// Whether a word that changes data or tables stands anywhere in the text outside quoted strings
// and backquoted names: a WITH clause may lead any statement ("WITH q AS (...) INSERT ...").
bool HasChangingWord(const std::string& in_text, size_t in_start)
{
    static const char* const CHANGING_WORDS[] = {"INSERT", "UPDATE", "DELETE",   "MERGE", "CREATE",
                                                 "DROP",   "ALTER",  "TRUNCATE", "LOAD"};
    size_t i = in_start;
    while (i < in_text.size())
    {
        const char c = in_text[i];
        if (c == '\'' || c == '"' || c == '`')
        {
            // Backslash escapes inside strings; a backquote is doubled inside a name.
            for (++i; i < in_text.size() && in_text[i] != c; ++i)
            {
                if (c != '`' && in_text[i] == '\\')
                {
                    ++i;
                }
            }
            ++i;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_')
        {
            ++i;
            continue;
        }
        const size_t begin = i;
        while (i < in_text.size() &&
               (std::isalnum(static_cast<unsigned char>(in_text[i])) || in_text[i] == '_'))
        {
            ++i;
        }
        for (const char* word : CHANGING_WORDS)
        {
            const size_t length = std::char_traits<char>::length(word);
            if (i - begin == length && strncasecmp(in_text.c_str() + begin, word, length) == 0)
            {
                return true;
            }
        }
    }
    return false;
}
} // namespace

bool DravoStatementText::IsQuery(const std::string& in_statement)
{
    static const char* const QUERY_KEYWORDS[] = {"SELECT",  "WITH", "SHOW", "DESCRIBE",
                                                 "EXPLAIN", "SET",  "USE"};
    size_t start = 0;
    while (start < in_statement.size() &&
           (std::isspace(static_cast<unsigned char>(in_statement[start])) || in_statement[start] == '('))
    {
        ++start;
    }
    for (const char* keyword : QUERY_KEYWORDS)
    {
        const size_t length = std::char_traits<char>::length(keyword);
        if (in_statement.size() - start < length ||
            strncasecmp(in_statement.c_str() + start, keyword, length) != 0)
        {
            continue;
        }
        const size_t next = start + length;
        if (next < in_statement.size())
        {
            const unsigned char c = static_cast<unsigned char>(in_statement[next]);
            if (std::isalnum(c) || c == '_')
            {
                continue;
            }
        }
        return keyword != QUERY_KEYWORDS[1] || !HasChangingWord(in_statement, next);
    }
    return false;
}

bool DravoStatementText::IsSetStatement(const std::string& in_statement)
{
    const size_t start = in_statement.find_first_not_of(" \t\r\n");
    return (std::string::npos != start) && (0 == strncasecmp(in_statement.c_str() + start, "set", 3)) &&
           ((start + 3 == in_statement.size()) ||
            std::isspace(static_cast<unsigned char>(in_statement[start + 3])));
}

std::string DravoStatementText::SetStatement(const std::string& in_name, const std::string& in_value)
{
    return SET_PREFIX + in_name + "=" + in_value;
}

bool DravoStatementText::MayChangeSchema(const std::string& in_statement)
{
    auto isNameByte = [](char in_byte)
    {
        const unsigned char byte = static_cast<unsigned char>(in_byte);
        return std::isalnum(byte) || (byte == '_') || (byte >= 0x80);
    };
    for (size_t at = 0; at + 3 <= in_statement.size(); ++at)
    {
        if ((0 == strncasecmp(in_statement.c_str() + at, "use", 3)) &&
            ((0 == at) || !isNameByte(in_statement[at - 1])) &&
            ((at + 3 == in_statement.size()) || !isNameByte(in_statement[at + 3])))
        {
            return true;
        }
    }
    return false;
}

bool DravoStatementText::IsEnvironmentSchema(const std::string& in_schema)
{
    return strcasecmp(in_schema.c_str(), STATEMENT_TEXT_ENVIRONMENT_SCHEMA) == 0;
}

std::string DravoStatementText::UseStatement(const std::string& in_schema)
{
    return "use " + DravoUtils::QuoteIdentifier(in_schema);
}
} // namespace Dravo
} // namespace Korva
