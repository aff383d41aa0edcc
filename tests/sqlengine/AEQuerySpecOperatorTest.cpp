// Selection, projection, aggregation, DISTINCT and TOP: their children and output columns, the
// take-and-set protocol of a selection's condition and a projection's list, and their copies.
#include "AETreeDoubles.h"

#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AEDistinct.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AETreeDoubles;

const std::string UNARY_T = "../../../Include/SQLEngine/AETree/AEUnaryExprT";

// A dynamic parameter as the checks see it: a value leaf of kind AE_NT_PARAMETER.
class ParameterLeaf : public AETerminalExprT<ColumnlessValue>
{
public:
    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    ParameterLeaf* Clone() const override { return new ParameterLeaf(*this); }
    AENodeType GetNodeType() const override { return AE_NT_PARAMETER; }
    korva_wstring GetLogString() const override { return korva_wstring("ParameterLeaf"); }
};

AutoPtr<AEValueList> List(const std::vector<SharedPtr<AEValueExpr>>& in_values)
{
    AutoPtr<AEValueList> list(new AEValueList());
    for (const SharedPtr<AEValueExpr>& value : in_values)
    {
        list->AddNode(value);
    }
    return list;
}

AutoPtr<AEBooleanExpr> Condition()
{
    return AutoPtr<AEBooleanExpr>(new TestPredicate());
}

AutoPtr<AEAggregate> Aggregate(AutoPtr<AEValueList> in_groupingList, AutoPtr<AEValueList> in_aggregationList,
                               const AEAggregate::OrdinalReferenceMap& in_map = {})
{
    return AutoPtr<AEAggregate>(
        new AEAggregate(Table({"a", "b"}), in_groupingList, in_map, in_aggregationList, nullptr));
}

