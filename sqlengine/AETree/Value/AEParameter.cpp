#include "SQLEngine/AETree/Value/AEParameter.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Relational/AEProcedure.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtParameterMetadata.h"
#include "SQLEngine/DSIExtProcedure.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IParameterSource.h"
#include "sqlengine/AETree/AEBoundTypes.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SELogicErrorException.h"
#include "support/AttributeData.h"
#include "support/EncodingInfo.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <algorithm>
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
const char* const SOURCE_PATH = "AETree/Value/AEParameter";

// The length of a text marker where the connection gives no longest character literal: a text
// column's default length.
const korva_uint32 PARAMETER_TEXT_LENGTH = 255;

// The most digits a decimal value holds.
const korva_int16 MAX_EXACT_PRECISION = 38;

[[noreturn]] void RaiseParameterLogicError(int in_line)
{
    throw SELogicErrorException(
        SE_EK_LOGIC_ERROR,
        {korva_wstring(SOURCE_PATH), Support::NumberConverter::ConvertInt32ToWString(in_line)});
}

// What a marker typed beside a text or binary value is raised to where the connection has no
// literal maximum (0): the length of a character function's marker argument, so that a marker
// beside 'q' is not described as holding one character.
const korva_uint32 SIBLING_MARKER_LENGTH = 255;

korva_uint32 ReadLiteralLength(DSIExtDataEngineContext* in_context, DSI::DSIConnPropertyKey in_key)
{
    const Support::AttributeData* value = in_context->GetProperty(in_key);
    return (nullptr == value) ? 0 : value->GetUInt32Value();
}

// Whether the value is a marker, or a derived table's column or scalar subquery that markers alone
// feed: it says no more of a type than a marker does.
bool IsUntypedValue(const AENode* in_node)
{
    return AEUtils::IsDynamicParameter(in_node) || AEBoundTypes::IsStandIn(const_cast<AENode*>(in_node));
}

// Whether the value says nothing of a type a parameter could take: a parameter itself, or a simple
// WHEN clause whose THEN value is one (asking it would come back to the parameter asking).
bool IsUntypedSibling(const AENode* in_node)
{
    if (IsUntypedValue(in_node))
    {
        return true;
    }
    return (AE_NT_SIMPLE_WHEN_CLAUSE == in_node->GetNodeType()) && IsUntypedValue(in_node->GetChild(1));
}

// Whether a CASE branch value says something of the CASE's type: a parameter or a bare NULL does not.
bool IsTypedBranch(const AENode* in_node)
{
    return (nullptr != in_node) && !IsUntypedValue(in_node) && (AE_NT_NULL != in_node->GetNodeType());
}

// The first typed THEN value of a searched CASE other than the one of in_skip, else its ELSE value
// when that is not in_skip; null when no branch has a type.
AENode* SearchedCaseTypedBranch(AESearchedCase* in_case, const AENode* in_skip)
{
    AEValueList* clauses = in_case->GetWhenClauseList();
    for (korva_uint32 i = 0; (nullptr != clauses) && (i < clauses->GetChildCount()); ++i)
    {
        AENode* clause = clauses->GetChild(i);
        if ((clause != in_skip) && IsTypedBranch(clause->GetChild(1)))
        {
            return clause->GetChild(1);
        }
    }
    AEValueExpr* elseValue = in_case->HasElseClause() ? in_case->GetElseClause() : nullptr;
    if ((elseValue != in_skip) && IsTypedBranch(elseValue))
    {
        return elseValue;
    }
    return nullptr;
}

// The type of a subquery's column at in_position, or null when it has no such column.
SqlTypeMetadata* SubQueryColumnMetadata(AENode* in_query, korva_uint32 in_position)
{
    AERelationalExpr* query = in_query->GetAsRelationalExpr();
    if (in_position >= query->GetColumnCount())
    {
        return nullptr;
    }
    return query->GetColumn(static_cast<korva_uint16>(in_position))->GetMetadata();
}

const Support::SqlDataTypeUtilities& ParameterTypeUtilities()
{
    return *Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
}
} // namespace

