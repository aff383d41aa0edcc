// The tree builder's query scope, table symbols and column iteration, and the connection settings
// that change how names are resolved: case rules, catalogs and schemas, repeated GROUP BY
// expressions, the order in which aggregates may be registered, and one node per parameter
// marker.
#include "AEBuilderDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/AEBuilder/AEColumnIterator.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using namespace AEBuilderDoubles;

namespace
{
// A scope over the store with a fresh context.
class AEQueryScopeTest : public ::testing::Test
{
protected:
    AEQueryScope& Scope()
    {
        if (!m_scope)
        {
            m_bed.m_engine.StartContext();
            m_scope.reset(new AEQueryScope(&m_bed.m_engine));
        }
        return *m_scope;
    }

    static SharedPtr<AEValueExpr> CountStar()
    {
        return SharedPtr<AEValueExpr>(new AECountStarAggrFunction());
    }

    std::string ErrorOf(const std::string& in_sql)
    {
        return ErrorExpect::Run([&] { m_bed.Build(in_sql); }).m_key;
    }

    TreeBuilderBed m_bed;
    std::unique_ptr<AEQueryScope> m_scope;
};

TEST_F(AEQueryScopeTest, EachLevelNamesItsUnnamedItemsFromOne)
{
    AEQueryScope child(&Scope());
    EXPECT_EQ("EXPR_1", Scope().GetNextExprColumnName().GetAsUTF8());
    EXPECT_EQ("EXPR_2", Scope().GetNextExprColumnName().GetAsUTF8());
    EXPECT_EQ("EXPR_1", child.GetNextExprColumnName().GetAsUTF8());
}

TEST_F(AEQueryScopeTest, StateChangesOutOfOrderAreInternalFaults)
{
    struct Case
    {
        const char* m_what;
        std::function<void(AEQueryScope&)> m_call;
        const char* m_key;
    };
    const std::vector<Case> cases = {
        {"parent clause of the top-most scope", [](AEQueryScope& s) { s.GetParentClause(); },
         "InvalidOperation"},
        {"null sort list", [](AEQueryScope& s) { s.SetPtSortSpecList(nullptr); }, "InvalidArgument"},
        {"null sort keys", [](AEQueryScope& s) { s.SetSortSpec(AutoPtr<std::vector<SESortSpec>>()); },
         "InvalidArgument"},
        {"sort keys taken before set", [](AEQueryScope& s) { s.TakeSortSpec(); }, "InvalidOperation"},
        {"sort keys set twice",
         [](AEQueryScope& s)
         {
             s.SetSortSpec(AutoPtr<std::vector<SESortSpec>>(new std::vector<SESortSpec>()));
             s.SetSortSpec(AutoPtr<std::vector<SESortSpec>>(new std::vector<SESortSpec>()));
         },
         "InvalidOperation"},
        {"correlated flag cleared",
         [](AEQueryScope& s)
         {
             s.SetQueryCorrelated(true);
             s.SetQueryCorrelated(false);
         },
         "LogicError"},
        {"aggregate list taken twice",
         [](AEQueryScope& s)
         {
             s.TakeAggrList();
             s.TakeAggrList();
         },
         "InvalidOperation"},
        {"aggregate registered from GROUP BY",
         [](AEQueryScope& s)
         {
             s.SetCurrentClause(AE_QS_GROUP_BY);
             s.AddAggrFunction(CountStar());
         },
         "LogicError"},
        {"aggregate registered from WHERE, a clause before GROUP BY",
         [](AEQueryScope& s)
         {
             s.SetCurrentClause(AE_QS_WHERE);
             s.AddAggrFunction(CountStar());
         },
         "LogicError"},
        {"select list after ORDER BY",
         [](AEQueryScope& s)
         {
             s.SetCurrentClause(AE_QS_ORDER_BY);
             s.AddAggrFunction(CountStar());
             s.SetCurrentClause(AE_QS_SELECT_LIST);
             s.AddAggrFunction(CountStar());
         },
         "LogicError"},
        {"grouping expression after an aggregate",
         [](AEQueryScope& s)
         {
             s.SetCurrentClause(AE_QS_HAVING);
             s.AddAggrFunction(CountStar());
             s.AddGroupingExpr(Lit(PS_LITERAL_USINT, "1"));
         },
         "LogicError"},
    };
    for (const Case& testCase : cases)
    {
        m_scope.reset();
        EXPECT_EQ(testCase.m_key, ErrorExpect::Run([&] { testCase.m_call(Scope()); }).m_key)
            << testCase.m_what;
    }
}

TEST_F(AEQueryScopeTest, EquivalentAggregatesShareOneEntry)
{
    Scope().SetCurrentClause(AE_QS_HAVING);
    SharedPtr<AEProxyColumn> having = Scope().AddAggrFunction(CountStar());
    Scope().SetCurrentClause(AE_QS_SELECT_LIST);
    SharedPtr<AEProxyColumn> selected = Scope().AddAggrFunction(CountStar());
    EXPECT_NE(having.Get(), selected.Get());
    EXPECT_EQ(having->GetColumnNum(), selected->GetColumnNum());
    EXPECT_EQ(1u, Scope().GetAggrList()->GetChildCount());
    EXPECT_EQ(2u, Scope().GetProxyColumns().size());
    EXPECT_FALSE(Scope().IsProjectionNeeded());

    // A new aggregate of the ORDER BY is a hidden column.
    Scope().SetCurrentClause(AE_QS_ORDER_BY);
    SharedPtr<AEValueExpr> sum = Lit(PS_LITERAL_USINT, "7");
    EXPECT_EQ(1, Scope().AddAggrFunction(sum)->GetColumnNum());
    EXPECT_TRUE(Scope().IsProjectionNeeded());
}

TEST_F(AEQueryScopeTest, RepeatedGroupingExpressionsFollowTheEngineProperty)
{
    for (const char* setting : {"Y", "N", "y"})
    {
        m_scope.reset();
        m_bed.m_engine.SetProperty(
            DSIEXT_PROP_COALESCE_DUPLICATE_GROUP_BY_EXPRS,
            Korva::Support::AttributeData::MakeNewWStringAttributeData(new korva_wstring(setting)));
        Scope().SetCurrentClause(AE_QS_GROUP_BY);
        EXPECT_FALSE(Scope().AddGroupingExpr(Lit(PS_LITERAL_USINT, "1")).IsNull());
        SharedPtr<AEProxyColumn> repeated = Scope().AddGroupingExpr(Lit(PS_LITERAL_USINT, "1"));
        const bool coalesced = (std::string("Y") == setting);
        EXPECT_EQ(coalesced, repeated.IsNull()) << setting;
        EXPECT_EQ(coalesced ? 1u : 2u, Scope().GetAggrList()->GetChildCount()) << setting;
        EXPECT_TRUE(Scope().HasGroupBy());
        // A proxy for an equivalent expression stands for the first entry.
        EXPECT_EQ(0, Scope().ProxyGroupingExpr(Lit(PS_LITERAL_USINT, "1").Get())->GetColumnNum());
        EXPECT_TRUE(Scope().ProxyGroupingExpr(Lit(PS_LITERAL_USINT, "2").Get()).IsNull());
    }
}

TEST_F(AEQueryScopeTest, ColumnIterationWalksEachRelationInOrder)
{
    AutoPtr<AETable> first = NewTable("a", {{"x"}, {"k"}});
    AutoPtr<AETable> second = NewTable("t", {{"a"}, {"b"}, {"c"}});
    AETableSymbols::TableList tables = {first.Get(), second.Get()};
    AEColumnIterator columns(tables.begin(), tables.end());
    std::vector<std::pair<AENamedRelationalExpr*, korva_uint16>> seen;
    while (columns.HasNext())
    {
        AEColumnInfo info = columns.Next();
        EXPECT_EQ(nullptr, info.m_queryScope);
        seen.emplace_back(info.m_namedRelationalExpr, info.m_colNum);
    }
    const std::vector<std::pair<AENamedRelationalExpr*, korva_uint16>> expected = {
        {first.Get(), 0}, {first.Get(), 1}, {second.Get(), 0}, {second.Get(), 1}, {second.Get(), 2}};
    EXPECT_EQ(expected, seen);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { columns.Next(); }).m_key);
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { AEColumnIterator empty(tables.end(), tables.end()); }).m_key);
}

