/*
 * Turns a comparison, a quantified comparison or an IN of the algebraic tree into an executable
 * predicate. Each Materialize overload rejects a null node, takes the single value out of the left
 * row, materializes the operands, brings the left one and a right-hand value or subquery to the
 * node's comparison type, and then picks the factory call or predicate class that fits. Scalar
 * operands go through the shared materializer, subqueries through a short-lived one with the same
 * context and factories. The materializer pointer is the sole state, so calls do not affect one
 * another.
 */
#include "sqlengine/ETree/Materializer/ETComparisonMaterializer.h"

#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/Boolean/ETComparisonFactory.h"
#include "sqlengine/ETree/Boolean/ETInSQPredicate.h"
#include "sqlengine/ETree/Boolean/ETInVLPredicate.h"
#include "sqlengine/ETree/Materializer/ETKorvaMaterializer.h"
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_COMPARISON_MATERIALIZER_SOURCE = "ETree/ETComparisonMaterializer";

// The one value of a row; a longer row is a row value the engine cannot compare.
AEValueExpr* GetSingleCompValue(AEValueList* in_row)
{
    // An empty row is refused along with a longer one, so GetChild(0) below has a child to return.
    if ((nullptr == in_row) || (1 != in_row->GetChildCount()))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_ROW_CONSTRUCTOR_NOT_SUPPORTED));
    }
    return in_row->GetChild(0)->GetAsValueExpr();
}

// Whether the subquery's rows stay the same for every outer row of an execution.
bool IsSubqueryIndependent(AERelationalExpr* in_subquery)
{
    // The node type is tested first because the cast to AESubQuery holds for that kind alone; any
    // other relational operand counts as dependent.
    return (AE_NT_SUB_QUERY == in_subquery->GetNodeType()) &&
           !static_cast<AESubQuery*>(in_subquery)->IsCorrelated();
}

// Turns the node's column pointer into a reference, raising when there is none. The metadata stays
// with the node, so the reference is good for as long as the node is.
const DSI::DSIColumnMetadata& GetCompColumn(AEBooleanExpr* in_node)
{
    const DSI::DSIColumnMetadata* column = in_node->GetColumnMetadata();
    if (nullptr == column)
    {
        PSThrow::InvalidArgument(ET_COMPARISON_MATERIALIZER_SOURCE, __LINE__);
    }
    return *column;
}
} // namespace

ETComparisonMaterializer::ETComparisonMaterializer(ETMaterializer* in_materializer)
    : m_materializer(in_materializer)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument(ET_COMPARISON_MATERIALIZER_SOURCE, __LINE__);
    }
}

Support::AutoPtr<ETBooleanExpr> ETComparisonMaterializer::Materialize(AEComparison* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument(ET_COMPARISON_MATERIALIZER_SOURCE, __LINE__);
    }
    // Both rows are checked before anything is materialized, so a refused row value costs no
    // half-built operands.
    AEValueExpr* leftNode = GetSingleCompValue(in_node->GetLeftOperand());
    AEValueExpr* rightNode = GetSingleCompValue(in_node->GetRightOperand());
    Support::SqlTypeMetadata* type = in_node->GetMetadata();
    const DSI::DSIColumnMetadata& column = GetCompColumn(in_node);
    DSIExtExecutorContext* context = m_materializer->GetExecutorContext();
    Support::SharedPtr<ETValueExpr> left(DoMaterialize(leftNode));
    Support::SharedPtr<ETValueExpr> right(DoMaterialize(rightNode));
    // The conversion is applied through the pointer passed in: left and right may come back
    // wrapped in a conversion node, and these are what the factory must receive. Building the
    // predicate first would compare values in their original types.
    ETMaterializerUtils::AddConversionNode(leftNode, type, left, context->GetWarningListener());
    ETMaterializerUtils::AddConversionNode(rightNode, type, right, context->GetWarningListener());
    return ETComparisonFactory::MakeNewComparison(
        in_node->GetComparisonOp(), type, column, left, right, m_materializer->GetFunctorFactory(),
        m_materializer->GetCollatorFactory(), context->GetDataEngineContext()->IsEmptyStringNull());
}

