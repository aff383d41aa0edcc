#include "sqlengine/AETree/AESemantics.h"

#include "sqlengine/AEBuilder/AEQueryScope.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSParseNode.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEQColumnName.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/ErrorException.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"

namespace Korva
{
namespace SQLEngine
{
void AESemantics::ValidatePredicateOperands(korva_int16 in_leftType, korva_int16 in_rightType,
                                            PSNonTerminalType in_predicate)
{
    const Support::SqlDataTypeUtilities& utilities =
        *Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
    if ((PS_NT_LIKE == in_predicate) &&
        (!utilities.IsAnyCharacterType(in_leftType) || !utilities.IsAnyCharacterType(in_rightType)))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_LIKE_PREDICATE_REQUIRES_CHAR_TYPES));
    }
    if (utilities.IsBinaryType(in_leftType) || utilities.IsBinaryType(in_rightType))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_COMPARE_BINARY_TYPES_NOT_SUPPORTED));
    }
}

void AESemantics::ValidateSortNode(AESort* in_sort)
{
    korva_uint16 columnCount = in_sort->GetOperand()->GetColumnCount();
    for (const SESortSpec& spec : in_sort->GetSortSpecs())
    {
        if (spec.m_column >= columnCount)
        {
            throw SESqlErrorException(SESqlError(SE_ERR_ORDER_BY_POSITION_NUMBER_OUT_OF_RANGE));
        }
    }
}

void AESemantics::CanDynParamInferType(const AEAggregate* in_aggregate)
{
    if ((nullptr == in_aggregate) || (AE_NT_AGGREGATE != in_aggregate->GetNodeType()))
    {
        return;
    }
    const AEValueList* list = in_aggregate->GetAggregationList();
    for (korva_uint32 i = 0; i < list->GetChildCount(); ++i)
    {
        const AENode* element = list->GetChild(i);
        if ((nullptr != element) && (AE_NT_PARAMETER == element->GetNodeType()))
        {
            throw SESqlErrorException(SESqlError(SE_ERR_DYN_PARAM_NOT_ALLOWED),
                                      {Support::korva_wstring("GROUP BY")});
        }
    }
}

namespace
{
const char* const SEMANTICS_SOURCE_PATH = "AETree/AESemantics";
const korva_int16 SEMANTICS_SQL_LONGVARBINARY = -4;

const Support::SqlDataTypeUtilities& SemanticsTypeUtilities()
{
    return *Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
}

// "InvalidOrderByColumn" naming the column's qualified name.
[[noreturn]] void RaiseInvalidOrderByColumn(AEValueExpr& in_column)
{
    AEQColumnName name;
    in_column.GetQColName(name);
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_ORDER_BY_COLUMN), {AEUtils::GetQColString(name)});
}

// The 1-based select-list position an ORDER BY literal names; a number too large for any list
// counts as out of range.
korva_uint32 SortKeyPosition(const AELiteral& in_literal)
{
    try
    {
        return Support::NumberConverter::ConvertWStringToUInt32(in_literal.GetLiteralValue(), true);
    }
    catch (const Support::ErrorException&)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_ORDER_BY_POSITION_NUMBER_OUT_OF_RANGE));
    }
}
} // namespace

void AESemantics::RejectLongVarBinInValExpr(AEValueExpr* in_expr)
{
    if (SEMANTICS_SQL_LONGVARBINARY == in_expr->GetMetadata()->GetSqlType())
    {
        throw SESqlErrorException(SESqlError(SE_ERR_LOB_IN_ORDER_BY_OR_GROUP_BY));
    }
}

bool AESemantics::FindSetFnsAndSubQueries(AEValueExpr* in_expr)
{
    if (nullptr == in_expr)
    {
        return false;
    }
    for (AENodeType kind :
         {AE_NT_AGGR_FUNCTION, AE_NT_COUNT_STAR_AGGR_FUNCTION, AE_NT_VALUE_SUB_QUERY, AE_NT_SUB_QUERY})
    {
        if (nullptr != AEUtils::FindNextAENodeOfType(in_expr, kind))
        {
            return true;
        }
    }
    return false;
}

