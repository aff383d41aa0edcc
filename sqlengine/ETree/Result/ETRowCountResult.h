// The result of INSERT, UPDATE, DELETE and the DDL statements: Materialize builds and runs the
// statement; the result then holds its row count. Cursor operations are refused.
#ifndef KORVA_SQLENGINE_ETROWCOUNTRESULT_H
#define KORVA_SQLENGINE_ETROWCOUNTRESULT_H

#include "sqlengine/ETree/Result/ETResult.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AERowCountStatement;
class ETRowCountStatement;

class ETRowCountResult : public ETResult
{
public:
    // The statement is not owned.
    ETRowCountResult(AERowCountStatement* in_statement, DSIExtExecutorContext* in_context);
    ~ETRowCountResult() override;

    // Nothing to close.
    void CloseCursor() override;

    // The cursor operations raise "InvalidOperation".
    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;
    void MarkCell(korva_uint16 in_column) override;
    void SetCursorType(DSI::DSICursorType in_cursorType) override;
    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

    DSI::DSIResultType GetResultType() override;

    // True before materialization; afterwards whether the statement tells a count.
    bool HasRowCount() override;

    // DSI_UNKNOWN_ROW_COUNT before materialization and for statements without a count.
    korva_uint32 GetRowCount() override;

    // None.
    DSI::IColumns* GetSelectColumns() override;

    ETRowCountResult* GetAsRowCountResult() override;

    // Builds and runs the statement, every time.
    void Materialize() override;

private:
    AERowCountStatement* m_statement;
    Support::AutoPtr<ETRowCountStatement> m_executable;
};
} // namespace SQLEngine
} // namespace Korva

#endif
