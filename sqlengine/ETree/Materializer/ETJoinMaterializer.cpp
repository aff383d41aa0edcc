/*
 * Builds the execution node for a join. Both operands are materialized through the calling
 * ETMaterializer, then an inner or one-sided outer join may get one operand wrapped in an index,
 * and only then is the ON condition built, because its columns must find the sources set up before
 * it. The index step reports through one flag, which also picks the indexed or the nested-loop
 * class at the end, so operand and join class match.
 */
#include "sqlengine/ETree/Materializer/ETJoinMaterializer.h"

#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/Materializer/ETIndexUtils.h"
#include "sqlengine/ETree/Materializer/ETMaterializer.h"
#include "sqlengine/ETree/Relational/ETCrossJoin.h"
#include "sqlengine/ETree/Relational/ETFullOuterJoin.h"
#include "sqlengine/ETree/Relational/ETIndexedInnerJoin.h"
#include "sqlengine/ETree/Relational/ETIndexedLeftOuterJoin.h"
#include "sqlengine/ETree/Relational/ETIndexedResult.h"
#include "sqlengine/ETree/Relational/ETIndexedRightOuterJoin.h"
#include "sqlengine/ETree/Relational/ETInnerJoin.h"
#include "sqlengine/ETree/Relational/ETLeftOuterJoin.h"
#include "sqlengine/ETree/Relational/ETRightOuterJoin.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_JOIN_MATERIALIZER_SOURCE = "ETree/Materializer/ETJoinMaterializer";

} // namespace

// Keeps a plain pointer that it does not own, so the materializer must outlive this object.
// ETKorvaMaterializer creates a temporary for each single join.
ETJoinMaterializer::ETJoinMaterializer(ETMaterializer* in_materializer, bool in_useIndexes)
    : m_materializer(in_materializer), m_useIndexes(in_useIndexes)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument(ET_JOIN_MATERIALIZER_SOURCE, __LINE__);
    }
}

Support::AutoPtr<ETRelationalExpr> ETJoinMaterializer::Materialize(AECrossJoin* in_node)
{
    // Separate statements fix the order; as constructor arguments the two calls could run in
    // either order.
    Support::AutoPtr<ETRelationalExpr> left(
        m_materializer->MaterializeRelationalExpr(in_node->GetLeftOperand(), nullptr));
    Support::AutoPtr<ETRelationalExpr> right(
        m_materializer->MaterializeRelationalExpr(in_node->GetRightOperand(), nullptr));
    return Support::AutoPtr<ETRelationalExpr>(new ETCrossJoin(left, right));
}

Support::AutoPtr<ETRelationalExpr> ETJoinMaterializer::Materialize(AEJoin* in_node)
{
    AERelationalExpr* leftNode = in_node->GetLeftOperand();
    AERelationalExpr* rightNode = in_node->GetRightOperand();
    Support::AutoPtr<ETRelationalExpr> left(m_materializer->MaterializeRelationalExpr(leftNode, nullptr));
    Support::AutoPtr<ETRelationalExpr> right(m_materializer->MaterializeRelationalExpr(rightNode, nullptr));
    const AEJoinType type = in_node->GetJoinType();

    // The inner and left outer joins may index their right operand, the right outer join its left
    // one; the full outer join never uses an index.
    std::vector<AEValueExpr*> probingKeys;
    std::vector<AEValueExpr*> indexedKeys;
    // A starting value: CreateIndex may change it, and only the indexed joins read it.
    DSIExtSeekType seekType = DSIEXT_SEEK_EQUAL;
    bool isIndexed = false;
    ETIndexedResult* indexed = nullptr;
    if (m_useIndexes)
    {
        DSIExtCustomBehaviorProvider* provider =
            m_materializer->GetExecutorContext()->GetDataEngineContext()->GetCustomBehaviorProvider();
        if ((AE_INNER_JOIN == type) || (AE_LEFT_OUTER_JOIN == type))
        {
            // Left rows do the probing, so a left outer join can still return a left row that
            // finds no match. If the condition cannot drive a seek, the same operand comes back.
            right = ETIndexUtils::CreateIndex(in_node, right, leftNode, rightNode, provider, probingKeys,
                                              indexedKeys, seekType, isIndexed);
            // The cast is valid only for a wrapped operand, hence the flag test. The pointer is
            // borrowed, and is used before the join takes the operand.
            indexed = isIndexed ? static_cast<ETIndexedResult*>(right.Get()) : nullptr;
        }
        else if (AE_RIGHT_OUTER_JOIN == type)
        {
            // Mirror image of the case above: the right rows must all survive, so they probe and
            // the left operand is indexed.
            left = ETIndexUtils::CreateIndex(in_node, left, rightNode, leftNode, provider, probingKeys,
                                             indexedKeys, seekType, isIndexed);
            indexed = isIndexed ? static_cast<ETIndexedResult*>(left.Get()) : nullptr;
        }
    }

    // After the index: references the index utilities re-pointed are built against it.
    Support::AutoPtr<ETBooleanExpr> condition(m_materializer->MaterializeBooleanExpr(in_node->GetJoinCond()));
    std::vector<ETValueExpr*> probes;
    std::vector<Support::SqlTypeMetadata*> probeTypes;
    if (isIndexed)
    {
        // Must follow the condition, which gives the key expressions their execution nodes.
        // Without an index the probe lists stay empty and unread.
        ETIndexUtils::SetIndex(indexed, indexedKeys);
        std::vector<DSI::DSIColumnMetadata*> probeColumns;
        ETIndexUtils::GetValueExprsAndMetadata(probingKeys, probes, probeTypes, probeColumns);
    }

    Support::AutoPtr<ETRelationalExpr> join;
    switch (type)
    {
    case AE_INNER_JOIN:
        // The cast gives both branches of the conditional operator one type. The indexed join also
        // receives the whole condition, not just its keys.
        join.Attach(isIndexed ? static_cast<ETRelationalExpr*>(new ETIndexedInnerJoin(
                                    left, right, condition, probes, probeTypes, seekType))
                              : new ETInnerJoin(left, right, condition));
        break;
    case AE_LEFT_OUTER_JOIN:
        join.Attach(isIndexed ? static_cast<ETRelationalExpr*>(new ETIndexedLeftOuterJoin(
                                    left, right, condition, probes, probeTypes, seekType))
                              : new ETLeftOuterJoin(left, right, condition));
        break;
    case AE_RIGHT_OUTER_JOIN:
        join.Attach(isIndexed ? static_cast<ETRelationalExpr*>(new ETIndexedRightOuterJoin(
                                    left, right, condition, probes, probeTypes, seekType))
                              : new ETRightOuterJoin(left, right, condition));
        break;
    case AE_FULL_OUTER_JOIN:
        join.Attach(new ETFullOuterJoin(left, right, condition));
        break;
    default:
        AEInvalidAetException::Raise(ET_JOIN_MATERIALIZER_SOURCE, __LINE__);
    }
    // Recorded so that later lookups through the node find this join; the caller receives the
    // owning pointer.
    in_node->SetMaterializedExpr(join.Get());
    return join;
}
} // namespace SQLEngine
} // namespace Korva
