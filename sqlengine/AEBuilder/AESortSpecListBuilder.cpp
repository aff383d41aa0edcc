/*
 * Turns the ORDER BY parse node into two parallel results: key expressions in m_result and
 * SESortSpec entries in m_sortSpecs. Each key is first tried as a select-item name; failing that,
 * it is built as a value expression, and a literal among those is read as a column number. The
 * visit has to run before TakeSortSpecs, which hands the specifications over once. Unusable names
 * and numbers raise SQL errors, while a tree of the wrong shape raises "InvalidParseTree".
 */
#include "sqlengine/AEBuilder/AESortSpecListBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AEColumnBuilder.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "SQLEngine/AETree/Value/AELiteral.h"
#include "sqlengine/AETree/AEQColumnName.h"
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
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
const char* const SORT_SPEC_LIST_BUILDER_PATH = "AEBuilder/AESortSpecListBuilder";
} // namespace

AESortSpecListBuilder::AESortSpecListBuilder(AEQueryScope* in_scope, AEValueList* in_selectList)
    : m_scope(in_scope), m_selectList(in_selectList)
{
}

AESortSpecListBuilder::~AESortSpecListBuilder() {}

void AESortSpecListBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (PS_NT_SORT_SPECIFICATION_LIST != in_node->GetNonTerminalType())
    {
        PSThrow::InvalidParseTree(SORT_SPEC_LIST_BUILDER_PATH, __LINE__);
    }
    AESemantics::RejectDynParamsInList(in_node, Support::korva_wstring("ORDER BY"));
    // Both results start afresh on each visit and grow in step, so entry i of one belongs to entry
    // i of the other.
    m_sortSpecs = AutoPtr<std::vector<SESortSpec>>(new std::vector<SESortSpec>());
    m_sortSpecs->reserve(in_node->GetChildCount());
    m_result = AutoPtr<AEValueList>(new AEValueList());
    AEValueExprBuilder builder(m_scope);
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        PSParseNode* specification = in_node->GetChild(i);
        if (2 != specification->GetChildCount())
        {
            PSThrow::InvalidParseTree(SORT_SPEC_LIST_BUILDER_PATH, __LINE__);
        }
        PSParseNode* keyNode = specification->GetChild(0);
        // Starts unplaced and stays so for a key that is neither a select-item name nor a literal.
        SESortSpec sortSpec{SE_SORT_SPEC_UNPLACED, true};
        SharedPtr<AEValueExpr> key;
        korva_uint16 position = 0;
        // The type test must come first, since the lookup reads its argument as a column
        // reference. A reference that matches no select item falls through to the value builder.
        if (IsNonTerminalOfType(keyNode, PS_NT_COLUMN_REFERENCE) && FindColumnInSelList(keyNode, position))
        {
            sortSpec.m_column = position;
            // The literal takes the key's place, so no column expression is built for a matched
            // name.
            key = SharedPtr<AEValueExpr>(new AELiteral(
                PS_LITERAL_USINT, Support::NumberConverter::ConvertUInt16ToWString(position), false, true));
        }
        else
        {
            key = builder.Build(keyNode);
            AESemantics::CheckSortKey(m_selectList, key);
            AESemantics::RejectLongVarBinInValExpr(key.Get());
            if (AE_NT_LITERAL == key->GetNodeType())
            {
                sortSpec.m_column = DecodeColumnNumber(key.Get());
            }
        }
        sortSpec.m_isAscending = IsOrderSpecAscending(specification->GetChild(1));
        m_sortSpecs->push_back(sortSpec);
        m_result->AddNode(key);
    }
}

AutoPtr<std::vector<SESortSpec>> AESortSpecListBuilder::TakeSortSpecs()
{
    if (m_sortSpecs.IsNull())
    {
        PSThrow::InvalidOperation("TakeSortSpecs", SORT_SPEC_LIST_BUILDER_PATH, __LINE__);
    }
    return m_sortSpecs;
}

bool AESortSpecListBuilder::FindColumnInSelList(PSParseNode* in_columnReference, korva_uint16& out_position)
{
    AEQColumnName name;
    AEColumnBuilder::GetQualifiedColumnName(m_scope->GetContext(), in_columnReference, name);
    korva_uint32 matches = 0;
    for (korva_uint32 i = 0; i < m_selectList->GetChildCount(); ++i)
    {
        AEValueExpr* item = m_selectList->GetChild(i)->GetAsValueExpr();
        if (!item->MatchName(name, m_scope->IsCaseSensitive()))
        {
            continue;
        }
        // Tested on each match, so an unsortable item raises before ambiguity is considered, even
        // when another item matches too.
        if (!item->IsSortable())
        {
            throw SESqlErrorException(SESqlError(SE_ERR_INVALID_ORDER_BY_COLUMN),
                                      {AEUtils::GetQColString(item)});
        }
        ++matches;
        out_position = static_cast<korva_uint16>(i);
    }
    // The loop runs to the end because a second match has to be noticed. With no match,
    // out_position is left as it was.
    if (1 < matches)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_NON_UNIQUE_COL_REF), {AEUtils::GetQColString(name)});
    }
    return 1 == matches;
}

korva_uint16 AESortSpecListBuilder::DecodeColumnNumber(AEValueExpr* in_literal)
{
    korva_uint16 value = 0;
    try
    {
        value = Support::NumberConverter::ConvertWStringToUInt16(
            in_literal->GetAsLiteral()->GetLiteralValue(), true);
    }
    catch (const Support::ProductException&)
    {
        // A failed conversion, such as 65536 overflowing 16 bits, reaches the user as the
        // out-of-range error instead of a conversion error.
        throw SESqlErrorException(SESqlError(SE_ERR_ORDER_BY_POSITION_NUMBER_OUT_OF_RANGE));
    }
    if (0 == value)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_ORDER_BY_POSITION_NUMBER_OUT_OF_RANGE));
    }
    // Column 1 becomes index 0. The largest result is 65535 - 1 = 65534, so a decoded position
    // cannot equal the 0xFFFF that marks an unplaced key.
    return static_cast<korva_uint16>(value - 1);
}

bool AESortSpecListBuilder::IsOrderSpecAscending(PSParseNode* in_ordering)
{
    // ASC and DESC are optional in SQL, and a key without either sorts ascending.
    if (!IsPresentParseNode(in_ordering))
    {
        return true;
    }
    if (PS_DT_FLAG != in_ordering->GetDataType())
    {
        PSThrow::InvalidParseTree(SORT_SPEC_LIST_BUILDER_PATH, __LINE__);
    }
    // A flag other than ASC counts as descending.
    return PS_FLAG_ASC == in_ordering->GetFlagValue();
}

} // namespace SQLEngine
} // namespace Korva
