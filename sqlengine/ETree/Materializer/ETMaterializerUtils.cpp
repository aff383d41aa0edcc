/*
 * Supplies the shared steps for turning algebraic (AE) nodes into execution (ET) operators. One
 * half compares column types and places conversion nodes above operands whose types differ; the
 * list builders materialize each child through the ETMaterializer and then pass it through that
 * check. The other half repairs references after an operator has taken another's place: it walks
 * an AE subtree and changes the operator, and where needed the column number, stored in its column
 * nodes. That half relies on the operators already recorded on the AE nodes, since it recognizes
 * an operator by comparing those pointers. No state is kept between calls.
 */
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"

#include "SQLEngine/AETree/Value/AEProxyColumn.h"

#include "SQLEngine/AETree/AEBinaryRelationalExpr.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AEProcedure.h"
#include "SQLEngine/AETree/Relational/AEUnaryRelationalExpr.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtProcedure.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/Boolean/ETComparisonFactory.h"
#include "sqlengine/ETree/Boolean/ETOr.h"
#include "sqlengine/ETree/Materializer/ETMaterializer.h"
#include "sqlengine/ETree/Relational/ETRelationalConvert.h"
#include "sqlengine/ETree/Value/ETConvert.h"
#include "sqlengine/ETree/Value/ETConvertFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
// The operator recorded for a column: its own, else its named relation's.
ETRelationalExpr* GetETColumnSource(AEColumn* in_column)
{
    // The column's own link is read first because UpdateColumnReferences writes it. Once a column
    // has been re-pointed, the operator recorded on its named relation no longer counts.
    ETRelationalExpr* source = in_column->GetMaterializedRelationalExpr();
    if ((nullptr == source) && (nullptr != in_column->GetNamedRelationalExpr()))
    {
        source = in_column->GetNamedRelationalExpr()->GetMaterializedExpr();
    }
    return source;
}

// How far a list's expected types run ahead of its values: for a procedure call's arguments, one
// when the procedure declares a return value the call does not ask for (its type comes first),
// minus one when the call's {? = ...} marker stands for a return value the procedure does not
// declare (the marker comes first); 0 for any other list.
korva_int64 ETExpectedTypeShift(AEValueList* in_list)
{
    AENode* parent = in_list->GetParent();
    if ((nullptr == parent) || (AE_NT_PROCEDURE != parent->GetNodeType()))
    {
        return 0;
    }
    AEProcedure* call = static_cast<AEProcedure*>(parent);
    // Without a return value on either side, or with one on both, the difference is 0 and values
    // and types pair index by index.
    const korva_int64 procedureReturns = call->GetProcedure()->HasReturnValue() ? 1 : 0;
    const korva_int64 callReturns = call->HasReturnValue() ? 1 : 0;
    return procedureReturns - callReturns;
}
} // namespace

bool ETMaterializerUtils::IsMetadataEqual(const Support::SqlTypeMetadata& in_left,
                                          const Support::SqlTypeMetadata& in_right)
{
    if ((in_left.GetSqlType() != in_right.GetSqlType()) ||
        (in_left.GetUserDataType() != in_right.GetUserDataType()))
    {
        return false;
    }
    const bool sameLength = in_left.GetLengthOrIntervalPrecision() == in_right.GetLengthOrIntervalPrecision();
    // The type class is asked of in_left alone; the SQL types were found equal above, so the
    // answer holds for in_right too. VARCHAR(10) and VARCHAR(20) differ here by length, while
    // precision and scale play no part for these types.
    if (in_left.IsCharacterType() || in_left.IsWideCharacterType() || in_left.IsBinaryType())
    {
        return sameLength;
    }
    const bool sameScale = in_left.GetScale() == in_right.GetScale();
    const bool samePrecision = in_left.GetPrecision() == in_right.GetPrecision();
    // DECIMAL(10,2) and DECIMAL(10,4) share a precision but not a scale, so they count as
    // different.
    if (in_left.IsExactNumericType())
    {
        return samePrecision && sameScale;
    }
    if (in_left.IsIntervalType())
    {
        return sameLength && samePrecision;
    }
    return sameLength && sameScale && samePrecision && (in_left.IsUnsigned() == in_right.IsUnsigned());
}

