/*
 * Turns the items of a GROUP BY clause into grouping columns registered with the query scope. The
 * constructor first collects the select-list expressions, so that visiting the clause can replace
 * a column number with the item it points to. Written and replaced expressions then pass the same
 * subquery and scope checks before AddGroupingExpr supplies the column for the result. The select
 * items are plain pointers into the parse tree, which must therefore outlive the builder's use of
 * them. Visiting a clause starts a new result and a new position map.
 */
#include "sqlengine/AEBuilder/Value/AEGroupListBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"
#include "support/ProductException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::SharedPtr;

namespace
{
const char* const GROUP_LIST_BUILDER_PATH = "AEBuilder/Value/AEGroupListBuilder";
}

AEGroupListBuilder::AEGroupListBuilder(AEQueryScope* in_scope, PSNonTerminalParseNode* in_selectList)
    : m_scope(in_scope), m_hasStar(false)
{
    m_hasStar = PreProcessSelectList(in_selectList);
}

AEGroupListBuilder::~AEGroupListBuilder() {}

bool AEGroupListBuilder::PreProcessSelectList(PSNonTerminalParseNode* in_selectList)
{
    m_selectItemExprs.clear();
    m_selectItemExprs.reserve(in_selectList->GetChildCount());
    for (korva_uint32 i = 0; i < in_selectList->GetChildCount(); ++i)
    {
        PSParseNode* item = in_selectList->GetChild(i);
        // A column reference directly in the select list is a star item; other items come wrapped
        // in a derived-column node. Returning here keeps only what precedes the star, so SELECT a,
        // * leaves one expression.
        if (IsNonTerminalOfType(item, PS_NT_COLUMN_REFERENCE))
        {
            return true;
        }
        if (!IsNonTerminalOfType(item, PS_NT_DERIVED_COLUMN))
        {
            PSThrow::InvalidParseTree(GROUP_LIST_BUILDER_PATH, __LINE__);
        }
        if (2 != item->GetChildCount())
        {
            PSThrow::InvalidParseTree(GROUP_LIST_BUILDER_PATH, __LINE__);
        }
        m_selectItemExprs.push_back(item->GetChild(0));
    }
    return false;
}

void AEGroupListBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (0 == in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(GROUP_LIST_BUILDER_PATH, __LINE__);
    }
    m_result = Support::AutoPtr<AEValueList>(new AEValueList());
    m_ordinalReferenceMap.clear();
    AEValueExprBuilder builder(m_scope);
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        SharedPtr<AEValueExpr> expr = builder.Build(in_node->GetChild(i));
        bool hasOrdinal = false;
        korva_uint16 position = 0;
        if (ProcessColumnNumber(expr.Get(), position))
        {
            // Tested before the range, because the collected items end at the star and cannot
            // answer for later positions. With a star even GROUP BY 1 is refused.
            if (m_hasStar)
            {
                throw SESqlErrorException(SESqlError(SE_ERR_GROUP_BY_POSITION_NUMBER_WITH_STAR));
            }
            // The position is 0-based: with three select items, GROUP BY 3 gives 2 and passes,
            // while GROUP BY 4 gives 3 and is refused.
            if (position >= m_selectItemExprs.size())
            {
                throw SESqlErrorException(SESqlError(SE_ERR_GROUP_BY_POSITION_NUMBER_OUT_OF_RANGE));
            }
            // Replaces the number literal built above, so the checks that follow look at the
            // select item itself.
            expr = builder.Build(m_selectItemExprs[position]);
            hasOrdinal = true;
            if (nullptr != AEUtils::FindNextAENodeOfType(expr.Get(), AE_NT_PARAMETER))
            {
                throw SESqlErrorException(SESqlError(SE_ERR_DYN_PARAM_NOT_ALLOWED),
                                          {Support::korva_wstring("GROUP BY")});
            }
        }
        if (AESemantics::FindSetFnsAndSubQueries(expr.Get()))
        {
            throw SESqlErrorException(SESqlError(SE_ERR_AGGR_FN_AND_SUB_QUERY_IN_GROUP_BY));
        }
        // A grouping expression reads the rows of this query level and of no other.
        if (m_scope != AESemantics::FindUniqueQueryScope(expr.Get(), true))
        {
            throw SESqlErrorException(SESqlError(SE_ERR_EXPR_IN_GROUP_BY_NOT_ROW_BASED));
        }
        SharedPtr<AEProxyColumn> column = m_scope->AddGroupingExpr(expr);
        // A null column adds nothing, so the grouping list can be shorter than the clause. For
        // that reason the map below is keyed by the index AddNode returns and not by i.
        if (column.IsNull())
        {
            continue;
        }
        const korva_uint32 index = m_result->AddNode(SharedPtr<AEValueExpr>(column.Get()));
        if (hasOrdinal)
        {
            m_ordinalReferenceMap[index] = position;
        }
    }
}

bool AEGroupListBuilder::ProcessColumnNumber(AEValueExpr* in_expr, korva_uint16& out_position)
{
    // Only an unsigned whole-number literal is a position; anything else is grouped by as an
    // expression.
    if ((AE_NT_LITERAL != in_expr->GetNodeType()) ||
        (PS_LITERAL_USINT != in_expr->GetAsLiteral()->GetLiteralType()))
    {
        return false;
    }
    korva_uint16 value = 0;
    try
    {
        value = Support::NumberConverter::ConvertWStringToUInt16(in_expr->GetAsLiteral()->GetLiteralValue(),
                                                                 true);
    }
    catch (const Support::ProductException&)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_GROUP_BY_POSITION_NUMBER_OUT_OF_RANGE));
    }
    if (0 == value)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_GROUP_BY_POSITION_NUMBER_OUT_OF_RANGE));
    }
    // The test for 0 above keeps this subtraction from wrapping to 65535. GROUP BY 2 gives
    // position 1.
    out_position = static_cast<korva_uint16>(value - 1);
    return true;
}

} // namespace SQLEngine
} // namespace Korva
