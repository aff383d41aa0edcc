/*
 * Helpers that the pass-down code uses to move references and operands while a node is being
 * replaced. The two update functions share one walk, which starts at the root of the enclosing
 * query and leaves out the subtree of the old node. The operand functions all go through one check
 * of the node type, so a caller gets a real table or an exception.
 */
#include "sqlengine/AEOptimizer/AEOptimizerUtils.h"

#include "SQLEngine/AETree/AEBinaryRelationalExpr.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "SQLEngine/Parser/PSThrow.h"

#include <functional>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
const char* const OPTIMIZER_UTILS_PATH = "AEOptimizer/AEOptimizerUtils";

// Visits every node of in_old's query outside in_old's own subtree.
void ForEachOutsideOf(AENode* in_old, const std::function<void(AENode*)>& in_visit)
{
    // The old node may itself be a derived table, where the root search would stop at once.
    // Starting from its parent finds the query around it, which is where the references to it are.
    AENode* start = (nullptr == in_old->GetParent()) ? in_old : in_old->GetParent();
    AETreeWalker walker(AEFindQueryRoot(start));
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (node == in_old)
        {
            // The walker has already returned the old node, so its children must be skipped
            // explicitly; references inside the old subtree stay as they are.
            walker.SkipCurSubTree();
            continue;
        }
        in_visit(node);
    }
}
} // namespace

AENode* AEFindQueryRoot(AENode* in_node)
{
    AENode* node = in_node;
    // The node itself is tested first, so a derived table is its own query root. Otherwise the
    // climb ends at a node without a parent.
    while ((AE_NT_SUB_QUERY != node->GetNodeType()) && (nullptr != node->GetParent()))
    {
        node = node->GetParent();
    }
    return node;
}

void AEUpdateColumns(AENamedRelationalExpr* in_old, AENamedRelationalExpr* in_new)
{
    ForEachOutsideOf(in_old,
                     [&](AENode* in_node)
                     {
                         if (AE_NT_COLUMN == in_node->GetNodeType())
                         {
                             AEColumn* column = in_node->GetAsValueExpr()->GetAsColumn();
                             // Relations are matched by object identity, not by name, so two uses
                             // of the same table stay apart. The column number is not touched: the
                             // new relation must offer the same columns at the same positions.
                             if (column->GetNamedRelationalExpr() == in_old)
                             {
                                 column->SetNamedRelationalExpr(in_new);
                             }
                         }
                     });
}

void AEUpdateProxyColumns(AERelationalExpr* in_old, AERelationalExpr* in_new)
{
    ForEachOutsideOf(in_old,
                     [&](AENode* in_node)
                     {
                         if (AE_NT_PROXY_COLUMN == in_node->GetNodeType())
                         {
                             AEProxyColumn* proxy = in_node->GetAsValueExpr()->GetAsProxyColumn();
                             if (proxy->GetRelationalExpr() == in_old)
                             {
                                 proxy->SetRelationalExpr(in_new);
                             }
                         }
                     });
}

AETable* AEGetAsTable(AERelationalExpr* in_relation)
{
    // A null operand is refused here too, before its node type is read.
    if ((nullptr == in_relation) || (AE_NT_TABLE != in_relation->GetNodeType()))
    {
        PSThrow::InvalidArgument(OPTIMIZER_UTILS_PATH, __LINE__);
    }
    return in_relation->GetAsTable();
}

AETable* AEGetLeftOperandAsTable(AEBinaryRelationalExpr* in_node)
{
    return AEGetAsTable(in_node->GetLeftOperand());
}

AETable* AEGetRightOperandAsTable(AEBinaryRelationalExpr* in_node)
{
    return AEGetAsTable(in_node->GetRightOperand());
}

SharedPtr<DSIExtResultSet> AEGetLeftTableOperand(AEBinaryRelationalExpr* in_node)
{
    return AEGetLeftOperandAsTable(in_node)->GetTable();
}

SharedPtr<DSIExtResultSet> AEGetRightTableOperand(AEBinaryRelationalExpr* in_node)
{
    return AEGetRightOperandAsTable(in_node)->GetTable();
}

AutoPtr<AETable> AETakeLeftTableOperand(AEBinaryRelationalExpr* in_node)
{
    // Called only for its check: a wrong operand raises the exception while the node still owns
    // it. After the take, the same object changes from a relation pointer to a table pointer, with
    // Detach handing over ownership.
    AEGetLeftOperandAsTable(in_node);
    return AutoPtr<AETable>(in_node->TakeLeftOperand().Detach()->GetAsTable());
}

AutoPtr<AETable> AETakeRightTableOperand(AEBinaryRelationalExpr* in_node)
{
    AEGetRightOperandAsTable(in_node);
    return AutoPtr<AETable>(in_node->TakeRightOperand().Detach()->GetAsTable());
}

} // namespace SQLEngine
} // namespace Korva
