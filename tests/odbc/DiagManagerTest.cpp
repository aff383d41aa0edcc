// The diagnostics manager: what each post records, the order of records, the header and
// record fields, text truncation on reading, clearing and reuse, ODBC 2 mode and locales.
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/Exceptions/DataWarningOrError.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/Exceptions/ODBCInternalException.h"

#include "ODBCTestSupport.h"

#include <gtest/gtest.h>

#include <sqlext.h>

#include <climits>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Korva::ODBC;
using namespace Korva::ODBCTest;
using Korva::Support::DiagState;
using Korva::Support::ErrorException;
using Korva::Support::korva_wstring;
using Korva::Support::SQLState;

namespace
{
// Each test gets a fresh fixture: a platform scope for UTF-16 strings, a table of messages by
// locale and key, and one manager switched to ODBC 3 mode. A test posts through the manager and
// reads back through SQLGetDiagRecW and SQLGetDiagFieldW, mostly by way of the fixture's readers,
// so posting, ranking and reading are checked together. The parameterized suites run tables of
// post or read cases over the same fixture. Mode and locale are state of the manager, so when a
// test sets them relative to its posts matters.
const std::string TEXT_40 = "0123456789012345678901234567890123456789";

class DiagManagerTest : public ::testing::Test
{
protected:
    // The source must be filled before any keyed post, and the manager is made last because it
    // takes the source's address. Both locales of a key carry the same native code, so a change of
    // locale shows in the text alone. "Forty" and "WithParam" exist for the truncation and
    // substitution tests.
    DiagManagerTest() : m_platform(Korva::Support::ENC_UTF16_LE)
    {
        m_source.Add("en-US", "StrRightTruncWarn", "String data, right truncated.", 1209);
        m_source.Add("fr-FR", "StrRightTruncWarn", "Chaine tronquee.", 1209);
        m_source.Add("en-US", "GenErr", "General error.", 1205);
        m_source.Add("en-US", "Forty", TEXT_40, 77);
        m_source.Add("en-US", "WithParam", "Value %1% given.", 78);
        m_source.Add("fr-FR", "WithParam", "Valeur %1%.", 78);
        m_manager.reset(new DiagManager(&m_source, korva_wstring("server"), korva_wstring("conn")));
        // A new manager starts in ODBC 2 mode, as FreshManagerReportsODBC2States shows. Without
        // this call the expected states would read S1000 instead of HY000.
        m_manager->SetIs2x(false);
    }

    DiagManager& Manager() { return *m_manager; }

    // The SQLSTATEs of all records in reading order.
    std::vector<std::string> States()
    {
        // Record numbers start at 1 and the walk ends at the first SQL_NO_DATA, so an empty
        // manager gives an empty list. No text buffer is passed, which keeps a long message from
        // turning the return code into SQL_SUCCESS_WITH_INFO.
        std::vector<std::string> states;
        for (SQLSMALLINT rec = 1;; ++rec)
        {
            SQLWCHAR state[6] = {};
            SQLRETURN rc = Manager().SQLGetDiagRecW(rec, state, nullptr, nullptr, 0, nullptr);
            if (SQL_NO_DATA == rc)
            {
                return states;
            }
            EXPECT_EQ(SQL_SUCCESS, rc);
            states.push_back(ReadUnits(state, 2, 6));
        }
    }

    // Expects plain SQL_SUCCESS, so it suits messages that fit in 199 characters and a terminator.
    // SQLGetDiagRecW takes its buffer size in characters, hence 200 and not sizeof.
    std::string Text(SQLSMALLINT in_rec)
    {
        SQLWCHAR text[200] = {};
        SQLSMALLINT length = 0;
        EXPECT_EQ(SQL_SUCCESS, Manager().SQLGetDiagRecW(in_rec, nullptr, nullptr, text, 200, &length));
        return ReadUnits(text, 2, 200);
    }

    SQLINTEGER Native(SQLSMALLINT in_rec)
    {
        SQLINTEGER native = 0;
        EXPECT_EQ(SQL_SUCCESS, Manager().SQLGetDiagRecW(in_rec, nullptr, &native, nullptr, 0, nullptr));
        return native;
    }

    // SQLGetDiagFieldW counts in bytes both ways: the buffer is passed as sizeof(text), and
    // "HY000" must report a length of 10. The starting length of -99 exposes a read that succeeds
    // without writing its length.
    std::string StringField(SQLSMALLINT in_rec, SQLSMALLINT in_id)
    {
        SQLWCHAR text[100] = {};
        SQLSMALLINT length = -99;
        EXPECT_EQ(SQL_SUCCESS, Manager().SQLGetDiagFieldW(in_rec, in_id, text, sizeof(text), &length));
        std::string value = ReadUnits(text, 2, 100);
        EXPECT_EQ(static_cast<SQLSMALLINT>(2 * value.size()), length);
        return value;
    }

    // For 4-byte fields only. SQL_DIAG_ROW_NUMBER and the two row counts are SQLLEN, which is 8
    // bytes on 64-bit platforms and would overrun this variable, so the tests read those into an
    // SQLLEN of their own. The buffer length of 0 has no effect on an integer field.
    SQLINTEGER IntegerField(SQLSMALLINT in_rec, SQLSMALLINT in_id)
    {
        SQLINTEGER value = -99;
        EXPECT_EQ(SQL_SUCCESS, Manager().SQLGetDiagFieldW(in_rec, in_id, &value, 0, nullptr));
        return value;
    }

