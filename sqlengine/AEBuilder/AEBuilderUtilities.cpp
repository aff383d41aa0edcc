/*
 * Small tests and node factories that read parse nodes by child position and turn pieces of a
 * query into relational nodes. The tests treat a missing pointer and the parser's null node alike,
 * so callers can ask about optional parts without checking first. The factories build through a
 * caller's AEQueryScope, and the top-N factory also consumes the sort keys stored there.
 */
#include "sqlengine/AEBuilder/AEBuilderUtilities.h"

#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Relational/AERelationalExprBuilder.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

bool IsPresentParseNode(PSParseNode* in_node)
{
    return (nullptr != in_node) && (PS_DT_NULL != in_node->GetDataType());
}

// The data type is tested before the non-terminal type, so only a non-terminal node is asked for
// its construct.
bool IsNonTerminalOfType(PSParseNode* in_node, PSNonTerminalType in_type)
{
    return (nullptr != in_node) && (PS_DT_NON_TERMINAL == in_node->GetDataType()) &&
           (in_type == in_node->GetNonTerminalType());
}

// The node itself must not be null; a wrong child count answers false before any child is read.
bool HasPresentChildren(PSParseNode* in_node, korva_uint32 in_count)
{
    if (in_count != in_node->GetChildCount())
    {
        return false;
    }
    for (korva_uint32 i = 0; i < in_count; ++i)
    {
        if (!IsPresentParseNode(in_node->GetChild(i)))
        {
            return false;
        }
    }
    return true;
}

bool IsNotFlag(PSParseNode* in_flag)
{
    return PS_FLAG_NOT == in_flag->GetFlagValue();
}

AutoPtr<AERelationalExpr> BuildPredicateSubQuery(PSParseNode* in_query, AEQueryScope* in_scope)
{
    AERelationalExprBuilder builder(in_scope, true);
    // The query must be built before the correlation flag is read, since the flag is set while its
    // column names are resolved.
    AutoPtr<AERelationalExpr> query = builder.Build(in_query);
    return AutoPtr<AERelationalExpr>(
        new AESubQuery(query, Support::korva_wstring(""), builder.IsQueryCorrelated(), false));
}

// For c.s.t the parts are c, s and t and the result is true; for s.t the catalog stays empty and
// the result is still true; a bare t gives false.
bool GetQualifiedNameParts(PSParseNode* in_node, Support::korva_wstring& out_catalog,
                           Support::korva_wstring& out_schema, Support::korva_wstring& out_name)
{
    if ((nullptr == in_node) || (2 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(1)))
    {
        PSThrow::InvalidParseTree("AEBuilder/AEBuilderUtilities", __LINE__);
    }
    // Both qualifier outputs are cleared first, so a value the caller left in them cannot pass for
    // a written part.
    out_catalog = Support::korva_wstring();
    out_schema = Support::korva_wstring();
    out_name = in_node->GetChild(1)->ToString();
    PSParseNode* qualifier = in_node->GetChild(0);
    if (!IsPresentParseNode(qualifier))
    {
        return false;
    }
    if (2 != qualifier->GetChildCount())
    {
        PSThrow::InvalidParseTree("AEBuilder/AEBuilderUtilities", __LINE__);
    }
    // The parser keeps a qualifier node with two empty parts for a bare name.
    bool isQualified = false;
    if (IsPresentParseNode(qualifier->GetChild(0)))
    {
        out_catalog = qualifier->GetChild(0)->ToString();
        isQualified = true;
    }
    if (IsPresentParseNode(qualifier->GetChild(1)))
    {
        out_schema = qualifier->GetChild(1)->ToString();
        isQualified = true;
    }
    return isQualified;
}

// The flag is the second child of the limit node, which must have one; an absent flag means a
// plain row count.
bool IsTopPercent(PSParseNode* in_limit)
{
    PSParseNode* percent = in_limit->GetChild(1);
    return IsPresentParseNode(percent) && (PS_FLAG_PERCENT == percent->GetFlagValue());
}

AutoPtr<AERelationalExpr> BuildTopNSortNode(PSNonTerminalParseNode* in_limit,
                                            AutoPtr<AERelationalExpr> in_operand, AEQueryScope* in_scope)
{
    if ((nullptr == in_limit) || (PS_NT_SELECT_LIMIT != in_limit->GetNonTerminalType()) ||
        (2 != in_limit->GetChildCount()))
    {
        PSThrow::InvalidParseTree("AEBuilder/AEBuilderUtilities", __LINE__);
    }
    // The row count belongs to no clause of the query, so the scope leaves its current clause
    // before the count is built, and it stays at AE_QS_NONE afterwards.
    in_scope->SetCurrentClause(AE_QS_NONE);
    AEValueExprBuilder builder(in_scope);
    Support::SharedPtr<AEValueExpr> rowCount = builder.Build(in_limit->GetChild(0));
    const bool isPercent = IsTopPercent(in_limit);
    // The ORDER BY must have been built into the scope by now, because taking absent sort keys
    // raises "InvalidOperation". The keys leave the scope here and belong to the new node.
    AutoPtr<std::vector<SESortSpec>> sortSpecs = in_scope->TakeSortSpec();
    return AutoPtr<AERelationalExpr>(
        new AETopNSort(in_operand, rowCount, isPercent, sortSpecs, in_scope->GetSelectItemCount()));
}

} // namespace SQLEngine
} // namespace Korva
