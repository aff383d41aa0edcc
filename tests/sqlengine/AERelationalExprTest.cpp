/*
 * Exercises the relational nodes of the query tree: casts and kind queries, cloning, column
 * references, column lookup, result-set columns, and the sort, top-N sort and binary nodes. Trees
 * are built from small test nodes, and a node's constructor takes its operands out of the AutoPtr
 * it is given. A TestColumn enters itself in its relation's reference list when constructed, and
 * several tests follow that link in both directions. Refusals are compared by message key and
 * parameters. The fixture reads the shared count g_live before and after each test, so counted
 * nodes must be gone once the body's locals are destroyed.
 */
#include "AETreeDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/AEBinaryRelationalExpr.h"
#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/AETree/AEColumnHolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace AETreeDoubles;

namespace
{
const std::string RELATIONAL = "AETree/Relational/AERelationalExpr";

// Makes a new heap vector per call, since the sort constructors take their key list by AutoPtr.
// Each key is a zero-based operand column and an ascending flag, so {4, false} sorts by the fifth
// column, descending.
AutoPtr<std::vector<SESortSpec>> Keys(const std::vector<SESortSpec>& in_keys)
{
    return AutoPtr<std::vector<SESortSpec>>(new std::vector<SESortSpec>(in_keys));
}

// GetName writes into a string the caller supplies, so this wraps it to let an expectation compare
// names in one expression. The column is dereferenced at once and must not be null.
std::string NameOf(Korva::DSI::IColumn* in_column)
{
    korva_wstring name;
    in_column->GetName(name);
    return name.GetAsUTF8();
}

// Reinterprets the address of an int as a node pointer, which gives a non-null value to store and
// compare. Nothing may dereference it. The same marker gives the same pointer each time, so an
// expectation can rebuild the value instead of keeping it.
ETRelationalExpr* FakeExecutionNode(int& in_marker)
{
    return reinterpret_cast<ETRelationalExpr*>(&in_marker);
}

class AERelationalExprTest : public ::testing::Test
{
protected:
    // A fatal failure here skips the test body, so a node left over from an earlier test cannot
    // distort the exact g_live counts that some tests compare.
    void SetUp() override { ASSERT_EQ(0, g_live); }
    // Runs after the body's locals have been destroyed, so nodes on the stack and those held by
    // smart pointers no longer count.
    void TearDown() override { EXPECT_EQ(0, g_live); }
};

TEST_F(AERelationalExprTest, CastsOfTheBaseRefuseWithTheirNames)
{
    TestTable table({"a"});
    const AERelationalExpr& constTable = table;
    // Holds one call through the mutable object and one through the const reference, because each
    // cast has an overload for both and either could be left without its refusal.
    struct Case
    {
        const char* m_name;
        std::function<void()> m_cast;
        std::function<void()> m_constCast;
    };
// Builds a whole row from the method's name: the text expected in the error and the two calls come
// from the same token, so they cannot drift apart.
#define AE_CAST_CASE(NAME)                                                                                   \
    {                                                                                                        \
#NAME, [&] { table.NAME(); }, [&] { constTable.NAME(); }                                             \
    }
    const Case cases[] = {
        AE_CAST_CASE(GetAsBinaryRelationalExpr),
        AE_CAST_CASE(GetAsUnaryRelationalExpr),
        AE_CAST_CASE(GetAsNamedRelationalExpr),
        AE_CAST_CASE(GetAsAggregate),
        AE_CAST_CASE(GetAsCrossJoin),
        AE_CAST_CASE(GetAsDistinct),
        AE_CAST_CASE(GetAsDummyTable),
        AE_CAST_CASE(GetAsExcept),
        AE_CAST_CASE(GetAsIntersect),
        AE_CAST_CASE(GetAsJoin),
        AE_CAST_CASE(GetAsProcedure),
        AE_CAST_CASE(GetAsProject),
        AE_CAST_CASE(GetAsSelect),
        AE_CAST_CASE(GetAsSubQuery),
        AE_CAST_CASE(GetAsTable),
        AE_CAST_CASE(GetAsTableConstructor),
        AE_CAST_CASE(GetAsTop),
        AE_CAST_CASE(GetAsUnion),
    };
#undef AE_CAST_CASE
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        ExpectRaised(c.m_cast, "InvalidOperation", {c.m_name, RELATIONAL});
        ExpectRaised(c.m_constCast, "InvalidOperation", {c.m_name, RELATIONAL});
    }
    // These two casts are refused a level higher than those in the table, so the second parameter
    // names AEQueryOperation and not the relational base.
    ExpectRaised([&] { table.GetAsSort(); }, "InvalidOperation", {"GetAsSort", "AETree/AEQueryOperation"});
    ExpectRaised([&] { constTable.GetAsTopNSort(); }, "InvalidOperation",
                 {"GetAsTopNSort", "AETree/AEQueryOperation"});

