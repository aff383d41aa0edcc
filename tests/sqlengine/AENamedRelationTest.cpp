// Named relations (tables, subqueries, the FROM-less relation) and joins: name matching, derived
// column lists, result-set replacement, column routing through joins and their errors.
#include "AETreeDoubles.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEDummyTable.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/AETree/AEColumnHolder.h"
#include "sqlengine/AETree/AEQColumnName.h"
#include "sqlengine/AETree/AEUtils.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AETreeDoubles;
using Korva::DSI::DSIColumnMetadata;
using Korva::DSI::DSIResultSetColumn;
using Korva::DSI::DSIResultSetColumns;
using Korva::DSI::IColumn;

// Statement errors carry their parameters alone, without a source line.
void ExpectSqlError(const std::function<void()>& in_call, const std::string& in_key,
                    const std::vector<std::string>& in_params)
{
    // An accepted call gives an empty key (RefusesBadDerivedColumnLists compares against one), so
    // a test that passes a key here also fails when nothing is raised.
    ErrorExpect::Raised raised = ErrorExpect::Run(in_call);
    EXPECT_EQ(in_key, raised.m_key);
    EXPECT_EQ(in_params, raised.m_params);
}

std::string NameOf(IColumn* in_column)
{
    // The name arrives through an out-parameter; returning it as a UTF-8 std::string lets tests
    // compare it with a plain literal inside EXPECT_EQ.
    korva_wstring name;
    in_column->GetName(name);
    return name.GetAsUTF8();
}

// A table of INTEGER columns with fixed names that records its data-needed marks.
class ResultSet : public DSIExtResultSet
{
public:
    // Takes the names from the outermost inwards, the reverse of Rows, where catalog and schema
    // come last so that they can be defaulted. All are strings, so a swapped pair would still
    // compile.
    ResultSet(const std::string& in_catalog, const std::string& in_schema, const std::string& in_table,
              const std::vector<std::string>& in_columns)
        : m_catalog(in_catalog), m_schema(in_schema), m_table(in_table)
    {
        // Has to come before the loop, which goes through the type metadata factory's singleton
        // instance for each column.
        InstallTypeSingletons();
        for (const std::string& name : in_columns)
        {
            // Nothing here deletes the metadata or the column built around it: the metadata is
            // handed to the column and the column to m_columns.
            DSIColumnMetadata* metadata = new DSIColumnMetadata();
            metadata->m_name = korva_wstring(name);
            metadata->m_label = korva_wstring(name);
            metadata->m_tableName = korva_wstring(in_table);
            // DerivedColumnListRenamesColumns reads the nullability, the unnamed flag and type 4
            // back through a renamed column, so changing them here breaks that test.
            metadata->m_nullable = Korva::DSI::DSI_NO_NULLS;
            metadata->m_unnamed = false;
            m_columns.AddColumn(new DSIResultSetColumn(
                Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
                    ->CreateNewSqlTypeMetadata(4, false, Korva::Support::TDW_BUFFER_OWNED),
                metadata));
        }
    }

    void CloseCursor() override {}
    // Appends every call, repeats included, in the order received. The column number is the one
    // that reaches this table, which lets the join test see how a join-wide number was translated.
    void SetDataNeeded(korva_uint16 in_column, bool in_isNeeded) override
    {
        m_dataNeeded.emplace_back(in_column, in_isNeeded);
    }
    bool GetDataNeeded(korva_uint16) override { return true; }
    bool RetrieveData(korva_uint16, Korva::Support::SqlData*, korva_int32, korva_int32) override
    {
        return false;
    }
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return 0; }
    // With m_hasColumns off this returns null although m_columns is still filled, which imitates a
    // result set that cannot describe its columns.
    Korva::DSI::IColumns* GetSelectColumns() override { return m_hasColumns ? &m_columns : nullptr; }
    void SetCursorType(Korva::DSI::DSICursorType) override {}
    // Neither Move nor RetrieveData ever reports success, so this double serves metadata checks
    // and not tests that read rows.
    bool Move(Korva::DSI::DSIDirection, korva_int32) override { return false; }
    void GetCatalogName(korva_wstring& out_name) override { out_name = korva_wstring(m_catalog); }
    void GetSchemaName(korva_wstring& out_name) override { out_name = korva_wstring(m_schema); }
    void GetTableName(korva_wstring& out_name) override { out_name = korva_wstring(m_table); }
    void Reset() override {}
    bool GotoBookmark(const unsigned char*) override { return false; }

    // Public together with m_hasColumns: tests hold a DSIExtResultSet pointer and reach both by
    // casting it back to ResultSet.
    std::vector<std::pair<korva_uint16, bool>> m_dataNeeded;
    bool m_hasColumns = true;

