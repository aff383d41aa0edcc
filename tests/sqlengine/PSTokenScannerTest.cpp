// The SQL lexer's tokens with their places in the text, and the parameter markers among them: a
// "?" inside a string literal, a quoted name's text or a comment is no marker.
#include "StubConnection.h"

#include "SQLEngine/Parser/PSParserTokens.h"
#include "SQLEngine/Parser/PSTokenScanner.h"
#include "support/ErrorException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using Korva::SQLEngine::PSToken;
using Korva::SQLEngine::PSTokenScanner;

struct MarkerCase
{
    const char* m_text;
    std::vector<size_t> m_markers;
};

TEST(PSTokenScannerTest, MarkersAreTheLexersQuestionMarks)
{
    const std::vector<MarkerCase> cases = {
        {"SELECT id FROM t", {}},
        {"SELECT ? FROM t", {7}},
        {"a = ? AND b = ?", {4, 14}},
        {"a=?", {2}},
        {"s = '?' AND t = ?", {16}},
        {"s = 'it''s ?' OR u = ?", {21}},
        {"x -- what?\n= ?", {13}},
        {"x -- ? to the end", {}},
        {"\"we?ird\" = ?", {11}},
        {"`we ? ird` = ?", {13}},
        {"\"a\"\"?\" = ?", {9}},
        {"{fn UCASE(?)} = ?", {10, 16}},
        {"'\xc3\xa9t\xc3\xa9' = ?", {10}},
        {"\t\r\n?", {3}},
        {"CASE WHEN qty > ? THEN 'big?' ELSE 'small' END", {16}},
    };
    StubConnection connection;
    for (const MarkerCase& c : cases)
    {
        EXPECT_EQ(c.m_markers, PSTokenScanner::FindMarkers(&connection, c.m_text)) << c.m_text;
    }
}

TEST(PSTokenScannerTest, TokensSpanTheirBytes)
{
    StubConnection connection;
    const std::string text = "SELECT 'a b', x\n  FROM t -- c\n";
    const std::vector<PSToken> tokens = PSTokenScanner::Scan(&connection, text);
    std::vector<std::string> pieces;
    for (const PSToken& token : tokens)
    {
        pieces.push_back(text.substr(token.m_begin, token.m_end - token.m_begin));
    }
    EXPECT_EQ((std::vector<std::string>{"SELECT", "'a b'", ",", "x", "FROM", "t"}), pieces);
    ASSERT_EQ(6u, tokens.size());
    EXPECT_EQ(T_CHAR_STR_LIT, tokens[1].m_kind);
    EXPECT_EQ(',', tokens[2].m_kind);
}

TEST(PSTokenScannerTest, TextTheLexerRefusesRaisesItsError)
{
    StubConnection connection;
    EXPECT_THROW(PSTokenScanner::FindMarkers(&connection, "SELECT sql_nonsense FROM t WHERE a = ?"),
                 Korva::Support::ErrorException);
    // Without a question mark nothing is read at all.
    EXPECT_TRUE(PSTokenScanner::FindMarkers(&connection, "SELECT sql_nonsense FROM t").empty());
}
} // namespace ZEVO_UNITY_ID
