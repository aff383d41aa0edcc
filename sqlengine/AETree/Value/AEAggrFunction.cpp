/*
 * Models an aggregate call such as SUM or COUNT over one operand and gives it a result type of its
 * own. Construction resolves the function's name, attaches the operand, checks the operand's type
 * and only then derives the result; RetypeFromOperand repeats the last two steps for an operand
 * whose type has changed. The name has to come first because a refusal quotes it. COUNT(*) is not
 * represented by this node and raises an error.
 */
#include "SQLEngine/AETree/Value/AEAggrFunction.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEBoundTypes.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SELogicErrorException.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::ScopeGuard;
using Support::SqlTypeMetadata;

namespace
{
const char* const SOURCE_PATH = "AETree/Value/AEAggrFunction";

// The scale of an average of an exact number: that of the number divided by a DECIMAL(10).
const korva_int16 AVG_DIVISOR_PRECISION = 10;

const korva_int16 MAX_EXACT_PRECISION = 38;

const Support::SqlDataTypeUtilities& TypeUtilities()
{
    return *Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
}

// The caller owns the new object and still has to set precision, scale and length where the type
// needs them.
AutoPtr<SqlTypeMetadata> NewMetadata(korva_int16 in_sqlType, bool in_isUnsigned)
{
    return AutoPtr<SqlTypeMetadata>(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, in_isUnsigned, Support::TDW_BUFFER_OWNED));
}

// These are the types that AVG and SUM refuse. Dates and times appear under both their ODBC 2
// codes (SQL_DATE) and their ODBC 3 codes (SQL_TYPE_DATE), so an operand described either way is
// caught.
bool IsCharacterBinaryOrDatetime(korva_int16 in_sqlType)
{
    switch (in_sqlType)
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
        return true;
    default:
        return false;
    }
}

// BIT and the integer, approximate and exact numeric types: what a statistic can be taken of.
bool IsNumberOrBit(const SqlTypeMetadata& in_type)
{
    return (SQL_BIT == in_type.GetSqlType()) || in_type.IsIntegerType() ||
           in_type.IsApproximateNumericType() || in_type.IsExactNumericType();
}

// The same interval type with the operand's leading and fractional precisions.
AutoPtr<SqlTypeMetadata> SameInterval(const SqlTypeMetadata& in_type)
{
    AutoPtr<SqlTypeMetadata> result = NewMetadata(in_type.GetSqlType(), false);
    result->SetLengthOrIntervalPrecision(in_type.GetLengthOrIntervalPrecision());
    result->SetPrecision(in_type.GetPrecision());
    return result;
}
} // namespace

// COUNT(*) and values outside the enumeration leave the switch and raise InvalidArgument, with
// out_name untouched.
void TranslateAggrFnID(SEAggrFunctionID in_functionID, korva_wstring& out_name)
{
    switch (in_functionID)
    {
    case SE_FUNCT_AVG:
        out_name = korva_wstring(SE_AVG_STR);
        return;
    case SE_FUNCT_COUNT:
        out_name = korva_wstring(SE_COUNT_STR);
        return;
    case SE_FUNCT_MAX:
        out_name = korva_wstring(SE_MAX_STR);
        return;
    case SE_FUNCT_MIN:
        out_name = korva_wstring(SE_MIN_STR);
        return;
    case SE_FUNCT_STDDEV:
        out_name = korva_wstring(SE_STDDEV_STR);
        return;
    case SE_FUNCT_STDDEV_POP:
        out_name = korva_wstring(SE_STDDEV_POP_STR);
        return;
    case SE_FUNCT_SUM:
        out_name = korva_wstring(SE_SUM_STR);
        return;
    case SE_FUNCT_VAR:
        out_name = korva_wstring(SE_VARIANCE_STR);
        return;
    case SE_FUNCT_VAR_POP:
        out_name = korva_wstring(SE_VARIANCE_POP_STR);
        return;
    case SE_FUNCT_COUNT_STAR:
        break;
    }
    PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
}

AEAggrFunction::AEAggrFunction(SEAggrFunctionID in_functionID, SESetQuantifier in_setQuantifier,
                               Support::SharedPtr<AEValueExpr> in_operand)
    : AEUnaryValueExpr(), m_functionID(in_functionID), m_setQuantifier(in_setQuantifier)
{
    // COUNT(*) is turned away here, before the operand is linked to the node.
    TranslateAggrFnID(m_functionID, m_functionName);
    if (in_operand.IsNull())
    {
        PSThrow::InvalidOperation("InitializeMetadata", SOURCE_PATH, __LINE__);
    }
    // The link comes before the checks because Validate and InitializeMetadata both reach the
    // operand through GetOperand.
    SetOperand(in_operand);
    // If the node is not made, the operand, which the caller may still hold, must not point at it.
    ScopeGuard undo([this]() { GetOperand()->SetParent(nullptr); });
    Validate();
    InitializeMetadata();
    undo.Dismiss();
}

