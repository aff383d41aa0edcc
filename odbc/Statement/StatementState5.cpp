/*
 * Represents an open cursor that has not been fetched from yet. Construction checks that a result
 * exists and prepares its cursor; the first fetch then decides which positioned state follows, S6
 * or S7, depending on the function the application used. Calls that need a current row are refused
 * with 24000 until then.
 */
#include "odbc/Statement/StatementState5.h"

#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/Statement/QueryManager.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementState6.h"
#include "odbc/Statement/StatementState7.h"

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "StatementState5";
}

// The check runs before the cursor is touched, and throwing from the constructor means that no
// half-built state can be handed to the statement.
StatementState5::StatementState5(Statement* in_statement) : StatementStateCursor(in_statement)
{
    QueryManager* queryManager = in_statement->GetQueryManager();
    if ((nullptr == queryManager) || (nullptr == queryManager->GetCurrentResult()))
    {
        throw ODBCInternalException(Support::korva_wstring("NoAvailableResultSet"));
    }
    // Done once per result, on entry to S5. The constructors of S6 and S7 do not repeat it, so
    // moving on to them keeps the position the first fetch reached.
    queryManager->InitializeCursor();
}

StatementTransition StatementState5::SQLFetch()
{
    LogEntry(CLASS_NAME, "SQLFetch");
    // The fetch runs before S6 is allocated, so if it throws, no transition is returned and no
    // state object is leaked. The return code does not influence the move: even SQL_NO_DATA would
    // lead to S6.
    const SQLRETURN returnCode = DoFetchScroll(SQL_FETCH_NEXT, 0);
    return StatementTransition{new StatementState6(m_statement), returnCode};
}

StatementTransition StatementState5::SQLFetchScroll(SQLSMALLINT in_orientation, SQLLEN in_offset)
{
    LogEntry(CLASS_NAME, "SQLFetchScroll");
    const SQLRETURN returnCode = DoFetchScroll(in_orientation, in_offset);
    return StatementTransition{new StatementState6(m_statement), returnCode};
}

StatementTransition StatementState5::SQLExtendedFetch(SQLUSMALLINT in_orientation, SQLLEN in_offset,
                                                      SQLULEN* out_rowCount, SQLUSMALLINT* out_rowStatus)
{
    LogEntry(CLASS_NAME, "SQLExtendedFetch");
    const SQLRETURN returnCode = DoExtendedFetch(in_orientation, in_offset, out_rowCount, out_rowStatus);
    // S7 rather than S6: from here on the application has to keep to SQLExtendedFetch, as S7
    // refuses the other two fetch calls.
    return StatementTransition{new StatementState7(m_statement), returnCode};
}

StatementTransition StatementState5::SQLGetData(SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLGetData");
    // No return statement is needed, because the refusal is declared noreturn and throws.
    RefuseCursorState();
}

StatementTransition StatementState5::SQLSetPos(SQLSETPOSIROW, SQLUSMALLINT, SQLUSMALLINT)
{
    LogEntry(CLASS_NAME, "SQLSetPos");
    RefuseCursorState();
}

void StatementState5::SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                      SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    // The row number is the one attribute that depends on a position, so it is caught here; the
    // others go on to the cursor base.
    if (SQL_ATTR_ROW_NUMBER == in_attribute)
    {
        LogEntry(CLASS_NAME, "SQLGetStmtAttrW");
        RefuseCursorState();
    }
    StatementStateCursor::SQLGetStmtAttrW(in_attribute, out_value, in_bufferLength, out_stringLength);
}
} // namespace ODBC
} // namespace Korva
