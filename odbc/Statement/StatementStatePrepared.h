// What a prepared statement (S2, S3) answers: it can be executed, described and prepared again;
// a failed re-preparation, direct execution or catalog call ends the prepared statement.
#ifndef KORVA_ODBC_STATEMENTSTATEPREPARED_H
#define KORVA_ODBC_STATEMENTSTATEPREPARED_H

#include "odbc/Statement/StatementState.h"

namespace Korva
{
namespace ODBC
{
// Common base for the prepared states. It overrides just the calls whose answer depends on being
// prepared; the rest keep the behaviour of StatementState.
class StatementStatePrepared : public StatementState
{
public:
    // Sets the prepared mark.
    explicit StatementStatePrepared(Statement* in_statement);

    // Throws 07009 for parameter 0 or one past the last. out_dataType and out_decimalDigits may be
    // null.
    void SQLDescribeParam(SQLUSMALLINT in_parameter, SQLSMALLINT* out_dataType, SQLULEN* out_size,
                          SQLSMALLINT* out_decimalDigits, SQLSMALLINT* out_nullable) override;
    // Moves to S1 when the cursor behaviour for this completion type is SQL_CB_DELETE; otherwise
    // the statement stays prepared. in_flag is ignored.
    StatementTransition EndTransaction(SQLSMALLINT in_completionType, bool in_flag) override;
    StatementTransition SQLExecDirectW(SQLWCHAR* in_text, SQLINTEGER in_length) override;
    // Refused until the statement is executed, like the other calls that work on rows.
    StatementTransition SQLFetch() override;
    StatementTransition SQLFetchScroll(SQLSMALLINT in_orientation, SQLLEN in_offset) override;
    StatementTransition SQLGetData(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER out_value,
                                   SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator) override;
    // Refuses SQL_ATTR_ROW_NUMBER, which needs a cursor.
    void SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                         SQLINTEGER* out_stringLength) override;
    // Gives SQL_NO_DATA and keeps the state.
    StatementTransition SQLMoreResults() override;
    StatementTransition SQLPrepareW(SQLWCHAR* in_text, SQLINTEGER in_length) override;
    SQLRETURN SQLRowCount(SQLLEN* out_rowCount) override;
    StatementTransition SQLSetPos(SQLSETPOSIROW in_row, SQLUSMALLINT in_operation,
                                  SQLUSMALLINT in_lockType) override;
    // Refuses cursor attributes and passes the others to the base class.
    void SQLSetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length) override;
    StatementTransition ExecuteCatalogFunction(CatalogFunctionId in_function,
                                               std::vector<Support::Variant>& io_arguments) override;
};
} // namespace ODBC
} // namespace Korva

#endif