AEParameter::AEParameter(korva_uint16 in_index, bool in_useDefaultValue, DSIExtDataEngineContext* in_context)
    : m_parameterType(DSI::DSI_PARAM_INPUT), m_inputData(nullptr), m_outputData(nullptr), m_index(in_index),
      m_inputLength(0), m_maxCharLiteralLength(0), m_maxBinaryLiteralLength(0), m_hasDefaultValue(false),
      m_useDefaultValue(in_useDefaultValue), m_isTypedByBinding(false), m_isSiblingLiteral(false),
      m_isOpenToPlace(true), m_isTypedAtPlace(false), m_isTypingAtPlace(false), m_isInitializing(false)
{
    if ((0 == in_index) || (nullptr == in_context))
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    SetOwnDynamicParameterFlag(true);
    m_maxBinaryLiteralLength = ReadLiteralLength(in_context, DSI::DSI_MAX_BINARY_LITERAL_LEN);
    m_maxCharLiteralLength = ReadLiteralLength(in_context, DSI::DSI_MAX_CHAR_LITERAL_LEN);
    // Yields to the other operand's collation.
    GetOwnColumnMetadata().m_collatingCoercibility = 0;
}

AEParameter::AEParameter(const AEParameter& in_other)
    : AETerminalExprT(in_other), m_parameterType(in_other.m_parameterType), m_inputData(in_other.m_inputData),
      m_outputData(in_other.m_outputData), m_index(in_other.m_index), m_inputLength(in_other.m_inputLength),
      m_maxCharLiteralLength(in_other.m_maxCharLiteralLength),
      m_maxBinaryLiteralLength(in_other.m_maxBinaryLiteralLength),
      m_hasDefaultValue(in_other.m_hasDefaultValue), m_useDefaultValue(in_other.m_useDefaultValue),
      m_isTypedByBinding(in_other.m_isTypedByBinding), m_isSiblingLiteral(in_other.m_isSiblingLiteral),
      m_isOpenToPlace(in_other.m_isOpenToPlace), m_isTypedAtPlace(in_other.m_isTypedAtPlace),
      m_isTypingAtPlace(false), m_isInitializing(false)
{
    if (in_other.m_inputType)
    {
        m_inputType.reset(AEUtils::CloneMetadata(*in_other.m_inputType).Detach());
    }
}

AEParameter::~AEParameter() {}

void AEParameter::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitParameter(this);
}

AEParameter* AEParameter::Clone() const
{
    return new AEParameter(*this);
}

korva_wstring AEParameter::GetLogString() const
{
    return korva_wstring("AEParameter");
}

bool AEParameter::IsEqual(const AENode* in_other) const
{
    if ((nullptr == in_other) || (AE_NT_PARAMETER != in_other->GetNodeType()))
    {
        return false;
    }
    const AEParameter* other = static_cast<const AEParameter*>(in_other);
    return (m_index == other->m_index) && (m_parameterType == other->m_parameterType);
}

SqlTypeMetadata* AEParameter::GetMetadata()
{
    if (nullptr == GetOwnMetadata())
    {
        InitializeMetadata();
    }
    return GetOwnMetadata();
}

bool AEParameter::IsUntypedSoFar()
{
    if (m_isInitializing)
    {
        return true;
    }
    GetMetadata();
    return m_isTypedByBinding;
}

void AEParameter::SetMetadata(SqlTypeMetadata* in_metadata)
{
    if (nullptr == in_metadata)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    if (in_metadata != GetOwnMetadata())
    {
        SetOwnMetadata(AutoPtr<SqlTypeMetadata>(in_metadata));
    }
    GetOwnColumnMetadata().m_columnLength = in_metadata->GetLengthOrIntervalPrecision();
}

void AEParameter::TypeAsBinding(DSI::IParameterSource& in_source)
{
    AutoPtr<SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_source.GetSqlType(), in_source.IsUnsigned(), Support::TDW_BUFFER_OWNED));
    if (type->IsIntervalType())
    {
        type->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(in_source.GetIntervalPrecision()));
    }
    else
    {
        type->SetLengthOrIntervalPrecision(in_source.GetLength());
    }
    // Digits count only where the type has them: a binding keeps the scale an earlier DECIMAL
    // binding left in its descriptor, which no INTEGER or text has.
    if (type->IsExactNumericType() || type->IsTimeType() || type->IsIntervalType())
    {
        type->SetScale(in_source.GetScale());
        type->SetPrecision(in_source.GetPrecision());
    }
    m_inputType.reset();
    m_isOpenToPlace = false;
    SetMetadata(type.Detach());
}

