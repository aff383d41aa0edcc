/*
 * Turns the kind of a condition into a call on the matching handler operation. Passdown lets the
 * condition pick the Visit method through AcceptVisitor; that method stores the handler's answer
 * in m_result, which Passdown then returns. The member is needed because the Visit methods return
 * nothing.
 */
#include "sqlengine/DSIExtBooleanExprPassdownVisitor.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "sqlengine/DSIExtAbstractBooleanExprHandler.h"

namespace Korva
{
namespace SQLEngine
{
bool DSIExtBooleanExprPassdownVisitor::Passdown(AEBooleanExpr* in_condition)
{
    // Refusal is the starting answer. A condition whose kind has no Visit method here leaves
    // m_result unwritten, and without this reset a reused visitor could return the answer for the
    // previous condition.
    m_result = false;
    in_condition->AcceptVisitor(*this);
    return m_result;
}

void DSIExtBooleanExprPassdownVisitor::VisitAnd(AEAnd* in_node)
{
    // Only the AND node itself is handed over; visiting its operands is left to the handler.
    m_result = m_handler->PassdownAnd(in_node);
}

void DSIExtBooleanExprPassdownVisitor::VisitComparison(AEComparison* in_node)
{
    m_result = m_handler->PassdownComparison(in_node);
}

void DSIExtBooleanExprPassdownVisitor::VisitExistsPredicate(AEExistsPredicate* in_node)
{
    m_result = m_handler->PassdownExistsPredicate(in_node);
}

void DSIExtBooleanExprPassdownVisitor::VisitInPredicate(AEInPredicate* in_node)
{
    m_result = m_handler->PassdownInPredicate(in_node);
}

void DSIExtBooleanExprPassdownVisitor::VisitLikePredicate(AELikePredicate* in_node)
{
    m_result = m_handler->PassdownLikePredicate(in_node);
}

void DSIExtBooleanExprPassdownVisitor::VisitNot(AENot* in_node)
{
    m_result = m_handler->PassdownNot(in_node);
}

void DSIExtBooleanExprPassdownVisitor::VisitNullPredicate(AENullPredicate* in_node)
{
    m_result = m_handler->PassdownNullPredicate(in_node);
}

void DSIExtBooleanExprPassdownVisitor::VisitOr(AEOr* in_node)
{
    m_result = m_handler->PassdownOr(in_node);
}

void DSIExtBooleanExprPassdownVisitor::VisitQuantifiedComparison(AEQuantifiedComparison* in_node)
{
    m_result = m_handler->PassdownQuantifiedComparison(in_node);
}

} // namespace SQLEngine
} // namespace Korva
