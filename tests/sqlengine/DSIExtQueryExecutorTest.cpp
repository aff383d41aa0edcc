// The engine's query executor over a writable memory table: parameter arrays with their statuses
// and summed row counts, cancellation before and during pushes, bindings checked against the
// declared parameters, and data sent at execution time joined per parameter.
#include "EngineStoreDoubles.h"
#include "ErrorExpect.h"
#include "ParameterDoubles.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Relational/AETableConstructor.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "dsi/Data/IResult.h"
#include "dsi/Data/IResults.h"
#include "sqlengine/DSIExtQueryExecutor.h"
#include "support/AttributeData.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using EngineStoreTest::WritableTable;
using ParameterTest::FakeIter;
using ParameterTest::FakeSource;
using ParameterTest::FakeStatuses;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;

namespace
{
// Every test starts with an empty table "t" holding an integer column and a text column of ten
// characters. PrepareInsert builds the one-parameter statement by hand as a tree, Sets builds the
// bindings for it, and Execute runs both; the results are then read through RowCounts, Column or
// the table's own rows.
class DSIExtQueryExecutorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallTypeSingletons();
        // The fixture keeps a plain pointer only to inspect and clear the rows. PrepareInsert
        // finds the same table by its name, so the name here and the one given to Find have to
        // agree.
        m_table =
            m_store.m_engine.Add(new WritableTable("t", {{"c0", SQL_INTEGER, 0}, {"c1", SQL_VARCHAR, 10}}));
    }

    // INSERT INTO t (column) VALUES (?), prepared in a new context of the store's engine.
    std::unique_ptr<DSIExtQueryExecutor> PrepareInsert(korva_uint16 in_column)
    {
        DSIExtDataEngineContext* context = m_store.m_engine.StartContext();
        AutoPtr<AETable> table(new AETable(
            SharedPtr<DSIExtResultSet>(static_cast<DSIExtResultSet*>(m_store.m_engine.Find("t")))));
        AEColumnInfo info;
        // The scope is the address of an int cast to a scope pointer: it is not null, but nothing
        // may dereference it. Statements built here must therefore stay of a kind that only
        // carries the pointer along.
        info.m_queryScope = reinterpret_cast<AEQueryScope*>(&m_scopeStandIn);
        info.m_namedRelationalExpr = table.Get();
        info.m_colNum = in_column;
        AutoPtr<AEValueList> columns(new AEValueList());
        columns->AddNode(SharedPtr<AEValueExpr>(new AEColumn(info)));
        // The marker has number 1, which is the number the bindings from Sets carry by default.
        // The shared pointer takes hold of it before the context is given the raw pointer, so it
        // has an owner from the start.
        AEParameter* marker = new AEParameter(1, false, context);
        SharedPtr<AEValueExpr> value(marker);
        context->AddParameter(marker);
        AutoPtr<AEValueList> values(new AEValueList());
        values->AddNode(value);
        AutoPtr<AERelationalExpr> row(new AETableConstructor(values));
        AutoPtr<AEStatements> statements(new AEStatements());
        statements->AddStatement(AutoPtr<AEStatement>(new AEInsert(table, columns, row, context)));
        std::unique_ptr<DSIExtQueryExecutor> executor(
            new DSIExtQueryExecutor(statements, m_store.m_engine.GetContextReference(), nullptr));
        // Results are prepared before the executor is handed out, so callers can go straight on to
        // pushing data or executing.
        executor->PrepareResults();
        return executor;
    }

    // One set per value, each with a source for parameter 1.
    static FakeIter Sets(korva_int16 in_sqlType, const std::vector<std::optional<std::string>>& in_values,
                         korva_uint16 in_number = 1)
    {
        // The iterator is made with its final number of sets, and each gets one source. An empty
        // optional becomes a NULL value, and another in_number binds a parameter that the
        // statement does not declare.
        FakeIter sets(in_values.size());
        for (size_t i = 0; i < in_values.size(); ++i)
        {
            sets.m_sets[i].m_sources.emplace_back(new FakeSource(in_number, in_sqlType, in_values[i]));
        }
        return sets;
    }

    // Finalizing comes before each execution, also when nothing was pushed. Errors about how
    // pushed pieces fit together are expected from inside this helper and not from PushParamData,
    // so tests wrap this call to catch them.
    void Execute(DSIExtQueryExecutor& io_executor, FakeIter& io_inputs)
    {
        FakeIter outputs(io_inputs.m_sets.size());
        io_executor.FinalizePushedParamData();
        io_executor.Execute(&m_store.m_warnings, &io_inputs, &outputs, &m_statuses);
    }

    // Reset goes back to the first result, so the counts can be read again after each execution.
    // The loop reads before it moves on and so expects at least one result; three sets counted one
    // by one give {1, 1, 1}.
    static std::vector<korva_uint32> RowCounts(DSIExtQueryExecutor& io_executor)
    {
        std::vector<korva_uint32> counts;
        DSI::IResults* results = io_executor.GetResults();
        results->Reset();
        do
        {
            counts.push_back(results->GetCurrentResult()->GetRowCount());
        } while (results->Next());
        return counts;
    }

    // A NULL is written as "<null>", which keeps it apart from an empty text.
    std::vector<std::string> Column(size_t in_column) const
    {
        std::vector<std::string> values;
        for (const auto& row : m_table->m_rows)
        {
            values.push_back(row[in_column].value_or("<null>"));
        }
        return values;
    }

    EngineStoreTest::EngineChain m_store;
    WritableTable* m_table = nullptr;
    FakeStatuses m_statuses;
    // This is a member and not a local of PrepareInsert so that its address stays valid for the
    // executors that the tests keep after that call.
    int m_scopeStandIn = 0;
};