void AEParameter::TypeBoundTextAsNumber()
{
    if (!m_inputType)
    {
        m_inputType.reset(AEUtils::CloneMetadata(*GetMetadata()).Detach());
    }
    SetMetadata(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            SQL_DOUBLE, false, Support::TDW_BUFFER_OWNED));
}

SqlTypeMetadata* AEParameter::GetInputMetadata()
{
    return m_inputType ? m_inputType.get() : GetMetadata();
}

void AEParameter::UpdateAncestorsMetadata(DSIExtDataEngineContext* in_context, bool in_isForced)
{
    AEBoundTypes::RetypeAbove(this, in_context, in_isForced);
}

void AEParameter::SetIndex(korva_uint16 in_index)
{
    if (0 == in_index)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    m_index = in_index;
}

SqlTypeMetadata* AEParameter::MakeMetadata(korva_int16 in_sqlType, bool in_isUnsigned)
{
    AutoPtr<SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, in_isUnsigned, Support::TDW_BUFFER_OWNED));
    SqlTypeMetadata* made = type.Get();
    SetOwnMetadata(type);
    return made;
}

void AEParameter::CopyExpectedMetadata(const SqlTypeMetadata& in_expected)
{
    SqlTypeMetadata* type = MakeMetadata(in_expected.GetSqlType(), in_expected.IsUnsigned());
    type->SetPrecision(in_expected.GetPrecision());
    type->SetScale(in_expected.GetScale());
    type->SetLengthOrIntervalPrecision(in_expected.GetLengthOrIntervalPrecision());
    type->SetOctetLength(in_expected.GetOctetLength());
}

void AEParameter::RaiseToLiteralLengths(const SqlTypeMetadata& in_type, korva_uint32& io_length,
                                        korva_uint32& io_octetLength) const
{
    const korva_int16 sqlType = in_type.GetSqlType();
    const Support::SqlDataTypeUtilities& utilities = ParameterTypeUtilities();
    if (utilities.IsWideCharacterType(sqlType))
    {
        io_length = std::max(io_length, m_maxCharLiteralLength);
        io_octetLength = io_length * static_cast<korva_uint32>(
                                         Support::EncodingInfo::GetNumBytesInCodeUnit(in_type.GetEncoding()));
    }
    else if (utilities.IsCharacterType(sqlType))
    {
        io_length = std::max(io_length, m_maxCharLiteralLength);
        io_octetLength = std::max(io_octetLength, m_maxCharLiteralLength);
    }
    else if (utilities.IsBinaryType(sqlType))
    {
        io_length = std::max(io_length, m_maxBinaryLiteralLength);
        io_octetLength = std::max(io_octetLength, m_maxBinaryLiteralLength);
    }
}

void AEParameter::TakeSiblingMetadata(const SqlTypeMetadata& in_sibling)
{
    // Made aside: the sibling may be this node's own type.
    AutoPtr<SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sibling.GetSqlType(), in_sibling.IsUnsigned(), Support::TDW_BUFFER_OWNED));
    type->SetPrecision(in_sibling.GetPrecision());
    type->SetScale(in_sibling.GetScale());
    korva_uint32 length = in_sibling.GetLengthOrIntervalPrecision();
    korva_uint32 octetLength = in_sibling.GetOctetLength();
    RaiseToLiteralLengths(*type, length, octetLength);
    const Support::SqlDataTypeUtilities& utilities = ParameterTypeUtilities();
    const korva_int16 sqlType = type->GetSqlType();
    const bool isText = utilities.IsCharacterType(sqlType) || utilities.IsWideCharacterType(sqlType);
    if ((isText && (0 == m_maxCharLiteralLength)) ||
        (utilities.IsBinaryType(sqlType) && (0 == m_maxBinaryLiteralLength)))
    {
        const korva_uint32 unitBytes =
            utilities.IsWideCharacterType(sqlType)
                ? static_cast<korva_uint32>(Support::EncodingInfo::GetNumBytesInCodeUnit(type->GetEncoding()))
                : 1;
        length = std::max(length, SIBLING_MARKER_LENGTH);
        octetLength = std::max(octetLength, length * unitBytes);
    }
    type->SetLengthOrIntervalPrecision(length);
    type->SetOctetLength(octetLength);
    SetOwnMetadata(type);
}

