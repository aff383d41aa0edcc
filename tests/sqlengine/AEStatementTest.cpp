// Statement nodes: the checked casts of every statement kind, the statement list, the query
// statement's children and result columns, the DDL nodes and their copies, and the statement
// kinds without content.
#include "AEStatementDoubles.h"

#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Statement/AEAlterTable.h"
#include "SQLEngine/AETree/Statement/AECreateIndex.h"
#include "SQLEngine/AETree/Statement/AECreateTable.h"
#include "SQLEngine/AETree/Statement/AECreateView.h"
#include "SQLEngine/AETree/Statement/AEDropIndex.h"
#include "SQLEngine/AETree/Statement/AEDropTable.h"
#include "SQLEngine/AETree/Statement/AEDropView.h"
#include "SQLEngine/AETree/Statement/AEGrant.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Statement/AEInsertDefaults.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Statement/AERevoke.h"
#include "SQLEngine/AETree/Statement/AESearchedDelete.h"
#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"
#include "SQLEngine/AETree/Statement/AESetCatalog.h"
#include "SQLEngine/AETree/Statement/AESetSchema.h"
#include "SQLEngine/AETree/Statement/AEStatements.h"
#include "SQLEngine/TableSpecification.h"
#include "dsi/Data/DSIResultSetColumns.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEStatementDoubles;

// These paths are compared word for word as error parameters. The two template headers are
// reported with a relative prefix and the statement file without one, so the strings can not be
// brought to a common form.
const char* const STATEMENT_PATH = "AETree/Statement/AEStatement";
const char* const TERMINAL_PATH = "../../../Include/SQLEngine/AETree/AETerminalExprT";
const char* const UNARY_PATH = "../../../Include/SQLEngine/AETree/AEUnaryExprT";

// A statement kind without content made concrete, so that its own operations can be called.
template <typename StatementT> class Concrete : public StatementT
{
public:
    // Returns a newly default-constructed node instead of copying this one, so StatementT must
    // have a default constructor that Concrete can reach.
    AENode* Clone() const override { return new Concrete(); }
    korva_uint32 GetChildCount() const override { return 0; }
    // Both forms answer null for any index. The DDL nodes tested further down behave differently:
    // they raise InvalidArgument even for index 0.
    AENode* GetChild(korva_uint32) override { return nullptr; }
    const AENode* GetChild(korva_uint32) const override { return nullptr; }
};

// One checked cast in both forms; each returns the node as a plain pointer.
struct Cast
{
    // Holds the full operation name, such as "GetAsQuery". It is compared with the key of each
    // statement in the cast test and is also the first parameter expected in the error, so it must
    // match the real name exactly.
    const char* m_name;
    // The casts return pointers to different node classes. Turning each result into const void*
    // lets one function type hold them all, at the price that only addresses can be compared.
    std::function<const void*(AEStatement&)> m_mutable;
    std::function<const void*(const AEStatement&)> m_const;
};