// The sets hold 10, 20 and NULL, and each inserts one row. With setting 1 the counts stay apart as
// {1, 1, 1}; with setting 2 they are added up to {3}.
TEST_F(DSIExtQueryExecutorTest, AParameterArrayRunsOncePerSetAndSumsItsCountsWhenAsked)
{
    // SQL_PARAM_ARRAY_ROW_COUNTS: 1 gives a count per set, 2 one count for the whole array.
    const std::pair<korva_uint32, std::vector<korva_uint32>> cases[] = {{1, {1, 1, 1}}, {2, {3}}};
    for (const auto& c : cases)
    {
        // The table lives through both rounds. The first leaves four rows behind, so without
        // clearing the second would find seven where three are expected.
        m_table->m_rows.clear();
        m_store.m_chain.m_connection.SetProperty(DSI::DSI_PARAM_ARRAY_ROW_COUNTS,
                                                 Support::AttributeData::MakeNewUInt32AttributeData(c.first));
        std::unique_ptr<DSIExtQueryExecutor> executor(PrepareInsert(0));
        EXPECT_EQ(1, executor->GetNumParams());
        FakeIter inputs = Sets(SQL_INTEGER, {ParameterTest::ValueBytes<korva_int32>(10),
                                             ParameterTest::ValueBytes<korva_int32>(20), std::nullopt});
        Execute(*executor, inputs);
        EXPECT_EQ(c.second, RowCounts(*executor)) << c.first;
        EXPECT_EQ(3u, m_table->m_rows.size());
        EXPECT_FALSE(m_table->m_rows.at(2)[0].has_value());
        EXPECT_EQ(3u, m_statuses.GetStatusSetCount());
        // Status sets are numbered from 1, so 3 is the last one, the set with the NULL.
        EXPECT_EQ(DSI::DSI_PARAM_SET_SUCCESS, m_statuses.GetStatus(3));

        // A second execution starts again from the first set's results.
        FakeIter again = Sets(SQL_INTEGER, {ParameterTest::ValueBytes<korva_int32>(30)});
        Execute(*executor, again);
        // A single set gives {1} under both settings, and a count left from the first execution
        // would show here. The table does keep its earlier rows and grows from three to four.
        EXPECT_EQ((std::vector<korva_uint32>{1}), RowCounts(*executor));
        EXPECT_EQ(4u, m_table->m_rows.size());
    }
}

// The cancel arrives before anything runs and must hold until it is cleared. The refused calls
// leave the table empty, and the same executor can be used again afterwards.
TEST_F(DSIExtQueryExecutorTest, ACancelStopsTheNextExecutionUntilCleared)
{
    std::unique_ptr<DSIExtQueryExecutor> executor(PrepareInsert(0));
    executor->CancelExecute();
    FakeIter inputs = Sets(SQL_INTEGER, {ParameterTest::ValueBytes<korva_int32>(1)});
    const ErrorExpect::Raised raised = ErrorExpect::Run([&] { Execute(*executor, inputs); });
    EXPECT_EQ(Support::DIAG_HY008, raised.m_state);
    EXPECT_EQ("OperationCanceled", raised.m_key);
    FakeSource piece(1, SQL_VARCHAR, std::string("x"));
    // The first refusal does not use the cancel up: a push on the same executor is refused as
    // well.
    EXPECT_EQ("OperationCanceled", ErrorExpect::Run([&] { executor->PushParamData(1, &piece); }).m_key);
    EXPECT_TRUE(m_table->m_rows.empty());

    executor->ClearCancel();
    FakeIter retry = Sets(SQL_INTEGER, {ParameterTest::ValueBytes<korva_int32>(1)});
    Execute(*executor, retry);
    EXPECT_EQ(1u, m_table->m_rows.size());
}

