// Column references: construction from a resolved name, answers taken from the referenced column,
// equality, the log text, copies and their registration, moving to another relation, and the
// columns of a materialized outer join.
#include "AETreeDoubles.h"

#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <memory>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva::SQLEngine;
using AETreeDoubles::ExpectRaised;
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;

// An execution node of a chosen kind whose output columns are DOUBLE and nullable, whatever the
// tables say; it records the columns asked for.
class TestExecutionNode : public ETRelationalExpr
{
public:
    // The kind is chosen by each test because it decides whether a column consults the node or
    // stays with its relation.
    explicit TestExecutionNode(ETNodeType in_kind) : m_kind(in_kind)
    {
        // The raw pointer is passed into the DSIResultSetColumn built below and is not deleted
        // here.
        Korva::DSI::DSIColumnMetadata* description = new Korva::DSI::DSIColumnMetadata();
        description->m_name = korva_wstring("joined");
        description->m_nullable = Korva::DSI::DSI_NULLABLE;
        // DOUBLE together with DSI_NULLABLE forms the mark by which the outer join test recognises
        // an answer that came from this node.
        m_column.reset(new Korva::DSI::DSIResultSetColumn(
            Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
                ->CreateNewSqlTypeMetadata(SQL_DOUBLE, false, Korva::Support::TDW_BUFFER_OWNED),
            description));
    }

    void AcceptVisitor(ETNodeVisitor*) override {}
    ETNodeType GetNodeType() const override { return m_kind; }
    korva_uint32 GetChildCount() const override { return 0; }
    ETNode* GetChild(korva_uint32) override { return nullptr; }
    korva_wstring GetLogString() const override { return korva_wstring("TestExecutionNode"); }
    void Close() override {}
    bool IsOpen() const override { return false; }
    void Reset() override {}
    void Open(Korva::DSI::DSICursorType) override {}
    // Two columns match the two-column relations of the fixture; GetColumn does not check its
    // index against this count.
    korva_uint16 GetColumnCount() const override { return 2; }
    korva_int32 GetRowCount() override { return 0; }
    bool IsOffsetSupported() override { return false; }
    bool RetrieveData(korva_uint16, ETDataRequest&) override { return false; }
    bool GotoBookmark(const unsigned char*) override { return false; }
    void GetBookmark(unsigned char*) override {}
    korva_uint16 GetBookmarkSize() override { return 0; }

    // Every index yields the same column object, so what tells the calls apart is the index noted
    // in m_asked, not the result.
    Korva::DSI::IColumn* GetColumn(korva_uint16 in_column) override
    {
        m_asked.push_back(in_column);
        return m_column.get();
    }

    // Indexes are kept in call order with repeats, so a test can check how many times the node was
    // consulted as well as for which column.
    std::vector<korva_uint16> m_asked;

protected:
    bool DoMove(const ETMoveRequest&) override { return false; }

private:
    ETNodeType m_kind;
    // The node owns the column, so a pointer obtained from GetColumn is valid no longer than the
    // node itself.
    std::unique_ptr<Korva::DSI::IColumn> m_column;
};

class AEColumnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This runs before any TestExecutionNode is made, since that constructor calls through the
        // type metadata factory's s_instance, which must be set by then.
        InstallTypeSingletons();
        // Column numbers start at 0: in d, 0 is a and 1 is b. The other relation, e, has x and y,
        // so a column's name alone shows which relation answered.
        m_derived.reset(new AESubQuery(AETreeDoubles::Table({"a", "b"}), korva_wstring("d"), false, true));
        m_other.reset(new AESubQuery(AETreeDoubles::Table({"x", "y"}), korva_wstring("e"), false, true));
    }

    // Only fills in the description and registers nothing, so a test can spoil one field before an
    // AEColumn is built from it.
    AEColumnInfo Info(AENamedRelationalExpr* in_relation, korva_uint16 in_column, bool in_isOuterRef = false)
    {
        AEColumnInfo info;
        info.m_queryScope = Scope();
        info.m_namedRelationalExpr = in_relation;
        info.m_colNum = in_column;
        info.m_isOuterRef = in_isOuterRef;
        return info;
    }

    // Building the AEColumn also enters it in the relation's list of referenced columns, so each
    // call with a valid relation changes what GetReferencedColumns returns.
    SharedPtr<AEValueExpr> Column(AENamedRelationalExpr* in_relation, korva_uint16 in_column,
                                  bool in_isOuterRef = false)
    {
        AEColumnInfo info = Info(in_relation, in_column, in_isOuterRef);
        return SharedPtr<AEValueExpr>(new AEColumn(info));
    }

    // The scope is only remembered, never read, by a column.
    AEQueryScope* Scope() { return reinterpret_cast<AEQueryScope*>(&m_scopeStandIn); }

    // Its address is what matters, not its value: it is non-null, as the constructor of AEColumn
    // demands, and stays the same through a test, so it can be compared with
    // GetQueryScopeResolved.
    int m_scopeStandIn = 0;
    std::unique_ptr<AESubQuery> m_derived;
    std::unique_ptr<AESubQuery> m_other;
};

