#include "ErrorExpect.h"
#include "StubConnection.h"

#include "SQLEngine/Parser/PSParserTokens.h"
#include "sqlengine/Parser/PSLexer.h"
#include "sqlengine/Parser/PSLimitChecker.h"
#include "sqlengine/Parser/PSParseTreeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using namespace Korva::DSI;
using Korva::Support::korva_wstring;

namespace
{
std::string TokenName(int in_token)
{
    static const char* const s_names[] = {"T_INVALID_CHAR",
                                          "T_ADD",
                                          "T_ALL",
                                          "T_ALTER",
                                          "T_AND",
                                          "T_ANY",
                                          "T_APPROX_NUM_LIT",
                                          "T_AS",
                                          "T_ASC",
                                          "T_AVG",
                                          "T_BETWEEN",
                                          "T_BY",
                                          "T_CALL",
                                          "T_CASE",
                                          "T_CASCADE",
                                          "T_CAST",
                                          "T_CATALOG",
                                          "T_CHAR_STR_LIT",
                                          "T_CHECK",
                                          "T_COALESCE",
                                          "T_COLUMN",
                                          "T_CONCAT",
                                          "T_CONSTRAINT",
                                          "T_CONVERT",
                                          "T_CORRESPONDING",
                                          "T_COUNT",
                                          "T_CREATE",
                                          "T_CROSS",
                                          "T_DATATYPE",
                                          "T_DATE",
                                          "T_DAY",
                                          "T_DECNUM_LIT",
                                          "T_DEFAULT",
                                          "T_DELETE",
                                          "T_DESC",
                                          "T_DISTINCT",
                                          "T_DROP",
                                          "T_ELSE",
                                          "T_END",
                                          "T_EQ",
                                          "T_ESCAPE",
                                          "T_EXCEPT",
                                          "T_EXISTS",
                                          "T_FN",
                                          "T_FOR",
                                          "T_FOREIGN",
                                          "T_FROM",
                                          "T_FULL",
                                          "T_GE",
                                          "T_GRANT",
                                          "T_GROUP",
                                          "T_GT",
                                          "T_HAVING",
                                          "T_HOUR",
                                          "T_IDENTIFIER",
                                          "T_IF",
                                          "T_IN",
                                          "T_INDEX",
                                          "T_INNER",
                                          "T_INSERT",
                                          "T_INTERVAL",
                                          "T_INTO",
                                          "T_IS",
                                          "T_JOIN",
                                          "T_KEY",
                                          "T_LE",
                                          "T_LEFT",
                                          "T_LIKE",
                                          "T_LIMIT",
                                          "T_LT",
                                          "T_MAX",
                                          "T_MIN",
                                          "T_MINUTE",
                                          "T_MONTH",
                                          "T_NE",
                                          "T_NOT",
                                          "T_NOTLIKE",
                                          "T_NULL",
                                          "T_NULLIF",
                                          "T_ON",
                                          "T_OPTION",
                                          "T_OR",
                                          "T_ORDER",
                                          "T_OUTER",
                                          "T_PERCENT",
                                          "T_PRIMARY",
                                          "T_PRIVILEGES",
                                          "T_PROCEDURE",
                                          "T_PUBLIC",
                                          "T_REFERENCES",
                                          "T_RESTRICT",
                                          "T_REVOKE",
                                          "T_RIGHT",
                                          "T_SCHEMA",
                                          "T_SECOND",
                                          "T_SELECT",
                                          "T_SET",
                                          "T_SOME",
                                          "T_STDDEV",
                                          "T_STDDEV_POP",
                                          "T_SUM",
                                          "T_SVBEGIN",
                                          "T_SVEND",
                                          "T_TABLE",
                                          "T_THEN",
                                          "T_TIME",
                                          "T_TIMESTAMP",
                                          "T_TIMESTAMPADD",
                                          "T_TIMESTAMPDIFF",
                                          "T_TO",
                                          "T_TOP",
                                          "T_TSIDATATYPE",
                                          "T_UNION",
                                          "T_UNIQUE",
                                          "T_UPDATE",
                                          "T_USAGE",
                                          "T_USER",
                                          "T_USINT_LIT",
                                          "T_VALUES",
                                          "T_VAR",
                                          "T_VAR_POP",
                                          "T_VIEW",
                                          "T_WHEN",
                                          "T_WHERE",
                                          "T_WITH",
                                          "T_YEAR",
                                          "LOW",
                                          "HIGH",
                                          "VERY_HIGH"};
    if ((in_token >= T_INVALID_CHAR) && (in_token <= VERY_HIGH))
    {
        return s_names[in_token - T_INVALID_CHAR];
    }
    if (0 == in_token)
    {
        return "END";
    }
    return std::string("'") + static_cast<char>(in_token) + "'";
}

// Scans a statement the way the parser does: one checker, one builder, one lexer.
class Scan
{
public:
    explicit Scan(const std::string& in_utf8, bool in_parseVendorStrings = true,
                  StubConnection* in_connection = nullptr)
    {
        StubConnection* connection = (nullptr != in_connection) ? in_connection : &m_connection;
        m_checker = std::make_unique<PSLimitChecker>(connection, in_parseVendorStrings, false);
        m_builder = std::make_unique<PSParseTreeBuilder>(
            m_checker.get(),
            korva_wstring(reinterpret_cast<const unsigned char*>(in_utf8.data()),
                          static_cast<korva_int32>(in_utf8.size()), Korva::Support::ENC_UTF8));
        m_builder->GetLexer()->SetStringToParse(in_utf8);
        m_location = {1, 1, 1, 1};
    }

