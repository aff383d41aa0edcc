/*
 * Answers calls on a statement that has been executed and has no open cursor. Whatever needs rows
 * or a cursor is refused, while preparing, executing and catalog functions are allowed because no
 * result set stands in the way. SQLMoreResults can lead on to a cursor state; closing, transaction
 * end and running out of results lead back through MakeClosedState or straight to S1. A transition
 * without a next state leaves the statement executed.
 */
#include "odbc/Statement/StatementStateExecuted.h"

#include "dsi/Data/IResult.h"
#include "odbc/Descriptors/ImplRowDescriptor.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/Statement/QueryManager.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementState1.h"
#include "odbc/Statement/StatementState2.h"

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "StatementStateExecuted";
}

// Picks S2 and not S3, the state a closed cursor returns to: in ODBC, S2 is a prepared statement
// that yields no result set, S3 one that does. It only builds the state, so the caller has to
// install it.
StatementState* StatementStateExecuted::MakeClosedState()
{
    if (m_statement->GetPreparedBySQLPrepare())
    {
        return new StatementState2(m_statement);
    }
    return new StatementState1(m_statement);
}

StatementTransition StatementStateExecuted::SQLColAttributeW(SQLUSMALLINT, SQLUSMALLINT in_field, SQLPOINTER,
                                                             SQLSMALLINT, SQLSMALLINT* out_stringLength,
                                                             SQLLEN* out_numericAttribute)
{
    LogEntry(CLASS_NAME, "SQLColAttributeW");
    // There are no columns to describe, so the column number and the character buffer are dropped
    // and only the field and the numeric outputs are passed on.
    return DoColAttributeOnlyCount(in_field, out_stringLength, out_numericAttribute);
}

void StatementStateExecuted::SQLDescribeColW(SQLUSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*, SQLSMALLINT*,
                                             SQLULEN*, SQLSMALLINT*, SQLSMALLINT*)
{
    LogEntry(CLASS_NAME, "SQLDescribeColW");
    RefuseCursorState();
}

// With no cursor to close, only the state is decided. Delete discards the prepared statement too
// and gives S1. Close gives S2 or S1, but only when in_flag is false; with in_flag true, or with
// any other behavior, the statement stays executed.
StatementTransition StatementStateExecuted::EndTransaction(SQLSMALLINT in_completionType, bool in_flag)
{
    LogEntry(CLASS_NAME, "EndTransaction");
    StatementTransition transition;
    const korva_uint16 behavior = GetCursorBehavior(in_completionType);
    if (SQL_CB_DELETE == behavior)
    {
        transition.m_nextState = new StatementState1(m_statement);
    }
    else if ((SQL_CB_CLOSE == behavior) && !in_flag)
    {
        transition.m_nextState = MakeClosedState();
    }
    return transition;
}

StatementTransition StatementStateExecuted::SQLExecDirectW(SQLWCHAR* in_text, SQLINTEGER in_length)
{
    LogEntry(CLASS_NAME, "SQLExecDirectW");
    return ExecDirectOrReset(CLASS_NAME, in_text, in_length);
}

StatementTransition StatementStateExecuted::SQLExecute()
{
    LogEntry(CLASS_NAME, "SQLExecute");
    // Only a statement from SQLPrepare can be run again; after SQLExecDirect there is nothing
    // prepared to execute.
    if (!m_statement->GetPreparedBySQLPrepare())
    {
        RefuseSequence();
    }
    StatementTransition transition;
    // The return code is passed on as it is. Only SQL_NEED_DATA changes the state, since parameter
    // values must then be supplied before execution can finish; the constant records that the call
    // came from a state without a result set.
    transition.m_returnCode = DoExecute();
    if (SQL_NEED_DATA == transition.m_returnCode)
    {
        transition.m_nextState = MakeNeedDataState(NEED_DATA_EXECUTE_NO_RESULT_SET);
    }
    return transition;
}

StatementTransition StatementStateExecuted::SQLExtendedFetch(SQLUSMALLINT, SQLLEN, SQLULEN*, SQLUSMALLINT*)
{
    LogEntry(CLASS_NAME, "SQLExtendedFetch");
    RefuseCursorState();
}

StatementTransition StatementStateExecuted::SQLFetch()
{
    LogEntry(CLASS_NAME, "SQLFetch");
    RefuseCursorState();
}

