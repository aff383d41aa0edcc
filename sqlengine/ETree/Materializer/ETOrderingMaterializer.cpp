/*
 * Builds the execution operators for sorting, duplicate removal, TOP and UNION. Each Materialize
 * overload first has the shared ETMaterializer build its operands, then wraps them and records the
 * resulting operator on the AE node, where later column lookups find it by pointer. The Make
 * functions do the wrapping without touching an AE node's record, so they can be combined: the
 * sort under a TOP is built like a plain sort, and UNION without ALL reuses the duplicate removal
 * of DISTINCT.
 */
#include "sqlengine/ETree/Materializer/ETOrderingMaterializer.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Relational/AEDistinct.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/Materializer/ETMaterializer.h"
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"
#include "sqlengine/ETree/Relational/ETDistinctMove.h"
#include "sqlengine/ETree/Relational/ETSort.h"
#include "sqlengine/ETree/Relational/ETTop.h"
#include "sqlengine/ETree/Relational/ETUnionAll.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
ETOrderingMaterializer::ETOrderingMaterializer(ETMaterializer* in_materializer)
    : m_materializer(in_materializer)
{
    // Refused here because the other methods use m_materializer without testing it.
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument("ETree/Materializer/ETOrderingMaterializer", __LINE__);
    }
}

Support::AutoPtr<ETRelationalExpr> ETOrderingMaterializer::Materialize(AESort* in_node)
{
    // Sorting changes the order of rows but not their shape, so the operand's own columns describe
    // the sort's result.
    AERelationalExpr* operandNode = in_node->GetOperand();
    Support::AutoPtr<ETRelationalExpr> sort(
        MakeSort(m_materializer->MaterializeRelationalExpr(operandNode, nullptr), operandNode,
                 in_node->GetSortSpecs()));
    in_node->SetMaterializedExpr(sort.Get());
    return sort;
}

Support::AutoPtr<ETRelationalExpr>
ETOrderingMaterializer::MakeSort(Support::AutoPtr<ETRelationalExpr> in_operand,
                                 AEQueryOperation* in_columnsOf, const std::vector<SESortSpec>& in_specs)
{
    DSIExtExecutorContext* context = m_materializer->GetExecutorContext();
    return Support::AutoPtr<ETRelationalExpr>(
        new ETSort(in_operand, Support::AutoPtr<DSI::IColumns>(in_columnsOf->CreateResultSetColumns()),
                   in_specs, context->IsCanceled(), context->GetDataEngineContext()));
}

// Precondition: in_columnsOf describes the rows that in_operand delivers, since its column count
// alone decides which positions are compared.
Support::AutoPtr<ETRelationalExpr>
ETOrderingMaterializer::MakeDistinct(Support::AutoPtr<ETRelationalExpr> in_operand,
                                     AEQueryOperation* in_columnsOf)
{
    const korva_uint16 count = in_columnsOf->GetColumnCount();
    // The whole row is the key. Three columns give keys 0, 1, 2 and one sort spec for each, so
    // rows are duplicates only when they agree in every column.
    std::vector<korva_uint16> keys;
    std::vector<SESortSpec> specs;
    for (korva_uint16 column = 0; column < count; ++column)
    {
        keys.push_back(column);
        specs.push_back(SESortSpec{column, true});
    }
    // Duplicates only need to be side by side: the rows are grouped, not ordered, and those that
    // repeat a kept row are dropped as they come.
    DSIExtExecutorContext* context = m_materializer->GetExecutorContext();
    // The typed pointer is kept because SetFolding is called on ETSort, while the AutoPtr below
    // exposes just the base operator type. Ownership goes to the AutoPtr before that call is made.
    ETSort* made =
        new ETSort(in_operand, Support::AutoPtr<DSI::IColumns>(in_columnsOf->CreateResultSetColumns()), specs,
                   context->IsCanceled(), context->GetDataEngineContext(), false);
    Support::AutoPtr<ETRelationalExpr> sort(made);
    made->SetFolding(nullptr);
    return Support::AutoPtr<ETRelationalExpr>(
        new ETDistinctMove(sort, Support::AutoPtr<DSI::IColumns>(in_columnsOf->CreateResultSetColumns(keys)),
                           keys, context->GetDataEngineContext()));
}

Support::AutoPtr<ETRelationalExpr> ETOrderingMaterializer::Materialize(AEDistinct* in_node)
{
    Support::AutoPtr<ETRelationalExpr> operand(
        m_materializer->MaterializeRelationalExpr(in_node->GetOperand(), nullptr));
    Support::AutoPtr<ETRelationalExpr> distinct(MakeDistinct(operand, in_node));
    in_node->SetMaterializedExpr(distinct.Get());
    return distinct;
}