TEST_F(AEColumnTest, AnswersFromTheReferencedColumn)
{
    SharedPtr<AEValueExpr> b = Column(m_derived.get(), 1);
    // The expectations compare the column's answers with those of this source. For GetMetadata
    // that means the same metadata object, not merely one with an equal type.
    Korva::DSI::IColumn* source = m_derived->GetColumn(1);
    EXPECT_EQ(source->GetMetadata(), b->GetMetadata());
    EXPECT_EQ(source->GetColumnMetadata(), b->GetColumnMetadata());
    EXPECT_EQ(source->GetColumnSize(), b->GetColumnSize());
    EXPECT_EQ(source->IsNullable(), b->IsNullable());
    korva_wstring name;
    b->GetName(name);
    EXPECT_EQ("b", name.GetAsUTF8());
    EXPECT_EQ(AE_NT_COLUMN, b->GetNodeType());
    EXPECT_EQ(0u, b->GetChildCount());
    EXPECT_EQ(b.Get(), b->GetAsColumn());
    // The text is the node name, then the relation's name and the column's name joined by a dot: d
    // and b here.
    EXPECT_EQ("AEColumn: d.b", b->GetLogString().GetAsUTF8());

    // A new number reads another column, without registering again.
    AEColumn* column = b->GetAsColumn();
    // The count is taken before the number changes, so the later comparison shows that renumbering
    // neither adds nor drops an entry.
    const size_t registered = m_derived->GetReferencedColumns().size();
    column->SetColumnNum(0);
    column->GetName(name);
    EXPECT_EQ("a", name.GetAsUTF8());
    EXPECT_EQ(registered, m_derived->GetReferencedColumns().size());
}

TEST_F(AEColumnTest, ConstructionNeedsAScopeARelationAndAColumn)
{
    // Each of the three descriptions lacks exactly one thing and is otherwise valid, so each
    // refusal can be put down to that one field.
    AEColumnInfo noScope = Info(m_derived.get(), 0);
    noScope.m_queryScope = nullptr;
    AEColumnInfo noRelation = Info(nullptr, 0);
    AEColumnInfo noColumn = Info(m_derived.get(), AEColumnInfo::NO_COLUMN);
    for (AEColumnInfo* info : {&noScope, &noRelation, &noColumn})
    {
        ExpectRaised([&] { AEColumn column(*info); }, "InvalidArgument", {"AETree/Value/AEColumn"});
    }
    // The checks have to come before registration. Otherwise the relation would be left with an
    // entry for an object whose constructor never finished.
    EXPECT_TRUE(m_derived->GetReferencedColumns().empty());

    SharedPtr<AEValueExpr> a = Column(m_derived.get(), 0, true);
    ASSERT_EQ(1u, m_derived->GetReferencedColumns().size());
    // The list holds the very object that was built, not a copy of it.
    EXPECT_EQ(a.Get(), m_derived->GetReferencedColumns()[0].Get());
    EXPECT_TRUE(a->GetAsColumn()->IsOuterRef());
    EXPECT_EQ(Scope(), a->GetAsColumn()->GetQueryScopeResolved());
}

TEST_F(AEColumnTest, EqualityIsTheColumnRelationAndExecutionNode)
{
    // Both name column 0 of d and differ only in the outer flag, which leaves them equal.
    SharedPtr<AEValueExpr> inner = Column(m_derived.get(), 0);
    SharedPtr<AEValueExpr> outer = Column(m_derived.get(), 0, true);
    EXPECT_TRUE(inner->IsEqual(outer.Get())); // scope and outer flag do not count
    // First the number differs within one relation, then the relation differs under the same
    // number. The temporary SharedPtr lives until the end of the full expression, so the pointer
    // stays valid during the call.
    EXPECT_FALSE(inner->IsEqual(Column(m_derived.get(), 1).Get()));
    EXPECT_FALSE(inner->IsEqual(Column(m_other.get(), 0).Get()));

    TestExecutionNode node(ET_NT_TABLE);
    // With the node set on one side only, the two differ although relation and number still match;
    // setting the same node on the other side makes them equal again.
    outer->GetAsColumn()->SetMaterializedRelationalExpr(&node);
    EXPECT_FALSE(inner->IsEqual(outer.Get()));
    inner->GetAsColumn()->SetMaterializedRelationalExpr(&node);
    EXPECT_TRUE(inner->IsEqual(outer.Get()));
    EXPECT_TRUE(inner->IsEquivalent(outer.Get()));
}