void AESemantics::ValidateSetOpSelLists(AERelationalExpr* in_left, AERelationalExpr* in_right,
                                        const Support::korva_wstring& in_operation)
{
    const korva_uint16 count = in_left->GetColumnCount();
    if (count != in_right->GetColumnCount())
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_NUMBER_COLUMNS_SET), {in_operation});
    }
    for (korva_uint16 i = 0; i < count; ++i)
    {
        const korva_int16 leftType = in_left->GetColumn(i)->GetMetadata()->GetSqlType();
        const korva_int16 rightType = in_right->GetColumn(i)->GetMetadata()->GetSqlType();
        if (!AEUtils::IsConversionLegal(leftType, rightType))
        {
            throw SESqlErrorException(SESqlError(SE_ERR_INCOMPATIBLE_SET_COLUMN_TYPES),
                                      {in_operation, SemanticsTypeUtilities().GetStringForSqlType(leftType),
                                       SemanticsTypeUtilities().GetStringForSqlType(rightType)});
        }
    }
}

void AESemantics::RejectSQWithMultiExprs(AENode* in_subQuery)
{
    AERelationalExpr* query = nullptr;
    if ((nullptr != in_subQuery) && (AE_NT_VALUE_SUB_QUERY == in_subQuery->GetNodeType()))
    {
        query = in_subQuery->GetChild(0)->GetAsRelationalExpr();
    }
    else if ((nullptr != in_subQuery) && (AE_NT_SUB_QUERY == in_subQuery->GetNodeType()))
    {
        query = in_subQuery->GetAsRelationalExpr();
    }
    else
    {
        PSThrow::InvalidArgument(SEMANTICS_SOURCE_PATH, __LINE__);
    }
    if (1 != query->GetColumnCount())
    {
        throw SESqlErrorException(SESqlError(SE_ERR_MULTI_EXPRS_IN_SUB_QUERY));
    }
}

void AESemantics::RejectDynParamsInList(PSParseNode* in_list, const Support::korva_wstring& in_clause)
{
    // Parameter markers, not identifiers: a quoted column named "?" is an ordinary column.
    for (korva_uint32 i = 0; i < in_list->GetChildCount(); ++i)
    {
        PSParseNode* element = in_list->GetChild(i);
        if ((nullptr != element) && (nullptr != AEUtils::FindNextParseNodeOfType(element, PS_DT_PARAMETER,
                                                                                 Support::korva_wstring(""))))
        {
            throw SESqlErrorException(SESqlError(SE_ERR_DYN_PARAM_NOT_ALLOWED), {in_clause});
        }
    }
}

void AESemantics::CheckSortKey(AEValueList* in_visibleSelectList, Support::SharedPtr<AEValueExpr> in_key)
{
    if ((AE_NT_LITERAL == in_key->GetNodeType()) &&
        (PS_LITERAL_USINT == in_key->GetAsLiteral()->GetLiteralType()))
    {
        // Positions count the visible select list only: hidden sort keys are not columns of the
        // result, so SELECT a FROM t ORDER BY b, 2 names no column.
        const korva_uint32 position = SortKeyPosition(*in_key->GetAsLiteral());
        if ((0 == position) || (position > in_visibleSelectList->GetChildCount()))
        {
            throw SESqlErrorException(SESqlError(SE_ERR_ORDER_BY_POSITION_NUMBER_OUT_OF_RANGE));
        }
        AEValueExpr* element = in_visibleSelectList->GetChild(position - 1)->GetAsValueExpr();
        if (!element->IsSortable())
        {
            RaiseInvalidOrderByColumn(*element);
        }
        return;
    }
    AETreeWalker walker(in_key.Get());
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        switch (node->GetNodeType())
        {
        case AE_NT_PARAMETER:
        case AE_NT_SEARCHED_CASE:
        case AE_NT_SIMPLE_CASE:
        case AE_NT_VALUE_SUB_QUERY:
            throw SESqlErrorException(SESqlError(SE_ERR_INVALID_ORDER_BY_EXPRESSION));
        case AE_NT_COLUMN:
            if (!node->GetAsValueExpr()->IsSortable())
            {
                RaiseInvalidOrderByColumn(*node->GetAsValueExpr());
            }
            return;
        default:
            break;
        }
    }
    throw SESqlErrorException(SESqlError(SE_ERR_CONSTANT_ORDER_BY_EXPRESSION));
}

