// What the statement holds for its last prepared, executed or catalog query: the way to its
// current result, the cursor over it, its parameter count and the cancellation of its running
// operation.
#ifndef KORVA_ODBC_QUERYMANAGER_H
#define KORVA_ODBC_QUERYMANAGER_H

#include "support/KorvaTypes.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace DSI
{
class IResult;
}

namespace Support
{
class SqlCData;
}

namespace ODBC
{
class ForwardOnlyCursor;
class QueryExecutor;
class Statement;

class QueryManager
{
public:
    // in_statement owns the manager.
    explicit QueryManager(Statement* in_statement);

    // Deletes a cursor still present.
    virtual ~QueryManager();

    QueryManager(const QueryManager&) = delete;
    QueryManager& operator=(const QueryManager&) = delete;

    // The ODBC side of the execution; a manager without one throws "NoQueryExecutor".
    virtual QueryExecutor* GetQueryExecutor();

    // The current result (not owned by the caller), or null.
    virtual DSI::IResult* GetCurrentResult() = 0;

    // Moves to the next result; false when there is none.
    virtual bool MoveToNextResult() { return false; }

    virtual korva_uint16 GetNumParams() { return 0; }

    // Cancels the operation in progress, if any.
    void CancelOperation() { DoCancelOperation(); }

    // Makes the cursor over the current result ("NoMoreDataToFetch" without one; only
    // forward-only cursors, "InvalidCursorType" otherwise).
    void InitializeCursor();

    // Fetches the next rowset into the statement's current ARD, making the cursor first when
    // there is none.
    SQLRETURN FetchRowset(SQLSMALLINT in_orientation, SQLLEN in_offset, SQLULEN in_rowsetSize,
                          SQLUSMALLINT* out_rowStatus, SQLULEN* out_rowsFetched);

    // SQLGetData through the cursor, which must exist.
    void GetData(SQLUSMALLINT in_column, Support::SqlCData* io_target, SQLLEN* out_lengthOrIndicator);

    // The cursor, null when there is none; SQLGetData's direct road asks it straight.
    ForwardOnlyCursor* GetCursor() const { return m_cursor; }

    // The cursor's current row, for SQL_ATTR_ROW_NUMBER; the cursor must exist.
    SQLLEN GetCursorRow();

    // A cursor exists and stands on a rowset.
    bool IsCursorOnValidRow();

    bool HasCursor() const { return nullptr != m_cursor; }

    // Marks the ARD's bound columns as changed (also without a cursor) and deletes the cursor.
    void CloseCursor();

protected:
    virtual void DoCancelOperation() = 0;

    ForwardOnlyCursor* m_cursor;
    Statement* m_statement;
};
} // namespace ODBC
} // namespace Korva

#endif
