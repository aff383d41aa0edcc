/*
 * Builds PSLimitChecker objects over a StubConnection whose properties hold the limits, calls
 * their checks and compares the raised error with the expected key, state and parameters. The
 * limits must be on the stub before the checker is built, because the constructor reads them.
 * Tables of cases carry the property key, the check to call and the message key, so one test body
 * serves a family of checks. ErrorExpect::Run turns a raised error into a value that the tests
 * inspect. The later tests cover the identifier limit, the keywords and the order in which
 * properties are read.
 */
#include "ErrorExpect.h"
#include "StubConnection.h"

#include "sqlengine/Parser/PSLimitChecker.h"

#include <gtest/gtest.h>

#include <functional>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using namespace Korva::DSI;
using Korva::Support::korva_wstring;

namespace
{
// Passes a pointer and a byte count, so the length is that of the UTF-8 encoding and not the
// number of characters, and a zero byte inside the string does not cut it short here. The cast is
// needed because the constructor takes unsigned bytes.
korva_wstring W(const std::string& in_text)
{
    return korva_wstring(reinterpret_cast<const unsigned char*>(in_text.data()),
                         static_cast<korva_int32>(in_text.size()), Korva::Support::ENC_UTF8);
}

// ---- Text checks: each against its own limit, with [text, limit] ----

struct TextCheckCase
{
    // Becomes the suffix of the test's name. It has to be unique within the table and free of
    // spaces and punctuation, or GoogleTest refuses it.
    const char* m_name;
    DSIConnPropertyKey m_key;
    // True for a limit stored as a 32-bit property, false for a 16-bit one. It has to suit m_key:
    // a 32-bit value under a 16-bit key makes the checker's constructor raise an error.
    bool m_wide;
    // A pointer to a const member function, so a row can name just those checks that take one
    // text, return nothing and report failure by raising.
    void (PSLimitChecker::*m_check)(const korva_wstring&) const;
    const char* m_msgKey;
};

class TextCheckTest : public ::testing::TestWithParam<TextCheckCase>
{
protected:
    void SetLimit(StubConnection& io_connection, unsigned in_limit) const
    {
        if (GetParam().m_wide)
        {
            io_connection.SetUInt32(GetParam().m_key, in_limit);
        }
        else
        {
            // The cast drops the high bits of a limit above 65535: 65536 would become 0, which
            // these checks take as no limit. The tests here pass 0, 1 and 5.
            io_connection.SetUInt16(GetParam().m_key, static_cast<korva_uint16>(in_limit));
        }
    }
};

// With a limit of 5, the five letters of "abcde" pass and the six of "abcdef" raise, so a text
// exactly as long as the limit is allowed. The error carries the offending text first and the
// limit second, as decimal text.
TEST_P(TextCheckTest, LongerThanTheLimitRaisesWithTextAndLimit)
{
    // Declared before the checker that is given its address, so it is also destroyed after it.
    StubConnection connection;
    SetLimit(connection, 5);
    PSLimitChecker checker(&connection, true, false);
    // Held in a local to keep the calls short. The parentheses in (checker.*check) are needed,
    // because a function call binds tighter than the .* operator.
    auto check = GetParam().m_check;

    EXPECT_FALSE(ErrorExpect::Run([&] { (checker.*check)(W("abcde")); }).m_raised);
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { (checker.*check)(W("abcdef")); });
    EXPECT_EQ(GetParam().m_msgKey, raised.m_key);
    EXPECT_EQ(4, raised.m_component);
    EXPECT_EQ(Korva::Support::DIAG_42000, raised.m_state);
    // The outer parentheses keep the comma between the braces from splitting the macro's
    // arguments; the preprocessor does not treat braces as grouping.
    EXPECT_EQ((std::vector<std::string>{"abcdef", "5"}), raised.m_params);
}

