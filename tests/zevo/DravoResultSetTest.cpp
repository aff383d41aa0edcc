// Native ZevoQL through the query executor and its result sets against the test ZevoServer2:
// every Zevo type read back, blocks and their failures, execution and re-execution.
#include "zevo/DataEngine/DravoResultSet.h"
#include "DravoConnectionFixture.h"
#include "TypedValueText.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IResults.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "zevo/DataEngine/DravoQueryExecutor.h"
#include "zevo/DataEngine/DravoStatement.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoQueryExecutor;
using Korva::Dravo::DravoResultSet;
using Korva::Dravo::DravoStatement;
using Korva::Support::SingletonWrapperT;
using Korva::Support::SqlData;
using ::testing::ElementsAre;

namespace
{
using DravoTest::NULL_TEXT;

struct ColumnCase
{
    const char* m_name;
    korva_int16 m_sqlType;
    korva_uint32 m_length;             // character and binary columns only
    korva_int16 m_scale;               // DECIMAL only
    std::vector<std::string> m_values; // rows 1 to 3
};

// The test server's table of every Zevo type, read with the settings BinaryColumnLength=99,
// DefaultStringColumnLength=300 and DecimalColumnScale=6.
const std::vector<ColumnCase> ALL_TYPES = {
    {"c_boolean", -7, 0, 0, {"1", "0", NULL_TEXT}},
    {"c_tinyint", -6, 0, 0, {"127", "-128", NULL_TEXT}},
    {"c_smallint", 5, 0, 0, {"32767", "-32768", NULL_TEXT}},
    {"c_int", 4, 0, 0, {"2147483647", "-2147483648", NULL_TEXT}},
    {"c_bigint", -5, 0, 0, {"9223372036854775807", "-9223372036854775808", NULL_TEXT}},
    {"c_float", 7, 0, 0, {"1.5", "-0.5", NULL_TEXT}},
    {"c_double", 8, 0, 0, {"2.25", "-1e+300", NULL_TEXT}},
    {"c_string", 12, 300, 0, {"hello", "", NULL_TEXT}},
    // The four letters NULL are a string; only the unset value is NULL.
    {"c_varchar", 12, 300, 0, {"NULL", "", NULL_TEXT}},
    {"c_char", 12, 300, 0, {"abc", "x", NULL_TEXT}},
    {"c_decimal", 3, 0, 6, {"123.4500", "-0.0100", NULL_TEXT}},
    {"c_date", 12, 300, 0, {"2024-02-29", "1970-01-01", NULL_TEXT}},
    // The 2.x timestamp code, which the type factory takes as the timestamp type.
    {"c_timestamp", 11, 0, 0, {"2024-02-29 13:45:30.123", "1970-01-01 00:00:00", NULL_TEXT}},
    {"c_binary", -3, 99, 0, {"bin", "", NULL_TEXT}},
};
} // namespace

class DravoResultSetTest : public DravoConnectionFixture
{
protected:
    void SetUp() override
    {
        DravoTest::InstallValueSingletons();
        DravoConnectionFixture::SetUp();
    }

    void TearDown() override
    {
        m_executor.reset();
        m_statement.reset();
        DravoConnectionFixture::TearDown();
    }

    // Connects with the settings, then prepares in_query on the native road.
    DravoQueryExecutor& Prepare(const std::string& in_query, const Settings& in_settings = {})
    {
        Settings settings = {
            {"DefaultStringColumnLength", "300"}, {"DecimalColumnScale", "6"}, {"BinaryColumnLength", "99"}};
        settings.insert(settings.end(), in_settings.begin(), in_settings.end());
        m_connection->Connect(Request(settings));
        m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
        m_statement->RegisterWarningListener(&m_listener);
        m_executor.reset(new DravoQueryExecutor(in_query, *m_statement, m_statement->GetSettings()));
        m_server.ClearRecords();
        return *m_executor;
    }

    DravoResultSet* Execute()
    {
        m_executor->Execute(nullptr, nullptr, nullptr, nullptr);
        return Current();
    }

    DravoResultSet* Current()
    {
        return static_cast<DravoResultSet*>(m_executor->GetResults()->GetCurrentResult());
    }