Support::AutoPtr<ETRelationalExpr>
ETOrderingMaterializer::MakeTop(Support::AutoPtr<ETRelationalExpr> in_operand, AEValueExpr* in_count,
                                bool in_isPercent)
{
    DSIExtExecutorContext* context = m_materializer->GetExecutorContext();
    Support::SharedPtr<ETValueExpr> count(m_materializer->MaterializeValueExpr(in_count));
    // A percentage may have a fraction, such as 12.5, so the type asked for is SQL_DOUBLE; a row
    // count asks for SQL_BIGINT. A count expression typed SQL_INTEGER differs from SQL_BIGINT and
    // therefore gets a conversion node.
    Support::AutoPtr<Support::SqlTypeMetadata> wanted(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_isPercent ? SQL_DOUBLE : SQL_BIGINT, false, Support::TDW_BUFFER_OWNED));
    // The call may replace what count points to, so it has to come before ETTop receives count.
    ETMaterializerUtils::AddConversionNode(in_count, wanted.Get(), count, context->GetWarningListener());
    return Support::AutoPtr<ETRelationalExpr>(new ETTop(in_operand, count, in_isPercent));
}

Support::AutoPtr<ETRelationalExpr> ETOrderingMaterializer::Materialize(AETop* in_node)
{
    Support::AutoPtr<ETRelationalExpr> operand(
        m_materializer->MaterializeRelationalExpr(in_node->GetOperand(), nullptr));
    Support::AutoPtr<ETRelationalExpr> top(MakeTop(operand, in_node->GetValueExpr(), in_node->IsPercent()));
    in_node->SetMaterializedExpr(top.Get());
    return top;
}

Support::AutoPtr<ETRelationalExpr> ETOrderingMaterializer::Materialize(AETopNSort* in_node)
{
    AERelationalExpr* operandNode = in_node->GetOperand();
    Support::AutoPtr<ETRelationalExpr> sort(
        MakeSort(m_materializer->MaterializeRelationalExpr(operandNode, nullptr), operandNode,
                 in_node->GetSortSpecs()));
    // Taken before sort is handed to MakeTop, because the sort must still be reachable afterwards
    // for SetBoundedSort. The unchecked cast relies on MakeSort returning an ETSort, and the one
    // below on MakeTop returning an ETTop; changing either result type breaks this method.
    ETSort* boundedSort = static_cast<ETSort*>(sort.Get());
    Support::AutoPtr<ETRelationalExpr> top(MakeTop(sort, in_node->GetValueExpr(), in_node->IsPercent()));
    // TOP n reads n sorted rows: the sort keeps only those that may be among them.
    static_cast<ETTop*>(top.Get())->SetBoundedSort(boundedSort);
    // The node stands for both operators, so it records the outer one, whose rows its consumers
    // read.
    in_node->SetMaterializedExpr(top.Get());
    return top;
}

Support::AutoPtr<ETRelationalExpr> ETOrderingMaterializer::Materialize(AEUnion* in_node)
{
    Support::AutoPtr<ETRelationalExpr> left(
        m_materializer->MaterializeRelationalExpr(in_node->GetLeftOperand(), nullptr));
    Support::AutoPtr<ETRelationalExpr> right(
        m_materializer->MaterializeRelationalExpr(in_node->GetRightOperand(), nullptr));
    // The union's own column types are the common yardstick for both sides. If the union column is
    // BIGINT, an INTEGER left side gets a conversion node and a BIGINT right side none. Each
    // operand must have at least as many columns as the union.
    std::vector<Support::SqlTypeMetadata*> types;
    const korva_uint16 count = in_node->GetColumnCount();
    for (korva_uint16 column = 0; column < count; ++column)
    {
        types.push_back(in_node->GetColumn(column)->GetMetadata());
    }
    Support::IWarningListener* listener = m_materializer->GetExecutorContext()->GetWarningListener();
    // Both sides are checked before ETUnionAll takes them, so it is built over the wrapped
    // operands.
    ETMaterializerUtils::AddConversionNode(types, in_node->GetLeftOperand(), left, listener);
    ETMaterializerUtils::AddConversionNode(types, in_node->GetRightOperand(), right, listener);
    Support::AutoPtr<ETRelationalExpr> unionAll(new ETUnionAll(left, right));
    in_node->SetMaterializedExpr(unionAll.Get());
    if (in_node->IsAllOptPresent())
    {
        return unionAll;
    }
    // Duplicates are removed above the combined rows because a row may occur once on each side.
    // Left rows 1, 1, 2 and right rows 2, 3 make five combined rows and three distinct ones;
    // treating each side separately would leave 2 twice.
    return MakeDistinct(unionAll, in_node);
}
} // namespace SQLEngine
} // namespace Korva
