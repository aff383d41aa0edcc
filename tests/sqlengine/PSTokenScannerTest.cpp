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

// The texts of the tokens, in order.
std::vector<std::string> Pieces(const std::string& in_text, const std::vector<PSToken>& in_tokens)
{
    std::vector<std::string> pieces;
    for (const PSToken& token : in_tokens)
    {
        pieces.push_back(in_text.substr(token.m_begin, token.m_end - token.m_begin));
    }
    return pieces;
}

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
        {"[a?b] = ?", {8}},
        {"\"a\"\"?\" = ?", {9}},
        {"`a``?` = ?", {9}},
        {"{fn UCASE(?)} = ?", {10, 16}},
        {"'\xc3\xa9t\xc3\xa9' = ?", {10}},
        {"\t\r\n?", {3}},
        {"CASE WHEN qty > ? THEN 'big?' ELSE 'small' END", {16}},
        // After a quotation mark that is never closed the rest is the inside of a broken literal
        // or name: a value written there could close it and be read as SQL.
        {"s = 'abc ?", {}},
        {"a = ? AND s = 'it''s ?", {4}},
        {"a = ? AND \"we ? ird = ?", {4}},
        {"a = ? AND `we ? ird = ?", {4}},
        {"s = 'x' AND t = ? AND u = 'y", {16}},
        // A block comment holds no marker, whatever quotes or dashes it holds; one inside a
        // literal or name is text. One never closed is no comment (Zevo refuses the text).
        {"a = ? /* ? */ OR b = ?", {4, 21}},
        {"/* don't ? */ a = ?", {18}},
        {"s = '/* ?' AND t = ?", {19}},
        {"x /* -- ? */ = ?", {15}},
        {"a /* one */ = ? /* it's ? */ AND b = ?", {14, 37}},
        {"x = ?/**/?", {4, 9}},
        {"\"/*?\" = ? /* ` */", {8}},
        {"a = ? /* never closed ?", {4, 22}},
    };
    for (const MarkerCase& c : cases)
    {
        EXPECT_EQ(c.m_markers, PSTokenScanner::FindMarkers(c.m_text)) << c.m_text;
    }
}

TEST(PSTokenScannerTest, TokensSpanTheirBytes)
{
    StubConnection connection;
    const std::string text = "SELECT 'a b', x\n  FROM t -- c\n";
    const std::vector<PSToken> tokens = PSTokenScanner::Scan(&connection, text);
    EXPECT_EQ((std::vector<std::string>{"SELECT", "'a b'", ",", "x", "FROM", "t"}), Pieces(text, tokens));
    ASSERT_EQ(6u, tokens.size());
    EXPECT_EQ(T_CHAR_STR_LIT, tokens[1].m_kind);
    EXPECT_EQ(',', tokens[2].m_kind);
}

// A quoted name, in any of the three quotes, is one identifier with its quotes, whatever it holds.
TEST(PSTokenScannerTest, AQuotedNameIsOneIdentifier)
{
    StubConnection connection;
    for (const std::string name : {"\"we?ird\"", "`we ? ird`", "[a?b]", "\"a\"\"b\"", "`a``b`", "[a]]b]"})
    {
        const std::string text = name + " = ?";
        const std::vector<PSToken> tokens = PSTokenScanner::Scan(&connection, text);
        EXPECT_EQ((std::vector<std::string>{name, "=", "?"}), Pieces(text, tokens)) << text;
        ASSERT_EQ(3u, tokens.size()) << text;
        EXPECT_EQ(T_IDENTIFIER, tokens[0].m_kind) << text;
        EXPECT_EQ('?', tokens[2].m_kind) << text;
    }
}

