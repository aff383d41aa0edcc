/*
 * Accepts only SQLPutData, since a parameter has been handed out and still lacks its value.
 */
#include "odbc/Statement/StatementState9.h"

namespace Korva
{
namespace ODBC
{
StatementTransition StatementState9::SQLParamData(SQLPOINTER*)
{
    LogEntry("StatementState9", "SQLParamData");
    RefuseSequence();
}

StatementTransition StatementState9::SQLPutData(SQLPOINTER in_data, SQLLEN in_lengthOrIndicator)
{
    // True marks the call as made from S9; S10 passes false.
    return DoPutData("StatementState9", in_data, in_lengthOrIndicator, true);
}
} // namespace ODBC
} // namespace Korva
