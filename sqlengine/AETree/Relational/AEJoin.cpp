/*
 * Join node of a given type whose condition may be supplied at construction or later. Built
 * without one, it is incomplete until SetJoinCond is called, and Validate rejects it in that
 * state; TakeJoinCond hands the condition out again. Whenever the node receives or clones a
 * condition, it sets itself as the parent. Column questions go to AEJoinedColumns, which lays the
 * left operand's columns before the right's.
 */
#include "SQLEngine/AETree/Relational/AEJoin.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/AETree/Relational/AEJoinedColumns.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;

namespace
{
const char* const SOURCE_PATH = "AETree/Relational/AEJoin";

// Both public ways of building a join call this, which lets GetLogString index its name table
// without a test. The unsigned cast also catches negative values.
void CheckJoinType(AEJoinType in_joinType)
{
    if (static_cast<korva_uint32>(in_joinType) > AE_FULL_OUTER_JOIN)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
}
} // namespace

AEJoin::AEJoin(AEJoinType in_joinType, AutoPtr<AERelationalExpr> in_left, AutoPtr<AERelationalExpr> in_right,
               AutoPtr<AEBooleanExpr> in_joinCond)
    : AEBinaryRelationalExpr(in_left, in_right), m_joinType(in_joinType), m_joinCond(in_joinCond)
{
    CheckJoinType(m_joinType);
    // This overload promises a complete join, so null is an error; a caller that has no condition
    // yet uses the overload without that parameter.
    if (m_joinCond.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    m_joinCond->SetParent(this);
}

AEJoin::AEJoin(AEJoinType in_joinType, AutoPtr<AERelationalExpr> in_left, AutoPtr<AERelationalExpr> in_right)
    : AEBinaryRelationalExpr(in_left, in_right), m_joinType(in_joinType)
{
    CheckJoinType(m_joinType);
}

AEJoin::AEJoin(const AEJoin& in_other)
    : AEBinaryRelationalExpr(in_other), m_joinType(in_other.m_joinType),
      m_joinCond(AEOperandPtr::CloneOf(in_other.m_joinCond))
{
    // A join can be copied before its condition is set, and the copy is then just as incomplete. A
    // cloned condition must point to this join and not to the source.
    if (!m_joinCond.IsNull())
    {
        m_joinCond->SetParent(this);
    }
}

AEJoin::~AEJoin() {}

void AEJoin::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitJoin(this);
}

AEJoin* AEJoin::Clone() const
{
    return new AEJoin(*this);
}

korva_wstring AEJoin::GetLogString() const
{
    // Indexed by m_joinType, so the names must stay in the order of AEJoinType, with
    // AE_FULL_OUTER_JOIN as the last.
    static const char* const NAMES[] = {"AE_INNER_JOIN", "AE_LEFT_OUTER_JOIN", "AE_RIGHT_OUTER_JOIN",
                                        "AE_FULL_OUTER_JOIN"};
    return korva_wstring("AEJoin: ") + korva_wstring(NAMES[m_joinType]);
}

AENode* AEJoin::GetChild(korva_uint32 in_index)
{
    // Goes through the const overload to keep a single switch. Naming the class in the call
    // bypasses virtual dispatch, so an override in a derived class is not consulted.
    return const_cast<AENode*>(static_cast<const AEJoin*>(this)->AEJoin::GetChild(in_index));
}

const AENode* AEJoin::GetChild(korva_uint32 in_index) const
{
    switch (in_index)
    {
    case 0:
        return GetLeftOperand();
    case 1:
        return GetRightOperand();
    case 2:
        // Null while the join still waits for its condition, so callers walking an unvalidated
        // tree must allow for that.
        return m_joinCond.Get();
    default:
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
}

void AEJoin::Validate()
{
    // Own children are checked first, so the base validation runs only on a join that has both
    // operands and a condition.
    if ((nullptr == GetLeftOperand()) || (nullptr == GetRightOperand()) || m_joinCond.IsNull())
    {
        AEInvalidAetException::Raise(SOURCE_PATH, __LINE__);
    }
    AEBinaryRelationalExpr::Validate();
}

korva_uint16 AEJoin::GetColumnCount()
{
    return AEJoinedColumns::GetColumnCount(*this, SOURCE_PATH);
}

DSI::IColumn* AEJoin::GetColumn(korva_uint16 in_column)
{
    return AEJoinedColumns::GetColumn(*this, in_column, SOURCE_PATH);
}

bool AEJoin::FindQColumn(const AEQColumnName& in_name, bool in_isCaseSensitive, AEColumnInfo& out_info)
{
    return AEJoinedColumns::FindQColumn(*this, in_name, in_isCaseSensitive, out_info, SOURCE_PATH);
}

void AEJoin::SetDataNeeded(korva_uint16 in_column, bool in_isNeeded)
{
    AEJoinedColumns::SetDataNeeded(*this, in_column, in_isNeeded, SOURCE_PATH);
}

void AEJoin::SetJoinCond(AutoPtr<AEBooleanExpr> in_joinCond)
{
    if (in_joinCond.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    // A condition is never silently replaced: a second call raises InvalidOperation while one is
    // held. Both checks come before the assignment, so a failed call leaves the join's condition
    // as it was.
    if (!m_joinCond.IsNull())
    {
        PSThrow::InvalidOperation("SetJoinCond", SOURCE_PATH, __LINE__);
    }
    m_joinCond = in_joinCond;
    m_joinCond->SetParent(this);
}

// Passes ownership to the caller. Calling it on a join without a condition is an error and does
// not return null.
AutoPtr<AEBooleanExpr> AEJoin::TakeJoinCond()
{
    if (m_joinCond.IsNull())
    {
        PSThrow::InvalidOperation("TakeJoinCond", SOURCE_PATH, __LINE__);
    }
    return AEOperandPtr::Take(m_joinCond);
}

} // namespace SQLEngine
} // namespace Korva