// The name is copied along with the identifier, and neither Validate nor InitializeMetadata runs
// again for a copy.
AEAggrFunction::AEAggrFunction(const AEAggrFunction& in_other)
    : AEUnaryValueExpr(in_other), m_functionID(in_other.m_functionID),
      m_functionName(in_other.m_functionName), m_setQuantifier(in_other.m_setQuantifier)
{
}

AEAggrFunction::~AEAggrFunction() {}

void AEAggrFunction::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitAggrFunction(this);
}

AEAggrFunction* AEAggrFunction::Clone() const
{
    return new AEAggrFunction(*this);
}

korva_wstring AEAggrFunction::GetLogString() const
{
    const char* quantifier = nullptr;
    switch (m_setQuantifier)
    {
    case SE_SET_QUANTIFIER_ALL:
        quantifier = SE_ALL_STR;
        break;
    case SE_SET_QUANTIFIER_DISTINCT:
        quantifier = SE_DISTINCT_STR;
        break;
    }
    // The switch has no default, so a quantifier other than ALL or DISTINCT leaves the pointer
    // null and ends in a logic error instead of a null string reaching the log text.
    if (nullptr == quantifier)
    {
        throw SELogicErrorException(
            SE_EK_LOGIC_ERROR,
            {korva_wstring(SOURCE_PATH), Support::NumberConverter::ConvertIntNativeToWString(__LINE__)});
    }
    return korva_wstring("AEAggrFunction: ") + m_functionName + korva_wstring(" ") +
           korva_wstring(quantifier);
}

// Throws on a refused operand type and changes nothing in the node. It must run before
// InitializeMetadata, which picks a result type without checking again whether the function
// accepts the operand.
void AEAggrFunction::Validate()
{
    const SqlTypeMetadata& type = *GetOperand()->GetMetadata();
    const korva_int16 sqlType = type.GetSqlType();
    bool isAllowed = true;
    switch (m_functionID)
    {
    // COUNT only counts values, so their type does not matter.
    case SE_FUNCT_COUNT:
        break;
    case SE_FUNCT_AVG:
    case SE_FUNCT_SUM:
        // This is a list of refusals: whatever is not on it passes, so an INTERVAL can be summed
        // or averaged.
        isAllowed = !IsCharacterBinaryOrDatetime(sqlType);
        break;
    case SE_FUNCT_STDDEV:
    case SE_FUNCT_STDDEV_POP:
    case SE_FUNCT_VAR:
    case SE_FUNCT_VAR_POP:
        // Here the list names what is accepted, so an interval that passes for SUM and AVG is
        // refused for a deviation or a variance.
        isAllowed = IsNumberOrBit(type);
        break;
    case SE_FUNCT_MAX:
    case SE_FUNCT_MIN:
        // Long binary is the one type refused; text, dates and shorter binary types pass.
        isAllowed = SQL_LONGVARBINARY != sqlType;
        break;
    case SE_FUNCT_COUNT_STAR:
        AEInvalidAetException::Raise(SOURCE_PATH, __LINE__);
    }
    if (!isAllowed)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_OPERAND_TYPE_FOR_SET_FN),
                                  {TypeUtilities().GetStringForSqlType(sqlType), m_functionName});
    }
}

bool AEAggrFunction::IsEqual(const AENode* in_other) const
{
    // The node type is settled before the casts below. Only the function and the quantifier are
    // compared, not the operand: SUM(a) equals SUM(b) here, while SUM(a) and SUM(DISTINCT a)
    // differ.
    if ((nullptr == in_other) || (AE_NT_AGGR_FUNCTION != in_other->GetNodeType()))
    {
        return false;
    }
    const AEAggrFunction* other = in_other->GetAsValueExpr()->GetAsAggrFunction();
    return (m_functionID == other->m_functionID) && (m_setQuantifier == other->m_setQuantifier);
}

// The aggregate's own result type (COUNT is a non-null integer, SUM a wider type), not its
// operand's as the unary base would answer: the qualified calls skip that base on purpose.
Support::SqlTypeMetadata* AEAggrFunction::GetMetadata()
{
    return AEValueExpr::GetMetadata(); // NOLINT(bugprone-parent-virtual-call)
}

DSI::DSIColumnMetadata* AEAggrFunction::GetColumnMetadata()
{
    return AEValueExpr::GetColumnMetadata(); // NOLINT(bugprone-parent-virtual-call)
}

korva_uint32 AEAggrFunction::GetColumnSize()
{
    return AEValueExpr::GetColumnSize(); // NOLINT(bugprone-parent-virtual-call)
}

DSI::DSINullable AEAggrFunction::IsNullable()
{
    return AEValueExpr::IsNullable(); // NOLINT(bugprone-parent-virtual-call)
}

