/*
 * Translates between ODBC type codes and the driver's type ids, and answers whether a conversion
 * between two codes exists. Constant tables hold the pairs; the constructor of the single instance
 * spreads them into two arrays indexed by code plus an offset, one for SQL and one for C codes,
 * and into a map of default C types. Id to code or name is a direct index into the row table. The
 * conversion queries turn both codes into ids and then look for an entry in the tables of
 * SqlConverterFactory.
 */
#include "support/TypedDataWrapper/TypeConversionInfo.h"

#include "support/InvalidArgumentException.h"
#include "support/SingletonWrapperT.h"
#include "support/SupportError.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <iterator>
#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
namespace
{
// No ODBC constant exists for the XML C type; it has no code.
const korva_int16 NO_CODE = 0;

// Describes one type id. Lookups by id use the id as the row index and do not compare m_type, so a
// row's position matters as much as its content.
struct TDWTypeRow
{
    TDWType m_type;
    // The signed and unsigned id of an integer pair share one name, so the name does not identify
    // the id.
    const wchar_t* m_name;
    // Not reversible for the same reason: TDW_SQL_STINYINT gives SQL_TINYINT, which
    // SQL_CODE_TO_TDW turns into TDW_SQL_UTINYINT.
    korva_int16 m_odbcCode;
    // TDW_SQL_NOTYPE for ids without a default C type.
    TDWType m_defaultCType;
};

// One row per id, in id order.
const TDWTypeRow TDW_TYPE_ROWS[] = {
    {TDW_SQL_C_CHAR, L"SQL_C_CHAR", SQL_C_CHAR, TDW_SQL_NOTYPE},
    {TDW_SQL_C_BIT, L"SQL_C_BIT", SQL_C_BIT, TDW_SQL_NOTYPE},
    {TDW_SQL_C_WCHAR, L"SQL_C_WCHAR", SQL_C_WCHAR, TDW_SQL_NOTYPE},
    {TDW_SQL_C_BINARY, L"SQL_C_BINARY", SQL_C_BINARY, TDW_SQL_NOTYPE},
    {TDW_SQL_C_NUMERIC, L"SQL_C_NUMERIC", SQL_C_NUMERIC, TDW_SQL_NOTYPE},
    {TDW_SQL_C_STINYINT, L"SQL_C_STINYINT", SQL_C_STINYINT, TDW_SQL_NOTYPE},
    {TDW_SQL_C_UTINYINT, L"SQL_C_UTINYINT", SQL_C_UTINYINT, TDW_SQL_NOTYPE},
    {TDW_SQL_C_TINYINT, L"SQL_C_TINYINT", SQL_C_TINYINT, TDW_SQL_NOTYPE},
    {TDW_SQL_C_SBIGINT, L"SQL_C_SBIGINT", SQL_C_SBIGINT, TDW_SQL_NOTYPE},
    {TDW_SQL_C_UBIGINT, L"SQL_C_UBIGINT", SQL_C_UBIGINT, TDW_SQL_NOTYPE},
    {TDW_SQL_C_SSHORT, L"SQL_C_SSHORT", SQL_C_SSHORT, TDW_SQL_NOTYPE},
    {TDW_SQL_C_USHORT, L"SQL_C_USHORT", SQL_C_USHORT, TDW_SQL_NOTYPE},
    {TDW_SQL_C_SHORT, L"SQL_C_SHORT", SQL_C_SHORT, TDW_SQL_NOTYPE},
    {TDW_SQL_C_SLONG, L"SQL_C_SLONG", SQL_C_SLONG, TDW_SQL_NOTYPE},
    {TDW_SQL_C_ULONG, L"SQL_C_ULONG", SQL_C_ULONG, TDW_SQL_NOTYPE},
    {TDW_SQL_C_LONG, L"SQL_C_LONG", SQL_C_LONG, TDW_SQL_NOTYPE},
    {TDW_SQL_C_FLOAT, L"SQL_C_FLOAT", SQL_C_FLOAT, TDW_SQL_NOTYPE},
    {TDW_SQL_C_DOUBLE, L"SQL_C_DOUBLE", SQL_C_DOUBLE, TDW_SQL_NOTYPE},
    {TDW_SQL_C_TYPE_DATE, L"SQL_C_TYPE_DATE", SQL_C_TYPE_DATE, TDW_SQL_NOTYPE},
    {TDW_SQL_C_TYPE_TIME, L"SQL_C_TYPE_TIME", SQL_C_TYPE_TIME, TDW_SQL_NOTYPE},
    {TDW_SQL_C_TYPE_TIMESTAMP, L"SQL_C_TYPE_TIMESTAMP", SQL_C_TYPE_TIMESTAMP, TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_DAY, L"SQL_C_INTERVAL_DAY", SQL_C_INTERVAL_DAY, TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_DAY_TO_HOUR, L"SQL_C_INTERVAL_DAY_TO_HOUR", SQL_C_INTERVAL_DAY_TO_HOUR,
     TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_DAY_TO_MINUTE, L"SQL_C_INTERVAL_DAY_TO_MINUTE", SQL_C_INTERVAL_DAY_TO_MINUTE,
     TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_DAY_TO_SECOND, L"SQL_C_INTERVAL_DAY_TO_SECOND", SQL_C_INTERVAL_DAY_TO_SECOND,
     TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_HOUR, L"SQL_C_INTERVAL_HOUR", SQL_C_INTERVAL_HOUR, TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_HOUR_TO_MINUTE, L"SQL_C_INTERVAL_HOUR_TO_MINUTE", SQL_C_INTERVAL_HOUR_TO_MINUTE,
     TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_HOUR_TO_SECOND, L"SQL_C_INTERVAL_HOUR_TO_SECOND", SQL_C_INTERVAL_HOUR_TO_SECOND,
     TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_MINUTE, L"SQL_C_INTERVAL_MINUTE", SQL_C_INTERVAL_MINUTE, TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_MINUTE_TO_SECOND, L"SQL_C_INTERVAL_MINUTE_TO_SECOND", SQL_C_INTERVAL_MINUTE_TO_SECOND,
     TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_MONTH, L"SQL_C_INTERVAL_MONTH", SQL_C_INTERVAL_MONTH, TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_SECOND, L"SQL_C_INTERVAL_SECOND", SQL_C_INTERVAL_SECOND, TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_YEAR, L"SQL_C_INTERVAL_YEAR", SQL_C_INTERVAL_YEAR, TDW_SQL_NOTYPE},
    {TDW_SQL_C_INTERVAL_YEAR_TO_MONTH, L"SQL_C_INTERVAL_YEAR_TO_MONTH", SQL_C_INTERVAL_YEAR_TO_MONTH,
     TDW_SQL_NOTYPE},
    {TDW_SQL_C_GUID, L"SQL_C_GUID", SQL_C_GUID, TDW_SQL_NOTYPE},
    {TDW_SQL_C_DEFAULT, L"SQL_C_DEFAULT", SQL_C_DEFAULT, TDW_SQL_NOTYPE},
    {TDW_SQL_C_XML, L"SQL_C_XML", NO_CODE, TDW_SQL_NOTYPE},
    {TDW_UNASSIGNED, L"UNKNOWN", NO_CODE, TDW_SQL_NOTYPE},
    {TDW_SQL_CHAR, L"SQL_CHAR", SQL_CHAR, TDW_SQL_C_CHAR},
    {TDW_SQL_VARCHAR, L"SQL_VARCHAR", SQL_VARCHAR, TDW_SQL_C_CHAR},
    {TDW_SQL_LONGVARCHAR, L"SQL_LONGVARCHAR", SQL_LONGVARCHAR, TDW_SQL_C_CHAR},
    {TDW_SQL_WCHAR, L"SQL_WCHAR", SQL_WCHAR, TDW_SQL_C_WCHAR},
    {TDW_SQL_WVARCHAR, L"SQL_WVARCHAR", SQL_WVARCHAR, TDW_SQL_C_WCHAR},
    {TDW_SQL_WLONGVARCHAR, L"SQL_WLONGVARCHAR", SQL_WLONGVARCHAR, TDW_SQL_C_WCHAR},
    {TDW_SQL_BIT, L"SQL_BIT", SQL_BIT, TDW_SQL_C_BIT},
    {TDW_SQL_BINARY, L"SQL_BINARY", SQL_BINARY, TDW_SQL_C_BINARY},
    {TDW_SQL_VARBINARY, L"SQL_VARBINARY", SQL_VARBINARY, TDW_SQL_C_BINARY},
    {TDW_SQL_LONGVARBINARY, L"SQL_LONGVARBINARY", SQL_LONGVARBINARY, TDW_SQL_C_BINARY},
    // Exact numerics default to text, not to the numeric structure.
    {TDW_SQL_NUMERIC, L"SQL_NUMERIC", SQL_NUMERIC, TDW_SQL_C_CHAR},
    {TDW_SQL_DECIMAL, L"SQL_DECIMAL", SQL_DECIMAL, TDW_SQL_C_CHAR},
    {TDW_SQL_STINYINT, L"SQL_TINYINT", SQL_TINYINT, TDW_SQL_C_STINYINT},
    {TDW_SQL_UTINYINT, L"SQL_TINYINT", SQL_TINYINT, TDW_SQL_C_UTINYINT},
    {TDW_SQL_SSMALLINT, L"SQL_SMALLINT", SQL_SMALLINT, TDW_SQL_C_SSHORT},
    {TDW_SQL_USMALLINT, L"SQL_SMALLINT", SQL_SMALLINT, TDW_SQL_C_USHORT},
    {TDW_SQL_SINTEGER, L"SQL_INTEGER", SQL_INTEGER, TDW_SQL_C_SLONG},
    {TDW_SQL_UINTEGER, L"SQL_INTEGER", SQL_INTEGER, TDW_SQL_C_ULONG},
    {TDW_SQL_SBIGINT, L"SQL_BIGINT", SQL_BIGINT, TDW_SQL_C_SBIGINT},
    {TDW_SQL_UBIGINT, L"SQL_BIGINT", SQL_BIGINT, TDW_SQL_C_UBIGINT},
    {TDW_SQL_REAL, L"SQL_REAL", SQL_REAL, TDW_SQL_C_FLOAT},
    {TDW_SQL_FLOAT, L"SQL_FLOAT", SQL_FLOAT, TDW_SQL_C_DOUBLE},
    {TDW_SQL_DOUBLE, L"SQL_DOUBLE", SQL_DOUBLE, TDW_SQL_C_DOUBLE},
    {TDW_SQL_TYPE_DATE, L"SQL_TYPE_DATE", SQL_TYPE_DATE, TDW_SQL_C_TYPE_DATE},
    {TDW_SQL_TYPE_TIME, L"SQL_TYPE_TIME", SQL_TYPE_TIME, TDW_SQL_C_TYPE_TIME},
    {TDW_SQL_TYPE_TIMESTAMP, L"SQL_TYPE_TIMESTAMP", SQL_TYPE_TIMESTAMP, TDW_SQL_C_TYPE_TIMESTAMP},
    {TDW_SQL_INTERVAL_DAY, L"SQL_INTERVAL_DAY", SQL_INTERVAL_DAY, TDW_SQL_C_INTERVAL_DAY},
    {TDW_SQL_INTERVAL_DAY_TO_HOUR, L"SQL_INTERVAL_DAY_TO_HOUR", SQL_INTERVAL_DAY_TO_HOUR,
     TDW_SQL_C_INTERVAL_DAY_TO_HOUR},
    {TDW_SQL_INTERVAL_DAY_TO_MINUTE, L"SQL_INTERVAL_DAY_TO_MINUTE", SQL_INTERVAL_DAY_TO_MINUTE,
     TDW_SQL_C_INTERVAL_DAY_TO_MINUTE},
    {TDW_SQL_INTERVAL_DAY_TO_SECOND, L"SQL_INTERVAL_DAY_TO_SECOND", SQL_INTERVAL_DAY_TO_SECOND,
     TDW_SQL_C_INTERVAL_DAY_TO_SECOND},
    {TDW_SQL_INTERVAL_HOUR, L"SQL_INTERVAL_HOUR", SQL_INTERVAL_HOUR, TDW_SQL_C_INTERVAL_HOUR},
    {TDW_SQL_INTERVAL_HOUR_TO_MINUTE, L"SQL_INTERVAL_HOUR_TO_MINUTE", SQL_INTERVAL_HOUR_TO_MINUTE,
     TDW_SQL_C_INTERVAL_HOUR_TO_MINUTE},
    {TDW_SQL_INTERVAL_HOUR_TO_SECOND, L"SQL_INTERVAL_HOUR_TO_SECOND", SQL_INTERVAL_HOUR_TO_SECOND,
     TDW_SQL_C_INTERVAL_HOUR_TO_SECOND},
    {TDW_SQL_INTERVAL_MINUTE, L"SQL_INTERVAL_MINUTE", SQL_INTERVAL_MINUTE, TDW_SQL_C_INTERVAL_MINUTE},
    {TDW_SQL_INTERVAL_MINUTE_TO_SECOND, L"SQL_INTERVAL_MINUTE_TO_SECOND", SQL_INTERVAL_MINUTE_TO_SECOND,
     TDW_SQL_C_INTERVAL_MINUTE_TO_SECOND},
    {TDW_SQL_INTERVAL_MONTH, L"SQL_INTERVAL_MONTH", SQL_INTERVAL_MONTH, TDW_SQL_C_INTERVAL_MONTH},
    {TDW_SQL_INTERVAL_SECOND, L"SQL_INTERVAL_SECOND", SQL_INTERVAL_SECOND, TDW_SQL_C_INTERVAL_SECOND},
    {TDW_SQL_INTERVAL_YEAR, L"SQL_INTERVAL_YEAR", SQL_INTERVAL_YEAR, TDW_SQL_C_INTERVAL_YEAR},
    {TDW_SQL_INTERVAL_YEAR_TO_MONTH, L"SQL_INTERVAL_YEAR_TO_MONTH", SQL_INTERVAL_YEAR_TO_MONTH,
     TDW_SQL_C_INTERVAL_YEAR_TO_MONTH},
    {TDW_SQL_GUID, L"SQL_GUID", SQL_GUID, TDW_SQL_C_GUID},
    {TDW_SQL_NOTYPE, L"SQL_NOTYPE", NO_CODE, TDW_SQL_NOTYPE},
};
// Catches a missing or extra row, but not two rows in the wrong order; a new id has to be inserted
// at its own position.
static_assert(std::size(TDW_TYPE_ROWS) == TDW_TYPE_COUNT, "one row per id");

// One step from an ODBC code to an id. SQL and C codes need separate tables because their numbers
// overlap: 4 is both SQL_INTEGER and SQL_C_LONG, which lead to different ids.
struct CodeToType
{
    // May be negative, as SQL_GUID is with -11, so TYPE_CODE_OFFSET is added before it is used as
    // an index.
    korva_int16 m_code;
    TDWType m_type;
};

// SQL_TINYINT is unsigned while the wider integer codes are signed; the ODBC 2
// date, time and timestamp codes map like their ODBC 3 forms.
const CodeToType SQL_CODE_TO_TDW[] = {
    {SQL_GUID, TDW_SQL_GUID},
    {SQL_WLONGVARCHAR, TDW_SQL_WLONGVARCHAR},
    {SQL_WVARCHAR, TDW_SQL_WVARCHAR},
    {SQL_WCHAR, TDW_SQL_WCHAR},
    {SQL_BIT, TDW_SQL_BIT},
    {SQL_TINYINT, TDW_SQL_UTINYINT},
    {SQL_BIGINT, TDW_SQL_SBIGINT},
    {SQL_LONGVARBINARY, TDW_SQL_LONGVARBINARY},
    {SQL_VARBINARY, TDW_SQL_VARBINARY},
    {SQL_BINARY, TDW_SQL_BINARY},
    {SQL_LONGVARCHAR, TDW_SQL_LONGVARCHAR},
    {SQL_CHAR, TDW_SQL_CHAR},
    {SQL_NUMERIC, TDW_SQL_NUMERIC},
    {SQL_DECIMAL, TDW_SQL_DECIMAL},
    {SQL_INTEGER, TDW_SQL_SINTEGER},
    {SQL_SMALLINT, TDW_SQL_SSMALLINT},
    {SQL_FLOAT, TDW_SQL_FLOAT},
    {SQL_REAL, TDW_SQL_REAL},
    {SQL_DOUBLE, TDW_SQL_DOUBLE},
    {SQL_DATE, TDW_SQL_TYPE_DATE},
    {SQL_TYPE_DATE, TDW_SQL_TYPE_DATE},
    {SQL_TIME, TDW_SQL_TYPE_TIME},
    {SQL_TYPE_TIME, TDW_SQL_TYPE_TIME},
    {SQL_TIMESTAMP, TDW_SQL_TYPE_TIMESTAMP},
    {SQL_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIMESTAMP},
    {SQL_VARCHAR, TDW_SQL_VARCHAR},
    {SQL_INTERVAL_YEAR, TDW_SQL_INTERVAL_YEAR},
    {SQL_INTERVAL_MONTH, TDW_SQL_INTERVAL_MONTH},
    {SQL_INTERVAL_DAY, TDW_SQL_INTERVAL_DAY},
    {SQL_INTERVAL_HOUR, TDW_SQL_INTERVAL_HOUR},
    {SQL_INTERVAL_MINUTE, TDW_SQL_INTERVAL_MINUTE},
    {SQL_INTERVAL_SECOND, TDW_SQL_INTERVAL_SECOND},
    {SQL_INTERVAL_YEAR_TO_MONTH, TDW_SQL_INTERVAL_YEAR_TO_MONTH},
    {SQL_INTERVAL_DAY_TO_HOUR, TDW_SQL_INTERVAL_DAY_TO_HOUR},
    {SQL_INTERVAL_DAY_TO_MINUTE, TDW_SQL_INTERVAL_DAY_TO_MINUTE},
    {SQL_INTERVAL_DAY_TO_SECOND, TDW_SQL_INTERVAL_DAY_TO_SECOND},
    {SQL_INTERVAL_HOUR_TO_MINUTE, TDW_SQL_INTERVAL_HOUR_TO_MINUTE},
    {SQL_INTERVAL_HOUR_TO_SECOND, TDW_SQL_INTERVAL_HOUR_TO_SECOND},
    {SQL_INTERVAL_MINUTE_TO_SECOND, TDW_SQL_INTERVAL_MINUTE_TO_SECOND},
};
// The count has to be changed together with the table. It does not detect a repeated code, for
// which the later row would win in FillCodeMap.
static_assert(std::size(SQL_CODE_TO_TDW) == 39, "39 SQL codes have an id");

// SQL_C_TINYINT, SQL_C_SHORT and SQL_C_LONG share the signed ids (ODBC 2 defined
// them signed); nothing maps to the plain tinyint, short and long ids or to XML.
const CodeToType C_CODE_TO_TDW[] = {
    {SQL_C_UTINYINT, TDW_SQL_C_UTINYINT},
    {SQL_C_UBIGINT, TDW_SQL_C_UBIGINT},
    {SQL_C_STINYINT, TDW_SQL_C_STINYINT},
    {SQL_C_SBIGINT, TDW_SQL_C_SBIGINT},
    {SQL_C_ULONG, TDW_SQL_C_ULONG},
    {SQL_C_USHORT, TDW_SQL_C_USHORT},
    {SQL_C_SLONG, TDW_SQL_C_SLONG},
    {SQL_C_SSHORT, TDW_SQL_C_SSHORT},
    {SQL_C_GUID, TDW_SQL_C_GUID},
    {SQL_C_WCHAR, TDW_SQL_C_WCHAR},
    {SQL_C_BIT, TDW_SQL_C_BIT},
    {SQL_C_TINYINT, TDW_SQL_C_STINYINT},
    {SQL_C_BINARY, TDW_SQL_C_BINARY},
    {SQL_C_CHAR, TDW_SQL_C_CHAR},
    {SQL_C_NUMERIC, TDW_SQL_C_NUMERIC},
    {SQL_C_LONG, TDW_SQL_C_SLONG},
    {SQL_C_SHORT, TDW_SQL_C_SSHORT},
    {SQL_C_FLOAT, TDW_SQL_C_FLOAT},
    {SQL_C_DOUBLE, TDW_SQL_C_DOUBLE},
    {SQL_C_DATE, TDW_SQL_C_TYPE_DATE},
    {SQL_C_TYPE_DATE, TDW_SQL_C_TYPE_DATE},
    {SQL_C_TIME, TDW_SQL_C_TYPE_TIME},
    {SQL_C_TYPE_TIME, TDW_SQL_C_TYPE_TIME},
    {SQL_C_TIMESTAMP, TDW_SQL_C_TYPE_TIMESTAMP},
    {SQL_C_TYPE_TIMESTAMP, TDW_SQL_C_TYPE_TIMESTAMP},
    {SQL_C_DEFAULT, TDW_SQL_C_DEFAULT},
    {SQL_C_INTERVAL_YEAR, TDW_SQL_C_INTERVAL_YEAR},
    {SQL_C_INTERVAL_MONTH, TDW_SQL_C_INTERVAL_MONTH},
    {SQL_C_INTERVAL_DAY, TDW_SQL_C_INTERVAL_DAY},
    {SQL_C_INTERVAL_HOUR, TDW_SQL_C_INTERVAL_HOUR},
    {SQL_C_INTERVAL_MINUTE, TDW_SQL_C_INTERVAL_MINUTE},
    {SQL_C_INTERVAL_SECOND, TDW_SQL_C_INTERVAL_SECOND},
    {SQL_C_INTERVAL_YEAR_TO_MONTH, TDW_SQL_C_INTERVAL_YEAR_TO_MONTH},
    {SQL_C_INTERVAL_DAY_TO_HOUR, TDW_SQL_C_INTERVAL_DAY_TO_HOUR},
    {SQL_C_INTERVAL_DAY_TO_MINUTE, TDW_SQL_C_INTERVAL_DAY_TO_MINUTE},
    {SQL_C_INTERVAL_DAY_TO_SECOND, TDW_SQL_C_INTERVAL_DAY_TO_SECOND},
    {SQL_C_INTERVAL_HOUR_TO_MINUTE, TDW_SQL_C_INTERVAL_HOUR_TO_MINUTE},
    {SQL_C_INTERVAL_HOUR_TO_SECOND, TDW_SQL_C_INTERVAL_HOUR_TO_SECOND},
    {SQL_C_INTERVAL_MINUTE_TO_SECOND, TDW_SQL_C_INTERVAL_MINUTE_TO_SECOND},
};
// As for the SQL table, several codes may share an id, so 39 rows do not mean 39 different ids.
static_assert(std::size(C_CODE_TO_TDW) == 39, "39 C codes have an id");

// Smallest SQL code that may be supported; the array reaches lower only for the C codes.
const korva_int16 LOWEST_SQL_CODE = SQL_GUID;
// Serves as the upper bound for C codes too, since the C interval codes have the same numbers as
// the SQL ones.
const korva_int16 HIGHEST_CODE = SQL_INTERVAL_MINUTE_TO_SECOND;

// Guards each index into TDW_TYPE_ROWS, because the enum is based on a 32-bit integer and can
// carry numbers outside the list. Ids 37 and 78 pass, as they have rows of their own.
bool IsTableId(TDWType in_type)
{
    return (0 <= in_type) && (in_type < TDW_TYPE_COUNT);
}

// Builds the array for one direction from a list of pairs. Taking the array by reference keeps its
// size in the type, so the loop over it covers each entry.
void FillCodeMap(TDWType (&out_map)[TypeConversionInfo::TYPE_CODE_COUNT], const CodeToType* in_begin,
                 const CodeToType* in_end)
{
    for (TDWType& entry : out_map)
    {
        // Codes without a row must read as no type. Leaving zeros would not do, because 0 is the
        // id TDW_SQL_C_CHAR.
        entry = TDW_SQL_NOTYPE;
    }
    for (const CodeToType* row = in_begin; row != in_end; ++row)
    {
        // There is no bounds check here, so each code in the tables must lie between
        // -TYPE_CODE_OFFSET and TYPE_CODE_COUNT - TYPE_CODE_OFFSET - 1.
        out_map[row->m_code + TypeConversionInfo::TYPE_CODE_OFFSET] = row->m_type;
    }
}
} // namespace

