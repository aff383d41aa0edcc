// The result of a procedure call. Materialize builds the call's execution tree and opens its
// procedure operator, which runs the procedure; the result then serves the procedure's current
// result (a result set or a row count) to the data-store layer through that operator. With
// parameters each execution materializes a fresh copy of the prepared call.
#ifndef KORVA_SQLENGINE_ETPROCEDURERESULT_H
#define KORVA_SQLENGINE_ETPROCEDURERESULT_H

#include "sqlengine/ETree/Result/ETResult.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEProcedureCall;
class ETProcedure;
class ETProcedureCall;

class ETProcedureResult : public ETResult
{
public:
    // The call is not owned (the executor's statement list owns it).
    ETProcedureResult(AEProcedureCall* in_call, DSIExtExecutorContext* in_context);
    ~ETProcedureResult() override;

    // Closes the procedure's results.
    void CloseCursor() override;

    // Reads a cell of the current row, in pieces; true while more remains. "InvalidOperation"
    // while the cursor is closed.
    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;

    // The type, columns and count marks of the procedure's current result.
    void MarkCell(korva_uint16 in_column) override;
    DSI::DSIResultType GetResultType() override;
    bool HasRowCount() override;
    DSI::IColumns* GetSelectColumns() override;

    // DSI_UNKNOWN_ROW_COUNT before materialization or when the current result cannot tell.
    korva_uint32 GetRowCount() override;

    // Opens the cursor and marks every column of the current result as needed; Materialize must
    // have run.
    void SetCursorType(DSI::DSICursorType in_cursorType) override;

    // Any direction, passed to the current result; a closed cursor raises "InvalidOperation".
    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

    ETProcedureResult* GetAsProcedureResult() override;

    // Builds the call's tree and runs the procedure, every time.
    void Materialize() override;

private:
    void DoMaterialize(AEProcedureCall* in_call);

    // The operator of the materialized call; "InvalidOperation" before materialization.
    ETProcedure* GetOperator(const char* in_operation) const;

    AEProcedureCall* m_call;
    Support::AutoPtr<AEProcedureCall> m_copy;
    Support::AutoPtr<ETProcedureCall> m_executable;
    bool m_isOpen;
};
} // namespace SQLEngine
} // namespace Korva

#endif
