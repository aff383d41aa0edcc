#include "odbc/ODBCMessageKeys.h"

namespace Korva
{
namespace ODBC
{
const Support::korva_wstring TRUNCATION_WARNING_KEY("StrRightTruncWarn");
} // namespace ODBC
} // namespace Korva
