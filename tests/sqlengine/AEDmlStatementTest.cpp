// INSERT, INSERT DEFAULT VALUES, searched UPDATE and DELETE nodes: the statement checks made when
// they are built, the fitting of DEFAULT markers and literals to their targets, children, copies
// and the insert-column list protocol.
#include "AEStatementDoubles.h"

#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Statement/AEInsertDefaults.h"
#include "SQLEngine/AETree/Statement/AESearchedDelete.h"
#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"
#include "SQLEngine/AETree/Value/AEDefault.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEStatementDoubles;

// Parameters expected in argument and state errors. They tell which class refused the call: the
// insert node itself, or the two-operand base that it shares with the searched DELETE.
const char* const INSERT_PATH = "AETree/Statement/AEInsert";
const char* const BINARY_PATH = "../../../Include/SQLEngine/AETree/AEBinaryExprT";

// Statement errors carry their parameters alone, without a source line.
void ExpectSqlError(const std::function<void()>& in_call, const std::string& in_key,
                    const std::vector<std::string>& in_params)
{
    ErrorExpect::Raised raised = ErrorExpect::Run(in_call);
    // A fatal assertion inside a helper leaves just the helper, so the calling test continues
    // after it.
    ASSERT_TRUE(raised.m_raised) << in_key;
    EXPECT_EQ(in_key, raised.m_key);
    EXPECT_EQ(in_params, raised.m_params);
}

// Names are enough here, because a column spec without a type is an INTEGER; the type error
// expected further down reports SQL_INTEGER for such a column.
std::vector<ColumnSpec> ThreeIntegers()
{
    return {{"a"}, {"b"}, {"c"}};
}

// The constructor validates, so a faulty combination raises from this call and no statement is
// returned. Tests that expect an error therefore wrap the construction itself.
AutoPtr<AEInsert> NewInsert(AutoPtr<AETable> in_table, AutoPtr<AEValueList> in_columns,
                            AutoPtr<AERelationalExpr> in_source)
{
    return AutoPtr<AEInsert>(new AEInsert(in_table, in_columns, in_source, nullptr));
}

// INSERT INTO t(listed...) VALUES (values...) into t(a, b, c INTEGER).
AutoPtr<AEInsert> InsertRow(const std::vector<korva_uint16>& in_listed,
                            const std::vector<SharedPtr<AEValueExpr>>& in_values)
{
    // The targets are made from the table before it is handed to the statement. An empty in_listed
    // gives an empty list, which stands for an INSERT without a column list.
    AutoPtr<AETable> table = NewTable("t", ThreeIntegers());
    AutoPtr<AEValueList> columns = Targets(table.Get(), in_listed);
    return NewInsert(table, columns, Row(in_values));
}

SharedPtr<AEValueExpr> Int(const std::string& in_text)
{
    // A new node on each call matters, since building a statement may change the type of a
    // literal; a shared node would carry that change into another position.
    return Lit(Korva::SQLEngine::PS_LITERAL_USINT, in_text);
}

TEST(AEDmlStatementTest, InsertRefusesSourceAndTargetCountsThatDiffer)
{
    struct Case
    {
        const char* m_what;
        std::vector<korva_uint16> m_listed;
        std::size_t m_values;
        std::vector<std::string> m_params;
    };
    // The parameters are the number of values followed by the number of targets. Without a column
    // list the targets are all the table's columns, so two values against a, b and c give 2 and 3.
    const Case cases[] = {
        {"two values, no column list, three columns", {}, 2, {"2", "3"}},
        {"two values, three listed columns", {0, 1, 2}, 2, {"2", "3"}},
        {"three values, two listed columns", {0, 1}, 3, {"3", "2"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_what);
        std::vector<SharedPtr<AEValueExpr>> values;
        for (std::size_t i = 0; i < c.m_values; ++i)
        {
            values.push_back(Int("1"));
        }
        ExpectSqlError([&] { InsertRow(c.m_listed, values); }, "InvalidNumberInsertValues", c.m_params);
    }
}

TEST(AEDmlStatementTest, InsertRefusesARepeatedTargetColumnAfterTheTypeCheckOfItsPosition)
{
    ExpectSqlError(
        [] {
            // The types all fit and the counts agree, so the repeated position 0 is the single
            // fault.
            InsertRow({0, 1, 0}, {Int("1"), Int("2"), Int("3")});
        },
        "DuplicateInsertColumn", {"a"});

    // The type check of position 0 comes first: a date does not go into an INTEGER column.
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [] {
            // Two faults compete here: the column is repeated and the first value does not fit it.
            // The repeat would show at position 1, and the type error at position 0 is reported
            // before that.
            InsertRow({0, 0}, {Lit(Korva::SQLEngine::PS_LITERAL_DATE, "2020-01-02"), Int("2")});
        });
    EXPECT_EQ("IncompatibleInsertType", raised.m_key);
    // Fatal, because the next line reads the first parameter. That parameter is the target's type.
    ASSERT_EQ(2u, raised.m_params.size());
    EXPECT_EQ("SQL_INTEGER", raised.m_params[0]);
}

