/*
 * Answers the calls whose outcome depends on the prepared statement having no result set. Column
 * metadata is refused apart from the column count, and execution leads to a state without a
 * cursor. The other operations come from the base for prepared states.
 */
#include "odbc/Statement/StatementState2.h"

#include "odbc/Statement/StatementState4.h"

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "StatementState2";
}

StatementTransition StatementState2::SQLColAttributeW(SQLUSMALLINT, SQLUSMALLINT in_field, SQLPOINTER,
                                                      SQLSMALLINT, SQLSMALLINT* out_stringLength,
                                                      SQLLEN* out_numericAttribute)
{
    LogEntry(CLASS_NAME, "SQLColAttributeW");
    return DoColAttributeOnlyCount(in_field, out_stringLength, out_numericAttribute);
}

void StatementState2::SQLDescribeColW(SQLUSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*, SQLSMALLINT*,
                                      SQLULEN*, SQLSMALLINT*, SQLSMALLINT*)
{
    LogEntry(CLASS_NAME, "SQLDescribeColW");
    RefuseNotCursorSpec();
}

StatementTransition StatementState2::SQLExecute()
{
    LogEntry(CLASS_NAME, "SQLExecute");
    StatementTransition transition;
    // Executing comes before any state is created, so an exception from it leaves with nothing
    // allocated.
    transition.m_returnCode = DoExecute();
    if (SQL_NEED_DATA == transition.m_returnCode)
    {
        transition.m_nextState = MakeNeedDataState(NEED_DATA_EXECUTE_NO_RESULT_SET);
    }
    else
    {
        // SQL_NO_DATA lands here as well as SQL_SUCCESS: a statement that affected no rows has
        // still been executed.
        transition.m_nextState = new StatementState4(m_statement);
    }
    return transition;
}
} // namespace ODBC
} // namespace Korva