    // Every row of the result as texts, column by column.
    std::vector<std::vector<std::string>> ReadRows(DravoResultSet* in_result)
    {
        Korva::DSI::IColumns* columns = in_result->GetSelectColumns();
        std::vector<Korva::Support::AutoPtr<SqlData>> cells;
        for (korva_uint16 i = 0; i < columns->GetColumnCount(); ++i)
        {
            cells.push_back(SingletonWrapperT<Korva::Support::SqlDataFactory>::s_instance->CreateNewSqlData(
                columns->GetColumn(i)->GetMetadata()));
        }
        std::vector<std::vector<std::string>> rows;
        while (in_result->Move(Korva::DSI::DSI_DIR_NEXT, 0))
        {
            std::vector<std::string> row;
            for (korva_uint16 i = 0; i < cells.size(); ++i)
            {
                cells[i]->SetNull(false);
                EXPECT_FALSE(in_result->RetrieveData(i, cells[i].Get(), 0, -1));
                row.push_back(DravoTest::TypedValueText(*cells[i], 3));
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Moves through the rows until a move fails; its error, or none with a failure of the test.
    std::unique_ptr<Korva::Support::ErrorException> MoveUntilError(DravoResultSet* in_result, int& out_rows)
    {
        return ErrorOf(
            [&]
            {
                while (in_result->Move(Korva::DSI::DSI_DIR_NEXT, 0))
                {
                    ++out_rows;
                }
            });
    }

    size_t CountRecorded(const std::string& in_entry)
    {
        std::vector<std::string> summary = m_server.Summary();
        return static_cast<size_t>(std::count(summary.begin(), summary.end(), in_entry));
    }

    std::unique_ptr<DravoStatement> m_statement;
    std::unique_ptr<DravoQueryExecutor> m_executor;
};

TEST_F(DravoResultSetTest, EveryZevoTypeReadsBackWithItsTypeAndNulls)
{
    Prepare("select * from alltypes");
    DravoResultSet* result = Execute();
    ASSERT_EQ(Korva::DSI::DSI_RESULT_SET, result->GetResultType());
    Korva::DSI::IColumns* columns = result->GetSelectColumns();
    ASSERT_EQ(ALL_TYPES.size(), columns->GetColumnCount());
    for (korva_uint16 i = 0; i < columns->GetColumnCount(); ++i)
    {
        const ColumnCase& expected = ALL_TYPES[i];
        Korva::DSI::IColumn* column = columns->GetColumn(i);
        Korva::Support::korva_wstring name;
        column->GetName(name);
        EXPECT_EQ(expected.m_name, name.GetAsUTF8());
        Korva::Support::SqlTypeMetadata* type = column->GetMetadata();
        EXPECT_EQ(expected.m_sqlType, type->GetSqlType()) << expected.m_name;
        if (expected.m_length != 0)
        {
            EXPECT_EQ(expected.m_length, type->GetLengthOrIntervalPrecision()) << expected.m_name;
            EXPECT_EQ(expected.m_length, type->GetOctetLength()) << expected.m_name;
        }
        if (expected.m_sqlType == 3)
        {
            EXPECT_EQ(38, type->GetPrecision());
            EXPECT_EQ(expected.m_scale, type->GetScale());
        }
    }
    std::vector<std::vector<std::string>> rows = ReadRows(result);
    ASSERT_EQ(3u, rows.size());
    for (size_t c = 0; c < ALL_TYPES.size(); ++c)
    {
        for (size_t r = 0; r < rows.size(); ++r)
        {
            EXPECT_EQ(ALL_TYPES[c].m_values[r], rows[r][c]) << ALL_TYPES[c].m_name << " row " << r + 1;
        }
    }
    EXPECT_TRUE(m_listener.m_warnings.empty());
}

TEST_F(DravoResultSetTest, TenRowsComeInBlocksOfFourThenTheOperationCloses)
{
    Prepare("select n from numbers", {{"RowsFetchedPerBlock", "4"}});
    std::vector<std::vector<std::string>> rows = ReadRows(Execute());
    ASSERT_EQ(10u, rows.size());
    EXPECT_EQ("1", rows.front()[0]);
    EXPECT_EQ("10", rows.back()[0]);

    std::vector<std::string> calls;
    std::vector<int> returned;
    // The close runs on the fetch thread once the reader has the end: it may come a moment later.
    for (int attempt = 0; attempt < 200 && (calls.empty() || calls.back() != "CloseOperation"); ++attempt)
    {
        if (attempt > 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        calls.clear();
        returned.clear();
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == "FetchResults")
            {
                EXPECT_EQ(4, request.Fields()["maxRows"].GetInt());
                returned.push_back((*request.m_document)["returned"].GetInt());
            }
            // The "use" statement's operation closes before the query runs.
            if (request.m_method == "FetchResults" ||
                (request.m_method == "CloseOperation" && !calls.empty()))
            {
                calls.push_back(request.m_method);
            }
        }
    }
    EXPECT_THAT(returned, ElementsAre(4, 4, 2, 0));
    EXPECT_THAT(
        calls, ElementsAre("FetchResults", "FetchResults", "FetchResults", "FetchResults", "CloseOperation"));
}

// An error reply after rows were delivered reaches the reader when it takes that block; the query
// never runs again, so no row comes twice.
TEST_F(DravoResultSetTest, FailureOnTheThirdBlockComesAfterTheRowsAlreadyRead)
{
    Prepare("select n from numbers", {{"RowsFetchedPerBlock", "4"}});
    m_server.WriteScript(R"({"faults": [{"method": "FetchResults", "after": 2, "action": "status",
                             "status_code": 3, "error_message": "block lost", "error_code": 7}]})");
    DravoResultSet* result = Execute();
    int rows = 0;
    std::unique_ptr<Korva::Support::ErrorException> error = MoveUntilError(result, rows);
    EXPECT_EQ(8, rows);
    ASSERT_NE(nullptr, error);
    EXPECT_EQ("DravoTCLIServiceClientStatusError", error->GetMessageKeyOrText().GetAsUTF8());
    EXPECT_EQ(Korva::Support::DIAG_HY000, error->GetStateKey());
    EXPECT_NE(std::string::npos, MessageText(*error).find("block lost"));
    EXPECT_FALSE(result->Move(Korva::DSI::DSI_DIR_NEXT, 0));
    EXPECT_EQ(1u, CountRecorded("ExecuteStatement:select n from numbers"));
}

