#include "SQLEngine/Parser/PSTokenScanner.h"

#include "SQLEngine/Parser/PSLexer.h"
#include "SQLEngine/Parser/PSLimitChecker.h"
#include "SQLEngine/Parser/PSParseTreeBuilder.h"
#include "SQLEngine/Parser/PSParserTokens.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
std::vector<PSToken> PSTokenScanner::Scan(DSI::IConnection* in_connection, const std::string& in_utf8Text)
{
    PSLimitChecker checker(in_connection, true, true);
    PSParseTreeBuilder builder(
        &checker, Support::korva_wstring(reinterpret_cast<const unsigned char*>(in_utf8Text.data()),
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
        const int kind = yylex(&value, &location, lexer->GetScanner(), &builder, &checker);
        if (0 == kind)
        {
            return tokens;
        }
        tokens.push_back(PSToken{kind, static_cast<std::size_t>(location.first_column - 1),
                                 static_cast<std::size_t>(location.last_column)});
    }
}

std::vector<std::size_t> PSTokenScanner::FindMarkers(DSI::IConnection* in_connection,
                                                     const std::string& in_utf8Text)
{
    std::vector<std::size_t> markers;
    // Most statements have no question mark at all: no need to scan them.
    if (in_utf8Text.find('?') == std::string::npos)
    {
        return markers;
    }
    // The lexer hands a quoted name over in pieces, its quotes as tokens of their own (and a
    // backquote, the native dialect's quote, as a character it does not know): a "?" between
    // two of the same quote is part of a name.
    char quote = 0;
    for (const PSToken& token : Scan(in_connection, in_utf8Text))
    {
        const char first = in_utf8Text[token.m_begin];
        const bool isQuote = ('"' == token.m_kind) || ((T_INVALID_CHAR == token.m_kind) && ('`' == first));
        if (isQuote)
        {
            quote = (0 == quote) ? first : ((quote == first) ? 0 : quote);
        }
        else if ((0 == quote) && ('?' == token.m_kind))
        {
            markers.push_back(token.m_begin);
        }
    }
    return markers;
}
} // namespace SQLEngine
} // namespace Korva
