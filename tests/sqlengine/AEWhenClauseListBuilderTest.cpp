// The WHEN ... THEN lists of CASE expressions, built straight from the parse tree's WHEN-list
// nodes: clauses in source order, WHEN parts before THEN parts, and the shapes refused.
#include "AEBuilderDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Value/AEParameter.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Relational/AETableRefListBuilder.h"
#include "sqlengine/AEBuilder/Value/AEWhenClauseListBuilder.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using namespace AEBuilderDoubles;

namespace
{
// SELECT <expression> FROM t with t registered in a scope in its select-list clause.
class AEWhenClauseListBuilderTest : public ::testing::Test
{
protected:
    // The expression of select item in_item of SELECT <in_selectList> FROM t.
    PSParseNode* CaseOf(const std::string& in_selectList, korva_uint32 in_item = 0)
    {
        m_bed.m_engine.StartContext();
        m_scope.reset(new AEQueryScope(&m_bed.m_engine));
        m_tree.reset(PSParser::Parse(&m_bed.m_chain.m_connection,
                                     korva_wstring("SELECT " + in_selectList + " FROM t"), true));
        PSParseNode* select = m_tree->GetRootNode();
        m_from = AETableRefListBuilder(m_scope.get()).Build(select->GetChild(3));
        m_scope->SetCurrentClause(AE_QS_SELECT_LIST);
        return select->GetChild(2)->GetChild(in_item)->GetChild(0);
    }

    std::string Dump(AENode* in_list) { return m_bed.Dump(in_list); }

    TreeBuilderBed m_bed;
    std::unique_ptr<PSRootParseNode> m_tree;
    std::unique_ptr<AEQueryScope> m_scope;
    AutoPtr<AERelationalExpr> m_from;
};

TEST_F(AEWhenClauseListBuilderTest, SimpleClausesInSourceOrder)
{
    PSParseNode* simpleCase = CaseOf("CASE a WHEN 1 THEN 'x' WHEN ? THEN ? END");
    AutoPtr<AEValueList> list = AEWhenClauseListBuilder(m_scope.get()).Build(simpleCase->GetChild(1));
    EXPECT_EQ("AEValueList\n"
              "    AESimpleWhenClause\n"
              "        AELiteral: 1; Unsigned Integer Literal\n"
              "        AELiteral: x; Character String Literal\n"
              "    AESimpleWhenClause\n"
              "        AEParameter\n"
              "        AEParameter\n",
              Dump(list.Get()));
    // The WHEN marker is registered before the THEN marker.
    const auto& parameters = m_bed.m_engine.GetContext()->GetParameters();
    ASSERT_EQ(2u, parameters.size());
    EXPECT_EQ(static_cast<AENode*>(parameters[0].Get()), list->GetChild(1)->GetChild(0));
    EXPECT_EQ(static_cast<AENode*>(parameters[1].Get()), list->GetChild(1)->GetChild(1));
}

TEST_F(AEWhenClauseListBuilderTest, SearchedClausesTakeConditions)
{
    PSParseNode* searchedCase = CaseOf("CASE WHEN a > 0 THEN 1 END");
    AutoPtr<AEValueList> list = AEWhenClauseListBuilder(m_scope.get()).Build(searchedCase->GetChild(0));
    EXPECT_EQ("AEValueList\n"
              "    AESearchedWhenClause\n"
              "        AEComparison: GT\n"
              "            AEValueList\n"
              "                AEColumn: c.s.t.a\n"
              "            AEValueList\n"
              "                AELiteral: 0; Unsigned Integer Literal\n"
              "        AELiteral: 1; Unsigned Integer Literal\n",
              Dump(list.Get()));
}

TEST_F(AEWhenClauseListBuilderTest, OtherShapesAreRefused)
{
    PSParseNode* simpleCase = CaseOf("CASE a WHEN 1 THEN 'x' END, CASE WHEN a > 0 THEN 1 END");
    PSParseNode* simpleList = simpleCase->GetChild(1);
    PSParseNode* searched =
        m_tree->GetRootNode()->GetChild(2)->GetChild(1)->GetChild(0)->GetChild(0)->GetChild(0);
    // The case operand is no WHEN list.
    EXPECT_EQ("InvalidParseTree",
              ErrorExpect::Run([&] { AEWhenClauseListBuilder(m_scope.get()).Build(simpleCase->GetChild(0)); })
                  .m_key);
    // A simple list holding a searched clause.
    PSParseNode* original = simpleList->GetChild(0);
    simpleList->SetChild(0, searched);
    EXPECT_EQ("InvalidParseTree",
              ErrorExpect::Run([&] { AEWhenClauseListBuilder(m_scope.get()).Build(simpleList); }).m_key);
    simpleList->SetChild(0, original);
}
} // namespace
} // namespace ZEVO_UNITY_ID