private:
    std::string m_catalog;
    std::string m_schema;
    std::string m_table;
    DSIResultSetColumns m_columns;
};

SharedPtr<DSIExtResultSet> Rows(const std::string& in_table, const std::vector<std::string>& in_columns,
                                const std::string& in_schema = "s", const std::string& in_catalog = "c")
{
    // Reorders the arguments for the constructor. With the defaults, Rows("t", {"a"}) is the table
    // c.s.t.
    return SharedPtr<DSIExtResultSet>(new ResultSet(in_catalog, in_schema, in_table, in_columns));
}

AutoPtr<AETable> NewTable(const std::string& in_table, const std::vector<std::string>& in_columns,
                          const std::string& in_corName = "")
{
    AutoPtr<AETable> table(new AETable(Rows(in_table, in_columns)));
    // An empty name means that SetCorName is not called at all, so the table stays without a
    // correlation name instead of getting an empty one.
    if (!in_corName.empty())
    {
        table->SetCorName(korva_wstring(in_corName));
    }
    return table;
}

// The parts run from table and column outwards, so short references can leave off the rest:
// Col("t", "col", "", "c") has a catalog but no schema, and Col("", "a") is a bare column.
AEQColumnName Col(const std::string& in_table, const std::string& in_column,
                  const std::string& in_schema = "", const std::string& in_catalog = "")
{
    AEQColumnName name;
    name.m_catalogName = korva_wstring(in_catalog);
    name.m_schemaName = korva_wstring(in_schema);
    name.m_tableName = korva_wstring(in_table);
    name.m_columnName = korva_wstring(in_column);
    return name;
}

std::vector<korva_wstring> Names(const std::vector<std::string>& in_names)
{
    std::vector<korva_wstring> names;
    for (const std::string& name : in_names)
    {
        names.emplace_back(name);
    }
    return names;
}

TEST(AENamedRelationTest, MatchesQualifiedTableNames)
{
    struct Case
    {
        const char* m_corName; // null: none set
        AEQTableName m_name;
        bool m_isCaseSensitive;
        bool m_matches;
    };
    // A part left empty in the requested name is not compared: {"", "s", "t"} matches c.s.t, while
    // {"d", "s", "t"} fails on the catalog alone. Once x is set, a schema qualifier rules the
    // match out even though the table part is x.
    const Case cases[] = {
        {nullptr, {korva_wstring(""), korva_wstring(""), korva_wstring("t")}, true, true},
        {nullptr, {korva_wstring(""), korva_wstring("s"), korva_wstring("t")}, true, true},
        {nullptr, {korva_wstring("c"), korva_wstring("s"), korva_wstring("t")}, true, true},
        {nullptr, {korva_wstring("d"), korva_wstring("s"), korva_wstring("t")}, true, false},
        {nullptr, {korva_wstring(""), korva_wstring("S"), korva_wstring("T")}, false, true},
        {nullptr, {korva_wstring(""), korva_wstring(""), korva_wstring("T")}, true, false},
        // A correlation name hides the table's own names.
        {"x", {korva_wstring(""), korva_wstring(""), korva_wstring("x")}, true, true},
        {"x", {korva_wstring(""), korva_wstring(""), korva_wstring("t")}, true, false},
        {"x", {korva_wstring(""), korva_wstring("s"), korva_wstring("x")}, true, false},
        {"x", {korva_wstring(""), korva_wstring(""), korva_wstring("X")}, false, true},
    };
    for (const Case& c : cases)
    {
        // The null of a case without a correlation name becomes the empty string, which NewTable
        // takes as none.
        AutoPtr<AETable> table = NewTable("t", {"a"}, c.m_corName ? c.m_corName : "");
        EXPECT_EQ(c.m_matches, table->MatchName(c.m_name, c.m_isCaseSensitive))
            << (c.m_corName ? c.m_corName : "-") << " " << c.m_name.m_schemaName.GetAsUTF8() << "."
            << c.m_name.m_tableName.GetAsUTF8();
    }
    AutoPtr<AETable> table = NewTable("t", {"a"});
    // A name whose table part is empty is an error, not a pattern that matches every table.
    ExpectRaised([&] { table->MatchName(AEQTableName(), true); }, "InvalidArgument",
                 {"AETree/Relational/AENamedRelationalExpr"});
}

