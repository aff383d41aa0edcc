#include "SQLEngine/Parser/PSTokenScanner.h"

#include "SQLEngine/Parser/PSParserTokens.h"
#include "sqlengine/Parser/PSLexer.h"
#include "sqlengine/Parser/PSLimitChecker.h"
#include "sqlengine/Parser/PSParseTreeBuilder.h"
#include "support/ErrorException.h"
#include "support/korva_wstring.h"

#include <algorithm>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// The one lexer loop. A lenient scan reads on after a word the lexer refuses: the scanner has
// moved past it (the location too) before raising; where it has not, nothing more can be read.
std::vector<PSToken> RunLexer(DSI::IConnection* in_connection, const std::string& in_utf8Text,
                              bool in_lenient)
{
    PSLimitChecker checker(in_connection, true, true);
    // A strict scan hands the builder the text, which checks that it is UTF-8.
    PSParseTreeBuilder builder(
        &checker,
        in_lenient ? Support::korva_wstring()
                   : Support::korva_wstring(reinterpret_cast<const unsigned char*>(in_utf8Text.data()),
                                            static_cast<korva_int32>(in_utf8Text.size()), Support::ENC_UTF8));
    PSLexer* lexer = builder.GetLexer();
    lexer->SetStringToParse(in_utf8Text);
    // The lexer counts columns from 1 over the whole text, line breaks included: a column is a
    // byte offset plus one.
    YYLTYPE location = {1, 0, 1, 0};
    std::vector<PSToken> tokens;
    for (;;)
    {
        YYSTYPE value;
        value.m_text = nullptr;
        int kind = 0;
        try
        {
            kind = yylex(&value, &location, lexer->GetScanner(), &builder, &checker);
        }
        catch (const Support::ErrorException&)
        {
            if (!in_lenient)
            {
                throw;
            }
            const std::size_t readTo = tokens.empty() ? 0 : tokens.back().m_end;
            if (static_cast<std::size_t>(location.last_column) <= readTo)
            {
                return tokens;
            }
            kind = T_INVALID_CHAR;
        }
        if (0 == kind)
        {
            return tokens;
        }
        tokens.push_back(PSToken{kind, static_cast<std::size_t>(location.first_column - 1),
                                 static_cast<std::size_t>(location.last_column)});
    }
}

// The lexer makes a quoted literal or name one token when its closing mark follows anywhere; a
// mark standing alone as a token opens one that never closes.
void EndAtUnclosedQuote(const std::string& in_utf8Text, std::vector<PSToken>& io_tokens)
{
    const auto open = std::find_if(io_tokens.begin(), io_tokens.end(),
                                   [&in_utf8Text](const PSToken& in_token)
                                   {
                                       const char first = in_utf8Text[in_token.m_begin];
                                       return (in_token.m_end == in_token.m_begin + 1) &&
                                              (('\'' == first) || ('"' == first) || ('`' == first));
                                   });
    io_tokens.erase(open, io_tokens.end());
}
} // namespace

std::vector<PSToken> PSTokenScanner::Scan(DSI::IConnection* in_connection, const std::string& in_utf8Text)
{
    return RunLexer(in_connection, in_utf8Text, false);
}

std::vector<PSToken> PSTokenScanner::ScanAll(const std::string& in_utf8Text)
{
    // The lexer skips comments, block comments too, as Zevo does: a "?" inside one is no marker.
    return RunLexer(nullptr, in_utf8Text, true);
}

std::vector<PSToken> PSTokenScanner::ScanClosed(const std::string& in_utf8Text)
{
    std::vector<PSToken> tokens = ScanAll(in_utf8Text);
    EndAtUnclosedQuote(in_utf8Text, tokens);
    return tokens;
}

std::vector<std::size_t> PSTokenScanner::FindMarkers(const std::string& in_utf8Text)
{
    std::vector<std::size_t> markers;
    // Most statements have no question mark at all: no need to scan them.
    if (in_utf8Text.find('?') == std::string::npos)
    {
        return markers;
    }
    for (const PSToken& token : ScanClosed(in_utf8Text))
    {
        if ('?' == token.m_kind)
        {
            markers.push_back(token.m_begin);
        }
    }
    return markers;
}
} // namespace SQLEngine
} // namespace Korva