StatementTransition StatementStateExecuted::SQLFetchScroll(SQLSMALLINT, SQLLEN)
{
    LogEntry(CLASS_NAME, "SQLFetchScroll");
    RefuseCursorState();
}

StatementState* StatementStateExecuted::SQLFreeStmt(SQLUSMALLINT in_option)
{
    LogEntry(CLASS_NAME, "SQLFreeStmt");
    if (SQL_CLOSE == in_option)
    {
        return MakeClosedState();
    }
    // Unlike the cursor state, this passes on the state the base returns, so an option handled
    // there may still cause a change.
    return StatementState::SQLFreeStmt(in_option);
}

StatementTransition StatementStateExecuted::SQLGetData(SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLGetData");
    RefuseCursorState();
}

void StatementStateExecuted::SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                             SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    LogEntry(CLASS_NAME, "SQLGetStmtAttrW");
    // A row number needs a cursor positioned on a row, which this state lacks, so it is refused
    // before the base is asked.
    if (SQL_ATTR_ROW_NUMBER == in_attribute)
    {
        RefuseCursorState();
    }
    StatementState::SQLGetStmtAttrW(in_attribute, out_value, in_bufferLength, out_stringLength);
}

// Steps to the next result of the same execution. After a row count, a batch may continue with
// another row count, which keeps this state, or with a result set, which opens a cursor state.
// With nothing left, the statement is closed and SQL_NO_DATA returned.
StatementTransition StatementStateExecuted::SQLMoreResults()
{
    LogEntry(CLASS_NAME, "SQLMoreResults");
    QueryManager* queryManager = m_statement->GetQueryManager();
    if (nullptr == queryManager)
    {
        throw ODBCInternalException(Support::korva_wstring("InvalidQueryMgr"));
    }
    StatementTransition transition;
    if (!queryManager->MoveToNextResult())
    {
        transition.m_nextState = MakeClosedState();
        transition.m_returnCode = SQL_NO_DATA;
        return transition;
    }
    DSI::IResult* result = queryManager->GetCurrentResult();
    if (nullptr == result)
    {
        throw ODBCInternalException(Support::korva_wstring("InvalidStmtResultType"));
    }
    // Done for both kinds of result and before the switch, so the row descriptor does not go on
    // describing the result just left.
    m_statement->GetIRD()->PopulateRecords(result->GetSelectColumns());
    switch (result->GetResultType())
    {
    case DSI::DSI_ROW_COUNT:
        // No next state is set, because this state already fits another row count.
        return transition;
    case DSI::DSI_RESULT_SET:
        transition.m_nextState = MakeCursorState();
        return transition;
    }
    throw ODBCInternalException(Support::korva_wstring("InvalidStmtResultType"));
}

StatementTransition StatementStateExecuted::SQLPrepareW(SQLWCHAR* in_text, SQLINTEGER in_length)
{
    LogEntry(CLASS_NAME, "SQLPrepareW");
    return PrepareOrReset(CLASS_NAME, in_text, in_length, false);
}

void StatementStateExecuted::SQLSetCursorNameW(SQLWCHAR*, SQLSMALLINT)
{
    LogEntry(CLASS_NAME, "SQLSetCursorNameW");
    RefuseCursorState();
}

StatementTransition StatementStateExecuted::SQLSetPos(SQLSETPOSIROW, SQLUSMALLINT, SQLUSMALLINT)
{
    LogEntry(CLASS_NAME, "SQLSetPos");
    RefuseCursorState();
}

void StatementStateExecuted::SQLSetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER in_value,
                                             SQLINTEGER in_length)
{
    LogEntry(CLASS_NAME, "SQLSetStmtAttr");
    // Refused here just as with an open cursor: these attributes cannot change between execution
    // and closing.
    if (IsCursorAttribute(in_attribute))
    {
        RefuseCursorState();
    }
    StatementState::SQLSetStmtAttrW(in_attribute, in_value, in_length);
}

StatementTransition
StatementStateExecuted::ExecuteCatalogFunction(CatalogFunctionId in_function,
                                               std::vector<Support::Variant>& io_arguments)
{
    LogEntry(CLASS_NAME, "ExecuteCatalogFunction");
    return CatalogOrReset(CLASS_NAME, in_function, io_arguments);
}
} // namespace ODBC
} // namespace Korva
