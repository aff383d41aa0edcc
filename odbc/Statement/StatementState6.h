// ODBC state S6: positioned by SQLFetch or SQLFetchScroll.
#ifndef KORVA_ODBC_STATEMENTSTATE6_H
#define KORVA_ODBC_STATEMENTSTATE6_H

#include "odbc/Statement/StatementStateCursor.h"

namespace Korva
{
namespace ODBC
{
// S5 creates this state after its first fetch. Its own fetches never ask for a replacement, so one
// object can serve a whole fetch loop.
class StatementState6 : public StatementStateCursor
{
public:
    explicit StatementState6(Statement* in_statement);

    StatementTransition SQLFetch() override;
    // Does the same fetch as SQLFetch but returns the bare code. A filled optional tells the
    // caller that the fetch has already happened, so SQLFetch must not be called as well, or a row
    // set would be skipped.
    std::optional<SQLRETURN> SQLFetchInState() override { return DoFetchScroll(SQL_FETCH_NEXT, 0); }
    StatementTransition SQLFetchScroll(SQLSMALLINT in_orientation, SQLLEN in_offset) override;
    StatementTransition SQLExtendedFetch(SQLUSMALLINT in_orientation, SQLLEN in_offset, SQLULEN* out_rowCount,
                                         SQLUSMALLINT* out_rowStatus) override;
    StatementTransition SQLGetData(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER out_value,
                                   SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator) override;
    StatementTransition SQLSetPos(SQLSETPOSIROW in_row, SQLUSMALLINT in_operation,
                                  SQLUSMALLINT in_lockType) override;
    void SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                         SQLINTEGER* out_stringLength) override;
};
} // namespace ODBC
} // namespace Korva

#endif
