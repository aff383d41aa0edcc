#include "zevo/SQLizer/DravoEscapeRewriter.h"

#include "SQLEngine/Parser/PSParserTokens.h"
#include "SQLEngine/SEScalarFnID.h"
#include "support/ErrorException.h"
#include "zevo/SQLizer/DravoSQLizer.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"

#include <cctype>

namespace Korva
{
namespace Dravo
{
using Support::korva_wstring;

namespace
{
// Deeper nesting than any statement needs; bounds the recursion on hostile text.
const int MAX_ESCAPE_DEPTH = 64;

// The tokens of the standard vendor header after "--(*": vendor(Microsoft),product(ODBC).
const int VENDOR_HEADER[] = {T_IDENTIFIER, '(', T_IDENTIFIER, ')', ',', T_IDENTIFIER, '(', T_IDENTIFIER, ')'};

enum EscapeKind
{
    ESCAPE_NONE,
    ESCAPE_FN,
    ESCAPE_DATE,
    ESCAPE_TIME,
    ESCAPE_TIMESTAMP,
    ESCAPE_OJ,
    ESCAPE_LIKE,
    ESCAPE_CALL,
    ESCAPE_INTERVAL
};

bool EqualsIgnoringCase(const std::string& in_text, const char* in_word)
{
    size_t i = 0;
    for (; (i < in_text.size()) && ('\0' != in_word[i]); ++i)
    {
        if (std::tolower(static_cast<unsigned char>(in_text[i])) != in_word[i])
        {
            return false;
        }
    }
    return (i == in_text.size()) && ('\0' == in_word[i]);
}

bool IsBareWord(const std::string& in_text)
{
    if (in_text.empty() || std::isdigit(static_cast<unsigned char>(in_text[0])))
    {
        return false;
    }
    for (const char c : in_text)
    {
        if (!std::isalnum(static_cast<unsigned char>(c)) && ('_' != c))
        {
            return false;
        }
    }
    return true;
}

// The value of a string literal's token: without its quotes, each doubled quote once.
std::string LiteralValue(const std::string& in_token)
{
    std::string value;
    for (size_t i = 1; i + 1 < in_token.size(); ++i)
    {
        value += in_token[i];
        if (('\'' == in_token[i]) && ('\'' == in_token[i + 1]))
        {
            ++i;
        }
    }
    return value;
}

// A name as written, without the marks of a quoted one.
std::string Unquoted(const std::string& in_token)
{
    if ((in_token.size() >= 2) && (('"' == in_token[0]) || ('`' == in_token[0]) || ('[' == in_token[0])))
    {
        return in_token.substr(1, in_token.size() - 2);
    }
    return in_token;
}
} // namespace

DravoEscapeRewriter::DravoEscapeRewriter(const std::string& in_utf8Text)
    : m_text(in_utf8Text), m_tokens(SQLEngine::PSTokenScanner::ScanClosed(in_utf8Text))
{
}

std::string DravoEscapeRewriter::Rewrite(const std::string& in_utf8Text)
{
    // Most statements hold no escape at all: no need to scan them.
    if ((std::string::npos == in_utf8Text.find('{')) && (std::string::npos == in_utf8Text.find("--(*")))
    {
        return in_utf8Text;
    }
    DravoEscapeRewriter rewriter(in_utf8Text);
    return rewriter.RewriteSpan(0, rewriter.m_tokens.size(), 0, in_utf8Text.size(), 0);
}

std::string DravoEscapeRewriter::WriteStringLiterals(const std::string& in_utf8Text,
                                                     std::vector<size_t>& io_markers)
{
    if (std::string::npos == in_utf8Text.find('\''))
    {
        return in_utf8Text;
    }
    // The markers lie outside the literals, so each moves by what the literals before it grew.
    std::string text;
    size_t copied = 0;
    size_t marker = 0;
    const auto moveMarkersBefore = [&](size_t in_offset)
    {
        for (; (marker < io_markers.size()) && (io_markers[marker] < in_offset); ++marker)
        {
            io_markers[marker] = io_markers[marker] - copied + text.size();
        }
    };
    for (const SQLEngine::PSToken& token : SQLEngine::PSTokenScanner::ScanClosed(in_utf8Text))
    {
        if (T_CHAR_STR_LIT != token.m_kind)
        {
            continue;
        }
        text.append(in_utf8Text, copied, token.m_begin - copied);
        copied = token.m_begin;
        moveMarkersBefore(token.m_begin);
        text += SQLizer::SQLizerBase::WriteStringLiteral(
            LiteralValue(in_utf8Text.substr(token.m_begin, token.m_end - token.m_begin)));
        copied = token.m_end;
    }
    moveMarkersBefore(std::string::npos);
    text.append(in_utf8Text, copied, std::string::npos);
    return text;
}

std::string DravoEscapeRewriter::TokenText(size_t in_index) const
{
    const SQLEngine::PSToken& token = m_tokens[in_index];
    return m_text.substr(token.m_begin, token.m_end - token.m_begin);
}

bool DravoEscapeRewriter::IsOpener(size_t in_index) const
{
    return ('{' == m_tokens[in_index].m_kind) || (T_SVBEGIN == m_tokens[in_index].m_kind);
}

bool DravoEscapeRewriter::IsCloser(size_t in_index) const
{
    return ('}' == m_tokens[in_index].m_kind) || (T_SVEND == m_tokens[in_index].m_kind);
}

size_t DravoEscapeRewriter::FindClose(size_t in_open) const
{
    int depth = 0;
    for (size_t i = in_open; i < m_tokens.size(); ++i)
    {
        if (IsOpener(i))
        {
            ++depth;
        }
        else if (IsCloser(i) && (0 == --depth))
        {
            return i;
        }
    }
    return m_tokens.size();
}

size_t DravoEscapeRewriter::FindBody(size_t in_open) const
{
    if ('{' == m_tokens[in_open].m_kind)
    {
        return in_open + 1;
    }
    size_t at = in_open + 1;
    for (const int kind : VENDOR_HEADER)
    {
        if ((at >= m_tokens.size()) || (kind != m_tokens[at].m_kind))
        {
            return in_open;
        }
        ++at;
    }
    return at;
}

std::string DravoEscapeRewriter::RewriteSpan(size_t in_first, size_t in_last, size_t in_begin, size_t in_end,
                                             int in_depth)
{
    std::string text;
    size_t copied = in_begin;
    for (size_t i = in_first; i < in_last; ++i)
    {
        if (!IsOpener(i))
        {
            continue;
        }
        const size_t body = FindBody(i);
        // Escapes nest by their braces: an inner one closes before the one around it.
        const size_t found = FindClose(i);
        const size_t close = (found < in_last) ? found : m_tokens.size();
        std::string replacement;
        if ((body == i) || !WriteEscape(i, body, close, in_depth, replacement))
        {
            // No escape opens here: the brace stays, what it holds is still looked at.
            continue;
        }
        text.append(m_text, copied, m_tokens[i].m_begin - copied);
        text += replacement;
        copied = m_tokens[close].m_end;
        i = close;
    }
    text.append(m_text, copied, in_end - copied);
    return text;
}

std::string DravoEscapeRewriter::RewriteTokens(size_t in_first, size_t in_last, int in_depth)
{
    if (in_first >= in_last)
    {
        return std::string();
    }
    return RewriteSpan(in_first, in_last, m_tokens[in_first].m_begin, m_tokens[in_last - 1].m_end, in_depth);
}

bool DravoEscapeRewriter::WriteEscape(size_t in_open, size_t in_body, size_t in_close, int in_depth,
                                      std::string& out_text)
{
    EscapeKind kind = ESCAPE_NONE;
    if (in_body < in_close)
    {
        const int first = m_tokens[in_body].m_kind;
        const std::string word = TokenText(in_body);
        if (T_FN == first)
        {
            kind = ESCAPE_FN;
        }
        else if (T_ESCAPE == first)
        {
            kind = ESCAPE_LIKE;
        }
        else if ((T_CALL == first) || ('?' == first))
        {
            kind = ESCAPE_CALL;
        }
        else if (T_INTERVAL == first)
        {
            kind = ESCAPE_INTERVAL;
        }
        else if (T_IDENTIFIER == first)
        {
            kind = EqualsIgnoringCase(word, "oj")   ? ESCAPE_OJ
                   : EqualsIgnoringCase(word, "d")  ? ESCAPE_DATE
                   : EqualsIgnoringCase(word, "t")  ? ESCAPE_TIME
                   : EqualsIgnoringCase(word, "ts") ? ESCAPE_TIMESTAMP
                                                    : ESCAPE_NONE;
        }
    }
    if (ESCAPE_NONE == kind)
    {
        return false;
    }
    if (in_close >= m_tokens.size())
    {
        ThrowNotWritable(in_open, in_close, "it is never closed");
    }
    if (in_depth >= MAX_ESCAPE_DEPTH)
    {
        ThrowNotWritable(in_open, in_close, "escapes are nested too deeply");
    }
    switch (kind)
    {
    case ESCAPE_FN:
        out_text = WriteFunction(in_open, in_body, in_close, in_depth);
        return true;
    case ESCAPE_DATE:
    case ESCAPE_TIME:
    case ESCAPE_TIMESTAMP:
        out_text = WriteDateTime(in_open, in_body, in_close);
        return true;
    case ESCAPE_OJ:
        out_text = RewriteTokens(in_body + 1, in_close, in_depth + 1);
        break;
    case ESCAPE_LIKE:
        out_text = RewriteTokens(in_body + 1, in_close, in_depth + 1);
        if (!out_text.empty())
        {
            out_text = "ESCAPE " + out_text;
        }
        break;
    case ESCAPE_CALL:
        ThrowNotWritable(in_open, in_close, "ZevoQL has no procedure call");
    case ESCAPE_INTERVAL:
        ThrowNotWritable(in_open, in_close, "ZevoQL has no interval literal");
    case ESCAPE_NONE:
        return false;
    }
    if (out_text.empty())
    {
        ThrowNotWritable(in_open, in_close, "it is empty");
    }
    return true;
}

std::string DravoEscapeRewriter::WriteFunction(size_t in_open, size_t in_body, size_t in_close, int in_depth)
{
    const size_t nameAt = in_body + 1;
    if ((nameAt + 2 >= in_close) || !IsBareWord(TokenText(nameAt)) || ('(' != m_tokens[nameAt + 1].m_kind) ||
        (')' != m_tokens[in_close - 1].m_kind))
    {
        ThrowNotWritable(in_open, in_close, "it is no function call");
    }
    // The arguments: split at the commas outside any parenthesis or inner escape.
    std::vector<std::pair<size_t, size_t>> arguments;
    size_t start = nameAt + 2;
    int depth = 0;
    for (size_t i = start; i < in_close - 1; ++i)
    {
        const int kind = m_tokens[i].m_kind;
        if (('(' == kind) || IsOpener(i))
        {
            ++depth;
        }
        else if ((')' == kind) || IsCloser(i))
        {
            if (0 == depth--)
            {
                ThrowNotWritable(in_open, in_close, "it is no function call");
            }
        }
        else if ((',' == kind) && (0 == depth))
        {
            arguments.emplace_back(start, i);
            start = i + 1;
        }
    }
    if (0 != depth)
    {
        ThrowNotWritable(in_open, in_close, "it is no function call");
    }
    if ((start < in_close - 1) || !arguments.empty())
    {
        arguments.emplace_back(start, in_close - 1);
    }
    std::vector<std::string> texts;
    for (const auto& argument : arguments)
    {
        if (argument.first >= argument.second)
        {
            ThrowNotWritable(in_open, in_close, "an argument is missing");
        }
        texts.push_back(RewriteTokens(argument.first, argument.second, in_depth + 1));
    }

    const std::string name = TokenText(nameAt);
    SQLEngine::SEScalarFnID id = SQLEngine::SE_FN_UNKNOWN;
    try
    {
        id = SQLEngine::SEResolveScalarFnCall(korva_wstring(name), static_cast<korva_uint32>(texts.size()));
    }
    catch (const Support::ErrorException& e)
    {
        const bool isUnknown = e.GetMessageKeyOrText().IsEqualAscii("InvalidScalarFnName", true);
        ThrowNotWritable(in_open, in_close,
                         isUnknown ? "ODBC has no scalar function of that name"
                                   : "the function takes another number of arguments");
    }
    switch (id)
    {
    case SQLEngine::SE_FN_MOD:
        // The remainder takes the sign of the dividend, as ODBC's MOD does.
        return "(" + texts[0] + " % " + texts[1] + ")";
    case SQLEngine::SE_FN_LENGTH:
        // ODBC's LENGTH leaves trailing blanks out; Zevo's counts them.
        return "LENGTH(RTRIM(" + texts[0] + "))";
    case SQLEngine::SE_FN_CONVERT:
    {
        const auto& type = arguments[1];
        const korva_int16 sqlType =
            (type.second == type.first + 1)
                ? SQLEngine::SEGetSqlTypeForConvertName(korva_wstring(Unquoted(TokenText(type.first))))
                : 0;
        if (0 == sqlType)
        {
            ThrowNotWritable(in_open, in_close, "CONVERT takes no type of that name");
        }
        const char* zevoType = DravoSQLizer::GetCastTypeName(sqlType);
        if (nullptr == zevoType)
        {
            ThrowNotWritable(in_open, in_close, "ZevoQL has no CAST to that type");
        }
        return "CAST(" + texts[0] + " AS " + zevoType + ")";
    }
    case SQLEngine::SE_FN_CAST:
        ThrowNotWritable(in_open, in_close, "CAST is written without an escape");
    case SQLEngine::SE_FN_TIMESTAMPADD:
    case SQLEngine::SE_FN_TIMESTAMPDIFF:
    {
        // The interval name travels as a string.
        const auto& interval = arguments[0];
        if ((interval.second != interval.first + 1) || (T_TSIDATATYPE != m_tokens[interval.first].m_kind))
        {
            ThrowNotWritable(in_open, in_close, "its first argument is no SQL_TSI_ interval");
        }
        texts[0] = "'" + texts[0] + "'";
        break;
    }
    default:
        break;
    }
    std::string text = name + "(";
    for (size_t i = 0; i < texts.size(); ++i)
    {
        text += (0 == i) ? texts[i] : ", " + texts[i];
    }
    return text + ")";
}

std::string DravoEscapeRewriter::WriteDateTime(size_t in_open, size_t in_body, size_t in_close)
{
    if ((in_body + 2 != in_close) || (T_CHAR_STR_LIT != m_tokens[in_body + 1].m_kind))
    {
        ThrowNotWritable(in_open, in_close, "it holds no single quoted value");
    }
    const std::string word = TokenText(in_body);
    const SQLEngine::PSLiteralType type = EqualsIgnoringCase(word, "d")   ? SQLEngine::PS_LITERAL_DATE
                                          : EqualsIgnoringCase(word, "t") ? SQLEngine::PS_LITERAL_TIME
                                                                          : SQLEngine::PS_LITERAL_TIMESTAMP;
    std::string value;
    try
    {
        value = DravoSQLizer::GetTimestampLiteralValue(type, LiteralValue(TokenText(in_body + 1)));
    }
    catch (const Support::ErrorException&)
    {
        ThrowNotWritable(in_open, in_close,
                         (SQLEngine::PS_LITERAL_DATE == type)   ? "the value is no date"
                         : (SQLEngine::PS_LITERAL_TIME == type) ? "the value is no time"
                                                                : "the value is no timestamp");
    }
    std::string text;
    DravoSQLizer::AppendTimestampLiteral(value, text);
    return text;
}

void DravoEscapeRewriter::ThrowNotWritable(size_t in_open, size_t in_close,
                                           const std::string& in_reason) const
{
    const size_t end = (in_close < m_tokens.size()) ? m_tokens[in_close].m_end : m_text.size();
    const std::string escape = m_text.substr(m_tokens[in_open].m_begin, end - m_tokens[in_open].m_begin);
    throw Support::ErrorException(Support::DIAG_42000, DRAVO_COMPONENT_ID,
                                  korva_wstring("DravoEscapeNotWritable"),
                                  {DravoUtils::FromUTF8(escape), DravoUtils::FromUTF8(in_reason)}, -1, -1);
}
} // namespace Dravo
} // namespace Korva