    // Members are destroyed in reverse order: the manager goes first, then the source it points
    // to, then the platform scope. Moving the manager above the source would leave it with a
    // dangling pointer during teardown.
    PlatformScope m_platform;
    TableMessageSource m_source;
    std::unique_ptr<DiagManager> m_manager;
};

// One sequence of posts on a manager in ODBC 3 mode, and the SQLSTATEs in reading order.
struct OrderCase
{
    // Becomes the test's name in the suite, so it has to be unique among the cases and made of
    // letters, digits or underscores.
    const char* m_name;
    std::function<void(DiagManager&)> m_posts;
    std::vector<std::string> m_expected;
};

// Posts with ready text, so no message lookup takes place. The 1 is the native code here, while in
// the posts that take a key the argument in the same position is the component id. Only state and
// row vary, as these are what the order depends on; the column stays at -1, meaning none.
void Error(DiagManager& io_manager, DiagState in_state, korva_int32 in_row)
{
    io_manager.PostPreformattedError(in_state, 1, korva_wstring("e"), in_row, -1);
}

void Warning(DiagManager& io_manager, DiagState in_state, korva_int32 in_row)
{
    io_manager.PostPreformattedWarning(in_state, 1, korva_wstring("w"), in_row, -1);
}

class RecordOrderTest : public DiagManagerTest, public ::testing::WithParamInterface<OrderCase>
{
};

// The fixture is rebuilt for each case, so the posts start from an empty manager and the expected
// list covers the whole content.
TEST_P(RecordOrderTest, ReadsInODBCOrder)
{
    GetParam().m_posts(Manager());
    EXPECT_EQ(GetParam().m_expected, States());
}

using namespace Korva::Support;

// The cases together fix the ranking. The lower row comes first, with -1 (no row) below row 1.
// Within a row come transaction errors, other errors with ISO states ahead of ODBC-specific ones,
// then class 02, then ordinary warnings. Most cases post in an order other than the expected one,
// so that a manager which merely kept the posting order would fail them.
INSTANTIATE_TEST_SUITE_P(
    Posts, RecordOrderTest,
    ::testing::Values(OrderCase{"ErrorBeforeWarningOfItsRow",
                                [](DiagManager& m)
                                {
                                    Warning(m, DIAG_01004, 1);
                                    Error(m, DIAG_22003, 1);
                                },
                                {"22003", "01004"}},
                      OrderCase{"NoRowNumberBeforeRowOne",
                                [](DiagManager& m)
                                {
                                    // The row decides before the state does: 25000 would lead
                                    // within a single row, yet the warning without a row is read
                                    // ahead of it.
                                    Error(m, DIAG_25000, 1);
                                    Warning(m, DIAG_01000, -1);
                                },
                                {"01000", "25000"}},
                      OrderCase{"LowerRowFirst",
                                [](DiagManager& m)
                                {
                                    // An error in row 2 is posted first and still follows a
                                    // warning in row 1, so severity counts only between records of
                                    // the same row.
                                    Error(m, DIAG_HY000, 2);
                                    Warning(m, DIAG_01004, 1);
                                },
                                {"01004", "HY000"}},
                      OrderCase{"TransactionThenISOThenODBCSpecific",
                                [](DiagManager& m)
                                {
                                    // The posting order is the exact reverse of the expected one,
                                    // so all three ranks have to be told apart.
                                    Error(m, DIAG_42S02, 1);
                                    Error(m, DIAG_HY000, 1);
                                    Error(m, DIAG_25000, 1);
                                },
                                {"25000", "HY000", "42S02"}},
                      OrderCase{"ODBCSpecificTransactionStatesAfterISOOnes",
                                [](DiagManager& m)
                                {
                                    // 25S01 is ODBC-specific and so follows the ISO transaction
                                    // state 40001, but as a transaction state it still precedes
                                    // HY000.
                                    Error(m, DIAG_HY000, 1);
                                    Error(m, DIAG_25S01, 1);
                                    Error(m, DIAG_40001, 1);
                                },
                                {"40001", "25S01", "HY000"}},
                      // 01S02 posted by state is ODBC-specific: ranked with the errors it does not precede.
                      OrderCase{"ODBCSpecificWarningAmongErrors",
                                [](DiagManager& m)
                                {
                                    Warning(m, DIAG_01000, 1);
                                    Warning(m, DIAG_01S02, 1);
                                    Error(m, DIAG_HY000, 1);
                                },
                                {"HY000", "01S02", "01000"}},
                      // By SQLSTATE the warning keeps DiagState 0 and so ranks as an ordinary warning.
                      OrderCase{"WarningBySQLStateIsOrdinary",
                                [](DiagManager& m)
                                {
                                    // This warning is posted first. If both had the same rank it
                                    // would also be read first; 01S07, posted by state, overtakes
                                    // it because only a post by DiagState gets the ODBC-specific
                                    // rank.
                                    m.PostPreformattedWarning(SQLState("01S02"), 1, korva_wstring("w"), 1,
                                                              -1);
                                    Warning(m, DIAG_01S07, 1);
                                },
                                {"01S07", "01S02"}},
                      OrderCase{"ClassTwoBetweenErrorsAndWarnings",
                                [](DiagManager& m)
                                {
                                    Warning(m, DIAG_01000, 1);
                                    m.PostPreformattedWarning(SQLState("02000"), 1, korva_wstring("w"), 1,
                                                              -1);
                                    Error(m, DIAG_HY000, 1);
                                },
                                {"HY000", "02000", "01000"}},
                      // A warning posted under an error state keeps the state's SQLSTATE and its rank.
                      OrderCase{"WarningUnderGeneralErrorRanksAsError",
                                [](DiagManager& m)
                                {
                                    Error(m, DIAG_42S02, 1);
                                    m.PostWarning(DIAG_HY000, 1, korva_wstring("w"), 1, -1);
                                },
                                {"HY000", "42S02"}},
                      OrderCase{"ResortedAfterALaterPost",
                                [](DiagManager& m)
                                {
                                    // The two warnings have equal rank and keep their posting
                                    // order, which is why 01004 stays ahead of 01000.
                                    Warning(m, DIAG_01004, 1);
                                    Warning(m, DIAG_01000, 1);
                                    EXPECT_EQ(2, m.GetNumberOfRecords());
                                    SQLWCHAR state[6];
                                    // Reading a record here makes the manager settle an order
                                    // before the next post. The error added afterwards must still
                                    // move to the front, so an order once computed cannot be kept
                                    // across a post.
                                    m.SQLGetDiagRecW(1, state, nullptr, nullptr, 0, nullptr);
                                    Error(m, DIAG_HY000, 1);
                                },
                                {"HY000", "01004", "01000"}}),
    [](const ::testing::TestParamInfo<OrderCase>& in_info) { return std::string(in_info.param.m_name); });

// What each post stores and reports, in both forms.
struct PostCase
{
    // The expected results of one post, made once per mode. The two state fields are the SQLSTATEs
    // for ODBC 3 and ODBC 2, while the subclass origin and the error flag must be the same in
    // both. An error flag of false means that the record counts as a warning.
    const char* m_name;
    std::function<void(DiagManager&)> m_post;
    const char* m_odbc3x;
    const char* m_odbc2x;
    const char* m_subclassOrigin;
    bool m_isError;
};

class PostStateTest : public DiagManagerTest, public ::testing::WithParamInterface<PostCase>
{
};

TEST_P(PostStateTest, ReportsTheStateOfEachMode)
{
    for (bool is2x : {false, true})
    {
        // One manager serves both passes, so the first pass's record has to go before record 1 is
        // read again. The mode must be set before the post, because a record keeps the form in
        // which it was posted.
        Manager().ClearRecords();
        Manager().SetIs2x(is2x);
        GetParam().m_post(Manager());
        EXPECT_EQ(std::vector<std::string>{is2x ? GetParam().m_odbc2x : GetParam().m_odbc3x}, States())
            << is2x;
        // The origin follows how the record was posted, not the SQLSTATE shown: 42S02 posted as an
        // error has origin "ODBC 3.0" even when it reads as S0002, but the same state posted as a
        // warning has "ISO 9075".
        EXPECT_EQ(GetParam().m_subclassOrigin, StringField(1, SQL_DIAG_SUBCLASS_ORIGIN));
        // Exactly one of the two queries may be true for a single record, so a post counted as
        // both or as neither fails.
        EXPECT_EQ(GetParam().m_isError, Manager().HasErrorRecords());
        EXPECT_EQ(!GetParam().m_isError, Manager().HasWarningRecords());
    }
}

// Builds an exception whose text comes from the message table, with no row and no column.
// AddErrorTakesTextNativeRowAndColumnOfTheException covers one that has them.
ErrorException KeyError(DiagState in_state)
{
    return ErrorException(in_state, 1, korva_wstring("GenErr"), -1, -1);
}

// A post by DiagState can change its SQLSTATE with the mode, as 42S02 becomes S0002. A post by
// SQLState is reported unchanged in both modes, as with ZV001, HY001 and 01S07. Errors posted
// under an unusable DiagState fall back to HY000, and warnings to 01000.
INSTANTIATE_TEST_SUITE_P(
    Posts, PostStateTest,
    ::testing::Values(
        PostCase{"AddErrorOfTableState",
                 [](DiagManager& m)
                 {
                     ErrorException e = KeyError(DIAG_42S02);
                     m.AddError(e);
                 },
                 "42S02", "S0002", "ODBC 3.0", true},
        // Warning states and states without a row are not errors: they become the general error.
        PostCase{"AddErrorOfWarningState",
                 [](DiagManager& m)
                 {
                     ErrorException e = KeyError(DIAG_01004);
                     m.AddError(e);
                 },
                 "HY000", "S1000", "ISO 9075", true},
        PostCase{"AddErrorOfStateAboveTable",
                 [](DiagManager& m)
                 {
                     ErrorException e = KeyError(static_cast<DiagState>(107));
                     m.AddError(e);
                 },
                 "HY000", "S1000", "ISO 9075", true},
        PostCase{"AddErrorOfNegativeState",
                 [](DiagManager& m)
                 {
                     ErrorException e = KeyError(static_cast<DiagState>(-4));
                     m.AddError(e);
                 },
                 "HY000", "S1000", "ISO 9075", true},
        PostCase{"AddErrorKeepsCustomState",
                 [](DiagManager& m)
                 {
                     // An SQLState that has no DiagState is kept as given, and is not replaced by
                     // the general error as an out-of-range DiagState is.
                     ErrorException e(SQLState("ZV001"), 1, korva_wstring("GenErr"), -1, -1);
                     m.AddError(e);
                 },
                 "ZV001", "ZV001", "ISO 9075", true},
        PostCase{"ODBCInternalException",
                 [](DiagManager& m)
                 {
                     ODBCInternalException e(korva_wstring("GenErr"));
                     m.AddError(e);
                 },
                 "HY000", "S1000", "ISO 9075", true},
        PostCase{"PreformattedErrorOfWarningState", [](DiagManager& m) { Error(m, DIAG_01S02, -1); }, "HY000",
                 "S1000", "ISO 9075", true},
        PostCase{"PreformattedErrorBySQLState",
                 [](DiagManager& m)
                 { m.PostPreformattedError(SQLState("HY001"), 1, korva_wstring("e"), -1, -1); },
                 "HY001", "HY001", "ISO 9075", true},
        PostCase{"WarningByODBCSpecificState", [](DiagManager& m) { Warning(m, DIAG_01S07, -1); }, "01S07",
                 "01000", "ODBC 3.0", false},
        PostCase{"WarningBySQLStateNeverConverted",
                 [](DiagManager& m) { m.PostWarning(SQLState("01S07"), 1, korva_wstring("GenErr"), -1, -1); },
                 "01S07", "01S07", "ISO 9075", false},
        // A warning keeps only a class 01 state: under 63 it stores 0 but reports HY000.
        PostCase{"WarningUnderErrorState",
                 [](DiagManager& m) { m.PostWarning(DIAG_HY000, 1, korva_wstring("GenErr"), -1, -1); },
                 "HY000", "S1000", "ISO 9075", false},
        PostCase{"WarningUnderODBCSpecificErrorState", [](DiagManager& m) { Warning(m, DIAG_42S02, -1); },
                 "42S02", "S0002", "ISO 9075", false},
        // States without a row are posted as the general warning, never looked up.
        PostCase{"WarningOfStateAboveTable",
                 [](DiagManager& m) { Warning(m, static_cast<DiagState>(500), -1); }, "01000", "01000",
                 "ISO 9075", false},
        PostCase{"WarningOfNegativeState",
                 [](DiagManager& m)
                 {
                     m.PostWarning(static_cast<DiagState>(-1), 1, korva_wstring("GenErr"),
                                   std::vector<korva_wstring>(), -1, -1);
                 },
                 "01000", "01000", "ISO 9075", false},
        PostCase{"TruncationWarningSameInBothForms",
                 [](DiagManager& m) {
                     m.PostWarning(DIAG_01004, 1, korva_wstring("StrRightTruncWarn"),
                                   std::vector<korva_wstring>(), -1, -1);
                 },
                 "01004", "01004", "ISO 9075", false},
        PostCase{"DataWarning",
                 [](DiagManager& m)
                 {
                     // The first argument decides between warning and error, and the record is
                     // counted accordingly: false here, true in the DataError case below.
                     DataWarningOrError w(false, DIAG_01004, korva_wstring("StrRightTruncWarn"), 2, 3);
                     m.PostDataWarningOrError(w);
                 },
                 "01004", "01004", "ISO 9075", false},
        PostCase{"DataError",
                 [](DiagManager& m)
                 {
                     DataWarningOrError e(true, DIAG_22002, korva_wstring("GenErr"), 2, 3);
                     m.PostDataWarningOrError(e);
                 },
                 "22002", "S1000", "ISO 9075", true}),
    [](const ::testing::TestParamInfo<PostCase>& in_info) { return std::string(in_info.param.m_name); });

TEST_F(DiagManagerTest, FreshManagerReportsODBC2States)
{
    // Built apart from the fixture's manager so that nothing has called SetIs2x on it. HY001 then
    // reads as S1001.
    DiagManager fresh(&m_source, korva_wstring(), korva_wstring());
    EXPECT_TRUE(fresh.Is2x());
    ErrorException e = KeyError(DIAG_HY001);
    fresh.AddError(e);
    SQLWCHAR state[6] = {};
    ASSERT_EQ(SQL_SUCCESS, fresh.SQLGetDiagRecW(1, state, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ("S1001", ReadUnits(state, 2, 6));
}

TEST_F(DiagManagerTest, AddErrorTakesTextNativeRowAndColumnOfTheException)
{
    // The parameter replaces %1%, giving "Value 42 given." The native code expected below is 78,
    // from the message table, and not the 1 passed here. Row 7 and column 2 differ, so swapping
    // them would be noticed.
    ErrorException e(DIAG_22003, 1, korva_wstring("WithParam"), {korva_wstring("42")}, 7, 2);
    Manager().AddError(e);
    EXPECT_EQ("Value 42 given.", Text(1));
    EXPECT_EQ(78, Native(1));
    EXPECT_EQ(2, IntegerField(1, SQL_DIAG_COLUMN_NUMBER));
    SQLLEN row = 0;
    ASSERT_EQ(SQL_SUCCESS, Manager().SQLGetDiagFieldW(1, SQL_DIAG_ROW_NUMBER, &row, 0, nullptr));
    EXPECT_EQ(7, row);
}

TEST_F(DiagManagerTest, InternalExceptionHasNoRowOrColumn)
{
    ODBCInternalException e(korva_wstring("GenErr"));
    Manager().AddError(e);
    EXPECT_EQ("General error.", Text(1));
    EXPECT_EQ(-1, IntegerField(1, SQL_DIAG_COLUMN_NUMBER));
    SQLLEN row = 0;
    ASSERT_EQ(SQL_SUCCESS, Manager().SQLGetDiagFieldW(1, SQL_DIAG_ROW_NUMBER, &row, 0, nullptr));
    EXPECT_EQ(-1, row);
}

TEST_F(DiagManagerTest, UnknownKeyStillPostsWithNativeMinusOne)
{
    // A failed lookup must not lose the diagnostic: the application still gets a record, and its
    // native code of -1 marks that no message was found.
    Manager().PostWarning(DIAG_01000, 1, korva_wstring("NoSuchKey"), -1, -1);
    ASSERT_EQ(1, Manager().GetNumberOfRecords());
    EXPECT_EQ(-1, Native(1));
}

TEST_F(DiagManagerTest, WarningWithParametersLooksUpInTheManagersLocale)
{
    // The locale has to be set before the post, since the text with its parameters filled in is
    // looked up at that point. The component id 5 is passed on to the source, which remembers the
    // last one it was asked for.
    Manager().SetLocale("fr-FR");
    Manager().PostWarning(DIAG_01000, 5, korva_wstring("WithParam"), {korva_wstring("x")}, 4, 1);
    EXPECT_EQ("Valeur x.", Text(1));
    EXPECT_EQ(5, m_source.m_lastComponentId);
    EXPECT_EQ(1, IntegerField(1, SQL_DIAG_COLUMN_NUMBER));
}

// The truncation warning's text is looked up at the first truncation posted, once; the record
// shows the text of the locale in force when it is read.
TEST_F(DiagManagerTest, TruncationWarningLooksItsTextUpOnce)
{
    // Only the difference from this baseline is checked, so the result does not depend on what the
    // fixture did with the source before. Three posts may add one lookup between them.
    const int lookups = m_source.m_lookups;
    for (int post = 0; post < 3; ++post)
    {
        Manager().PostWarning(DIAG_01004, 1, korva_wstring("StrRightTruncWarn"), std::vector<korva_wstring>(),
                              -1, -1);
    }
    EXPECT_EQ(lookups + 1, m_source.m_lookups);
    EXPECT_EQ("String data, right truncated.", Text(1));
    EXPECT_EQ(1209, Native(1));
    // Changing the locale replaces the text of truncation records already posted. Records 1 and 3
    // are both read to show that the change reaches more than the first.
    Manager().SetLocale("fr-FR");
    EXPECT_EQ("Chaine tronquee.", Text(1));
    EXPECT_EQ("Chaine tronquee.", Text(3));
}

// A handle that posts no record costs no message lookup, whatever else is done with its
// diagnostics: every statement has five of them, made and given the connection's locale.
TEST_F(DiagManagerTest, NothingIsLookedUpUntilARecordIsPosted)
{
    const struct
    {
        const char* m_name;
        std::function<void(DiagManager&)> m_use;
        // Lookups expected from the making of the manager to the end of its use. The last case
        // costs two: one at the first truncation, and one more when the locale changes, even
        // though nothing is read.
        int m_lookups;
    } cases[] = {
        {"made", [](DiagManager&) {}, 0},
        {"locale set", [](DiagManager& io_manager) { io_manager.SetLocale("fr-FR"); }, 0},
        {"locale set twice",
         [](DiagManager& io_manager)
         {
             io_manager.SetLocale("fr-FR");
             io_manager.SetLocale("en-US");
         },
         0},
        {"cleared", [](DiagManager& io_manager) { io_manager.ClearRecords(); }, 0},
        {"preformatted record", [](DiagManager& io_manager) { Warning(io_manager, DIAG_01000, -1); }, 0},
        {"keyed warning",
         [](DiagManager& io_manager)
         { io_manager.PostWarning(DIAG_01000, 1, korva_wstring("GenErr"), -1, -1); },
         1},
        {"truncation then locale",
         [](DiagManager& io_manager)
         {
             io_manager.PostWarning(DIAG_01004, 1, korva_wstring("StrRightTruncWarn"),
                                    std::vector<korva_wstring>(), -1, -1);
             io_manager.SetLocale("fr-FR");
         },
         2},
    };
    for (const auto& c : cases)
    {
        // Taken before the constructor runs, so a lookup made while the manager is being built
        // would count against the case. Each case has a manager of its own, because a truncation
        // text already loaded would hide a later lookup.
        const int before = m_source.m_lookups;
        DiagManager manager(&m_source, korva_wstring("server"), korva_wstring("conn"));
        c.m_use(manager);
        EXPECT_EQ(c.m_lookups, m_source.m_lookups - before) << c.m_name;
    }
}

TEST_F(DiagManagerTest, ExceptionWarningDropsItsRowAndColumn)
{
    // The exception's own state, 22003, is dropped in favour of the one given to PostWarning. Row
    // 5 and column 6 are set so that losing them can be seen: the column reads -1 afterwards.
    ErrorException keyed(DIAG_22003, 1, korva_wstring("WithParam"), {korva_wstring("9")}, 5, 6);
    Manager().PostWarning(keyed, DIAG_01S07);
    // The leading true marks the text as ready: it is shown as it stands, with 31 as the native
    // code and no lookup. In the keyed exception above, the number in that place is the component
    // id and the native code comes from the table.
    ErrorException ready(true, DIAG_HY000, 31, korva_wstring("ready text"), 5, 6);
    Manager().PostWarning(ready, SQLState("01XYZ"));
    ASSERT_EQ(2, Manager().GetNumberOfRecords());
    // 01S07 by state is ODBC-specific and comes first.
    EXPECT_EQ((std::vector<std::string>{"01S07", "01XYZ"}), States());
    EXPECT_EQ("Value 9 given.", Text(1));
    EXPECT_EQ("ready text", Text(2));
    EXPECT_EQ(31, Native(2));
    for (SQLSMALLINT rec : {1, 2})
    {
        EXPECT_EQ(-1, IntegerField(rec, SQL_DIAG_COLUMN_NUMBER));
    }
}

TEST_F(DiagManagerTest, HasRecordWithODBC3xStateComparesInTheManagersForm)
{
    // In ODBC 2 mode the 42S02 record reads as S0002, but callers still ask for it by its ODBC 3
    // state. The query for 01S05 shows that a record of the same class is not enough for a match.
    Manager().SetIs2x(true);
    Warning(Manager(), DIAG_01S00, -1);
    Error(Manager(), DIAG_42S02, -1);
    EXPECT_TRUE(Manager().HasRecordWithODBC3xState(SQLState("01S00")));
    EXPECT_TRUE(Manager().HasRecordWithODBC3xState(SQLState("42S02")));
    EXPECT_FALSE(Manager().HasRecordWithODBC3xState(SQLState("01S05")));
    Manager().ClearRecords();
    EXPECT_FALSE(Manager().HasRecordWithODBC3xState(SQLState("01S00")));
}

TEST_F(DiagManagerTest, ClearingEmptiesAndRecordsAreReused)
{
    Error(Manager(), DIAG_HY000, 1);
    Warning(Manager(), DIAG_01004, 1);
    Manager().ClearRecords();
    EXPECT_FALSE(Manager().HasWarningRecords());
    EXPECT_FALSE(Manager().HasErrorRecords());
    EXPECT_EQ(0, Manager().GetNumberOfRecords());
    SQLWCHAR state[6];
    EXPECT_EQ(SQL_NO_DATA, Manager().SQLGetDiagRecW(1, state, nullptr, nullptr, 0, nullptr));

    // After the clear, this record must take nothing from the two posted before it: state, text,
    // native code and column are each checked. The loop further down then posts five records, more
    // than were held at any earlier point, so the manager has to reuse and grow.
    Manager().PostPreformattedWarning(DIAG_01S02, 3, korva_wstring("again"), -1, -1);
    EXPECT_EQ(std::vector<std::string>{"01S02"}, States());
    EXPECT_EQ("again", Text(1));
    EXPECT_EQ(3, Native(1));
    // A reused record forgets what it held.
    EXPECT_EQ(-1, IntegerField(1, SQL_DIAG_COLUMN_NUMBER));
    Manager().ClearRecords();
    for (int i = 0; i < 5; ++i)
    {
        Error(Manager(), DIAG_HY000, i);
    }
    EXPECT_EQ(5, Manager().GetNumberOfRecords());
}

TEST_F(DiagManagerTest, SetIs2xAffectsOnlyLaterRecords)
{
    // The SQLSTATE is fixed when the record is posted, so the first record still reads HY000 after
    // the switch. Rows 1 and 2 keep the reading order equal to the posting order.
    Error(Manager(), DIAG_HY000, 1);
    Manager().SetIs2x(true);
    Error(Manager(), DIAG_HY000, 2);
    EXPECT_EQ((std::vector<std::string>{"HY000", "S1000"}), States());
}

TEST_F(DiagManagerTest, HeaderFields)
{
    Error(Manager(), DIAG_HY000, 1);
    Error(Manager(), DIAG_HY000, 2);
    // Header fields ignore the record number.
    for (SQLSMALLINT rec : {0, -3, 1, 9})
    {
        // The reader expects SQL_SUCCESS even for records 0, -3 and 9, which would be refused or
        // give SQL_NO_DATA for a record field. The count is 2 whichever number is passed.
        EXPECT_EQ(2, IntegerField(rec, SQL_DIAG_NUMBER)) << rec;
        EXPECT_EQ(0, IntegerField(rec, SQL_DIAG_DYNAMIC_FUNCTION_CODE)) << rec;
        for (SQLSMALLINT id : {SQLSMALLINT(SQL_DIAG_ROW_COUNT), SQLSMALLINT(SQL_DIAG_CURSOR_ROW_COUNT)})
        {
            // SQLLEN fields: every byte is written.
            SQLLEN count = -1;
            EXPECT_EQ(SQL_SUCCESS, Manager().SQLGetDiagFieldW(rec, id, &count, 0, nullptr));
            EXPECT_EQ(0, count);
        }
        // Filled with non-zero units so that the terminator of the empty string is seen to be
        // written. The length of -99 must likewise become 0.
        SQLWCHAR text[4] = {1, 1, 1, 1};
        SQLSMALLINT length = -99;
        EXPECT_EQ(SQL_SUCCESS,
                  Manager().SQLGetDiagFieldW(rec, SQL_DIAG_DYNAMIC_FUNCTION, text, sizeof(text), &length));
        EXPECT_EQ(0, text[0]);
        EXPECT_EQ(0, length);
    }
    // Without a buffer the dynamic function writes nothing, not even its length.
    SQLSMALLINT length = -99;
    EXPECT_EQ(SQL_SUCCESS, Manager().SQLGetDiagFieldW(0, SQL_DIAG_DYNAMIC_FUNCTION, nullptr, 10, &length));
    EXPECT_EQ(-99, length);
}

TEST_F(DiagManagerTest, RecordFields)
{
    // Native code, row and column are all different, so a field that returned its neighbour's
    // value would fail.
    Manager().PostPreformattedError(DIAG_IM007, 12, korva_wstring("txt"), 4, 5);
    EXPECT_EQ("IM007", StringField(1, SQL_DIAG_SQLSTATE));
    EXPECT_EQ(12, IntegerField(1, SQL_DIAG_NATIVE));
    EXPECT_EQ("txt", StringField(1, SQL_DIAG_MESSAGE_TEXT));
    EXPECT_EQ("ODBC 3.0", StringField(1, SQL_DIAG_CLASS_ORIGIN));
    EXPECT_EQ("ODBC 3.0", StringField(1, SQL_DIAG_SUBCLASS_ORIGIN));
    EXPECT_EQ("conn", StringField(1, SQL_DIAG_CONNECTION_NAME));
    EXPECT_EQ("server", StringField(1, SQL_DIAG_SERVER_NAME));
    EXPECT_EQ(5, IntegerField(1, SQL_DIAG_COLUMN_NUMBER));
    SQLLEN row = -1;
    // Sets every byte so that a partial write shows. With an 8-byte SQLLEN, writing just the low
    // four bytes of the value 4 would leave the upper half at 0xFFFFFFFF and give a large negative
    // number.
    std::memset(&row, 0xFF, sizeof(row));
    ASSERT_EQ(SQL_SUCCESS, Manager().SQLGetDiagFieldW(1, SQL_DIAG_ROW_NUMBER, &row, 0, nullptr));
    EXPECT_EQ(4, row);
}

// One call of SQLGetDiagFieldW against a manager that holds a single warning: record 1 exists and
// record 2 is past the end. The buffer length is in bytes.
struct FieldReadCase
{
    const char* m_name;
    SQLSMALLINT m_rec;
    SQLSMALLINT m_id;
    SQLSMALLINT m_bufferLength;
    SQLRETURN m_expected;
};

class FieldReadTest : public DiagManagerTest, public ::testing::WithParamInterface<FieldReadCase>
{
};

// Refused reads post nothing and leave the records as they were.
TEST_P(FieldReadTest, ReturnCode)
{
    Manager().PostPreformattedWarning(DIAG_01000, 1, korva_wstring("w"), -1, -1);
    // Twenty units are 40 bytes, the length most cases pass. It is larger than any field that is
    // read here.
    SQLWCHAR buffer[20];
    SQLSMALLINT length = 0;
    EXPECT_EQ(GetParam().m_expected, Manager().SQLGetDiagFieldW(GetParam().m_rec, GetParam().m_id, buffer,
                                                                GetParam().m_bufferLength, &length));
    EXPECT_EQ(1, Manager().GetNumberOfRecords());
    EXPECT_TRUE(Manager().HasWarningRecords());
    EXPECT_FALSE(Manager().HasErrorRecords());
}

// The cases also fix the order of the checks. A record number below 1 is an error, and one past
// the end gives SQL_NO_DATA even for an identifier that would be refused on record 1. A negative
// length matters only for text, where SQL_NTS gets no special treatment. In TextCut, 6 bytes hold
// two characters and the terminator, so the origin is cut.
INSTANTIATE_TEST_SUITE_P(
    Reads, FieldReadTest,
    ::testing::Values(FieldReadCase{"NumberWithRecordZero", 0, SQL_DIAG_NUMBER, 40, SQL_SUCCESS},
                      FieldReadCase{"StateWithRecordZero", 0, SQL_DIAG_SQLSTATE, 40, SQL_ERROR},
                      FieldReadCase{"StateWithNegativeRecord", -1, SQL_DIAG_SQLSTATE, 40, SQL_ERROR},
                      FieldReadCase{"StatePastLastRecord", 2, SQL_DIAG_SQLSTATE, 40, SQL_NO_DATA},
                      FieldReadCase{"ReturnCodeIsRefused", 1, SQL_DIAG_RETURNCODE, 40, SQL_ERROR},
                      FieldReadCase{"UnknownIdentifier", 1, 99, 40, SQL_ERROR},
                      FieldReadCase{"ReturnCodePastLastRecord", 2, SQL_DIAG_RETURNCODE, 40, SQL_NO_DATA},
                      FieldReadCase{"UnknownIdentifierPastLastRecord", 2, 99, 40, SQL_NO_DATA},
                      FieldReadCase{"NegativeLengthForText", 1, SQL_DIAG_MESSAGE_TEXT, -1, SQL_ERROR},
                      FieldReadCase{"NullTerminatedLengthForText", 1, SQL_DIAG_SQLSTATE, SQL_NTS, SQL_ERROR},
                      FieldReadCase{"NegativeLengthForInteger", 1, SQL_DIAG_NATIVE, -1, SQL_SUCCESS},
                      FieldReadCase{"TextCut", 1, SQL_DIAG_CLASS_ORIGIN, 6, SQL_SUCCESS_WITH_INFO}),
    [](const ::testing::TestParamInfo<FieldReadCase>& in_info) { return std::string(in_info.param.m_name); });

TEST_F(DiagManagerTest, MessageCutToTheBufferReportsFullLength)
{
    Manager().PostWarning(DIAG_01000, 1, korva_wstring("Forty"), -1, -1);
    SQLWCHAR text[12];
    // The fill pattern shows where writing stops: with 10 characters of space, nine are text,
    // text[9] is the terminator and text[10] must still hold 0xCCCC.
    std::memset(text, 0xCC, sizeof(text));
    SQLSMALLINT length = 0;
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, Manager().SQLGetDiagRecW(1, nullptr, nullptr, text, 10, &length));
    EXPECT_EQ(TEXT_40.substr(0, 9), ReadUnits(text, 2, 10));
    EXPECT_EQ(0, text[9]);
    EXPECT_EQ(0xCCCC, text[10]);
    EXPECT_EQ(40, length);
    // Reading posts no truncation record.
    EXPECT_EQ(1, Manager().GetNumberOfRecords());

    // In bytes through the field reader.
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, Manager().SQLGetDiagFieldW(1, SQL_DIAG_MESSAGE_TEXT, text, 10, &length));
    // The same argument of 10 now means bytes, so five units fit: four characters and the
    // terminator. The full length is likewise in bytes, 80 for 40 characters.
    EXPECT_EQ(TEXT_40.substr(0, 4), ReadUnits(text, 2, 10));
    EXPECT_EQ(80, length);

    // A null buffer gets only the length.
    EXPECT_EQ(SQL_SUCCESS, Manager().SQLGetDiagRecW(1, nullptr, nullptr, nullptr, 0, &length));
    EXPECT_EQ(40, length);
}

TEST_F(DiagManagerTest, DiagRecWithNegativeLengthFailsAfterStateAndNative)
{
    Manager().PostPreformattedError(DIAG_42S02, 55, korva_wstring("txt"), -1, -1);
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR text[10];
    // Stays at -99 because the call fails on the negative text length before it reports one. The
    // state and the native code are written by then, so a caller can receive valid values together
    // with SQL_ERROR.
    SQLSMALLINT length = -99;
    EXPECT_EQ(SQL_ERROR, Manager().SQLGetDiagRecW(1, state, &native, text, -1, &length));
    EXPECT_EQ("42S02", ReadUnits(state, 2, 6));
    EXPECT_EQ(55, native);
    EXPECT_EQ(-99, length);
    EXPECT_EQ(1, Manager().GetNumberOfRecords());
}

TEST_F(DiagManagerTest, DiagRecRecordNumbers)
{
    Manager().PostPreformattedError(DIAG_42S02, 55, korva_wstring("txt"), -1, -1);
    SQLWCHAR state[6];
    EXPECT_EQ(SQL_ERROR, Manager().SQLGetDiagRecW(0, state, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(SQL_ERROR, Manager().SQLGetDiagRecW(-2, state, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(SQL_NO_DATA, Manager().SQLGetDiagRecW(2, state, nullptr, nullptr, 0, nullptr));
    // Nothing asked for: success without reading the text.
    EXPECT_EQ(SQL_SUCCESS, Manager().SQLGetDiagRecW(1, nullptr, nullptr, nullptr, -1, nullptr));
}

// A text longer than a SQLSMALLINT can count reports the largest count, never a wrapped one.
// A record keeps at most 4,096 characters of its text, the last three "..." when it was cut: some
// clients size a buffer from the length reported and fail near ODBC's largest. A pair of
// surrogates is never split.
TEST_F(DiagManagerTest, ALongTextIsCutWithAMark)
{
    // A cut text keeps at most 4096 - 3 = 4093 units before the mark. In the second case unit 4093
    // is the first half of a surrogate pair, so 4092 units are kept and the result is 4095 long.
    // The last two cases, 4095 and exactly 4096 units, stay whole and have no mark.
    const struct
    {
        std::string m_text;    // UTF-8
        std::size_t m_units;   // its length in UTF-16 units
        std::u16string m_kept; // without the mark
    } cases[] = {
        {std::string(40000, 'x'), 40000, std::u16string(4093, u'x')},
        {std::string(4092, 'x') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 4098,
         std::u16string(4092, u'x')},
        {std::string(4091, 'x') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 4095,
         std::u16string(4091, u'x') + u"\U0001F600\U0001F600"},
        {std::string(4096, 'y'), 4096, std::u16string(4096, u'y')},
    };
    for (const auto& c : cases)
    {
        // Each text is read as record 1, so the previous one has to be removed first.
        Manager().ClearRecords();
        Manager().PostPreformattedWarning(
            DIAG_01000, 1,
            korva_wstring(reinterpret_cast<const unsigned char*>(c.m_text.data()),
                          static_cast<korva_int32>(c.m_text.size()), Korva::Support::ENC_UTF8),
            -1, -1);
        const bool isCut = c.m_units > 4096;
        const std::u16string expected = c.m_kept + (isCut ? u"..." : u"");
        SQLSMALLINT length = 0;
        EXPECT_EQ(SQL_SUCCESS, Manager().SQLGetDiagRecW(1, nullptr, nullptr, nullptr, 0, &length));
        EXPECT_EQ(static_cast<SQLSMALLINT>(expected.size()), length);
        // Larger than the longest text kept plus its terminator, so any shortening seen comes from
        // the record and not from the buffer, and the call must return plain SQL_SUCCESS.
        std::vector<SQLWCHAR> text(5000, 0);
        EXPECT_EQ(SQL_SUCCESS, Manager().SQLGetDiagRecW(1, nullptr, nullptr, text.data(),
                                                        static_cast<SQLSMALLINT>(text.size()), &length));
        EXPECT_TRUE(std::u16string(reinterpret_cast<const char16_t*>(text.data()),
                                   static_cast<size_t>(length)) == expected);
        // A null buffer asks for the length alone, this time in bytes: 8192 for a text of 4096
        // units, which still fits in an SQLSMALLINT.
        EXPECT_EQ(SQL_SUCCESS, Manager().SQLGetDiagFieldW(1, SQL_DIAG_MESSAGE_TEXT, nullptr, 0, &length));
        EXPECT_EQ(static_cast<SQLSMALLINT>(expected.size() * sizeof(SQLWCHAR)), length);
    }
}
} // namespace
