/*
 * Defines the behaviour of a statement without a query. Entering the state clears what the
 * statement held; after that only preparing, direct execution and catalog calls lead out of it.
 * Calls that need a prepared or executed statement are refused with HY010, and a few harmless ones
 * get a neutral answer.
 */
#include "odbc/Statement/StatementStateAllocated.h"

#include "odbc/Statement/Statement.h"

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "StatementStateAllocated";
}

// Construction itself changes the statement, before the new state is installed. Create this object
// only once the previous query may be given up, since the query manager is gone as soon as the
// constructor returns.
StatementStateAllocated::StatementStateAllocated(Statement* in_statement) : StatementState(in_statement)
{
    m_statement->SetPreparedBySQLPrepare(false);
    m_statement->ReplaceQueryManager(nullptr);
}

StatementTransition StatementStateAllocated::SQLColAttributeW(SQLUSMALLINT, SQLUSMALLINT, SQLPOINTER,
                                                              SQLSMALLINT, SQLSMALLINT*, SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLColAttributeW");
    RefuseSequence();
}

void StatementStateAllocated::SQLDescribeColW(SQLUSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*,
                                              SQLSMALLINT*, SQLULEN*, SQLSMALLINT*, SQLSMALLINT*)
{
    LogEntry(CLASS_NAME, "SQLDescribeColW");
    RefuseSequence();
}

StatementTransition StatementStateAllocated::EndTransaction(SQLSMALLINT, bool)
{
    // Nothing is open, whatever the completion type.
    LogEntry(CLASS_NAME, "EndTransaction");
    return StatementTransition();
}

StatementTransition StatementStateAllocated::SQLExecDirectW(SQLWCHAR* in_text, SQLINTEGER in_length)
{
    LogEntry(CLASS_NAME, "SQLExecDirectW");
    // There is no older statement to lose here, so the plain transition is enough instead of
    // ExecDirectOrReset: a failure simply leaves as an exception and no next state is returned.
    return ExecDirectTransition(in_text, in_length);
}

StatementTransition StatementStateAllocated::SQLExecute()
{
    RefuseSequence();
}

StatementTransition StatementStateAllocated::SQLFetch()
{
    LogEntry(CLASS_NAME, "SQLFetch");
    RefuseSequence();
}

StatementTransition StatementStateAllocated::SQLFetchScroll(SQLSMALLINT, SQLLEN)
{
    LogEntry(CLASS_NAME, "SQLFetchScroll");
    RefuseSequence();
}

StatementTransition StatementStateAllocated::SQLGetData(SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN,
                                                        SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLGetData");
    RefuseSequence();
}

void StatementStateAllocated::SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                              SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    LogEntry(CLASS_NAME, "SQLGetStmtAttrW");
    // Without a cursor there is no row number, and the answer is 24000 rather than the HY010 used
    // elsewhere in this class. The check has to come before the base call, which reads the
    // attribute store.
    if (SQL_ATTR_ROW_NUMBER == in_attribute)
    {
        RefuseCursorState();
    }
    StatementState::SQLGetStmtAttrW(in_attribute, out_value, in_bufferLength, out_stringLength);
}

StatementTransition StatementStateAllocated::SQLMoreResults()
{
    LogEntry(CLASS_NAME, "SQLMoreResults");
    StatementTransition transition;
    // Not a sequence error: a statement with no results has no further ones either, so a loop that
    // runs until SQL_NO_DATA ends normally. The next state stays null.
    transition.m_returnCode = SQL_NO_DATA;
    return transition;
}

void StatementStateAllocated::SQLNumParams(SQLSMALLINT*)
{
    LogEntry(CLASS_NAME, "SQLNumParams");
    RefuseSequence();
}

void StatementStateAllocated::SQLNumResultCols(SQLSMALLINT*)
{
    LogEntry(CLASS_NAME, "SQLNumResultCols");
    RefuseSequence();
}

StatementTransition StatementStateAllocated::SQLPrepareW(SQLWCHAR* in_text, SQLINTEGER in_length)
{
    LogEntry(CLASS_NAME, "SQLPrepareW");
    // Leads to S2 or S3, depending on whether the text yields a result set.
    return PrepareTransition(in_text, in_length);
}

SQLRETURN StatementStateAllocated::SQLRowCount(SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLRowCount");
    // Refused here, whereas the base class would answer from the current result.
    RefuseSequence();
}

StatementTransition StatementStateAllocated::SQLSetPos(SQLSETPOSIROW, SQLUSMALLINT, SQLUSMALLINT)
{
    LogEntry(CLASS_NAME, "SQLSetPos");
    RefuseSequence();
}

StatementTransition
StatementStateAllocated::ExecuteCatalogFunction(CatalogFunctionId in_function,
                                                std::vector<Support::Variant>& io_arguments)
{
    LogEntry(CLASS_NAME, "ExecuteCatalogFunction");
    // A catalog call needs no preparation, so it is legal from S1 and opens a cursor directly in
    // S5. The argument vector is passed on by reference and may be changed by the call.
    return CatalogTransition(in_function, io_arguments);
}
} // namespace ODBC
} // namespace Korva