    // The casts that do succeed return the same object, not a copy. A plain table is a relational
    // expression and a query operation, but neither unary, binary nor named.
    EXPECT_EQ(&table, table.GetAsRelationalExpr());
    EXPECT_EQ(&table, table.GetAsQueryOperation());
    EXPECT_TRUE(table.IsRelationalExpr());
    EXPECT_TRUE(table.IsQueryOperation());
    EXPECT_FALSE(table.IsUnaryRelationalExpr());
    EXPECT_FALSE(table.IsBinaryRelationalExpr());
    EXPECT_FALSE(table.IsNamed());
    EXPECT_TRUE(table.GetIndexes().empty());
}

TEST_F(AERelationalExprTest, CopiesStartWithoutLinkAndReferences)
{
    TestTable table({"a", "b"});
    int marker = 0;
    table.SetMaterializedExpr(FakeExecutionNode(marker));
    table.SetIsOuterJoinExpr(true);
    // Puts an entry in the table's reference list. Without it the check that the copy's list is
    // empty would hold even if Clone copied the list.
    SharedPtr<AEValueExpr> column(new TestColumn(&table));

    // A clone keeps the outer-join flag but drops the execution link and the references, which
    // belong to the source node alone. Its origin is the node it was cloned from.
    std::unique_ptr<TestTable> copy(table.Clone());
    EXPECT_EQ(nullptr, copy->GetMaterializedExpr());
    EXPECT_EQ(&table, copy->GetOrigin());
    EXPECT_TRUE(copy->IsOuterJoinExpr());
    EXPECT_TRUE(copy->GetReferencedColumns().empty());
    // The origin goes back one step only: the second copy names the first copy, not the table at
    // the start of the chain.
    std::unique_ptr<TestTable> copyOfCopy(copy->Clone());
    EXPECT_EQ(copy.get(), copyOfCopy->GetOrigin());
    EXPECT_EQ(nullptr, table.GetOrigin());

    // Null is refused before anything is stored, so the link set earlier survives the failed call.
    ExpectRaised([&] { table.SetMaterializedExpr(nullptr); }, "InvalidArgument", {RELATIONAL});
    EXPECT_EQ(FakeExecutionNode(marker), table.GetMaterializedExpr());
}

