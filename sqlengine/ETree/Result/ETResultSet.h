// The result of a query: its rows are pulled through the execution tree as the cursor moves. With
// parameters each execution materializes a fresh copy of the prepared query; the column
// descriptions made once are re-pointed at each new copy.
#ifndef KORVA_SQLENGINE_ETRESULTSET_H
#define KORVA_SQLENGINE_ETRESULTSET_H

#include "dsi/Data/IColumns.h"
#include "sqlengine/ETree/Result/ETResult.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQuery;
class ETQuery;
class ETRelationalExpr;

class ETResultSet : public ETResult
{
public:
    // The query is not owned (the executor's statement list owns it).
    ETResultSet(AEQuery* in_query, DSIExtExecutorContext* in_context);
    ~ETResultSet() override;

    // Closes the open tree.
    void CloseCursor() override;

    // Reads a cell of the current row, in pieces; true while more remains.
    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;

    // False: cells are not marked.
    void MarkCell(korva_uint16 in_column) override;
    DSI::DSIResultType GetResultType() override;
    bool HasRowCount() override;

    // DSI_UNKNOWN_ROW_COUNT before materialization or when the tree cannot tell.
    korva_uint32 GetRowCount() override;

    // Made on first request and kept.
    DSI::IColumns* GetSelectColumns() override;

    // Opens the tree; Materialize must have run.
    void SetCursorType(DSI::DSICursorType in_cursorType) override;

    // Only next is served ("ResultSetTraverseDirNotSupported" otherwise); a closed cursor raises
    // "InvalidOperation".
    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

    ETResultSet* GetAsResultSet() override;
    void Materialize() override;

private:
    AEQuery* m_query;
    Support::AutoPtr<AEQuery> m_copy;
    Support::AutoPtr<ETQuery> m_statement;
    ETRelationalExpr* m_root;
    Support::AutoPtr<DSI::IColumns> m_columns;
    bool m_isOpen;
};
} // namespace SQLEngine
} // namespace Korva

#endif
