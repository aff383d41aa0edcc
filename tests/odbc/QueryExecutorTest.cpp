// The ODBC side of execution on a statement of the test store: parameter arrays handed to the
// data store, the data-at-execution sequence with its errors, and the execution's return code.
#include "ConnectionTestSupport.h"
#include "dsi/Data/IParameterSet.h"
#include "dsi/Data/IParameterSetIter.h"
#include "dsi/Data/IParameterSetStatusSet.h"
#include "dsi/Data/IParameterSource.h"
#include "dsi/Data/IResults.h"
#include "dsi/DataEngine/IQueryExecutor.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/Statement/SQLQueryManager.h"
#include "odbc/Statement/Statement.h"
#include "support/ErrorException.h"
#include "tests/odbc/ExecTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace Korva;
using namespace Korva::ODBCTest;

class RowCountResult : public ExecTest::ScriptedResult
{
public:
    explicit RowCountResult(korva_uint32 in_count) : ExecTest::ScriptedResult({}, {}), m_count(in_count) {}

    DSI::DSIResultType GetResultType() override { return DSI::DSI_ROW_COUNT; }
    bool HasRowCount() override { return true; }
    korva_uint32 GetRowCount() override { return m_count; }

private:
    korva_uint32 m_count;
};

class OneResult : public DSI::IResults
{
public:
    DSI::IResult* GetCurrentResult() override { return m_result.get(); }
    korva_uint32 GetResultsCount() override { return m_result ? 1 : 0; }
    bool Next() override { return false; }
    void Reset() override {}

    std::unique_ptr<DSI::IResult> m_result;
};

// A data store executor that records what it is handed: the pushed pieces and, per executed
// row, each input value ("pushed", "NULL", "DEFAULT" or its bytes).
class RecordingExecutor : public DSI::IQueryExecutor
{
public:
    explicit RecordingExecutor(korva_uint16 in_params) : m_params(in_params) {}

    void CancelExecute() override { ++m_cancels; }
    void ClearCancel() override {}
    void PopulateParameters(DSI::IParameterManager*) override {}
    void PushParamData(korva_uint32 in_row, DSI::IParameterSource* in_source) override
    {
        korva_uint32 length = 0;
        const void* bytes = in_source->IsInputDefaultValue() ? nullptr : in_source->GetInputData(length);
        m_pieces.push_back(std::to_string(in_row) + ":" +
                           ((nullptr == bytes)
                                ? std::string(in_source->IsInputDefaultValue() ? "DEFAULT" : "NULL")
                                : std::string(static_cast<const char*>(bytes), length)));
    }
    void FinalizePushedParamData() override { ++m_finalizes; }
    void Execute(Support::IWarningListener*, DSI::IParameterSetIter* in_input,
                 DSI::IParameterSetIter* in_output, DSI::IParameterSetStatusSet* in_statuses) override
    {
        in_output->Next();
        while (in_input->Next())
        {
            std::vector<DSI::IParameterSource*> sources;
            in_input->GetParameterSet()->GetParamSources(sources);
            std::string row = std::to_string(in_input->GetParameterSetIndex()) + ":";
            for (DSI::IParameterSource* source : sources)
            {
                if (source->IsPushedValue())
                {
                    row += "pushed ";
                    continue;
                }
                korva_int32 value = 0;
                korva_uint32 length = 0;
                const void* bytes = source->GetInputData(length);
                if (nullptr == bytes)
                {
                    row += "NULL ";
                    continue;
                }
                std::memcpy(&value, bytes, std::min<korva_uint32>(length, sizeof(value)));
                row += std::to_string(value) + " ";
            }
            m_rows.push_back(row);
            in_statuses->SetStatus(in_input->GetParameterSetIndex(), DSI::DSI_PARAM_SET_SUCCESS);
            in_output->Next();
        }
    }
    DSI::IResults* GetResults() override { return &m_results; }
    korva_uint16 GetNumParams() override { return m_params; }

    korva_uint16 m_params;
    OneResult m_results;
    std::vector<std::string> m_pieces;
    std::vector<std::string> m_rows;
    int m_finalizes = 0;
    int m_cancels = 0;
};

std::string Thrown(const std::function<void()>& in_call)
{
    try
    {
        in_call();
    }
    catch (Support::ErrorException& e)
    {
        return std::to_string(e.GetStateKey()) + " " + e.GetMessageKeyOrText().GetAsUTF8();
    }
    return "none";
}

class QueryExecutorTest : public StatementTestBase
{
protected:
    // Makes the statement's query manager over a recording executor of in_params parameters.
    ODBC::QueryExecutor* Prepare(korva_uint16 in_params)
    {
        m_executor = new RecordingExecutor(in_params);
        m_statement->ReplaceQueryManager(new ODBC::SQLQueryManager(m_executor, m_statement));
        return m_statement->GetQueryManager()->GetQueryExecutor();
    }

