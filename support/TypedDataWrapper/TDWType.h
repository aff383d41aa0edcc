// The one vocabulary of type ids: every typed value, converter table and type
// description in the driver is keyed by one of these.
#ifndef KORVA_SUPPORT_TDWTYPE_H
#define KORVA_SUPPORT_TDWTYPE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
// Ids 0..36 are application (C) types, 38..77 SQL types and 78 no type; 37 is
// unassigned. The SQL integer types come in pairs: the even id is signed, the
// odd one unsigned. The interval ids of both sides are in alphabetical order.
enum TDWType : korva_int32
{
    TDW_SQL_C_CHAR = 0,
    TDW_SQL_C_BIT = 1,
    TDW_SQL_C_WCHAR = 2,
    TDW_SQL_C_BINARY = 3,
    TDW_SQL_C_NUMERIC = 4,
    TDW_SQL_C_STINYINT = 5,
    TDW_SQL_C_UTINYINT = 6,
    TDW_SQL_C_TINYINT = 7,
    TDW_SQL_C_SBIGINT = 8,
    TDW_SQL_C_UBIGINT = 9,
    TDW_SQL_C_SSHORT = 10,
    TDW_SQL_C_USHORT = 11,
    TDW_SQL_C_SHORT = 12,
    TDW_SQL_C_SLONG = 13,
    TDW_SQL_C_ULONG = 14,
    TDW_SQL_C_LONG = 15,
    TDW_SQL_C_FLOAT = 16,
    TDW_SQL_C_DOUBLE = 17,
    TDW_SQL_C_TYPE_DATE = 18,
    TDW_SQL_C_TYPE_TIME = 19,
    TDW_SQL_C_TYPE_TIMESTAMP = 20,
    TDW_SQL_C_INTERVAL_DAY = 21,
    TDW_SQL_C_INTERVAL_DAY_TO_HOUR = 22,
    TDW_SQL_C_INTERVAL_DAY_TO_MINUTE = 23,
    TDW_SQL_C_INTERVAL_DAY_TO_SECOND = 24,
    TDW_SQL_C_INTERVAL_HOUR = 25,
    TDW_SQL_C_INTERVAL_HOUR_TO_MINUTE = 26,
    TDW_SQL_C_INTERVAL_HOUR_TO_SECOND = 27,
    TDW_SQL_C_INTERVAL_MINUTE = 28,
    TDW_SQL_C_INTERVAL_MINUTE_TO_SECOND = 29,
    TDW_SQL_C_INTERVAL_MONTH = 30,
    TDW_SQL_C_INTERVAL_SECOND = 31,
    TDW_SQL_C_INTERVAL_YEAR = 32,
    TDW_SQL_C_INTERVAL_YEAR_TO_MONTH = 33,
    TDW_SQL_C_GUID = 34,
    TDW_SQL_C_DEFAULT = 35,
    TDW_SQL_C_XML = 36,
    TDW_UNASSIGNED = 37,
    TDW_SQL_CHAR = 38,
    TDW_SQL_VARCHAR = 39,
    TDW_SQL_LONGVARCHAR = 40,
    TDW_SQL_WCHAR = 41,
    TDW_SQL_WVARCHAR = 42,
    TDW_SQL_WLONGVARCHAR = 43,
    TDW_SQL_BIT = 44,
    TDW_SQL_BINARY = 45,
    TDW_SQL_VARBINARY = 46,
    TDW_SQL_LONGVARBINARY = 47,
    TDW_SQL_NUMERIC = 48,
    TDW_SQL_DECIMAL = 49,
    TDW_SQL_STINYINT = 50,
    TDW_SQL_UTINYINT = 51,
    TDW_SQL_SSMALLINT = 52,
    TDW_SQL_USMALLINT = 53,
    TDW_SQL_SINTEGER = 54,
    TDW_SQL_UINTEGER = 55,
    TDW_SQL_SBIGINT = 56,
    TDW_SQL_UBIGINT = 57,
    TDW_SQL_REAL = 58,
    TDW_SQL_FLOAT = 59,
    TDW_SQL_DOUBLE = 60,
    TDW_SQL_TYPE_DATE = 61,
    TDW_SQL_TYPE_TIME = 62,
    TDW_SQL_TYPE_TIMESTAMP = 63,
    TDW_SQL_INTERVAL_DAY = 64,
    TDW_SQL_INTERVAL_DAY_TO_HOUR = 65,
    TDW_SQL_INTERVAL_DAY_TO_MINUTE = 66,
    TDW_SQL_INTERVAL_DAY_TO_SECOND = 67,
    TDW_SQL_INTERVAL_HOUR = 68,
    TDW_SQL_INTERVAL_HOUR_TO_MINUTE = 69,
    TDW_SQL_INTERVAL_HOUR_TO_SECOND = 70,
    TDW_SQL_INTERVAL_MINUTE = 71,
    TDW_SQL_INTERVAL_MINUTE_TO_SECOND = 72,
    TDW_SQL_INTERVAL_MONTH = 73,
    TDW_SQL_INTERVAL_SECOND = 74,
    TDW_SQL_INTERVAL_YEAR = 75,
    TDW_SQL_INTERVAL_YEAR_TO_MONTH = 76,
    TDW_SQL_GUID = 77,
    TDW_SQL_NOTYPE = 78
};

// Number of ids, the no-type id included; the converter tables are this square.
const korva_int32 TDW_TYPE_COUNT = 79;
} // namespace Support
} // namespace Korva

#endif