TEST_P(TextCheckTest, ZeroLimitOrNoLimitsFlagPasses)
{
    // Zero stands for no limit, so 1000 letters pass although the no-limits flag, the third
    // constructor argument, is false.
    StubConnection zero;
    SetLimit(zero, 0);
    PSLimitChecker unlimited(&zero, true, false);
    auto check = GetParam().m_check;
    EXPECT_FALSE(ErrorExpect::Run([&] { (unlimited.*check)(W(std::string(1000, 'x'))); }).m_raised);

    // Here the limit is a real 1 and the text has two letters, so the check would raise if the
    // flag did not switch it off.
    StubConnection limited;
    SetLimit(limited, 1);
    PSLimitChecker flagged(&limited, true, true);
    EXPECT_FALSE(ErrorExpect::Run([&] { (flagged.*check)(W("xy")); }).m_raised);
}

// Both tests run for each row, under names such as
// Checks/TextCheckTest.ZeroLimitOrNoLimitsFlagPasses/UserName. The two literal limits are 32-bit
// properties, the seven name limits 16-bit ones. A further check of the same signature needs a row
// here and no new test body.
INSTANTIATE_TEST_SUITE_P(
    Checks, TextCheckTest,
    ::testing::Values(TextCheckCase{"CharLiteral", DSI_MAX_CHAR_LITERAL_LEN, true,
                                    &PSLimitChecker::CheckMaxCharLiteralLen, "MaxCharLiteralLenExceeded"},
                      TextCheckCase{"BinaryLiteral", DSI_MAX_BINARY_LITERAL_LEN, true,
                                    &PSLimitChecker::CheckMaxBinaryLiteralLen, "MaxBinaryLiteralLenExceeded"},
                      TextCheckCase{"UserName", DSI_MAX_USER_NAME_LEN, false,
                                    &PSLimitChecker::CheckMaxUserNameLen, "MaxUserNameLenExceeded"},
                      TextCheckCase{"TableName", DSI_MAX_TABLE_NAME_LEN, false,
                                    &PSLimitChecker::CheckMaxTableNameLen, "MaxTableNameLenExceeded"},
                      TextCheckCase{"SchemaName", DSI_MAX_SCHEMA_NAME_LEN, false,
                                    &PSLimitChecker::CheckMaxSchemaNameLen, "MaxSchemaNameLenExceeded"},
                      TextCheckCase{"ProcedureName", DSI_MAX_PROCEDURE_NAME_LEN, false,
                                    &PSLimitChecker::CheckMaxProcedureNameLen, "MaxProcedureNameLenExceeded"},
                      TextCheckCase{"CursorName", DSI_MAX_CURSOR_NAME_LEN, false,
                                    &PSLimitChecker::CheckMaxCursorNameLen, "MaxCursorNameLenExceeded"},
                      TextCheckCase{"ColumnName", DSI_MAX_COLUMN_NAME_LEN, false,
                                    &PSLimitChecker::CheckMaxColumnNameLen, "MaxColumnNameLenExceeded"},
                      TextCheckCase{"CatalogName", DSI_MAX_CATALOG_NAME_LEN, false,
                                    &PSLimitChecker::CheckMaxCatalogNameLen, "MaxCatalogNameLenExceeded"}),
    [](const ::testing::TestParamInfo<TextCheckCase>& in_info) { return std::string(in_info.param.m_name); });

// ---- Size and count checks, and the counting operations: [limit] ----

struct ValueCheckCase
{
    const char* m_name;
    DSIConnPropertyKey m_key;
    bool m_wide;
    // A lambda around the check gives the rows one common signature, whatever integer type the
    // checker's own method takes. The checker is const because the checks are const methods.
    std::function<void(const PSLimitChecker&, unsigned)> m_check;
    // Counts one more item. It is null in the size table, where calling it would throw
    // std::bad_function_call, so only a suite fed from COUNT_CASES may use it.
    std::function<void(PSLimitChecker&)> m_increment;
    const char* m_msgKey;
};

