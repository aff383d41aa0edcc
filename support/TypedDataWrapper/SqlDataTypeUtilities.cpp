#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <iterator>
#include <vector>

namespace Korva
{
namespace Support
{
namespace
{
struct SqlTypeRow
{
    korva_int16 m_code;
    const wchar_t* m_name;
    TDWType m_signedType;
    TDWType m_unsignedType;
    korva_uint32 m_columnSize;
    korva_uint32 m_unsignedColumnSize;
};

// The codes with a name. The column sizes are this utility's own answers: types
// whose size depends on a length or precision (character, binary, NUMERIC,
// DECIMAL, FLOAT, TIME, TIMESTAMP) answer 0 here.
const SqlTypeRow SQL_TYPE_ROWS[] = {
    {SQL_CHAR, L"SQL_CHAR", TDW_SQL_CHAR, TDW_SQL_CHAR, 0, 0},
    {SQL_NUMERIC, L"SQL_NUMERIC", TDW_SQL_NUMERIC, TDW_SQL_NUMERIC, 0, 0},
    {SQL_DECIMAL, L"SQL_DECIMAL", TDW_SQL_DECIMAL, TDW_SQL_DECIMAL, 0, 0},
    {SQL_INTEGER, L"SQL_INTEGER", TDW_SQL_SINTEGER, TDW_SQL_UINTEGER, 10, 10},
    {SQL_SMALLINT, L"SQL_SMALLINT", TDW_SQL_SSMALLINT, TDW_SQL_USMALLINT, 5, 5},
    {SQL_FLOAT, L"SQL_FLOAT", TDW_SQL_FLOAT, TDW_SQL_FLOAT, 0, 0},
    {SQL_REAL, L"SQL_REAL", TDW_SQL_REAL, TDW_SQL_REAL, 7, 7},
    {SQL_DOUBLE, L"SQL_DOUBLE", TDW_SQL_DOUBLE, TDW_SQL_DOUBLE, 15, 15},
    {SQL_DATE, L"SQL_DATE", TDW_SQL_TYPE_DATE, TDW_SQL_TYPE_DATE, 10, 10},
    {SQL_TIME, L"SQL_TIME", TDW_SQL_TYPE_TIME, TDW_SQL_TYPE_TIME, 0, 0},
    {SQL_TIMESTAMP, L"SQL_TIMESTAMP", TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIMESTAMP, 0, 0},
    {SQL_VARCHAR, L"SQL_VARCHAR", TDW_SQL_VARCHAR, TDW_SQL_VARCHAR, 0, 0},
    {SQL_TYPE_DATE, L"SQL_TYPE_DATE", TDW_SQL_TYPE_DATE, TDW_SQL_TYPE_DATE, 10, 10},
    {SQL_TYPE_TIME, L"SQL_TYPE_TIME", TDW_SQL_TYPE_TIME, TDW_SQL_TYPE_TIME, 0, 0},
    {SQL_TYPE_TIMESTAMP, L"SQL_TYPE_TIMESTAMP", TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIMESTAMP, 0, 0},
    {SQL_LONGVARCHAR, L"SQL_LONGVARCHAR", TDW_SQL_LONGVARCHAR, TDW_SQL_LONGVARCHAR, 0, 0},
    {SQL_BINARY, L"SQL_BINARY", TDW_SQL_BINARY, TDW_SQL_BINARY, 0, 0},
    {SQL_VARBINARY, L"SQL_VARBINARY", TDW_SQL_VARBINARY, TDW_SQL_VARBINARY, 0, 0},
    {SQL_LONGVARBINARY, L"SQL_LONGVARBINARY", TDW_SQL_LONGVARBINARY, TDW_SQL_LONGVARBINARY, 0, 0},
    {SQL_BIGINT, L"SQL_BIGINT", TDW_SQL_SBIGINT, TDW_SQL_UBIGINT, 19, 20},
    {SQL_TINYINT, L"SQL_TINYINT", TDW_SQL_STINYINT, TDW_SQL_UTINYINT, 3, 3},
    {SQL_BIT, L"SQL_BIT", TDW_SQL_BIT, TDW_SQL_BIT, 1, 1},
    {SQL_WCHAR, L"SQL_WCHAR", TDW_SQL_WCHAR, TDW_SQL_WCHAR, 0, 0},
    {SQL_WVARCHAR, L"SQL_WVARCHAR", TDW_SQL_WVARCHAR, TDW_SQL_WVARCHAR, 0, 0},
    {SQL_WLONGVARCHAR, L"SQL_WLONGVARCHAR", TDW_SQL_WLONGVARCHAR, TDW_SQL_WLONGVARCHAR, 0, 0},
    {SQL_GUID, L"SQL_GUID", TDW_SQL_GUID, TDW_SQL_GUID, 36, 36},
    {SQL_INTERVAL_YEAR, L"SQL_INTERVAL_YEAR", TDW_SQL_INTERVAL_YEAR, TDW_SQL_INTERVAL_YEAR, 2, 2},
    {SQL_INTERVAL_MONTH, L"SQL_INTERVAL_MONTH", TDW_SQL_INTERVAL_MONTH, TDW_SQL_INTERVAL_MONTH, 2, 2},
    {SQL_INTERVAL_DAY, L"SQL_INTERVAL_DAY", TDW_SQL_INTERVAL_DAY, TDW_SQL_INTERVAL_DAY, 2, 2},
    {SQL_INTERVAL_HOUR, L"SQL_INTERVAL_HOUR", TDW_SQL_INTERVAL_HOUR, TDW_SQL_INTERVAL_HOUR, 2, 2},
    {SQL_INTERVAL_MINUTE, L"SQL_INTERVAL_MINUTE", TDW_SQL_INTERVAL_MINUTE, TDW_SQL_INTERVAL_MINUTE, 2, 2},
    {SQL_INTERVAL_SECOND, L"SQL_INTERVAL_SECOND", TDW_SQL_INTERVAL_SECOND, TDW_SQL_INTERVAL_SECOND, 9, 9},
    {SQL_INTERVAL_YEAR_TO_MONTH, L"SQL_INTERVAL_YEAR_TO_MONTH", TDW_SQL_INTERVAL_YEAR_TO_MONTH,
     TDW_SQL_INTERVAL_YEAR_TO_MONTH, 5, 5},
    {SQL_INTERVAL_DAY_TO_HOUR, L"SQL_INTERVAL_DAY_TO_HOUR", TDW_SQL_INTERVAL_DAY_TO_HOUR,
     TDW_SQL_INTERVAL_DAY_TO_HOUR, 5, 5},
    {SQL_INTERVAL_DAY_TO_MINUTE, L"SQL_INTERVAL_DAY_TO_MINUTE", TDW_SQL_INTERVAL_DAY_TO_MINUTE,
     TDW_SQL_INTERVAL_DAY_TO_MINUTE, 8, 8},
    {SQL_INTERVAL_DAY_TO_SECOND, L"SQL_INTERVAL_DAY_TO_SECOND", TDW_SQL_INTERVAL_DAY_TO_SECOND,
     TDW_SQL_INTERVAL_DAY_TO_SECOND, 18, 18},
    {SQL_INTERVAL_HOUR_TO_MINUTE, L"SQL_INTERVAL_HOUR_TO_MINUTE", TDW_SQL_INTERVAL_HOUR_TO_MINUTE,
     TDW_SQL_INTERVAL_HOUR_TO_MINUTE, 5, 5},
    {SQL_INTERVAL_HOUR_TO_SECOND, L"SQL_INTERVAL_HOUR_TO_SECOND", TDW_SQL_INTERVAL_HOUR_TO_SECOND,
     TDW_SQL_INTERVAL_HOUR_TO_SECOND, 15, 15},
    {SQL_INTERVAL_MINUTE_TO_SECOND, L"SQL_INTERVAL_MINUTE_TO_SECOND", TDW_SQL_INTERVAL_MINUTE_TO_SECOND,
     TDW_SQL_INTERVAL_MINUTE_TO_SECOND, 12, 12},
};
static_assert(std::size(SQL_TYPE_ROWS) == 39, "39 named SQL type codes");

// Named codes run from SQL_GUID (-11) to SQL_INTERVAL_MINUTE_TO_SECOND (113).
const korva_int16 LOWEST_CODE = SQL_GUID;
const korva_int16 HIGHEST_CODE = SQL_INTERVAL_MINUTE_TO_SECOND;

// The row of a code, or null; built once, read without locks afterwards.
const SqlTypeRow* FindRow(korva_int16 in_sqlType)
{
    struct Index
    {
        Index()
        {
            for (const SqlTypeRow*& entry : m_rows)
            {
                entry = nullptr;
            }
            for (const SqlTypeRow& row : SQL_TYPE_ROWS)
            {
                m_rows[row.m_code - LOWEST_CODE] = &row;
            }
        }
        const SqlTypeRow* m_rows[HIGHEST_CODE - LOWEST_CODE + 1];
    };
    static const Index s_index;

    if ((in_sqlType < LOWEST_CODE) || (HIGHEST_CODE < in_sqlType))
    {
        return nullptr;
    }
    return s_index.m_rows[in_sqlType - LOWEST_CODE];
}

// The names as wide strings, made once from wide literals so that they never
// depend on the application's narrow encoding.
const korva_wstring& NameOf(const SqlTypeRow& in_row)
{
    struct Names
    {
        Names()
        {
            for (const SqlTypeRow& row : SQL_TYPE_ROWS)
            {
                m_names.push_back(korva_wstring(row.m_name));
            }
        }
        std::vector<korva_wstring> m_names;
    };
    static const Names s_names;
    return s_names.m_names[&in_row - SQL_TYPE_ROWS];
}

bool IsIntervalCode(korva_int16 in_sqlType)
{
    return (SQL_INTERVAL_YEAR <= in_sqlType) && (in_sqlType <= SQL_INTERVAL_MINUTE_TO_SECOND);
}
} // namespace

SqlDataTypeUtilities::SqlDataTypeUtilities()
{
    InitializeSqlTypeMap();
}

SqlDataTypeUtilities::~SqlDataTypeUtilities() {}

void SqlDataTypeUtilities::InitializeSqlTypeMap()
{
    for (const SqlTypeRow& row : SQL_TYPE_ROWS)
    {
        m_sqlTypeMap.emplace(NameOf(row), row.m_code);
    }
}

bool SqlDataTypeUtilities::IsAnyCharacterType(korva_int16 in_sqlType) const
{
    return IsCharacterType(in_sqlType) || IsWideCharacterType(in_sqlType);
}

bool SqlDataTypeUtilities::IsApproximateNumericType(korva_int16 in_sqlType) const
{
    return (SQL_FLOAT == in_sqlType) || (SQL_REAL == in_sqlType) || (SQL_DOUBLE == in_sqlType);
}

bool SqlDataTypeUtilities::IsBinaryType(korva_int16 in_sqlType) const
{
    return (SQL_BINARY == in_sqlType) || (SQL_VARBINARY == in_sqlType) || (SQL_LONGVARBINARY == in_sqlType);
}

bool SqlDataTypeUtilities::IsCharacterType(korva_int16 in_sqlType) const
{
    return (SQL_CHAR == in_sqlType) || (SQL_VARCHAR == in_sqlType) || (SQL_LONGVARCHAR == in_sqlType);
}

bool SqlDataTypeUtilities::IsCharacterOrBinaryType(korva_int16 in_sqlType) const
{
    return IsBinaryType(in_sqlType) || IsCharacterType(in_sqlType) || IsWideCharacterType(in_sqlType);
}

bool SqlDataTypeUtilities::IsDatetimeType(korva_int16 in_sqlType) const
{
    return (SQL_DATE == in_sqlType) || (SQL_TYPE_DATE == in_sqlType) || IsTimeType(in_sqlType);
}

bool SqlDataTypeUtilities::IsExactNumericType(korva_int16 in_sqlType) const
{
    return (SQL_NUMERIC == in_sqlType) || (SQL_DECIMAL == in_sqlType);
}

bool SqlDataTypeUtilities::IsIntegerType(korva_int16 in_sqlType) const
{
    return (SQL_TINYINT == in_sqlType) || (SQL_SMALLINT == in_sqlType) || (SQL_INTEGER == in_sqlType) ||
           (SQL_BIGINT == in_sqlType);
}

bool SqlDataTypeUtilities::IsIntervalType(korva_int16 in_sqlType) const
{
    return IsIntervalCode(in_sqlType);
}

bool SqlDataTypeUtilities::IsLOBType(korva_int16 in_sqlType) const
{
    return (SQL_LONGVARCHAR == in_sqlType) || (SQL_WLONGVARCHAR == in_sqlType) ||
           (SQL_LONGVARBINARY == in_sqlType);
}

bool SqlDataTypeUtilities::IsNumericType(korva_int16 in_sqlType) const
{
    // The integer codes are compared directly, so a subclass's IsIntegerType
    // does not widen what counts as numeric.
    return IsApproximateNumericType(in_sqlType) || IsExactNumericType(in_sqlType) ||
           (SQL_TINYINT == in_sqlType) || (SQL_SMALLINT == in_sqlType) || (SQL_INTEGER == in_sqlType) ||
           (SQL_BIGINT == in_sqlType);
}

bool SqlDataTypeUtilities::IsTimeType(korva_int16 in_sqlType) const
{
    return (SQL_TIME == in_sqlType) || (SQL_TYPE_TIME == in_sqlType) || (SQL_TIMESTAMP == in_sqlType) ||
           (SQL_TYPE_TIMESTAMP == in_sqlType);
}

bool SqlDataTypeUtilities::IsWideCharacterType(korva_int16 in_sqlType) const
{
    return (SQL_WCHAR == in_sqlType) || (SQL_WVARCHAR == in_sqlType) || (SQL_WLONGVARCHAR == in_sqlType);
}

korva_uint32 SqlDataTypeUtilities::GetColumnSizeForSqlType(korva_int16 in_sqlType, bool in_isUnsigned) const
{
    const SqlTypeRow* row = FindRow(in_sqlType);
    if (nullptr == row)
    {
        return 0;
    }
    return in_isUnsigned ? row->m_unsignedColumnSize : row->m_columnSize;
}

korva_wstring SqlDataTypeUtilities::GetStringForSqlType(korva_int16 in_sqlType) const
{
    const SqlTypeRow* row = FindRow(in_sqlType);
    if (nullptr == row)
    {
        return korva_wstring(L"UNKNOWN");
    }
    return NameOf(*row);
}

TDWType SqlDataTypeUtilities::GetTDWTypeForSQLType(korva_int16 in_sqlType, bool in_isSigned) const
{
    const SqlTypeRow* row = FindRow(in_sqlType);
    if (nullptr == row)
    {
        return TDW_SQL_NOTYPE;
    }
    return in_isSigned ? row->m_signedType : row->m_unsignedType;
}

korva_int16 SqlDataTypeUtilities::GetVerboseTypeFromConciseType(korva_int16 in_sqlType) const
{
    switch (in_sqlType)
    {
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
        return SQL_DATETIME;
    default:
        return IsIntervalCode(in_sqlType) ? static_cast<korva_int16>(SQL_INTERVAL) : in_sqlType;
    }
}

korva_int16 SqlDataTypeUtilities::GetIntervalCodeFromConciseType(korva_int16 in_sqlType) const
{
    switch (in_sqlType)
    {
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return SQL_CODE_DATE;
    case SQL_TIME:
    case SQL_TYPE_TIME:
        return SQL_CODE_TIME;
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return SQL_CODE_TIMESTAMP;
    default:
        // The interval subcodes run 1..13 in the order of the concise codes.
        return IsIntervalCode(in_sqlType) ? static_cast<korva_int16>(in_sqlType - SQL_INTERVAL_YEAR + 1) : 0;
    }
}

korva_int16 SqlDataTypeUtilities::GetTypeForSqlTypeString(korva_wstring in_typeName) const
{
    in_typeName.Trim();
    std::map<korva_wstring, korva_int16>::const_iterator found = m_sqlTypeMap.find(in_typeName);
    return (m_sqlTypeMap.end() == found) ? 0 : found->second;
}
} // namespace Support
} // namespace Korva
