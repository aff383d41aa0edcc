/*
 * Handles an open cursor after a first SQLFetch or SQLFetchScroll. Further fetches move the cursor
 * and leave the state installed, while data and attribute reads go to helpers shared with S7.
 */
#include "odbc/Statement/StatementState6.h"

namespace Korva
{
namespace ODBC
{
// The true argument makes HasCurrentRow answer yes, which opens the direct road of SQLGetData. It
// is fixed for the life of the object.
StatementState6::StatementState6(Statement* in_statement) : StatementStateCursor(in_statement, true) {}

StatementTransition StatementState6::SQLFetch()
{
    // A null next state means stay: S6 remains installed whatever the fetch returns.
    return StatementTransition{nullptr, DoFetchScroll(SQL_FETCH_NEXT, 0)};
}

StatementTransition StatementState6::SQLFetchScroll(SQLSMALLINT in_orientation, SQLLEN in_offset)
{
    return StatementTransition{nullptr, DoFetchScroll(in_orientation, in_offset)};
}

StatementTransition StatementState6::SQLExtendedFetch(SQLUSMALLINT, SQLLEN, SQLULEN*, SQLUSMALLINT*)
{
    // The two fetch families cannot be mixed on one cursor: SQLFetch followed by SQLExtendedFetch
    // ends here with HY010.
    RefuseSequence();
}

StatementTransition StatementState6::SQLGetData(SQLUSMALLINT in_column, SQLSMALLINT in_cType,
                                                SQLPOINTER out_value, SQLLEN in_bufferLength,
                                                SQLLEN* out_lengthOrIndicator)
{
    return GetDataOnRow(in_column, in_cType, out_value, in_bufferLength, out_lengthOrIndicator);
}

StatementTransition StatementState6::SQLSetPos(SQLSETPOSIROW, SQLUSMALLINT, SQLUSMALLINT)
{
    return RefuseSetPosOnRow();
}

void StatementState6::SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                      SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    GetStmtAttrOnRow(in_attribute, out_value, in_bufferLength, out_stringLength);
}
} // namespace ODBC
} // namespace Korva
