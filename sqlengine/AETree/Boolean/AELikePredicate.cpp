#include "SQLEngine/AETree/Boolean/AELikePredicate.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEReplaceableChild.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/AETree/AESqlTypesLookupTable.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/ICoercionHandler.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

namespace Korva
{
namespace SQLEngine
{
using Support::SharedPtr;
using Support::SqlTypeMetadata;

namespace
{
const char* const LIKE_SOURCE_PATH = "AETree/Boolean/AELikePredicate";
const korva_int16 LIKE_SQL_CHAR = 1;

// The type code an operand takes part in the LIKE rules with: its own when it is character data,
// else SQL_CHAR when it converts to that.
korva_int16 LikeOperandType(const SqlTypeMetadata& in_metadata)
{
    const korva_int16 sqlType = in_metadata.GetSqlType();
    if (Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance->IsAnyCharacterType(sqlType))
    {
        return sqlType;
    }
    if (!AEUtils::IsConversionLegal(sqlType, LIKE_SQL_CHAR))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_LIKE_PREDICATE_REQUIRES_CHAR_TYPES));
    }
    return LIKE_SQL_CHAR;
}
} // namespace

AELikePredicate::AELikePredicate(ICoercionHandler* in_coercionHandler, SharedPtr<AEValueExpr> in_matchValue,
                                 SharedPtr<AEValueExpr> in_pattern, SharedPtr<AEValueExpr> in_escapeChar)
    : AEBinaryExprT(in_matchValue, in_pattern), m_escapeChar(in_escapeChar)
{
    if (!m_escapeChar.IsNull())
    {
        m_escapeChar->SetParent(this);
    }
    if (nullptr == in_coercionHandler)
    {
        PSThrow::InvalidArgument(LIKE_SOURCE_PATH, __LINE__);
    }
    InitializeMetadata(in_coercionHandler);
}

AELikePredicate::AELikePredicate(const AELikePredicate& in_other)
    : AEBinaryExprT(in_other), m_escapeChar(AEOperandPtr::CloneOf(in_other.m_escapeChar))
{
    if (!m_escapeChar.IsNull())
    {
        m_escapeChar->SetParent(this);
    }
}

AELikePredicate::~AELikePredicate() {}

void AELikePredicate::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitLikePredicate(this);
}

AELikePredicate* AELikePredicate::Clone() const
{
    return new AELikePredicate(*this);
}

Support::korva_wstring AELikePredicate::GetLogString() const
{
    return Support::korva_wstring("AELikePredicate");
}

korva_uint32 AELikePredicate::GetChildCount() const
{
    return HasEscapeCharacter() ? 3 : 2;
}

AENode* AELikePredicate::GetChild(korva_uint32 in_index)
{
    return const_cast<AENode*>(
        static_cast<const AELikePredicate*>(this)->AELikePredicate::GetChild(in_index));
}

const AENode* AELikePredicate::GetChild(korva_uint32 in_index) const
{
    if (in_index < 2)
    {
        return AEBinaryExprT::GetChild(in_index);
    }
    if ((2 == in_index) && HasEscapeCharacter())
    {
        return m_escapeChar.Get();
    }
    PSThrow::InvalidArgument(LIKE_SOURCE_PATH, __LINE__);
}

void AELikePredicate::SetEscapeCharacter(SharedPtr<AEValueExpr> in_escapeChar)
{
    AEReplaceableChild::Set(this, m_escapeChar, in_escapeChar, "SetEscapeCharacter", LIKE_SOURCE_PATH,
                            __LINE__);
}

SharedPtr<AEValueExpr> AELikePredicate::TakeEscapeCharacter()
{
    return AEReplaceableChild::Take(m_escapeChar, "TakeEscapeCharacter", LIKE_SOURCE_PATH, __LINE__);
}

void AELikePredicate::InitializeMetadata(ICoercionHandler* in_coercionHandler)
{
    AEValueExpr* matchValue = GetLeftOperand();
    AEValueExpr* pattern = GetRightOperand();
    SqlTypeMetadata& matchType = *matchValue->GetMetadata();
    SqlTypeMetadata& patternType = *pattern->GetMetadata();
    const korva_int16 matchCode = LikeOperandType(matchType);
    const korva_int16 patternCode = LikeOperandType(patternType);
    AESemantics::ValidatePredicateOperands(matchCode, patternCode, PS_NT_LIKE);

    SqlTypeMetadata* decided = in_coercionHandler->CoerceLikeType(
        matchType, patternType, matchValue->GetColumnSize(), pattern->GetColumnSize());
    if (nullptr != decided)
    {
        SetMetadata(decided);
        return;
    }
    const korva_int16 sqlType =
        AESqlTypesLookupTable::GetEntry(AE_LUT_BOOLEAN_COERCION, matchCode, true, patternCode, true);
    SetMetadata(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            sqlType, false, Support::TDW_BUFFER_OWNED));
}

} // namespace SQLEngine
} // namespace Korva
