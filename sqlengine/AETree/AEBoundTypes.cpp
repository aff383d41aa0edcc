#include "sqlengine/AETree/AEBoundTypes.h"

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Whether a marker stands under in_node, not counting subqueries (they type their own values).
bool IsMarkerCompared(AENode* in_node)
{
    AETreeWalker walker(in_node);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (AE_NT_PARAMETER == node->GetNodeType())
        {
            return true;
        }
        if (node->IsRelationalExpr())
        {
            walker.SkipCurSubTree();
        }
    }
    return false;
}
// The column references in the statement that read a column of in_relation. Looked for in the
// tree itself: a relation also keeps references of nodes the optimizer has dropped since.
std::vector<AENode*> ColumnReferences(AENode* in_relation)
{
    AENode* root = in_relation;
    while (nullptr != root->GetParent())
    {
        root = root->GetParent();
    }
    std::vector<AENode*> references;
    AETreeWalker walker(root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if ((AE_NT_COLUMN == node->GetNodeType()) &&
            (node->GetAsValueExpr()->GetAsColumn()->GetNamedRelationalExpr() == in_relation))
        {
            references.push_back(node);
        }
    }
    return references;
}
} // namespace

bool AEBoundTypes::IsBoundTypeKept(const Support::SqlTypeMetadata& in_before,
                                   const Support::SqlTypeMetadata& in_after)
{
    return (in_before.GetSqlType() == in_after.GetSqlType()) &&
           (in_before.IsUnsigned() == in_after.IsUnsigned()) &&
           (in_before.GetPrecision() == in_after.GetPrecision()) &&
           (in_before.GetScale() == in_after.GetScale()) &&
           (in_before.GetLengthOrIntervalPrecision() == in_after.GetLengthOrIntervalPrecision());
}

void AEBoundTypes::RetypePredicates(AENode* in_root, DSIExtDataEngineContext* in_context)
{
    std::vector<AENode*> predicates;
    AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        const AENodeType type = node->GetNodeType();
        if (((AE_NT_COMPARISON == type) || (AE_NT_IN_PREDICATE == type) ||
             (AE_NT_QUANTIFIED_COMPARISON == type)) &&
            IsMarkerCompared(node))
        {
            predicates.push_back(node);
        }
    }
    ICoercionHandler* handler = in_context->GetCoercionHandler();
    for (AENode* node : predicates)
    {
        AEBooleanExpr* predicate = node->GetAsBooleanExpr();
        switch (node->GetNodeType())
        {
        case AE_NT_COMPARISON:
            predicate->GetAsComparison()->RetypeOperands(handler);
            break;
        case AE_NT_IN_PREDICATE:
            predicate->GetAsInPredicate()->RetypeOperands(handler);
            break;
        default:
            predicate->GetAsQuantifiedComparison()->RetypeOperands(handler);
            break;
        }
    }
}

void AEBoundTypes::RetypeAbove(AENode* in_node, DSIExtDataEngineContext* in_context)
{
    for (AENode* node = in_node->GetParent(); nullptr != node; node = node->GetParent())
    {
        switch (node->GetNodeType())
        {
        case AE_NT_VALUE_LIST:
        case AE_NT_RENAME:
        case AE_NT_NEGATE:
        case AE_NT_SEARCHED_WHEN_CLAUSE:
        case AE_NT_SIMPLE_WHEN_CLAUSE:
            // They hand their operand's type on (a WHEN clause its THEN value's), or hold values.
            continue;
        case AE_NT_COMPARISON:
            // The values meet in their common type; nothing above takes a type from a condition.
            node->GetAsBooleanExpr()->GetAsComparison()->RetypeOperands(in_context->GetCoercionHandler());
            return;
        case AE_NT_IN_PREDICATE:
            node->GetAsBooleanExpr()->GetAsInPredicate()->RetypeOperands(in_context->GetCoercionHandler());
            return;
        case AE_NT_QUANTIFIED_COMPARISON:
            node->GetAsBooleanExpr()->GetAsQuantifiedComparison()->RetypeOperands(
                in_context->GetCoercionHandler());
            return;
        case AE_NT_AGGR_FUNCTION:
            if (!node->GetAsValueExpr()->GetAsAggrFunction()->RetypeFromOperand())
            {
                return;
            }
            continue;
        case AE_NT_SEARCHED_CASE:
        {
            AESearchedCase* searched = node->GetAsValueExpr()->GetAsSearchedCase();
            const Support::SqlTypeMetadata before = *searched->GetMetadata();
            searched->InitializeMetadata();
            if (IsBoundTypeKept(before, *searched->GetMetadata()))
            {
                return;
            }
            continue;
        }
        case AE_NT_SIMPLE_CASE:
        {
            AESimpleCase* simple = node->GetAsValueExpr()->GetAsSimpleCase();
            const Support::SqlTypeMetadata before = *simple->GetMetadata();
            simple->InitializeMetadata();
            if (IsBoundTypeKept(before, *simple->GetMetadata()))
            {
                return;
            }
            continue;
        }
        case AE_NT_UNION:
            node->GetAsRelationalExpr()->GetAsUnion()->RetypeColumns();
            continue;
        case AE_NT_SUB_QUERY:
            // A derived table's columns are read through column references elsewhere in the
            // statement (an aggregate, arithmetic, a function over x.c): the walk goes on from
            // each of them too.
            for (AENode* reference : ColumnReferences(node))
            {
                RetypeAbove(reference, in_context);
            }
            continue;
        default:
            break;
        }
        if (node->IsRelationalExpr())
        {
            // A projection, a derived table, a sort: their columns are the values below.
            continue;
        }
        if (!node->IsValueExpr() || !node->GetAsValueExpr()->UpdateMetadata(in_context))
        {
            return;
        }
    }
}
} // namespace SQLEngine
} // namespace Korva