TEST(AENamedRelationTest, FindsColumnsByQualifiedName)
{
    // The column a appears twice on purpose, at 0 and 2, so that the lookup of a repeated name has
    // something to choose between.
    AutoPtr<AETable> table = NewTable("t", {"a", "b", "a"}, "x");
    AEColumnInfo info;
    // Column numbers start at 0, so b is 1. The relation reported is the table itself, found under
    // its correlation name.
    EXPECT_TRUE(table->FindQColumn(Col("x", "b"), true, info));
    EXPECT_EQ(table.Get(), info.m_namedRelationalExpr);
    EXPECT_EQ(1, info.m_colNum);
    // A repeated name within one relation gives the first.
    EXPECT_TRUE(table->FindQColumn(Col("", "A"), false, info));
    EXPECT_EQ(0, info.m_colNum);

    // A miss must leave the caller's info alone. The 7 is a marker that no lookup in this
    // three-column table could produce.
    AEColumnInfo untouched;
    untouched.m_colNum = 7;
    EXPECT_FALSE(table->FindQColumn(Col("", "z"), true, untouched));
    // Column a exists, so it is the qualifier y that makes this a miss; a qualifier for some other
    // relation gives false and no error.
    EXPECT_FALSE(table->FindQColumn(Col("y", "a"), true, untouched));
    EXPECT_EQ(7, untouched.m_colNum);
    EXPECT_EQ(nullptr, untouched.m_namedRelationalExpr);

    // Once the qualifier does match, a missing column raises instead of returning false. Compare
    // the unqualified z above, which stays a quiet miss because another relation may still hold
    // it. The error carries the name with its qualifier.
    ExpectSqlError([&] { table->FindQColumn(Col("x", "z"), true, info); }, "ColumnNotFound", {"x.z"});
    ExpectRaised([&] { table->FindQColumn(Col("x", ""), true, info); }, "InvalidArgument",
                 {"AETree/Relational/AENamedRelationalExpr"});
}

TEST(AENamedRelationTest, DerivedColumnListRenamesColumns)
{
    AutoPtr<AETable> table = NewTable("t", {"a", "b"}, "x");
    // The relation needs its correlation name before this call; RefusesBadDerivedColumnLists shows
    // the error raised without one.
    table->OverrideColumnNames(Names({"c", "d"}), true);

    AEColumnInfo info;
    EXPECT_TRUE(table->FindQColumn(Col("", "c"), true, info));
    EXPECT_EQ(0, info.m_colNum);
    // The new list replaces the old names and does not add aliases: a can no longer be found.
    EXPECT_FALSE(table->FindQColumn(Col("", "a"), true, info));

    // The new name must show in the column's own name and label and also in its metadata record,
    // since callers may read either. Table name, type, nullability and the unnamed flag still come
    // from the underlying column.
    IColumn* renamed = table->GetColumn(0);
    korva_wstring text;
    renamed->GetLabel(text);
    EXPECT_EQ("c", text.GetAsUTF8());
    EXPECT_EQ("c", NameOf(renamed));
    EXPECT_EQ("c", renamed->GetColumnMetadata()->m_name.GetAsUTF8());
    EXPECT_EQ("c", renamed->GetColumnMetadata()->m_label.GetAsUTF8());
    renamed->GetTableName(text);
    EXPECT_EQ("t", text.GetAsUTF8());
    EXPECT_EQ(4, renamed->GetMetadata()->GetSqlType());
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, renamed->IsNullable());
    EXPECT_FALSE(renamed->IsUnnamed());
    // With two columns the valid positions are 0 and 1, so 2 is the first one out of range.
    ExpectRaised([&] { table->GetColumn(2); }, "InvalidArgument",
                 {"AETree/Relational/AENamedRelationalExpr"});
}

