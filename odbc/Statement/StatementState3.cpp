/*
 * Describes the columns of a prepared result set and executes the statement into an open cursor.
 * The return code of the execution picks the next state: waiting for parameter data, or the cursor
 * state.
 */
#include "odbc/Statement/StatementState3.h"

namespace Korva
{
namespace ODBC
{
StatementTransition StatementState3::SQLColAttributeW(SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                                      SQLPOINTER out_characterAttribute,
                                                      SQLSMALLINT in_bufferLength,
                                                      SQLSMALLINT* out_stringLength,
                                                      SQLLEN* out_numericAttribute)
{
    return DoColAttributeAllFields(in_column, in_field, out_characterAttribute, in_bufferLength,
                                   out_stringLength, out_numericAttribute);
}

StatementTransition StatementState3::SQLExecute()
{
    LogEntry("StatementState3", "SQLExecute");
    StatementTransition transition;
    transition.m_returnCode = DoExecute();
    if (SQL_NEED_DATA == transition.m_returnCode)
    {
        // The source value travels with S8, so the execution that resumes later is known to come
        // from SQLExecute with a result set expected.
        transition.m_nextState = MakeNeedDataState(NEED_DATA_EXECUTE_RESULT_SET);
    }
    else
    {
        // Must follow DoExecute: the constructor of S5 throws when the query manager has no
        // current result.
        transition.m_nextState = MakeCursorState();
    }
    return transition;
}
} // namespace ODBC
} // namespace Korva
