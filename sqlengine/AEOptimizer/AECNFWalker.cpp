/*
 * Steps through the clauses of an AND tree without a stack, finding the successor of a clause by
 * climbing parent links. The successor is worked out when a clause is handed out, so
 * RemoveCurClause can dissolve the AND around the current clause without losing the walk.
 */
#include "sqlengine/AEOptimizer/AECNFWalker.h"

#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const CNFWALKER_PATH = "AEOptimizer/AECNFWalker";

// Anything but an AND is one clause, an OR included: AND(AND(a, b), c) gives 3.
korva_uint32 CountCNFClauses(const AEBooleanExpr* in_node)
{
    if (AE_NT_AND != in_node->GetNodeType())
    {
        return 1;
    }
    const AEAnd* conjunction = in_node->GetAsAnd();
    return CountCNFClauses(conjunction->GetLeftOperand()) + CountCNFClauses(conjunction->GetRightOperand());
}
} // namespace

AECNFWalker::AECNFWalker(AutoPtr<AEBooleanExpr>& io_condition)
    : m_condition(io_condition), m_curClause(nullptr), m_nextClause(nullptr)
{
    if (m_condition.IsNull())
    {
        PSThrow::InvalidArgument(CNFWALKER_PATH, __LINE__);
    }
    m_nextClause = FindLeftMostClause(m_condition.Get());
}

AEBooleanExpr* AECNFWalker::FindLeftMostClause(AEBooleanExpr* in_node)
{
    AEBooleanExpr* node = in_node;
    while (AE_NT_AND == node->GetNodeType())
    {
        node = node->GetAsAnd()->GetLeftOperand();
    }
    return node;
}

AEBooleanExpr* AECNFWalker::GetNextClause()
{
    if (nullptr == m_nextClause)
    {
        PSThrow::InvalidOperation("GetNextClause", CNFWALKER_PATH, __LINE__);
    }
    m_curClause = m_nextClause;
    PrepareNextClause();
    return m_curClause;
}

// Climbs until the node is a left operand; the next clause is then the leftmost one on the right.
// In AND(AND(a, b), c), b is a right operand, so the climb goes on to the inner AND, and c
// follows. Reaching the top of the condition means no clause is left.
void AECNFWalker::PrepareNextClause()
{
    m_nextClause = nullptr;
    AEBooleanExpr* node = m_curClause;
    while (node != m_condition.Get())
    {
        AEAnd* parent = node->GetParent()->GetAsBooleanExpr()->GetAsAnd();
        if (parent->GetRightOperand() != node)
        {
            m_nextClause = FindLeftMostClause(parent->GetRightOperand());
            return;
        }
        node = parent;
    }
}

AutoPtr<AEBooleanExpr> AECNFWalker::RemoveCurClause()
{
    if (nullptr == m_curClause)
    {
        PSThrow::InvalidOperation("RemoveCurClause", CNFWALKER_PATH, __LINE__);
    }
    AEBooleanExpr* clause = m_curClause;
    // Cleared at once, so a second removal needs another GetNextClause first.
    m_curClause = nullptr;
    if (clause == m_condition.Get())
    {
        return AutoPtr<AEBooleanExpr>(m_condition.Detach());
    }
    AEAnd* conjunction = clause->GetParent()->GetAsBooleanExpr()->GetAsAnd();
    bool isLeft = (conjunction->GetLeftOperand() == clause);
    AutoPtr<AEBooleanExpr> result = isLeft ? conjunction->TakeLeftOperand() : conjunction->TakeRightOperand();
    AutoPtr<AEBooleanExpr> sibling =
        isLeft ? conjunction->TakeRightOperand() : conjunction->TakeLeftOperand();
    if (conjunction == m_condition.Get())
    {
        // The sibling becomes the whole condition, under whatever held the dissolved AND.
        sibling->SetParent(conjunction->GetParent());
        // The assignment deletes the dissolved AND, which is why its parent is read before it.
        m_condition = sibling;
        return result;
    }
    AEAnd* outer = conjunction->GetParent()->GetAsBooleanExpr()->GetAsAnd();
    if (outer->GetLeftOperand() == conjunction)
    {
        // The sibling takes the side its AND had, which keeps the clause order: removing a from
        // AND(AND(a, b), c) leaves AND(b, c). The emptied AND is deleted at the end of the block.
        AutoPtr<AEBooleanExpr> emptied = outer->TakeLeftOperand();
        outer->SetLeftOperand(sibling);
    }
    else
    {
        AutoPtr<AEBooleanExpr> emptied = outer->TakeRightOperand();
        outer->SetRightOperand(sibling);
    }
    return result;
}

void AECNFWalker::RemoveAll()
{
    // Both pointers lead into the tree that is about to be deleted.
    m_curClause = nullptr;
    m_nextClause = nullptr;
    m_condition = AutoPtr<AEBooleanExpr>();
}

void AECNFWalker::Reset()
{
    m_curClause = nullptr;
    m_nextClause = m_condition.IsNull() ? nullptr : FindLeftMostClause(m_condition.Get());
}

korva_uint32 AECNFWalker::GetClauseCount() const
{
    return m_condition.IsNull() ? 0 : CountCNFClauses(m_condition.Get());
}

} // namespace SQLEngine
} // namespace Korva
