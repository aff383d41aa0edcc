/*
 * Runs a prepared procedure call and serves its current result. Materialize comes first and builds
 * the tree held in m_executable; SetCursorType then opens the cursor, and only after that do Move
 * and RetrieveData work, both through the tree's operator. Type, columns and cell marks take
 * another path: they are asked of the procedure behind the prepared call m_call. m_isOpen tells
 * whether rows may be read, and a new materialization or CloseCursor clears it.
 */
#include "sqlengine/ETree/Result/ETProcedureResult.h"

#include "SQLEngine/DSIExtProcedure.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResults.h"
#include "sqlengine/AETree/Statement/AEProcedureCall.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Statement/ETProcedureCall.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_PROCEDURE_RESULT_SOURCE = "ETree/Result/ETProcedureResult";

// The procedure's current result as the prepared call reaches it; "LogicError" when none is.
DSI::IResult* CurrentProcedureResult(AEProcedureCall* in_call)
{
    // No materialized tree is needed for this, only a procedure that has a current result. The
    // call is always the prepared one, even when a clone of it was run.
    DSI::IResult* result = in_call->GetOperand()->GetCurrentResult();
    if (nullptr == result)
    {
        ThrowETLogicError(ET_PROCEDURE_RESULT_SOURCE, __LINE__);
    }
    return result;
}
} // namespace

ETProcedureResult::ETProcedureResult(AEProcedureCall* in_call, DSIExtExecutorContext* in_context)
    : ETResult(in_context), m_call(in_call), m_isOpen(false)
{
    if ((nullptr == m_call) || (nullptr == m_call->GetOperand()))
    {
        ThrowETInvalidArgument(ET_PROCEDURE_RESULT_SOURCE, __LINE__);
    }
}

ETProcedureResult::~ETProcedureResult()
{
    // The tree refers to the copy's expected argument types: it goes first.
    m_executable.Attach(nullptr);
    m_copy.Attach(nullptr);
}

void ETProcedureResult::Materialize()
{
    // Both paths below start from reset results, whether the prepared call or a clone is run.
    m_call->GetOperand()->GetProcedure()->GetResults()->Reset();
    if (!HasParameters())
    {
        DoMaterialize(m_call);
        return;
    }
    // BuildTree optimizes the statement it is given. Working on a clone keeps m_call as it was
    // prepared, ready to be cloned again for the next set of parameters.
    Support::AutoPtr<AEProcedureCall> copy(m_call->Clone());
    // The clone stays in a local until the new tree has replaced the old one. If building the tree
    // throws, m_executable and the m_copy it reads are both still in place.
    DoMaterialize(copy.Get());
    // The previous tree, which read the previous copy, is gone by now.
    m_copy = copy;
}

void ETProcedureResult::DoMaterialize(AEProcedureCall* in_call)
{
    Support::AutoPtr<ETStatement> statement(BuildTree(in_call));
    ETProcedureCall* built = statement->GetAsProcedureCall();
    // Ownership is given up only after the conversion has returned; until then the smart pointer
    // would free the tree on an exception.
    statement.Detach();
    if (!m_executable.IsNull())
    {
        // The procedure's results start again from the first for the new run.
        m_isOpen = false;
        m_executable->GetProcedure()->Close();
    }
    m_executable.Attach(built);
    LogETree(built);
    // This runs the procedure but does not open the cursor for readers: m_isOpen stays false until
    // SetCursorType.
    built->GetProcedure()->Open(DSI::DSI_FORWARD_ONLY);
}

ETProcedure* ETProcedureResult::GetOperator(const char* in_operation) const
{
    if (m_executable.IsNull())
    {
        ThrowETInvalidOperation(in_operation, ET_PROCEDURE_RESULT_SOURCE, __LINE__);
    }
    return m_executable->GetProcedure();
}

void ETProcedureResult::CloseCursor()
{
    // The tree is kept, so SetCursorType can open the cursor again without another Materialize.
    // Before the first materialization only the flag is cleared.
    m_isOpen = false;
    if (!m_executable.IsNull())
    {
        m_executable->GetProcedure()->Close();
    }
}

bool ETProcedureResult::RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                                     korva_int32 in_maxSize)
{
    if (!m_isOpen)
    {
        ThrowETInvalidOperation("RetrieveData", ET_PROCEDURE_RESULT_SOURCE, __LINE__);
    }
    ETDataRequest request(io_data, in_offset, in_maxSize);
    return GetOperator("RetrieveData")->RetrieveData(in_column, request);
}

void ETProcedureResult::MarkCell(korva_uint16 in_column)
{
    CurrentProcedureResult(m_call)->MarkCell(in_column);
}

DSI::DSIResultType ETProcedureResult::GetResultType()
{
    return CurrentProcedureResult(m_call)->GetResultType();
}

bool ETProcedureResult::HasRowCount()
{
    return CurrentProcedureResult(m_call)->HasRowCount();
}

DSI::IColumns* ETProcedureResult::GetSelectColumns()
{
    return CurrentProcedureResult(m_call)->GetSelectColumns();
}

korva_uint32 ETProcedureResult::GetRowCount()
{
    if (m_executable.IsNull())
    {
        return DSI::DSI_UNKNOWN_ROW_COUNT;
    }
    const korva_int32 count = m_executable->GetProcedure()->GetRowCount();
    // The operator reports an unknown count as a negative number, which must not be cast to
    // unsigned: -1 would read as 4294967295 rows.
    return (count < 0) ? DSI::DSI_UNKNOWN_ROW_COUNT : static_cast<korva_uint32>(count);
}

void ETProcedureResult::SetCursorType(DSI::DSICursorType in_cursorType)
{
    ETProcedure* procedure = GetOperator("SetCursorType");
    // DoMaterialize has opened the operator forward-only; here it is opened with the cursor type
    // the caller wants. The current result is fetched after that, so the marks go to the result
    // that will be read.
    procedure->Open(in_cursorType);
    DSI::IResult* current = procedure->GetCurrentResult();
    const korva_uint16 columns = procedure->GetColumnCount();
    for (korva_uint16 column = 0; column < columns; ++column)
    {
        current->SetDataNeeded(column, true);
    }
    // Set last, so that a closed cursor stays closed when one of the steps above throws.
    m_isOpen = true;
}

bool ETProcedureResult::Move(DSI::DSIDirection in_direction, korva_int32 in_offset)
{
    if (!m_isOpen)
    {
        ThrowETInvalidOperation("Move", ET_PROCEDURE_RESULT_SOURCE, __LINE__);
    }
    return GetOperator("Move")->Move(ETMoveRequest(in_direction, in_offset));
}

ETProcedureResult* ETProcedureResult::GetAsProcedureResult()
{
    return this;
}
} // namespace SQLEngine
} // namespace Korva
