/*
 * Answers calls on a statement that is prepared but has no open cursor. Parameter descriptions are
 * read from the IPD, and calls that need a cursor or an execution are refused. Preparing again,
 * direct execution and catalog calls go to shared helpers that also deal with failure. The end of
 * a transaction may discard the preparation and move the statement to S1.
 */
#include "odbc/Statement/StatementStatePrepared.h"

#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/ODBCMessageKeys.h"
#include "odbc/Statement/QueryManager.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementState1.h"
#include "support/ErrorException.h"

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "StatementStatePrepared";
}

// Construction itself sets the mark, so a derived state cannot be entered without it. Nothing in
// this class clears it.
StatementStatePrepared::StatementStatePrepared(Statement* in_statement) : StatementState(in_statement)
{
    m_statement->SetPreparedBySQLPrepare(true);
}

// Fills each output from the parameter's IPD record. Which field supplies the decimal digits
// depends on the type, so the type is read first.
void StatementStatePrepared::SQLDescribeParam(SQLUSMALLINT in_parameter, SQLSMALLINT* out_dataType,
                                              SQLULEN* out_size, SQLSMALLINT* out_decimalDigits,
                                              SQLSMALLINT* out_nullable)
{
    LogEntry(CLASS_NAME, "SQLDescribeParam");
    // A number beyond the statement's parameters names no descriptor record.
    QueryManager* queryManager = m_statement->GetQueryManager();
    // Parameters count from 1. With three parameters, 1 to 3 pass while 0 and 4 raise 07009.
    // Without a query manager there is no count to compare with, and only 0 is refused here.
    if ((0 == in_parameter) || ((nullptr != queryManager) && (in_parameter > queryManager->GetNumParams())))
    {
        throw Support::ErrorException(Support::DIAG_07009, ODBC_COMPONENT_ID, "InvalidDescIndex", -1, -1);
    }
    ImplParamDescriptor* ipd = m_statement->GetIPD();
    // Kept in a local because the switch below needs the type even when the caller passed no
    // out_dataType.
    SQLSMALLINT type = 0;
    // The concise type tells a time from a timestamp and one interval from another; the verbose
    // type would merge them and the switch could not match.
    ipd->GetField(nullptr, in_parameter, SQL_DESC_CONCISE_TYPE, &type, 0, nullptr, false);
    ipd->GetField(nullptr, in_parameter, SQL_DESC_LENGTH, out_size, 0, nullptr, false);
    ipd->GetField(nullptr, in_parameter, SQL_DESC_NULLABLE, out_nullable, 0, nullptr, false);
    if (nullptr != out_dataType)
    {
        *out_dataType = type;
    }
    if (nullptr == out_decimalDigits)
    {
        return;
    }
    switch (type)
    {
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        // For exact numerics the decimal digits are the scale: a DECIMAL(10,2) parameter gives 2.
        ipd->GetField(nullptr, in_parameter, SQL_DESC_SCALE, out_decimalDigits, 0, nullptr, false);
        break;
    case SQL_FLOAT:
    // Approximate types have no fixed scale, so the answer is 0 without asking the descriptor.
    case SQL_REAL:
    case SQL_DOUBLE:
        *out_decimalDigits = 0;
        break;
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
    case SQL_INTERVAL_SECOND:
    case SQL_INTERVAL_DAY_TO_SECOND:
    case SQL_INTERVAL_HOUR_TO_SECOND:
    case SQL_INTERVAL_MINUTE_TO_SECOND:
        // For types with a seconds part the decimal digits are the fractional digits, which ODBC
        // keeps in the precision field: a timestamp with microseconds gives 6.
        ipd->GetField(nullptr, in_parameter, SQL_DESC_PRECISION, out_decimalDigits, 0, nullptr, false);
        break;
    default:
        break;
    }
}

// Commit and rollback can have different cursor behaviour, so the completion type is passed on.
// Behaviours other than SQL_CB_DELETE leave the next state null and the statement prepared.
StatementTransition StatementStatePrepared::EndTransaction(SQLSMALLINT in_completionType, bool)
{
    StatementTransition transition;
    if (SQL_CB_DELETE == GetCursorBehavior(in_completionType))
    {
        // SQL_CB_DELETE means that the data source drops prepared statements with the transaction,
        // so this one must be prepared again.
        transition.m_nextState = new StatementState1(m_statement);
    }
    return transition;
}

StatementTransition StatementStatePrepared::SQLExecDirectW(SQLWCHAR* in_text, SQLINTEGER in_length)
{
    LogEntry(CLASS_NAME, "SQLExecDirectW");
    return ExecDirectOrReset(CLASS_NAME, in_text, in_length);
}

// A cursor exists only after execution, so there is no row to fetch yet.
StatementTransition StatementStatePrepared::SQLFetch()
{
    LogEntry(CLASS_NAME, "SQLFetch");
    RefuseSequence();
}

StatementTransition StatementStatePrepared::SQLFetchScroll(SQLSMALLINT, SQLLEN)
{
    LogEntry(CLASS_NAME, "SQLFetchScroll");
    RefuseSequence();
}

StatementTransition StatementStatePrepared::SQLGetData(SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLGetData");
    RefuseSequence();
}

void StatementStatePrepared::SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                             SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    LogEntry(CLASS_NAME, "SQLGetStmtAttrW");
    // The row number needs a cursor positioned on a row; other attributes are answered by the base
    // class.
    if (SQL_ATTR_ROW_NUMBER == in_attribute)
    {
        RefuseCursorState();
    }
    StatementState::SQLGetStmtAttrW(in_attribute, out_value, in_bufferLength, out_stringLength);
}

// Nothing has been executed, so there are no further results. This is reported as SQL_NO_DATA, not
// as an error, and the state stays.
StatementTransition StatementStatePrepared::SQLMoreResults()
{
    LogEntry(CLASS_NAME, "SQLMoreResults");
    StatementTransition transition;
    transition.m_returnCode = SQL_NO_DATA;
    return transition;
}

StatementTransition StatementStatePrepared::SQLPrepareW(SQLWCHAR* in_text, SQLINTEGER in_length)
{
    LogEntry(CLASS_NAME, "SQLPrepareW");
    return PrepareOrReset(CLASS_NAME, in_text, in_length, true);
}

// There is no count to report until the statement has been executed.
SQLRETURN StatementStatePrepared::SQLRowCount(SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLRowCount");
    RefuseSequence();
}

StatementTransition StatementStatePrepared::SQLSetPos(SQLSETPOSIROW, SQLUSMALLINT, SQLUSMALLINT)
{
    LogEntry(CLASS_NAME, "SQLSetPos");
    RefuseSequence();
}

void StatementStatePrepared::SQLSetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER in_value,
                                             SQLINTEGER in_length)
{
    LogEntry(CLASS_NAME, "SQLSetStmtAttrW");
    // Cursor attributes shape how a statement is prepared, so changing them now would come too
    // late. RefuseNow must stop the call before the base class stores the value.
    if (IsCursorAttribute(in_attribute))
    {
        RefuseNow();
    }
    StatementState::SQLSetStmtAttrW(in_attribute, in_value, in_length);
}

StatementTransition
StatementStatePrepared::ExecuteCatalogFunction(CatalogFunctionId in_function,
                                               std::vector<Support::Variant>& io_arguments)
{
    LogEntry(CLASS_NAME, "ExecuteCatalogFunction");
    return CatalogOrReset(CLASS_NAME, in_function, io_arguments);
}
} // namespace ODBC
} // namespace Korva
