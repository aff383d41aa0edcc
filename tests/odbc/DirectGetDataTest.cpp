// SQLGetData's direct road over the test store's direct values: every case it leaves to the full
// road is left for its own reason with nothing written, and each call, served or left, answers as
// ODBC says SQLGetData answers, alike with and without the direct road under it.
#include "ConnectionTestSupport.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "odbc/Statement/StatementLeanFrame.h"
#include "support/ILogger.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Korva;
using namespace Korva::ODBC;
using namespace Korva::ODBCTest;

namespace
{
constexpr SQLLEN UNTOUCHED = -77;
constexpr unsigned char FILL = 0xBE;

// The statement's situation before the call asked, as an application reaches it.
enum class Before
{
    ALLOCATED,        // nothing executed (S1)
    EXECUTED,         // executed, not fetched (S5)
    ON_ROW,           // the first row fetched (S6)
    ROWSET_OF_TWO,    // both rows fetched as one rowset
    PAST_END,         // fetched until SQL_NO_DATA
    COLUMN_2_BOUND,   // column 2 bound, then the first row fetched
    AFTER_COLUMN_3,   // on the first row, column 3 read
    AFTER_COLUMN_1,   // on the first row, column 1 read
    AFTER_PIECE_OF_2, // on the first row, the first piece of column 2 read (01004), then a call that
                      // clears the records
    WITH_RECORDS,     // on the first row, column 2 read cut, its 01004 still on the statement
    TRACE_LOG         // on the first row, the log at trace level
};

struct Case
{
    const char* m_name;
    Before m_before;
    SQLUSMALLINT m_column;
    SQLSMALLINT m_cType;
    SQLLEN m_bufferLength;
    bool m_hasBuffer;
    bool m_hasIndicator;
    DirectGetDataStep m_step;
    // The ODBC answer: "<return code> <SQLSTATE of the first record>", the value as text (a
    // character buffer's text, a number's digits) and the length or indicator (UNTOUCHED where
    // the call fails or finds no data).
    std::string m_outcome;
    std::string m_value;
    SQLLEN m_lengthOrIndicator;
};

// The first row: N 7, T "seven", M NULL; the second: 8, "eight", 9. SQLGetData restricted as the
// test store leaves it (unbound columns after the bound ones, in ascending order).
const std::vector<Case>& Cases()
{
    using S = DirectGetDataStep;
    static const std::vector<Case> cases = {
        // Served: the natural pairs, whole.
        {"integer", Before::ON_ROW, 1, SQL_C_SLONG, 4, true, true, S::SERVED, "0 ", "7", 4},
        {"integer as SQL_C_LONG", Before::ON_ROW, 1, SQL_C_LONG, 4, true, true, S::SERVED, "0 ", "7", 4},
        {"integer with no room given", Before::ON_ROW, 1, SQL_C_SLONG, 0, true, true, S::SERVED, "0 ", "7",
         4},
        {"integer without indicator", Before::ON_ROW, 1, SQL_C_SLONG, 4, true, false, S::SERVED, "0 ", "7",
         UNTOUCHED},
        {"text that fits", Before::ON_ROW, 2, SQL_C_CHAR, 6, true, true, S::SERVED, "0 ", "seven", 5},
        {"NULL with indicator", Before::ON_ROW, 3, SQL_C_SLONG, 4, true, true, S::SERVED, "0 ", "",
         SQL_NULL_DATA},
        // Left to the full frame, which has work of its own.
        {"records of an earlier call", Before::WITH_RECORDS, 3, SQL_C_SLONG, 4, true, true, S::FRAME_WORK,
         "0 ", "", SQL_NULL_DATA},
        {"log at trace level", Before::TRACE_LOG, 1, SQL_C_SLONG, 4, true, true, S::FRAME_WORK, "0 ", "7", 4},
        // Left to the state.
        {"allocated statement", Before::ALLOCATED, 1, SQL_C_SLONG, 4, true, true, S::NO_CURRENT_ROW,
         "-1 HY010", "", UNTOUCHED},
        {"executed, not fetched", Before::EXECUTED, 1, SQL_C_SLONG, 4, true, true, S::NO_CURRENT_ROW,
         "-1 24000", "", UNTOUCHED},
        // A type to resolve.
        {"SQL_C_DEFAULT", Before::ON_ROW, 1, SQL_C_DEFAULT, 4, true, true, S::TYPE_TO_RESOLVE, "0 ", "7", 4},
        {"SQL_ARD_TYPE without a record", Before::ON_ROW, 1, SQL_ARD_TYPE, 4, true, true, S::TYPE_TO_RESOLVE,
         "-1 07009", "", UNTOUCHED},
        // The cursor's refusals.
        {"rowset of two rows", Before::ROWSET_OF_TWO, 1, SQL_C_SLONG, 4, true, true, S::ROWSET, "-1 HY109",
         "", UNTOUCHED},
        {"bookmark column", Before::ON_ROW, 0, SQL_C_SLONG, 4, true, true, S::COLUMN, "-1 07009", "",
         UNTOUCHED},
        {"column beyond the result", Before::ON_ROW, 4, SQL_C_SLONG, 4, true, true, S::COLUMN, "-1 07009", "",
         UNTOUCHED},
        {"bound column", Before::COLUMN_2_BOUND, 2, SQL_C_CHAR, 8, true, true, S::COLUMN, "-1 07009", "",
         UNTOUCHED},
        {"column before the bound one", Before::COLUMN_2_BOUND, 1, SQL_C_SLONG, 4, true, true, S::COLUMN,
         "-1 07009", "", UNTOUCHED},
        {"after the last row", Before::PAST_END, 1, SQL_C_SLONG, 4, true, true, S::POSITION, "-1 24000", "",
         UNTOUCHED},
        {"column before the one read", Before::AFTER_COLUMN_3, 1, SQL_C_SLONG, 4, true, true, S::ORDER,
         "-1 07009", "", UNTOUCHED},
        // A value read again, or in pieces.
        {"integer read again", Before::AFTER_COLUMN_1, 1, SQL_C_SLONG, 4, true, true, S::SAME_COLUMN, "100 ",
         "", UNTOUCHED},
        {"rest of a text", Before::AFTER_PIECE_OF_2, 2, SQL_C_CHAR, 8, true, true, S::SAME_COLUMN, "0 ",
         "ven", 3},
        // The buffer.
        {"no buffer", Before::ON_ROW, 1, SQL_C_SLONG, 4, false, true, S::BUFFER, "-1 HY009", "", UNTOUCHED},
        {"negative buffer length", Before::ON_ROW, 2, SQL_C_CHAR, -1, true, true, S::BUFFER, "-1 HY090", "",
         UNTOUCHED},
        // A conversion.
        {"integer as text", Before::ON_ROW, 1, SQL_C_CHAR, 8, true, true, S::CONVERSION, "0 ", "7", 1},
        {"text as wide text", Before::ON_ROW, 2, SQL_C_WCHAR, 64, true, true, S::CONVERSION, "0 ", "seven",
         5 * static_cast<SQLLEN>(sizeof(korva_uint32))},
        {"text as an integer", Before::ON_ROW, 2, SQL_C_SLONG, 4, true, true, S::CONVERSION, "-1 22018", "",
         UNTOUCHED},
        {"integer as a double", Before::ON_ROW, 1, SQL_C_DOUBLE, 8, true, true, S::CONVERSION, "0 ", "7", 8},
        // The value.
        {"text cut", Before::ON_ROW, 2, SQL_C_CHAR, 3, true, true, S::VALUE, "1 01004", "se", 5},
        {"text without room for its NUL", Before::ON_ROW, 2, SQL_C_CHAR, 5, true, true, S::VALUE, "1 01004",
         "seve", 5},
        {"NULL without indicator", Before::ON_ROW, 3, SQL_C_SLONG, 4, true, false, S::NULL_WITHOUT_INDICATOR,
         "-1 22002", "", UNTOUCHED},
    };
    return cases;
}

// Works in a new temporary folder while it lives; goes back and removes the folder with what
// was written there.
class InFolder
{
public:
    InFolder() : m_previous(std::filesystem::current_path())
    {
        char name[] = "/tmp/zevo-direct-getdata-XXXXXX";
        EXPECT_NE(nullptr, mkdtemp(name));
        m_folder = name;
        std::filesystem::current_path(m_folder);
    }
    ~InFolder()
    {
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_folder;
};

void PrintTo(const Case& in_case, std::ostream* out_stream)
{
    *out_stream << in_case.m_name;
}

class DirectGetDataTest : public StatementTestBase, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        StatementTestBase::SetUp();
        TestStore::TestStoreScript& script = TestStore::GetScript();
        script.m_makeDataEngines = true;
        script.m_typedQueryColumns = {{"N", SQL_INTEGER}, {"T", SQL_VARCHAR, 32}, {"M", SQL_INTEGER}};
        script.m_nullCell = "NULL";
        script.m_queryRows = {{"7", "seven", "NULL"}, {"8", "eight", "9"}};
        // The cursor reads SQLGetData's restrictions from the registered driver, as the driver's
        // exports register it.
        m_previousDriver = DSI::DSIDriverSingleton::GetDSIDriver();
        DSI::DSIDriverSingleton::SetInstance(m_driver.get());
    }

