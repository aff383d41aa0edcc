// The naming and parse-tree helpers and the semantic checks the tree builder runs: searches,
// operator translation, column names from parse nodes, catalog and schema adjustment, the
// read-only check, ORDER BY keys, set-operation select lists, subquery width and parameters in
// GROUP BY and ORDER BY lists.
#include "AEContextDoubles.h"
#include "AETreeDoubles.h"
#include "AETypedValue.h"
#include "ParseTreeNodes.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "dsi/Handles/DSIPropertyUtilities.h"
#include "sqlengine/AETree/AEQColumnName.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSFlagParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "sqlengine/Parser/PSParameterParseNode.h"

#include <gtest/gtest.h>

#include <sqlext.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AETreeDoubles;
using AETypedValues::Typed;
using Korva::Support::AttributeData;

// ODBC type codes, kept as 16-bit values for the typed doubles. Code 91 is the date type that the
// set-operation error below spells SQL_TYPE_DATE.
const korva_int16 T_INTEGER = 4;
const korva_int16 T_VARCHAR = 12;
const korva_int16 T_LONGVARBINARY = -4;
const korva_int16 T_LONGVARCHAR = -1;
const korva_int16 T_DATE = 91;

// A value leaf that is not sortable, standing for a long column.
class UnsortableValue : public AETypedValues::TypedValue
{
public:
    UnsortableValue() : TypedValue("blob", {T_LONGVARCHAR, 100}) {}
    bool IsSortable() override { return false; }
    // Returns its own type, so that a clone keeps the IsSortable override and does not turn into a
    // sortable value.
    UnsortableValue* Clone() const override { return new UnsortableValue(*this); }
};

// A leaf of a chosen kind, for the checks that look at kinds only.
class KindLeaf : public AETerminalExprT<ColumnlessValue>
{
public:
    // The node claims a kind without being of the class that goes with it. It suits checks that
    // read GetNodeType; code that casts by kind must not be given one.
    explicit KindLeaf(AENodeType in_kind) : m_kind(in_kind) {}
    // There is no visit method for this class, so it falls back to the general one whatever kind
    // it claims.
    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    KindLeaf* Clone() const override { return new KindLeaf(*this); }
    AENodeType GetNodeType() const override { return m_kind; }
    korva_wstring GetLogString() const override { return korva_wstring("KindLeaf"); }

private:
    AENodeType m_kind;
};

SharedPtr<AEValueExpr> Kind(AENodeType in_kind)
{
    return SharedPtr<AEValueExpr>(new KindLeaf(in_kind));
}

// The number is given as text because a literal stores its spelling, which also allows positions
// too large for an integer type.
SharedPtr<AEValueExpr> Position(const std::string& in_digits)
{
    return SharedPtr<AEValueExpr>(new AELiteral(PS_LITERAL_USINT, korva_wstring(in_digits), false, true));
}

AutoPtr<AEValueList> List(const std::vector<SharedPtr<AEValueExpr>>& in_values)
{
    // The list keeps the order of the vector, and ORDER BY positions count along it starting from
    // 1.
    AutoPtr<AEValueList> list(new AEValueList());
    for (const SharedPtr<AEValueExpr>& value : in_values)
    {
        list->AddNode(value);
    }
    return list;
}

class AENamingAndSemanticsTest : public ::testing::Test
{
protected:
    // A fixture member, so it is set up before each test body runs and torn down after it.
    Korva::EngineTest::TypedDataWorld m_world;
};