TEST_F(AERelationalExprTest, ReferencedColumnsAreCounted)
{
    // Declared outside the inner block so that the column outlives both tables and its final count
    // can be read after they are gone.
    SharedPtr<AEValueExpr> held;
    {
        TestTable table({"a"});
        TestTable other({"b"});
        TestColumn* column = new TestColumn(&table);
        held = column;
        // One reference is held here and the other by the table, which took it when the column was
        // constructed.
        EXPECT_EQ(2, column->GetRefCount());
        // Adding a column that is already listed makes a second entry with its own reference: the
        // list goes from 1 to 2 and the count from 2 to 3. Duplicates are not merged.
        table.AddReferencedColumn(column);
        EXPECT_EQ(2u, table.GetReferencedColumns().size());
        EXPECT_EQ(3, column->GetRefCount());

        // Takes out one entry and its reference, not every entry for the column.
        table.RemoveReferencedColumn(column);
        EXPECT_EQ(1u, table.GetReferencedColumns().size());
        EXPECT_EQ(2, column->GetRefCount());
        other.RemoveReferencedColumn(column);
        EXPECT_EQ(2, column->GetRefCount()) << "a column never added changes nothing";

        // A column held by its relation alone dies when the relation lets it go.
        TestColumn* lone = new TestColumn(&other);
        EXPECT_EQ(4, g_live) << "two tables and two columns";
        // The relation holds the sole reference, so this call deletes the column and the pointer
        // must not be used afterwards.
        other.RemoveReferencedColumn(lone);
        EXPECT_TRUE(other.GetReferencedColumns().empty());
        EXPECT_EQ(3, g_live);
    }
    // The relation released its reference when it was destroyed.
    EXPECT_EQ(1, held->GetRefCount());
}

TEST_F(AERelationalExprTest, UpdateReachesReferencesThroughRelationalChildren)
{
    AutoPtr<AERelationalExpr> operand = Table({"a", "b"});
    // The raw pointer is taken first because the sort's constructor empties the AutoPtr, while the
    // columns below still need the table's address.
    AERelationalExpr* table = operand.Get();
    SharedPtr<AEValueExpr> first(new TestColumn(table));
    SharedPtr<AEValueExpr> second(new TestColumn(table));
    SharedPtr<AEValueExpr> rowCount(new TestColumn(table));
    AETopNSort sort(operand, rowCount, false, Keys({{0, true}}), 0);
    // Refers to the sort and not to its operand, so the update has to cover the node's own list as
    // well as those below it.
    SharedPtr<AEValueExpr> onSort(new TestColumn(&sort));

    int marker = 0;
    sort.UpdateReferencedColumns(FakeExecutionNode(marker));
    // The first three columns are listed at the table and the last at the sort, so one call must
    // have walked both levels.
    for (const SharedPtr<AEValueExpr>& column : {first, second, rowCount, onSort})
    {
        EXPECT_EQ(FakeExecutionNode(marker),
                  static_cast<AEColumn*>(column.Get())->GetMaterializedRelationalExpr());
    }
    EXPECT_EQ(nullptr, sort.GetMaterializedExpr()) << "the node's own link is set by the materializer alone";
}

TEST_F(AERelationalExprTest, UnaryNodesPassDataNeedsToTheirOperand)
{
    AutoPtr<AERelationalExpr> operand = Table({"a", "b", "c", "d"});
    TestTable* table = static_cast<TestTable*>(operand.Get());
    AESort sort(operand, Keys({}), 0);
    EXPECT_TRUE(sort.IsUnaryRelationalExpr());
    EXPECT_EQ(&sort, sort.GetAsUnaryRelationalExpr());
    // The sort records nothing itself; position and flag arrive unchanged at the operand, where
    // the table keeps each call as a pair.
    sort.SetDataNeeded(3, true);
    EXPECT_EQ((std::vector<std::pair<korva_uint16, bool>>{{3, true}}), table->m_dataNeeded);
    EXPECT_TRUE(sort.GetIndexes().empty());

    ExpectRaised(
        [&]
        {
            // The refusal reads neither argument; their classes belong to the name resolution.
            alignas(std::max_align_t) char storage[2][256] = {};
            sort.FindQColumn(*reinterpret_cast<AEQColumnName*>(storage[0]), false,
                             *reinterpret_cast<AEColumnInfo*>(storage[1]));
        },
        "InvalidOperation", {"FindQColumn", RELATIONAL});

    // Leaves the sort without a child. Forwarding then has no target and reports an invalid tree
    // instead of ignoring the request.
    AutoPtr<AERelationalExpr> taken = sort.TakeOperand();
    ExpectRaised([&] { sort.SetDataNeeded(0, true); }, "InvalidAET",
                 {"AETree/Relational/AEUnaryRelationalExpr"});
}