// The statement declares only parameter 1, so 0 and 2 are the nearest numbers on either side. The
// error's parameter is "1" in both cases and so does not name the offending number.
TEST_F(DSIExtQueryExecutorTest, BindingsOutsideTheDeclaredParametersAreRefused)
{
    for (korva_uint16 number : {0, 2})
    {
        std::unique_ptr<DSIExtQueryExecutor> executor(PrepareInsert(0));
        FakeIter inputs = Sets(SQL_INTEGER, {ParameterTest::ValueBytes<korva_int32>(1)}, number);
        const ErrorExpect::Raised raised = ErrorExpect::Run([&] { Execute(*executor, inputs); });
        EXPECT_EQ("InvalidNumberParameters", raised.m_key) << number;
        EXPECT_EQ((std::vector<std::string>{"1"}), raised.m_params) << number;
    }
    EXPECT_TRUE(m_table->m_rows.empty());
}

TEST_F(DSIExtQueryExecutorTest, ADirectionTheStatementDoesNotGiveIsRefused)
{
    std::unique_ptr<DSIExtQueryExecutor> executor(PrepareInsert(0));
    FakeIter inputs = Sets(SQL_INTEGER, {ParameterTest::ValueBytes<korva_int32>(1)});
    // Only the direction is changed; number, type and value stay as in the bindings that other
    // tests execute with success. The refusal can therefore only come from the direction.
    inputs.m_sets[0].m_sources[0]->m_type = DSI::DSI_PARAM_OUTPUT;
    const ErrorExpect::Raised raised = ErrorExpect::Run([&] { Execute(*executor, inputs); });
    EXPECT_EQ(Support::DIAG_HY105, raised.m_state);
    EXPECT_EQ("IncompatibleParameterTypes", raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"1"}), raised.m_params);
}

TEST_F(DSIExtQueryExecutorTest, PushedPiecesAreJoinedIntoOneValuePerParameter)
{
    struct PushCase
    {
        std::vector<std::pair<korva_int16, std::string>> m_pieces;
        std::string m_error;
        std::string m_stored;
    };
    // Text pieces are appended in the order of the pushes, so "abc" and "defg" give "abcdefg". An
    // integer may not come in two pieces, even though each piece here has the full four bytes, and
    // pieces of one parameter may not change type between pushes.
    const std::vector<PushCase> cases = {
        {{{SQL_VARCHAR, "abc"}, {SQL_VARCHAR, "defg"}}, "", "abcdefg"},
        {{{SQL_VARCHAR, "abc"}}, "", "abc"},
        {{{SQL_INTEGER, "abcd"}, {SQL_INTEGER, "efgh"}}, "CantPushFixedLengthDataInParts", ""},
        {{{SQL_VARCHAR, "abc"}, {SQL_WVARCHAR, "de"}}, "InvalidPushedParamConversion", ""},
    };
    for (const PushCase& c : cases)
    {
        m_table->m_rows.clear();
        // Column 1 takes ten characters, so the seven of the longest joined value fit.
        std::unique_ptr<DSIExtQueryExecutor> executor(PrepareInsert(1));
        for (const auto& piece : c.m_pieces)
        {
            // The source lives for one round of the loop only. The executor has to take what it
            // needs during the push, since the source is gone before the next piece and before the
            // execution.
            FakeSource source(1, piece.first, piece.second);
            executor->PushParamData(1, &source);
        }
        // Parameter 1 is also bound to a value of its own. Finding the joined text in the table
        // shows that pushed data takes precedence over that binding.
        FakeIter inputs = Sets(SQL_VARCHAR, {std::string("not pushed")});
        const ErrorExpect::Raised raised = ErrorExpect::Run([&] { Execute(*executor, inputs); });
        EXPECT_EQ(c.m_error, raised.m_key) << c.m_stored;
        if (c.m_error.empty())
        {
            // The joined text's length leaves its terminating zero byte out.
            EXPECT_EQ((std::vector<std::string>{c.m_stored}), Column(1));
        }
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
