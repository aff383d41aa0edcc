#include "SQLEngine/ETree/ETResult.h"

#include "SQLEngine/AETree/AEColumn.h"
#include "SQLEngine/AETree/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/AEStatement.h"
#include "SQLEngine/AETree/AETable.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/DSIExtExecutorContext.h"
#include "SQLEngine/ETree/ETKorvaMaterializer.h"
#include "SQLEngine/ETree/ETTreeLog.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "support/AttributeData.h"

namespace Korva
{
namespace SQLEngine
{
ETResult::ETResult(DSIExtExecutorContext* in_context) : m_context(in_context)
{
    if (nullptr == m_context)
    {
        PSThrow::InvalidArgument("ETree/ETResult", __LINE__);
    }
}

ETResult::~ETResult() {}

void ETResult::SetDataNeeded(korva_uint16, bool) {}

bool ETResult::GetDataNeeded(korva_uint16)
{
    return true;
}

void ETResult::SetFetchRowsetSize(korva_uint32) {}

ETResultSet* ETResult::GetAsResultSet()
{
    PSThrow::InvalidOperation("GetAsResultSet", "ETree/ETResult", __LINE__);
}

ETRowCountResult* ETResult::GetAsRowCountResult()
{
    PSThrow::InvalidOperation("GetAsRowCountResult", "ETree/ETResult", __LINE__);
}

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
            column->GetNamedRelationalExpr()->SetDataNeeded(column->GetColumnNum(), true);
        }
    }
}

Support::AutoPtr<ETStatement> ETResult::BuildTree(AEStatement* in_statement)
{
    // The optimizer passes run here once the engine has them.
    in_statement->Validate();
    SetDataNeededAll(in_statement);
    // The query executor's materializer hook arrives with the executor; until then every result
    // builds with the engine's own materializer.
    ETKorvaMaterializer materializer(m_context);
    return materializer.Materialize(in_statement);
}

void ETResult::LogETree(ETNode* in_root) const
{
    const Support::AttributeData* property =
        m_context->GetDataEngineContext()->GetProperty(DSIEXT_PROP_LOG_EXECUTION_TREE);
    const Support::korva_wstring* value = property->GetWStringValue();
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