class ValueCheckTest : public ::testing::TestWithParam<ValueCheckCase>
{
protected:
    // Stores the limit first and builds the checker second; the other way round the constructor
    // would miss the limit. The connection comes from the caller, who can then keep it alive for
    // as long as the checker.
    std::unique_ptr<PSLimitChecker> Make(StubConnection& io_connection, unsigned in_limit, bool in_noLimits)
    {
        if (GetParam().m_wide)
        {
            io_connection.SetUInt32(GetParam().m_key, in_limit);
        }
        else
        {
            io_connection.SetUInt16(GetParam().m_key, static_cast<korva_uint16>(in_limit));
        }
        return std::make_unique<PSLimitChecker>(&io_connection, true, in_noLimits);
    }
};

// With a limit of 2, the value 2 passes and 3 raises. Unlike the text checks, these errors carry
// the limit alone, without the value that broke it.
TEST_P(ValueCheckTest, GreaterThanTheLimitRaisesWithTheLimit)
{
    StubConnection connection;
    std::unique_ptr<PSLimitChecker> checker = Make(connection, 2, false);
    EXPECT_FALSE(ErrorExpect::Run([&] { GetParam().m_check(*checker, 2); }).m_raised);
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { GetParam().m_check(*checker, 3); });
    EXPECT_EQ(GetParam().m_msgKey, raised.m_key);
    EXPECT_EQ(Korva::Support::DIAG_42000, raised.m_state);
    EXPECT_EQ(std::vector<std::string>{"2"}, raised.m_params);

    // The two disabled cases are a limit of 0 and a limit of 1 under the no-limits flag. Both get
    // 65535, the largest 16-bit value, which cannot wrap to a smaller number if the method takes a
    // 16-bit count.
    StubConnection zero;
    std::unique_ptr<PSLimitChecker> unlimited = Make(zero, 0, false);
    EXPECT_FALSE(ErrorExpect::Run([&] { GetParam().m_check(*unlimited, 65535); }).m_raised);
    StubConnection flagged;
    std::unique_ptr<PSLimitChecker> noLimits = Make(flagged, 1, true);
    EXPECT_FALSE(ErrorExpect::Run([&] { GetParam().m_check(*noLimits, 65535); }).m_raised);
}

// The three size limits are 32-bit properties and are checked against a finished total, so there
// is no counting operation to name and m_increment is null.
const ValueCheckCase SIZE_CASES[] = {
    ValueCheckCase{"StatementLen", DSI_MAX_STATEMENT_LEN, true,
                   [](const PSLimitChecker& c, unsigned v) { c.CheckMaxStatementLen(v); }, nullptr,
                   "MaxStatementLenExceeded"},
    ValueCheckCase{"RowSize", DSI_MAX_ROW_SIZE, true,
                   [](const PSLimitChecker& c, unsigned v) { c.CheckMaxRowSize(v); }, nullptr,
                   "MaxRowSizeExceeded"},
    ValueCheckCase{"IndexSize", DSI_MAX_INDEX_SIZE, true,
                   [](const PSLimitChecker& c, unsigned v) { c.CheckMaxIndexSize(v); }, nullptr,
                   "MaxIndexSizeExceeded"}};