TEST(AEQuerySpecOperatorTest, PassThroughOperatorsShowTheOperandsColumns)
{
    struct Case
    {
        const char* m_name;
        std::function<AERelationalExpr*(AutoPtr<AERelationalExpr>)> m_make;
        AENodeType m_kind;
        const char* m_log;
        korva_uint32 m_children;
        bool m_forwardsIndexes;
    };
    const std::vector<Case> cases = {
        {"select", [](AutoPtr<AERelationalExpr> op) { return new AESelect(op, Condition()); }, AE_NT_SELECT,
         "AESelect", 2, true},
        {"distinct", [](AutoPtr<AERelationalExpr> op) { return new AEDistinct(op); }, AE_NT_DISTINCT,
         "AEDistinct", 1, false},
        {"top", [](AutoPtr<AERelationalExpr> op) { return new AETop(op, Value("5"), false); }, AE_NT_TOP,
         "AETop", 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        AutoPtr<AERelationalExpr> table = Table({"a", "b", "c"});
        AERelationalExpr* operand = table.Get();
        AutoPtr<AERelationalExpr> node(c.m_make(table));
        EXPECT_EQ(c.m_kind, node->GetNodeType());
        EXPECT_EQ(c.m_log, node->GetLogString().GetAsUTF8());
        EXPECT_EQ(c.m_children, node->GetChildCount());
        EXPECT_EQ(operand, node->GetChild(0));
        EXPECT_EQ(3, node->GetColumnCount());
        EXPECT_EQ(operand->GetColumn(2), node->GetColumn(2));
        EXPECT_EQ(c.m_forwardsIndexes, &operand->GetIndexes() == &node->GetIndexes());

        // Data-needed marks reach the operand unchanged.
        node->SetDataNeeded(2, true);
        EXPECT_EQ((std::vector<std::pair<korva_uint16, bool>>{{2, true}}),
                  static_cast<TestTable*>(operand)->m_dataNeeded);

        // Without its operand the node is a broken tree.
        AutoPtr<AERelationalExpr> taken = node->GetAsUnaryRelationalExpr()->TakeOperand();
        EXPECT_EQ("InvalidAET", ErrorExpect::Run([&] { node->GetColumnCount(); }).m_key);
        EXPECT_EQ("InvalidAET", ErrorExpect::Run([&] { node->GetColumn(0); }).m_key);
    }
}

TEST(AEQuerySpecOperatorTest, ProjectionAndAggregationShowTheirListsAsColumns)
{
    AutoPtr<AEValueList> projected = List({Value("x"), Value("y")});
    AEValueList* projectedList = projected.Get();
    AEProject project(Table({"a"}), projected);
    EXPECT_EQ(2, project.GetColumnCount());
    EXPECT_EQ(projectedList->GetChild(1)->GetAsValueExpr(), project.GetColumn(1));
    ExpectRaised([&] { project.GetColumn(2); }, "InvalidArgument", {"AETree/Relational/AEProject"});
    EXPECT_EQ(projectedList, project.GetChild(1));
    EXPECT_EQ(projectedList->GetParent(), &project);
    EXPECT_EQ(2u, project.GetChildCount());
    EXPECT_EQ("AEProject", project.GetLogString().GetAsUTF8());

    AutoPtr<AEAggregate> aggregate = Aggregate(AutoPtr<AEValueList>(), List({Value("count")}));
    EXPECT_EQ(1, aggregate->GetColumnCount());
    EXPECT_EQ(aggregate->GetAggregationList()->GetChild(0)->GetAsValueExpr(), aggregate->GetColumn(0));
    ExpectRaised([&] { aggregate->GetColumn(1); }, "InvalidArgument", {"AETree/Relational/AEAggregate"});
    EXPECT_TRUE(aggregate->GetIndexes().empty());
    EXPECT_EQ("AEAggregate", aggregate->GetLogString().GetAsUTF8());
}

TEST(AEQuerySpecOperatorTest, AggregationChildrenFollowTheGroupingList)
{
    struct Case
    {
        const char* m_name;
        std::function<AutoPtr<AEValueList>()> m_grouping;
        bool m_hasGrouping;
    };
    const std::vector<Case> cases = {
        {"no grouping list", [] { return AutoPtr<AEValueList>(); }, false},
        {"empty grouping list", [] { return List({}); }, false},
        {"GROUP BY a", [] { return List({Value("a")}); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        AutoPtr<AEAggregate> aggregate = Aggregate(c.m_grouping(), List({Value("a"), Value("count")}));
        EXPECT_EQ(c.m_hasGrouping, aggregate->HasGroupingList());
        EXPECT_EQ(c.m_hasGrouping ? 3u : 2u, aggregate->GetChildCount());
        EXPECT_EQ(aggregate->GetAggregationList(), aggregate->GetChild(1));
        if (c.m_hasGrouping)
        {
            EXPECT_EQ(aggregate->GetGroupingList(), aggregate->GetChild(2));
            EXPECT_EQ(aggregate.Get(), aggregate->GetGroupingList()->GetParent());
            ExpectRaised([&] { aggregate->GetChild(3); }, "InvalidArgument",
                         {"AETree/Relational/AEAggregate"});
        }
        else
        {
            ExpectRaised([&] { aggregate->GetChild(2); }, "InvalidArgument",
                         {"AETree/Relational/AEAggregate"});
        }
    }
}

TEST(AEQuerySpecOperatorTest, RequiredMembersAreRefusedWhenNull)
{
    int live = g_live;
    ExpectRaised([] { AESelect(Table({"a"}), AutoPtr<AEBooleanExpr>()); }, "InvalidArgument",
                 {"AETree/Relational/AESelect"});
    ExpectRaised([] { AEProject(Table({"a"}), AutoPtr<AEValueList>()); }, "InvalidArgument",
                 {"AETree/Relational/AEProject"});
    ExpectRaised([] { Aggregate(List({Value("a")}), AutoPtr<AEValueList>()); }, "InvalidArgument",
                 {"AETree/Relational/AEAggregate"});
    ExpectRaised([] { AETop(Table({"a"}), SharedPtr<AEValueExpr>(), false); }, "InvalidArgument",
                 {"AETree/Relational/AETop"});
    ExpectRaised([] { AEDistinct(AutoPtr<AERelationalExpr>()); }, "InvalidArgument", {UNARY_T});
    EXPECT_EQ(live, g_live) << "a refused node deletes what it took over";
}

TEST(AEQuerySpecOperatorTest, SelectionConditionAndProjectionListAreTakenAndSetInTurn)
{
    AESelect select(Table({"a"}), Condition());
    AutoPtr<AEBooleanExpr> other = Condition();
    AEBooleanExpr* offered = other.Get();
    ExpectRaised([&] { select.SetSelectCond(other); }, "InvalidOperation",
                 {"SetSelectCond", "AETree/Relational/AESelect"});
    EXPECT_NE(offered, select.GetSelectCond()) << "the old condition stays";

    AutoPtr<AEBooleanExpr> taken = select.TakeSelectCond();
    EXPECT_EQ(nullptr, select.GetSelectCond());
    EXPECT_EQ(nullptr, select.GetChild(1));
    ExpectRaised([&] { select.TakeSelectCond(); }, "InvalidOperation",
                 {"TakeSelectCond", "AETree/Relational/AESelect"});
    ExpectRaised([&] { select.SetSelectCond(AutoPtr<AEBooleanExpr>()); }, "InvalidArgument",
                 {"AETree/Relational/AESelect"});
    AEBooleanExpr* condition = taken.Get();
    select.SetSelectCond(taken);
    EXPECT_EQ(condition, select.GetSelectCond());
    EXPECT_EQ(&select, condition->GetParent());

    AEProject project(Table({"a"}), List({Value("a")}));
    ExpectRaised([&] { project.SetProjectionList(List({Value("b")})); }, "InvalidOperation",
                 {"SetProjectionList", "AETree/Relational/AEProject"});
    AutoPtr<AEValueList> list = project.TakeProjectionList();
    ExpectRaised([&] { project.TakeProjectionList(); }, "InvalidOperation",
                 {"TakeProjectionList", "AETree/Relational/AEProject"});
    EXPECT_EQ("InvalidAET", ErrorExpect::Run([&] { project.GetColumnCount(); }).m_key);
    project.SetProjectionList(list);
    EXPECT_EQ(1, project.GetColumnCount());
}

TEST(AEQuerySpecOperatorTest, CopiesAreSeparateTrees)
{
    AESelect select(Table({"a"}), Condition());
    AutoPtr<AESelect> selectCopy(select.Clone());
    EXPECT_NE(select.GetSelectCond(), selectCopy->GetSelectCond());
    EXPECT_EQ(selectCopy.Get(), selectCopy->GetSelectCond()->GetParent());
    EXPECT_EQ(&select, selectCopy->GetOrigin());
    EXPECT_TRUE(select.IsEquivalent(selectCopy.Get()));

    AETop top(Table({"a"}), Value("10"), true);
    EXPECT_EQ(&top, top.GetValueExpr()->GetParent());
    AutoPtr<AETop> topCopy(top.Clone());
    EXPECT_TRUE(topCopy->IsPercent());
    EXPECT_NE(top.GetValueExpr(), topCopy->GetValueExpr()) << "the copy has its own row count";
    EXPECT_EQ(1, topCopy->GetValueExpr()->GetRefCount());
    EXPECT_EQ(topCopy.Get(), topCopy->GetValueExpr()->GetParent());
    EXPECT_EQ(1u, topCopy->GetChildCount()) << "the row count is not a child";

    int scope = 0;
    AEQueryScope* scopePointer = reinterpret_cast<AEQueryScope*>(&scope);
    AEAggregate aggregate(Table({"a"}), List({Value("a")}), {{0, 1}}, List({Value("a"), Value("n")}),
                          scopePointer);
    AutoPtr<AEAggregate> aggregateCopy(aggregate.Clone());
    EXPECT_EQ((AEAggregate::OrdinalReferenceMap{{0, 1}}),
              aggregateCopy->GetGroupingListOrdinalReferenceMap());
    EXPECT_EQ(scopePointer, aggregateCopy->GetQueryScope());
    EXPECT_NE(aggregate.GetGroupingList(), aggregateCopy->GetGroupingList());
    EXPECT_EQ(aggregateCopy.Get(), aggregateCopy->GetGroupingList()->GetParent());
    EXPECT_EQ(aggregateCopy.Get(), aggregateCopy->GetAggregationList()->GetParent());
    EXPECT_EQ(2, aggregateCopy->GetColumnCount());
}

TEST(AEQuerySpecOperatorTest, BareParameterInTheAggregationListIsRefused)
{
    SharedPtr<AEValueExpr> parameter(new ParameterLeaf());
    int live = g_live;
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [&] {
            Aggregate(List({}), List({Value("a"), parameter}));
        });
    EXPECT_EQ("DynParamNotAllowed", raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"GROUP BY"}), raised.m_params);
    EXPECT_EQ(live, g_live);
    EXPECT_EQ(1, parameter->GetRefCount());

    // A parameter below another value has a type from its neighbour.
    SharedPtr<AEValueExpr> nested(new TestUnaryValue(SharedPtr<AEValueExpr>(new ParameterLeaf())));
    EXPECT_EQ(1, Aggregate(List({}), List({nested}))->GetColumnCount());
}

} // namespace
} // namespace ZEVO_UNITY_ID