TEST(AENamedRelationTest, RefusesBadDerivedColumnLists)
{
    struct Case
    {
        std::vector<std::string> m_names;
        bool m_isCaseSensitive;
        std::string m_key; // empty: accepted
        std::vector<std::string> m_params;
    };
    // The count error lists the correlation name, the relation's width and the length of the given
    // list: three names for two columns give x, 2, 3. Both a longer and a shorter list are
    // refused. The duplicate error quotes the second spelling, A, and the same pair passes when
    // case matters.
    const Case cases[] = {
        {{"c", "d", "e"}, true, "CorrelationSpecInvalidNumColumns", {"x", "2", "3"}},
        {{"c"}, true, "CorrelationSpecInvalidNumColumns", {"x", "2", "1"}},
        {{"a", "A"}, false, "CorrelationSpecNonUniqueColumns", {"x", "A"}},
        {{"a", "A"}, true, "", {}},
    };
    for (const Case& c : cases)
    {
        // Each case gets a fresh table, so a list accepted in one case cannot affect the next.
        AutoPtr<AETable> table = NewTable("t", {"a", "b"}, "x");
        ErrorExpect::Raised raised =
            ErrorExpect::Run([&] { table->OverrideColumnNames(Names(c.m_names), c.m_isCaseSensitive); });
        EXPECT_EQ(c.m_key, raised.m_key);
        EXPECT_EQ(c.m_params, raised.m_params);
        if (!c.m_key.empty())
        {
            // A refused list leaves the relation's own names.
            EXPECT_EQ("a", NameOf(table->GetColumn(0)));
        }
    }
    AutoPtr<AETable> unnamed = NewTable("t", {"a"});
    ExpectRaised([&] { unnamed->OverrideColumnNames(Names({"c"}), true); }, "InvalidOperation",
                 {"OverrideColumnNames", "AETree/Relational/AENamedRelationalExpr"});
}

TEST(AENamedRelationTest, CopyKeepsDerivedColumnList)
{
    // Detach gives up the AETable pointer so that a smart pointer of the base type can take it
    // over; the same step recurs wherever a table becomes an operand.
    AutoPtr<AERelationalExpr> inner(NewTable("t", {"a"}).Detach());
    AESubQuery subquery(inner, korva_wstring("x"), false, true);
    subquery.OverrideColumnNames(Names({"c"}), true);

    // Clone returns a plain pointer, which the AutoPtr takes charge of.
    AutoPtr<AESubQuery> copy(subquery.Clone());
    EXPECT_EQ("c", NameOf(copy->GetColumn(0)));
    AEColumnInfo info;
    EXPECT_TRUE(copy->FindQColumn(Col("x", "c"), true, info));
    // The lookup has to answer with the copy. Reporting the original would tie a resolved column
    // to a tree that may be gone before the copy is.
    EXPECT_EQ(copy.Get(), info.m_namedRelationalExpr);
    // The copy's renamed column reads the copy's own operand.
    EXPECT_NE(subquery.GetColumn(0), copy->GetColumn(0));
}

TEST(AENamedRelationTest, TableNamesLogAndEquality)
{
    struct Case
    {
        std::string m_catalog;
        std::string m_schema;
        std::string m_corName;
        std::string m_log;
    };
    // Empty leading parts vanish together with their dots, so no catalog gives s.t and not .s.t. A
    // correlation name replaces the whole path.
    const Case cases[] = {
        {"c", "s", "", "AETable: c.s.t"},
        {"", "s", "", "AETable: s.t"},
        {"", "", "", "AETable: t"},
        {"c", "s", "x", "AETable: x"},
    };
    for (const Case& c : cases)
    {
        // The schema is passed before the catalog here, although the case lists the catalog first.
        AETable table(Rows("t", {"a"}, c.m_schema, c.m_catalog));
        if (!c.m_corName.empty())
        {
            table.SetCorName(korva_wstring(c.m_corName));
        }
        EXPECT_EQ(c.m_log, table.GetLogString().GetAsUTF8());
    }

    AutoPtr<AETable> left = NewTable("t", {"a"}, "x");
    AutoPtr<AETable> right = NewTable("u", {"b"}, "x");
    AutoPtr<AETable> other = NewTable("t", {"a"});
    // Equality follows the correlation name: x over t(a) equals x over u(b), although table and
    // columns differ, while the same t(a) without a name does not equal the first.
    EXPECT_TRUE(left->IsEqual(right.Get()));
    EXPECT_FALSE(left->IsEqual(other.Get()));
    AEDummyTable dummy;
    AEDummyTable dummy2;
    EXPECT_TRUE(dummy.IsEqual(&dummy2));
    // Checked from both sides, because each class has its own comparison and must refuse the other
    // kind.
    EXPECT_FALSE(dummy.IsEqual(left.Get()));
    EXPECT_FALSE(left->IsEqual(&dummy));
    EXPECT_EQ(0, dummy.GetColumnCount());
    // The name starts out as n, so the null buffer afterwards proves that the call cleared it and
    // did not just leave a fresh string alone.
    korva_wstring name("n");
    dummy.GetTableName(name);
    EXPECT_EQ(nullptr, name.GetConstBuffer());
}