// These limits can be tested in two ways: a total is passed to the check, or items are counted one
// at a time. Both ways must raise the same message, which is why a row has a single m_msgKey.
const ValueCheckCase COUNT_CASES[] = {
    ValueCheckCase{"TablesInSelect", DSI_MAX_TABLES_IN_SELECT, false,
                   [](const PSLimitChecker& c, unsigned v) { c.CheckMaxTablesInSelect(v); },
                   [](PSLimitChecker& c) { c.IncrementTablesInSelectCount(); }, "MaxTablesInSelectExceeded"},
    ValueCheckCase{"ColumnsInTable", DSI_MAX_COLUMNS_IN_TABLE, false,
                   [](const PSLimitChecker& c, unsigned v) { c.CheckMaxColumnsInTable(v); },
                   [](PSLimitChecker& c) { c.IncrementTableColumnsCount(); }, "MaxColumnsInTableExceeded"},
    ValueCheckCase{"ColumnsInSelect", DSI_MAX_COLUMNS_IN_SELECT, false,
                   [](const PSLimitChecker& c, unsigned v) { c.CheckMaxColumnsInSelect(v); },
                   [](PSLimitChecker& c) { c.IncrementSelectListColumnsCount(); },
                   "MaxColumnsInSelectExceeded"},
    ValueCheckCase{"ColumnsInOrderBy", DSI_MAX_COLUMNS_IN_ORDER_BY, false,
                   [](const PSLimitChecker& c, unsigned v) { c.CheckMaxColumnsInOrderBy(v); },
                   [](PSLimitChecker& c) { c.IncrementOrderByColumnsCount(); },
                   "MaxColumnsInOrderByExceeded"},
    ValueCheckCase{"ColumnsInGroupBy", DSI_MAX_COLUMNS_IN_GROUP_BY, false,
                   [](const PSLimitChecker& c, unsigned v) { c.CheckMaxColumnsInGroupBy(v); },
                   [](PSLimitChecker& c) { c.IncrementGroupByColumnsCount(); },
                   "MaxColumnsInGroupByExceeded"}};

// Serves the three instantiations below. The names need to be unique within one table, not across
// the two.
std::string ValueCheckName(const ::testing::TestParamInfo<ValueCheckCase>& in_info)
{
    return std::string(in_info.param.m_name);
}

// The error comes with the first item beyond the limit; Reset starts the count again.
class CountCheckTest : public ValueCheckTest
{
};

// With a limit of 2 the count goes to 1, 2 and 3, and the third call raises. The first two run
// outside ErrorExpect::Run, so an error that came too early would escape and fail the test.
TEST_P(CountCheckTest, CountingRaisesAtTheFirstItemBeyondTheLimit)
{
    StubConnection connection;
    std::unique_ptr<PSLimitChecker> checker = Make(connection, 2, false);
    GetParam().m_increment(*checker);
    GetParam().m_increment(*checker);
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { GetParam().m_increment(*checker); });
    EXPECT_EQ(GetParam().m_msgKey, raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"2"}, raised.m_params);

    // Two more items fit after Reset. Had the old count survived, the first of them would already
    // lie beyond the limit.
    checker->Reset();
    GetParam().m_increment(*checker);
    EXPECT_FALSE(ErrorExpect::Run([&] { GetParam().m_increment(*checker); }).m_raised);
}

// GoogleTest ties a test to the suite it is written for, so CountCheckTest inherits Make from
// ValueCheckTest but not its test. COUNT_CASES is therefore instantiated for both suites, while
// SIZE_CASES, with its null increments, goes to ValueCheckTest alone. The tables stand above these
// lines in the same file and so are initialised before they are read.
INSTANTIATE_TEST_SUITE_P(Sizes, ValueCheckTest, ::testing::ValuesIn(SIZE_CASES), ValueCheckName);
INSTANTIATE_TEST_SUITE_P(Counts, ValueCheckTest, ::testing::ValuesIn(COUNT_CASES), ValueCheckName);
INSTANTIATE_TEST_SUITE_P(Counts, CountCheckTest, ::testing::ValuesIn(COUNT_CASES), ValueCheckName);

// ---- Identifier length, keywords and what the flag changes ----

