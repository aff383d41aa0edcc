/*
 * Handles an open cursor after a first SQLExtendedFetch. Only that function may move the cursor
 * further; SQLFetch and SQLFetchScroll are sequence errors. Reads on the current row use the same
 * helpers as S6.
 */
#include "odbc/Statement/StatementState7.h"

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "StatementState7";
}

// Like S6, this state reports a current row, so SQLGetData can be served directly.
StatementState7::StatementState7(Statement* in_statement) : StatementStateCursor(in_statement, true) {}

StatementTransition StatementState7::SQLFetch()
{
    LogEntry(CLASS_NAME, "SQLFetch");
    // The mirror of the refusal in S6: SQLExtendedFetch followed by SQLFetch gives HY010, and the
    // cursor keeps its position because nothing was fetched.
    RefuseSequence();
}

StatementTransition StatementState7::SQLFetchScroll(SQLSMALLINT, SQLLEN)
{
    LogEntry(CLASS_NAME, "SQLFetchScroll");
    RefuseSequence();
}

StatementTransition StatementState7::SQLExtendedFetch(SQLUSMALLINT in_orientation, SQLLEN in_offset,
                                                      SQLULEN* out_rowCount, SQLUSMALLINT* out_rowStatus)
{
    // Stays in S7 whatever the code; the row count and row status go to the buffers passed with
    // this call, not to a stored pointer.
    return StatementTransition{nullptr,
                               DoExtendedFetch(in_orientation, in_offset, out_rowCount, out_rowStatus)};
}

StatementTransition StatementState7::SQLGetData(SQLUSMALLINT in_column, SQLSMALLINT in_cType,
                                                SQLPOINTER out_value, SQLLEN in_bufferLength,
                                                SQLLEN* out_lengthOrIndicator)
{
    return GetDataOnRow(in_column, in_cType, out_value, in_bufferLength, out_lengthOrIndicator);
}

StatementTransition StatementState7::SQLSetPos(SQLSETPOSIROW, SQLUSMALLINT, SQLUSMALLINT)
{
    return RefuseSetPosOnRow();
}

void StatementState7::SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                      SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    GetStmtAttrOnRow(in_attribute, out_value, in_bufferLength, out_stringLength);
}
} // namespace ODBC
} // namespace Korva