AEQueryScope* AESemantics::FindUniqueQueryScope(AEValueExpr* in_expr, bool in_raise)
{
    AEQueryScope* found = nullptr;
    AETreeWalker walker(in_expr);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (node->IsRelationalExpr())
        {
            // A subquery's columns belong to its own scope, which ends with its build: the
            // expression's own references are those outside its subqueries.
            walker.SkipCurSubTree();
            continue;
        }
        AEQueryScope* scope = nullptr;
        if (AE_NT_COLUMN == node->GetNodeType())
        {
            scope = node->GetAsValueExpr()->GetAsColumn()->GetQueryScopeResolved();
        }
        else if (AE_NT_PROXY_COLUMN == node->GetNodeType())
        {
            scope = node->GetAsValueExpr()->GetAsProxyColumn()->GetQueryScope();
        }
        if (nullptr == scope)
        {
            continue;
        }
        if (nullptr == found)
        {
            found = scope;
        }
        else if (found != scope)
        {
            if (in_raise)
            {
                throw SESqlErrorException(SESqlError(SE_ERR_MULTI_COLUMNS_IN_AGGR_FN));
            }
            return nullptr;
        }
    }
    return found;
}

AEQueryScope* AESemantics::CheckAggrFnColRefs(AEValueExpr* in_argument, AEQueryScope* in_scope)
{
    AEQueryScope* owner = (nullptr == in_argument) ? nullptr : FindUniqueQueryScope(in_argument, true);
    const AEQSClauseType clause = in_scope->GetCurrentClause();
    const bool isOwnLevel = (nullptr == owner) || (owner == in_scope);
    if ((AE_QS_WHERE == clause) && isOwnLevel)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_AGGR_FUNCTION_IN_WHERE));
    }
    if (AE_QS_GROUP_BY == clause)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_AGGR_FN_AND_SUB_QUERY_IN_GROUP_BY));
    }
    if ((AE_QS_FROM == clause) && isOwnLevel)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_AGGR_FUNCTION_IN_ON));
    }
    if (isOwnLevel)
    {
        return owner;
    }
    // An aggregate over an enclosing level's columns is computed by that level's aggregation.
    const AEQSClauseType ownerClause = owner->GetCurrentClause();
    if ((AE_QS_HAVING == ownerClause) || (AE_QS_SELECT_LIST == ownerClause))
    {
        return owner;
    }
    if (AE_QS_FROM == clause)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_AGGR_FUNCTION_IN_ON));
    }
    if (AE_QS_WHERE == clause)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_AGGR_FUNCTION_IN_WHERE));
    }
    throw SESqlErrorException(SESqlError(SE_ERR_AGGR_FUNCTION_NOT_IN_SEL_LIST_OR_HAVING));
}

korva_int32 AESemantics::DetermineExprType(AENode* in_node, AEQueryScope* in_scope, AEColumn*& out_column)
{
    switch (in_node->GetNodeType())
    {
    case AE_NT_AGGR_FUNCTION:
    case AE_NT_COUNT_STAR_AGGR_FUNCTION:
        return 1;
    case AE_NT_COLUMN:
    {
        AEColumn* column = in_node->GetAsValueExpr()->GetAsColumn();
        out_column = column;
        if (column->GetQueryScopeResolved() == in_scope)
        {
            return -1;
        }
        out_column = nullptr;
        return 0;
    }
    case AE_NT_PROXY_COLUMN:
        return (in_node->GetAsValueExpr()->GetAsProxyColumn()->GetQueryScope() == in_scope) ? -1 : 0;
    case AE_NT_SUB_QUERY:
    case AE_NT_LITERAL:
    case AE_NT_VALUE_SUB_QUERY:
        return 0;
    default:
        break;
    }
    korva_int32 kind = 0;
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        AENode* child = in_node->GetChild(i);
        if (nullptr == child)
        {
            continue;
        }
        const korva_int32 childKind = DetermineExprType(child, in_scope, out_column);
        if (0 == kind)
        {
            kind = childKind;
        }
        else if ((0 != childKind) && (childKind == -kind))
        {
            throw SESqlErrorException(SESqlError(SE_ERR_NON_GROUPING_COL_IN_SEL_LIST),
                                      {AEUtils::GetQColString(out_column)});
        }
    }
    return kind;
}

} // namespace SQLEngine
} // namespace Korva
