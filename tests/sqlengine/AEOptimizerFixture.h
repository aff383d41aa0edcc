// A compact way to build algebraic trees by hand for the optimizer's tests: tables of the test
// store by name, columns of them, comparisons, logical operators and the relational nodes, and a
// dump of a tree in the tree log's layout (one node a line, four blanks per level) to compare
// before and after a rewrite.
#ifndef KORVA_TESTS_SQLENGINE_AEOPTIMIZERFIXTURE_H
#define KORVA_TESTS_SQLENGINE_AEOPTIMIZERFIXTURE_H

#include "AEStatementDoubles.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "sqlengine/DSIExtCoercionHandler.h"

#include <map>
#include <string>

namespace AEOptimizerFixture
{
using namespace AEStatementDoubles;
using Korva::SQLEngine::AEJoinType;
using Korva::SQLEngine::SEComparisonType;

using Rel = AutoPtr<AERelationalExpr>;
using Cond = AutoPtr<AEBooleanExpr>;
using Val = SharedPtr<AEValueExpr>;

class TreeKit
{
public:
    // A store table with integer columns; later calls find it by name.
    Rel Table(const std::string& in_name, const std::vector<std::string>& in_columns = {"x", "y"})
    {
        std::vector<ColumnSpec> specs;
        for (const std::string& column : in_columns)
        {
            specs.push_back({column});
        }
        AutoPtr<AETable> table = NewTable(in_name, specs);
        m_relations[in_name] = table.Get();
        return Rel(table.Detach());
    }

    // A derived table in FROM over in_operand, named in_name.
    Rel Derived(Rel in_operand, const std::string& in_name, bool in_isCorrelated = false)
    {
        AESubQuery* subQuery = new AESubQuery(in_operand, korva_wstring(in_name), in_isCorrelated, true);
        m_relations[in_name] = subQuery;
        return Rel(subQuery);
    }

    AENamedRelationalExpr* Named(const std::string& in_name) { return m_relations.at(in_name); }

    // Column in_column of the relation named in_relation; an outer reference when asked.
    Val Col(const std::string& in_relation, korva_uint16 in_column, bool in_isOuterRef = false)
    {
        Korva::SQLEngine::AEColumnInfo info;
        info.m_queryScope = reinterpret_cast<Korva::SQLEngine::AEQueryScope*>(&m_scopeStandIn);
        info.m_namedRelationalExpr = Named(in_relation);
        info.m_colNum = in_column;
        info.m_isOuterRef = in_isOuterRef;
        return Val(new AEColumn(info));
    }

    Val Num(const std::string& in_text) { return Lit(Korva::SQLEngine::PS_LITERAL_USINT, in_text); }

    Cond Cmp(Val in_left, SEComparisonType in_op, Val in_right)
    {
        return Cond(new AEComparison(&m_handler, in_op, Values({in_left}), Values({in_right})));
    }
    Cond Eq(Val in_left, Val in_right) { return Cmp(in_left, Korva::SQLEngine::SE_COMP_EQ, in_right); }
    Cond IsNull(Val in_value) { return Cond(new AENullPredicate(Values({in_value}))); }
    Cond And(Cond in_left, Cond in_right) { return Cond(new AEAnd(in_left, in_right)); }
    Cond Or(Cond in_left, Cond in_right) { return Cond(new AEOr(in_left, in_right)); }
    Cond Not(Cond in_operand) { return Cond(new AENot(in_operand)); }
    Cond True() { return Cond(new AEBooleanTrue()); }

    Rel Select(Rel in_operand, Cond in_condition) { return Rel(new AESelect(in_operand, in_condition)); }
    Rel Cross(Rel in_left, Rel in_right) { return Rel(new AECrossJoin(in_left, in_right)); }
    Rel Join(AEJoinType in_type, Rel in_left, Rel in_right, Cond in_condition)
    {
        return Rel(new AEJoin(in_type, in_left, in_right, in_condition));
    }
    Rel Project(Rel in_operand, std::vector<Val> in_values)
    {
        return Rel(new AEProject(in_operand, Values(in_values)));
    }
    AutoPtr<AEQuery> Query(Rel in_operation)
    {
        return AutoPtr<AEQuery>(new AEQuery(AutoPtr<AEQueryOperation>(in_operation.Detach())));
    }

    Korva::SQLEngine::ICoercionHandler* Handler() { return &m_handler; }

private:
    Korva::SQLEngine::DSIExtCoercionHandler m_handler;
    std::map<std::string, AENamedRelationalExpr*> m_relations;
    int m_scopeStandIn = 0;
};

// A value as a test writes it: T.col for a column, the text of a literal.
inline std::string ValueText(AENode* in_value)
{
    if (Korva::SQLEngine::AE_NT_COLUMN == in_value->GetNodeType())
    {
        AEColumn* column = in_value->GetAsValueExpr()->GetAsColumn();
        korva_wstring table;
        korva_wstring name;
        column->GetNamedRelationalExpr()->GetTableName(table);
        column->GetName(name);
        return table.GetAsUTF8() + "." + name.GetAsUTF8();
    }
    if (Korva::SQLEngine::AE_NT_LITERAL == in_value->GetNodeType())
    {
        return in_value->GetAsValueExpr()->GetAsLiteral()->GetLiteralValue().GetAsUTF8();
    }
    return in_value->GetLogString().GetAsUTF8();
}

// The tree below in_root, one node a line with four blanks per level as the tree log writes it,
// with a comparison on one line ("A.x EQ 1") and "[opt]" after a condition marked optimized.
inline std::string Dump(AENode* in_root)
{
    std::string text;
    Korva::SQLEngine::AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        std::string line(4 * walker.GetNextLevel(), ' ');
        AENode* node = walker.GetNext();
        std::string log = node->GetLogString().GetAsUTF8();
        if (Korva::SQLEngine::AE_NT_COMPARISON == node->GetNodeType())
        {
            log = ValueText(node->GetChild(0)->GetChild(0)) + " " + log.substr(log.size() - 2) + " " +
                  ValueText(node->GetChild(1)->GetChild(0));
            walker.SkipCurSubTree();
        }
        else if (Korva::SQLEngine::AE_NT_NULL_PREDICATE == node->GetNodeType())
        {
            log = ValueText(node->GetChild(0)->GetChild(0)) + " IS NULL";
            walker.SkipCurSubTree();
        }
        if (node->IsBooleanExpr() && node->GetAsBooleanExpr()->HasBeenOptimized())
        {
            log += " [opt]";
        }
        text += line + log + "\n";
    }
    return text;
}

// The first node of a kind in pre-order, so that a test can name a node of a built tree.
inline AENode* Find(AENode* in_root, Korva::SQLEngine::AENodeType in_type, int in_skip = 0)
{
    Korva::SQLEngine::AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if ((in_type == node->GetNodeType()) && (0 == in_skip--))
        {
            return node;
        }
    }
    return nullptr;
}

// Each node's parent link names the node that holds it.
inline void ExpectParentLinks(AENode* in_root)
{
    for (korva_uint32 i = 0; i < in_root->GetChildCount(); ++i)
    {
        AENode* child = in_root->GetChild(i);
        if (nullptr != child)
        {
            EXPECT_EQ(in_root, child->GetParent()) << child->GetLogString().GetAsUTF8();
            ExpectParentLinks(child);
        }
    }
}
} // namespace AEOptimizerFixture

#endif