void AEParameter::OpenToWhatALiteralLeavesOut()
{
    if (!m_isSiblingLiteral)
    {
        return;
    }
    // A literal's digits and sign are those of its text; the value bound here has its own. It keeps
    // the literal's scale with every integer digit a decimal can have (2.20 = ? bound 18.94), and a
    // sign: 1 is written without one, -42 bound beside it is still a value.
    SqlTypeMetadata* own = GetOwnMetadata();
    if (own->IsExactNumericType())
    {
        own->SetPrecision(MAX_EXACT_PRECISION);
    }
    if (own->IsUnsigned())
    {
        own->SetIsUnsigned(false);
    }
}

void AEParameter::TypeAsSibling(const SqlTypeMetadata& in_sibling)
{
    TakeSiblingMetadata(in_sibling);
    GetOwnColumnMetadata().m_columnLength = GetOwnMetadata()->GetLengthOrIntervalPrecision();
    m_isTypedByBinding = false;
}

bool AEParameter::InferFromScalarFn(AENode* in_call)
{
    AEScalarFn* call = in_call->GetAsValueExpr()->GetAsScalarFn();
    AEValueList* arguments = call->GetArguments();
    for (korva_uint32 i = 0; (nullptr != arguments) && (i < arguments->GetChildCount()); ++i)
    {
        if (arguments->GetChild(i)->IsEquivalent(this))
        {
            if (i >= call->GetExpectedArgMetadata().size())
            {
                RaiseParameterLogicError(__LINE__);
            }
            CopyExpectedMetadata(*call->GetExpectedArgMetadata()[i]);
            return true;
        }
    }
    RaiseParameterLogicError(__LINE__);
}

void AEParameter::InferFromProcedure(AENode* in_call)
{
    AEProcedure* call = in_call->GetAsRelationalExpr()->GetAsProcedure();
    AEValueList* arguments = call->GetArguments();
    korva_uint32 position = 0;
    while ((position < arguments->GetChildCount()) && (arguments->GetChild(position) != this))
    {
        ++position;
    }
    if (position == arguments->GetChildCount())
    {
        RaiseParameterLogicError(__LINE__);
    }
    const bool callReturns = call->HasReturnValue();
    const bool procedureReturns = call->GetProcedure()->HasReturnValue();
    if (callReturns && !procedureReturns && (0 == position))
    {
        // {? = call p} for a procedure that declares no return value: the marker receives a status.
        MakeMetadata(SQL_INTEGER, false);
        m_parameterType = DSI::DSI_PARAM_OUTPUT;
        return;
    }
    if (callReturns && !procedureReturns)
    {
        --position;
    }
    else if (!callReturns && procedureReturns)
    {
        ++position;
    }
    // The expected types stand at the parameter numbers; the data store may list the parameters
    // in another order.
    std::vector<DSIExtParameterMetadata>* declared = call->GetProcedure()->GetParameters();
    const std::vector<SqlTypeMetadata*>& expected = call->GetExpectedArgMetadata();
    DSIExtParameterMetadata* description = nullptr;
    for (size_t i = 0; (nullptr != declared) && (i < declared->size()); ++i)
    {
        if (position == (*declared)[i].GetParameterNumber())
        {
            description = &(*declared)[i];
        }
    }
    if ((nullptr == description) || (position >= expected.size()) || (nullptr == expected[position]))
    {
        RaiseParameterLogicError(__LINE__);
    }
    CopyExpectedMetadata(*expected[position]);
    m_hasDefaultValue = description->HasDefaultValue();
    m_parameterType = description->GetParameterType();
    if (!description->IsUnnamed())
    {
        GetOwnColumnMetadata().m_name = description->GetName();
        GetOwnColumnMetadata().m_unnamed = false;
    }
}

