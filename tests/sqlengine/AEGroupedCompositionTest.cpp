// The composition of an aggregating query's select list and the binding of its subqueries' outer
// references, over grouping expressions registered the way a GROUP BY registers them: proxy
// columns and their positions in the aggregation list, and the refusals.
#include "AEBuilderDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Relational/AETableRefListBuilder.h"
#include "sqlengine/AEBuilder/Value/AESelectListBuilder.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"
#include "sqlengine/AEBuilder/Value/AEValueExprComposer.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using namespace AEBuilderDoubles;

namespace
{
// SELECT <select list> FROM t1 GROUP BY <grouping list>, built up to the select list and
// composed; Shape describes each composed item.
class AEGroupedCompositionTest : public ::testing::Test
{
protected:
    // The select list built and composed; the grouping list written as a select list.
    AEValueList* Compose(const std::string& in_selectList, const std::string& in_groupingList)
    {
        m_bed.m_engine.StartContext();
        m_scope.reset(new AEQueryScope(&m_bed.m_engine));
        m_select.reset(Parse("SELECT " + in_selectList + " FROM t1"));
        m_grouping.reset(Parse("SELECT " + in_groupingList + " FROM t1"));
        PSParseNode* select = m_select->GetRootNode();

        m_scope->SetCurrentClause(AE_QS_FROM);
        m_from = AETableRefListBuilder(m_scope.get()).Build(select->GetChild(3));
        m_scope->SetCurrentClause(AE_QS_GROUP_BY);
        PSParseNode* groupingItems = m_grouping->GetRootNode()->GetChild(2);
        for (korva_uint32 i = 0; i < groupingItems->GetChildCount(); ++i)
        {
            m_scope->AddGroupingExpr(
                AEValueExprBuilder(m_scope.get()).Build(groupingItems->GetChild(i)->GetChild(0)));
        }
        m_scope->SetCurrentClause(AE_QS_SELECT_LIST);
        m_list = AESelectListBuilder(m_scope.get()).Build(select->GetChild(2));
        AEValueExprComposer::Compose(m_list.Get(), m_scope.get());
        return m_list.Get();
    }

    // Pre-order node kinds of an item, each proxy column with its position (marked "(inner)" when
    // it belongs to another level); a subquery is not entered.
    std::string Shape(AENode* in_node) const
    {
        std::string shape;
        switch (in_node->GetNodeType())
        {
        case AE_NT_PROXY_COLUMN:
        {
            AEProxyColumn* proxy = static_cast<AEProxyColumn*>(in_node);
            shape = "proxy#" + std::to_string(proxy->GetColumnNum());
            shape += (proxy->GetQueryScope() == m_scope.get()) ? "" : "(inner)";
            return shape;
        }
        case AE_NT_VALUE_SUB_QUERY:
            return "subquery";
        case AE_NT_COLUMN:
            shape = "column";
            break;
        case AE_NT_LITERAL:
            shape = "literal";
            break;
        case AE_NT_ADD:
            shape = "add";
            break;
        case AE_NT_RENAME:
            shape = "rename";
            break;
        case AE_NT_PARAMETER:
            shape = "parameter";
            break;
        default:
            shape = "-";
            break;
        }
        for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
        {
            shape += " " + Shape(in_node->GetChild(i));
        }
        return shape;
    }

    std::vector<std::string> Shapes(const std::string& in_selectList, const std::string& in_groupingList)
    {
        AEValueList* list = Compose(in_selectList, in_groupingList);
        std::vector<std::string> shapes;
        for (korva_uint32 i = 0; i < list->GetChildCount(); ++i)
        {
            shapes.push_back(Shape(list->GetChild(i)));
        }
        return shapes;
    }

    PSRootParseNode* Parse(const std::string& in_sql)
    {
        return PSParser::Parse(&m_bed.m_chain.m_connection, korva_wstring(in_sql), true);
    }

