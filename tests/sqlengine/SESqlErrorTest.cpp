/*
 * Checks how the SQL engine's errors are built and reported: the table that gives each error kind
 * its diagnostic state and message key, the exception types that carry them, and the message file
 * that must hold a text for the keys. Errors are either built and read directly or thrown inside
 * ErrorExpect::Run, whose Raised result exposes the component, state, key and parameters to
 * compare. Row and column numbers are read from a caught exception instead. The message file is
 * searched as plain text, so that test depends on the source tree being readable at run time.
 */
#include "ErrorExpect.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "SQLEngine/SEInvalidOperationException.h"
#include "sqlengine/SEInvalidParseTreeException.h"
#include "sqlengine/SELogicErrorException.h"
#include "sqlengine/SESqlErrorException.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;

namespace
{
// One expected row of the error table: the kind, and the diagnostic state and message key it must
// yield.
struct TableCase
{
    SESqlErrorType m_type;
    int m_state;
    const char* m_key;
};

// The fixture is empty because the kinds come in as parameters; a failure then names the one row
// that is wrong.
class SESqlErrorTableTest : public ::testing::TestWithParam<TableCase>
{
};

// An error built from a kind alone has no position, so row and column must both read -1.
TEST_P(SESqlErrorTableTest, KindGivesStateAndKey)
{
    SESqlError error(GetParam().m_type);
    EXPECT_EQ(GetParam().m_state, error.GetDiagState());
    EXPECT_EQ(GetParam().m_key, error.GetMsgKey().GetAsUTF8());
    EXPECT_EQ(-1, error.GetRowNumber());
    EXPECT_EQ(-1, error.GetColNumber());
}

// The first and last kind of each run of equal states, and the kinds the parser raises.
INSTANTIATE_TEST_SUITE_P(
    Rows, SESqlErrorTableTest,
    ::testing::Values(TableCase{static_cast<SESqlErrorType>(0), 16, "InvalidNumberParameters"},
                      TableCase{static_cast<SESqlErrorType>(6), 30, "RightDataTruncation"},
                      TableCase{static_cast<SESqlErrorType>(14), 36, "FractionalPrecisionRangeError"},
                      TableCase{static_cast<SESqlErrorType>(24), 55, "AggrFnAndSubQueryInGroupBy"},
                      TableCase{SE_ERR_MAX_CHAR_LITERAL_LEN_EXCEEDED, 55, "MaxCharLiteralLenExceeded"},
                      TableCase{SE_ERR_MAX_IDENTIFIER_LEN_EXCEEDED, 55, "MaxIdentifierLenExceeded"},
                      TableCase{SE_ERR_RESERVED_KEYWORD_USED, 55, "ReservedKeywordUsed"},
                      TableCase{SE_ERR_INVALID_SQL_DATA_TYPE_SPECIFIED, 55, "InvalidSqlDataTypeSpecified"},
                      TableCase{static_cast<SESqlErrorType>(99), 55, "CorrelationSpecInvalidNumColumns"},
                      TableCase{static_cast<SESqlErrorType>(105), 61, "MultiPartColNameNotBound"},
                      TableCase{static_cast<SESqlErrorType>(121), 63, "InvalidNumberTypeParameters"},
                      TableCase{static_cast<SESqlErrorType>(122), 66, "InvalidSqlDataType"},
                      TableCase{static_cast<SESqlErrorType>(123), 95, "InvalidOutputParameter"},
                      TableCase{static_cast<SESqlErrorType>(131), 101, "FeatureNotSupported"}));

// The table is indexed by the kind's numeric value, so a row inserted or moved without its
// enumerator would give every shifted kind another kind's state and key. The message file test
// below indexes the table the same way.
TEST(SESqlErrorTest, EveryRowDescribesItsOwnIndex)
{
    for (int i = 0; i < SE_ERR_COUNT; ++i)
    {
        EXPECT_EQ(i, SESqlError::s_errorTable[i].m_errorType);
    }
}

TEST(SESqlErrorTest, KindOutsideTableIsInvalidArgument)
{
    // Valid kinds run from 0 to SE_ERR_COUNT - 1, so these two are the nearest values outside on
    // either side.
    for (int kind : {-1, SE_ERR_COUNT})
    {
        ErrorExpect::Raised raised =
            ErrorExpect::Run([kind] { SESqlError error(static_cast<SESqlErrorType>(kind)); });
        EXPECT_EQ("InvalidArgument", raised.m_key);
        EXPECT_EQ(std::vector<std::string>{"SESqlError"}, ErrorExpect::WithoutLine(raised));
    }
}

// The state must come from the table: kind 6 has state 30, as in the parameterized rows above,
// while row -1 and column 3 are passed through unchanged.
TEST(SESqlErrorTest, ExceptionCarriesErrorRowAndColumn)
{
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [] {
            throw SESqlErrorException(SESqlError(static_cast<SESqlErrorType>(6), -1, 3),
                                      {korva_wstring("x")});
        });
    EXPECT_EQ(4, raised.m_component);
    EXPECT_EQ(30, raised.m_state);
    EXPECT_EQ("RightDataTruncation", raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"x"}, raised.m_params);
    // Thrown again and caught as the base type, because the row and column are read from the
    // exception itself. No parameters are given this time, so HasMessageParams must be false.
    try
    {
        throw SESqlErrorException(SESqlError(static_cast<SESqlErrorType>(6), -1, 3));
    }
    catch (const SESqlEngineException& e)
    {
        EXPECT_EQ(-1, e.GetRowNumber());
        EXPECT_EQ(3, e.GetColumnNumber());
        EXPECT_FALSE(e.HasMessageParams());
    }
}

