#include "sqlengine/AETree/Value/AECaseResultType.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/AETree/AEBoundTypes.h"
#include "sqlengine/AETree/AESqlTypesLookupTable.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/ICoercionHandler.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/EncodingInfo.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <algorithm>
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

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

// The shortest text a CASE of markers alone falls back to.
const korva_uint32 MARKERS_TEXT_LENGTH = 255;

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

// Whether every branch's value is a marker, or a value only markers feed (a CASE of markers, MAX of
// one): such a CASE (COALESCE(?, ?)) takes its type from the bindings alone, as a lone marker does.
bool IsMarkersOnly(const std::vector<AEValueExpr*>& in_branches)
{
    for (AEValueExpr* branch : in_branches)
    {
        AEValueExpr* value = BranchValue(branch);
        if ((AE_NT_PARAMETER != value->GetNodeType()) && !AEBoundTypes::IsStandIn(value))
        {
            return false;
        }
    }
    return true;
}

// The text every bound value converts into, for markers bound with types that do not combine
// (NULL bound as text beside the INTEGER 4): wide when either is, long enough for both.
AutoPtr<SqlTypeMetadata> MarkersTextType(const SqlTypeMetadata& in_left, const SqlTypeMetadata& in_right)
{
    const bool isWide = in_left.IsWideCharacterType() || in_right.IsWideCharacterType();
    const korva_uint32 length =
        std::max({OwnColumnSize(in_left), OwnColumnSize(in_right), MARKERS_TEXT_LENGTH});
    AutoPtr<SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            isWide ? SQL_WVARCHAR : SQL_VARCHAR, false, Support::TDW_BUFFER_OWNED));
    type->SetLengthOrIntervalPrecision(length);
    type->SetOctetLength(length *
                         static_cast<korva_uint32>(
                             isWide ? Support::EncodingInfo::GetNumBytesInCodeUnit(type->GetEncoding()) : 1));
    return type;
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

    // A branch that only markers feed (a CASE of markers, MAX of one) is typed by its place here,
    // as a marker standing there is: the other branches give the markers their type.
    for (AEValueExpr* branch : in_branches)
    {
        AEBoundTypes::TypeStandInByPlace(BranchValue(branch));
    }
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
            if (next.IsNull() && IsMarkersOnly(remaining))
            {
                next = MarkersTextType(*current, type);
            }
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