    void Bind(SQLUSMALLINT in_number, SQLSMALLINT in_cType, SQLSMALLINT in_sqlType, SQLULEN in_columnSize,
              void* in_data, SQLLEN in_bufferLength, SQLLEN* in_lengthOrIndicator)
    {
        ODBC::AppDescriptor* apd = m_statement->GetAPD();
        ODBC::ImplParamDescriptor* ipd = m_statement->GetIPD();
        SQLSMALLINT ioType = SQL_PARAM_INPUT;
        apd->SetField(in_number, SQL_DESC_CONCISE_TYPE, &in_cType, SQL_IS_SMALLINT);
        apd->SetField(in_number, SQL_DESC_OCTET_LENGTH, &in_bufferLength, 0);
        apd->SetField(in_number, SQL_DESC_DATA_PTR, in_data, SQL_IS_POINTER);
        apd->SetField(in_number, SQL_DESC_OCTET_LENGTH_PTR, in_lengthOrIndicator, SQL_IS_POINTER);
        apd->SetField(in_number, SQL_DESC_INDICATOR_PTR, in_lengthOrIndicator, SQL_IS_POINTER);
        ipd->SetField(in_number, SQL_DESC_CONCISE_TYPE, &in_sqlType, SQL_IS_SMALLINT);
        if (0 != in_columnSize)
        {
            ipd->SetField(in_number, SQL_DESC_LENGTH, &in_columnSize, 0);
        }
        ipd->SetField(in_number, SQL_DESC_PARAMETER_TYPE, &ioType, SQL_IS_SMALLINT);
    }

    RecordingExecutor* m_executor = nullptr;
};

TEST_F(QueryExecutorTest, ArrayWithIgnoredRowsReportsStatusesAndProcessedCount)
{
    ODBC::QueryExecutor* executor = Prepare(1);
    korva_int32 values[3] = {10, 20, 30};
    Bind(1, SQL_C_SLONG, SQL_INTEGER, 0, values, 0, nullptr);
    SQLULEN size = 3;
    m_statement->GetAPD()->SetHeaderField(SQL_DESC_ARRAY_SIZE, &size);
    SQLUSMALLINT operations[3] = {SQL_PARAM_PROCEED, SQL_PARAM_IGNORE, SQL_PARAM_PROCEED};
    m_statement->GetAPD()->SetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, operations);
    SQLUSMALLINT statuses[3] = {9, 9, 9};
    SQLULEN processed = 99;
    m_statement->GetIPD()->SetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, statuses);
    m_statement->GetIPD()->SetHeaderField(SQL_DESC_ROWS_PROCESSED_PTR, &processed);
    m_executor->m_results.m_result.reset(new RowCountResult(2));
    executor->Reset();
    executor->CheckExecuteErrors();
    EXPECT_FALSE(executor->FindNextNeedDataParam());
    EXPECT_EQ(SQL_SUCCESS, executor->Execute());
    EXPECT_EQ((std::vector<std::string>{"1:10 ", "3:30 "}), m_executor->m_rows);
    EXPECT_EQ(SQL_PARAM_SUCCESS, statuses[0]);
    EXPECT_EQ(SQL_PARAM_UNUSED, statuses[1]);
    EXPECT_EQ(SQL_PARAM_SUCCESS, statuses[2]);
    EXPECT_EQ(3u, processed);
    EXPECT_EQ(1, m_executor->m_finalizes);
}

TEST_F(QueryExecutorTest, ReturnCodeFollowsTheCurrentResult)
{
    ODBC::QueryExecutor* executor = Prepare(0);
    EXPECT_EQ(SQL_NO_DATA, executor->Execute()) << "no result";
    m_executor->m_results.m_result.reset(new RowCountResult(0));
    EXPECT_EQ(SQL_NO_DATA, executor->Execute()) << "nothing touched, ODBC 3";
    m_executor->m_results.m_result.reset(
        new ExecTest::ScriptedResult({{SQL_INTEGER, Support::ENC_UTF8}}, {}));
    EXPECT_EQ(SQL_SUCCESS, executor->Execute());
    EXPECT_EQ(3, m_executor->m_finalizes) << "finalized before every execution, with nothing pushed";
}

TEST_F(QueryExecutorTest, MissingBindingIsDescRecNotSeq)
{
    ODBC::QueryExecutor* executor = Prepare(2);
    korva_int32 value = 1;
    Bind(1, SQL_C_SLONG, SQL_INTEGER, 0, &value, 0, nullptr);
    EXPECT_EQ("16 DescRecNotSeq", Thrown([&]() { executor->CheckExecuteErrors(); }));
}

