/*
 * Runs a statement's fetches through a forward-only cursor that is made on demand over whatever
 * GetCurrentResult returns. FetchRowset builds the cursor when there is none, while GetData and
 * GetCursorRow throw without one, so a fetch or a call to InitializeCursor has to come first.
 * CloseCursor drops the cursor, and the next fetch then builds another from the statement
 * attributes as they stand at that moment.
 */
#include "odbc/Statement/QueryManager.h"

#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/Statement/ForwardOnlyCursor.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementAttributes.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

namespace
{
// The data store's SQLGetData-extensions switch: 1 lifts the restrictions on SQLGetData. Read as
// the connection reads it for SQL_GETDATA_EXTENSIONS, so the two always agree.
bool IsGetDataUnrestricted()
{
    DSI::IDriver* driver = DSI::DSIDriverSingleton::GetDSIDriver();
    if (nullptr == driver)
    {
        return false;
    }
    try
    {
        Support::AttributeData* value = driver->GetProperty(DSI::DSI_GETDATA_EXTENSIONS_SWITCH);
        // The type is tested before the matching getter is called, and a value of any other type
        // counts as off. Only exactly 1 switches the extensions on: an ATTR_UINT32 of 2 gives
        // false.
        return (nullptr != value) &&
               (((Support::ATTR_INT16 == value->GetType()) && (1 == value->GetInt16Value())) ||
                ((Support::ATTR_INT32 == value->GetType()) && (1 == value->GetInt32Value())) ||
                ((Support::ATTR_UINT16 == value->GetType()) && (1 == value->GetUInt16Value())) ||
                ((Support::ATTR_UINT32 == value->GetType()) && (1 == value->GetUInt32Value())));
    }
    catch (const Support::ErrorException&)
    {
        // A property that cannot be read counts as off, so InitializeCursor, which negates this
        // result, passes true to the cursor and the fetch goes on.
        return false;
    }
}
} // namespace

QueryManager::QueryManager(Statement* in_statement) : m_cursor(nullptr), m_statement(in_statement) {}

QueryManager::~QueryManager()
{
    delete m_cursor;
}

QueryExecutor* QueryManager::GetQueryExecutor()
{
    throw ODBCInternalException(korva_wstring(L"NoQueryExecutor"));
}

void QueryManager::InitializeCursor()
{
    DSI::IResult* result = GetCurrentResult();
    if (nullptr == result)
    {
        throw ODBCInternalException(korva_wstring(L"NoMoreDataToFetch"));
    }
    SQLULEN cursorType = 0;
    m_statement->GetAttributes()->GetAttribute(SQL_ATTR_CURSOR_TYPE, &cursorType, 0, nullptr);
    if (SQL_CURSOR_FORWARD_ONLY != cursorType)
    {
        throw ODBCInternalException(korva_wstring(L"InvalidCursorType"));
    }
    SQLULEN useBookmarks = 0;
    m_statement->GetAttributes()->GetAttribute(SQL_ATTR_USE_BOOKMARKS, &useBookmarks, 0, nullptr);
    ForwardOnlyCursor* cursor = new ForwardOnlyCursor(
        result, m_statement->GetDiagManager(), SQL_UB_VARIABLE == useBookmarks, !IsGetDataUnrestricted());
    SQLULEN maxRows = 0;
    m_statement->GetAttributes()->GetAttribute(SQL_ATTR_MAX_ROWS, &maxRows, 0, nullptr);
    cursor->SetMaxRows(maxRows);
    // The old cursor goes only once the new one is built and has its row limit, so an exception
    // thrown earlier leaves m_cursor pointing at a live object.
    delete m_cursor;
    m_cursor = cursor;
}

SQLRETURN QueryManager::FetchRowset(SQLSMALLINT in_orientation, SQLLEN in_offset, SQLULEN in_rowsetSize,
                                    SQLUSMALLINT* out_rowStatus, SQLULEN* out_rowsFetched)
{
    if (nullptr == m_cursor)
    {
        InitializeCursor();
    }
    return m_cursor->FetchRowset(in_orientation, in_offset, in_rowsetSize, m_statement->GetARD(),
                                 out_rowStatus, out_rowsFetched);
}

void QueryManager::GetData(SQLUSMALLINT in_column, Support::SqlCData* io_target,
                           SQLLEN* out_lengthOrIndicator)
{
    if (nullptr == m_cursor)
    {
        throw ODBCInternalException(korva_wstring(L"NoMoreDataToFetch"));
    }
    m_cursor->GetData(in_column, io_target, out_lengthOrIndicator);
}

SQLLEN QueryManager::GetCursorRow()
{
    if (nullptr == m_cursor)
    {
        throw ODBCInternalException(korva_wstring(L"NoMoreDataToFetch"));
    }
    return m_cursor->GetCurrentRow();
}

bool QueryManager::IsCursorOnValidRow()
{
    // The null test comes first, so without a cursor this answers false where GetCursorRow would
    // throw.
    return (nullptr != m_cursor) && (Cursor::ON_ROWSET == m_cursor->GetPosition());
}

void QueryManager::CloseCursor()
{
    m_statement->GetARD()->SetModifiedBoundColumns(true);
    delete m_cursor;
    // The null is what makes the next FetchRowset build a new cursor, and it keeps the destructor
    // from deleting the old one a second time.
    m_cursor = nullptr;
}
} // namespace ODBC
} // namespace Korva