TEST(AENamedRelationTest, SetTableKeepsHoldersAndRefusesOtherWidths)
{
    AETable table(Rows("t", {"a", "b"}));
    // Taken before the swap. Other parts of a tree may keep such column pointers, so SetTable must
    // leave the pointer valid and make it read from the new result set: it named b before and
    // names q afterwards.
    IColumn* holder = table.GetColumn(1);
    SharedPtr<DSIExtResultSet> replacement = Rows("t2", {"p", "q"});
    table.SetTable(replacement);
    EXPECT_EQ(holder, table.GetColumn(1));
    EXPECT_EQ("q", NameOf(holder));
    EXPECT_EQ(replacement.Get(), table.GetTable().Get());

    // One column cannot stand in for two: a holder of column 1 would have nothing left to read.
    ExpectRaised([&] { table.SetTable(Rows("t3", {"only"})); }, "InvalidArgument",
                 {"AETree/Relational/AETable"});
    ExpectRaised([&] { table.SetTable(SharedPtr<DSIExtResultSet>()); }, "InvalidArgument",
                 {"AETree/Relational/AETable"});
    // The width would fit here, so what gets refused is the missing column description, and with a
    // different error from that of a wrong width or a null pointer. The constructor applies the
    // same check.
    SharedPtr<DSIExtResultSet> columnless = Rows("t4", {"x", "y"});
    static_cast<ResultSet*>(columnless.Get())->m_hasColumns = false;
    ExpectRaised([&] { table.SetTable(columnless); }, "InvalidAET", {"AETree/Relational/AETable"});
    ExpectRaised([&] { AETable broken(columnless); }, "InvalidAET", {"AETree/Relational/AETable"});
    // After three refused calls the earlier replacement is still in place, so a failed SetTable
    // changes nothing.
    EXPECT_EQ(replacement.Get(), table.GetTable().Get());

    // The mark reaches the current result set with its number unchanged. The log holds this single
    // entry, so the calls before it marked nothing.
    table.SetDataNeeded(1, false);
    EXPECT_EQ((std::vector<std::pair<korva_uint16, bool>>{{1, false}}),
              static_cast<ResultSet*>(replacement.Get())->m_dataNeeded);
}

TEST(AENamedRelationTest, SubQueryNamesAndColumns)
{
    AutoPtr<AERelationalExpr> inner(NewTable("t", {"a", "b"}).Detach());
    // The two flags get opposite values, so that mixing up correlated and in-FROM-clause would
    // show in the checks below.
    AESubQuery subquery(inner, korva_wstring(""), true, false);
    // Without a correlation name the prefix stays, trailing space included.
    EXPECT_EQ("AESubQuery: ", subquery.GetLogString().GetAsUTF8());
    EXPECT_TRUE(subquery.IsCorrelated());
    EXPECT_FALSE(subquery.IsInFromClause());
    EXPECT_EQ(2, subquery.GetColumnCount());
    EXPECT_EQ("b", NameOf(subquery.GetColumn(1)));
    korva_wstring schema;
    subquery.GetSchemaName(schema);
    EXPECT_EQ("", schema.GetAsUTF8());
}

// A join of t(a, b) with u(c, d, a).
AutoPtr<AEJoin> NewJoin()
{
    // In the join's numbering t takes 0 and 1 and u takes 2 to 4, with a on both sides at 0 and 4.
    // No condition is set, and ConditionProtocolValidationAndCopies starts from that state.
    AutoPtr<AERelationalExpr> left(NewTable("t", {"a", "b"}).Detach());
    AutoPtr<AERelationalExpr> right(NewTable("u", {"c", "d", "a"}).Detach());
    return AutoPtr<AEJoin>(new AEJoin(AE_LEFT_OUTER_JOIN, left, right));
}

