// The optimizer driver: which passes the data-engine properties switch on, and the dumps and
// GraphViz files the log property asks for.
#include "AEContextDoubles.h"
#include "AEOptimizerFixture.h"

#include "tests/dsi/DSITestSupport.h"

#include "SQLEngine/DSIExtOperationHandlerFactory.h"
#include "SQLEngine/DSIExtPassdownInformation.h"
#include "sqlengine/AEOptimizer/AEKorvaOptimizer.h"
#include "sqlengine/IBooleanExprHandler.h"
#include "support/AttributeData.h"
#include "support/KorvaSettingReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEOptimizerFixture;
using namespace Korva::SQLEngine;
using Korva::Support::AttributeData;

// A factory that counts the filter handlers asked for and makes none.
class CountingFactory : public DSIExtOperationHandlerFactory
{
public:
    // Returns an empty pointer, so no filter is taken over and the counter is the only trace a
    // call leaves. The tests can then tell whether pass-down reached a table without having to
    // supply a working handler.
    AutoPtr<IBooleanExprHandler> CreateFilterHandler(SharedPtr<DSIExtResultSet>) override
    {
        ++m_filterHandlersAsked;
        return AutoPtr<IBooleanExprHandler>();
    }

    int m_filterHandlersAsked = 0;
};

class AEKorvaOptimizerTest : public ::testing::Test
{
public:
    // The log level is off in every test here, so any dump that appears was asked for by the flags
    // property and not by the level. The folder is a member and exists before this body runs,
    // which is why its path can be used.
    AEKorvaOptimizerTest()
    {
        Korva::Support::KorvaSettingReader::SetLogPath(m_folder.Path());
        Korva::Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
    }

    // Writes both properties to the engine before handing out the context, so it can stand
    // directly in the optimizer's constructor call. Tests that optimize more than once reset the
    // chain's context between runs.
    DSIExtDataEngineContext* Context(const std::string& in_reorder, korva_uint32 in_flags)
    {
        m_chain.m_engine.SetProperty(
            DSIEXT_PROP_REORDER_AND_OPTIMIZE,
            AttributeData::MakeNewWStringAttributeData(new korva_wstring(in_reorder)));
        m_chain.m_engine.SetProperty(DSIEXT_PROP_AETREE_LOG_FLAGS,
                                     AttributeData::MakeNewUInt32AttributeData(in_flags));
        return m_chain.Context();
    }

    // FROM A, B WHERE A.x = 1 AND A.y = B.y
    AutoPtr<AEQuery> Query()
    {
        // The selection starts above the cross join with both conditions in it. A.x = 1 concerns A
        // alone and can sink to that table, while A.y = B.y needs both sides and can go no lower
        // than the join.
        Rel a = m_kit.Table("A");
        Rel b = m_kit.Table("B");
        return m_kit.Query(
            m_kit.Select(m_kit.Cross(a, b), m_kit.And(m_kit.Eq(m_kit.Col("A", 0), m_kit.Num("1")),
                                                      m_kit.Eq(m_kit.Col("A", 1), m_kit.Col("B", 1)))));
    }

    // A file that cannot be opened reads as an empty string, so an empty result proves nothing
    // about existence. Pair it with LogFileExists where that matters.
    std::string ReadLogFile(const std::string& in_name) const
    {
        std::ifstream file(m_folder.Path() + "/" + in_name);
        std::stringstream content;
        content << file.rdbuf();
        return content.str();
    }

    bool LogFileExists(const std::string& in_name) const
    {
        return std::filesystem::exists(m_folder.Path() + "/" + in_name);
    }

    AEContextDoubles::ContextChain m_chain;
    Korva::DSITest::TempFolder m_folder;
    TreeKit m_kit;
    DSIExtPassdownInformation m_acceptAll;
};