// Column positions are 16-bit: a longer column list is refused, not cut to 16 bits (the count
// of 65536 went to 0 and the type check's 16-bit position never reached the end). 65535 entries
// still reach the statement's own checks: the list names "a" twice.
TEST(AEDmlStatementTest, InsertRefusesAColumnListLongerThanATableCanBe)
{
    struct Case
    {
        std::size_t m_listed;
        const char* m_key;
        std::vector<std::string> m_params;
    };
    // The limit itself is accepted, and the error names the limit, not the length asked for. Cut
    // to 16 bits, 70000 would become 4464, a count that looks valid, so this case covers more than
    // the wrap to 0.
    const Case cases[] = {
        {65535, "DuplicateInsertColumn", {"a"}},
        {65536, "MaxColumnsInTableExceeded", {"65535"}},
        {70000, "MaxColumnsInTableExceeded", {"65535"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_listed);
        // As many values as listed columns are supplied, so a count mismatch cannot be what raises
        // the error.
        const std::vector<korva_uint16> listed(c.m_listed, 0);
        std::vector<SharedPtr<AEValueExpr>> values;
        for (std::size_t i = 0; i < c.m_listed; ++i)
        {
            values.push_back(Int("1"));
        }
        ExpectSqlError([&] { InsertRow(listed, values); }, c.m_key, c.m_params);
    }
}

TEST(AEDmlStatementTest, InsertChildrenFollowTheColumnList)
{
    // Without a written column list the statement exposes its two operands alone. Index 2 is then
    // refused by the base class, which is why the expected path is the base's. The empty list
    // still exists and has the statement as its parent.
    AutoPtr<AEInsert> all = InsertRow({}, {Int("1"), Int("2"), Int("3")});
    EXPECT_EQ(2u, all->GetChildCount());
    EXPECT_EQ(all->GetLeftOperand(), all->GetChild(0));
    EXPECT_EQ(all->GetRightOperand(), all->GetChild(1));
    ExpectRaised([&] { all->GetChild(2); }, "InvalidArgument", {BINARY_PATH});
    EXPECT_EQ(all.Get(), all->GetInsertColumns()->GetParent());

    // A written list becomes a third child, after the table and the source. From here on the
    // insert node does its own range check, so the error carries its path instead.
    AutoPtr<AEInsert> listed = InsertRow({2, 0}, {Int("1"), Int("2")});
    EXPECT_EQ(3u, listed->GetChildCount());
    EXPECT_EQ(listed->GetInsertColumns(), listed->GetChild(2));
    EXPECT_EQ(listed.Get(), listed->GetChild(2)->GetParent());
    ExpectRaised([&] { listed->GetChild(3); }, "InvalidArgument", {INSERT_PATH});
    // The const overload of GetChild is a separate function and needs its own range check.
    const AEInsert& constant = *listed;
    ExpectRaised([&] { constant.GetChild(3); }, "InvalidArgument", {INSERT_PATH});
    EXPECT_EQ(listed.Get(), listed->GetAsInsert());
    EXPECT_EQ(AE_NT_INSERT, listed->GetNodeType());
}

TEST(AEDmlStatementTest, InsertFitsNumericLiteralsAndDefaultsToTheirTargets)
{
    AutoPtr<AETable> table = NewTable("t", {{"d", SQL_DECIMAL, 10, 2}, {"f", SQL_DOUBLE}, {"i"}, {"x"}});
    SharedPtr<AEValueExpr> toDecimal = Int("5");
    // The same text is used twice as separate nodes, because each takes the type of its own
    // target: one becomes DECIMAL and the other DOUBLE.
    SharedPtr<AEValueExpr> toDouble = Int("5");
    SharedPtr<AEValueExpr> text = Lit(Korva::SQLEngine::PS_LITERAL_CHARSTR, "'7'");
    // The type is noted before the statement is built, as construction is the step that could
    // change it.
    const korva_int16 textType = text->GetMetadata()->GetSqlType();
    SharedPtr<AEValueExpr> marker(new AEDefault());
    // The raw pointer is taken before the table is handed over; it is needed afterwards to reach
    // the column.
    AETable* target = table.Get();
    AutoPtr<AEInsert> insert =
        NewInsert(table, AutoPtr<AEValueList>(new AEValueList()), Row({toDecimal, toDouble, text, marker}));

    EXPECT_EQ(SQL_DECIMAL, toDecimal->GetMetadata()->GetSqlType());
    EXPECT_EQ(SQL_DOUBLE, toDouble->GetMetadata()->GetSqlType());
    EXPECT_EQ(textType, text->GetMetadata()->GetSqlType()) << "a text literal is left to the type check";
    // This compares pointers: the marker does not copy the type but refers to the metadata of its
    // target column. It therefore depends on that column staying alive.
    EXPECT_EQ(target->GetColumn(3)->GetMetadata(), marker->GetMetadata());
}

TEST(AEDmlStatementTest, InsertFitsRowsDeeperInTheSourceAsFarAsTheTargetsReach)
{
    // INSERT INTO t(a) SELECT * FROM (VALUES (DEFAULT, 9, DEFAULT)) x: the nested row is longer
    // than the target list; its first value is typed, the ones past the last target are left.
    AutoPtr<AETable> table = NewTable("t", ThreeIntegers());
    AutoPtr<AEValueList> columns = Targets(table.Get(), {0});
    SharedPtr<AEValueExpr> first(new AEDefault());
    SharedPtr<AEValueExpr> past(new AEDefault());
    AutoPtr<AERelationalExpr> row = Row({first, Int("9"), past});
    // The one-value row is put first in the union, so the source's width is 1 and matches the
    // single target. The longer row is the second branch and gets past the count check inside the
    // derived table.
    AutoPtr<AEValueList> single = Values({Int("1")});
    AutoPtr<AERelationalExpr> narrow(new TestRow(single));
    AutoPtr<AERelationalExpr> derived(new AESubQuery(AutoPtr<AERelationalExpr>(new TestUnionAll(narrow, row)),
                                                     korva_wstring("x"), false, true));
    AutoPtr<AEInsert> insert = NewInsert(table, columns, derived);

    // The first marker shares the metadata of column a, which shows that the fitting goes through
    // the derived table and both sides of the union.
    EXPECT_EQ(insert->GetInsertColumns()->GetChild(0)->GetAsValueExpr()->GetMetadata(), first->GetMetadata());
    // A DEFAULT without a target has no type, and asking for one raises. The error here proves
    // that the marker past the last target was not touched.
    ExpectRaised([&] { past->GetMetadata(); }, "InvalidOperation", {"GetMetadata", "AETree/Value/AEDefault"});
}

TEST(AEDmlStatementTest, InsertRefusesVALUESRowsOfUnequalLength)
{
    // VALUES (1, 2, 3), (4, 5): the union takes its width from the first row.
    ExpectSqlError(
        []
        {
            NewInsert(NewTable("t", ThreeIntegers()), AutoPtr<AEValueList>(new AEValueList()),
                      AutoPtr<AERelationalExpr>(
                          new TestUnionAll(Row({Int("1"), Int("2"), Int("3")}), Row({Int("4"), Int("5")}))));
        },
        "InvalidNumberInsertValues", {"2", "3"});
    // A longer row is refused too, with 4 against 3, so the check is for equality and not for a
    // minimum.
    ExpectSqlError(
        []
        {
            NewInsert(
                NewTable("t", ThreeIntegers()), AutoPtr<AEValueList>(new AEValueList()),
                AutoPtr<AERelationalExpr>(new TestUnionAll(Row({Int("1"), Int("2"), Int("3")}),
                                                           Row({Int("4"), Int("5"), Int("6"), Int("7")}))));
        },
        "InvalidNumberInsertValues", {"4", "3"});
}

TEST(AEDmlStatementTest, InsertIsRecursiveWhenTheSourceReadsTheTargetTable)
{
    // The target and the source come from two separate NewTable calls, so recursion cannot be
    // found by comparing node addresses; the nodes have the table name in common.
    AutoPtr<AEInsert> fromItself = NewInsert(
        NewTable("t", ThreeIntegers()), AutoPtr<AEValueList>(new AEValueList()),
        AutoPtr<AERelationalExpr>(new AESubQuery(AutoPtr<AERelationalExpr>(NewTable("t", ThreeIntegers())),
                                                 korva_wstring("x"), false, true)));
    // This first call also works out the answer that is kept. Without it the last check would have
    // no source left to examine.
    EXPECT_TRUE(fromItself->IsRecursive());

    // The columns are the same as in t and just the name differs, so equal columns do not make a
    // statement recursive.
    AutoPtr<AEInsert> fromOther =
        NewInsert(NewTable("t", ThreeIntegers()), AutoPtr<AEValueList>(new AEValueList()),
                  AutoPtr<AERelationalExpr>(NewTable("u", ThreeIntegers())));
    EXPECT_FALSE(fromOther->IsRecursive());

    // The answer is kept: the source is not walked again (here it is gone).
    AutoPtr<AERelationalExpr> source = fromItself->TakeRightOperand();
    EXPECT_TRUE(fromItself->IsRecursive());
}

TEST(AEDmlStatementTest, InsertRevalidationRepeatsOnlyTheTypeChecks)
{
    AutoPtr<AETable> table = NewTable("t", {{"a"}, {"b"}, {"d", SQL_TYPE_DATE}});
    // Targets is called in the same argument list that hands over the table, and C++ leaves the
    // order of evaluation open. The raw pointer taken here keeps that call independent of the
    // state of table.
    AETable* target = table.Get();
    AutoPtr<AEInsert> insert = NewInsert(table, Targets(target, {0, 1}), Row({Int("1"), Int("2")}));

    // Setting a list is refused while one is in place, so the old one has to be taken out first.
    AutoPtr<AEValueList> taken = insert->TakeInsertColumns();
    // Column a is listed twice, which the first validation, made in the constructor, would have
    // refused as DuplicateInsertColumn.
    insert->SetInsertColumns(Targets(target, {0, 0}));
    insert->Validate(); // no duplicate check the second time

    taken = insert->TakeInsertColumns();
    // The first target is now the DATE column d, whose value is an integer literal. The type check
    // runs on every validation, so this is still caught.
    insert->SetInsertColumns(Targets(target, {2, 0}));
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { insert->Validate(); });
    EXPECT_EQ("IncompatibleInsertType", raised.m_key);
}