    void TearDown() override
    {
        DSI::DSIDriverSingleton::SetInstance(m_previousDriver);
        StatementTestBase::TearDown();
    }

    static SQLRETURN Fetch(Statement* in_statement)
    {
        return Korva::ODBCTest::Framed([&](CallFrame& f) { return in_statement->SQLFetch(f); });
    }

    static SQLRETURN GetData(Statement* in_statement, SQLUSMALLINT in_column, SQLSMALLINT in_cType,
                             void* out_value, SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator)
    {
        return Korva::ODBCTest::Framed(
            [&](CallFrame& f)
            {
                return in_statement->SQLGetData(f, in_column, in_cType, out_value, in_bufferLength,
                                                out_lengthOrIndicator);
            });
    }

    // A new statement of the connection in the situation, the direct road on or off.
    Statement* Reach(Before in_before, bool in_serveDirect)
    {
        TestStore::GetScript().m_serveDirect = in_serveDirect;
        Statement* statement = AllocateStatement();
        EXPECT_NE(nullptr, statement);
        if (Before::ALLOCATED == in_before)
        {
            return statement;
        }
        if (Before::ROWSET_OF_TWO == in_before)
        {
            EXPECT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                                       [&](CallFrame& f) {
                                           return statement->SQLSetStmtAttrW(f, SQL_ATTR_ROW_ARRAY_SIZE,
                                                                             reinterpret_cast<SQLPOINTER>(2),
                                                                             0);
                                       }));
        }
        if (Before::COLUMN_2_BOUND == in_before)
        {
            EXPECT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                                       [&](CallFrame& f) {
                                           return statement->SQLBindCol(f, 2, SQL_C_CHAR, m_bound,
                                                                        sizeof(m_bound), nullptr);
                                       }));
        }
        WideText text("SELECT N, T, M FROM t");
        EXPECT_EQ(SQL_SUCCESS,
                  Korva::ODBCTest::Framed([&](CallFrame& f)
                                          { return statement->SQLExecDirectW(f, text.Get(), SQL_NTS); }));
        if (Before::EXECUTED == in_before)
        {
            return statement;
        }
        EXPECT_EQ(SQL_SUCCESS, Fetch(statement));
        char buffer[8];
        SQLLEN length = 0;
        switch (in_before)
        {
        case Before::PAST_END:
            EXPECT_EQ(SQL_SUCCESS, Fetch(statement));
            EXPECT_EQ(SQL_NO_DATA, Fetch(statement));
            break;
        case Before::AFTER_COLUMN_3:
            EXPECT_EQ(SQL_SUCCESS, GetData(statement, 3, SQL_C_SLONG, buffer, 4, &length));
            break;
        case Before::AFTER_COLUMN_1:
            EXPECT_EQ(SQL_SUCCESS, GetData(statement, 1, SQL_C_SLONG, buffer, 4, &length));
            break;
        case Before::AFTER_PIECE_OF_2:
        case Before::WITH_RECORDS:
            EXPECT_EQ(SQL_SUCCESS_WITH_INFO, GetData(statement, 2, SQL_C_CHAR, buffer, 3, &length));
            if (Before::AFTER_PIECE_OF_2 == in_before)
            {
                SQLSMALLINT count = 0;
                EXPECT_EQ(SQL_SUCCESS,
                          Korva::ODBCTest::Framed([&](CallFrame& f)
                                                  { return statement->SQLNumResultCols(f, &count); }));
            }
            break;
        default:
            break;
        }
        return statement;
    }

    // What a call answered: its outcome, the value and the length or indicator.
    struct Answer
    {
        std::string m_outcome;
        std::string m_value;
        SQLLEN m_lengthOrIndicator;
    };

    Answer Read(const Case& in_case, Statement* in_statement, SQLRETURN in_result)
    {
        // A call that fails or finds no data leaves the buffers as ODBC leaves them: undefined.
        Answer answer{Outcome(in_statement, in_result), "",
                      SQL_SUCCEEDED(in_result) ? m_lengthOrIndicator : UNTOUCHED};
        if (SQL_SUCCEEDED(in_result) && (SQL_NULL_DATA != m_lengthOrIndicator))
        {
            if (SQL_C_CHAR == in_case.m_cType)
            {
                answer.m_value = reinterpret_cast<const char*>(m_value);
            }
            else if (SQL_C_WCHAR == in_case.m_cType)
            {
                const korva_uint32* units = reinterpret_cast<const korva_uint32*>(m_value);
                for (std::size_t i = 0; 0 != units[i]; ++i)
                {
                    answer.m_value += static_cast<char>(units[i]);
                }
            }
            else if (SQL_C_DOUBLE == in_case.m_cType)
            {
                double number = 0;
                std::memcpy(&number, m_value, sizeof(number));
                answer.m_value = std::to_string(static_cast<int>(number));
            }
            else
            {
                korva_int32 number = 0;
                std::memcpy(&number, m_value, sizeof(number));
                answer.m_value = std::to_string(number);
            }
        }
        return answer;
    }

    void Clear()
    {
        std::memset(m_value, FILL, sizeof(m_value));
        m_lengthOrIndicator = UNTOUCHED;
    }

    bool IsUntouched() const
    {
        for (unsigned char byte : m_value)
        {
            if (FILL != byte)
            {
                return false;
            }
        }
        return UNTOUCHED == m_lengthOrIndicator;
    }

    // The call of the case on the statement: the direct road alone (the lean frame's question),
    // or SQLGetData in its frame.
    DirectGetDataStep AskDirect(const Case& in_case, Statement* in_statement)
    {
        return DirectGetData::Try<true>(*in_statement, in_case.m_column, in_case.m_cType,
                                        in_case.m_hasBuffer ? m_value : nullptr, in_case.m_bufferLength,
                                        in_case.m_hasIndicator ? &m_lengthOrIndicator : nullptr);
    }

    SQLRETURN AskFull(const Case& in_case, Statement* in_statement)
    {
        return GetData(in_statement, in_case.m_column, in_case.m_cType,
                       in_case.m_hasBuffer ? m_value : nullptr, in_case.m_bufferLength,
                       in_case.m_hasIndicator ? &m_lengthOrIndicator : nullptr);
    }

    // Asks the case of the direct road, then of the full road, and again of a statement whose
    // store serves nothing directly.
    void Walk(const Case& c)
    {
        Statement* statement = Reach(c.m_before, true);
        ASSERT_NE(nullptr, statement);
        Support::ILogger* log = statement->GetLog();
        const Support::LogLevel level = log->GetLogLevel();
        // The driver log opens its file in the working folder: one of the test's own.
        std::unique_ptr<InFolder> logFolder;
        if (Before::TRACE_LOG == c.m_before)
        {
            logFolder = std::make_unique<InFolder>();
            log->SetLogLevel(Support::LOG_TRACE);
        }
        Clear();
        const DirectGetDataStep step = AskDirect(c, statement);
        const bool isLeftUntouched = IsUntouched();
        SQLRETURN leanResult = SQL_ERROR;
        const bool isLeanDone = statement->SQLGetDataDirect(
            c.m_column, c.m_cType, c.m_hasBuffer ? m_value : nullptr, c.m_bufferLength,
            c.m_hasIndicator ? &m_lengthOrIndicator : nullptr, leanResult);
        log->SetLogLevel(level);
        logFolder.reset();
        EXPECT_EQ(static_cast<int>(c.m_step), static_cast<int>(step));
        Answer direct;
        if (DirectGetDataStep::SERVED == step)
        {
            direct = Read(c, statement, SQL_SUCCESS);
            // The value counts as read: the lean frame finds it so.
            const bool isProbe = (0 == c.m_bufferLength);
            EXPECT_EQ(isProbe, isLeanDone);
        }
        else
        {
            EXPECT_TRUE(isLeftUntouched) << "nothing is written when the call is left";
            EXPECT_FALSE(isLeanDone);
            EXPECT_TRUE(IsUntouched()) << "nor in the lean frame";
            direct = Read(c, statement, AskFull(c, statement));
        }
        EXPECT_EQ(c.m_outcome, direct.m_outcome);
        EXPECT_EQ(c.m_value, direct.m_value);
        EXPECT_EQ(c.m_lengthOrIndicator, direct.m_lengthOrIndicator);
        if (Before::WITH_RECORDS == c.m_before)
        {
            EXPECT_EQ("0 ", Outcome(statement, SQL_SUCCESS)) << "the earlier call's records are cleared";
        }

        // The converters alone answer alike.
        Statement* converting = Reach(c.m_before, false);
        ASSERT_NE(nullptr, converting);
        Clear();
        const Answer converted = Read(c, converting, AskFull(c, converting));
        EXPECT_EQ(c.m_outcome, converted.m_outcome);
        EXPECT_EQ(c.m_value, converted.m_value);
        EXPECT_EQ(c.m_lengthOrIndicator, converted.m_lengthOrIndicator);
    }

    unsigned char m_value[64];
    SQLLEN m_lengthOrIndicator = UNTOUCHED;
    char m_bound[16] = {0};
    DSI::IDriver* m_previousDriver = nullptr;
};