TEST_F(AENamingAndSemanticsTest, SearchesAndParameterShapes)
{
    SharedPtr<AEValueExpr> parameter = Kind(AE_NT_PARAMETER);
    // A single-operand node around a parameter still counts as a parameter, but the same node
    // around a plain value does not, and neither does a sum with a parameter on one side.
    SharedPtr<AEValueExpr> negated(new TestUnaryValue(parameter));
    EXPECT_TRUE(AEUtils::IsDynamicParameter(parameter.Get()));
    EXPECT_TRUE(AEUtils::IsDynamicParameter(negated.Get()));
    SharedPtr<AEValueExpr> negatedLiteral(new TestUnaryValue(Value("1")));
    EXPECT_FALSE(AEUtils::IsDynamicParameter(negatedLiteral.Get()));
    SharedPtr<AEValueExpr> sum(new TestBinaryValue(Value("a"), Kind(AE_NT_PARAMETER)));
    EXPECT_FALSE(AEUtils::IsDynamicParameter(sum.Get()));

    EXPECT_EQ(sum.Get(), AEUtils::FindNextAENodeOfType(sum.Get(), AE_NT_ADD)) << "the start node counts";
    // The search goes below the start node and returns the node itself, so the result can be
    // compared with the sum's second child by pointer.
    EXPECT_EQ(sum->GetChild(1), AEUtils::FindNextAENodeOfType(sum.Get(), AE_NT_PARAMETER));
    EXPECT_EQ(nullptr, AEUtils::FindNextAENodeOfType(sum.Get(), AE_NT_COLUMN));

    ParseTreeNodes nodes;
    // Both nodes are spelled ?, but one is an identifier and the other a parameter. The search
    // must compare the type as well as the text, or a quoted column named ? would pass for a
    // parameter.
    PSParseNode* question = nodes.Leaf("?");
    PSParseNode* marker = nodes.Add(new PSParameterParseNode(1, false));
    PSParseNode* list =
        nodes.Node(PS_NT_ORDER_COLUMN_LIST, {nodes.Node(PS_NT_EQUALS_OP, {question, marker})});
    EXPECT_EQ(question, AEUtils::FindNextParseNodeOfType(list, PS_DT_IDENTIFIER, korva_wstring("?")));
    EXPECT_EQ(marker, AEUtils::FindNextParseNodeOfType(list, PS_DT_PARAMETER, korva_wstring("?")));
    // Starting at the marker finds nothing: its text matches but its type does not, and the
    // identifier beside it is outside the searched subtree.
    EXPECT_EQ(nullptr, AEUtils::FindNextParseNodeOfType(marker, PS_DT_IDENTIFIER, korva_wstring("?")));
    // Nonterminals are searched by type alone, without a text.
    EXPECT_EQ(list->GetChild(0), AEUtils::FindNextNTParseNodeOfType(list, PS_NT_EQUALS_OP));
    EXPECT_EQ(nullptr, AEUtils::FindNextNTParseNodeOfType(list, PS_NT_LIKE));
}

TEST_F(AENamingAndSemanticsTest, ParseTreeOperatorsTranslate)
{
    const std::vector<std::pair<PSNonTerminalType, SEComparisonType>> comparisons = {
        {PS_NT_EQUALS_OP, SE_COMP_EQ},       {PS_NT_NOT_EQUALS_OP, SE_COMP_NE},
        {PS_NT_GREATER_THAN_OP, SE_COMP_GT}, {PS_NT_GREATER_THAN_OR_EQUALS_OP, SE_COMP_GE},
        {PS_NT_LESS_THAN_OP, SE_COMP_LT},    {PS_NT_LESS_THAN_OR_EQUALS_OP, SE_COMP_LE}};
    for (const auto& c : comparisons)
    {
        EXPECT_EQ(c.second, AEUtils::TranslatePTComparisonType(c.first));
    }
    // LIKE is a predicate in the parse tree too, but it has no counterpart among the six
    // comparisons, so it raises and does not fall back to some default.
    ExpectRaised([] { AEUtils::TranslatePTComparisonType(PS_NT_LIKE); }, "InvalidArgument",
                 {"AETree/AEUtils"});
    EXPECT_EQ(SE_QUANT_ALL, AEUtils::TranslatePTQuantifierFlag(PS_FLAG_ALL));
    EXPECT_EQ(SE_QUANT_ANY, AEUtils::TranslatePTQuantifierFlag(PS_FLAG_ANY));
    // The cast makes a flag that is neither ALL nor ANY, which must be refused and not read as one
    // of them.
    ExpectRaised([] { AEUtils::TranslatePTQuantifierFlag(static_cast<PSFlagValue>(12)); }, "InvalidArgument",
                 {"AETree/AEUtils"});
}