TEST_F(AEQueryScopeTest, IdentifierCaseDecidesHowNamesCompare)
{
    EXPECT_EQ("", ErrorOf("SELECT A FROM t"));
    EXPECT_EQ("TableOrCorNameNotUnique", ErrorOf("SELECT * FROM t X, u x"));

    m_bed.SetConnectionUInt16(Korva::DSI::DSI_IDENTIFIER_CASE, SQL_IC_SENSITIVE);
    EXPECT_EQ("ColumnNotFound", ErrorOf("SELECT A FROM t"));
    EXPECT_EQ("", ErrorOf("SELECT * FROM t X, u x"));
    // A subquery's scope compares as its parent does.
    EXPECT_EQ("MultiPartColNameNotBound",
              ErrorOf("SELECT a FROM t WHERE EXISTS (SELECT * FROM u WHERE u.k = T.a)"));
}

TEST_F(AEQueryScopeTest, TableNamesTakeTheConnectionsCatalogRules)
{
    struct Case
    {
        const char* m_catalogs;
        const char* m_schemaTerm;
        const char* m_sql;
        std::string m_opened;
        std::vector<std::string> m_error;
    };
    const std::vector<Case> cases = {
        // The current catalog fills an absent catalog; a bare missing name is reported as written.
        {"Y", "schema", "SELECT * FROM t", "H||t", {}},
        {"Y", "schema", "SELECT * FROM missing", "H||missing", {"TableOrViewNotFound", "missing"}},
        {"Y", "schema", "SELECT * FROM s.missing", "H|s|missing", {"TableOrViewNotFound", "H.s.missing"}},
        {"Y", "schema", "SELECT * FROM d..t", "d||t", {}},
        // Without schemas a schema part names the catalog.
        {"Y", "", "SELECT * FROM s.t", "s||t", {}},
        {"Y", "", "SELECT * FROM d.s.t", "", {"SchemaNotSupported"}},
        {"N", "", "SELECT * FROM s.t", "", {"SchemaNotSupported"}},
        {"N", "schema", "SELECT * FROM d..t", "", {"CatalogNotSupported"}},
        {"N", "schema", "SELECT * FROM t", "||t", {}},
        // Column qualifiers follow the same rules, without the current catalog.
        {"N", "", "SELECT s.t.a FROM t", "||t", {"SchemaNotSupported"}},
    };
    for (const Case& testCase : cases)
    {
        TreeBuilderBed bed;
        bed.SetConnectionText(Korva::DSI::DSI_CATALOG_NAME, testCase.m_catalogs);
        bed.SetConnectionText(Korva::DSI::DSI_SCHEMA_TERM, testCase.m_schemaTerm);
        bed.SetConnectionText(Korva::DSI::DSI_CONN_CURRENT_CATALOG, "H");
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { bed.Build(testCase.m_sql); });
        std::vector<std::string> error;
        if (raised.m_raised)
        {
            error.push_back(raised.m_key);
            error.insert(error.end(), raised.m_params.begin(), raised.m_params.end());
        }
        EXPECT_EQ(testCase.m_error, error) << testCase.m_sql;
        EXPECT_EQ(testCase.m_opened, bed.m_engine.m_opened.empty() ? "" : bed.m_engine.m_opened.front())
            << testCase.m_sql;
    }
}