void InitMapHelper_SQLToTDW(TDWType (&out_map)[TypeConversionInfo::TYPE_CODE_COUNT])
{
    FillCodeMap(out_map, std::begin(SQL_CODE_TO_TDW), std::end(SQL_CODE_TO_TDW));
}

void InitMapHelper_SQLCToTDW(TDWType (&out_map)[TypeConversionInfo::TYPE_CODE_COUNT])
{
    FillCodeMap(out_map, std::begin(C_CODE_TO_TDW), std::end(C_CODE_TO_TDW));
}

// Takes over the rows that name a default, which are the SQL ids 38 to 77. C ids, the unassigned
// id and the no-type id stay out of the map, and GetCDefaultType relies on their absence to reject
// them.
void InitMapHelper_DefaultTypes(std::map<TDWType, TDWType>& out_map)
{
    for (const TDWTypeRow& row : TDW_TYPE_ROWS)
    {
        if (TDW_SQL_NOTYPE != row.m_defaultCType)
        {
            out_map.emplace(row.m_type, row.m_defaultCType);
        }
    }
}

// Built during static initialisation. The row and code tables consist of constants, so they are
// ready before this constructor reads them.
TypeConversionInfo TypeConversionInfo::s_instance;

TypeConversionInfo::TypeConversionInfo()
{
    InitMapHelper_SQLToTDW(m_sqlTypeToTDW);
    InitMapHelper_SQLCToTDW(m_cTypeToTDW);
    InitMapHelper_DefaultTypes(m_defaultCTypes);
}

