/*
 * Turns a prepared statement into an execution tree for the results derived from it, and supplies
 * defaults for what they do not override. BuildTree is the centre: it optimizes the statement,
 * validates it, marks the columns that its tables must deliver and hands it to a materializer. The
 * order matters, as each step works on the tree the previous one left. All services come from the
 * executor context, which is held as a plain pointer and has to outlive the result.
 */
#include "sqlengine/ETree/Result/ETResult.h"

#include "SQLEngine/AETree/AERowCountStatement.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AEOptimizer/AEKorvaOptimizer.h"
#include "sqlengine/AEOptimizer/AEPassdownOpOptimizer.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/DSIExtQueryExecutor.h"
#include "sqlengine/ETree/ETTreeLog.h"
#include "sqlengine/ETree/Materializer/ETKorvaMaterializer.h"
#include "support/AttributeData.h"

namespace Korva
{
namespace SQLEngine
{
// A null context is refused here, which is why the other methods use m_context without a test.
ETResult::ETResult(DSIExtExecutorContext* in_context) : m_context(in_context)
{
    if (nullptr == m_context)
    {
        PSThrow::InvalidArgument("ETree/ETResult", __LINE__);
    }
}

ETResult::~ETResult() {}

// By default marks are ignored and every column counts as needed, so a result that does not track
// columns still delivers all of them.
void ETResult::SetDataNeeded(korva_uint16, bool) {}

bool ETResult::GetDataNeeded(korva_uint16)
{
    return true;
}

void ETResult::SetFetchRowsetSize(korva_uint32) {}

// This and the two casts below raise an error unless the derived class overrides the one that fits
// it, so a caller has to know the kind of result first.
ETProcedureResult* ETResult::GetAsProcedureResult()
{
    PSThrow::InvalidOperation("GetAsProcedureResult", "ETree/ETResult", __LINE__);
}

bool ETResult::HasParameters() const
{
    return !m_context->GetDataEngineContext()->GetNonDefaultParameters().empty();
}

ETResultSet* ETResult::GetAsResultSet()
{
    PSThrow::InvalidOperation("GetAsResultSet", "ETree/ETResult", __LINE__);
}

ETRowCountResult* ETResult::GetAsRowCountResult()
{
    PSThrow::InvalidOperation("GetAsRowCountResult", "ETree/ETResult", __LINE__);
}

// Walks the whole statement, so tables inside nested queries are reached too. Only table nodes
// carry the list of referenced columns; a column that nothing refers to gets no mark here.
void ETResult::SetDataNeededAll(AENode* in_root)
{
    AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (AE_NT_TABLE != node->GetNodeType())
        {
            continue;
        }
        for (const Support::SharedPtr<AEColumn>& column : static_cast<AETable*>(node)->GetReferencedColumns())
        {
            // The mark is set on the relation the column belongs to, under the column's number in
            // that relation.
            column->GetNamedRelationalExpr()->SetDataNeeded(column->GetColumnNum(), true);
        }
    }
}

void ETResult::Optimize(AEStatement* in_statement)
{
    DSIExtOperationHandlerFactory* factory = m_context->GetOperationHandlerFactory();
    const AENodeType type = in_statement->GetNodeType();
    // Queries and procedure calls get the full optimizer even when there is no handler factory.
    // Other statements have only the passdown step, which cannot work without a factory, so they
    // are left as they are.
    if ((AE_NT_QUERY == type) || (AE_NT_PROCEDURE_CALL == type))
    {
        DSIExtDataEngineContext* context = m_context->GetDataEngineContext();
        AEKorvaOptimizer optimizer(factory, m_context->GetPassdownInformation(), context,
                                   context->GetCoercionHandler());
        optimizer.Optimize(in_statement);
    }
    else if (nullptr != factory)
    {
        // The data store may take the condition of a whole UPDATE or DELETE over.
        if (AERowCountStatement* statement = dynamic_cast<AERowCountStatement*>(in_statement))
        {
            AEPassdownOpOptimizer optimizer(factory);
            optimizer.Optimize(statement);
        }
    }
}

Support::AutoPtr<ETStatement> ETResult::BuildTree(AEStatement* in_statement)
{
    Optimize(in_statement);
    in_statement->Validate();
    // Has to come before materialization, so that the marks are in place when the execution tree
    // is built, and after Optimize, so that they match the columns still referenced.
    SetDataNeededAll(in_statement);
    // A query executor may supply its own materializer; results built without one use the engine's.
    DSIExtQueryExecutor* executor = m_context->GetExecutor();
    Support::AutoPtr<ETMaterializer> materializer(
        (nullptr == executor) ? Support::AutoPtr<ETMaterializer>(new ETKorvaMaterializer(m_context))
                              : executor->CreateMaterializer());
    // The materializer is destroyed on return; the tree passes to the caller, who owns it.
    return materializer->Materialize(in_statement);
}

void ETResult::LogETree(ETNode* in_root) const
{
    const Support::AttributeData* property =
        m_context->GetDataEngineContext()->GetProperty(DSIEXT_PROP_LOG_EXECUTION_TREE);
    const Support::korva_wstring* value = property->GetWStringValue();
    // A property without a string value counts as logging switched off.
    if ((nullptr == value) || !value->IsEqual(Support::korva_wstring("Y"), true))
    {
        return;
    }
    ETTreeLog log(Support::korva_wstring("ETree.log"));
    log.LogTrace("Korva::SQLEngine", "ETResult", "LogETree",
                 "ETree ==========================================================");
    log.DumpToLog(in_root);
}
} // namespace SQLEngine
} // namespace Korva
