/*
 * Answers questions about ODBC C type codes from fixed tables and comparisons, without any state
 * of its own. The class tests compare against the ODBC constants, while the name and precision
 * lookups walk two constant arrays in this source. An unknown code is never an error: the class
 * tests answer false, the name lookup falls back to digits, and the precision lookup answers true.
 */
#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <iterator>
#include <string>

namespace Korva
{
namespace Support
{
namespace
{
// Pairs a code with its printable name. The name points to a string literal, so it is never freed.
struct CTypeName
{
    korva_int16 m_code;
    const wchar_t* m_name;
};

// SQL_C_GUID and SQL_C_DEFAULT have no entry: they print as their numbers.
const CTypeName C_TYPE_NAMES[] = {
    {SQL_C_CHAR, L"SQL_C_CHAR"},
    {SQL_C_NUMERIC, L"SQL_C_NUMERIC"},
    {SQL_C_LONG, L"SQL_C_LONG"},
    {SQL_C_SHORT, L"SQL_C_SHORT"},
    {SQL_C_FLOAT, L"SQL_C_FLOAT"},
    {SQL_C_DOUBLE, L"SQL_C_DOUBLE"},
    {SQL_C_DATE, L"SQL_C_DATE"},
    {SQL_C_TIME, L"SQL_C_TIME"},
    {SQL_C_TIMESTAMP, L"SQL_C_TIMESTAMP"},
    {SQL_C_TYPE_DATE, L"SQL_C_TYPE_DATE"},
    {SQL_C_TYPE_TIME, L"SQL_C_TYPE_TIME"},
    {SQL_C_TYPE_TIMESTAMP, L"SQL_C_TYPE_TIMESTAMP"},
    {SQL_C_INTERVAL_YEAR, L"SQL_C_INTERVAL_YEAR"},
    {SQL_C_INTERVAL_MONTH, L"SQL_C_INTERVAL_MONTH"},
    {SQL_C_INTERVAL_DAY, L"SQL_C_INTERVAL_DAY"},
    {SQL_C_INTERVAL_HOUR, L"SQL_C_INTERVAL_HOUR"},
    {SQL_C_INTERVAL_MINUTE, L"SQL_C_INTERVAL_MINUTE"},
    {SQL_C_INTERVAL_SECOND, L"SQL_C_INTERVAL_SECOND"},
    {SQL_C_INTERVAL_YEAR_TO_MONTH, L"SQL_C_INTERVAL_YEAR_TO_MONTH"},
    {SQL_C_INTERVAL_DAY_TO_HOUR, L"SQL_C_INTERVAL_DAY_TO_HOUR"},
    {SQL_C_INTERVAL_DAY_TO_MINUTE, L"SQL_C_INTERVAL_DAY_TO_MINUTE"},
    {SQL_C_INTERVAL_DAY_TO_SECOND, L"SQL_C_INTERVAL_DAY_TO_SECOND"},
    {SQL_C_INTERVAL_HOUR_TO_MINUTE, L"SQL_C_INTERVAL_HOUR_TO_MINUTE"},
    {SQL_C_INTERVAL_HOUR_TO_SECOND, L"SQL_C_INTERVAL_HOUR_TO_SECOND"},
    {SQL_C_INTERVAL_MINUTE_TO_SECOND, L"SQL_C_INTERVAL_MINUTE_TO_SECOND"},
    {SQL_C_UTINYINT, L"SQL_C_UTINYINT"},
    {SQL_C_UBIGINT, L"SQL_C_UBIGINT"},
    {SQL_C_STINYINT, L"SQL_C_STINYINT"},
    {SQL_C_SBIGINT, L"SQL_C_SBIGINT"},
    {SQL_C_ULONG, L"SQL_C_ULONG"},
    {SQL_C_USHORT, L"SQL_C_USHORT"},
    {SQL_C_SLONG, L"SQL_C_SLONG"},
    {SQL_C_SSHORT, L"SQL_C_SSHORT"},
    {SQL_C_WCHAR, L"SQL_C_WCHAR"},
    {SQL_C_BIT, L"SQL_C_BIT"},
    {SQL_C_TINYINT, L"SQL_C_TINYINT"},
    {SQL_C_BINARY, L"SQL_C_BINARY"},
};
// Adding or dropping an entry stops the build until this count is changed with it, so the table
// cannot shrink or grow unnoticed.
static_assert(std::size(C_TYPE_NAMES) == 37, "37 named C type codes");

// The C types that carry no precision.
const korva_int16 WITHOUT_PRECISION[] = {
    SQL_C_CHAR,   SQL_C_LONG,    SQL_C_SHORT,    SQL_C_DATE,    SQL_C_TYPE_DATE, SQL_C_DEFAULT,
    SQL_C_BINARY, SQL_C_TINYINT, SQL_C_WCHAR,    SQL_C_SSHORT,  SQL_C_SLONG,     SQL_C_USHORT,
    SQL_C_ULONG,  SQL_C_SBIGINT, SQL_C_STINYINT, SQL_C_UBIGINT, SQL_C_UTINYINT,
};
} // namespace

SqlCDataTypeUtilities::~SqlCDataTypeUtilities() {}

bool SqlCDataTypeUtilities::IsCharacterOrBinaryType(korva_int16 in_cType) const
{
    return (SQL_C_CHAR == in_cType) || (SQL_C_WCHAR == in_cType) || (SQL_C_BINARY == in_cType);
}

bool SqlCDataTypeUtilities::IsApproximateNumericType(korva_int16 in_cType) const
{
    return (SQL_C_FLOAT == in_cType) || (SQL_C_DOUBLE == in_cType);
}

bool SqlCDataTypeUtilities::IsExactNumericType(korva_int16 in_cType) const
{
    return SQL_C_NUMERIC == in_cType;
}

bool SqlCDataTypeUtilities::IsDatetimeType(korva_int16 in_cType) const
{
    // IsTimeType is virtual, so a derived class that overrides it also changes the answer here.
    return (SQL_C_DATE == in_cType) || (SQL_C_TYPE_DATE == in_cType) || IsTimeType(in_cType);
}

bool SqlCDataTypeUtilities::IsIntegerType(korva_int16 in_cType) const
{
    // ODBC gives the plain, signed and unsigned forms separate codes, for example 4, -16 and -18
    // for SQL_C_LONG, SQL_C_SLONG and SQL_C_ULONG, so each needs its own label.
    switch (in_cType)
    {
    case SQL_C_TINYINT:
    case SQL_C_STINYINT:
    case SQL_C_UTINYINT:
    case SQL_C_SHORT:
    case SQL_C_SSHORT:
    case SQL_C_USHORT:
    case SQL_C_LONG:
    case SQL_C_SLONG:
    case SQL_C_ULONG:
    case SQL_C_SBIGINT:
    case SQL_C_UBIGINT:
        return true;
    default:
        return false;
    }
}

bool SqlCDataTypeUtilities::IsIntervalType(korva_int16 in_cType) const
{
    // Works as a range test because the interval codes are contiguous, with both ends included:
    // SQL_C_INTERVAL_DAY_TO_SECOND is 110 and passes, while 100 and 114 do not.
    return (SQL_C_INTERVAL_YEAR <= in_cType) && (in_cType <= SQL_C_INTERVAL_MINUTE_TO_SECOND);
}

bool SqlCDataTypeUtilities::IsTimeType(korva_int16 in_cType) const
{
    // Both code generations must be listed since their values differ: time is 10 or 92, timestamp
    // 11 or 93. Plain dates, 9 and 91, are left to IsDatetimeType.
    return (SQL_C_TIME == in_cType) || (SQL_C_TIMESTAMP == in_cType) || (SQL_C_TYPE_TIME == in_cType) ||
           (SQL_C_TYPE_TIMESTAMP == in_cType);
}

korva_wstring SqlCDataTypeUtilities::GetStringForCType(korva_int16 in_cType) const
{
    for (const CTypeName& entry : C_TYPE_NAMES)
    {
        if (entry.m_code == in_cType)
        {
            return korva_wstring(entry.m_name);
        }
    }
    // Reached when no entry matched, so SQL_C_GUID gives "-11" and SQL_C_DEFAULT gives "99".
    return korva_wstring(std::to_wstring(in_cType));
}

bool SqlCDataTypeUtilities::RequiresPrecision(korva_int16 in_cType) const
{
    // The list names the exceptions, so a code missing from it counts as having a precision, as
    // SQL_C_NUMERIC and SQL_C_TYPE_TIMESTAMP do. A new C type without precision has to be added
    // there.
    for (korva_int16 code : WITHOUT_PRECISION)
    {
        if (code == in_cType)
        {
            return false;
        }
    }
    return true;
}
} // namespace Support
} // namespace Korva