bool TypeConversionInfo::IsSupportedSQLType(korva_int16 in_sqlType) const
{
    // The range test must come before the array access. Codes below SQL_GUID, such as
    // SQL_C_UBIGINT, belong to C types and are turned away here.
    if ((in_sqlType < LOWEST_SQL_CODE) || (HIGHEST_CODE < in_sqlType))
    {
        return false;
    }
    // The range has gaps, 0 for example, and those entries still hold the no-type id.
    return TDW_SQL_NOTYPE != m_sqlTypeToTDW[in_sqlType + TYPE_CODE_OFFSET];
}

bool TypeConversionInfo::IsSupportedCType(korva_int16 in_cType) const
{
    // C codes reach lower than SQL codes, so the lower bound is the code that lands on index 0 of
    // the array.
    if ((in_cType < -TYPE_CODE_OFFSET) || (HIGHEST_CODE < in_cType))
    {
        return false;
    }
    return TDW_SQL_NOTYPE != m_cTypeToTDW[in_cType + TYPE_CODE_OFFSET];
}

// NO_CODE comes back for ids outside the table as well as for XML, the unassigned id and the
// no-type id. Signedness is lost: TDW_SQL_SINTEGER and TDW_SQL_UINTEGER both give SQL_INTEGER.
korva_int16 TypeConversionInfo::GetSqlTypeForTDWType(TDWType in_type) const
{
    return IsTableId(in_type) ? TDW_TYPE_ROWS[in_type].m_odbcCode : NO_CODE;
}

