#include "sqlengine/AETree/Value/AECaseResultType.h"

#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/DSIColumnMetadata.h"
#include "sqlengine/AETree/AEMetadataUtils.h"
#include "sqlengine/AETree/AESqlTypesLookupTable.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/ICoercionHandler.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SqlTypeMetadata;

namespace
{
const char* const SOURCE_PATH = "AETree/Value/AECaseResultType";

// The value a branch stands for: a WHEN clause's result value, or the ELSE itself.
AEValueExpr* BranchValue(AEValueExpr* in_branch)
{
    const AENodeType kind = in_branch->GetNodeType();
    if ((AE_NT_SEARCHED_WHEN_CLAUSE == kind) || (AE_NT_SIMPLE_WHEN_CLAUSE == kind))
    {
        return in_branch->GetChild(1)->GetAsValueExpr();
    }
    return in_branch;
}

bool IsNullBranch(AEValueExpr* in_branch)
{
    return AE_NT_NULL == BranchValue(in_branch)->GetNodeType();
}

korva_uint32 OwnColumnSize(const SqlTypeMetadata& in_type)
{
    return in_type.GetColumnSize(in_type.GetLengthOrIntervalPrecision());
}

[[noreturn]] void RaiseIncompatible(const std::vector<AEValueExpr*>& in_branches, size_t in_last)
{
    const Support::SqlDataTypeUtilities& utilities =
        *Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
    korva_wstring types("(");
    for (size_t i = 0; i <= in_last; ++i)
    {
        if (0 != i)
        {
            types = types + korva_wstring(", ");
        }
        types = types + utilities.GetStringForSqlType(in_branches[i]->GetMetadata()->GetSqlType());
    }
    types = types + korva_wstring(")");
    throw SESqlErrorException(SESqlError(SE_ERR_INCOMPATIBLE_CASE_RESULT_TYPES), {types});
}

// The engine's common type of the two, or null when the union table refuses the pair.
AutoPtr<SqlTypeMetadata> EngineUnionType(const SqlTypeMetadata& in_left, const SqlTypeMetadata& in_right)
{
    try
    {
        return AEMetadataUtils::CoerceUnionType(in_left, in_right);
    }
    catch (const SESqlErrorException& e)
    {
        if (!(SESqlError(SE_ERR_INCOMPATIBLE_BINARY_OPERAND_TYPES).GetMsgKey() == e.GetMessageKeyOrText()))
        {
            throw;
        }
    }
    return AutoPtr<SqlTypeMetadata>();
}
} // namespace

void AECaseResultType::Derive(ICoercionHandler* in_handler, const std::vector<AEValueExpr*>& in_branches,
                              bool in_hasElse, AutoPtr<SqlTypeMetadata>& out_type,
                              DSI::DSIColumnMetadata& out_columnMetadata)
{
    if (in_branches.empty())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    const SEOperatorID op = AESqlTypesLookupTable::LUTCodeToOperatorID(AE_LUT_UNION);

    std::vector<AEValueExpr*> remaining;
    for (AEValueExpr* branch : in_branches)
    {
        if (!IsNullBranch(branch))
        {
            remaining.push_back(branch);
        }
    }
    const bool droppedNull = remaining.size() != in_branches.size();
    if (remaining.empty())
    {
        remaining.push_back(in_branches.front());
    }

    AutoPtr<SqlTypeMetadata> current = AEUtils::CloneMetadata(*remaining.front()->GetMetadata());
    DSI::DSIColumnMetadata column(*remaining.front()->GetColumnMetadata());
    if ((1 == remaining.size()) && (AE_NT_LITERAL == BranchValue(remaining.front())->GetNodeType()))
    {
        column.m_columnLength = current->GetLengthOrIntervalPrecision();
    }

    for (size_t i = 1; i < remaining.size(); ++i)
    {
        const SqlTypeMetadata& type = *remaining[i]->GetMetadata();
        const DSI::DSIColumnMetadata& branchColumn = *remaining[i]->GetColumnMetadata();
        AutoPtr<SqlTypeMetadata> next(
            in_handler->CoerceUnionType(*current, type, OwnColumnSize(*current), OwnColumnSize(type)));
        if (next.IsNull())
        {
            next = EngineUnionType(*current, type);
            if (next.IsNull())
            {
                RaiseIncompatible(remaining, i);
            }
        }
        current = next;

        const DSI::DSIColumnMetadata previous(column);
        column.m_columnLength = OwnColumnSize(*current);
        AEMetadataUtils::CoerceColumnMetadata(op, current->GetSqlType(), !current->IsUnsigned(), column,
                                              branchColumn, column);
        in_handler->CoerceUnionColumnMetadata(previous, branchColumn, column);
    }

    // A dropped NULL branch, or no ELSE, can make the whole CASE NULL.
    if (droppedNull || !in_hasElse)
    {
        column.m_nullable = DSI::DSI_NULLABLE;
    }
    column.m_unnamed = true;
    column.m_name = korva_wstring("");
    column.m_label = korva_wstring("");
    out_type = current;
    out_columnMetadata = column;
}

} // namespace SQLEngine
} // namespace Korva