TEST(AEDmlStatementTest, InsertColumnListIsTakenAndGivenBackOnce)
{
    AutoPtr<AEInsert> insert = InsertRow({0, 1, 2}, {Int("1"), Int("2"), Int("3")});
    AutoPtr<AEValueList> taken = insert->TakeInsertColumns();
    EXPECT_EQ(nullptr, insert->GetInsertColumns());
    // A second take is an error and does not return an empty list, so a caller cannot mistake a
    // list already taken for an INSERT without columns.
    ExpectRaised([&] { insert->TakeInsertColumns(); }, "InvalidOperation",
                 {"TakeInsertColumns", INSERT_PATH});
    // The slot is empty at this point, so it is the null argument that is refused here and not the
    // state of the statement.
    ExpectRaised([&] { insert->SetInsertColumns(AutoPtr<AEValueList>()); }, "InvalidArgument", {INSERT_PATH});
    // The address is kept so that the next checks can tell that the very same list went back in,
    // with the statement as its parent again.
    AEValueList* list = taken.Get();
    insert->SetInsertColumns(taken);
    EXPECT_EQ(list, insert->GetInsertColumns());
    EXPECT_EQ(insert.Get(), list->GetParent());
    // An occupied slot refuses even an otherwise usable list, so replacing one means taking it
    // first.
    ExpectRaised([&] { insert->SetInsertColumns(AutoPtr<AEValueList>(new AEValueList())); },
                 "InvalidOperation", {"SetInsertColumns", INSERT_PATH});
}