void ETMaterializerUtils::AddConversionNode(AEValueExpr* in_source, Support::SqlTypeMetadata* in_wanted,
                                            Support::SharedPtr<ETValueExpr>& io_node,
                                            Support::IWarningListener* in_listener)
{
    Support::SqlTypeMetadata* own = in_source->GetMetadata();
    // With equal types io_node stays exactly as the caller passed it, so no extra node is
    // evaluated.
    if (IsMetadataEqual(*in_wanted, *own))
    {
        return;
    }
    io_node =
        Support::SharedPtr<ETValueExpr>(ETConvertFactory::MakeNewConvertNode(own, io_node, in_listener));
}

void ETMaterializerUtils::AddConversionNode(Support::SqlTypeMetadata* in_wanted, AERelationalExpr* in_source,
                                            Support::AutoPtr<ETRelationalExpr>& io_node,
                                            Support::IWarningListener* in_listener)
{
    // Only column 0 of in_source is examined, so this form suits a relation read as a single
    // column of values. Use the overload taking a vector when several columns matter.
    Support::SqlTypeMetadata* own = in_source->GetColumn(0)->GetMetadata();
    if (IsMetadataEqual(*in_wanted, *own))
    {
        return;
    }
    io_node = Support::AutoPtr<ETRelationalExpr>(
        ETConvertFactory::MakeNewRelationalConvertNode(own, io_node, in_listener));
}

void ETMaterializerUtils::AddConversionNode(const std::vector<Support::SqlTypeMetadata*>& in_wanted,
                                            AERelationalExpr* in_source,
                                            Support::AutoPtr<ETRelationalExpr>& io_node,
                                            Support::IWarningListener* in_listener)
{
    // One slot per wanted type, in column order. A slot left null marks a column whose type
    // already agrees.
    std::vector<Support::SqlTypeMetadata*> converted(in_wanted.size(), nullptr);
    bool anyConverted = false;
    for (size_t i = 0; i < in_wanted.size(); ++i)
    {
        // Columns are paired with wanted types by position, so in_source needs at least as many
        // columns as in_wanted has entries.
        Support::SqlTypeMetadata* own = in_source->GetColumn(static_cast<korva_uint16>(i))->GetMetadata();
        if (!IsMetadataEqual(*in_wanted[i], *own))
        {
            converted[i] = own;
            anyConverted = true;
        }
    }
    // One relational node serves all differing columns together; when none differs, io_node is
    // left without a wrapper.
    if (anyConverted)
    {
        io_node = Support::AutoPtr<ETRelationalExpr>(
            ETConvertFactory::MakeNewRelationalConvertNode(converted, io_node, in_listener));
    }
}

Support::AutoPtr<ETValueList>
ETMaterializerUtils::MaterializeConvertedValueList(ETMaterializer* in_materializer, AEValueList* in_list,
                                                   const std::vector<Support::SqlTypeMetadata*>& in_expected)
{
    const korva_int64 shift = ETExpectedTypeShift(in_list);
    Support::IWarningListener* listener = in_materializer->GetExecutorContext()->GetWarningListener();
    Support::AutoPtr<ETValueList> list(new ETValueList());
    const korva_uint32 count = in_list->GetChildCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        AEValueExpr* child = in_list->GetChild(i)->GetAsValueExpr();
        Support::SharedPtr<ETValueExpr> node(in_materializer->MaterializeValueExpr(child));
        // The arithmetic is signed because the shift can be -1. With shift 1, value 0 pairs with
        // type 1. With shift -1, value 0 lands on position -1 and gets no type, and value 1 pairs
        // with type 0.
        const korva_int64 position = shift + static_cast<korva_int64>(i);
        // A value whose position falls outside in_expected is still appended, just without a type
        // check. With two expected types and shift 0, a third value passes through as
        // materialized.
        if ((0 <= position) && (position < static_cast<korva_int64>(in_expected.size())))
        {
            AddConversionNode(child, in_expected[static_cast<size_t>(position)], node, listener);
        }
        list->Append(node);
    }
    return list;
}