TEST_F(AEQueryScopeTest, AMarkerBuiltTwiceIsOneParameter)
{
    std::unique_ptr<Korva::SQLEngine::PSRootParseNode> tree(Korva::SQLEngine::PSParser::Parse(
        &m_bed.m_chain.m_connection, korva_wstring("SELECT ?, ? FROM t"), true));
    PSParseNode* selectList = tree->GetRootNode()->GetChild(2);
    PSParseNode* first = selectList->GetChild(0)->GetChild(0);
    PSParseNode* second = selectList->GetChild(1)->GetChild(0);
    AEValueExprBuilder builder(&Scope());
    SharedPtr<AEValueExpr> once = builder.Build(first);
    SharedPtr<AEValueExpr> again = builder.Build(first);
    SharedPtr<AEValueExpr> other = builder.Build(second);
    EXPECT_EQ(once.Get(), again.Get());
    EXPECT_NE(once.Get(), other.Get());
    const auto& parameters = m_bed.m_engine.GetContext()->GetParameters();
    ASSERT_EQ(2u, parameters.size());
    EXPECT_EQ(1, parameters[0]->GetIndex());
    EXPECT_EQ(2, parameters[1]->GetIndex());
    EXPECT_EQ(2u, m_bed.m_engine.GetContext()->GetNonDefaultParameters().size());
}