    int Lex(YYSTYPE& out_value)
    {
        out_value.m_text = nullptr;
        m_last = yylex(&out_value, &m_location, m_builder->GetLexer()->GetScanner(), m_builder.get(),
                       m_checker.get());
        return m_last;
    }

    // The next token as NAME or NAME:value.
    std::string Next()
    {
        YYSTYPE value;
        std::string text = TokenName(Lex(value));
        if (nullptr != value.m_text)
        {
            text += ":" + std::string(value.m_text);
        }
        return text;
    }

    // Every token to the end, as one line.
    std::string All()
    {
        std::string line;
        for (int i = 0; i < 1000; ++i)
        {
            std::string token = Next();
            if (0 == m_last)
            {
                break;
            }
            line += (line.empty() ? "" : " ") + token;
        }
        return line;
    }

    StubConnection m_connection;
    std::unique_ptr<PSLimitChecker> m_checker;
    std::unique_ptr<PSParseTreeBuilder> m_builder;
    YYLTYPE m_location;
    int m_last = -1;
};

struct TokenCase
{
    const char* m_name;
    const char* m_input;
    const char* m_tokens;
};

class LexerTokenTest : public ::testing::TestWithParam<TokenCase>
{
};

TEST_P(LexerTokenTest, KindsAndValues)
{
    EXPECT_EQ(GetParam().m_tokens, Scan(GetParam().m_input).All()) << GetParam().m_input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LexerTokenTest,
    ::testing::Values(
        // Keywords in any case; the 14 that serve as identifiers carry their text as written.
        TokenCase{"Keywords", "select Avg(x) from t",
                  "T_SELECT T_AVG:Avg '(' T_IDENTIFIER:x ')' T_FROM T_IDENTIFIER:t"},
        TokenCase{"KeywordCase", "SeLeCt DISTINCT year, Timestamp, count FROM t",
                  "T_SELECT T_DISTINCT T_YEAR:year ',' T_TIMESTAMP:Timestamp ',' T_COUNT:count T_FROM "
                  "T_IDENTIFIER:t"},
        TokenCase{"UnusedKeywords", "percent some check if stddev_pop var_pop svbegin",
                  "T_PERCENT T_SOME T_CHECK T_IF T_STDDEV_POP T_VAR_POP T_SVBEGIN"},
        TokenCase{"IdentifierCaseKept", "MyCol _x x1 a_b$",
                  "T_IDENTIFIER:MyCol T_IDENTIFIER:_x T_IDENTIFIER:x1 T_IDENTIFIER:a_b T_INVALID_CHAR"},
        TokenCase{"NonAsciiIdentifier", "caf\xC3\xA9 \xC3\xA9t\xC3\xA9",
                  "T_IDENTIFIER:caf\xC3\xA9 T_IDENTIFIER:\xC3\xA9t\xC3\xA9"},
        // NOT LIKE with any white space between, longest match first.
        TokenCase{"NotLike", "a NOT LIKE b", "T_IDENTIFIER:a T_NOTLIKE T_IDENTIFIER:b"},
        TokenCase{"NotLikeLineBreak", "not\r\n\tlike", "T_NOTLIKE"},
        TokenCase{"NotLikeWithoutGap", "NOTLIKE", "T_IDENTIFIER:NOTLIKE"},
        TokenCase{"NotLikely", "NOT LIKELY", "T_NOTLIKE T_IDENTIFIER:LY"},
        TokenCase{"NotAlone", "NOT IN", "T_NOT T_IN"},
        // Quoted identifiers: never keywords, doubled delimiters reduced.
        TokenCase{"DoubleQuoted", "\"SELECT\" \"x\"\"y\" \"\" \"a b\"",
                  "T_IDENTIFIER:SELECT T_IDENTIFIER:x\"y T_IDENTIFIER: T_IDENTIFIER:a b"},
        TokenCase{"Brackets", "[a]]b] [a[[b] [order]",
                  "T_IDENTIFIER:a]b T_IDENTIFIER:a[b T_IDENTIFIER:order"},
        TokenCase{"BracketNotClosed", "[a[b] [x[y",
                  "'[' T_IDENTIFIER:a T_IDENTIFIER:b '[' T_IDENTIFIER:x '[' T_IDENTIFIER:y"},
        TokenCase{"Backticks", "`x``y` `from`", "T_IDENTIFIER:x`y T_IDENTIFIER:from"},
        TokenCase{"LoneDoubleQuote", "\"abc", "'\"' T_IDENTIFIER:abc"},
        TokenCase{"LoneBacktick", "`abc", "T_INVALID_CHAR T_IDENTIFIER:abc"},
        // String literals keep their apostrophes; a pair inside stands for one.
        TokenCase{"StringLiterals", "'it''s' '' 'a b' ''''",
                  "T_CHAR_STR_LIT:'it's' T_CHAR_STR_LIT:'' T_CHAR_STR_LIT:'a b' T_CHAR_STR_LIT:'''"},
        TokenCase{"UnterminatedString", "'abc", "T_INVALID_CHAR T_IDENTIFIER:abc"},
        // Numeric literal boundaries.
        TokenCase{"LargestInteger", "9223372036854775807", "T_USINT_LIT:9223372036854775807"},
        TokenCase{"IntegerOverflow", "9223372036854775808", "T_DECNUM_LIT:9223372036854775808"},
        TokenCase{"EighteenNines", "999999999999999999", "T_USINT_LIT:999999999999999999"},
        TokenCase{"TwentyDigits", "00000000000000000001", "T_DECNUM_LIT:00000000000000000001"},
        TokenCase{"Approximate", "1e5 1.e5 .5E-3 2E+10",
                  "T_APPROX_NUM_LIT:1e5 T_APPROX_NUM_LIT:1.e5 T_APPROX_NUM_LIT:.5E-3 T_APPROX_NUM_LIT:2E+10"},
        TokenCase{"Decimals", "5. .5 1.25", "T_DECNUM_LIT:5. T_DECNUM_LIT:.5 T_DECNUM_LIT:1.25"},
        TokenCase{"ExponentWithoutDigits", "1e", "T_USINT_LIT:1 T_IDENTIFIER:e"},
        TokenCase{"TwoPoints", "1.2.3", "T_DECNUM_LIT:1.2 T_DECNUM_LIT:.3"},
        TokenCase{"QualifiedDigit", "t.5", "T_IDENTIFIER:t T_DECNUM_LIT:.5"},
        TokenCase{"QualifiedName", "s.t.c", "T_IDENTIFIER:s '.' T_IDENTIFIER:t '.' T_IDENTIFIER:c"},
        // Data type and interval names.
        TokenCase{"DataType", "sql_varchar SQL_Type_Date", "T_DATATYPE:SQL_VARCHAR T_DATATYPE:SQL_TYPE_DATE"},
        TokenCase{"DigitMakesIdentifier", "sql_mode1", "T_IDENTIFIER:sql_mode1"},
        TokenCase{"TsiName", "SQL_TSI_Week sql_tsi_frac_second",
                  "T_TSIDATATYPE:SQL_TSI_Week T_TSIDATATYPE:sql_tsi_frac_second"},
        // Any other SQL_ word is a name, as written: a column sql_text is ordinary.
        TokenCase{
            "OtherSqlWords", "sql_mode SQL_TSI_CENTURY Sql_Text sql_",
            "T_IDENTIFIER:sql_mode T_IDENTIFIER:SQL_TSI_CENTURY T_IDENTIFIER:Sql_Text T_IDENTIFIER:sql_"},
        // Parameters, operators and punctuation.
        TokenCase{"Parameters", "? = ?,?", "'?' T_EQ '?' ',' '?'"},
        TokenCase{"Comparisons", "< > <= >= = <> != ||", "T_LT T_GT T_LE T_GE T_EQ T_NE T_NE T_CONCAT"},
        TokenCase{"Punctuation", "*,?()+-\\/.", "'*' ',' '?' '(' ')' '+' '-' '\\' '/' '.'"},
        TokenCase{"LoneBangAndBar", "! |", "T_INVALID_CHAR T_INVALID_CHAR"},
        // ODBC escapes.
        TokenCase{"EscapeBraces", "{fn UCASE(x)} {d '2020-01-02'} {oj t}",
                  "'{' T_FN T_IDENTIFIER:UCASE '(' T_IDENTIFIER:x ')' '}' '{' T_IDENTIFIER:d "
                  "T_CHAR_STR_LIT:'2020-01-02' '}' '{' T_IDENTIFIER:oj T_IDENTIFIER:t '}'"},
        TokenCase{"VendorEscape", "--(*vendor(Zevo),product(x)*)--",
                  "T_SVBEGIN T_IDENTIFIER:vendor '(' T_IDENTIFIER:Zevo ')' ',' T_IDENTIFIER:product '(' "
                  "T_IDENTIFIER:x ')' T_SVEND"},
        // Comments run to the end of the line.
        TokenCase{"Comment", "a --b\nc", "T_IDENTIFIER:a T_IDENTIFIER:c"},
        TokenCase{"CommentToEnd", "a--", "T_IDENTIFIER:a"},
        TokenCase{"CommentWithParenthesis", "a --(x\nb --(\nc",
                  "T_IDENTIFIER:a T_IDENTIFIER:b T_IDENTIFIER:c"},
        TokenCase{"SeparatedMinus", "a - -b", "T_IDENTIFIER:a '-' '-' T_IDENTIFIER:b"},
        TokenCase{"BlockComment", "/*x*/a/* y\n' */b/**/", "T_IDENTIFIER:a T_IDENTIFIER:b"},
        TokenCase{"BlockCommentStars", "a/***x**/b", "T_IDENTIFIER:a T_IDENTIFIER:b"},
        // Comments between NOT and LIKE are white space; a LIKE inside one is no word.
        TokenCase{
            "NotCommentLike", "a NOT/**/LIKE b NOT /* c\n */ like c not -- x\n LIKE d",
            "T_IDENTIFIER:a T_NOTLIKE T_IDENTIFIER:b T_NOTLIKE T_IDENTIFIER:c T_NOTLIKE T_IDENTIFIER:d"},
        TokenCase{"NotLikeInAComment", "a NOT -- LIKE\nb", "T_IDENTIFIER:a T_NOT T_IDENTIFIER:b"},
        TokenCase{"SlashStarNeverClosed", "/*x* /", "'/' '*' T_IDENTIFIER:x '*' '/'"},
        // Bytes no rule takes.
        TokenCase{
            "InvalidCharacters", "a;#$%&@^~:\x01\x7f",
            "T_IDENTIFIER:a T_INVALID_CHAR T_INVALID_CHAR T_INVALID_CHAR T_INVALID_CHAR T_INVALID_CHAR "
            "T_INVALID_CHAR T_INVALID_CHAR T_INVALID_CHAR T_INVALID_CHAR T_INVALID_CHAR T_INVALID_CHAR"},
        TokenCase{"Empty", " \t\r\n ", ""}),
    [](const ::testing::TestParamInfo<TokenCase>& in_info) { return std::string(in_info.param.m_name); });

// Every keyword token, found from the token names: the word of T_X is X. A word in any letter case
// is its keyword; a word one letter longer or shorter, or with a non-ASCII letter, is an identifier
// unless it is a keyword itself.
TEST(LexerTest, EveryKeywordInAnyCaseAndNoOtherWord)
{
    const std::vector<std::string> notWords = {
        "T_INVALID_CHAR", "T_APPROX_NUM_LIT", "T_CHAR_STR_LIT", "T_CONCAT",
        "T_DATATYPE",     "T_DECNUM_LIT",     "T_EQ",           "T_GE",
        "T_GT",           "T_IDENTIFIER",     "T_LE",           "T_LT",
        "T_NE",           "T_NOTLIKE",        "T_TSIDATATYPE",  "T_USINT_LIT"};
    std::vector<std::string> keywords;
    for (int token = T_INVALID_CHAR; token < LOW; ++token)
    {
        const std::string name = TokenName(token);
        if (notWords.end() == std::find(notWords.begin(), notWords.end(), name))
        {
            keywords.push_back(name.substr(2));
        }
    }
    ASSERT_EQ(110u, keywords.size());
    const auto isKeyword = [&](const std::string& in_word)
    {
        std::string upper = in_word;
        for (char& c : upper)
        {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return keywords.end() != std::find(keywords.begin(), keywords.end(), upper);
    };
    // The token of a word, without the text an identifier-like keyword carries.
    const auto tokenOf = [](const std::string& in_word)
    {
        const std::string token = Scan(in_word).Next();
        return token.substr(0, token.find(':'));
    };
    for (const std::string& keyword : keywords)
    {
        std::string lower = keyword;
        std::string mixed = keyword;
        for (size_t i = 0; i < keyword.size(); ++i)
        {
            lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(keyword[i])));
            mixed[i] = (0 == i % 2) ? lower[i] : keyword[i];
        }
        for (const std::string& word : {keyword, lower, mixed})
        {
            EXPECT_EQ("T_" + keyword, tokenOf(word)) << word;
        }
        for (const std::string& word :
             {keyword + "S", keyword.substr(0, keyword.size() - 1), "_" + keyword, keyword + "\xC3\xA9"})
        {
            if (!word.empty() && !isKeyword(word))
            {
                EXPECT_EQ("T_IDENTIFIER", tokenOf(word)) << word;
            }
        }
    }
    EXPECT_EQ("T_IDENTIFIER", tokenOf("CORRESPONDINGLY_LONGER_THAN_ANY_KEYWORD"));
}