TEST_F(AEColumnTest, CopyRegistersAndStartsUnmaterialized)
{
    SharedPtr<AEValueExpr> a = Column(m_derived.get(), 0);
    TestExecutionNode node(ET_NT_TABLE);
    // The original gets a node first, so that the null found on the copy proves the node is not
    // carried over, rather than that there was none.
    a->GetAsColumn()->SetMaterializedRelationalExpr(&node);
    SharedPtr<AEValueExpr> copy(a->Clone());
    AEColumn* copied = copy->GetAsColumn();
    EXPECT_EQ(nullptr, copied->GetMaterializedRelationalExpr());
    EXPECT_EQ(m_derived.get(), copied->GetNamedRelationalExpr());
    // The clone adds a second entry after the original's, which is why it is looked up at index 1.
    EXPECT_EQ(2u, m_derived->GetReferencedColumns().size());
    EXPECT_EQ(copy.Get(), m_derived->GetReferencedColumns()[1].Get());

    // Redirected to another relation, the copy reads there and is registered there only.
    copied->SetNamedRelationalExpr(m_other.get());
    // The move takes the copy off the first list, from two entries to one, and puts it on the
    // second, from none to one.
    EXPECT_EQ(1u, m_derived->GetReferencedColumns().size());
    ASSERT_EQ(1u, m_other->GetReferencedColumns().size());
    EXPECT_EQ(copy.Get(), m_other->GetReferencedColumns()[0].Get());
    korva_wstring name;
    copy->GetName(name);
    // The column number is kept across the move: 0 meant a in d and now means x in e.
    EXPECT_EQ("x", name.GetAsUTF8());
    EXPECT_FALSE(a->IsEqual(copy.Get()));
    ExpectRaised([&] { copied->SetNamedRelationalExpr(nullptr); }, "InvalidArgument",
                 {"AETree/Value/AEColumn"});
}

TEST_F(AEColumnTest, OuterJoinNodesDescribeTheirColumns)
{
    // For these kinds the column takes its type and nullability from the node instead of from the
    // relation.
    const ETNodeType joins[] = {ET_NT_FULL_OUTER_JOIN, ET_NT_INDEXED_LEFT_OUTER_JOIN,
                                ET_NT_INDEXED_RESULT,  ET_NT_INDEXED_RIGHT_OUTER_JOIN,
                                ET_NT_LEFT_OUTER_JOIN, ET_NT_RIGHT_OUTER_JOIN};
    for (ETNodeType kind : joins)
    {
        SharedPtr<AEValueExpr> b = Column(m_derived.get(), 1);
        TestExecutionNode join(kind);
        // The relation passes the node on to its registered columns, so b receives it without
        // being addressed directly.
        m_derived->UpdateReferencedColumns(&join);
        EXPECT_EQ(&join, b->GetAsColumn()->GetMaterializedRelationalExpr()) << kind;
        EXPECT_EQ(SQL_DOUBLE, b->GetMetadata()->GetSqlType()) << kind;
        EXPECT_EQ(Korva::DSI::DSI_NULLABLE, b->IsNullable()) << kind;
        // GetMetadata and IsNullable each ask the node once, with b's number 1, giving {1, 1}.
        // Another question put to b above this check could add an entry and break the comparison.
        EXPECT_EQ(std::vector<korva_uint16>({1, 1}), join.m_asked) << kind;
        // Takes b off the list before the round ends, so the next call of UpdateReferencedColumns
        // is not meant for a column of this round.
        m_derived->RemoveReferencedColumn(b->GetAsColumn());
    }

    // Any other execution node (a scan, a projection, a filter, an inner join) leaves the column to
    // the relation.
    for (ETNodeType kind : {ET_NT_TABLE, ET_NT_PROJECT, ET_NT_SELECT, ET_NT_INNER_JOIN})
    {
        SharedPtr<AEValueExpr> b = Column(m_derived.get(), 1);
        TestExecutionNode node(kind);
        b->GetAsColumn()->SetMaterializedRelationalExpr(&node);
        // The metadata is the relation's own object, and the empty m_asked below shows that the
        // node was not even consulted.
        EXPECT_EQ(m_derived->GetColumn(1)->GetMetadata(), b->GetMetadata()) << kind;
        EXPECT_TRUE(node.m_asked.empty()) << kind;
        // The node is declared after b and so is destroyed first; clearing the pointer keeps b
        // from holding the address of a dead node.
        b->GetAsColumn()->SetMaterializedRelationalExpr(nullptr);
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
