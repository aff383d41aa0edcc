// The statement calls whose end can move the connection between C5 and C6: the statement tells
// its connection which one ended, and the connection's state decides what comes next.
#ifndef KORVA_ODBC_STATEMENTCALL_H
#define KORVA_ODBC_STATEMENTCALL_H

namespace Korva
{
namespace ODBC
{
enum StatementCall
{
    STATEMENT_CALL_PREPARE,
    STATEMENT_CALL_EXECUTE, // SQLExecute and SQLExecDirect
    STATEMENT_CALL_MORE_RESULTS,
    STATEMENT_CALL_CATALOG,
    STATEMENT_CALL_CLOSE_CURSOR,
    STATEMENT_CALL_FREE_STMT
};
} // namespace ODBC
} // namespace Korva

#endif