TEST_F(AENamingAndSemanticsTest, ColumnNamesFromAColumnReference)
{
    ParseTreeNodes nodes;
    // Each call makes a new node, so that one node does not end up in several places of a tree.
    auto empty = [&] { return nodes.Add(new PSNullParseNode()); };
    auto star = [&] { return nodes.Add(new PSFlagParseNode(PS_NT_COLUMN_REFERENCE, PS_FLAG_ALL)); };
    struct Case
    {
        const char* m_name;
        PSParseNode* m_node;
        std::vector<std::string> m_parts; // catalog, schema, table, column
    };
    // A reference has four children in the order catalog, schema, table, column, with a null node
    // for each absent part. The star in t.* comes out as the column name *, but a bare * leaves
    // all four parts empty, so callers must tell that form apart by other means.
    const std::vector<Case> cases = {
        {"c.s.t.col",
         nodes.Node(PS_NT_COLUMN_REFERENCE,
                    {nodes.Leaf("c"), nodes.Leaf("s"), nodes.Leaf("t"), nodes.Leaf("col")}),
         {"c", "s", "t", "col"}},
        {"col",
         nodes.Node(PS_NT_COLUMN_REFERENCE, {empty(), empty(), empty(), nodes.Leaf("col")}),
         {"", "", "", "col"}},
        {"t.*",
         nodes.Node(PS_NT_COLUMN_REFERENCE, {empty(), empty(), nodes.Leaf("t"), star()}),
         {"", "", "t", "*"}},
        {"*", nodes.Node(PS_NT_COLUMN_REFERENCE, {empty(), empty(), empty(), star()}), {"", "", "", ""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        // Declared inside the loop, so that a part left over from the case before cannot make this
        // one pass.
        AEQColumnName name;
        AEUtils::GetColumnNames(c.m_node, name);
        EXPECT_EQ(c.m_parts,
                  (std::vector<std::string>{name.m_catalogName.GetAsUTF8(), name.m_schemaName.GetAsUTF8(),
                                            name.m_tableName.GetAsUTF8(), name.m_columnName.GetAsUTF8()}));
    }
    AEQColumnName name;
    // One child where four are required: the shape is checked, and a lone child is not taken as
    // the column.
    ExpectRaised([&]
                 { AEUtils::GetColumnNames(nodes.Node(PS_NT_COLUMN_REFERENCE, {nodes.Leaf("a")}), name); },
                 "InvalidParseTree", {"AETree/AEUtils"});

    // The separator goes everywhere it occurs, so a_b_c becomes abc and not ab_c, and an empty
    // text stays empty.
    EXPECT_EQ("abc", AEUtils::StripAllChar(korva_wstring("a_b_c"), korva_wstring("_")).GetAsUTF8());
    EXPECT_EQ("", AEUtils::StripAllChar(korva_wstring(""), korva_wstring("_")).GetAsUTF8());
}

TEST_F(AENamingAndSemanticsTest, CatalogAndSchemaFollowTheConnection)
{
    struct Case
    {
        const char* m_name;
        bool m_catalogs;
        bool m_schemas;
        std::string m_catalog;
        std::string m_schema;
        bool m_useCurrent;
        std::string m_error;
        std::string m_outCatalog;
        std::string m_outSchema;
    };
    // With catalogs but no schemas, the s of s.t moves into the catalog and the schema becomes
    // empty. If the catalog is already given, nothing can move and the schema is refused. The
    // refused cases expect both names unchanged. The current catalog fills an empty one just when
    // the caller asks for it.
    const std::vector<Case> cases = {
        {"s.t read as catalog s", true, false, "", "s", false, "", "s", ""},
        {"s.t with neither", false, false, "", "s", false, "SchemaNotSupported", "", "s"},
        {"c..t with neither", false, false, "c", "", false, "CatalogNotSupported", "c", ""},
        {"c.s.t without schemas", true, false, "c", "s", false, "SchemaNotSupported", "c", "s"},
        {"both supported", true, true, "c", "s", true, "", "c", "s"},
        {"current catalog fills in", true, true, "", "s", true, "", "cur", "s"},
        {"current catalog not asked for", true, true, "", "s", false, "", "", "s"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        // A new connection for each case, so that properties set for one do not carry over.
        AEContextDoubles::ContextChain chain;
        Korva::DSI::DSIPropertyUtilities::SetCatalogSupport(&chain.m_chain.m_connection, c.m_catalogs);
        Korva::DSI::DSIPropertyUtilities::SetSchemaSupport(&chain.m_chain.m_connection, c.m_schemas);
        // Set in every case, including those that must not use it; the last two cases differ in
        // m_useCurrent alone.
        chain.m_chain.m_connection.SetProperty(
            Korva::DSI::DSI_CONN_CURRENT_CATALOG,
            AttributeData::MakeNewWStringAttributeData(new korva_wstring("cur")));
        DSIExtDataEngineContext& context = *chain.Context();
        // Local copies, because the call rewrites both names in place.
        korva_wstring catalog(c.m_catalog);
        korva_wstring schema(c.m_schema);
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&] { AEUtils::AdjustCatalogAndSchema(&context, catalog, schema, c.m_useCurrent); });
        // The names are checked after failures as well, since callers still hold them when the
        // error arrives.
        EXPECT_EQ(c.m_error, raised.m_key);
        EXPECT_EQ(c.m_outCatalog, catalog.GetAsUTF8());
        EXPECT_EQ(c.m_outSchema, schema.GetAsUTF8());
    }
}

TEST_F(AENamingAndSemanticsTest, ReadOnlyConnectionRefusesChanges)
{
    // Runs the same call under both access modes, so the error is shown to depend on the mode and
    // not on the call.
    for (korva_uint32 mode :
         {static_cast<korva_uint32>(SQL_MODE_READ_ONLY), static_cast<korva_uint32>(SQL_MODE_READ_WRITE)})
    {
        AEContextDoubles::ContextChain chain;
        chain.m_chain.m_connection.SetProperty(Korva::DSI::DSI_CONN_ACCESS_MODE,
                                               AttributeData::MakeNewUInt32AttributeData(mode));
        DSIExtDataEngineContext& context = *chain.Context();
        ErrorExpect::Raised raised =
            ErrorExpect::Run([&] { AEUtils::CheckReadOnly(&context, korva_wstring("t")); });
        if (SQL_MODE_READ_ONLY == mode)
        {
            // The error names the table that the statement would have changed.
            EXPECT_EQ("InvalidOpDriverReadOnly", raised.m_key);
            EXPECT_EQ((std::vector<std::string>{"t"}), raised.m_params);
        }
        else
        {
            EXPECT_FALSE(raised.m_raised);
        }
    }
}

TEST_F(AENamingAndSemanticsTest, OrderByKeys)
{
    // The same node serves as the second item of the select list, so that position 2 leads to a
    // value that cannot be sorted.
    SharedPtr<AEValueExpr> blob(new UnsortableValue());
    AutoPtr<AEValueList> visible = List({Typed("a", {T_INTEGER}), blob});
    struct Case
    {
        const char* m_name;
        // A function, so that the key is built anew for its case, inside the call whose errors are
        // caught.
        std::function<SharedPtr<AEValueExpr>()> m_key;
        std::string m_error;
    };
    // The list has two items, so positions 1 and 2 are in range and 0 and 3 are not. 99999999999
    // does not fit in 32 bits and must give the range error too, not wrap round to some valid
    // position. The sum 1 + 1 is a constant expression, not position 2, and so gets an error of
    // its own.
    const std::vector<Case> cases = {
        {"position 1", [] { return Position("1"); }, ""},
        {"position 0", [] { return Position("0"); }, "OrderByPositionNumberOutOfRange"},
        {"position past the visible list", [] { return Position("3"); }, "OrderByPositionNumberOutOfRange"},
        {"position too large for any list", [] { return Position("99999999999"); },
         "OrderByPositionNumberOutOfRange"},
        {"position of a long column", [] { return Position("2"); }, "InvalidOrderByColumn"},
        {"a parameter", [] { return Kind(AE_NT_PARAMETER); }, "InvalidOrderByExpression"},
        {"a CASE", [] { return Kind(AE_NT_SEARCHED_CASE); }, "InvalidOrderByExpression"},
        {"a column plus a parameter",
         [] {
             // A parameter is refused as the whole key, but beside a column it is accepted, since
             // the key still varies with the row.
             return SharedPtr<AEValueExpr>(
                 new TestBinaryValue(Typed("a", {T_INTEGER}), Kind(AE_NT_PARAMETER)));
         },
         ""},
        {"a constant", [] { return SharedPtr<AEValueExpr>(new TestBinaryValue(Value("1"), Value("1"))); },
         "ConstantOrderByExpression"},
        {"a long column", [] { return SharedPtr<AEValueExpr>(new UnsortableValue()); },
         "InvalidOrderByColumn"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        EXPECT_EQ(c.m_error,
                  ErrorExpect::Run([&] { AESemantics::CheckSortKey(visible.Get(), c.m_key()); }).m_key);
    }
    // Of the two long types the binary one is refused and the character one accepted, so the check
    // goes by the type and not by the length, which is 10 in both.
    EXPECT_EQ("LOBInOrderByOrGroupBy",
              ErrorExpect::Run(
                  [] {
                      AESemantics::RejectLongVarBinInValExpr(Typed("b", {T_LONGVARBINARY, 10}).Get());
                  })
                  .m_key);
    EXPECT_FALSE(ErrorExpect::Run(
                     [] {
                         AESemantics::RejectLongVarBinInValExpr(Typed("c", {T_LONGVARCHAR, 10}).Get());
                     })
                     .m_raised);
}

TEST_F(AENamingAndSemanticsTest, SetOperationListsAndSubqueryWidth)
{
    struct Case
    {
        const char* m_name;
        std::vector<std::pair<std::string, korva_int16>> m_left;
        std::vector<std::pair<std::string, korva_int16>> m_right;
        std::string m_error;
        std::vector<std::string> m_params;
    };
    // Types are compared in pairs by position. A date over an integer fails and names the left
    // type before the right, while a varchar over a date passes, so the types need not be equal.
    // Lists of different widths fail with the operation's name as the sole parameter.
    const std::vector<Case> cases = {
        {"same types", {{"a", T_INTEGER}}, {{"b", T_INTEGER}}, "", {}},
        {"widths differ",
         {{"a", T_INTEGER}},
         {{"b", T_INTEGER}, {"c", T_INTEGER}},
         "InvalidNumberColumnsSet",
         {"UNION"}},
        {"date over integer",
         {{"a", T_DATE}},
         {{"b", T_INTEGER}},
         "IncompatibleSetColumnTypes",
         {"UNION", "SQL_TYPE_DATE", "SQL_INTEGER"}},
        {"varchar over date", {{"a", T_VARCHAR}}, {{"b", T_DATE}}, "", {}},
    };
    for (const Case& c : cases)
    {
        // Labels failures with the case name, since all cases share the same assertions.
        SCOPED_TRACE(c.m_name);
        AutoPtr<AERelationalExpr> left = Table("t", c.m_left);
        AutoPtr<AERelationalExpr> right = Table("u", c.m_right);
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&] { AESemantics::ValidateSetOpSelLists(left.Get(), right.Get(), korva_wstring("UNION")); });
        EXPECT_EQ(c.m_error, raised.m_key);
        EXPECT_EQ(c.m_params, raised.m_params);
    }

    AESubQuery one(Table({"a"}), korva_wstring(""), false, false);
    AESubQuery two(Table({"a", "b"}), korva_wstring(""), false, false);
    EXPECT_FALSE(ErrorExpect::Run([&] { AESemantics::RejectSQWithMultiExprs(&one); }).m_raised);
    EXPECT_EQ("MultiExprsInSubQuery",
              ErrorExpect::Run([&] { AESemantics::RejectSQWithMultiExprs(&two); }).m_key);
    // A plain table is refused as an argument even though it has a single column: the check is
    // about the kind of relation before it is about the width.
    ExpectRaised([] { AESemantics::RejectSQWithMultiExprs(Table({"a"}).Get()); }, "InvalidArgument",
                 {"AETree/AESemantics"});

    // The aggregate sits below the root, so the search has to go down the tree; the subquery in
    // the next check is the root itself.
    SharedPtr<AEValueExpr> aggregate(new TestUnaryValue(Kind(AE_NT_AGGR_FUNCTION)));
    EXPECT_TRUE(AESemantics::FindSetFnsAndSubQueries(aggregate.Get()));
    EXPECT_TRUE(AESemantics::FindSetFnsAndSubQueries(Kind(AE_NT_VALUE_SUB_QUERY).Get()));
    EXPECT_FALSE(AESemantics::FindSetFnsAndSubQueries(Value("a").Get()));
    // An absent expression contains nothing to find, so null gives false and no error.
    EXPECT_FALSE(AESemantics::FindSetFnsAndSubQueries(nullptr));
}