TEST(PSTokenScannerTest, ScanRaisesTheLexersErrorsAndFindMarkersReadsPastThem)
{
    StubConnection connection;
    const std::string longName(256, 'n');
    // The connection's limit on names applies to Scan.
    EXPECT_THROW(PSTokenScanner::Scan(&connection, "SELECT " + longName + " FROM t"),
                 Korva::Support::ErrorException);
    // The markers of a text the engine cannot take are found all the same: a name beyond the
    // limit, or a word the grammar cannot read, stops nothing.
    EXPECT_EQ(std::vector<size_t>{27},
              PSTokenScanner::FindMarkers("SELECT sql_id FROM t WHERE ? = 'zz' OR a = 1"));
    EXPECT_EQ((std::vector<size_t>{7, 281}),
              PSTokenScanner::FindMarkers("SELECT ? FROM t WHERE " + longName + " = ? AND x = 'a?'"));
    EXPECT_EQ(std::vector<size_t>{11}, PSTokenScanner::FindMarkers("SELECT a # ?"));
}

// Without a connection every text is read to its end: a word the lexer refuses is one token of its
// own, and no name is too long.
TEST(PSTokenScannerTest, ScanAllReadsPastWhatTheLexerRefuses)
{
    const std::string longName(300, 'n');
    struct Case
    {
        std::string m_text;
        std::vector<std::string> m_pieces;
        std::vector<int> m_kinds;
    };
    const std::vector<Case> cases = {
        {"SELECT sql_nonsense, x FROM t",
         {"SELECT", "sql_nonsense", ",", "x", "FROM", "t"},
         {T_SELECT, T_IDENTIFIER, ',', T_IDENTIFIER, T_FROM, T_IDENTIFIER}},
        {"CAST(a AS sql_tsi_nothing) = ?",
         {"CAST", "(", "a", "AS", "sql_tsi_nothing", ")", "=", "?"},
         {T_CAST, '(', T_IDENTIFIER, T_AS, T_IDENTIFIER, ')', T_EQ, '?'}},
        {"SELECT " + longName + " FROM t",
         {"SELECT", longName, "FROM", "t"},
         {T_SELECT, T_IDENTIFIER, T_FROM, T_IDENTIFIER}},
        {"a # b", {"a", "#", "b"}, {T_IDENTIFIER, T_INVALID_CHAR, T_IDENTIFIER}},
        // Comments give no token; a "/*" never closed is a slash and a star.
        {"a/*x*/b -- c\nd", {"a", "b", "d"}, {T_IDENTIFIER, T_IDENTIFIER, T_IDENTIFIER}},
        {"a /* it's\n\"q\" ** */ = '/**/'", {"a", "=", "'/**/'"}, {T_IDENTIFIER, T_EQ, T_CHAR_STR_LIT}},
        {"2*/**/3", {"2", "*", "3"}, {T_USINT_LIT, '*', T_USINT_LIT}},
        {"a /* b", {"a", "/", "*", "b"}, {T_IDENTIFIER, '/', '*', T_IDENTIFIER}},
        {"", {}, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<PSToken> tokens;
        ASSERT_NO_THROW(tokens = PSTokenScanner::ScanAll(c.m_text)) << c.m_text;
        EXPECT_EQ(c.m_pieces, Pieces(c.m_text, tokens)) << c.m_text;
        std::vector<int> kinds;
        for (const PSToken& token : tokens)
        {
            kinds.push_back(token.m_kind);
        }
        EXPECT_EQ(c.m_kinds, kinds) << c.m_text;
    }
}

TEST(PSTokenScannerTest, ScanClosedEndsAtAQuotationMarkNeverClosed)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"a 'b c", {"a"}},
        {"a \"b c", {"a"}},
        {"a `b c", {"a"}},
        {"a 'it''s", {"a", "'it'"}},
        {"a 'b' \"c\" `d` e", {"a", "'b'", "\"c\"", "`d`", "e"}},
        // A bracket is no quotation mark of the native dialect.
        {"a [b c", {"a", "[", "b", "c"}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.second, Pieces(c.first, PSTokenScanner::ScanClosed(c.first))) << c.first;
    }
}
} // namespace ZEVO_UNITY_ID
