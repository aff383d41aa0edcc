/*
 * Builds the executable INSERT, INSERT DEFAULT VALUES, searched UPDATE and searched DELETE.
 * Materialize dispatches through the visitor, and the Visit method for the statement's kind
 * materializes the target table first, then the operands, and stores the finished statement in
 * m_result. Inserted rows and SET values are converted to the types of the columns they go to
 * before a statement sees them. An INSERT that reads its own target may have its source cached
 * first.
 */
#include "sqlengine/ETree/Materializer/ETDmlMaterializer.h"

#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Statement/AEInsertDefaults.h"
#include "SQLEngine/AETree/Statement/AESearchedDelete.h"
#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"
#include "SQLEngine/AETree/Statement/AESetClause.h"
#include "SQLEngine/AETree/Statement/AESetClauseList.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"
#include "sqlengine/ETree/Relational/ETRelationalCache.h"
#include "sqlengine/ETree/Statement/ETInsert.h"
#include "sqlengine/ETree/Statement/ETInsertDefaults.h"
#include "sqlengine/ETree/Statement/ETSearchedDelete.h"
#include "sqlengine/ETree/Statement/ETSearchedUpdate.h"
#include "support/AttributeData.h"

#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
// Keeps a borrowed pointer; the materializer must live longer than this object.
ETDmlMaterializer::ETDmlMaterializer(ETMaterializer* in_materializer) : m_materializer(in_materializer)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument("ETree/ETDmlMaterializer", __LINE__);
    }
}

ETDmlMaterializer::~ETDmlMaterializer() {}

Support::AutoPtr<ETRowCountStatement> ETDmlMaterializer::Materialize(AERowCountStatement* in_statement)
{
    if (nullptr == in_statement)
    {
        PSThrow::InvalidArgument("ETree/ETDmlMaterializer", __LINE__);
    }
    // The node calls back one of the Visit methods below, which sets m_result; an unsupported kind
    // raises in the base visitor instead.
    in_statement->AcceptVisitor(*this);
    return m_result;
}

Support::SharedPtr<ETSetClause> ETDmlMaterializer::Materialize(AESetClause* in_clause)
{
    if (nullptr == in_clause)
    {
        PSThrow::InvalidArgument("ETree/ETDmlMaterializer", __LINE__);
    }
    AEColumn* column = in_clause->GetColumn();
    Support::SharedPtr<ETValueExpr> value(m_materializer->MaterializeValueExpr(in_clause->GetValue()));
    // The conversion may replace value with a node wrapped around it, so the clause is built
    // afterwards. The clause identifies its column by number, not by name.
    ETMaterializerUtils::AddConversionNode(in_clause->GetValue(), column->GetMetadata(), value,
                                           m_materializer->GetExecutorContext()->GetWarningListener());
    return Support::SharedPtr<ETSetClause>(new ETSetClause(column->GetColumnNum(), value));
}

Support::AutoPtr<ETTable> ETDmlMaterializer::MaterializeTarget(AETable* in_table)
{
    Support::AutoPtr<ETRelationalExpr> target(m_materializer->MaterializeRelationalExpr(in_table, nullptr));
    // For a moment both pointers hold the same object, seen as two types. If GetAsTable raises,
    // target still owns the operator and frees it; once table has it, target must let go or the
    // table would be deleted twice.
    Support::AutoPtr<ETTable> table(target->GetAsTable());
    target.Detach();
    return table;
}