// An error on the first block is reported with the server's words; the query never runs again,
// since running it anew could hand rows twice.
TEST_F(DravoResultSetTest, FailureOnTheFirstBlockIsReportedWithoutRunningTheQueryAgain)
{
    Prepare("select n from numbers", {{"RowsFetchedPerBlock", "4"}});
    m_server.WriteScript(R"({"faults": [{"method": "FetchResults", "action": "status", "status_code": 3,
                             "error_message": "not ready"}]})");
    std::unique_ptr<Korva::Support::ErrorException> error = ErrorOf([&] { ReadRows(Execute()); });
    ASSERT_TRUE(error);
    EXPECT_EQ("DravoTCLIServiceClientStatusError", error->GetMessageKeyOrText().GetAsUTF8());
    ASSERT_EQ(2u, error->GetMessageParams().size());
    EXPECT_EQ("not ready", error->GetMessageParams()[1].GetAsUTF8());
    EXPECT_EQ(1u, CountRecorded("ExecuteStatement:select n from numbers"));
}

TEST_F(DravoResultSetTest, ExecutingTwiceReturnsTheRowsTwice)
{
    Prepare("select n from numbers");
    // Asking for the columns at prepare time runs the query once; the first execution reuses it.
    EXPECT_EQ(1, m_executor->GetResults()->GetCurrentResult()->GetSelectColumns()->GetColumnCount());
    EXPECT_EQ(1u, CountRecorded("ExecuteStatement:select n from numbers"));
    EXPECT_EQ(10u, ReadRows(Execute()).size());
    EXPECT_EQ(1u, CountRecorded("ExecuteStatement:select n from numbers"));
    EXPECT_EQ(10u, ReadRows(Execute()).size());
    EXPECT_EQ(2u, CountRecorded("ExecuteStatement:select n from numbers"));
    EXPECT_EQ(0, m_executor->GetNumParams());
}

TEST_F(DravoResultSetTest, FastPrepareSendsNothingBeforeExecution)
{
    Prepare("select n from numbers", {{"FastSQLPrepare", "1"}});
    EXPECT_EQ(0, Current()->GetSelectColumns()->GetColumnCount());
    EXPECT_EQ(0u, CountRecorded("ExecuteStatement:select n from numbers"));
    EXPECT_EQ(10u, ReadRows(Execute()).size());
    EXPECT_EQ(1, Current()->GetSelectColumns()->GetColumnCount());
}

struct KindCase
{
    const char* m_query;
    Korva::DSI::DSIResultType m_type;
    int m_columns;
};

class DravoResultKindTest : public DravoResultSetTest, public ::testing::WithParamInterface<KindCase>
{
};