TEST_F(QueryExecutorTest, DataAtExecutionPiecesJoinWithoutTerminators)
{
    ODBC::QueryExecutor* executor = Prepare(2);
    char token[4] = "tok";
    SQLLEN atExec = SQL_DATA_AT_EXEC;
    korva_int32 number = 0;
    SQLLEN numberAtExec = SQL_LEN_DATA_AT_EXEC(0);
    Bind(1, SQL_C_CHAR, SQL_VARCHAR, 10, token, 0, &atExec);
    Bind(2, SQL_C_SLONG, SQL_INTEGER, 0, &number, 0, &numberAtExec);
    SQLULEN processed = 99;
    m_statement->GetIPD()->SetHeaderField(SQL_DESC_ROWS_PROCESSED_PTR, &processed);
    executor->Reset();
    ASSERT_TRUE(executor->FindNextNeedDataParam());
    EXPECT_EQ(static_cast<void*>(token), executor->GetNeedDataPtr());
    EXPECT_EQ(1u, processed);
    char abcd[] = "abcd";
    char efgh[] = "efgh";
    char ij[] = "ij";
    executor->PutData(abcd, 4);
    executor->PutData(efgh, SQL_NTS);
    executor->PutData(ij, 2);
    ASSERT_TRUE(executor->FindNextNeedDataParam());
    EXPECT_EQ(static_cast<void*>(&number), executor->GetNeedDataPtr());
    korva_int32 seven = 7;
    executor->PutData(&seven, 0);
    EXPECT_FALSE(executor->FindNextNeedDataParam());
    EXPECT_EQ("NoDataAtExecParameter", Thrown([&]() { executor->GetNeedDataPtr(); }).substr(3));
    // The text arrives whole, as one piece, when the next value is asked for.
    ASSERT_EQ(2u, m_executor->m_pieces.size());
    EXPECT_EQ("1:abcdefghij", m_executor->m_pieces[0]);
    EXPECT_EQ(std::string("1:\x07\0\0\0", 6), m_executor->m_pieces[1]);
    EXPECT_EQ(SQL_NO_DATA, executor->Execute());
    EXPECT_EQ((std::vector<std::string>{"1:pushed pushed "}), m_executor->m_rows);
}

TEST_F(QueryExecutorTest, MovingToTheNextResultClosesTheCursorFirst)
{
    Prepare(0);
    ExecTest::ScriptedResult* result =
        new ExecTest::ScriptedResult({{SQL_INTEGER, Support::ENC_UTF8}}, {{ExecTest::Value<korva_int32>(5)}});
    m_executor->m_results.m_result.reset(result);
    ODBC::QueryManager* manager = m_statement->GetQueryManager();
    EXPECT_EQ(SQL_SUCCESS, manager->FetchRowset(SQL_FETCH_NEXT, 0, 1, nullptr, nullptr));
    EXPECT_TRUE(manager->HasCursor());
    m_statement->GetARD()->SetModifiedBoundColumns(false);
    EXPECT_FALSE(manager->MoveToNextResult());
    EXPECT_FALSE(manager->HasCursor());
    EXPECT_EQ(1, result->m_closeCount);
    EXPECT_TRUE(m_statement->GetARD()->IsModifiedBoundColumns());
    EXPECT_EQ(0, manager->GetNumParams());
}

TEST_F(QueryExecutorTest, CancelOnlyReachesTheDataStore)
{
    ODBC::QueryExecutor* executor = Prepare(1);
    char token = 0;
    SQLLEN atExec = SQL_DATA_AT_EXEC;
    Bind(1, SQL_C_CHAR, SQL_VARCHAR, 10, &token, 0, &atExec);
    ASSERT_TRUE(executor->FindNextNeedDataParam());
    m_statement->GetQueryManager()->CancelOperation();
    EXPECT_EQ(1, m_executor->m_cancels);
    EXPECT_TRUE(executor->IsNeedDataActive()) << "the owning call resets, under its own locks";
    executor->AbandonExecution();
    EXPECT_FALSE(executor->IsNeedDataActive());
    EXPECT_EQ(2, m_executor->m_cancels);
}

struct PutCase
{
    const char* m_name;
    SQLSMALLINT m_cType;
    SQLSMALLINT m_sqlType;
    SQLULEN m_columnSize;
    std::vector<std::pair<std::string, SQLLEN>> m_pieces;
    const char* m_lastOutcome;
};

class PutDataTest : public QueryExecutorTest, public ::testing::WithParamInterface<PutCase>
{
};