TEST(AEDmlStatementTest, InsertCopyIsUnvalidatedAndOwnsItsParts)
{
    AutoPtr<AEInsert> source;
    AutoPtr<AETable> table = NewTable("t", ThreeIntegers());
    SharedPtr<AEValueExpr> marker(new AEDefault());
    // The order b, a differs from the table's, so the marker, the second value, belongs to a.
    // Matching by table position would pick the wrong column.
    AutoPtr<AEValueList> columns = Targets(table.Get(), {1, 0});
    source = NewInsert(table, columns, Row({Int("1"), marker}));
    AutoPtr<AEInsert> copy(source->Clone());

    // The copy has a list of its own, and the parent links of its parts lead to the copy and not
    // to the statement it was made from.
    EXPECT_NE(source->GetInsertColumns(), copy->GetInsertColumns());
    EXPECT_EQ(copy.Get(), copy->GetInsertColumns()->GetParent());
    EXPECT_EQ(copy.Get(), copy->GetChild(0)->GetParent());
    EXPECT_EQ(2u, copy->GetInsertColumns()->GetChildCount());
    EXPECT_TRUE(copy->IsEquivalent(source.Get()));

    // The copied DEFAULT takes its type from the copy's own target column, so the copy outlives
    // the statement it was made from.
    AEValueExpr* copiedMarker = copy->GetChild(1)->GetChild(0)->GetChild(1)->GetAsValueExpr();
    // This destroys the first statement. If the copied marker still referred to that statement's
    // column, the comparison below would read freed metadata.
    source.Attach(nullptr);
    EXPECT_EQ(copy->GetInsertColumns()->GetChild(1)->GetAsValueExpr()->GetMetadata(),
              copiedMarker->GetMetadata());

    // Unvalidated: the duplicate check runs again on the copy.
    AutoPtr<AEValueList> taken = copy->TakeInsertColumns();
    // The new targets are made from the copy's own table, since the first one is gone. The same
    // repeated list passed a second Validate on an already validated statement, so the error below
    // shows that a copy starts afresh.
    copy->SetInsertColumns(Targets(copy->GetLeftOperand(), {0, 0}));
    ExpectSqlError([&] { copy->Validate(); }, "DuplicateInsertColumn", {"a"});
}