TEST(AEJoinTest, ColumnsAndDataNeededGoToTheirSide)
{
    AutoPtr<AEJoin> join = NewJoin();
    EXPECT_EQ(5, join->GetColumnCount());
    // Position 2 is the first one past the left side's two columns, so it becomes column 0 of u;
    // position 1 is the last that stays on the left.
    EXPECT_EQ("c", NameOf(join->GetColumn(2)));
    EXPECT_EQ("b", NameOf(join->GetColumn(1)));
    ExpectRaised([&] { join->GetColumn(5); }, "InvalidArgument", {"AETree/Relational/AEJoin"});

    // Join column 4 is column 4 - 2 = 2 of the right side, while column 1 keeps its number on the
    // left. Each side must see its own mark and not the other's.
    join->SetDataNeeded(4, true);
    join->SetDataNeeded(1, false);
    auto& left = static_cast<ResultSet&>(*join->GetLeftOperand()->GetAsTable()->GetTable());
    auto& right = static_cast<ResultSet&>(*join->GetRightOperand()->GetAsTable()->GetTable());
    EXPECT_EQ((std::vector<std::pair<korva_uint16, bool>>{{1, false}}), left.m_dataNeeded);
    EXPECT_EQ((std::vector<std::pair<korva_uint16, bool>>{{2, true}}), right.m_dataNeeded);

    // The operand is kept in a variable while the join is left without it. Asking for the column
    // count then raises, since the width is the sum of both sides.
    AutoPtr<AERelationalExpr> taken = join->TakeLeftOperand();
    ExpectRaised([&] { join->GetColumnCount(); }, "InvalidAET", {"AETree/Relational/AEJoin"});
}

TEST(AEJoinTest, ResolvesNamesAndRefusesAmbiguousOnes)
{
    AutoPtr<AEJoin> join = NewJoin();
    AEColumnInfo info;
    EXPECT_TRUE(join->FindQColumn(Col("", "d"), true, info));
    // The answer names the operand and counts within it, not within the join: d is column 3 of the
    // join but 1 of u, and further down u.a is 2 and not 4.
    EXPECT_EQ(join->GetRightOperand(), info.m_namedRelationalExpr);
    EXPECT_EQ(1, info.m_colNum);
    EXPECT_TRUE(join->FindQColumn(Col("t", "a"), true, info));
    EXPECT_EQ(join->GetLeftOperand(), info.m_namedRelationalExpr);
    EXPECT_EQ(0, info.m_colNum);
    EXPECT_TRUE(join->FindQColumn(Col("u", "a"), true, info));
    EXPECT_EQ(2, info.m_colNum);
    EXPECT_FALSE(join->FindQColumn(Col("", "z"), true, info));

    // Both sides hold a: neither may be taken silently.
    ExpectSqlError([&] { join->FindQColumn(Col("", "a"), true, info); }, "NonUniqueColRef", {"a"});
    // The left relation is named but lacks the column, whatever the right one holds.
    ExpectSqlError([&] { join->FindQColumn(Col("t", "c"), true, info); }, "ColumnNotFound", {"t.c"});
    // An empty column name is refused by the join itself, as the source in the error shows, before
    // either operand gets to complain.
    ExpectRaised([&] { join->FindQColumn(Col("t", ""), true, info); }, "InvalidArgument",
                 {"AETree/Relational/AEJoin"});

    // The names differ in case alone, so the case flag decides whether the reference is ambiguous:
    // exact matching finds a on the left, loose matching finds both. The error repeats the
    // spelling of the reference.
    AutoPtr<AERelationalExpr> left(NewTable("t", {"a"}).Detach());
    AutoPtr<AERelationalExpr> right(NewTable("u", {"A"}).Detach());
    AECrossJoin cross(left, right);
    EXPECT_EQ("AECrossJoin", cross.GetLogString().GetAsUTF8());
    EXPECT_TRUE(cross.FindQColumn(Col("", "a"), true, info));
    ExpectSqlError([&] { cross.FindQColumn(Col("", "a"), false, info); }, "NonUniqueColRef", {"a"});
}