// The parser may read the next token before it copies a literal's text into a node.
TEST(LexerTest, TokenTextOutlivesTheNextToken)
{
    Scan scan("'abc' FROM \"q\" x");
    YYSTYPE literal;
    ASSERT_EQ(T_CHAR_STR_LIT, scan.Lex(literal));
    EXPECT_EQ("T_FROM", scan.Next());
    EXPECT_EQ("T_IDENTIFIER:q", scan.Next());
    EXPECT_EQ("T_IDENTIFIER:x", scan.Next());
    EXPECT_STREQ("'abc'", literal.m_text);
}

TEST(LexerTest, LocationsCountBytes)
{
    // The e with acute accent takes two bytes.
    Scan scan("SELECT \xC3\xA9,  x");
    std::vector<std::vector<int>> seen;
    for (int i = 0; i < 4; ++i)
    {
        scan.Next();
        seen.push_back({scan.m_location.first_line, scan.m_location.first_column, scan.m_location.last_line,
                        scan.m_location.last_column});
    }
    EXPECT_EQ((std::vector<std::vector<int>>{{1, 2, 1, 7}, {1, 9, 1, 10}, {1, 11, 1, 11}, {1, 14, 1, 14}}),
              seen);
    scan.Next();
    EXPECT_EQ(0, scan.m_last);
}