void AEParameter::InitializeInsertParameter()
{
    AENode* row = GetParent();
    AEInsert* insert = row->GetParent()->GetParent()->GetAsStatement()->GetAsInsert();
    korva_uint32 position = 0;
    while ((position < row->GetChildCount()) && (row->GetChild(position) != this))
    {
        ++position;
    }
    const SqlTypeMetadata* target = nullptr;
    korva_uint32 length = 0;
    AEValueList* columns = insert->GetInsertColumns();
    if ((nullptr != columns) && (0 < columns->GetChildCount()))
    {
        if (position >= columns->GetChildCount())
        {
            RaiseParameterLogicError(__LINE__);
        }
        AEColumn* column = columns->GetChild(position)->GetAsValueExpr()->GetAsColumn();
        target = column->GetMetadata();
        length = column->GetColumnSize();
    }
    else
    {
        AETable* table = insert->GetLeftOperand();
        if (position >= table->GetColumnCount())
        {
            RaiseParameterLogicError(__LINE__);
        }
        DSI::IColumn* column = table->GetColumn(static_cast<korva_uint16>(position));
        target = column->GetMetadata();
        length = column->GetColumnMetadata()->m_columnLength;
    }
    TypeAsInsertTarget(*target, length);
}

void AEParameter::TypeAsCharacter()
{
    SqlTypeMetadata* type = MakeMetadata(SQL_VARCHAR, false);
    // A connection without a longest literal (0) would describe the marker as text of no length,
    // which refuses every value bound by the description.
    korva_uint32 length = (0 == m_maxCharLiteralLength) ? PARAMETER_TEXT_LENGTH : m_maxCharLiteralLength;
    korva_uint32 octetLength = m_maxCharLiteralLength;
    RaiseToLiteralLengths(*type, length, octetLength);
    type->SetLengthOrIntervalPrecision(length);
    type->SetOctetLength(octetLength);
    GetOwnColumnMetadata().m_columnLength = length;
    m_isTypedByBinding = false;
}

bool AEParameter::TypeAtPlace(const AENode* in_place)
{
    AENode* parent = in_place->GetParent();
    if (!m_isTypedByBinding || !m_isOpenToPlace || m_isTypingAtPlace || (nullptr == parent))
    {
        return false;
    }
    SqlTypeMetadata* sibling = nullptr;
    {
        m_isTypingAtPlace = true;
        ScopeGuard typingEnds([this]() { m_isTypingAtPlace = false; });
        sibling = GetSiblingMetadata(parent, const_cast<AENode*>(in_place), in_place);
    }
    if (nullptr == sibling)
    {
        return false;
    }
    TakeSiblingMetadata(*sibling);
    OpenToWhatALiteralLeavesOut();
    GetOwnColumnMetadata().m_columnLength = GetOwnMetadata()->GetLengthOrIntervalPrecision();
    m_isTypedAtPlace = true;
    return true;
}

void AEParameter::TypeAtPlaceAsCharacter()
{
    if (!m_isTypedByBinding || !m_isOpenToPlace)
    {
        return;
    }
    TypeAsCharacter();
    m_isTypedByBinding = true;
    m_isTypedAtPlace = true;
}

void AEParameter::TypeAsInsertTarget(const SqlTypeMetadata& in_target, korva_uint32 in_columnLength)
{
    korva_uint32 length = in_columnLength;
    korva_uint32 octetLength = length;
    const korva_int16 sqlType = in_target.GetSqlType();
    AutoPtr<SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            sqlType, in_target.IsUnsigned(), Support::TDW_BUFFER_OWNED));
    type->SetPrecision(in_target.GetPrecision());
    type->SetScale(in_target.GetScale());
    if (ParameterTypeUtilities().IsIntervalType(sqlType))
    {
        length = in_target.GetLengthOrIntervalPrecision();
    }
    else
    {
        RaiseToLiteralLengths(*type, length, octetLength);
    }
    type->SetLengthOrIntervalPrecision(length);
    type->SetOctetLength(octetLength);
    SetOwnMetadata(type);
}

