#include "sqlengine/ETree/Relational/ETProcedure.h"

#include "SQLEngine/DSIExtProcedure.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "dsi/Data/IResults.h"
#include "sqlengine/DSIExtParameterValue.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Value/ETParameter.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "support/ScopeGuard.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_PROCEDURE_SOURCE = "ETree/Relational/ETProcedure";

// The parameter an argument reads, directly or through the one conversion the materializer may
// have put over it; null for any other argument.
ETParameter* FindProcedureArgumentParameter(ETValueExpr* in_argument)
{
    ETNode* node = in_argument;
    if ((ET_NT_CONVERT == node->GetNodeType()) && (0 < node->GetChildCount()))
    {
        node = node->GetChild(0);
    }
    if ((nullptr == node) || (ET_NT_PARAMETER != node->GetNodeType()))
    {
        return nullptr;
    }
    return static_cast<ETValueExpr*>(node)->GetAsParameter();
}
} // namespace

ETProcedure::ETProcedure(DSIExtProcedure* in_procedure,
                         const std::vector<Support::SqlTypeMetadata*>& in_expectedArgs,
                         Support::AutoPtr<ETValueList> in_arguments, bool in_hasReturnValue)
    : m_procedure(in_procedure), m_expectedArgs(in_expectedArgs), m_arguments(in_arguments),
      m_currentResult(nullptr), m_isOpen(false), m_hasReturnValue(in_hasReturnValue)
{
    if ((nullptr == m_procedure) || m_arguments.IsNull())
    {
        ThrowETInvalidArgument(ET_PROCEDURE_SOURCE, __LINE__);
    }
}

ETProcedure::~ETProcedure() {}

void ETProcedure::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitProcedure(this);
}

ETNodeType ETProcedure::GetNodeType() const
{
    return ET_NT_PROCEDURE;
}

korva_uint32 ETProcedure::GetChildCount() const
{
    return m_arguments->GetChildCount();
}

ETNode* ETProcedure::GetChild(korva_uint32 in_index)
{
    if (in_index >= m_arguments->GetChildCount())
    {
        ThrowETInvalidArgument(ET_PROCEDURE_SOURCE, __LINE__);
    }
    return m_arguments->GetChild(in_index);
}

Support::korva_wstring ETProcedure::GetLogString() const
{
    Support::korva_wstring catalog;
    Support::korva_wstring schema;
    Support::korva_wstring name;
    m_procedure->GetCatalogName(catalog);
    m_procedure->GetSchemaName(schema);
    m_procedure->GetProcedureName(name);
    Support::korva_wstring text("ETProcedure: ");
    if (0 != catalog.GetLength())
    {
        text += catalog + Support::korva_wstring(".");
    }
    if (0 != schema.GetLength())
    {
        text += schema + Support::korva_wstring(".");
    }
    return text + name;
}

void ETProcedure::Open(DSI::DSICursorType in_cursorType)
{
    if (m_isOpen)
    {
        return;
    }
    m_arguments->Open();
    // Left closed if it fails: the next Open runs the procedure again.
    Support::ScopeGuard undo([this]() { m_arguments->Close(); });
    Execute();
    undo.Dismiss();
    DSI::IResults* results = m_procedure->GetResults();
    results->Reset();
    do
    {
        DSI::IResult* result = results->GetCurrentResult();
        if ((nullptr != result) && (DSI::DSI_RESULT_SET == result->GetResultType()))
        {
            result->SetCursorType(in_cursorType);
        }
    } while (results->Next());
    results->Reset();
    m_currentResult = results->GetCurrentResult();
    m_isOpen = true;
}

void ETProcedure::Execute()
{
    // Argument a goes with expected type a + shift. The marker of {? = call ...} stands first
    // among the arguments, and a declared return value first among the types; when only one of
    // the two is there, the other list starts one later.
    const bool procedureReturns = m_procedure->HasReturnValue();
    const korva_int64 shift = (procedureReturns ? 1 : 0) - (m_hasReturnValue ? 1 : 0);
    const korva_int64 argumentCount = m_arguments->GetChildCount();

    if (m_hasReturnValue && !procedureReturns && (0 < argumentCount))
    {
        // The procedure returns nothing for the marker to receive.
        ETParameter* marker = FindProcedureArgumentParameter(m_arguments->GetItem(0));
        if ((nullptr != marker) && (nullptr != marker->GetOutputData()))
        {
            marker->GetOutputData()->SetNull(true);
        }
    }

    std::vector<DSIExtParameterValue> values;
    values.reserve(m_expectedArgs.size());
    for (korva_int64 type = 0; type < static_cast<korva_int64>(m_expectedArgs.size()); ++type)
    {
        const korva_int64 argument = type - shift;
        if (argument < 0)
        {
            // The call does not ask for the procedure's return value: a place to receive it.
            values.emplace_back(m_expectedArgs[type], nullptr, true);
            continue;
        }
        if (argument >= argumentCount)
        {
            ThrowETLogicError(ET_PROCEDURE_SOURCE, __LINE__);
        }
        ETValueExpr* expression = m_arguments->GetItem(static_cast<korva_uint32>(argument));
        ETParameter* parameter = FindProcedureArgumentParameter(expression);
        values.emplace_back(m_expectedArgs[type], expression,
                            (nullptr != parameter) && parameter->IsDefaultValue());
    }
    m_procedure->Execute(&values);
}

void ETProcedure::Close()
{
    if (!m_isOpen)
    {
        return;
    }
    m_arguments->Close();
    m_procedure->Close();
    m_isOpen = false;
}

void ETProcedure::Reset()
{
    m_arguments->Reset();
    DSI::IResults* results = m_procedure->GetResults();
    results->Reset();
    m_currentResult = results->GetCurrentResult();
}

bool ETProcedure::MoveToNextResult()
{
    DSI::IResults* results = m_procedure->GetResults();
    if (nullptr != m_currentResult)
    {
        results->Next();
    }
    m_currentResult = results->GetCurrentResult();
    return nullptr != m_currentResult;
}

DSI::IResult* ETProcedure::GetCurrentResult() const
{
    if (nullptr == m_currentResult)
    {
        ThrowETLogicError(ET_PROCEDURE_SOURCE, __LINE__);
    }
    return m_currentResult;
}

korva_uint16 ETProcedure::GetColumnCount() const
{
    DSI::IColumns* columns = GetCurrentResult()->GetSelectColumns();
    return (nullptr == columns) ? 0 : columns->GetColumnCount();
}

bool ETProcedure::GetDataNeeded(korva_uint16 in_column)
{
    return GetCurrentResult()->GetDataNeeded(in_column);
}

korva_int32 ETProcedure::GetRowCount()
{
    const korva_uint32 count = GetCurrentResult()->GetRowCount();
    return (DSI::DSI_UNKNOWN_ROW_COUNT == count) ? -1 : static_cast<korva_int32>(count);
}

bool ETProcedure::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    if (nullptr == m_currentResult)
    {
        ThrowETInvalidOperation("RetrieveData", ET_PROCEDURE_SOURCE, __LINE__);
    }
    return m_currentResult->RetrieveData(in_column, io_request.GetSqlData(), io_request.GetOffset(),
                                         io_request.GetMaxSize());
}

bool ETProcedure::DoMove(const ETMoveRequest& in_request)
{
    if (nullptr == m_currentResult)
    {
        ThrowETInvalidOperation("DoMove", ET_PROCEDURE_SOURCE, __LINE__);
    }
    return m_currentResult->Move(in_request.m_moveType, in_request.m_offset);
}
} // namespace SQLEngine
} // namespace Korva