TEST_F(AERelationalExprTest, FindColumnByName)
{
    TestTable table({"x", "name", "NAME"});
    struct Case
    {
        const char* m_name;
        bool m_isCaseSensitive;
        bool m_found;
        korva_uint16 m_position;
    };
    // The table has "name" at 1 and "NAME" at 2. Ignoring case, "NAME" stops at the first match,
    // 1; respecting case it passes over 1 and gives 2. The 99 in the rows without a match is the
    // value set before the call, which a failed lookup leaves alone.
    const Case cases[] = {
        {"NAME", false, true, 1}, {"NAME", true, true, 2}, {"name", true, true, 1},
        {"X", false, true, 0},    {"X", true, false, 99},  {"none", false, false, 99},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_name) + (c.m_isCaseSensitive ? " sensitive" : " insensitive"));
        korva_uint16 position = 99;
        EXPECT_EQ(c.m_found, table.FindColumn(korva_wstring(c.m_name), position, c.m_isCaseSensitive));
        EXPECT_EQ(c.m_position, position);
    }
    // An empty name counts as a wrong argument, not as a name that was not found.
    korva_uint16 position = 0;
    ExpectRaised([&] { table.FindColumn(korva_wstring(""), position, false); }, "InvalidArgument",
                 {"AETree/AEQueryOperation"});
}

TEST_F(AERelationalExprTest, ResultSetColumnsStandForTheOutputColumns)
{
    TestTable table({"a", "b", "c"});
    std::unique_ptr<Korva::DSI::DSIResultSetColumns> all(table.CreateResultSetColumns());
    ASSERT_EQ(3, all->GetColumnCount());
    EXPECT_EQ("c", NameOf(all->GetColumn(2)));

    // An explicit empty list gives no columns, unlike the overload without a list, which gives
    // them all.
    std::unique_ptr<Korva::DSI::DSIResultSetColumns> none(
        table.CreateResultSetColumns(std::vector<korva_uint16>{}));
    EXPECT_EQ(0, none->GetColumnCount());
    // Positions may repeat: {2, 2} gives two separate entries that both describe column "c".
    std::unique_ptr<Korva::DSI::DSIResultSetColumns> twice(
        table.CreateResultSetColumns(std::vector<korva_uint16>{2, 2}));
    ASSERT_EQ(2, twice->GetColumnCount());
    EXPECT_EQ("c", NameOf(twice->GetColumn(1)));
    EXPECT_EQ(table.GetColumn(2)->GetMetadata(), twice->GetColumn(0)->GetMetadata());

    // Re-pointed at an equivalent tree, the same holders describe the new columns.
    TestTable renamed({"x", "y", "z"});
    Korva::DSI::IColumn* holder = all->GetColumn(1);
    renamed.UpdateResultSetColumns(all.get());
    EXPECT_EQ(holder, all->GetColumn(1));
    EXPECT_EQ("y", NameOf(all->GetColumn(1)));

    // A list of foreign columns, or of more columns than the operation has, is refused as it is.
    TestTable narrow({"p"});
    ExpectRaised([&] { narrow.UpdateResultSetColumns(all.get()); }, "InvalidArgument",
                 {"AETree/AEQueryOperation"});
    // The first entry is a column holder, the second a plain result-set column. One entry of the
    // wrong kind is enough to refuse the list.
    Korva::DSI::DSIResultSetColumns foreign;
    foreign.AddColumn(new AEColumnHolder(table.GetColumn(0)));
    foreign.AddColumn(new Korva::DSI::DSIResultSetColumn(nullptr, nullptr));
    ExpectRaised([&] { table.UpdateResultSetColumns(&foreign); }, "InvalidArgument",
                 {"AETree/AEQueryOperation"});
    EXPECT_EQ("a", NameOf(foreign.GetColumn(0)));
}