Support::AutoPtr<ETRelationalExpr> ETDmlMaterializer::MaterializeInsertValues(AEInsert* in_insert)
{
    DSIExtExecutorContext* context = m_materializer->GetExecutorContext();
    AERelationalExpr* source = in_insert->GetRightOperand();
    Support::AutoPtr<ETRelationalExpr> values(m_materializer->MaterializeRelationalExpr(source, nullptr));
    const Support::AttributeData* sensitivity =
        context->GetDataEngineContext()->GetProperty(DSI::DSI_CURSOR_SENSITIVITY);
    // The cache is needed when the source reads the target and the store's cursors may notice
    // changes. An insensitive cursor does not show rows written after it was opened, so the copy
    // is skipped there.
    if ((SQL_INSENSITIVE != sensitivity->GetUIntNativeValue()) && in_insert->IsRecursive())
    {
        // Every source row is read before the first is written, so the insert never reads its own rows.
        Support::AutoPtr<DSI::IColumns> columns(source->CreateResultSetColumns());
        // The cache is described by the source's own columns, because it sits below the conversion
        // added at the end and stores rows in their source types.
        values =
            Support::AutoPtr<ETRelationalExpr>(new ETRelationalCache(values, columns, context->IsCanceled()));
    }
    std::vector<Support::SqlTypeMetadata*> targets;
    AEValueList* named = in_insert->GetInsertColumns();
    // Target types are listed in the order the source delivers its values. INSERT INTO t (c, a)
    // gives the types of c and a, in that order; a missing or empty column list gives the type of
    // each table column in table order. The pointers are borrowed from the algebraic tree.
    if ((nullptr != named) && (0 < named->GetChildCount()))
    {
        for (korva_uint32 i = 0; i < named->GetChildCount(); ++i)
        {
            targets.push_back(named->GetChild(i)->GetAsValueExpr()->GetMetadata());
        }
    }
    else
    {
        AETable* table = in_insert->GetLeftOperand();
        for (korva_uint16 i = 0; i < table->GetColumnCount(); ++i)
        {
            targets.push_back(table->GetColumn(i)->GetMetadata());
        }
    }
    ETMaterializerUtils::AddConversionNode(targets, source, values, context->GetWarningListener());
    return values;
}

void ETDmlMaterializer::VisitInsert(AEInsert* in_node)
{
    Support::AutoPtr<ETTable> table(MaterializeTarget(in_node->GetLeftOperand()));
    // A statement without a column list gets an empty list rather than a null one, so ETInsert
    // receives a list object either way.
    Support::AutoPtr<ETValueList> columns(
        nullptr != in_node->GetInsertColumns()
            ? m_materializer->MaterializeValueList(in_node->GetInsertColumns())
            : Support::AutoPtr<ETValueList>(new ETValueList()));
    Support::AutoPtr<ETRelationalExpr> values(MaterializeInsertValues(in_node));
    // Describes all columns of the target table, including those the statement does not name.
    Support::AutoPtr<DSI::IColumns> targetColumns(in_node->GetLeftOperand()->CreateResultSetColumns());
    m_result = Support::AutoPtr<ETRowCountStatement>(new ETInsert(
        table, targetColumns, columns, values, m_materializer->GetExecutorContext()->IsCanceled()));
}

void ETDmlMaterializer::VisitInsertDefaults(AEInsertDefaults* in_node)
{
    m_result =
        Support::AutoPtr<ETRowCountStatement>(new ETInsertDefaults(MaterializeTarget(in_node->GetOperand())));
}

void ETDmlMaterializer::VisitSearchedUpdate(AESearchedUpdate* in_node)
{
    // The operands are the target, the SET list and the condition, in that order. The column
    // descriptions come from the whole target table, not from the SET list.
    Support::AutoPtr<ETTable> table(MaterializeTarget(in_node->GetFirstOperand()));
    Support::AutoPtr<ETSetClauseList> clauses(
        m_materializer->MaterializeSetClauseList(in_node->GetSecondOperand()));
    Support::AutoPtr<ETBooleanExpr> condition(
        m_materializer->MaterializeBooleanExpr(in_node->GetThirdOperand()));
    Support::AutoPtr<DSI::IColumns> columns(in_node->GetFirstOperand()->CreateResultSetColumns());
    m_result =
        Support::AutoPtr<ETRowCountStatement>(new ETSearchedUpdate(table, columns, clauses, condition));
}

void ETDmlMaterializer::VisitSearchedDelete(AESearchedDelete* in_node)
{
    Support::AutoPtr<ETTable> table(MaterializeTarget(in_node->GetLeftOperand()));
    Support::AutoPtr<ETBooleanExpr> condition(
        m_materializer->MaterializeBooleanExpr(in_node->GetRightOperand()));
    m_result = Support::AutoPtr<ETRowCountStatement>(new ETSearchedDelete(table, condition));
}
} // namespace SQLEngine
} // namespace Korva