TEST_P(PutDataTest, PiecesAndTheirRefusals)
{
    const PutCase& c = GetParam();
    ODBC::QueryExecutor* executor = Prepare(1);
    char token = 0;
    SQLLEN atExec = SQL_DATA_AT_EXEC;
    Bind(1, c.m_cType, c.m_sqlType, c.m_columnSize, &token, 0, &atExec);
    executor->Reset();
    ASSERT_TRUE(executor->FindNextNeedDataParam());
    std::string outcome;
    for (const auto& piece : c.m_pieces)
    {
        std::vector<char> bytes(piece.first.begin(), piece.first.end());
        bytes.push_back('\0');
        outcome = Thrown([&]() { executor->PutData(bytes.data(), piece.second); });
    }
    if (std::string("none") == outcome)
    {
        outcome = Thrown([&]() { executor->FindNextNeedDataParam(); });
    }
    EXPECT_EQ(std::string(c.m_lastOutcome), outcome);
}

const std::string E_ACUTE = "\xC3\xA9";

INSTANTIATE_TEST_SUITE_P(
    Table, PutDataTest,
    ::testing::Values(
        PutCase{"PiecesFit", SQL_C_CHAR, SQL_VARCHAR, 10, {{"abcd", 4}, {"efgh", 4}, {"ij", 2}}, "none"},
        // Ten two-byte characters fit a ten-character column.
        PutCase{"TenNonAsciiCharactersFit",
                SQL_C_CHAR,
                SQL_VARCHAR,
                10,
                {{E_ACUTE + E_ACUTE + E_ACUTE + E_ACUTE, SQL_NTS},
                 {E_ACUTE + E_ACUTE + E_ACUTE + E_ACUTE, SQL_NTS},
                 {E_ACUTE + E_ACUTE, SQL_NTS}},
                "none"},
        PutCase{"LongerThanTheRoom",
                SQL_C_CHAR,
                SQL_VARCHAR,
                2,
                {{"abcdefgh", 8}, {"i", 1}},
                "30 ParamValueTooLong"},
        PutCase{"SecondPieceOfANumber",
                SQL_C_SLONG,
                SQL_INTEGER,
                0,
                {{"abcd", 0}, {"abcd", 0}},
                "79 SendNonCharBinaryConcatData"},
        PutCase{"DataAfterNull",
                SQL_C_CHAR,
                SQL_VARCHAR,
                10,
                {{"", SQL_NULL_DATA}, {"ab", 2}},
                "80 SendConcatDataForDefaultOrNullParam"},
        PutCase{"NullAfterData",
                SQL_C_CHAR,
                SQL_VARCHAR,
                10,
                {{"ab", 2}, {"", SQL_NULL_DATA}},
                "80 SendConcatDataForDefaultOrNullParam"},
        PutCase{"DefaultAfterData",
                SQL_C_BINARY,
                SQL_VARBINARY,
                10,
                {{"ab", 2}, {"", SQL_DEFAULT_PARAM}},
                "80 SendConcatDataForDefaultOrNullParam"},
        PutCase{"UnconvertibleType", SQL_C_GUID, SQL_INTEGER, 0, {{"abcd", 0}}, "18 DataConvNotSupported"},
        // Text and bytes in pieces make one value, converted once it is whole.
        PutCase{
            "TextPiecesOfANumber", SQL_C_CHAR, SQL_INTEGER, 0, {{"", 0}, {"4", 1}, {"2", SQL_NTS}}, "none"},
        PutCase{"TextPiecesOfADate", SQL_C_CHAR, SQL_TYPE_DATE, 0, {{"2024-0", 6}, {"2-29", 4}}, "none"},
        PutCase{
            "TextPiecesOfHexadecimalBytes", SQL_C_CHAR, SQL_VARBINARY, 10, {{"4", 1}, {"142", 3}}, "none"},
        PutCase{"BytePiecesOfANumber",
                SQL_C_BINARY,
                SQL_INTEGER,
                0,
                {{std::string("\x2a\x00", 2), 2}, {std::string("\x00\x00", 2), 2}},
                "none"},
        PutCase{"TextPiecesOfNoNumber",
                SQL_C_CHAR,
                SQL_INTEGER,
                0,
                {{"4", 1}, {"x", 1}},
                "37 InvalidCharValForCast"},
        PutCase{"SecondPieceOfADouble",
                SQL_C_DOUBLE,
                SQL_DOUBLE,
                0,
                {{"abcdefgh", 0}, {"abcdefgh", 0}},
                "79 SendNonCharBinaryConcatData"}),
    [](const ::testing::TestParamInfo<PutCase>& in_info) { return std::string(in_info.param.m_name); });
} // namespace