TEST_F(AERelationalExprTest, SortShowsItsVisibleColumns)
{
    struct Case
    {
        korva_uint16 m_visible;
        korva_uint16 m_count;
    };
    // A visible count of 0 means all five operand columns. With 3, the sort shows the first three
    // and can still order by column 4, which stays hidden.
    for (const Case& c : {Case{3, 3}, Case{0, 5}})
    {
        SCOPED_TRACE(c.m_visible);
        AESort sort(Table({"a", "b", "c", "d", "e"}), Keys({{4, false}, {0, true}}), c.m_visible);
        EXPECT_EQ(c.m_count, sort.GetColumnCount());
        EXPECT_EQ("c", NameOf(sort.GetColumn(2)));
        EXPECT_EQ(sort.GetOperand()->GetColumn(2), sort.GetColumn(2));
        // The first position past the visible ones is refused, even where the operand has a column
        // there: with 3 visible, position 3 exists below but not here.
        ExpectRaised([&] { sort.GetColumn(c.m_count); }, "InvalidArgument", {"AETree/AESort"});
        std::unique_ptr<Korva::DSI::DSIResultSetColumns> columns(sort.CreateResultSetColumns());
        EXPECT_EQ(c.m_count, columns->GetColumnCount());
        ASSERT_EQ(2u, sort.GetSortSpecs().size());
        EXPECT_EQ(4, sort.GetSortSpecs()[0].m_column);
        EXPECT_FALSE(sort.GetSortSpecs()[0].m_isAscending);
    }
}

TEST_F(AERelationalExprTest, SortKeysMustNameAnOperandColumn)
{
    // Positions count from zero, so with five columns 4 is the last valid key and 5, tried next,
    // the first refused.
    EXPECT_NO_THROW(AESort(Table({"a", "b", "c", "d", "e"}), Keys({{0, true}, {4, true}}), 0));
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [] {
            AESort sort(Table({"a", "b", "c", "d", "e"}), Keys({{0, true}, {5, true}}), 0);
        });
    EXPECT_EQ("OrderByPositionNumberOutOfRange", raised.m_key);
    EXPECT_TRUE(raised.m_params.empty());
    EXPECT_EQ(0, g_live) << "the refused node's operand is gone";

    // The top-N sort applies the same key check, and its row count must be released along with its
    // operand when construction fails.
    raised = ErrorExpect::Run([] { AETopNSort sort(Table({"a"}), Value("10"), true, Keys({{1, true}}), 0); });
    EXPECT_EQ("OrderByPositionNumberOutOfRange", raised.m_key);
    EXPECT_EQ(0, g_live);

    ExpectRaised([] { AESort sort(AutoPtr<AERelationalExpr>(), Keys({}), 0); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});
    ExpectRaised([] { AETopNSort sort(Table({"a"}), SharedPtr<AEValueExpr>(), false, Keys({}), 0); },
                 "InvalidArgument", {"AETree/AETopNSort"});
}

TEST_F(AERelationalExprTest, SortWithoutOperandIsABrokenTree)
{
    // The first sort must ask its operand how many columns there are, while the second was given a
    // visible count of 1. Once the operands are taken, the second can still report its count, but
    // neither can supply a column.
    AESort all(Table({"a", "b"}), Keys({}), 0);
    AESort some(Table({"a", "b"}), Keys({}), 1);
    AutoPtr<AERelationalExpr> first = all.TakeOperand();
    AutoPtr<AERelationalExpr> second = some.TakeOperand();
    ExpectRaised([&] { all.GetColumnCount(); }, "InvalidAET", {"AETree/AESort"});
    EXPECT_EQ(1, some.GetColumnCount());
    ExpectRaised([&] { some.GetColumn(0); }, "InvalidAET", {"AETree/AESort"});
}