void AEParameter::InitializeMetadata()
{
    AENode* parent = GetParent();
    if ((nullptr != parent) && (AE_NT_VALUE_LIST == parent->GetNodeType()) &&
        (nullptr != parent->GetParent()))
    {
        AENode* owner = parent->GetParent();
        switch (owner->GetNodeType())
        {
        case AE_NT_SCALAR_FN:
            InferFromScalarFn(owner);
            return;
        case AE_NT_PROCEDURE:
            InferFromProcedure(owner);
            return;
        case AE_NT_TABLE_CONSTRUCTOR:
            if ((nullptr != owner->GetParent()) && (AE_NT_INSERT == owner->GetParent()->GetNodeType()))
            {
                InitializeInsertParameter();
                return;
            }
            break;
        default:
            break;
        }
    }
    if ((nullptr != parent) && (AE_NT_TOP == parent->GetNodeType()))
    {
        // A row count, or a percentage of the rows.
        const bool isPercent = parent->GetAsRelationalExpr()->GetAsTop()->IsPercent();
        MakeMetadata(isPercent ? SQL_DOUBLE : SQL_BIGINT, true);
        return;
    }
    if ((nullptr != parent) && (AE_NT_TOP_N_SORT == parent->GetNodeType()))
    {
        // TOP with ORDER BY: typed as any TOP's count.
        const bool isPercent = static_cast<AETopNSort*>(parent->GetAsRelationalExpr())->IsPercent();
        MakeMetadata(isPercent ? SQL_DOUBLE : SQL_BIGINT, true);
        return;
    }
    m_isSiblingLiteral = false;
    SqlTypeMetadata* sibling = nullptr;
    if (nullptr != parent)
    {
        m_isInitializing = true;
        ScopeGuard initializingEnds([this]() { m_isInitializing = false; });
        sibling = GetSiblingMetadata(parent, this);
    }
    if (nullptr != sibling)
    {
        TakeSiblingMetadata(*sibling);
        OpenToWhatALiteralLeavesOut();
        return;
    }
    // Nothing beside the marker gives a type: it is described as INTEGER until an execution
    // gives it the type the application binds.
    MakeMetadata(SQL_INTEGER, false);
    m_isTypedByBinding = true;
}

SqlTypeMetadata* AEParameter::SiblingValueMetadata(AENode* in_value)
{
    if (nullptr == in_value)
    {
        return nullptr;
    }
    const AENode* value = in_value;
    while ((AE_NT_NEGATE == value->GetNodeType()) && (1 == value->GetChildCount()))
    {
        value = value->GetChild(0);
    }
    m_isSiblingLiteral = (AE_NT_LITERAL == value->GetNodeType());
    return in_value->GetAsValueExpr()->GetMetadata();
}

SqlTypeMetadata* AEParameter::GetSiblingMetadata(AENode* in_node, AENode* in_from)
{
    return GetSiblingMetadata(in_node, in_from, this);
}