TEST_F(AEKorvaOptimizerTest, ReorderAndPushDownRunOnlyForExactlyY)
{
    // The match is exact and respects case: a lower-case y and a longer word beginning with Y
    // leave the tree as untouched as N does.
    for (const char* value : {"y", "Yes", "N"})
    {
        SCOPED_TRACE(value);
        // Optimize rewrites the tree in place, so each run needs a new query, and the dump to
        // compare with is taken before the call.
        AutoPtr<AEQuery> query = Query();
        std::string before = Dump(query.Get());
        CountingFactory factory;
        AEKorvaOptimizer(&factory, &m_acceptAll, Context(value, 0)).Optimize(query.Get());
        EXPECT_EQ(before, Dump(query.Get()));
        // Without the push-down the filter stays over the cross join, where pass-down finds no
        // table to offer it to.
        EXPECT_EQ(0, factory.m_filterHandlersAsked);
        m_chain.m_context.reset();
    }
    {
        // With "Y" the push-down puts A.x = 1 over table A, and pass-down then offers it to A.
        AutoPtr<AEQuery> pushed = Query();
        CountingFactory factory;
        AEKorvaOptimizer(&factory, &m_acceptAll, Context("Y", 0)).Optimize(pushed.Get());
        // One call, not two: A.y = B.y has become the join's condition and does not stand over a
        // table.
        EXPECT_EQ(1, factory.m_filterHandlersAsked);
        m_chain.m_context.reset();
    }
    AutoPtr<AEQuery> query = Query();
    // With no factory there is no pass-down, so this dump shows the result of reordering and
    // push-down alone: the cross join is now an inner join, and no selection is left above it.
    AEKorvaOptimizer(nullptr, &m_acceptAll, Context("Y", 0)).Optimize(query.Get());
    EXPECT_EQ("AEQuery\n"
              "    AEJoin: AE_INNER_JOIN\n"
              "        AESelect\n"
              "            AETable: c.s.A\n"
              "            A.x EQ 1 [opt]\n"
              "        AETable: c.s.B\n"
              "        A.y EQ B.y [opt]\n",
              Dump(query.Get()));
    EXPECT_FALSE(LogFileExists("AETree.log"));
}

TEST_F(AEKorvaOptimizerTest, PassdownRunsWithAFactoryWhateverTheReorderProperty)
{
    // FROM A WHERE A.x = 1: the selection's operand is a table, so its filter is offered.
    Rel a = m_kit.Table("A");
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Select(a, m_kit.Eq(m_kit.Col("A", 0), m_kit.Num("1"))));
    CountingFactory factory;
    // The N rules out push-down as the source of the call, since the selection is already over the
    // table when the tree is built.
    AEKorvaOptimizer(&factory, &m_acceptAll, Context("N", 0)).Optimize(query.Get());
    EXPECT_EQ(1, factory.m_filterHandlersAsked);
}

TEST_F(AEKorvaOptimizerTest, LogPropertyWritesTheAskedDumps)
{
    {
        AutoPtr<AEQuery> query = Query();
        // The flag 0x10 alone creates the log file but puts no tree in it and writes no graph. The
        // 0x16 used below adds the bits 0x04 and 0x02, and with them the two dumps and their
        // graphs.
        AEKorvaOptimizer(nullptr, &m_acceptAll, Context("Y", 0x10)).Optimize(query.Get());
        EXPECT_TRUE(LogFileExists("AETree.log"));
        EXPECT_EQ("", ReadLogFile("AETree.log"));
        EXPECT_FALSE(LogFileExists("AETreePostReOrder.dot"));
        EXPECT_FALSE(LogFileExists("AETreePostOptimize.dot"));
    }
    m_chain.m_context.reset();
    AutoPtr<AEQuery> query = Query();
    CountingFactory factory;
    AEKorvaOptimizer(nullptr, &m_acceptAll, Context("Y", 0x16)).Optimize(query.Get());
    std::string log = ReadLogFile("AETree.log");
    // Each search text joins the header to the first lines of the tree, so it also checks the
    // stage: after reordering the selection is still at the top, and after optimizing the join has
    // taken its place.
    std::string::size_type reorder = log.find("AEKorvaOptimizer::Optimize: Post-ReOrder " +
                                              std::string(58, '=') + "\nAEQuery\n    AESelect\n");
    std::string::size_type optimize = log.find("AEKorvaOptimizer::Optimize: Post-Optimize " +
                                               std::string(58, '=') + "\nAEQuery\n    AEJoin");
    EXPECT_NE(std::string::npos, reorder) << log;
    EXPECT_NE(std::string::npos, optimize) << log;
    EXPECT_LT(reorder, optimize);
    EXPECT_EQ(std::string::npos, log.find("Post-Passdown"));
    EXPECT_NE(std::string::npos, ReadLogFile("AETreePostReOrder.dot").find("digraph"));
    EXPECT_NE(std::string::npos, ReadLogFile("AETreePostOptimize.dot").find("digraph"));
    EXPECT_FALSE(LogFileExists("AETreePostPassdown.dot"));
}
} // namespace
} // namespace ZEVO_UNITY_ID
