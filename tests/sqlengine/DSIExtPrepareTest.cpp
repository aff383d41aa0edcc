// The data engine's prepare: the text parsed and built into its statement tree, the parameters
// described, the engine's executor (or the one a store chooses) handed back with the first set's
// results, the select-list limit, and the pre-optimize tree log.
#include "AEBuilderDoubles.h"
#include "ErrorExpect.h"
#include "ParameterDoubles.h"

#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "dsi/Data/IResults.h"
#include "sqlengine/DSIExtQueryExecutor.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace ZEVO_UNITY_ID
{
using namespace AEBuilderDoubles;
using Korva::SQLEngine::AEStatements;
using Korva::SQLEngine::DSIExtQueryExecutor;

namespace
{
// A store that keeps the statements it is handed instead of building an executor.
class PrepareRoadEngine : public TreeStoreEngine
{
public:
    explicit PrepareRoadEngine(Korva::DSI::IStatement* in_statement) : TreeStoreEngine(in_statement) {}

    Korva::DSI::IQueryExecutor* CreateQueryExecutor(AutoPtr<AEStatements> in_statements) override
    {
        // With m_keep off the call goes on to the base engine, so the tests that leave the flag
        // alone get the usual executor.
        if (!m_keep)
        {
            return TreeStoreEngine::CreateQueryExecutor(in_statements);
        }
        // The member keeps the statements alive after Prepare has returned, so that the test can
        // look at them. The null returned next is what Prepare then hands to its caller.
        m_kept = in_statements;
        return nullptr;
    }

    bool m_keep = false;
    AutoPtr<AEStatements> m_kept;
};

class DSIExtPrepareTest : public ::testing::Test
{
protected:
    // The caller owns the executor that Prepare returns, hence the unique_ptr. It may be empty,
    // when the engine has kept the statements. A call whose result is ignored destroys the
    // executor at once.
    std::unique_ptr<Korva::DSI::IQueryExecutor> Prepare(const std::string& in_sql)
    {
        return std::unique_ptr<Korva::DSI::IQueryExecutor>(m_engine.Prepare(korva_wstring(in_sql), {}));
    }

    TreeBuilderBed m_bed;
    // Takes the address of a statement inside m_bed, so m_bed must be declared first. That order
    // also destroys the engine before the statement it points to.
    PrepareRoadEngine m_engine{&m_bed.m_chain.m_statement};
};

TEST_F(DSIExtPrepareTest, AQueryGetsTheEnginesExecutorWithItsResultPrepared)
{
    std::unique_ptr<Korva::DSI::IQueryExecutor> executor(Prepare("SELECT a, b FROM t"));
    // The cast tells the engine's own executor from one of another class; a plain null check would
    // accept both.
    ASSERT_NE(nullptr, dynamic_cast<DSIExtQueryExecutor*>(executor.get()));
    EXPECT_EQ(0, executor->GetNumParams());
    Korva::DSI::IResult* result = executor->GetResults()->GetCurrentResult();
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(Korva::DSI::DSI_RESULT_SET, result->GetResultType());
    EXPECT_EQ(2, result->GetSelectColumns()->GetColumnCount());
    ASSERT_EQ(1u, m_engine.m_opened.size());
    // Just the part from the last bar on is compared, so the text recorded before the table name
    // does not matter here.
    EXPECT_EQ("|t", m_engine.m_opened[0].substr(m_engine.m_opened[0].rfind('|')));
}

TEST_F(DSIExtPrepareTest, AStoreMayTakeTheBuiltStatementsItself)
{
    m_engine.m_keep = true;
    // Null is a valid outcome here and not a failure: the store has taken the statements over.
    EXPECT_EQ(nullptr, Prepare("SELECT a FROM t WHERE a = ?"));
    ASSERT_FALSE(m_engine.m_kept.IsNull());
    EXPECT_EQ(1u, m_engine.m_kept->GetCount());
    EXPECT_EQ(Korva::SQLEngine::AE_NT_QUERY, m_engine.m_kept->GetStatement(0)->GetNodeType());
    // The statement's context stays the engine's current one, with the marker registered.
    EXPECT_EQ(1u, m_engine.GetContext()->GetNonDefaultParameters().size());
}

TEST_F(DSIExtPrepareTest, ParametersAreCountedAndDescribedFromTheirPlace)
{
    std::unique_ptr<Korva::DSI::IQueryExecutor> executor(Prepare("SELECT a FROM t WHERE a = ? AND b = ?"));
    ASSERT_EQ(2, executor->GetNumParams());
    Korva::ParameterTest::FakeManager manager;
    executor->PopulateParameters(&manager);
    // The sources are keyed by parameter number from 1. Number 1 is the marker compared with a and
    // number 2 the one compared with b, and their types differ, so each is described from its own
    // comparison.
    ASSERT_EQ(2u, manager.m_sources.size());
    EXPECT_EQ(SQL_INTEGER, manager.m_sources[1]->GetSqlType());
    EXPECT_EQ(SQL_VARCHAR, manager.m_sources[2]->GetSqlType());
    EXPECT_EQ(Korva::DSI::DSI_PARAM_INPUT, manager.m_sources[2]->GetParameterType());
    EXPECT_TRUE(manager.m_sources[2]->IsUnnamed());
}

TEST_F(DSIExtPrepareTest, ASelectListWiderThanTheConnectionsLimitIsRefused)
{
    // Each pair is a limit and whether a select list of two columns passes. Zero sets no limit, 2
    // is just reached and still allowed, and 1 is exceeded.
    const std::pair<korva_uint16, bool> cases[] = {{0, true}, {2, true}, {1, false}};
    for (const auto& c : cases)
    {
        m_bed.SetConnectionUInt16(Korva::DSI::DSI_MAX_COLUMNS_IN_SELECT, c.first);
        const ErrorExpect::Raised raised = ErrorExpect::Run([&] { Prepare("SELECT a, b FROM t"); });
        if (c.second)
        {
            EXPECT_FALSE(raised.m_raised) << c.first << " " << raised.m_key;
            continue;
        }
        EXPECT_EQ(Korva::Support::DIAG_42000, raised.m_state);
        EXPECT_EQ("MaxColumnsInSelectExceeded", raised.m_key);
        // The message carries the limit, 1, and not the number of columns asked for, 2.
        EXPECT_EQ((std::vector<std::string>{"1"}), raised.m_params);
    }
}

TEST_F(DSIExtPrepareTest, BuildErrorsPassUnchangedAndLeaveTheNewContextCurrent)
{
    const ErrorExpect::Raised raised = ErrorExpect::Run([&] { Prepare("SELECT a FROM missing"); });
    EXPECT_EQ("TableOrViewNotFound", raised.m_key);
    // The failed build must still leave the engine with a context, so asking for it after the
    // error does not raise.
    EXPECT_NO_THROW(m_engine.GetContext());
}

TEST_F(DSIExtPrepareTest, ThePreOptimizeTreeIsLoggedWhenTheFlagsAskForIt)
{
    namespace fs = std::filesystem;
    // Each case gives the flags, then whether the text log and the dot file are expected. 0x10
    // alone writes neither file, 0x1 writes the text log, and 0x11 writes both: the dot file needs
    // both bits.
    const std::pair<korva_uint32, std::vector<bool>> cases[] = {
        {0x10, {false, false}}, {0x1, {true, false}}, {0x11, {true, true}}};
    for (const auto& c : cases)
    {
        const fs::path folder(m_bed.m_folder.Path());
        // Files of the round before are removed first. Otherwise the text log written for 0x1
        // would still be there for 0x11 and hide a missing write. Removing a file that does not
        // exist is no error.
        fs::remove(folder / "AETree.log");
        fs::remove(folder / "AETreePreOptimize.dot");
        m_engine.SetProperty(Korva::SQLEngine::DSIEXT_PROP_AETREE_LOG_FLAGS,
                             Korva::Support::AttributeData::MakeNewUInt32AttributeData(c.first));
        Prepare("SELECT a FROM t");
        EXPECT_EQ(c.second[0], fs::exists(folder / "AETree.log")) << c.first;
        EXPECT_EQ(c.second[1], fs::exists(folder / "AETreePreOptimize.dot")) << c.first;
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