TEST(LexerTest, WithoutVendorStringsTheTextEndsAtTheEscape)
{
    EXPECT_EQ("T_SELECT T_IDENTIFIER:a T_FROM T_IDENTIFIER:t", Scan("SELECT a FROM t {fn x()}", false).All());
    EXPECT_EQ("T_SELECT T_IDENTIFIER:a", Scan("SELECT a --(*vendor*)--", false).All());
}

TEST(LexerTest, TextEndsAtNulByte)
{
    Scan scan(std::string("a b\0c d", 7));
    EXPECT_EQ("T_IDENTIFIER:a T_IDENTIFIER:b", scan.All());
    EXPECT_EQ(std::string("a b\0c d", 7), scan.m_builder->GetLexer()->GetInput());
}

TEST(LexerTest, LastTokenFlexed)
{
    Scan scan("abc  ");
    EXPECT_EQ("", scan.m_builder->GetLexer()->GetLastTokenFlexed());
    EXPECT_EQ("abc  ", scan.m_builder->GetLexer()->GetTokens());
    scan.Next();
    EXPECT_EQ("abc", scan.m_builder->GetLexer()->GetLastTokenFlexed());
}

// ---- Errors raised while scanning ----

struct ErrorCase
{
    const char* m_name;
    const char* m_input;
    const char* m_key;
    std::vector<std::string> m_params;
    korva_uint16 m_identifierLimit;
};

