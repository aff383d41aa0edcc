/*
 * Represents CASE operand WHEN value THEN result, with an optional ELSE. Two kinds of type are
 * worked out: one comparison type for each WHEN value against the operand, and one result type
 * over the branches. InitializeMetadata does both and needs the operand and the WHEN list in
 * place, while the setters here only store their part. GetWhenClauseMetadata separately finds a
 * common type for the WHEN values and caches it. The coercion handler is asked first for
 * comparison types, with the AEMetadataUtils rules as fallback.
 */
#include "SQLEngine/AETree/Value/AESimpleCase.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/Value/AESimpleWhenClause.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/AETree/Value/AECaseResultType.h"
#include "sqlengine/ICoercionHandler.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;
using Support::SqlTypeMetadata;

namespace
{
const char* const SOURCE_PATH = "AETree/Value/AESimpleCase";

// Every entry of the list has to be a simple WHEN clause, because the callers use the returned
// pointer without a check.
AESimpleWhenClause* SimpleCaseClause(AEValueList& in_list, korva_uint32 in_index)
{
    return in_list.GetChild(in_index)->GetAsValueExpr()->GetAsSimpleWhenClause();
}

// The left operand is the value compared with the CASE operand, not the THEN result.
AEValueExpr* SimpleCaseWhenValue(AEValueList& in_list, korva_uint32 in_index)
{
    return SimpleCaseClause(in_list, in_index)->GetLeftOperand();
}
} // namespace

AESimpleCase::AESimpleCase(SharedPtr<AEValueExpr> in_caseOperand, AutoPtr<AEValueList>& in_whenClauses,
                           SharedPtr<AEValueExpr> in_else, ICoercionHandler* in_coercionHandler)
    : m_coercionHandler(in_coercionHandler)
{
    SetCaseOperand(in_caseOperand);
    SetWhenClauseList(in_whenClauses);
    if (!in_else.IsNull())
    {
        SetElseClause(in_else);
    }
    // Typing waits until all parts are set, so it runs once and sees the ELSE together with the
    // THEN values.
    InitializeMetadata();
}

// Only the operand, the clauses and the ELSE are cloned. The comparison types are owned through
// raw pointers, so the copy builds its own set in InitializeMetadata instead of sharing them. The
// cached type of the WHEN values is not carried over either; it is made when first asked for.
AESimpleCase::AESimpleCase(const AESimpleCase& in_other)
    : AEValueExpr(in_other), m_coercionHandler(in_other.m_coercionHandler)
{
    SetCaseOperand(SharedPtr<AEValueExpr>(in_other.GetCaseOperand()->Clone()));
    if (in_other.m_whenClauses.IsNull())
    {
        PSThrow::InvalidOperation("Clone", SOURCE_PATH, __LINE__);
    }
    SetWhenClauseList(AutoPtr<AEValueList>(in_other.m_whenClauses->Clone()));
    if (!in_other.m_else.IsNull())
    {
        SetElseClause(SharedPtr<AEValueExpr>(in_other.m_else->Clone()));
    }
    InitializeMetadata();
}

AESimpleCase::~AESimpleCase()
{
    ClearComparisonMetadata();
}

// The vectors are emptied after the deletes, so a later call, such as the one from the destructor,
// does not free the same entries twice.
void AESimpleCase::ClearComparisonMetadata()
{
    for (SqlTypeMetadata* type : m_comparisonMetadata)
    {
        delete type;
    }
    for (DSI::DSIColumnMetadata* column : m_comparisonColumnMetadata)
    {
        delete column;
    }
    m_comparisonMetadata.clear();
    m_comparisonColumnMetadata.clear();
}

void AESimpleCase::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSimpleCase(this);
}

AESimpleCase* AESimpleCase::Clone() const
{
    return new AESimpleCase(*this);
}

Support::korva_wstring AESimpleCase::GetLogString() const
{
    return Support::korva_wstring("AESimpleCase");
}

// Operand and WHEN list are counted even while taken out; only the ELSE changes the number.
korva_uint32 AESimpleCase::GetChildCount() const
{
    return m_else.IsNull() ? 2 : 3;
}

AENode* AESimpleCase::GetChild(korva_uint32 in_index)
{
    return const_cast<AENode*>(static_cast<const AESimpleCase*>(this)->GetChild(in_index));
}

// The order is operand, WHEN list, ELSE. Index 2 is valid only with an ELSE; without one it raises
// InvalidArgument just like index 3.
const AENode* AESimpleCase::GetChild(korva_uint32 in_index) const
{
    switch (in_index)
    {
    case 0:
        return m_caseOperand.Get();
    case 1:
        return m_whenClauses.Get();
    case 2:
        if (!m_else.IsNull())
        {
            return m_else.Get();
        }
        break;
    default:
        break;
    }
    PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
}