Support::AutoPtr<ETBooleanExpr> ETComparisonMaterializer::Materialize(AEQuantifiedComparison* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument(ET_COMPARISON_MATERIALIZER_SOURCE, __LINE__);
    }
    AEValueExpr* leftNode = GetSingleCompValue(in_node->GetLeftOperand());
    AERelationalExpr* subqueryNode = in_node->GetRightOperand();
    Support::SqlTypeMetadata* type = in_node->GetMetadata();
    const DSI::DSIColumnMetadata& column = GetCompColumn(in_node);
    DSIExtExecutorContext* context = m_materializer->GetExecutorContext();
    Support::SharedPtr<ETValueExpr> left(DoMaterialize(leftNode));
    Support::AutoPtr<ETRelationalExpr> subquery(DoMaterialize(subqueryNode));
    ETMaterializerUtils::AddConversionNode(leftNode, type, left, context->GetWarningListener());
    // For a relational operand the type comes before the node, the reverse of the value form
    // above; here the subquery's rows are converted, not one value.
    ETMaterializerUtils::AddConversionNode(type, subqueryNode, subquery, context->GetWarningListener());
    // = ANY is IN: over an independent subquery it takes IN's values read once.
    if ((SE_QUANT_ANY == in_node->GetQuantifierType()) && (SE_COMP_EQ == in_node->GetComparisonOp()) &&
        IsSubqueryIndependent(subqueryNode))
    {
        // The closing true is the independence flag, already established by the condition above.
        // So x = ANY (uncorrelated subquery) comes here, while the same predicate over a
        // correlated subquery, or x > ANY and x = ALL over any subquery, goes on to the quantified
        // comparison.
        return ETComparisonFactory::MakeNewInPredicate(
            type, column, left, subquery, m_materializer->GetCollatorFactory(),
            context->GetDataEngineContext()->IsEmptyStringNull(), true);
    }
    // A data store's functor compares two values; ALL and ANY are the engine's own.
    return ETComparisonFactory::MakeNewQuantifiedComparison(
        in_node->GetQuantifierType(), in_node->GetComparisonOp(), type, column, left, subquery,
        m_materializer->GetCollatorFactory(), context->GetDataEngineContext()->IsEmptyStringNull());
}

Support::AutoPtr<ETBooleanExpr> ETComparisonMaterializer::Materialize(AEInPredicate* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument(ET_COMPARISON_MATERIALIZER_SOURCE, __LINE__);
    }
    AEValueExpr* leftNode = GetSingleCompValue(in_node->GetLeftOperand());
    AENode* rightNode = in_node->GetRightOperand();
    Support::SqlTypeMetadata* type = in_node->GetMetadata();
    DSIExtExecutorContext* context = m_materializer->GetExecutorContext();
    Support::SharedPtr<ETValueExpr> left(DoMaterialize(leftNode));
    ETMaterializerUtils::AddConversionNode(leftNode, type, left, context->GetWarningListener());
    // Stays empty when there is no functor factory or when the factory yields nothing for this
    // type; both cases fall through to the engine's own predicates below. While held here, the
    // functor is freed if materializing the right operand raises.
    std::unique_ptr<DSIExtBinaryBooleanFunctor> functor;
    if (nullptr != m_materializer->GetFunctorFactory())
    {
        functor.reset(m_materializer->GetFunctorFactory()->CreateInFunctor(type).Detach());
    }
    switch (rightNode->GetNodeType())
    {
    case AE_NT_SUB_QUERY:
    {
        AERelationalExpr* subqueryNode = rightNode->GetAsRelationalExpr();
        Support::AutoPtr<ETRelationalExpr> subquery(DoMaterialize(subqueryNode));
        ETMaterializerUtils::AddConversionNode(type, subqueryNode, subquery, context->GetWarningListener());
        if (functor)
        {
            // The predicate gets a bare pointer, and the functor is released after construction
            // has succeeded. Releasing it earlier would leak it if the allocation or the
            // constructor threw; not releasing it would delete it under the predicate on return.
            Support::AutoPtr<ETBooleanExpr> predicate(
                new ETInSQPredicate(type, left, subquery, functor.get()));
            functor.release();
            return predicate;
        }
        // The column metadata is asked for on this path alone, so an IN without it raises here but
        // not when a functor or a value list is used. The last argument tells the factory whether
        // the subquery's rows can be kept across outer rows.
        return ETComparisonFactory::MakeNewInPredicate(
            type, GetCompColumn(in_node), left, subquery, m_materializer->GetCollatorFactory(),
            context->GetDataEngineContext()->IsEmptyStringNull(), IsSubqueryIndependent(subqueryNode));
    }
    case AE_NT_VALUE_LIST:
    {
        if (functor)
        {
            Support::AutoPtr<ETValueList> list(
                m_materializer->MaterializeValueList(static_cast<AEValueList*>(rightNode)));
            // The same handover as for the subquery: the functor is let go once the predicate
            // exists.
            Support::AutoPtr<ETBooleanExpr> predicate(new ETInVLPredicate(type, left, list, functor.get()));
            functor.release();
            return predicate;
        }
        // Without a functor the list is left to the shared helper, which gets the left operand
        // already converted. The operand is a shared pointer, so several comparisons can hold the
        // one node.
        return ETMaterializerUtils::ChainOrComparisons(m_materializer, rightNode, left, type);
    }
    // Nothing is returned after the switch, so this branch relies on Raise throwing.
    default:
        AEInvalidAetException::Raise(ET_COMPARISON_MATERIALIZER_SOURCE, __LINE__);
    }
}

Support::SharedPtr<ETValueExpr> ETComparisonMaterializer::DoMaterialize(AEValueExpr* in_node)
{
    return m_materializer->MaterializeValueExpr(in_node);
}

// The new materializer shares the context and both factories with the outer one but none of its
// other state. It ends with this call, so the tree it returns must not depend on it.
Support::AutoPtr<ETRelationalExpr> ETComparisonMaterializer::DoMaterialize(AERelationalExpr* in_node)
{
    ETKorvaMaterializer materializer(m_materializer->GetExecutorContext(),
                                     m_materializer->GetFunctorFactory(),
                                     m_materializer->GetCollatorFactory());
    return materializer.MaterializeRelationalExpr(in_node, nullptr);
}
} // namespace SQLEngine
} // namespace Korva