TEST(AEDmlStatementTest, InsertDefaultsAndDeleteHoldTheirTable)
{
    AutoPtr<AEInsertDefaults> defaults(new AEInsertDefaults(NewTable("t", ThreeIntegers())));
    EXPECT_EQ(1u, defaults->GetChildCount());
    EXPECT_EQ(AE_NT_INSERT_DEFAULTS, defaults->GetNodeType());
    EXPECT_EQ(defaults.Get(), defaults->GetAsInsertDefaults());
    ExpectRaised([&] { defaults->GetChild(1); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});
    // The extra parentheses are needed: without them the line would declare a function named
    // empty, and nothing would be constructed or raised.
    ExpectRaised([] { AEInsertDefaults empty((AutoPtr<AETable>())); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});

    AutoPtr<AESearchedDelete> remove(
        new AESearchedDelete(NewTable("t", ThreeIntegers()), AutoPtr<AEBooleanExpr>(new AEBooleanTrue())));
    // The table is child 0 and the condition child 1. The condition is required: a DELETE of all
    // rows holds a node that is true, and a null one is refused below.
    EXPECT_EQ(2u, remove->GetChildCount());
    EXPECT_EQ(AE_NT_BOOLEAN_TRUE, remove->GetChild(1)->GetNodeType());
    EXPECT_EQ(remove.Get(), remove->GetChild(1)->GetParent());
    AutoPtr<AESearchedDelete> copy(remove->Clone());
    EXPECT_TRUE(copy->IsEquivalent(remove.Get()));
    ExpectRaised([] { AESearchedDelete empty(NewTable("t", ThreeIntegers()), AutoPtr<AEBooleanExpr>()); },
                 "InvalidArgument", {BINARY_PATH});
}