class LexerErrorTest : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(LexerErrorTest, KeyAndParameters)
{
    StubConnection connection;
    connection.SetUInt16(DSI_MAX_IDENTIFIER_LEN, GetParam().m_identifierLimit);
    connection.SetUInt32(DSI_MAX_CHAR_LITERAL_LEN, 5);
    connection.SetWString(DSI_KEYWORDS, "ALPHA,beta,sql_alpha");
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { Scan(GetParam().m_input, true, &connection).All(); });
    EXPECT_EQ(GetParam().m_key, raised.m_key);
    EXPECT_EQ(4, raised.m_component);
    EXPECT_EQ(Korva::Support::DIAG_42000, raised.m_state);
    EXPECT_EQ(GetParam().m_params, raised.m_params);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LexerErrorTest,
    ::testing::Values(
        ErrorCase{"LongSqlWord", "sql_abcde", "MaxIdentifierLenExceeded", {"sql_abcde", "5"}, 5},
        ErrorCase{"ReservedSqlWord", "SQL_ALPHA", "ReservedKeywordUsed", {"SQL_ALPHA"}, 255},
        ErrorCase{"ReservedWord", "SELECT alpha FROM t", "ReservedKeywordUsed", {"alpha"}, 255},
        ErrorCase{"ReservedBeforeLength", "x BETA", "ReservedKeywordUsed", {"BETA"}, 3},
        ErrorCase{"LongIdentifier", "abcdef", "MaxIdentifierLenExceeded", {"abcdef", "5"}, 5},
        ErrorCase{"QuotesCount", "\"abcd\"", "MaxIdentifierLenExceeded", {"\"abcd\"", "5"}, 5},
        ErrorCase{"DoubledBracketsCount", "[a]]b]", "MaxIdentifierLenExceeded", {"[a]]b]", "5"}, 5},
        ErrorCase{"LongDataTypeName", "SQL_BIT", "MaxIdentifierLenExceeded", {"SQL_BIT", "5"}, 5},
        ErrorCase{"LongLiteral", "'abcd'", "MaxCharLiteralLenExceeded", {"'abcd'", "5"}, 255},
        ErrorCase{"LiteralPairsCount", "'a''b'", "MaxCharLiteralLenExceeded", {"'a''b'", "5"}, 255}),
    [](const ::testing::TestParamInfo<ErrorCase>& in_info) { return std::string(in_info.param.m_name); });