// Invalid argument and invalid operation report component 3, whereas SQL errors report 4.
TEST(SESqlErrorTest, InternalFaultsUseSupportPackageAndGeneralError)
{
    ErrorExpect::Raised argument =
        ErrorExpect::Run([] { throw SEInvalidArgumentException(korva_wstring("InvalidArgument"), {}); });
    EXPECT_EQ(3, argument.m_component);
    EXPECT_EQ(Korva::Support::DIAG_HY000, argument.m_state);
    ErrorExpect::Raised operation =
        ErrorExpect::Run([] { throw SEInvalidOperationException(korva_wstring("InvalidOperation"), {}); });
    EXPECT_EQ(3, operation.m_component);
    EXPECT_EQ(Korva::Support::DIAG_HY000, operation.m_state);
    // Built from a bare key there is no kind to look up, so the state is the general error and not
    // one from the table.
    ErrorExpect::Raised sqlKey = ErrorExpect::Run([] { throw SESqlErrorException(korva_wstring("Some")); });
    EXPECT_EQ(4, sqlKey.m_component);
    EXPECT_EQ(Korva::Support::DIAG_HY000, sqlKey.m_state);
}

// Parse-tree and logic faults are the engine's own: its package, general error, its key constants.
TEST(SESqlErrorTest, ParseTreeAndLogicFaultsUseEnginePackage)
{
    ErrorExpect::Raised tree = ErrorExpect::Run(
        [] {
            throw SEInvalidParseTreeException(SE_EK_INVALID_PT, {korva_wstring("f"), korva_wstring("1")});
        });
    ErrorExpect::Raised logic = ErrorExpect::Run(
        [] {
            throw SELogicErrorException(SE_EK_LOGIC_ERROR, {korva_wstring("f"), korva_wstring("1")});
        });
    // Both exceptions must agree on everything but the key, so the shared expectations run over
    // copies of the two results and the keys are compared afterwards.
    for (const ErrorExpect::Raised& raised : {tree, logic})
    {
        EXPECT_EQ(4, raised.m_component);
        EXPECT_EQ(Korva::Support::DIAG_HY000, raised.m_state);
        EXPECT_EQ((std::vector<std::string>{"f", "1"}), raised.m_params);
    }
    EXPECT_EQ("InvalidParseTree", tree.m_key);
    EXPECT_EQ("LogicError", logic.m_key);
    // Checks that a logic error can be caught as SESqlEngineException, even with an empty
    // parameter list. An exception of another type would leave the test body and fail it.
    try
    {
        throw SELogicErrorException(SE_EK_LOGIC_ERROR, {});
    }
    catch (const SESqlEngineException&)
    {
        SUCCEED();
    }
}