TEST_F(AERelationalExprTest, TopNSortHoldsItsRowCount)
{
    AESort sort(Table({"a"}), Keys({}), 0);
    SharedPtr<AEValueExpr> rowCount = Value("10");
    AETopNSort top(Table({"a", "b"}), rowCount, true, Keys({{1, false}}), 1);

    EXPECT_EQ(AE_NT_SORT, sort.GetNodeType());
    EXPECT_EQ(AE_NT_TOP_N_SORT, top.GetNodeType());
    EXPECT_EQ("AESort", sort.GetLogString().GetAsUTF8());
    EXPECT_EQ("AETopNSort", top.GetLogString().GetAsUTF8());
    EXPECT_EQ(1u, sort.GetChildCount());
    EXPECT_EQ(2u, top.GetChildCount());
    EXPECT_EQ(top.GetOperand(), top.GetChild(0));
    EXPECT_EQ(rowCount.Get(), top.GetChild(1));
    EXPECT_EQ(rowCount.Get(), top.GetValueExpr());
    // The node becomes the value's parent and adds a reference to it, so the count is 2 together
    // with the one held here.
    EXPECT_EQ(&top, rowCount->GetParent());
    EXPECT_EQ(2, rowCount->GetRefCount());
    EXPECT_TRUE(top.IsPercent());
    ExpectRaised([&] { top.GetChild(2); }, "InvalidArgument", {"AETree/AETopNSort"});
    // The cast to const selects the const overload, which has its own range check.
    ExpectRaised([&] { static_cast<const AETopNSort&>(top).GetChild(2); }, "InvalidArgument",
                 {"AETree/AETopNSort"});
    ExpectRaised([&] { sort.GetChild(1); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});

    // A top-N sort also counts as a sort, so it answers both casts; a plain sort refuses the
    // narrower one.
    EXPECT_EQ(&top, top.GetAsSort());
    EXPECT_EQ(&top, top.GetAsTopNSort());
    EXPECT_EQ(&sort, sort.GetAsSort());
    EXPECT_EQ(&sort, sort.GetAsRelationalExpr());
    ExpectRaised([&] { sort.GetAsTopNSort(); }, "InvalidOperation",
                 {"GetAsTopNSort", "AETree/AEQueryOperation"});

    // Cloning is deep: the copy has its own row count and operand, both with the copy as parent,
    // and yet compares equivalent to its source.
    std::unique_ptr<AETopNSort> copy(top.Clone());
    EXPECT_NE(rowCount.Get(), copy->GetValueExpr());
    EXPECT_EQ(copy.get(), copy->GetValueExpr()->GetParent());
    EXPECT_EQ(copy.get(), copy->GetOperand()->GetParent());
    EXPECT_EQ(&top, copy->GetOrigin());
    EXPECT_TRUE(copy->IsPercent());
    EXPECT_EQ(1, copy->GetColumnCount());
    ASSERT_EQ(1u, copy->GetSortSpecs().size());
    EXPECT_EQ(1, copy->GetSortSpecs()[0].m_column);
    EXPECT_TRUE(copy->IsEquivalent(&top));
    EXPECT_FALSE(copy->IsEquivalent(&sort));
}

// Handles sorts only.
class SortVisitor : public AENodeVisitor
{
public:
    void VisitSort(AESort*) override { ++m_sorts; }
    int m_sorts = 0;
};

TEST_F(AERelationalExprTest, EachSortCallsItsOwnVisit)
{
    AESort sort(Table({"a"}), Keys({}), 0);
    AETopNSort top(Table({"a"}), Value("1"), false, Keys({}), 0);
    SortVisitor visitor;
    sort.AcceptVisitor(visitor);
    EXPECT_EQ(1, visitor.m_sorts);
    // The top-N sort does not fall back to VisitSort although it is a kind of sort. Its own visit
    // is not overridden here, so it ends in DefaultVisit, which raises.
    ExpectRaised([&] { top.AcceptVisitor(visitor); }, "InvalidOperation",
                 {"DefaultVisit", "AETree/AENodeVisitor"});
}

} // namespace