// Refuses a second operand until TakeCaseOperand has emptied the slot. Nothing is typed here, so
// the comparison and result types stay as they were until InitializeMetadata runs.
void AESimpleCase::SetCaseOperand(SharedPtr<AEValueExpr> in_caseOperand)
{
    if (in_caseOperand.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    if (!m_caseOperand.IsNull())
    {
        PSThrow::InvalidOperation("SetCaseOperand", SOURCE_PATH, __LINE__);
    }
    m_caseOperand = in_caseOperand;
    m_caseOperand->SetParent(this);
}

void AESimpleCase::SetWhenClauseList(AutoPtr<AEValueList> in_whenClauses)
{
    // A CASE has at least one WHEN; an empty list leaves nothing to compare or to type.
    if (in_whenClauses.IsNull() || (0 == in_whenClauses->GetChildCount()))
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    if (!m_whenClauses.IsNull())
    {
        PSThrow::InvalidOperation("SetWhenClauseList", SOURCE_PATH, __LINE__);
    }
    m_whenClauses = in_whenClauses;
    m_whenClauses->SetParent(this);
}

void AESimpleCase::SetElseClause(SharedPtr<AEValueExpr> in_else)
{
    if (in_else.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    if (!m_else.IsNull())
    {
        PSThrow::InvalidOperation("SetElseClause", SOURCE_PATH, __LINE__);
    }
    m_else = in_else;
    m_else->SetParent(this);
}

SharedPtr<AEValueExpr> AESimpleCase::TakeCaseOperand()
{
    if (m_caseOperand.IsNull())
    {
        PSThrow::InvalidOperation("TakeCaseOperand", SOURCE_PATH, __LINE__);
    }
    SharedPtr<AEValueExpr> taken(m_caseOperand);
    // The local copy shares ownership, so the member is reset to make the node let go of the
    // operand.
    m_caseOperand = SharedPtr<AEValueExpr>();
    return taken;
}

AutoPtr<AEValueList> AESimpleCase::TakeWhenClauseList()
{
    if (m_whenClauses.IsNull())
    {
        PSThrow::InvalidOperation("TakeWhenClauseList", SOURCE_PATH, __LINE__);
    }
    // Here the copy itself empties the member, since an AutoPtr has a single owner.
    AutoPtr<AEValueList> taken(m_whenClauses);
    return taken;
}

SharedPtr<AEValueExpr> AESimpleCase::TakeElseClause()
{
    if (m_else.IsNull())
    {
        PSThrow::InvalidOperation("TakeElseClause", SOURCE_PATH, __LINE__);
    }
    SharedPtr<AEValueExpr> taken(m_else);
    m_else = SharedPtr<AEValueExpr>();
    return taken;
}

AEValueExpr* AESimpleCase::GetCaseOperand() const
{
    if (m_caseOperand.IsNull())
    {
        PSThrow::InvalidOperation("GetCaseOperand", SOURCE_PATH, __LINE__);
    }
    return m_caseOperand.Get();
}

AEValueExpr* AESimpleCase::GetElseClause() const
{
    if (m_else.IsNull())
    {
        PSThrow::InvalidOperation("GetElseClause", SOURCE_PATH, __LINE__);
    }
    return m_else.Get();
}

// Works out how one WHEN value is compared with the operand. Both outputs are assigned at the very
// end, so a throw on the way leaves them as the caller set them. On return the caller owns both
// objects.
void AESimpleCase::CoerceComparisionMetadata(AEValueExpr* in_whenValue,
                                             DSI::DSIColumnMetadata*& out_columnMetadata,
                                             SqlTypeMetadata*& out_metadata)
{
    AEValueExpr* operand = GetCaseOperand();
    const SqlTypeMetadata& operandType = *operand->GetMetadata();
    AutoPtr<SqlTypeMetadata> type(m_coercionHandler->CoerceComparisonType(
        operandType, *in_whenValue->GetMetadata(), operand->GetColumnSize(), in_whenValue->GetColumnSize()));
    // No type from the handler means that the choice is made here, so type is set before it is
    // read for the column metadata below.
    if (type.IsNull())
    {
        // WHEN NULL never matches; the comparison keeps the operand's own type.
        type = (AE_NT_NULL == in_whenValue->GetNodeType())
                   ? AEUtils::CloneMetadata(operandType)
                   : AEMetadataUtils::CoerceComparisonType(operand, in_whenValue);
    }
    AutoPtr<DSI::DSIColumnMetadata> column(new DSI::DSIColumnMetadata());
    // The handler fills the column metadata first, then the general rules work on the same object.
    // They need the final comparison type, so this cannot move above the choice of type.
    m_coercionHandler->CoerceOtherColumnMetadata(*operand->GetColumnMetadata(),
                                                 *in_whenValue->GetColumnMetadata(), *column);
    AEMetadataUtils::CoerceColumnMetadata(SE_OP_COMPARISON, type->GetSqlType(), !type->IsUnsigned(),
                                          *operand->GetColumnMetadata(), *in_whenValue->GetColumnMetadata(),
                                          *column);
    out_columnMetadata = column.Detach();
    out_metadata = type.Detach();
}

// Builds the comparison types, one for each clause, and then the result type, and stores them
// together at the end. It may run again on a typed node, because the old set is freed before the
// new one goes in.
void AESimpleCase::InitializeMetadata()
{
    if (m_whenClauses.IsNull())
    {
        PSThrow::InvalidOperation("InitializeMetadata", SOURCE_PATH, __LINE__);
    }
    const korva_uint32 count = m_whenClauses->GetChildCount();

    // Everything is made aside first, so a refused CASE keeps what it had.
    std::vector<std::unique_ptr<SqlTypeMetadata>> types;
    std::vector<std::unique_ptr<DSI::DSIColumnMetadata>> columns;
    std::vector<AEValueExpr*> branches;
    for (korva_uint32 i = 0; i < count; ++i)
    {
        DSI::DSIColumnMetadata* column = nullptr;
        SqlTypeMetadata* type = nullptr;
        CoerceComparisionMetadata(SimpleCaseWhenValue(*m_whenClauses, i), column, type);
        // The unique_ptr vectors own the new objects until they are stored, so they are freed if a
        // later clause or Derive throws.
        columns.emplace_back(column);
        types.emplace_back(type);
        // The whole clause goes in as the branch. Its WHEN value matters to the comparison above,
        // not to the result type.
        branches.push_back(SimpleCaseClause(*m_whenClauses, i));
    }
    if (!m_else.IsNull())
    {
        branches.push_back(m_else.Get());
    }
    AutoPtr<SqlTypeMetadata> resultType;
    DSI::DSIColumnMetadata resultColumn;
    AECaseResultType::Derive(m_coercionHandler, branches, !m_else.IsNull(), resultType, resultColumn);

    // Derive was the last step that could refuse the CASE, so the old comparison types are given
    // up only now.
    ClearComparisonMetadata();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        m_comparisonMetadata.push_back(types[i].release());
        m_comparisonColumnMetadata.push_back(columns[i].release());
        // Entry i in both vectors belongs to clause i: with two WHENs, clause 1 receives the type
        // at index 1. The node keeps ownership of the type it hands over.
        SimpleCaseClause(*m_whenClauses, i)->SetComparisonMetadata(m_comparisonMetadata.back());
    }
    GetOwnColumnMetadata() = resultColumn;
    SetOwnMetadata(resultType);
}

// The first call computes the type and later calls return the same object. The node owns it, so
// callers must not delete it.
SqlTypeMetadata* AESimpleCase::GetWhenClauseMetadata()
{
    if (!m_whenClauseMetadata.IsNull())
    {
        return m_whenClauseMetadata.Get();
    }
    if (m_whenClauses.IsNull())
    {
        PSThrow::InvalidOperation("GetWhenClauseMetadata", SOURCE_PATH, __LINE__);
    }
    // The operand is compared with the WHEN values, so their common type is what it must hold.
    // A bare NULL says nothing about that type and is passed over while another value speaks.
    std::vector<AEValueExpr*> values;
    for (korva_uint32 i = 0; i < m_whenClauses->GetChildCount(); ++i)
    {
        AEValueExpr* value = SimpleCaseWhenValue(*m_whenClauses, i);
        if (AE_NT_NULL != value->GetNodeType())
        {
            values.push_back(value);
        }
    }
    // When the WHEN values are all bare NULLs, the first of them supplies the type, so front()
    // below has an element to read. The list itself is not empty, as SetWhenClauseList refuses
    // that.
    if (values.empty())
    {
        values.push_back(SimpleCaseWhenValue(*m_whenClauses, 0));
    }
    // Works on a clone, because the type read from the value belongs to that value's node.
    AutoPtr<SqlTypeMetadata> working = AEUtils::CloneMetadata(*values.front()->GetMetadata());
    const korva_uint32 referenceSize = values.front()->GetColumnSize();
    // Folds the values into one type from left to right. For an INTEGER, a NULL and a DOUBLE value
    // the NULL is already gone, so INTEGER is first coerced with its own clone and DOUBLE then
    // with that outcome. A single value also goes through one round, which lets the handler adjust
    // it.
    for (AEValueExpr* value : values)
    {
        const SqlTypeMetadata& type = *value->GetMetadata();
        AutoPtr<SqlTypeMetadata> next(
            m_coercionHandler->CoerceComparisonType(type, *working, value->GetColumnSize(), referenceSize));
        if (next.IsNull())
        {
            // This fallback compares the types alone, since the working type is a mix of several
            // values and has no expression of its own.
            next = AEMetadataUtils::CoerceComparisonType(type, *working, false, false);
        }
        working = next;
    }
    // The cache is filled only after the loop is done, so a throw on the way leaves it empty and
    // the next call starts afresh.
    m_whenClauseMetadata = working;
    return m_whenClauseMetadata.Get();
}

} // namespace SQLEngine
} // namespace Korva
