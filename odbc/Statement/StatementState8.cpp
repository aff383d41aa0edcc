/*
 * Starts the data-at-execution dialogue: SQLParamData must come first.
 */
#include "odbc/Statement/StatementState8.h"

namespace Korva
{
namespace ODBC
{
StatementTransition StatementState8::SQLParamData(SQLPOINTER* out_value)
{
    return DoFirstParamData("StatementState8", out_value);
}

StatementTransition StatementState8::SQLPutData(SQLPOINTER, SQLLEN)
{
    LogEntry("StatementState8", "SQLPutData");
    // No parameter has been handed out yet, so the data would have no target.
    RefuseSequence();
}
} // namespace ODBC
} // namespace Korva