TEST_F(AENamingAndSemanticsTest, ParametersInGroupByAndOrderByLists)
{
    ParseTreeNodes nodes;
    // GROUP BY "?" names a column spelled "?"; GROUP BY ? is a parameter.
    PSParseNode* quotedColumn = nodes.Node(PS_NT_GROUPBY_EXPRESSION_LIST, {nodes.Leaf("?")});
    EXPECT_FALSE(
        ErrorExpect::Run([&] { AESemantics::RejectDynParamsInList(quotedColumn, korva_wstring("GROUP BY")); })
            .m_raised);
    // The parameter is the second item, so the check has to look past the first.
    PSParseNode* parameter = nodes.Node(PS_NT_GROUPBY_EXPRESSION_LIST,
                                        {nodes.Leaf("a"), nodes.Add(new PSParameterParseNode(1, false))});
    ErrorExpect::Raised raised =
        ErrorExpect::Run([&] { AESemantics::RejectDynParamsInList(parameter, korva_wstring("GROUP BY")); });
    EXPECT_EQ("DynParamNotAllowed", raised.m_key);
    // The clause name given by the caller comes back in the error, so one check can serve both
    // GROUP BY and ORDER BY.
    EXPECT_EQ((std::vector<std::string>{"GROUP BY"}), raised.m_params);
}

} // namespace