// Builds a SET list from pairs of column position and value. Each clause gets a new target node,
// while the value is shared with the caller, who can look at its type after the statement has been
// built.
AutoPtr<AESetClauseList>
Assignments(AETable* in_table, const std::vector<std::pair<korva_uint16, SharedPtr<AEValueExpr>>>& in_sets)
{
    AutoPtr<AESetClauseList> list(new AESetClauseList());
    for (const std::pair<korva_uint16, SharedPtr<AEValueExpr>>& set : in_sets)
    {
        list->AddNode(SharedPtr<AESetClause>(new AESetClause(Target(in_table, set.first), set.second)));
    }
    return list;
}

TEST(AEDmlStatementTest, UpdateRefusesAColumnAssignedTwice)
{
    struct Case
    {
        const char* m_what;
        std::vector<ColumnSpec> m_columns;
        std::vector<korva_uint16> m_assigned;
        bool m_refused;
    };
    const Case cases[] = {
        {"a and b", {{"a"}, {"b"}}, {0, 1}, false},
        {"a twice", {{"a"}, {"b"}}, {0, 1, 0}, true},
        {"names that differ in case are different columns", {{"a"}, {"A"}}, {0, 1}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_what);
        AutoPtr<AETable> table = NewTable("t", c.m_columns);
        std::vector<std::pair<korva_uint16, SharedPtr<AEValueExpr>>> sets;
        for (korva_uint16 column : c.m_assigned)
        {
            sets.emplace_back(column, Int("1"));
        }
        // The list is validated by itself, without an UPDATE around it. The table stays in the
        // loop's scope because the targets were made from it.
        AutoPtr<AESetClauseList> list = Assignments(table.Get(), sets);
        if (c.m_refused)
        {
            ExpectSqlError([&] { list->Validate(); }, "DuplicatedUpdateColumnName", {"a"});
        }
        else
        {
            list->Validate();
        }
    }
}

TEST(AEDmlStatementTest, UpdateFitsLiteralsAndTypesDefaults)
{
    AutoPtr<AETable> table = NewTable("t", {{"d", SQL_DECIMAL, 10, 2}, {"i"}});
    SharedPtr<AEValueExpr> five = Int("5");
    SharedPtr<AEValueExpr> marker(new AEDefault());
    AutoPtr<AESetClauseList> list = Assignments(table.Get(), {{0, five}, {1, marker}});
    // The clause pointer is fetched before the list is handed to the statement, and it is used
    // afterwards to reach the clause's column.
    AESetClause* second = list->GetClause(1);
    // Construction is enough to fit the values; Validate is not called in this test, yet five is
    // DECIMAL right after it.
    AutoPtr<AESearchedUpdate> update(
        new AESearchedUpdate(table, list, AutoPtr<AEBooleanExpr>(new AEBooleanTrue())));

    EXPECT_EQ(SQL_DECIMAL, five->GetMetadata()->GetSqlType());
    EXPECT_EQ(second->GetColumn()->GetMetadata(), marker->GetMetadata());
    // The children are the table, the SET list and the condition, in that order, so index 3 is the
    // first one refused.
    EXPECT_EQ(3u, update->GetChildCount());
    EXPECT_EQ(AE_NT_SET_CLAUSE_LIST, update->GetChild(1)->GetNodeType());
    EXPECT_EQ(update->GetChild(1), update->GetChild(1)->GetAsSetClauseList());
    ExpectRaised([&] { update->GetChild(3); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AETernaryExprT"});

    // A copy's DEFAULT is typed by the copy's column and survives the source statement.
    AutoPtr<AESearchedUpdate> copy(update->Clone());
    // The first statement is destroyed before the copy is examined, so a marker still tied to its
    // column would be left without valid metadata.
    update.Attach(nullptr);
    AESetClause* copied = copy->GetSecondOperand()->GetClause(1);
    // Pointer equality again: the copied marker refers to the metadata of the column in its own
    // clause.
    EXPECT_EQ(copied->GetColumn()->GetMetadata(), copied->GetValue()->GetMetadata());
    EXPECT_EQ(copy.Get(), copy->GetChild(1)->GetParent());
    EXPECT_EQ(copy->GetChild(1), copied->GetParent());
}

} // namespace
} // namespace ZEVO_UNITY_ID