SqlTypeMetadata* AEParameter::GetSiblingMetadata(AENode* in_node, AENode* in_from, const AENode* in_place)
{
    switch (in_node->GetNodeType())
    {
    case AE_NT_IN_PREDICATE:
    case AE_NT_QUANTIFIED_COMPARISON:
        if (in_node->GetChild(1)->IsRelationalExpr())
        {
            // x IN (SELECT ...), x > ALL (SELECT ...): the subquery's column at the value's place.
            AENode* values = in_node->GetChild(0);
            korva_uint32 position = 0;
            while ((position < values->GetChildCount()) && (values->GetChild(position) != in_from))
            {
                ++position;
            }
            return SubQueryColumnMetadata(in_node->GetChild(1), (values == in_from) ? 0 : position);
        }
        [[fallthrough]];
    case AE_NT_COMPARISON:
    case AE_NT_LIKE_PREDICATE:
    case AE_NT_ADD:
    case AE_NT_DIVIDE:
    case AE_NT_MULTIPLY:
    case AE_NT_SUBTRACT:
    {
        AENode* other = in_node->GetChild(0);
        if (other == in_from)
        {
            other = in_node->GetChild(1);
        }
        if (IsUntypedValue(other))
        {
            return nullptr;
        }
        if (AE_NT_VALUE_LIST == other->GetNodeType())
        {
            return GetSiblingMetadata(other, in_node, in_place);
        }
        return SiblingValueMetadata(other);
    }
    case AE_NT_NEGATE:
    case AE_NT_RENAME:
        return (nullptr == in_node->GetParent())
                   ? nullptr
                   : GetSiblingMetadata(in_node->GetParent(), in_node, in_place);
    case AE_NT_SUB_QUERY:
    case AE_NT_TOP:
    case AE_NT_TOP_N_SORT:
        return nullptr;
    case AE_NT_AGGR_FUNCTION:
        // SUM(?) and the like: nothing beside the marker tells its type.
        return nullptr;
    case AE_NT_SIMPLE_CASE:
    {
        AESimpleCase* simpleCase = in_node->GetAsValueExpr()->GetAsSimpleCase();
        if ((3 == in_node->GetChildCount()) && (in_node->GetChild(2) == in_place))
        {
            return GetSiblingMetadata(in_node->GetChild(1), const_cast<AENode*>(in_place), in_place);
        }
        // The operand: it is compared with the WHEN values.
        return simpleCase->GetWhenClauseMetadata();
    }
    case AE_NT_SIMPLE_WHEN_CLAUSE:
    {
        AESimpleCase* simpleCase = in_node->GetParent()->GetParent()->GetAsValueExpr()->GetAsSimpleCase();
        if (in_node->GetChild(0) == in_place)
        {
            // A WHEN value is compared with the operand; an operand that is a parameter too says
            // nothing (it is typed from the WHEN values).
            AEValueExpr* operand = simpleCase->GetCaseOperand();
            return IsUntypedValue(operand) ? nullptr : SiblingValueMetadata(operand);
        }
        // A THEN value: another THEN value of the CASE, else the ELSE.
        SqlTypeMetadata* sibling = GetSiblingMetadata(simpleCase->GetWhenClauseList(), in_node, in_place);
        if ((nullptr == sibling) && simpleCase->HasElseClause() &&
            !IsUntypedValue(simpleCase->GetElseClause()))
        {
            sibling = SiblingValueMetadata(simpleCase->GetElseClause());
        }
        return sibling;
    }
    case AE_NT_VALUE_LIST:
    {
        AENode* owner = in_node->GetParent();
        const bool isRowSource = (nullptr != owner) && ((AE_NT_AGGREGATE == owner->GetNodeType()) ||
                                                        (AE_NT_PROJECT == owner->GetNodeType()) ||
                                                        (AE_NT_SELECT == owner->GetNodeType()));
        if (!isRowSource)
        {
            for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
            {
                AENode* member = in_node->GetChild(i);
                if ((member != in_from) && !IsUntypedSibling(member))
                {
                    return SiblingValueMetadata(member);
                }
            }
        }
        if ((nullptr == owner) || (owner == in_from))
        {
            return nullptr;
        }
        if ((AE_NT_COMPARISON == owner->GetNodeType()) || (AE_NT_IN_PREDICATE == owner->GetNodeType()) ||
            (AE_NT_QUANTIFIED_COMPARISON == owner->GetNodeType()))
        {
            return GetSiblingMetadata(owner, in_node, in_place);
        }
        return nullptr;
    }
    case AE_NT_SET_CLAUSE:
        return in_node->GetChild(0)->GetAsValueExpr()->GetMetadata();
    case AE_NT_SEARCHED_CASE:
        // The ELSE value: typed as the THEN values.
        return SiblingValueMetadata(
            SearchedCaseTypedBranch(in_node->GetAsValueExpr()->GetAsSearchedCase(), in_from));
    case AE_NT_SEARCHED_WHEN_CLAUSE:
    {
        // A THEN value: another THEN value of the CASE, else the ELSE (a COALESCE argument takes
        // the type of the other arguments this way).
        AENode* clauses = in_node->GetParent();
        AENode* owner = (nullptr == clauses) ? nullptr : clauses->GetParent();
        if ((in_node->GetChild(1) != in_from) || (nullptr == owner) ||
            (AE_NT_SEARCHED_CASE != owner->GetNodeType()))
        {
            return nullptr;
        }
        return SiblingValueMetadata(
            SearchedCaseTypedBranch(owner->GetAsValueExpr()->GetAsSearchedCase(), in_node));
    }
    default:
        // No rule for this place: the marker takes the type the application binds.
        return nullptr;
    }
}

} // namespace SQLEngine
} // namespace Korva
