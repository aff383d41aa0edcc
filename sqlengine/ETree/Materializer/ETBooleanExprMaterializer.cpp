/*
 * Materializes a boolean node by double dispatch: Materialize sends itself as a visitor to the
 * node, the node calls the Visit method for its kind, and that method asks the shared materializer
 * for the execution tree. Visit methods return nothing, so the tree travels back through m_result,
 * which is filled during the visit and emptied before Materialize returns.
 */
#include "sqlengine/ETree/Materializer/ETBooleanExprMaterializer.h"

#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AELikePredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
ETBooleanExprMaterializer::ETBooleanExprMaterializer(ETMaterializer* in_materializer)
    : m_materializer(in_materializer)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument("ETree/ETBooleanExprMaterializer", __LINE__);
    }
}

ETBooleanExprMaterializer::~ETBooleanExprMaterializer() {}

Support::AutoPtr<ETBooleanExpr> ETBooleanExprMaterializer::Materialize(AEBooleanExpr* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument("ETree/ETBooleanExprMaterializer", __LINE__);
    }
    in_node->AcceptVisitor(*this);
    // Recorded while m_result still holds the tree. The node gets a plain pointer, and the caller
    // owns the tree.
    in_node->SetMaterializedExpr(m_result.Get());
    Support::AutoPtr<ETBooleanExpr> result(m_result);
    // Leaves no tree behind, so a later visit that assigns nothing cannot hand out this one again.
    m_result = Support::AutoPtr<ETBooleanExpr>();
    return result;
}

void ETBooleanExprMaterializer::VisitAnd(AEAnd* in_node)
{
    // m_result is assigned only after the materializer has returned, so work on the operands
    // cannot overwrite this node's tree. The other Visit methods follow the same order.
    m_result = m_materializer->MaterializeAnd(in_node);
}

void ETBooleanExprMaterializer::VisitBooleanTrue(AEBooleanTrue* in_node)
{
    m_result = m_materializer->MaterializeBooleanTrue(in_node);
}

void ETBooleanExprMaterializer::VisitComparison(AEComparison* in_node)
{
    m_result = m_materializer->MaterializeComparison(in_node);
}

void ETBooleanExprMaterializer::VisitExistsPredicate(AEExistsPredicate* in_node)
{
    m_result = m_materializer->MaterializeExistsPredicate(in_node);
}

void ETBooleanExprMaterializer::VisitInPredicate(AEInPredicate* in_node)
{
    m_result = m_materializer->MaterializeInPredicate(in_node);
}

void ETBooleanExprMaterializer::VisitLikePredicate(AELikePredicate* in_node)
{
    m_result = m_materializer->MaterializeLikePredicate(in_node);
}

void ETBooleanExprMaterializer::VisitNot(AENot* in_node)
{
    m_result = m_materializer->MaterializeNot(in_node);
}

void ETBooleanExprMaterializer::VisitNullPredicate(AENullPredicate* in_node)
{
    m_result = m_materializer->MaterializeNullPredicate(in_node);
}

void ETBooleanExprMaterializer::VisitOr(AEOr* in_node)
{
    m_result = m_materializer->MaterializeOr(in_node);
}

void ETBooleanExprMaterializer::VisitQuantifiedComparison(AEQuantifiedComparison* in_node)
{
    // As in each Visit method, the result must be stored in m_result; otherwise Materialize would
    // record and return an empty pointer.
    m_result = m_materializer->MaterializeQuantifiedComparison(in_node);
}
} // namespace SQLEngine
} // namespace Korva