bool AEAggrFunction::RetypeFromOperand()
{
    // A copy, not a reference, because InitializeMetadata gives the node new metadata and the old
    // type is still needed for the comparison. If Validate throws, the node keeps its earlier
    // type. True tells the caller that the type was not kept.
    const SqlTypeMetadata before = *GetMetadata();
    Validate();
    InitializeMetadata();
    return !AEBoundTypes::IsBoundTypeKept(before, *GetMetadata());
}

void AEAggrFunction::InitializeMetadata()
{
    AEValueExpr* operand = GetOperand();
    if (nullptr == operand)
    {
        PSThrow::InvalidOperation("InitializeMetadata", SOURCE_PATH, __LINE__);
    }
    const SqlTypeMetadata& type = *operand->GetMetadata();
    AutoPtr<SqlTypeMetadata> result;
    switch (m_functionID)
    {
    case SE_FUNCT_COUNT:
        // Unsigned, as a count cannot be negative.
        result = NewMetadata(SQL_BIGINT, true);
        break;
    case SE_FUNCT_MAX:
    case SE_FUNCT_MIN:
        // The result is one of the operand's own values, so the operand's type is cloned whole.
        result = AEUtils::CloneMetadata(type);
        break;
    case SE_FUNCT_SUM:
        if (type.IsExactNumericType())
        {
            // The sum of many DECIMAL(p,s) values needs every digit left of the point.
            result = NewMetadata(type.GetSqlType(), false);
            // DECIMAL(10,2) sums to DECIMAL(38,2), which leaves 36 digits before the point. The
            // scale stays the operand's, since adding never lengthens the fraction.
            result->SetPrecision(MAX_EXACT_PRECISION);
            result->SetScale(type.GetScale());
        }
        else if (type.IsApproximateNumericType())
        {
            result = NewMetadata(SQL_DOUBLE, false);
        }
        else if (type.IsIntervalType())
        {
            result = SameInterval(type);
        }
        else if (type.IsIntegerType() || (SQL_BIT == type.GetSqlType()))
        {
            // Exact integers sum exactly: a DOUBLE loses digits above 2^53.
            result = NewMetadata(SQL_BIGINT, false);
        }
        else
        {
            result = NewMetadata(type.GetSqlType(), false);
        }
        break;
    case SE_FUNCT_AVG:
    case SE_FUNCT_STDDEV:
    case SE_FUNCT_STDDEV_POP:
    case SE_FUNCT_VAR:
    case SE_FUNCT_VAR_POP:
        if (type.IsExactNumericType())
        {
            // The maximum precision also replaces the operand's own in the scale calculation, so
            // DECIMAL(5,2) and DECIMAL(20,2) average to the same type. NUMERIC operands give
            // DECIMAL as well, whereas SUM keeps the operand's SQL type.
            result = NewMetadata(SQL_DECIMAL, false);
            result->SetPrecision(MAX_EXACT_PRECISION);
            result->SetScale(AEMetadataUtils::CalcScale(SE_OP_DIVIDE, MAX_EXACT_PRECISION,
                                                        AVG_DIVISOR_PRECISION, type.GetScale(), 0));
        }
        else if (type.IsApproximateNumericType() || type.IsIntegerType() || (SQL_BIT == type.GetSqlType()))
        {
            // Integers and BIT become DOUBLE here so that the average of 1 and 2 can be 1.5; SUM
            // keeps them as BIGINT.
            result = NewMetadata(SQL_DOUBLE, false);
        }
        else if (type.IsIntervalType())
        {
            // Only AVG gets here, since Validate refuses intervals for the deviations and
            // variances.
            result = SameInterval(type);
        }
        else
        {
            result = NewMetadata(type.GetSqlType(), false);
        }
        break;
    case SE_FUNCT_COUNT_STAR:
        AEInvalidAetException::Raise(SOURCE_PATH, __LINE__);
    }

    // The description is the result's own: its size, and NULL on empty or all-NULL input for every
    // function but COUNT; the collation and searchability stay the operand's.
    DSI::DSIColumnMetadata& description = GetOwnColumnMetadata();
    // The operand's description is the starting point and the lines below correct it, so the copy
    // has to come first or it could overwrite them.
    AEUtils::CopyColMetadata(*operand->GetColumnMetadata(), description);
    description.m_searchable = operand->GetSearchable();
    description.m_caseSensitive = operand->IsCaseSensitive();
    description.m_columnLength = result->GetLengthOrIntervalPrecision();
    description.m_nullable = (SE_FUNCT_COUNT == m_functionID) ? DSI::DSI_NO_NULLS : DSI::DSI_NULLABLE;
    // This comes last because the length above is still read through result, which is handed to
    // the node here.
    SetOwnMetadata(result);
}

} // namespace SQLEngine
} // namespace Korva