TEST(LexerLimitTest, WithinTheLimitsAndQuotedReservedWords)
{
    StubConnection connection;
    connection.SetUInt16(DSI_MAX_IDENTIFIER_LEN, 7);
    connection.SetUInt32(DSI_MAX_CHAR_LITERAL_LEN, 5);
    connection.SetWString(DSI_KEYWORDS, "ALPHA,beta,select");
    EXPECT_EQ("T_IDENTIFIER:alpha T_CHAR_STR_LIT:'abc' T_IDENTIFIER:abcde T_SELECT T_COUNT:count",
              Scan("\"alpha\" 'abc' abcde select count", true, &connection).All());
}

TEST(LexerLimitTest, NonAsciiTextIsMeasuredAsUtf8)
{
    // Five characters in eight bytes of UTF-8 fit an identifier limit of 5, also when the
    // application's byte encoding would read each byte as a character.
    struct AppEncoding
    {
        AppEncoding() : m_saved(korva_wstring::s_appCharEncoding)
        {
            korva_wstring::s_appCharEncoding = Korva::Support::ENC_LATIN1;
        }
        ~AppEncoding() { korva_wstring::s_appCharEncoding = m_saved; }
        Korva::Support::EncodingType m_saved;
    } latin1;
    StubConnection connection;
    connection.SetUInt16(DSI_MAX_IDENTIFIER_LEN, 5);
    EXPECT_EQ("T_IDENTIFIER:\xC3\xA9t\xC3\xA9\xC3\xA9\xC3\xA9",
              Scan("\xC3\xA9t\xC3\xA9\xC3\xA9\xC3\xA9", true, &connection).All());
}

TEST(LexerSetupTest, StatementLengthIsCheckedBeforeScanning)
{
    StubConnection connection;
    connection.SetUInt32(DSI_MAX_STATEMENT_LEN, 10);
    EXPECT_FALSE(ErrorExpect::Run([&] { Scan("0123456789", true, &connection); }).m_raised);
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { Scan("01234567;9A", true, &connection); });
    EXPECT_EQ("MaxStatementLenExceeded", raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"10"}, raised.m_params);
    // A character outside the Basic Multilingual Plane counts two.
    EXPECT_TRUE(ErrorExpect::Run([&] { Scan("012345678\xF0\x9F\x98\x80", true, &connection); }).m_raised);

    ErrorExpect::Raised noChecker =
        ErrorExpect::Run([] { PSParseTreeBuilder builder(nullptr, korva_wstring(L"SELECT 1")); });
    EXPECT_EQ("InvalidArgument", noChecker.m_key);
}
} // namespace
} // namespace ZEVO_UNITY_ID