// Every key of the engine's package that the parser or the execution tree raises has a text.
TEST(SESqlErrorTest, MessageFileHoldsRaisedKeys)
{
    std::ifstream file(std::string(ZEVO_SOURCE_DIR) + "/resources/messages/en-US/SQLEngineMessages.xml");
    // An assertion and not an expectation: it ends the test here, since searching the empty text
    // of an unopened file would only report every key as absent.
    ASSERT_TRUE(file.good());
    std::stringstream content;
    content << file.rdbuf();
    std::string text = content.str();
    EXPECT_NE(std::string::npos, text.find("<Package ID=\"4\""));
    std::set<std::string> keys;
    // Captures the word between the quotes, so Key="LogicError" yields LogicError. The file is not
    // parsed as XML, so a key written with other spacing or quotes would not be found.
    std::regex keyPattern("Key=\"(\\w+)\"");
    // The iterator refers to both text and keyPattern, which must stay alive and unchanged during
    // the loop. The default-constructed end marks the end of the matches.
    for (std::sregex_iterator it(text.begin(), text.end(), keyPattern), end; it != end; ++it)
    {
        // A set keeps one copy of each key, so the counts of 1 below prove that a key is present,
        // not that it occurs once in the file.
        keys.insert((*it)[1]);
    }
    // Walks the enumerators by value, both ends included, so a kind added between these two is
    // checked without touching the test.
    for (int kind = SE_ERR_MAX_BINARY_LITERAL_LEN_EXCEEDED; kind <= SE_ERR_INVALID_SQL_DATA_TYPE_SPECIFIED;
         ++kind)
    {
        EXPECT_EQ(1u, keys.count(SESqlError::s_errorTable[kind].m_msgKey))
            << SESqlError::s_errorTable[kind].m_msgKey;
    }
    // These keys are listed by name because they are looked up without going through a kind in the
    // error table.
    for (const char* key :
         {"MemAllocErr", "LexerScannerInitFail", "LexerScannerFatalError", "InvalidParseTree", "LogicError"})
    {
        EXPECT_EQ(1u, keys.count(key)) << key;
    }
    // And every key the execution tree raises while a statement runs, which the user reads.
    for (SESqlErrorType kind :
         {SE_ERR_INVALID_VALUE_SUB_QUERY, SE_ERR_RIGHT_DATA_TRUNCATION, SE_ERR_MAX_PRECISION_EXCEEDED,
          SE_ERR_SCALAR_FN_DOMAIN_ERROR, SE_ERR_SCALAR_FN_RANGE_ERROR, SE_ERR_SCALAR_FN_YEAR_RANGE_ERROR,
          SE_ERR_DIVISION_BY_ZERO, SE_ERR_LEADING_PRECISION_EXCEEDED, SE_ERR_INVALID_COLLATION_NAME,
          SE_ERR_INVALID_ARG_FOR_SOUND_EX_FN, SE_ERR_ROW_CONSTRUCTOR_NOT_SUPPORTED,
          SE_ERR_TABLE_OR_VIEW_ALREADY_EXISTS, SE_ERR_TABLE_OR_VIEW_NOT_FOUND, SE_ERR_INDEX_ALREADY_EXISTS,
          SE_ERR_INDEX_NOT_FOUND, SE_ERR_CANNOT_CREATE_COLLATOR})
    {
        EXPECT_EQ(1u, keys.count(SESqlError::s_errorTable[kind].m_msgKey))
            << SESqlError::s_errorTable[kind].m_msgKey;
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