    TreeBuilderBed m_bed;
    std::unique_ptr<PSRootParseNode> m_select;
    std::unique_ptr<PSRootParseNode> m_grouping;
    std::unique_ptr<AEQueryScope> m_scope;
    AutoPtr<AERelationalExpr> m_from;
    AutoPtr<AEValueList> m_list;
};

TEST_F(AEGroupedCompositionTest, GroupedAndAggregatedItemsBecomeProxies)
{
    struct Case
    {
        const char* m_select;
        const char* m_grouping;
        std::vector<std::string> m_shapes;
    };
    const std::vector<Case> cases = {
        {"a, SUM(b)", "a", {"proxy#0", "proxy#1"}},
        {"a + 1", "a + 1", {"proxy#0"}},
        {"a + 1", "a", {"add proxy#0 literal"}},
        {"a AS x", "a", {"rename proxy#0"}},
        {"SUM(b), a, SUM(b), COUNT(*)", "a", {"proxy#1", "proxy#0", "proxy#1", "proxy#2"}},
        {"b, a", "a, b", {"proxy#1", "proxy#0"}},
        // A marker holds one value for every row, as a literal does.
        {"a + ?, ?", "a", {"add proxy#0 parameter", "parameter"}},
        // A subquery's columns were bound while it was built; here it is left as it is.
        {"a, (SELECT MAX(c) FROM t2 WHERE t2.k = t1.a)", "a", {"proxy#0", "subquery"}},
    };
    for (const Case& testCase : cases)
    {
        EXPECT_EQ(testCase.m_shapes, Shapes(testCase.m_select, testCase.m_grouping))
            << testCase.m_select << " GROUP BY " << testCase.m_grouping;
    }
}

TEST_F(AEGroupedCompositionTest, WhatIsNeitherGroupedNorAggregatedIsRefused)
{
    struct Case
    {
        const char* m_select;
        const char* m_grouping;
        std::vector<std::string> m_error;
    };
    const std::vector<Case> cases = {
        {"b", "a", {"NonGroupingColInSelList", "t1.b"}},
        {"a + b", "a", {"NonGroupingColInSelList", "t1.b"}},
        // An outer column that the grouped enclosing query does not group.
        {"a, (SELECT MAX(c) FROM t2 WHERE t2.k = t1.b)", "a", {"NonGroupingColInSelList", "t1.b"}},
        // An aggregate over two query levels.
        {"a, (SELECT SUM(t2.y + t1.x) FROM t2)", "a", {"MultiColumnsInAggrFn"}},
    };
    for (const Case& testCase : cases)
    {
        ErrorExpect::Raised raised =
            ErrorExpect::Run([&] { Compose(testCase.m_select, testCase.m_grouping); });
        std::vector<std::string> error;
        if (raised.m_raised)
        {
            error.push_back(raised.m_key);
            error.insert(error.end(), raised.m_params.begin(), raised.m_params.end());
        }
        EXPECT_EQ(testCase.m_error, error) << testCase.m_select << " GROUP BY " << testCase.m_grouping;
    }
}

TEST_F(AEGroupedCompositionTest, OuterReferencesBindToTheEnclosingGroups)
{
    // Inside the subquery's WHERE, t1.a stands for the enclosing query's grouping expression a.
    AEValueList* list = Compose("a, (SELECT MAX(c) FROM t2 WHERE t2.k = t1.a)", "a");
    std::vector<std::string> proxies;
    AETreeWalker walker(list->GetChild(1));
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (AE_NT_PROXY_COLUMN == node->GetNodeType())
        {
            AEProxyColumn* proxy = static_cast<AEProxyColumn*>(node);
            proxies.push_back(((proxy->GetQueryScope() == m_scope.get()) ? "outer#" : "inner#") +
                              std::to_string(proxy->GetColumnNum()));
        }
    }
    // MAX(c) is the subquery's own aggregate; t1.a the enclosing level's grouping column.
    EXPECT_EQ((std::vector<std::string>{"outer#0", "inner#0"}), proxies);

    // An aggregate over the enclosing level only is computed by that level.
    list = Compose("a, (SELECT SUM(t1.x) FROM t2)", "a");
    EXPECT_EQ(2u, m_scope->GetAggrList()->GetChildCount());
    EXPECT_EQ("proxy#0", Shape(list->GetChild(0)));
}
} // namespace
} // namespace ZEVO_UNITY_ID
