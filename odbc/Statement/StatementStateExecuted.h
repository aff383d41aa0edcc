// What an executed statement without a cursor (S4) answers: its row count, further results, a
// new execution, and the closing that returns it to S1 or S2.
#ifndef KORVA_ODBC_STATEMENTSTATEEXECUTED_H
#define KORVA_ODBC_STATEMENTSTATEEXECUTED_H

#include "odbc/Statement/StatementState.h"

namespace Korva
{
namespace ODBC
{
// Holds no data of its own: what it needs, such as the query manager and whether SQLPrepare was
// used, is read from the statement at each call. An override that returns a transition or a state
// pointer can move the statement on, and one returning void can only answer or refuse. Calls
// without an override here, SQLRowCount and SQLNumResultCols among them, get the base's answer.
class StatementStateExecuted : public StatementState
{
public:
    // Unlike the allocated state's constructor, this discards nothing itself, so the results just
    // produced stay available.
    explicit StatementStateExecuted(Statement* in_statement) : StatementState(in_statement) {}

    StatementTransition SQLColAttributeW(SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                         SQLPOINTER out_characterAttribute, SQLSMALLINT in_bufferLength,
                                         SQLSMALLINT* out_stringLength,
                                         SQLLEN* out_numericAttribute) override;
    void SQLDescribeColW(SQLUSMALLINT in_column, SQLWCHAR* out_name, SQLSMALLINT in_bufferLength,
                         SQLSMALLINT* out_nameLength, SQLSMALLINT* out_dataType, SQLULEN* out_columnSize,
                         SQLSMALLINT* out_decimalDigits, SQLSMALLINT* out_nullable) override;
    StatementTransition EndTransaction(SQLSMALLINT in_completionType, bool in_flag) override;
    StatementTransition SQLExecDirectW(SQLWCHAR* in_text, SQLINTEGER in_length) override;
    // May be repeated without closing first, as no cursor is open.
    StatementTransition SQLExecute() override;
    StatementTransition SQLExtendedFetch(SQLUSMALLINT in_orientation, SQLLEN in_offset, SQLULEN* out_rowCount,
                                         SQLUSMALLINT* out_rowStatus) override;
    // Refused, like the other fetches: a row count has no rows. A result set later in the batch is
    // reached through SQLMoreResults first.
    StatementTransition SQLFetch() override;
    StatementTransition SQLFetchScroll(SQLSMALLINT in_orientation, SQLLEN in_offset) override;
    // Returns the next state, or what the base answers for options other than SQL_CLOSE.
    StatementState* SQLFreeStmt(SQLUSMALLINT in_option) override;
    StatementTransition SQLGetData(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER out_value,
                                   SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator) override;
    void SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                         SQLINTEGER* out_stringLength) override;
    StatementTransition SQLMoreResults() override;
    StatementTransition SQLPrepareW(SQLWCHAR* in_text, SQLINTEGER in_length) override;
    void SQLSetCursorNameW(SQLWCHAR* in_name, SQLSMALLINT in_length) override;
    StatementTransition SQLSetPos(SQLSETPOSIROW in_row, SQLUSMALLINT in_operation,
                                  SQLUSMALLINT in_lockType) override;
    void SQLSetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length) override;
    // Allowed here, while the cursor state refuses it.
    StatementTransition ExecuteCatalogFunction(CatalogFunctionId in_function,
                                               std::vector<Support::Variant>& io_arguments) override;

protected:
    // S2 when the statement was prepared by SQLPrepare, S1 otherwise.
    StatementState* MakeClosedState();
};
} // namespace ODBC
} // namespace Korva

#endif
