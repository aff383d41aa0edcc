// ODBC state S7: positioned by SQLExtendedFetch.
#ifndef KORVA_ODBC_STATEMENTSTATE7_H
#define KORVA_ODBC_STATEMENTSTATE7_H

#include "odbc/Statement/StatementStateCursor.h"

namespace Korva
{
namespace ODBC
{
// S5 creates this state after a successful return from its extended fetch. The class does not
// override SQLFetchInState.
class StatementState7 : public StatementStateCursor
{
public:
    explicit StatementState7(Statement* in_statement);

    // Both this call and SQLFetchScroll are overridden only to refuse with HY010.
    StatementTransition SQLFetch() override;
    StatementTransition SQLFetchScroll(SQLSMALLINT in_orientation, SQLLEN in_offset) override;
    // The only fetch allowed here; it returns no next state, so the same object stays installed
    // from one row set to the next.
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
