/*
 * Splits a text into tokens by driving the parser's own lexer without running the grammar, and
 * records where each token lies in the text. A word the lexer refuses becomes a T_INVALID_CHAR
 * token instead of ending the scan. Token 0 marks the end and is not stored.
 */
#include "SQLEngine/Parser/PSTextScanner.h"

#include "SQLEngine/Parser/PSLexer.h"
#include "SQLEngine/Parser/PSLimitChecker.h"
#include "SQLEngine/Parser/PSParseTreeBuilder.h"
#include "SQLEngine/Parser/PSParserTokens.h"
#include "support/ErrorException.h"

namespace Korva
{
namespace SQLEngine
{
std::vector<PSScannedToken> PSTextScanner::Scan(const std::string& in_utf8Text)
{
    PSLimitChecker checker(nullptr, true, true);
    PSParseTreeBuilder builder(&checker, Support::korva_wstring());
    PSLexer* lexer = builder.GetLexer();
    lexer->SetStringToParse(in_utf8Text);
    std::vector<PSScannedToken> tokens;
    YYSTYPE value;
    YYLTYPE location = {1, 0, 1, 0};
    for (;;)
    {
        int token = 0;
        try
        {
            token = yylex(&value, &location, lexer->GetScanner(), &builder, &checker);
        }
        catch (const Support::ErrorException&)
        {
            // The scanner has moved past the word it refused (the location too): go on after it.
            token = T_INVALID_CHAR;
        }
        if (0 == token)
        {
            break;
        }
        // Columns count from 1 and the last one is inclusive: columns 8 to 11 give offset 7, end
        // 11 and length 4.
        const std::size_t offset = static_cast<std::size_t>(location.first_column - 1);
        const std::size_t end = static_cast<std::size_t>(location.last_column);
        tokens.push_back({token, offset, end - offset});
    }
    return tokens;
}

} // namespace SQLEngine
} // namespace Korva