Support::AutoPtr<ETBooleanExpr>
ETMaterializerUtils::ChainOrComparisons(ETMaterializer* in_materializer, AENode* in_list,
                                        Support::SharedPtr<ETValueExpr> in_left,
                                        Support::SqlTypeMetadata* in_type)
{
    // Checked before anything is dereferenced. An empty list is not an argument error: it passes
    // this test and yields the null chain, which the caller has to handle.
    if ((nullptr == in_materializer) || (nullptr == in_list) || in_left.IsNull() || (nullptr == in_type))
    {
        PSThrow::InvalidArgument("ETree/ETMaterializerUtils", __LINE__);
    }
    DSIExtExecutorContext* context = in_materializer->GetExecutorContext();
    const bool isEmptyStringNull = context->GetDataEngineContext()->IsEmptyStringNull();
    Support::AutoPtr<ETBooleanExpr> chain;
    const korva_uint32 count = in_list->GetChildCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        AEValueExpr* child = in_list->GetChild(i)->GetAsValueExpr();
        Support::SharedPtr<ETValueExpr> right(in_materializer->MaterializeValueExpr(child));
        AddConversionNode(child, in_type, right, context->GetWarningListener());
        Support::AutoPtr<ETBooleanExpr> comparison(ETComparisonFactory::MakeNewComparison(
            SE_COMP_EQ, in_type, *child->GetColumnMetadata(), in_left, right,
            in_materializer->GetFunctorFactory(), in_materializer->GetCollatorFactory(), isEmptyStringNull));
        // The first comparison becomes the chain itself, so ETOr is never built with an empty
        // operand. Values a, b, c give ((left = a) OR (left = b)) OR (left = c).
        if (chain.IsNull())
        {
            chain = comparison;
        }
        else
        {
            chain = Support::AutoPtr<ETBooleanExpr>(new ETOr(chain, comparison));
        }
    }
    return chain;
}

bool ETMaterializerUtils::GetColumnOffset(AENode* in_node, ETRelationalExpr* in_target,
                                          korva_uint16& io_offset)
{
    if ((nullptr == in_node) || !in_node->IsRelationalExpr())
    {
        return false;
    }
    AERelationalExpr* relation = in_node->GetAsRelationalExpr();
    // The target's row begins at this node's column 0, so nothing is added. The offset is added to
    // rather than assigned, which is why callers must initialize io_offset.
    if (relation->GetMaterializedExpr() == in_target)
    {
        return true;
    }
    switch (in_node->GetNodeType())
    {
    case AE_NT_CROSS_JOIN:
    case AE_NT_JOIN:
    {
        AEBinaryRelationalExpr* join = static_cast<AEBinaryRelationalExpr*>(relation);
        // A failed search leaves io_offset unchanged, so the right side can be tried with the
        // original value still in place.
        if (GetColumnOffset(join->GetLeftOperand(), in_target, io_offset))
        {
            return true;
        }
        // The right side is measured from zero on its own and added once found. For A (3 columns)
        // joined to a join of B (2 columns) and C, looking for C gives rightOffset 2 and a total
        // of 0 + 3 + 2 = 5.
        korva_uint16 rightOffset = 0;
        if (GetColumnOffset(join->GetRightOperand(), in_target, rightOffset))
        {
            io_offset =
                static_cast<korva_uint16>(io_offset + join->GetLeftOperand()->GetColumnCount() + rightOffset);
            return true;
        }
        return false;
    }
    // A filter passes its operand's row on with the same columns in the same places, so the
    // operand's offset is also the filter's.
    case AE_NT_SELECT:
        return GetColumnOffset(static_cast<AEUnaryRelationalExpr*>(relation)->GetOperand(), in_target,
                               io_offset);
    // Below other node types the search does not continue, because their rows need not line up
    // with their operand's columns. Such a node can still match by itself in the test above.
    default:
        return false;
    }
}