// Whether rows come back is the server's answer, not the text's first word.
TEST_P(DravoResultKindTest, ServerAnswerDecidesRowsOrRowCount)
{
    Prepare(GetParam().m_query, {{"FastSQLPrepare", "1"}});
    DravoResultSet* result = Execute();
    EXPECT_EQ(GetParam().m_type, result->GetResultType());
    EXPECT_EQ(GetParam().m_type == Korva::DSI::DSI_ROW_COUNT, result->HasRowCount());
    EXPECT_EQ(GetParam().m_columns, result->GetSelectColumns()->GetColumnCount());
    EXPECT_EQ(Korva::DSI::DSI_UNKNOWN_ROW_COUNT, result->GetRowCount());
    if (GetParam().m_type == Korva::DSI::DSI_ROW_COUNT)
    {
        EXPECT_EQ(0u, CountRecorded("GetResultSetMetadata"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statements, DravoResultKindTest,
    ::testing::Values(KindCase{"select n from numbers", Korva::DSI::DSI_RESULT_SET, 1},
                      KindCase{"with t as (select 1 as a, 2 as b) select a, b from t",
                               Korva::DSI::DSI_RESULT_SET, 2},
                      KindCase{"/* count */ select count(*) from numbers", Korva::DSI::DSI_RESULT_SET, 1},
                      KindCase{"insert into sample values (3, 'three')", Korva::DSI::DSI_ROW_COUNT, 0},
                      KindCase{"set zevo.exec.parallel=true", Korva::DSI::DSI_ROW_COUNT, 0}));

TEST(DravoIsRowCountResultTest, FirstWordGuessesBeforeExecution)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {" \tshow tables", false},
        {"SeLeCt 1", false},
        {"selected", false},
        {"DESCRIBE t", false},
        {"from t select a", false},
        {"set -v", false},
        {"SET \t\n -V", false},
        {"set x=1", true},
        {"insert into t select 1", true},
        {"create table t (a int)", true},
        {"", true},
        {"sel", true},
        // A WITH is what its statement after the common table expressions is.
        {"WITH x AS (SELECT a FROM t WHERE w > 2) SELECT COUNT(*) FROM x", false},
        {"with x(a) as (select 1), y as (select ')insert' from x) from y select *", false},
        {"WITH x AS (SELECT a FROM t) INSERT INTO u SELECT a FROM x", true},
        {"with `select` as (select 1) -- select\n insert into u select * from `select`", true},
        {"withheld", true},
        {"WITH", true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.second, DravoResultSet::IsRowCountResult(c.first)) << c.first;
    }
}

// A query's text with markers is described by a text that returns no rows; any other is never
// sent to be described.
TEST(DravoIsRowCountResultTest, OnlyAQueryGetsADescribingText)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"SELECT a FROM t WHERE b = NULL -- why", "SELECT * FROM (SELECT a FROM t WHERE b = NULL -- why\n) "
                                                  "zevo_described LIMIT 0"},
        {" WITH x AS (SELECT a FROM t) SELECT a FROM x",
         " WITH x AS (SELECT a FROM t) SELECT * FROM (SELECT a FROM x\n) zevo_described LIMIT 0"},
        {"WITH x AS (SELECT a FROM t) INSERT INTO u SELECT a FROM x", ""},
        {"INSERT OVERWRITE TABLE t SELECT a FROM u WHERE b = NULL", ""},
        {"selected", ""},
        {"show tables", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.second, DravoResultSet::DescribingQuery(c.first)) << c.first;
    }
}

TEST_F(DravoResultSetTest, ResultSetsRefuseNamesAndCancel)
{
    DravoQueryExecutor& executor = Prepare("select n from numbers");
    Korva::Support::korva_wstring name;
    for (const auto& call : std::vector<std::function<void()>>{[&] { Current()->GetCatalogName(name); },
                                                               [&] { Current()->GetSchemaName(name); },
                                                               [&] { Current()->GetTableName(name); }})
    {
        std::unique_ptr<Korva::Support::ErrorException> error = ErrorOf(call);
        ASSERT_NE(nullptr, error);
        EXPECT_EQ("DravoIllegalOperation", error->GetMessageKeyOrText().GetAsUTF8());
        EXPECT_EQ(100, error->GetComponentId());
    }
    // Nothing waits on the server: the cancel is declined without an error, the call goes on.
    EXPECT_NO_THROW(executor.CancelExecute());
}

// A result set destroyed while its worker waits for a free buffer stops and joins it.
TEST_F(DravoResultSetTest, ResultReadOnlyInPartIsDestroyedCleanly)
{
    Prepare("select n from numbers", {{"RowsFetchedPerBlock", "2"}});
    DravoResultSet* result = Execute();
    EXPECT_TRUE(result->Move(Korva::DSI::DSI_DIR_NEXT, 0));
    m_executor.reset();
    SUCCEED();
}

