// What an allocated statement (S1) answers: it has no query, so it prepares, executes
// directly or runs a catalog function, and refuses what needs a query.
#ifndef KORVA_ODBC_STATEMENTSTATEALLOCATED_H
#define KORVA_ODBC_STATEMENTSTATEALLOCATED_H

#include "odbc/Statement/StatementState.h"

namespace Korva
{
namespace ODBC
{
// Overrides the base's answers for the calls whose outcome depends on having a query, and leaves
// the rest to StatementState. An override returning a StatementTransition can hand back a next
// state along with a return code, which is how a prepare or a direct execution moves the statement
// on, while the void ones can only fill their outputs or refuse. Building this state is itself a
// step with effects, because the constructor drops what the statement held, so create one only
// when that may be lost.
class StatementStateAllocated : public StatementState
{
public:
    // Forgets the prepared statement, its results and its cursor.
    explicit StatementStateAllocated(Statement* in_statement);

    StatementTransition SQLColAttributeW(SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                         SQLPOINTER out_characterAttribute, SQLSMALLINT in_bufferLength,
                                         SQLSMALLINT* out_stringLength,
                                         SQLLEN* out_numericAttribute) override;
    void SQLDescribeColW(SQLUSMALLINT in_column, SQLWCHAR* out_name, SQLSMALLINT in_bufferLength,
                         SQLSMALLINT* out_nameLength, SQLSMALLINT* out_dataType, SQLULEN* out_columnSize,
                         SQLSMALLINT* out_decimalDigits, SQLSMALLINT* out_nullable) override;
    StatementTransition EndTransaction(SQLSMALLINT in_completionType, bool in_flag) override;
    StatementTransition SQLExecDirectW(SQLWCHAR* in_text, SQLINTEGER in_length) override;
    StatementTransition SQLExecute() override;
    StatementTransition SQLFetch() override;
    StatementTransition SQLFetchScroll(SQLSMALLINT in_orientation, SQLLEN in_offset) override;
    StatementTransition SQLGetData(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER out_value,
                                   SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator) override;
    void SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                         SQLINTEGER* out_stringLength) override;
    StatementTransition SQLMoreResults() override;
    void SQLNumParams(SQLSMALLINT* out_count) override;
    void SQLNumResultCols(SQLSMALLINT* out_count) override;
    StatementTransition SQLPrepareW(SQLWCHAR* in_text, SQLINTEGER in_length) override;
    // Returns a bare return code with no next state beside it, so asking for the row count cannot
    // move the statement to another state.
    SQLRETURN SQLRowCount(SQLLEN* out_rowCount) override;
    StatementTransition SQLSetPos(SQLSETPOSIROW in_row, SQLUSMALLINT in_operation,
                                  SQLUSMALLINT in_lockType) override;
    // The arguments come by non-const reference, so they may be changed in place.
    StatementTransition ExecuteCatalogFunction(CatalogFunctionId in_function,
                                               std::vector<Support::Variant>& io_arguments) override;
};
} // namespace ODBC
} // namespace Korva

#endif