namespace
{
// Query levels by identity only: the checks compare scope pointers and never read them.
AEQueryScope* Level(int& in_marker)
{
    // Two different ints give two different addresses, which is all that a comparison needs.
    // Reading through the result would be invalid, so a check that starts to look inside the scope
    // needs real scopes here.
    return reinterpret_cast<AEQueryScope*>(&in_marker);
}

class AEQueryLevelTest : public AENamingAndSemanticsTest
{
protected:
    AEQueryLevelTest() : m_relation(Table({"a", "b"}), korva_wstring("x"), false, false) {}

    // A reference to column a of relation x, resolved in the given level.
    SharedPtr<AEValueExpr> ColumnIn(AEQueryScope* in_scope)
    {
        // The info points at the fixture's own relation, so a column made here is of use as long
        // as the fixture lives.
        AEColumnInfo info;
        info.m_queryScope = in_scope;
        info.m_namedRelationalExpr = &m_relation;
        info.m_colNum = 0;
        return SharedPtr<AEValueExpr>(new AEColumn(info));
    }

    // The values do not matter, just the addresses. As fixture members the two outlive every
    // expression built in a test body.
    int m_inner = 0;
    int m_outer = 0;
    AESubQuery m_relation;
};

TEST_F(AEQueryLevelTest, OneQueryLevelPerAggregateArgument)
{
    AEQueryScope* inner = Level(m_inner);
    AEQueryScope* outer = Level(m_outer);
    // Two separate column nodes with the same level: what has to agree is the scope, not the node.
    SharedPtr<AEValueExpr> sameLevel(new TestBinaryValue(ColumnIn(inner), ColumnIn(inner)));
    EXPECT_EQ(inner, AESemantics::FindUniqueQueryScope(sameLevel.Get(), true));
    // A proxy column carries a scope of its own and counts like a real column, so it agrees here
    // with the outer column beside it.
    SharedPtr<AEValueExpr> proxied(new TestBinaryValue(
        ColumnIn(outer), SharedPtr<AEValueExpr>(new AEProxyColumn(Value("s"), outer, nullptr, 0))));
    EXPECT_EQ(outer, AESemantics::FindUniqueQueryScope(proxied.Get(), true));
    // Without any column there is no level to report. Null is therefore a normal result, and
    // callers must handle it even when they ask for errors.
    EXPECT_EQ(nullptr, AESemantics::FindUniqueQueryScope(Value("1").Get(), true));

    SharedPtr<AEValueExpr> mixed(new TestBinaryValue(ColumnIn(inner), ColumnIn(outer)));
    EXPECT_EQ("MultiColumnsInAggrFn",
              ErrorExpect::Run([&] { AESemantics::FindUniqueQueryScope(mixed.Get(), true); }).m_key);
    // With the flag off, mixed levels give null instead of an error, so the caller cannot tell
    // them from an expression without columns.
    EXPECT_EQ(nullptr, AESemantics::FindUniqueQueryScope(mixed.Get(), false));
}

TEST_F(AEQueryLevelTest, GroupedSelectListExpressions)
{
    AEQueryScope* inner = Level(m_inner);
    AEQueryScope* outer = Level(m_outer);
    struct Case
    {
        const char* m_name;
        std::function<SharedPtr<AEValueExpr>()> m_expr;
        // The expected result: 1 for an expression with an aggregate, -1 for one with a column of
        // the level asked about, 0 for one with neither. It is not compared in the cases that
        // expect an error.
        korva_int32 m_kind;
        std::string m_error;
    };
    // The level asked about is the inner one. An aggregate and an inner column in one expression
    // clash in either order, so the check cannot stop at the first one it meets. A column of the
    // outer level does not vary within the inner query, so beside COUNT(*) it is accepted and the
    // result is still 1.
    const std::vector<Case> cases = {
        {"COUNT(*) + 1",
         [&] {
             return SharedPtr<AEValueExpr>(
                 new TestBinaryValue(Kind(AE_NT_COUNT_STAR_AGGR_FUNCTION), Value("1")));
         },
         1, ""},
        {"a + 1", [&] { return SharedPtr<AEValueExpr>(new TestBinaryValue(ColumnIn(inner), Value("1"))); },
         -1, ""},
        {"a literal", [&] { return Value("1"); }, 0, ""},
        {"a + COUNT(*)",
         [&]
         {
             return SharedPtr<AEValueExpr>(
                 new TestBinaryValue(ColumnIn(inner), Kind(AE_NT_COUNT_STAR_AGGR_FUNCTION)));
         },
         0, "NonGroupingColInSelList"},
        {"COUNT(*) + a",
         [&]
         { return SharedPtr<AEValueExpr>(new TestBinaryValue(Kind(AE_NT_AGGR_FUNCTION), ColumnIn(inner))); },
         0, "NonGroupingColInSelList"},
        {"outer column + COUNT(*)",
         [&]
         {
             return SharedPtr<AEValueExpr>(
                 new TestBinaryValue(ColumnIn(outer), Kind(AE_NT_COUNT_STAR_AGGR_FUNCTION)));
         },
         1, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        // Held outside the call below, so the tree is still alive when column, which may point
        // into it, goes out of scope.
        SharedPtr<AEValueExpr> expr = c.m_expr();
        AEColumn* column = nullptr;
        korva_int32 kind = 0;
        ErrorExpect::Raised raised =
            ErrorExpect::Run([&] { kind = AESemantics::DetermineExprType(expr.Get(), inner, column); });
        EXPECT_EQ(c.m_error, raised.m_key);
        if (c.m_error.empty())
        {
            EXPECT_EQ(c.m_kind, kind);
        }
        else
        {
            // ASSERT and not EXPECT, because the next line reads element 0. It ends the test at
            // once, so later cases do not run after a failure here.
            ASSERT_EQ(1u, raised.m_params.size());
            // Compares the last letter alone: the parameter may carry a qualifier, and what
            // matters is that it ends in the offending column's name.
            EXPECT_EQ("a", raised.m_params[0].substr(raised.m_params[0].size() - 1)) << raised.m_params[0];
        }
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