std::string NameOf(const ::testing::TestParamInfo<Case>& in_info)
{
    std::string name;
    for (const char* c = in_info.param.m_name; '\0' != *c; ++c)
    {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
}

TEST_P(DirectGetDataTest, EachCaseIsServedOrLeftForItsReasonAndAnswersAsODBCSays)
{
    Walk(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectGetDataTest, ::testing::ValuesIn(Cases()), NameOf);

// The store lifts SQLGetData's restrictions (SQL_GD_ANY_COLUMN, SQL_GD_ANY_ORDER, SQL_GD_BOUND):
// what the restricted cursor refuses is served.
class DirectGetDataAnyOrderTest : public DirectGetDataTest
{
protected:
    void PrepareScript(TestStore::TestStoreScript& io_script) override
    {
        io_script.m_getDataExtensions = true;
    }
};

const std::vector<Case>& AnyOrderCases()
{
    using S = DirectGetDataStep;
    static const std::vector<Case> cases = {
        {"column before the one read", Before::AFTER_COLUMN_3, 1, SQL_C_SLONG, 4, true, true, S::SERVED, "0 ",
         "7", 4},
        {"bound column", Before::COLUMN_2_BOUND, 2, SQL_C_CHAR, 8, true, true, S::SERVED, "0 ", "seven", 5},
        {"column before the bound one", Before::COLUMN_2_BOUND, 1, SQL_C_SLONG, 4, true, true, S::SERVED,
         "0 ", "7", 4},
        {"bookmark column", Before::ON_ROW, 0, SQL_C_SLONG, 4, true, true, S::COLUMN, "-1 07009", "",
         UNTOUCHED},
        {"integer read again", Before::AFTER_COLUMN_1, 1, SQL_C_SLONG, 4, true, true, S::SAME_COLUMN, "100 ",
         "", UNTOUCHED},
    };
    return cases;
}

TEST_P(DirectGetDataAnyOrderTest, EachCaseIsServedOrLeftForItsReasonAndAnswersAsODBCSays)
{
    Walk(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectGetDataAnyOrderTest, ::testing::ValuesIn(AnyOrderCases()), NameOf);
} // namespace
