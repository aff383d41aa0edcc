/*
 * Builds the operator tree for EXCEPT as a merge of two sorted inputs. Materialize converts both
 * operands to a common type per column, sorts them on all columns in the same order, and puts
 * ETExcept on top, which is told whether ALL was given. MakeComparedColumns settles the common
 * types and is called once for each sort. Where a common type differs from the left operand's, a
 * conversion above the merge restores the left type.
 */
#include "sqlengine/ETree/Materializer/ETExceptMaterializer.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/Relational/AEExcept.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/AETree/AEColumnHolder.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/Materializer/ETMaterializer.h"
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"
#include "sqlengine/ETree/Relational/ETExcept.h"
#include "sqlengine/ETree/Relational/ETRelationalConvert.h"
#include "sqlengine/ETree/Relational/ETSort.h"
#include "sqlengine/ETree/Value/ETConvertFactory.h"
#include "sqlengine/ICoercionHandler.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
ETExceptMaterializer::ETExceptMaterializer(ETMaterializer* in_materializer) : m_materializer(in_materializer)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument("ETree/Materializer/ETExceptMaterializer", __LINE__);
    }
}

// Builds a fresh set on each call, pairing the operands' columns by position. Materialize needs
// two equal sets because each sort takes one over.
Support::AutoPtr<DSI::DSIResultSetColumns> ETExceptMaterializer::MakeComparedColumns(AEExcept* in_node)
{
    AERelationalExpr* left = in_node->GetLeftOperand();
    AERelationalExpr* right = in_node->GetRightOperand();
    ICoercionHandler* handler =
        m_materializer->GetExecutorContext()->GetDataEngineContext()->GetCoercionHandler();
    Support::AutoPtr<DSI::DSIResultSetColumns> columns(new DSI::DSIResultSetColumns());
    const korva_uint16 count = in_node->GetColumnCount();
    for (korva_uint16 i = 0; i < count; ++i)
    {
        DSI::IColumn* leftColumn = left->GetColumn(i);
        DSI::IColumn* rightColumn = right->GetColumn(i);
        Support::SqlTypeMetadata* leftType = leftColumn->GetMetadata();
        Support::SqlTypeMetadata* rightType = rightColumn->GetMetadata();
        if (ETMaterializerUtils::IsMetadataEqual(*leftType, *rightType))
        {
            // With equal types nothing has to be coerced, and the left column itself is wrapped,
            // keeping its metadata and description.
            columns->AddColumn(new AEColumnHolder(leftColumn));
            continue;
        }
        // The store's union rule first, then the engine's, as a UNION of the two sides is typed.
        Support::AutoPtr<Support::SqlTypeMetadata> type;
        // The handler is optional and may also decline by returning null; in both cases type is
        // still null below and the engine's rule decides.
        if (nullptr != handler)
        {
            type.Attach(handler->CoerceUnionType(*leftType, *rightType, leftColumn->GetColumnSize(),
                                                 rightColumn->GetColumnSize()));
        }
        if (type.IsNull())
        {
            type = AEMetadataUtils::CoerceUnionType(*leftType, *rightType);
        }
        // The description is a copy of the left column's with the length recomputed, since the
        // left length may be too short for the common type.
        Support::AutoPtr<DSI::DSIColumnMetadata> description(
            new DSI::DSIColumnMetadata(*leftColumn->GetColumnMetadata()));
        description->m_columnLength = type->GetColumnSize(type->GetLengthOrIntervalPrecision());
        // Both pointers are detached because the new column takes them over.
        Support::SqlTypeMetadata* columnType = type.Detach();
        columns->AddColumn(new DSI::DSIResultSetColumn(columnType, description.Detach()));
    }
    return columns;
}

Support::AutoPtr<ETRelationalExpr> ETExceptMaterializer::Materialize(AEExcept* in_node)
{
    AERelationalExpr* leftNode = in_node->GetLeftOperand();
    AERelationalExpr* rightNode = in_node->GetRightOperand();
    Support::AutoPtr<ETRelationalExpr> left(m_materializer->MaterializeRelationalExpr(leftNode, nullptr));
    Support::AutoPtr<ETRelationalExpr> right(m_materializer->MaterializeRelationalExpr(rightNode, nullptr));

    DSIExtExecutorContext* context = m_materializer->GetExecutorContext();
    Support::IWarningListener* listener = context->GetWarningListener();
    Support::AutoPtr<DSI::DSIResultSetColumns> leftColumns(MakeComparedColumns(in_node));
    Support::AutoPtr<DSI::DSIResultSetColumns> rightColumns(MakeComparedColumns(in_node));
    const korva_uint16 count = leftColumns->GetColumnCount();
    std::vector<Support::SqlTypeMetadata*> compared;
    std::vector<SESortSpec> specs;
    for (korva_uint16 column = 0; column < count; ++column)
    {
        // These pointers are borrowed from leftColumns. That set is later handed to the left sort
        // and lives on in the tree, which keeps them usable for the comparison of types further
        // down.
        compared.push_back(leftColumns->GetColumn(column)->GetMetadata());
        // One key per column, leftmost first, with the same flag throughout. Both sorts get this
        // one list, since a merge works only on inputs ordered alike.
        specs.push_back(SESortSpec{column, true});
    }
    // Conversion must come before sorting, because order depends on type: as text '10' sorts
    // before '9', as numbers 9 before 10. Sorting first could hand the merge rows out of order.
    ETMaterializerUtils::AddConversionNode(compared, leftNode, left, listener);
    ETMaterializerUtils::AddConversionNode(compared, rightNode, right, listener);

    // Both sides in one order, duplicates kept: the merge decides what EXCEPT removes.
    Support::AutoPtr<ETRelationalExpr> leftSort(
        new ETSort(left, Support::AutoPtr<DSI::IColumns>(leftColumns.Detach()), specs, context->IsCanceled(),
                   context->GetDataEngineContext()));
    Support::AutoPtr<ETRelationalExpr> rightSort(
        new ETSort(right, Support::AutoPtr<DSI::IColumns>(rightColumns.Detach()), specs,
                   context->IsCanceled(), context->GetDataEngineContext()));
    // Taken before leftSort is passed on; ETExcept gets the left sort's column set as a bare
    // pointer.
    DSI::IColumns* columns = leftSort->GetColumns();
    Support::AutoPtr<ETRelationalExpr> result(new ETExcept(
        leftSort, rightSort, columns, in_node->IsAllOptPresent(), context->GetDataEngineContext()));

    // A column compared in a wider type is read back in the left operand's own type.
    std::vector<Support::SqlTypeMetadata*> widened(count, nullptr);
    bool isAnyWidened = false;
    for (korva_uint16 column = 0; column < count; ++column)
    {
        // Entries stay null where no conversion is needed. With three columns of which the second
        // is INTEGER on the left but compared as BIGINT, widened becomes null, BIGINT, null, and
        // one conversion node is added.
        if (!ETMaterializerUtils::IsMetadataEqual(*leftNode->GetColumn(column)->GetMetadata(),
                                                  *compared[column]))
        {
            widened[column] = compared[column];
            isAnyWidened = true;
        }
    }
    if (isAnyWidened)
    {
        result = Support::AutoPtr<ETRelationalExpr>(
            ETConvertFactory::MakeNewRelationalConvertNode(widened, result, listener));
    }
    // Recorded last so that the node points at the topmost operator. Recorded before the
    // conversion, it would name the merge below, whose columns are still in the compared types.
    // The node keeps a bare pointer, while the caller receives the result.
    in_node->SetMaterializedExpr(result.Get());
    return result;
}
} // namespace SQLEngine
} // namespace Korva