TEST(IdentifierLengthTest, AlwaysInForceAndCountsUtf16Units)
{
    StubConnection connection;
    connection.SetUInt16(DSI_MAX_IDENTIFIER_LEN, 3);
    // The same checks run with the flag off and on and must give the same results: the no-limits
    // flag does not lift this limit.
    for (bool noLimits : {false, true})
    {
        PSLimitChecker checker(&connection, true, noLimits);
        EXPECT_FALSE(ErrorExpect::Run([&] { checker.CheckMaxIdentifierLen(W("abc")); }).m_raised);
        // The quotes count towards the length: two letters and two quotes make 4 against a limit
        // of 3.
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { checker.CheckMaxIdentifierLen(W("\"ab\"")); });
        EXPECT_EQ("MaxIdentifierLenExceeded", raised.m_key);
        EXPECT_EQ((std::vector<std::string>{"\"ab\"", "3"}), raised.m_params);
        // One character outside the Basic Multilingual Plane counts two.
        EXPECT_FALSE(
            ErrorExpect::Run([&] { checker.CheckMaxIdentifierLen(W("a\xF0\x9F\x98\x80")); }).m_raised);
        // Two letters and the pair make 4, one too many. Counting characters would give 3 and let
        // this text pass; counting UTF-8 bytes would give 5 for the shorter text before it and
        // refuse that one.
        EXPECT_TRUE(
            ErrorExpect::Run([&] { checker.CheckMaxIdentifierLen(W("ab\xF0\x9F\x98\x80")); }).m_raised);
    }

    // For this limit, zero is a real maximum and not a sign for no limit: the empty text fits and
    // a single letter is too long.
    connection.SetUInt16(DSI_MAX_IDENTIFIER_LEN, 0);
    PSLimitChecker zero(&connection, true, false);
    EXPECT_FALSE(ErrorExpect::Run([&] { zero.CheckMaxIdentifierLen(W("")); }).m_raised);
    EXPECT_TRUE(ErrorExpect::Run([&] { zero.CheckMaxIdentifierLen(W("a")); }).m_raised);
}

struct KeywordCase
{
    // The list as the connection gives it, with commas between the keywords. A backslash before a
    // comma makes that comma part of the keyword.
    const char* m_keywords;
    const char* m_word;
    bool m_reserved;
};

class KeywordTest : public ::testing::TestWithParam<KeywordCase>
{
};

TEST_P(KeywordTest, ReservedInAnyLetterCase)
{
    StubConnection connection;
    connection.SetWString(DSI_KEYWORDS, GetParam().m_keywords);
    PSLimitChecker checker(&connection, true, false);
    ErrorExpect::Raised raised =
        ErrorExpect::Run([&] { checker.CheckKeywordViolation(W(GetParam().m_word)); });
    EXPECT_EQ(GetParam().m_reserved, raised.m_raised);
    if (GetParam().m_reserved)
    {
        EXPECT_EQ("ReservedKeywordUsed", raised.m_key);
        EXPECT_EQ(Korva::Support::DIAG_42000, raised.m_state);
        // The error returns the word as the caller wrote it: BeTa comes back as BeTa, not in the
        // letter case of the list.
        EXPECT_EQ(std::vector<std::string>{GetParam().m_word}, raised.m_params);
    }

    // The no-limits flag builds no keyword set.
    PSLimitChecker unchecked(&connection, true, true);
    EXPECT_FALSE(ErrorExpect::Run([&] { unchecked.CheckKeywordViolation(W(GetParam().m_word)); }).m_raised);
}

// Spaces after a comma are kept, so "ALPHA, BETA" reserves " beta" and not "beta". The escaped
// list holds two keywords, "A,B" and "C", so "a,b" is reserved and "a" is not. A repeated keyword
// does no harm, and an empty list reserves none of the words tried. Without a name function the
// cases are numbered from 0 by position, so a row put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Lists, KeywordTest,
    ::testing::Values(KeywordCase{"ALPHA,beta", "alpha", true}, KeywordCase{"ALPHA,beta", "BeTa", true},
                      KeywordCase{"ALPHA,beta", "gamma", false}, KeywordCase{"ALPHA, BETA", "beta", false},
                      KeywordCase{"ALPHA, BETA", " beta", true}, KeywordCase{"ALPHA,ALPHA", "Alpha", true},
                      KeywordCase{"A\\,B,C", "a,b", true}, KeywordCase{"A\\,B,C", "a", false},
                      KeywordCase{"", "alpha", false}));