void ETMaterializerUtils::UpdateColumnReferences(AENode* in_node, AENode* in_skip, AERelationalExpr* in_scope,
                                                 ETRelationalExpr* in_source)
{
    if ((nullptr == in_node) || (in_node == in_skip))
    {
        return;
    }
    const korva_uint32 count = in_node->GetChildCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        UpdateColumnReferences(in_node->GetChild(i), in_skip, in_scope, in_source);
    }
    // Only childless column nodes are re-pointed; inner nodes have done their work through the
    // recursion above.
    if ((0 != count) || (AE_NT_COLUMN != in_node->GetNodeType()))
    {
        return;
    }
    AEColumn* column = static_cast<AEColumn*>(in_node);
    // Must be read before the column is re-pointed below: the old operator is needed both for the
    // scope test and for the offset search.
    ETRelationalExpr* source = GetETColumnSource(column);
    AETreeWalker walker(in_scope);
    // The walker's first node is drawn and dropped, so an operator recorded on that node alone
    // does not put a column in scope.
    walker.GetNext();
    bool inScope = false;
    while (walker.HasMore() && !inScope)
    {
        AENode* node = walker.GetNext();
        inScope = node->IsRelationalExpr() && (node->GetAsRelationalExpr()->GetMaterializedExpr() == source);
    }
    if (!inScope)
    {
        return;
    }
    column->SetMaterializedRelationalExpr(in_source);
    korva_uint16 offset = 0;
    // Column 1 of an operator whose columns start at 3 in the scope's row becomes column 4. The
    // walk above looks at more node types than GetColumnOffset does, so a source may be in scope
    // yet have no offset; the column then keeps its number and only its operator changes.
    if (GetColumnOffset(in_scope, source, offset))
    {
        column->SetColumnNum(static_cast<korva_uint16>(column->GetColumnNum() + offset));
    }
}
namespace
{
// Calls in_visit for every proxy column of the subtree.
template <typename Visit> void ForEachETProxyColumn(AENode* in_node, const Visit& in_visit)
{
    if (nullptr == in_node)
    {
        return;
    }
    // The walk ends at a proxy column, so nothing beneath one is visited. Null nodes are skipped,
    // which lets callers pass an absent subtree.
    if (AE_NT_PROXY_COLUMN == in_node->GetNodeType())
    {
        in_visit(in_node->GetAsValueExpr()->GetAsProxyColumn());
        return;
    }
    const korva_uint32 count = in_node->GetChildCount();
    for (korva_uint32 child = 0; child < count; ++child)
    {
        ForEachETProxyColumn(in_node->GetChild(child), in_visit);
    }
}
} // namespace

// This overload sets the proxies' algebraic link and the next one their execution link. Neither
// touches the other's link, so a caller that needs both has to call both.
void ETMaterializerUtils::UpdateProxyColRefs(AENode* in_node, AERelationalExpr* in_producer, AEQueryScope*)
{
    ForEachETProxyColumn(in_node, [in_producer](AEProxyColumn* in_proxy)
                         { in_proxy->SetRelationalExpr(in_producer); });
}

void ETMaterializerUtils::UpdateProxyColRefs(AENode* in_node, ETRelationalExpr* in_producer, AEQueryScope*)
{
    ForEachETProxyColumn(in_node, [in_producer](AEProxyColumn* in_proxy)
                         { in_proxy->SetMaterializedRelationalExpr(in_producer); });
}

} // namespace SQLEngine
} // namespace Korva