// The same through the ZevoServer1 client, whose rows arrive as tab-separated text.
class DravoZS1ResultSetTest : public DravoResultSetTest
{
protected:
    int ServerType() const override { return 1; }
};

TEST_F(DravoZS1ResultSetTest, EveryZevoTypeReadsBackFromTextRows)
{
    Prepare("select * from alltypes");
    DravoResultSet* result = Execute();
    ASSERT_EQ(Korva::DSI::DSI_RESULT_SET, result->GetResultType());
    Korva::DSI::IColumns* columns = result->GetSelectColumns();
    ASSERT_EQ(ALL_TYPES.size(), columns->GetColumnCount());
    std::vector<std::vector<std::string>> rows = ReadRows(result);
    ASSERT_EQ(3u, rows.size());
    for (size_t c = 0; c < ALL_TYPES.size(); ++c)
    {
        ColumnCase expected = ALL_TYPES[c];
        if (expected.m_name == std::string("c_timestamp"))
        {
            expected.m_sqlType = 93;
        }
        // Text rows cannot tell the four letters NULL from a NULL.
        if (expected.m_name == std::string("c_varchar"))
        {
            expected.m_values[0] = NULL_TEXT;
        }
        EXPECT_EQ(expected.m_sqlType,
                  columns->GetColumn(static_cast<korva_uint16>(c))->GetMetadata()->GetSqlType())
            << expected.m_name;
        for (size_t r = 0; r < rows.size(); ++r)
        {
            EXPECT_EQ(expected.m_values[r], rows[r][c]) << expected.m_name << " row " << r + 1;
        }
    }
    EXPECT_TRUE(m_listener.m_warnings.empty());
}

TEST_F(DravoZS1ResultSetTest, StatementWithoutColumnsGivesARowCount)
{
    Prepare("insert into numbers values (11)");
    EXPECT_EQ(Korva::DSI::DSI_ROW_COUNT, Execute()->GetResultType());
    EXPECT_EQ(1u, CountRecorded("execute:insert into numbers values (11)"));
}

// The query reached the server, which may have moved past the rows of the lost reply: the drop
// fails the read and the query is not run again for it.
TEST_F(DravoZS1ResultSetTest, DropBeforeTheFirstBlockFailsTheReadAndRunsNothingAgain)
{
    Prepare("select n from numbers", {{"RowsFetchedPerBlock", "4"}});
    m_server.WriteScript(R"({"faults": [{"method": "fetchN", "action": "drop", "times": 1}]})");
    DravoResultSet* result = Execute();
    int rows = 0;
    std::unique_ptr<Korva::Support::ErrorException> error = MoveUntilError(result, rows);
    EXPECT_EQ(0, rows);
    ASSERT_NE(nullptr, error);
    EXPECT_FALSE(result->Move(Korva::DSI::DSI_DIR_NEXT, 0));
    EXPECT_EQ(1u, CountRecorded("execute:select n from numbers"));
}

// A drop after rows were delivered reaches the reader after those rows; the query never runs
// again, so no row comes twice.
TEST_F(DravoZS1ResultSetTest, DropAfterTheFirstBlockFailsAfterTheRowsAlreadyRead)
{
    Prepare("select n from numbers", {{"RowsFetchedPerBlock", "4"}});
    m_server.WriteScript(R"({"faults": [{"method": "fetchN", "action": "drop", "after": 1}]})");
    DravoResultSet* result = Execute();
    int rows = 0;
    std::unique_ptr<Korva::Support::ErrorException> error = MoveUntilError(result, rows);
    EXPECT_EQ(4, rows);
    ASSERT_NE(nullptr, error);
    // A lost connection, not an error the server reported.
    EXPECT_EQ("DravoConnectionLost", error->GetMessageKeyOrText().GetAsUTF8());
    EXPECT_EQ(Korva::Support::DIAG_08S01, error->GetStateKey());
    EXPECT_FALSE(result->Move(Korva::DSI::DSI_DIR_NEXT, 0));
    EXPECT_EQ(1u, CountRecorded("execute:select n from numbers"));
}

TEST_F(DravoZS1ResultSetTest, ExecutingTwiceReturnsTheRowsTwice)
{
    Prepare("select n from numbers");
    EXPECT_EQ(10u, ReadRows(Execute()).size());
    EXPECT_EQ(10u, ReadRows(Execute()).size());
    EXPECT_EQ(2u, CountRecorded("execute:select n from numbers"));
}
} // namespace ZEVO_UNITY_ID