namespace
{
// A join-like operator over two owned relations (kind AE_NT_CROSS_JOIN).
class TestJoin : public AEBinaryRelationalExpr, private LiveCount
{
public:
    TestJoin(AutoPtr<AERelationalExpr> in_left, AutoPtr<AERelationalExpr> in_right)
        : AEBinaryRelationalExpr(in_left, in_right)
    {
    }

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestJoin* Clone() const override { return new TestJoin(*this); }
    AENodeType GetNodeType() const override { return AE_NT_CROSS_JOIN; }
    korva_wstring GetLogString() const override { return korva_wstring("TestJoin"); }
    // Columns play no part in the tests that use this node; they look at ownership and at how an
    // update travels.
    korva_uint16 GetColumnCount() override { return 0; }
    Korva::DSI::IColumn* GetColumn(korva_uint16) override { return nullptr; }
    void SetDataNeeded(korva_uint16, bool) override {}
};

// A value whose operand is a relation, as a scalar subquery (kind AE_NT_VALUE_SUB_QUERY).
class TestValueSubQuery : public AEUnaryExprT<ColumnlessValue, AERelationalExpr, AutoPtr<AERelationalExpr>>,
                          private LiveCount
{
public:
    explicit TestValueSubQuery(AutoPtr<AERelationalExpr> in_query) : AEUnaryExprT(in_query) {}

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestValueSubQuery* Clone() const override { return new TestValueSubQuery(*this); }
    AENodeType GetNodeType() const override { return AE_NT_VALUE_SUB_QUERY; }
    korva_wstring GetLogString() const override { return korva_wstring("TestValueSubQuery"); }
};

TEST_F(AERelationalExprTest, BinaryNodesOwnBothOperands)
{
    // A null right operand is refused, but the left one has already been taken: the AutoPtr is
    // empty and its table destroyed. A caller cannot use the left operand again after the failure.
    AutoPtr<AERelationalExpr> left = Table({"a"});
    ExpectRaised([&] { TestJoin join(left, AutoPtr<AERelationalExpr>()); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEBinaryExprT"});
    EXPECT_TRUE(left.IsNull());
    EXPECT_EQ(0, g_live);

    TestJoin join(Table({"a"}), Table({"b"}));
    EXPECT_TRUE(join.IsBinaryRelationalExpr());
    EXPECT_FALSE(join.IsUnaryRelationalExpr());
    EXPECT_EQ(&join, join.GetAsBinaryRelationalExpr());
    EXPECT_EQ(&join, join.GetLeftOperand()->GetParent());
    EXPECT_EQ(&join, join.GetRightOperand()->GetParent());
    ExpectRaised([&] { join.GetChild(2); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEBinaryExprT"});
}

TEST_F(AERelationalExprTest, UpdateLeavesRelationsBelowValuesAlone)
{
    AutoPtr<AERelationalExpr> inner = Table({"i"});
    SharedPtr<AEValueExpr> innerColumn(new TestColumn(inner.Get()));
    // Takes over the inner table, which makes it a relation reachable only through a value node.
    SharedPtr<AEValueExpr> subquery(new TestValueSubQuery(inner));

    AutoPtr<AERelationalExpr> left = Table({"l"});
    AutoPtr<AERelationalExpr> right = Table({"r"});
    SharedPtr<AEValueExpr> leftColumn(new TestColumn(left.Get()));
    SharedPtr<AEValueExpr> rightColumn(new TestColumn(right.Get()));
    AutoPtr<AERelationalExpr> join(new TestJoin(left, right));
    AETopNSort top(join, subquery, false, Keys({}), 0);

    int marker = 0;
    // The update follows relational children: from the top-N sort to the join and on to both
    // tables. The row count is a value child, so the walk stops there and the inner column keeps
    // its null link.
    top.UpdateReferencedColumns(FakeExecutionNode(marker));
    EXPECT_EQ(FakeExecutionNode(marker),
              static_cast<AEColumn*>(leftColumn.Get())->GetMaterializedRelationalExpr());
    EXPECT_EQ(FakeExecutionNode(marker),
              static_cast<AEColumn*>(rightColumn.Get())->GetMaterializedRelationalExpr());
    EXPECT_EQ(nullptr, static_cast<AEColumn*>(innerColumn.Get())->GetMaterializedRelationalExpr())
        << "the subquery under the row-count value is not entered";
}
} // namespace
} // namespace ZEVO_UNITY_ID