// Joins the name as text and as a token: STATEMENT_CAST(Query) yields the name "GetAsQuery" and
// two lambdas that call s.GetAsQuery(). The reference type of the lambda's parameter decides
// whether the plain or the const overload is called.
#define STATEMENT_CAST(name)                                                                                 \
    Cast                                                                                                     \
    {                                                                                                        \
        "GetAs" #name, [](AEStatement& s) -> const void* { return s.GetAs##name(); },                        \
            [](const AEStatement& s) -> const void* { return s.GetAs##name(); }                              \
    }

// A statement kind must be listed here and in the table of the cast test. If its cast were absent
// here, no entry would match its key, and the test would pass without having tried the cast that
// should succeed.
std::vector<Cast> AllCasts()
{
    return {STATEMENT_CAST(AlterTable),     STATEMENT_CAST(CreateIndex),    STATEMENT_CAST(CreateTable),
            STATEMENT_CAST(CreateView),     STATEMENT_CAST(DropIndex),      STATEMENT_CAST(DropTable),
            STATEMENT_CAST(DropView),       STATEMENT_CAST(Grant),          STATEMENT_CAST(Insert),
            STATEMENT_CAST(InsertDefaults), STATEMENT_CAST(Query),          STATEMENT_CAST(Revoke),
            STATEMENT_CAST(SearchedDelete), STATEMENT_CAST(SearchedUpdate), STATEMENT_CAST(SetCatalog),
            STATEMENT_CAST(SetSchema)};
}

// The table is called "t" and has one column per name, in the given order; the order decides the
// column indexes that the query test reads. Detach moves the table out of its own holder into one
// of the wider type that AEQuery takes.
AutoPtr<AEQuery> QueryOver(const std::vector<std::string>& in_columns)
{
    std::vector<ColumnSpec> specs;
    for (const std::string& name : in_columns)
    {
        // Each column is specified by its name alone.
        specs.push_back({name});
    }
    return AutoPtr<AEQuery>(new AEQuery(AutoPtr<AEQueryOperation>(NewTable("t", specs).Detach())));
}

// The specification has neither constraints nor columns. That is enough because the tests only
// build nodes from it and check that a copied node points to the same object.
SharedPtr<TableSpecification> NewSpecification()
{
    Korva::Support::AutoVector<TableConstraint> constraints;
    return SharedPtr<TableSpecification>(new TableSpecification(korva_wstring("c"), korva_wstring("s"),
                                                                korva_wstring("t"), constraints,
                                                                new Korva::DSI::DSIResultSetColumns()));
}

// Column "a" has index 0 and "b" index 1. The index built in the DDL test names them in the
// opposite order and depends on these positions.
SharedPtr<DSIExtResultSet> NewStoreTable()
{
    return SharedPtr<DSIExtResultSet>(new StoreTable("t", {{"a"}, {"b"}}));
}

TEST(AEStatementTest, EachStatementAnswersOnlyItsOwnCast)
{
    AutoPtr<AETable> target = NewTable("t", {{"a"}});
    // Each key is the name of the one cast that has to succeed for its statement. Nine kinds are
    // built with real, minimal arguments; the other seven go through Concrete because they can not
    // be instantiated directly. Shared pointers let so many classes sit in one table.
    std::vector<std::pair<std::string, std::shared_ptr<AEStatement>>> statements = {
        {"GetAsQuery", std::shared_ptr<AEStatement>(QueryOver({"a"}).Detach())},
        {"GetAsInsert", std::shared_ptr<AEStatement>(
                            new AEInsert(NewTable("t", {{"a"}}), AutoPtr<AEValueList>(),
                                         Row({Lit(Korva::SQLEngine::PS_LITERAL_USINT, "1")}), nullptr))},
        {"GetAsInsertDefaults", std::make_shared<AEInsertDefaults>(NewTable("t", {{"a"}}))},
        {"GetAsSearchedDelete", std::make_shared<AESearchedDelete>(
                                    NewTable("t", {{"a"}}), AutoPtr<AEBooleanExpr>(new AEBooleanTrue()))},
        {"GetAsSearchedUpdate", std::make_shared<AESearchedUpdate>(
                                    NewTable("t", {{"a"}}), AutoPtr<AESetClauseList>(new AESetClauseList()),
                                    AutoPtr<AEBooleanExpr>(new AEBooleanTrue()))},
        {"GetAsCreateTable", std::make_shared<AECreateTable>(NewSpecification())},
        {"GetAsDropTable",
         std::make_shared<AEDropTable>(korva_wstring(""), korva_wstring(""), korva_wstring("t"))},
        {"GetAsCreateIndex",
         std::make_shared<AECreateIndex>(korva_wstring("i"), std::vector<DSIExtIndexColumn>(),
                                         korva_wstring(""), false, NewStoreTable())},
        {"GetAsDropIndex", std::make_shared<AEDropIndex>(korva_wstring("i"), NewStoreTable())},
        {"GetAsAlterTable", std::make_shared<Concrete<AEAlterTable>>()},
        {"GetAsCreateView", std::make_shared<Concrete<AECreateView>>()},
        {"GetAsDropView", std::make_shared<Concrete<AEDropView>>()},
        {"GetAsGrant", std::make_shared<Concrete<AEGrant>>()},
        {"GetAsRevoke", std::make_shared<Concrete<AERevoke>>()},
        {"GetAsSetCatalog", std::make_shared<Concrete<AESetCatalog>>()},
        {"GetAsSetSchema", std::make_shared<Concrete<AESetSchema>>()},
    };
    for (const auto& [ownCast, statement] : statements)
    {
        SCOPED_TRACE(ownCast);
        EXPECT_TRUE(statement->IsStatement());
        EXPECT_EQ(statement.get(), statement->GetAsStatement());
        // Calling through a const reference picks the const overload, which would otherwise stay
        // untested because the held pointer is not const.
        const AEStatement& constant = *statement;
        EXPECT_EQ(statement.get(), constant.GetAsStatement());
        // Tries the full square: 16 statements times 16 casts make 256 pairs, of which 16 must
        // succeed and 240 must raise, each in the plain and the const form.
        for (const Cast& cast : AllCasts())
        {
            SCOPED_TRACE(cast.m_name);
            if (ownCast == cast.m_name)
            {
                // Compares bare addresses, so the cast has to return the same object and the
                // statement part has to start at the same address as the whole node. A second base
                // class placed before AEStatement would shift one of the two pointers.
                EXPECT_EQ(static_cast<const void*>(statement.get()), cast.m_mutable(*statement));
                EXPECT_EQ(static_cast<const void*>(statement.get()), cast.m_const(*statement));
                continue;
            }
            // clang 14 can not capture a structured binding.
            AEStatement& held = *statement;
            // The error names the cast that was asked for, not the kind of the node: GetAsInsert
            // on a query raises InvalidOperation with "GetAsInsert" and the path of the statement
            // file.
            ExpectRaised([&] { cast.m_mutable(held); }, "InvalidOperation", {cast.m_name, STATEMENT_PATH});
            ExpectRaised([&] { cast.m_const(held); }, "InvalidOperation", {cast.m_name, STATEMENT_PATH});
        }
    }
}

TEST(AEStatementTest, StatementListKeepsOrderAndEmptyEntries)
{
    AEStatements list;
    EXPECT_EQ(0u, list.GetCount());
    // An index equal to the count is already out of range, so index 0 raises on an empty list.
    ExpectRaised([&] { list.GetStatement(0); }, "InvalidArgument", {"AETree/Statement/AEStatements"});

    AutoPtr<AEStatement> first(QueryOver({"a"}).Detach());
    // The address is noted beforehand because AddStatement takes the node out of the caller's
    // holder, as the null check below shows. Later it proves that the list returns the same object
    // and not a copy.
    AEStatement* firstAddress = first.Get();
    list.AddStatement(first);
    EXPECT_TRUE(first.IsNull());
    // An empty holder is accepted and uses up a slot. Code that reads the list must therefore
    // expect null from a valid index, while an index past the end raises.
    list.AddStatement(AutoPtr<AEStatement>());
    AutoPtr<AEStatement> third(new AEDropTable(korva_wstring(""), korva_wstring(""), korva_wstring("t")));
    AEStatement* thirdAddress = third.Get();
    list.AddStatement(third);

    EXPECT_EQ(3u, list.GetCount());
    EXPECT_EQ(firstAddress, list.GetStatement(0));
    EXPECT_EQ(nullptr, list.GetStatement(1));
    EXPECT_EQ(thirdAddress, list.GetStatement(2));
    // With three entries the valid indexes are 0 to 2, so 3 is the first one to raise.
    ExpectRaised([&] { list.GetStatement(3); }, "InvalidArgument", {"AETree/Statement/AEStatements"});
}

TEST(AEStatementTest, QueryHoldsOneOperationAndDescribesItsColumns)
{
    // The extra parentheses keep this from being parsed as the declaration of a function called
    // query. The null operand is refused by the unary base, whose path the error carries.
    ExpectRaised([] { AEQuery query((AutoPtr<AEQueryOperation>())); }, "InvalidArgument", {UNARY_PATH});

    AutoPtr<AEQuery> query = QueryOver({"a", "b"});
    EXPECT_EQ(AE_NT_QUERY, query->GetNodeType());
    EXPECT_EQ("AEQuery", query->GetLogString().GetAsUTF8());
    EXPECT_EQ(1u, query->GetChildCount());
    // Building the query has also linked the operation back to it as its parent.
    EXPECT_EQ(query.Get(), query->GetChild(0)->GetParent());
    ExpectRaised([&] { query->GetChild(1); }, "InvalidArgument", {UNARY_PATH});
    const AEQuery& constant = *query;
    ExpectRaised([&] { constant.GetChild(1); }, "InvalidArgument", {UNARY_PATH});
    // There is no result to check: a tree that fails validation would throw and so end the test.
    query->Validate();

    // The result is received in an owning holder and outlives the query it came from, which
    // matters for the second half of this test.
    AutoPtr<Korva::DSI::DSIResultSetColumns> columns = query->CreateResultSetColumns();
    ASSERT_EQ(2u, columns->GetColumnCount());
    korva_wstring name;
    columns->GetColumn(1)->GetName(name);
    EXPECT_EQ("b", name.GetAsUTF8());

    // The same column objects come to describe another, equivalent tree.
    Korva::DSI::IColumn* before = columns->GetColumn(0);
    AutoPtr<AEQuery> other = QueryOver({"x", "y"});
    other->UpdateResultSetColumns(columns.Get());
    // Lets go of the first query before any name is read again. The columns must by now depend on
    // the second tree alone, so column 0 keeps its address but answers "x" where it belonged to
    // "a" before.
    query.Attach(nullptr);
    EXPECT_EQ(before, columns->GetColumn(0));
    columns->GetColumn(0)->GetName(name);
    EXPECT_EQ("x", name.GetAsUTF8());
}

// Records which Visit operation a node called.
class KindVisitor : public AENodeVisitor
{
public:
    void VisitCreateIndex(AECreateIndex*) override { m_visited = "CreateIndex"; }
    void VisitCreateTable(AECreateTable*) override { m_visited = "CreateTable"; }
    void VisitDropIndex(AEDropIndex*) override { m_visited = "DropIndex"; }
    void VisitDropTable(AEDropTable*) override { m_visited = "DropTable"; }
    // Keeps a node that falls back to the default apart from one that calls none of these
    // operations, which leaves m_visited empty.
    void DefaultVisit(AENode*) override { m_visited = "DefaultVisit"; }

    std::string m_visited;
};

TEST(AEStatementTest, DdlNodesAreLeavesThatVisitAndCopyThemselves)
{
    SharedPtr<TableSpecification> specification = NewSpecification();
    SharedPtr<DSIExtResultSet> table = NewStoreTable();
    Korva::DSI::IColumns* tableColumns = table->GetSelectColumns();
    // Puts "b" descending before "a" ascending, the reverse of the table's own order. A copy that
    // lost the order or the sort direction would then show up in the checks at the end.
    std::vector<DSIExtIndexColumn> indexColumns = {
        DSIExtIndexColumn(tableColumns->GetColumn(1), SORT_DESCENDING),
        DSIExtIndexColumn(tableColumns->GetColumn(0), SORT_ASCENDING)};

    struct Case
    {
        std::shared_ptr<AEStatement> m_node;
        AENodeType m_type;
        // Serves twice: as the text KindVisitor records and, with "AE" in front, as the log
        // string.
        const char* m_name;
    };
    const Case cases[] = {
        {std::make_shared<AECreateTable>(specification), AE_NT_CREATE_TABLE, "CreateTable"},
        {std::make_shared<AEDropTable>(korva_wstring("c"), korva_wstring(""), korva_wstring("t")),
         AE_NT_DROP_TABLE, "DropTable"},
        {std::make_shared<AECreateIndex>(korva_wstring("i"), indexColumns, korva_wstring("BTREE"), true,
                                         table),
         AE_NT_CREATE_INDEX, "CreateIndex"},
        {std::make_shared<AEDropIndex>(korva_wstring("i"), table), AE_NT_DROP_INDEX, "DropIndex"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        EXPECT_EQ(c.m_type, c.m_node->GetNodeType());
        EXPECT_EQ(std::string("AE") + c.m_name, c.m_node->GetLogString().GetAsUTF8());
        EXPECT_EQ(0u, c.m_node->GetChildCount());
        // A leaf has no valid index at all, so even 0 raises, and the path shows that the check
        // sits in the terminal base.
        ExpectRaised([&] { c.m_node->GetChild(0); }, "InvalidArgument", {TERMINAL_PATH});
        KindVisitor visitor;
        c.m_node->AcceptVisitor(visitor);
        EXPECT_EQ(c.m_name, visitor.m_visited);
        // Clone hands out a raw pointer that the caller must delete, hence the unique_ptr.
        std::unique_ptr<AENode> copy(c.m_node->Clone());
        EXPECT_EQ(c.m_type, copy->GetNodeType());
        // A copy starts outside any tree; whoever inserts it has to set its parent.
        EXPECT_EQ(nullptr, copy->GetParent());
    }

    // The nodes are built again with their own types because the getters below are not reachable
    // through AEStatement. Clone on the concrete class returns that same class, so no cast is
    // needed.
    AECreateIndex index(korva_wstring("i"), indexColumns, korva_wstring("BTREE"), true, table);
    std::unique_ptr<AECreateIndex> indexCopy(index.Clone());
    // The copy shares the table with its source but has a column vector of its own, so the
    // vectors' addresses must differ while the table's must agree.
    EXPECT_EQ(table.Get(), indexCopy->GetTable().Get());
    EXPECT_NE(&index.GetColumns(), &indexCopy->GetColumns());
    ASSERT_EQ(2u, indexCopy->GetColumns().size());
    EXPECT_EQ(SORT_DESCENDING, indexCopy->GetColumns()[0].GetSortOrder());
    korva_wstring name;
    DSIExtIndexColumn first = indexCopy->GetColumns()[0];
    first.GetName(name);
    // The first index column is the table's column 1, hence "b".
    EXPECT_EQ("b", name.GetAsUTF8());
    EXPECT_EQ("i", indexCopy->GetName().GetAsUTF8());
    EXPECT_EQ("BTREE", indexCopy->GetType().GetAsUTF8());
    EXPECT_TRUE(indexCopy->IsUnique());

    AECreateTable create(specification);
    std::unique_ptr<AECreateTable> createCopy(create.Clone());
    // The specification is shared as well: a change made through one node would be seen through
    // the other.
    EXPECT_EQ(specification.Get(), createCopy->GetTableSpecification().Get());

    AEDropTable drop(korva_wstring("c"), korva_wstring(""), korva_wstring("t"));
    std::unique_ptr<AEDropTable> dropCopy(drop.Clone());
    EXPECT_EQ("c", dropCopy->GetCatalog().GetAsUTF8());
    EXPECT_EQ("", dropCopy->GetSchema().GetAsUTF8());
    EXPECT_EQ("t", dropCopy->GetTable().GetAsUTF8());
}

TEST(AEStatementTest, StatementsWithoutContentPassAVisitorOver)
{
    struct Case
    {
        std::shared_ptr<AEStatement> m_node;
        AENodeType m_type;
        const char* m_log;
    };
    const Case cases[] = {
        {std::make_shared<Concrete<AEAlterTable>>(), AE_NT_ALTER_TABLE, "AEAlterTable"},
        {std::make_shared<Concrete<AECreateView>>(), AE_NT_CREATE_VIEW, "AECreateView"},
        {std::make_shared<Concrete<AEDropView>>(), AE_NT_DROP_VIEW, "AEDropView"},
        {std::make_shared<Concrete<AEGrant>>(), AE_NT_GRANT, "AEGrant"},
        {std::make_shared<Concrete<AERevoke>>(), AE_NT_REVOKE, "AERevoke"},
        {std::make_shared<Concrete<AESetCatalog>>(), AE_NT_SET_CATALOG, "AESetCatalog"},
        {std::make_shared<Concrete<AESetSchema>>(), AE_NT_SET_SCHEMA, "AESetSchema"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_log);
        EXPECT_EQ(c.m_type, c.m_node->GetNodeType());
        EXPECT_EQ(c.m_log, c.m_node->GetLogString().GetAsUTF8());
        KindVisitor visitor;
        c.m_node->AcceptVisitor(visitor);
        // Visiting these kinds has no effect on the visitor, not even through DefaultVisit. A
        // visitor that relies on DefaultVisit to see every node will not notice them.
        EXPECT_EQ("", visitor.m_visited);
    }
}

} // namespace
} // namespace ZEVO_UNITY_ID