TEST(AEJoinTest, ConditionProtocolValidationAndCopies)
{
    AutoPtr<AEJoin> join = NewJoin();
    // The condition slot counts as a child even while it is empty, so child 2 is null and 3 is the
    // first index out of range. Code that walks the children has to allow for that null.
    EXPECT_EQ(3u, join->GetChildCount());
    EXPECT_EQ(nullptr, join->GetChild(2));
    ExpectRaised([&] { join->GetChild(3); }, "InvalidArgument", {"AETree/Relational/AEJoin"});
    // A join may exist without its condition while a tree is being built, but it does not pass
    // validation until one is set.
    ExpectRaised([&] { join->Validate(); }, "InvalidAET", {"AETree/Relational/AEJoin"});
    ExpectRaised([&] { join->TakeJoinCond(); }, "InvalidOperation",
                 {"TakeJoinCond", "AETree/Relational/AEJoin"});
    ExpectRaised([&] { join->SetJoinCond(AutoPtr<AEBooleanExpr>()); }, "InvalidArgument",
                 {"AETree/Relational/AEJoin"});

    // The plain pointer stays behind for identity checks after the join has taken the condition
    // over.
    TestPredicate* condition = new TestPredicate();
    join->SetJoinCond(AutoPtr<AEBooleanExpr>(condition));
    EXPECT_EQ(join.Get(), condition->GetParent());
    join->Validate();
    // A second condition is refused and does not replace the first, which the next check still
    // finds. To change a condition, take the old one out first.
    ExpectRaised([&] { join->SetJoinCond(AutoPtr<AEBooleanExpr>(new TestPredicate())); }, "InvalidOperation",
                 {"SetJoinCond", "AETree/Relational/AEJoin"});
    EXPECT_EQ(condition, join->GetJoinCond());
    EXPECT_EQ("AEJoin: AE_LEFT_OUTER_JOIN", join->GetLogString().GetAsUTF8());

    AutoPtr<AEJoin> copy(join->Clone());
    EXPECT_EQ(AE_LEFT_OUTER_JOIN, copy->GetJoinType());
    // The condition is copied along with the join, and its parent link must lead to the copy.
    // Taking it out of the copy therefore leaves the original join's condition in place.
    EXPECT_NE(condition, copy->GetJoinCond());
    EXPECT_EQ(copy.Get(), copy->GetJoinCond()->GetParent());
    AutoPtr<AEBooleanExpr> taken = copy->TakeJoinCond();
    EXPECT_EQ(nullptr, copy->GetJoinCond());
    EXPECT_EQ(condition, join->GetJoinCond());

    ExpectRaised(
        [&]
        {
            // The cast makes a join type that the constructor does not accept.
            AEJoin bad(static_cast<AEJoinType>(4), AutoPtr<AERelationalExpr>(NewTable("t", {"a"}).Detach()),
                       AutoPtr<AERelationalExpr>(NewTable("u", {"b"}).Detach()));
        },
        "InvalidArgument", {"AETree/Relational/AEJoin"});
    ExpectRaised(
        [&]
        {
            // Passing a null condition explicitly is refused, whereas the constructor without that
            // argument, used by NewJoin, leaves the slot empty.
            AEJoin bad(AE_INNER_JOIN, AutoPtr<AERelationalExpr>(NewTable("t", {"a"}).Detach()),
                       AutoPtr<AERelationalExpr>(NewTable("u", {"b"}).Detach()), AutoPtr<AEBooleanExpr>());
        },
        "InvalidArgument", {"AETree/Relational/AEJoin"});
}

TEST(AEUtilsNamesTest, QualifiedNameTexts)
{
    struct Case
    {
        AEQColumnName m_name;
        std::string m_qualifier;
        std::string m_column;
    };
    // A gap after a present part keeps its dot, so that later parts do not slide into the wrong
    // place: no schema gives c..t, and no table gives the qualifier c.s. and the full name
    // c.s..col. Missing leading parts leave no dot, so a bare column is just col.
    const Case cases[] = {
        {Col("t", "col", "s", "c"), "c.s.t", "c.s.t.col"},
        {Col("t", "col", "", "c"), "c..t", "c..t.col"},
        {Col("t", "col", "s"), "s.t", "s.t.col"},
        {Col("", "col", "s", "c"), "c.s.", "c.s..col"},
        {Col("t", "col"), "t", "t.col"},
        {Col("", "col"), "", "col"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.m_qualifier, AEUtils::GetQualifier(c.m_name).GetAsUTF8());
        EXPECT_EQ(c.m_column, AEUtils::GetQColString(c.m_name).GetAsUTF8());
    }
    // A table name alone is not enough; the column part is required.
    ExpectRaised([] { AEUtils::GetQColString(Col("t", "")); }, "InvalidArgument", {"AETree/AEUtils"});
    // The cast selects the overload that takes a column pointer.
    ExpectRaised([] { AEUtils::GetQColString(static_cast<IColumn*>(nullptr)); }, "InvalidArgument",
                 {"AETree/AEUtils"});
}

} // namespace
} // namespace ZEVO_UNITY_ID