TEST(LimitReadingTest, PropertiesAreReadInOrder)
{
    StubConnection connection;
    PSLimitChecker checker(&connection, true, false);
    // Comparing the vectors checks the sequence as well as the set: the keywords, the long-data
    // setting, five 32-bit limits, thirteen 16-bit limits and the identifier limit last. A
    // property added to the constructor, or read at another place, has to be entered here too.
    std::vector<StubConnection::Key> expected = {DSI_KEYWORDS,
                                                 DSI_MAX_ROW_SIZE_INCLUDES_LONG,
                                                 DSI_MAX_BINARY_LITERAL_LEN,
                                                 DSI_MAX_CHAR_LITERAL_LEN,
                                                 DSI_MAX_INDEX_SIZE,
                                                 DSI_MAX_ROW_SIZE,
                                                 DSI_MAX_STATEMENT_LEN,
                                                 DSI_MAX_CATALOG_NAME_LEN,
                                                 DSI_MAX_COLUMN_NAME_LEN,
                                                 DSI_MAX_COLUMNS_IN_GROUP_BY,
                                                 DSI_MAX_COLUMNS_IN_INDEX,
                                                 DSI_MAX_COLUMNS_IN_ORDER_BY,
                                                 DSI_MAX_COLUMNS_IN_SELECT,
                                                 DSI_MAX_COLUMNS_IN_TABLE,
                                                 DSI_MAX_CURSOR_NAME_LEN,
                                                 DSI_MAX_PROCEDURE_NAME_LEN,
                                                 DSI_MAX_SCHEMA_NAME_LEN,
                                                 DSI_MAX_TABLE_NAME_LEN,
                                                 DSI_MAX_TABLES_IN_SELECT,
                                                 DSI_MAX_USER_NAME_LEN,
                                                 DSI_MAX_IDENTIFIER_LEN};
    EXPECT_EQ(expected, connection.m_reads);
    // This stub was given no identifier limit, and the checker ends up with 255.
    EXPECT_EQ(255, checker.GetParserLimits().m_maxIdentifierLen);
    EXPECT_TRUE(checker.GetParseVendorStrings());

    // Under the no-limits flag the identifier limit is the one property read, in line with its
    // staying in force. The second constructor argument is independent of the flag and is what
    // GetParseVendorStrings returns.
    StubConnection flagged;
    PSLimitChecker noLimits(&flagged, false, true);
    EXPECT_EQ(std::vector<StubConnection::Key>{DSI_MAX_IDENTIFIER_LEN}, flagged.m_reads);
    EXPECT_FALSE(noLimits.GetParseVendorStrings());
}

TEST(LimitReadingTest, WideLimitAcceptsNarrowValueButNotOtherKinds)
{
    StubConnection connection;
    // A 16-bit value under the key of a 32-bit limit is accepted and widened.
    connection.SetUInt16(DSI_MAX_CHAR_LITERAL_LEN, 5);
    PSLimitChecker checker(&connection, true, false);
    EXPECT_EQ(5u, checker.GetParserLimits().m_maxCharLiteralLen);

    // The opposite direction is refused by kind and not by size: 5 would fit into 16 bits, yet the
    // constructor raises. That is why the checker is built inside the lambda.
    connection.SetUInt32(DSI_MAX_TABLE_NAME_LEN, 5);
    ErrorExpect::Raised raised =
        ErrorExpect::Run([&] { PSLimitChecker wrongKind(&connection, true, false); });
    EXPECT_EQ("InvalidOperation", raised.m_key);
}

} // namespace
} // namespace ZEVO_UNITY_ID
