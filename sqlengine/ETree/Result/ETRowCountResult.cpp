/*
 * Holds a statement that yields a row count instead of rows. Materialize does all the work in one
 * call: it builds the tree, takes ownership of it and executes it, so no cursor has to be opened
 * afterwards. Whether m_executable is null tells the count methods if a tree has been built yet,
 * and the tree is kept so that it can be asked for its count later.
 */
#include "sqlengine/ETree/Result/ETRowCountResult.h"

#include "SQLEngine/AETree/AERowCountStatement.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/Statement/ETStatement.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_ROW_COUNT_RESULT_SOURCE = "ETree/ETRowCountResult";
}

ETRowCountResult::ETRowCountResult(AERowCountStatement* in_statement, DSIExtExecutorContext* in_context)
    : ETResult(in_context), m_statement(in_statement)
{
    if (nullptr == m_statement)
    {
        PSThrow::InvalidArgument(ET_ROW_COUNT_RESULT_SOURCE, __LINE__);
    }
}

ETRowCountResult::~ETRowCountResult() {}

void ETRowCountResult::Materialize()
{
    // Pass-down of the whole statement to the data store comes with the optimizer.
    Support::AutoPtr<ETStatement> statement(BuildTree(m_statement));
    // Cast while the AutoPtr still owns the tree, so that a throw here frees it; ownership passes
    // to m_executable just below.
    ETRowCountStatement* built = statement->GetAsRowCountStatement();
    statement.Detach();
    m_executable.Attach(built);
    // Logged before it runs, so the tree reaches the log even when Execute throws. By then
    // m_executable already owns it, and a failed run leaves it attached.
    LogETree(built);
    built->Execute();
}

void ETRowCountResult::CloseCursor() {}

bool ETRowCountResult::RetrieveData(korva_uint16, Support::SqlData*, korva_int32, korva_int32)
{
    PSThrow::InvalidOperation("RetrieveData", ET_ROW_COUNT_RESULT_SOURCE, __LINE__);
}

void ETRowCountResult::MarkCell(korva_uint16)
{
    PSThrow::InvalidOperation("MarkCell", ET_ROW_COUNT_RESULT_SOURCE, __LINE__);
}

void ETRowCountResult::SetCursorType(DSI::DSICursorType)
{
    PSThrow::InvalidOperation("SetCursorType", ET_ROW_COUNT_RESULT_SOURCE, __LINE__);
}

bool ETRowCountResult::Move(DSI::DSIDirection, korva_int32)
{
    PSThrow::InvalidOperation("Move", ET_ROW_COUNT_RESULT_SOURCE, __LINE__);
}

DSI::DSIResultType ETRowCountResult::GetResultType()
{
    return DSI::DSI_ROW_COUNT;
}

bool ETRowCountResult::HasRowCount()
{
    // Before materialization this answers true although GetRowCount still returns
    // DSI_UNKNOWN_ROW_COUNT; a caller that needs the number has to wait for Materialize.
    return m_executable.IsNull() || (DSI::DSI_UNKNOWN_ROW_COUNT != GetRowCount());
}

korva_uint32 ETRowCountResult::GetRowCount()
{
    if (m_executable.IsNull())
    {
        return DSI::DSI_UNKNOWN_ROW_COUNT;
    }
    const korva_int32 count = m_executable->GetRowCount();
    // Statements without a count report a negative number: -1 from CREATE TABLE becomes
    // DSI_UNKNOWN_ROW_COUNT, while 3 stays 3.
    return (count < 0) ? DSI::DSI_UNKNOWN_ROW_COUNT : static_cast<korva_uint32>(count);
}

DSI::IColumns* ETRowCountResult::GetSelectColumns()
{
    return nullptr;
}

ETRowCountResult* ETRowCountResult::GetAsRowCountResult()
{
    return this;
}
} // namespace SQLEngine
} // namespace Korva