TEST_F(AEQueryScopeTest, AggregatesInsideAGroupByAreRefused)
{
    Scope().SetCurrentClause(AE_QS_GROUP_BY);
    EXPECT_EQ(
        "AggrFnAndSubQueryInGroupBy",
        ErrorExpect::Run([&] { AESemantics::CheckAggrFnColRefs(Lit(PS_LITERAL_USINT, "1").Get(), &Scope()); })
            .m_key);
    Scope().SetCurrentClause(AE_QS_SELECT_LIST);
    EXPECT_EQ(nullptr, AESemantics::CheckAggrFnColRefs(Lit(PS_LITERAL_USINT, "1").Get(), &Scope()));
}
} // namespace

namespace
{
// After the build the data engine asks every parameter for its type, which it infers from its
// place in the tree; no place may leave that to an internal fault.
TEST(AEBuiltParameterTest, EveryMarkerGetsAType)
{
    struct Case
    {
        const char* m_sql;
        std::vector<korva_int16> m_types;
    };
    const std::vector<Case> cases = {
        {"SELECT ? FROM t", {SQL_INTEGER}},
        {"SELECT a FROM t WHERE b = ? AND ? < c", {SQL_VARCHAR, SQL_INTEGER}},
        {"SELECT ? + a, - ? FROM t", {SQL_INTEGER, SQL_INTEGER}},
        {"SELECT a FROM t LIMIT ?", {SQL_BIGINT}},
        {"SELECT SUM(?), COUNT(?) FROM t", {SQL_INTEGER, SQL_INTEGER}},
        {"SELECT (SELECT ? FROM u) FROM t", {SQL_INTEGER}},
        {"SELECT a FROM t WHERE ? BETWEEN a AND ?", {SQL_INTEGER, SQL_INTEGER}},
        {"SELECT a FROM t WHERE b NOT BETWEEN ? AND 'z'", {SQL_VARCHAR}},
        // The first value of an IN list that is no marker: the wide literal.
        {"SELECT a FROM t WHERE b IN (?, 'x')", {SQL_WCHAR}},
        {"SELECT a FROM t WHERE b LIKE ? ESCAPE ?", {SQL_VARCHAR, SQL_VARCHAR}},
        {"SELECT a FROM t WHERE ? IS NOT NULL", {SQL_INTEGER}},
        {"SELECT a FROM t WHERE (b, ?) IS NOT NULL", {SQL_INTEGER}},
        {"SELECT NULLIF(?, b) FROM t", {SQL_VARCHAR}},
        {"SELECT CASE a WHEN ? THEN 1 END FROM t", {SQL_INTEGER}},
        {"SELECT 1 FROM t HAVING MAX(b) > ?", {SQL_VARCHAR}},
        {"SELECT COUNT(*) + ? FROM t", {SQL_BIGINT}},
    };
    for (const Case& testCase : cases)
    {
        TreeBuilderBed bed;
        std::vector<korva_int16> types;
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                AutoPtr<AEStatement> statement = bed.Build(testCase.m_sql);
                for (const SharedPtr<AEParameter>& parameter : bed.m_engine.GetContext()->GetParameters())
                {
                    types.push_back(parameter->GetMetadata()->GetSqlType());
                }
            });
        EXPECT_FALSE(raised.m_raised) << testCase.m_sql << ": " << raised.m_key;
        EXPECT_EQ(testCase.m_types, types) << testCase.m_sql;
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
