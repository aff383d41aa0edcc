#include "SQLEngine/AETree/AESemantics.h"

#include "SQLEngine/AETree/AEAggregate.h"
#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/SESqlErrorException.h"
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

} // namespace SQLEngine
} // namespace Korva