// An id outside the table gets the same text as the unassigned id 37, so callers cannot tell the
// two apart by the name.
korva_wstring TypeConversionInfo::GetStringForTDWType(TDWType in_type) const
{
    return korva_wstring(IsTableId(in_type) ? TDW_TYPE_ROWS[in_type].m_name : L"UNKNOWN");
}

// Finds the C type used when the application asks for the default, for example TDW_SQL_C_CHAR for
// TDW_SQL_DECIMAL. An id with no entry, which includes every C id, throws instead of returning the
// no-type id.
TDWType TypeConversionInfo::GetCDefaultType(TDWType in_srcTDWType) const
{
    std::map<TDWType, TDWType>::const_iterator found = m_defaultCTypes.find(in_srcTDWType);
    if (m_defaultCTypes.end() == found)
    {
        std::vector<korva_wstring> params;
        params.push_back(korva_wstring(L"in_srcTDWType"));
        params.push_back(korva_wstring(L"TypedDataWrapper/TypeConversionInfo"));
        // The number in the message follows the position of this statement, so it changes when
        // lines are added above it.
        params.push_back(korva_wstring(std::to_string(__LINE__)));
        throw InvalidArgumentException(SupportError(SI_ERR_INVALID_ARGUMENT_PARAM), params);
    }
    return found->second;
}
namespace
{
// Turns a SQL code into its id or throws, so callers do not have to test for the no-type id. The
// exception carries the type's name first and its number second.
TDWType LookUpSqlId(const TypeConversionInfo& in_info, korva_int16 in_sqlType)
{
    // This test also keeps the index in the return statement within the array.
    if (!in_info.IsSupportedSQLType(in_sqlType))
    {
        std::vector<korva_wstring> params;
        params.push_back(
            SingletonWrapperT<SqlDataTypeUtilities>::s_instance->GetStringForSqlType(in_sqlType));
        params.push_back(korva_wstring(std::to_string(in_sqlType)));
        throw SupportException(SupportError(SI_ERR_TDW_TYPE_NOT_FOUND_FOR_SQL_TYPE), params);
    }
    return in_info.m_sqlTypeToTDW[in_sqlType + TypeConversionInfo::TYPE_CODE_OFFSET];
}

// The counterpart for C codes, with its own error and the name taken from the C type utilities.
// The plain codes come out signed: SQL_C_LONG gives TDW_SQL_C_SLONG.
TDWType LookUpCId(const TypeConversionInfo& in_info, korva_int16 in_cType)
{
    if (!in_info.IsSupportedCType(in_cType))
    {
        std::vector<korva_wstring> params;
        params.push_back(SingletonWrapperT<SqlCDataTypeUtilities>::s_instance->GetStringForCType(in_cType));
        params.push_back(korva_wstring(std::to_string(in_cType)));
        throw SupportException(SupportError(SI_ERR_TDW_TYPE_NOT_FOUND_FOR_C_TYPE), params);
    }
    return in_info.m_cTypeToTDW[in_cType + TypeConversionInfo::TYPE_CODE_OFFSET];
}

// Differs from IsTableId in its bound: this one protects the converter tables, whose size is set
// by SqlConverterFactory, not the rows in this file.
bool IsTableIndex(TDWType in_type)
{
    return (in_type >= 0) && (in_type < SqlConverterFactory::TABLE_SIZE);
}
} // namespace

