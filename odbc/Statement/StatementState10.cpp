/*
 * Serves the put-data step where both calls are legal: another piece for the current value, or
 * SQLParamData to move on.
 */
#include "odbc/Statement/StatementState10.h"

namespace Korva
{
namespace ODBC
{
StatementTransition StatementState10::SQLParamData(SQLPOINTER* out_value)
{
    return DoNextParamData("StatementState10", out_value);
}

StatementTransition StatementState10::SQLPutData(SQLPOINTER in_data, SQLLEN in_lengthOrIndicator)
{
    // S9 makes the same call with true; apart from the logged class name, this flag is the only
    // difference.
    return DoPutData("StatementState10", in_data, in_lengthOrIndicator, false);
}
} // namespace ODBC
} // namespace Korva