bool TypeConversionInfo::CanConvertSqlToC(korva_int16 in_sqlType, korva_int16 in_cType) const
{
    // The default C type is accepted before either code is looked up, so with it even an unknown
    // SQL code yields true and does not throw.
    if (SQL_C_DEFAULT == in_cType)
    {
        return true;
    }
    // An unknown code raises an exception here; false is kept for known types without a converter.
    // The SQL code is resolved first, so its error wins when both are unknown.
    const TDWType source = LookUpSqlId(*this, in_sqlType);
    const TDWType target = LookUpCId(*this, in_cType);
    if (!IsTableIndex(source) || !IsTableIndex(target))
    {
        return false;
    }
    // A null entry means that no converter is registered for the pair. SQL_INTEGER to SQL_C_CHAR,
    // for instance, looks at row 54, column 0.
    return nullptr != SingletonWrapperT<SqlConverterFactory>::s_instance->m_sqlToCTable[source][target];
}

bool TypeConversionInfo::CanConvertCToSql(korva_int16 in_cType, korva_int16 in_sqlType) const
{
    // Checked before the SQL type, so a default C type returns true even when in_sqlType is
    // SQL_C_DEFAULT as well.
    if (SQL_C_DEFAULT == in_cType)
    {
        return true;
    }
    // SQL_C_DEFAULT is no SQL type; catching it here gives the parameter-type error in place of
    // the type-not-found error that LookUpSqlId would throw.
    if (SQL_C_DEFAULT == in_sqlType)
    {
        throw SupportException(SupportError(SI_ERR_INVALID_PARAM_SQL_DATA_TYPE));
    }
    // Here the C code is the source and is resolved first, so its error is the one reported when
    // both codes are unknown.
    const TDWType source = LookUpCId(*this, in_cType);
    const TDWType target = LookUpSqlId(*this, in_sqlType);
    if (!IsTableIndex(source) || !IsTableIndex(target))
    {
        return false;
    }
    const SqlConverterFactory* factory = SingletonWrapperT<SqlConverterFactory>::s_instance;
    // An entry in any one of the three tables is enough. All are read at the same position, C id
    // first and SQL id second: SQL_C_LONG to SQL_INTEGER looks at [13][54] in each until one is
    // found.
    return (nullptr != factory->m_cToSqlTable[source][target]) ||
           (nullptr != factory->m_sqlToCTable[source][target]) ||
           (nullptr != factory->m_sqlToSqlTable[source][target]);
}
} // namespace Support
} // namespace Korva
