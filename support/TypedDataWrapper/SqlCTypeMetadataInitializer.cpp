/*
 * Turns an ODBC C type code into the attributes of a bound buffer by looking it up in one constant
 * table. SetupNewSqlCTypeMetadata finds the code's row and either copies the row's columns or, for
 * intervals, hands over to the two interval helpers. ResetTypeDefaults runs on top of it: it saves
 * scale, length and precision, lets the setup overwrite them, then puts back those that the row
 * names. The lookup index is built on first use and only read afterwards. The two is-default flags
 * are left as they are throughout.
 */
#include "support/TypedDataWrapper/SqlCTypeMetadataInitializer.h"

#include "support/InvalidArgumentException.h"
#include "support/SingletonWrapperT.h"
#include "support/SupportError.h"
#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"
#include "support/korva_wstring.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
namespace
{
// Which remembered values a C type takes back when it is reset.
enum KeptValues
{
    // Scale, length and precision all go back to the row's defaults, as for SQL_C_NUMERIC and the
    // intervals: a numeric that had precision 10 and scale 4 comes back with 38 and 0.
    KEEP_NONE,
    // Length and precision fall back to the row: a value with scale 4 reset to SQL_C_CHAR keeps
    // the 4 but gets length 1 and precision 1.
    KEEP_SCALE,
    // Used by the date, time and timestamp rows; a timestamp's precision and scale return to 6.
    KEEP_LENGTH,
    // The rows with this value have zeros in all three columns, so those zeros last only when
    // SetupNewSqlCTypeMetadata is called directly.
    KEEP_LENGTH_PRECISION_SCALE
};

// Where the shape of a type comes from: its own row, or the interval helpers.
enum Shape
{
    SHAPE_ROW,
    // The size, precision, radix and class columns of an interval row are not read; only the code,
    // the id, the shape and the kept values count.
    SHAPE_INTERVAL,
    SHAPE_INTERVAL_SECONDS
};

// One row per C type code. Two codes may share an id, as SQL_C_DATE and SQL_C_TYPE_DATE do, but a
// code may appear once only: the index would keep just the last of two rows.
struct CTypeDefaults
{
    korva_int16 m_code;
    TDWType m_tdwType;
    Shape m_shape;
    korva_uint32 m_typeClasses;
    bool m_isFixedLength;
    // May be non-zero although m_isFixedLength is false, as in the SQL_C_GUID row, so the flag
    // decides whether the type counts as fixed-size.
    korva_uint32 m_fixedOctetLength;
    // Goes into m_lengthOrIntervalPrecision. For SQL_C_FLOAT and SQL_C_DOUBLE it counts bits, 24
    // and 53, in step with a radix of 2.
    korva_uint32 m_length;
    korva_int16 m_precision;
    korva_int16 m_scale;
    korva_int32 m_radix;
    KeptValues m_kept;
};

// Short names for the type-class bits of the table.
namespace Classes
{
const korva_uint32 NONE = TypeMetadata::TC_NONE;
const korva_uint32 APPROX = TypeMetadata::TC_APPROXIMATE_NUMERIC;
const korva_uint32 BINARY = TypeMetadata::TC_BINARY;
const korva_uint32 CHARACTER = TypeMetadata::TC_CHARACTER;
const korva_uint32 DATETIME = TypeMetadata::TC_DATETIME;
const korva_uint32 EXACT = TypeMetadata::TC_EXACT_NUMERIC;
const korva_uint32 INTEGER = TypeMetadata::TC_INTEGER;
const korva_uint32 TIME = TypeMetadata::TC_TIME;
const korva_uint32 WIDE = TypeMetadata::TC_WIDE_CHARACTER;
} // namespace Classes

// SQL_C_TINYINT shares the signed id with SQL_C_STINYINT, as the plain short and
// long codes share the signed ids: ODBC 2 defined it as a signed char. The interval rows take their
// sizes from SetupIntervalMetadata and SetupIntervalSecondsMetadata.
const CTypeDefaults C_TYPE_DEFAULTS[] = {
    {SQL_C_CHAR, TDW_SQL_C_CHAR, SHAPE_ROW, Classes::CHARACTER, false, 0, 1, 1, 0, 0, KEEP_SCALE},
    {SQL_C_WCHAR, TDW_SQL_C_WCHAR, SHAPE_ROW, Classes::WIDE, false, 0, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_BINARY, TDW_SQL_C_BINARY, SHAPE_ROW, Classes::BINARY, false, 0, 1, 1, 0, 0, KEEP_SCALE},
    {SQL_C_BIT, TDW_SQL_C_BIT, SHAPE_ROW, Classes::NONE, true, 1, 0, 0, 0, 0, KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_TINYINT, TDW_SQL_C_STINYINT, SHAPE_ROW, Classes::INTEGER, true, 1, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_STINYINT, TDW_SQL_C_STINYINT, SHAPE_ROW, Classes::INTEGER, true, 1, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_UTINYINT, TDW_SQL_C_UTINYINT, SHAPE_ROW, Classes::INTEGER, true, 1, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_SHORT, TDW_SQL_C_SSHORT, SHAPE_ROW, Classes::INTEGER, true, 2, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_SSHORT, TDW_SQL_C_SSHORT, SHAPE_ROW, Classes::INTEGER, true, 2, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_USHORT, TDW_SQL_C_USHORT, SHAPE_ROW, Classes::INTEGER, true, 2, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_LONG, TDW_SQL_C_SLONG, SHAPE_ROW, Classes::INTEGER, true, 4, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_SLONG, TDW_SQL_C_SLONG, SHAPE_ROW, Classes::INTEGER, true, 4, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_ULONG, TDW_SQL_C_ULONG, SHAPE_ROW, Classes::INTEGER, true, 4, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_SBIGINT, TDW_SQL_C_SBIGINT, SHAPE_ROW, Classes::INTEGER, true, 8, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_UBIGINT, TDW_SQL_C_UBIGINT, SHAPE_ROW, Classes::INTEGER, true, 8, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_C_FLOAT, TDW_SQL_C_FLOAT, SHAPE_ROW, Classes::APPROX, true, 4, 24, 24, 0, 2, KEEP_SCALE},
    {SQL_C_DOUBLE, TDW_SQL_C_DOUBLE, SHAPE_ROW, Classes::APPROX, true, 8, 53, 53, 0, 2, KEEP_SCALE},
    // The size of SQL_NUMERIC_STRUCT.
    {SQL_C_NUMERIC, TDW_SQL_C_NUMERIC, SHAPE_ROW, Classes::EXACT, true, 19, 38, 38, 0, 10, KEEP_NONE},
    {SQL_C_DATE, TDW_SQL_C_TYPE_DATE, SHAPE_ROW, Classes::DATETIME, true, 6, 0, 0, 0, 0, KEEP_LENGTH},
    {SQL_C_TYPE_DATE, TDW_SQL_C_TYPE_DATE, SHAPE_ROW, Classes::DATETIME, true, 6, 0, 0, 0, 0, KEEP_LENGTH},
    {SQL_C_TIME, TDW_SQL_C_TYPE_TIME, SHAPE_ROW, Classes::DATETIME | Classes::TIME, true, 6, 0, 0, 0, 0,
     KEEP_LENGTH},
    {SQL_C_TYPE_TIME, TDW_SQL_C_TYPE_TIME, SHAPE_ROW, Classes::DATETIME | Classes::TIME, true, 6, 0, 0, 0, 0,
     KEEP_LENGTH},
    {SQL_C_TIMESTAMP, TDW_SQL_C_TYPE_TIMESTAMP, SHAPE_ROW, Classes::DATETIME | Classes::TIME, true, 16, 0, 6,
     6, 0, KEEP_LENGTH},
    {SQL_C_TYPE_TIMESTAMP, TDW_SQL_C_TYPE_TIMESTAMP, SHAPE_ROW, Classes::DATETIME | Classes::TIME, true, 16,
     0, 6, 6, 0, KEEP_LENGTH},
    {SQL_C_INTERVAL_YEAR, TDW_SQL_C_INTERVAL_YEAR, SHAPE_INTERVAL, 0, false, 0, 0, 0, 0, 0, KEEP_NONE},
    {SQL_C_INTERVAL_MONTH, TDW_SQL_C_INTERVAL_MONTH, SHAPE_INTERVAL, 0, false, 0, 0, 0, 0, 0, KEEP_NONE},
    {SQL_C_INTERVAL_DAY, TDW_SQL_C_INTERVAL_DAY, SHAPE_INTERVAL, 0, false, 0, 0, 0, 0, 0, KEEP_NONE},
    {SQL_C_INTERVAL_HOUR, TDW_SQL_C_INTERVAL_HOUR, SHAPE_INTERVAL, 0, false, 0, 0, 0, 0, 0, KEEP_NONE},
    {SQL_C_INTERVAL_MINUTE, TDW_SQL_C_INTERVAL_MINUTE, SHAPE_INTERVAL, 0, false, 0, 0, 0, 0, 0, KEEP_NONE},
    {SQL_C_INTERVAL_SECOND, TDW_SQL_C_INTERVAL_SECOND, SHAPE_INTERVAL_SECONDS, 0, false, 0, 0, 0, 0, 0,
     KEEP_NONE},
    {SQL_C_INTERVAL_YEAR_TO_MONTH, TDW_SQL_C_INTERVAL_YEAR_TO_MONTH, SHAPE_INTERVAL, 0, false, 0, 0, 0, 0, 0,
     KEEP_NONE},
    {SQL_C_INTERVAL_DAY_TO_HOUR, TDW_SQL_C_INTERVAL_DAY_TO_HOUR, SHAPE_INTERVAL, 0, false, 0, 0, 0, 0, 0,
     KEEP_NONE},
    {SQL_C_INTERVAL_DAY_TO_MINUTE, TDW_SQL_C_INTERVAL_DAY_TO_MINUTE, SHAPE_INTERVAL, 0, false, 0, 0, 0, 0, 0,
     KEEP_NONE},
    {SQL_C_INTERVAL_DAY_TO_SECOND, TDW_SQL_C_INTERVAL_DAY_TO_SECOND, SHAPE_INTERVAL_SECONDS, 0, false, 0, 0,
     0, 0, 0, KEEP_NONE},
    {SQL_C_INTERVAL_HOUR_TO_MINUTE, TDW_SQL_C_INTERVAL_HOUR_TO_MINUTE, SHAPE_INTERVAL, 0, false, 0, 0, 0, 0,
     0, KEEP_NONE},
    {SQL_C_INTERVAL_HOUR_TO_SECOND, TDW_SQL_C_INTERVAL_HOUR_TO_SECOND, SHAPE_INTERVAL_SECONDS, 0, false, 0, 0,
     0, 0, 0, KEEP_NONE},
    {SQL_C_INTERVAL_MINUTE_TO_SECOND, TDW_SQL_C_INTERVAL_MINUTE_TO_SECOND, SHAPE_INTERVAL_SECONDS, 0, false,
     0, 0, 0, 0, 0, KEEP_NONE},
    // SQLGUID is 16 bytes. The type is not marked fixed-size: converters take
    // the application's buffer length.
    {SQL_C_GUID, TDW_SQL_C_GUID, SHAPE_ROW, Classes::NONE, false, sizeof(SQLGUID), 16, 16, 0, 0, KEEP_SCALE},
    {SQL_C_DEFAULT, TDW_SQL_C_DEFAULT, SHAPE_ROW, Classes::NONE, false, 0, 0, 0, 0, 0,
     KEEP_LENGTH_PRECISION_SCALE},
};

// Size of SQL_INTERVAL_STRUCT.
const korva_uint32 INTERVAL_STRUCT_SIZE = 28;
const korva_uint32 INTERVAL_DEFAULT_LEADING_PRECISION = 2;
const korva_int16 INTERVAL_DEFAULT_SECONDS_PRECISION = 6;

// The C type codes lie between -32 and 127; the rows are found by code through an index made once,
// since every SQLGetData resets its target's type.
constexpr int LOWEST_CODE = -32;
// Covers -32 to 127: code 127 lands in slot 127 + 32 = 159, the last. A row for a code outside
// this span would be skipped by the index and its type reported as unknown, so adding one means
// widening the span first.
constexpr int CODE_COUNT = 160;

struct DefaultsIndex
{
    DefaultsIndex()
    {
        // The array has no initializer, so the slots are cleared first; a slot that no row claims
        // must read as null for FindDefaults to report it.
        for (const CTypeDefaults*& row : m_rows)
        {
            row = nullptr;
        }
        for (const CTypeDefaults& row : C_TYPE_DEFAULTS)
        {
            const int slot = row.m_code - LOWEST_CODE;
            if ((slot >= 0) && (slot < CODE_COUNT))
            {
                m_rows[slot] = &row;
            }
        }
    }

    const CTypeDefaults* m_rows[CODE_COUNT];
};

// Returns null for a code outside the span as well as for a gap within it. SQL_C_CHAR, code 1, is
// read from slot 33.
const CTypeDefaults* FindDefaults(korva_int16 in_sqlCType)
{
    // Built on the first call; C++ guarantees that threads arriving together wait for that one
    // construction.
    static const DefaultsIndex index;
    const int slot = in_sqlCType - LOWEST_CODE;
    return ((slot < 0) || (slot >= CODE_COUNT)) ? nullptr : index.m_rows[slot];
}

[[noreturn]] void ThrowUnknownCType(int in_line)
{
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(L"in_sqlCType"));
    params.push_back(korva_wstring(L"TypedDataWrapper/SqlCTypeMetadataInitializer"));
    params.push_back(korva_wstring(std::to_wstring(in_line)));
    throw InvalidArgumentException(SupportError(SI_ERR_INVALID_ARGUMENT_PARAM), params);
}
} // namespace

void SqlCTypeMetadataInitializer::SetupNewSqlCTypeMetadata(korva_int16 in_sqlCType,
                                                           SqlCTypeMetadata& io_metadata, bool in_full)
{
    // Without in_full, m_cType and the requires-precision flag are taken to belong to in_sqlCType
    // already; passing a different code that way would leave them describing the old type.
    if (in_full)
    {
        io_metadata.m_cType = in_sqlCType;
        io_metadata.ClearTypeClassFlags();
        io_metadata.m_requiresPrecision =
            SingletonWrapperT<SqlCDataTypeUtilities>::s_instance->RequiresPrecision(in_sqlCType);
        // Only SQL_C_CHAR takes the application's character encoding; the other codes, even those
        // without text, get the driver manager's.
        io_metadata.m_encoding = (SQL_C_CHAR == in_sqlCType) ? korva_wstring::s_appCharEncoding
                                                             : korva_wstring::s_driverManagerEncoding;
    }

    const CTypeDefaults* row = FindDefaults(in_sqlCType);
    if (nullptr == row)
    {
        ThrowUnknownCType(__LINE__);
    }

    // The id comes from the row in every shape, since the interval helpers do not set it.
    io_metadata.m_tdwType = row->m_tdwType;
    switch (row->m_shape)
    {
    case SHAPE_ROW:
        io_metadata.m_isFixedLength = row->m_isFixedLength;
        io_metadata.m_fixedOctetLength = row->m_fixedOctetLength;
        io_metadata.m_lengthOrIntervalPrecision = row->m_length;
        io_metadata.m_precision = row->m_precision;
        io_metadata.m_scale = row->m_scale;
        io_metadata.m_numPrecRadix = row->m_radix;
        io_metadata.SetTypeClassFlags(row->m_typeClasses);
        break;
    case SHAPE_INTERVAL:
        SetupIntervalMetadata(io_metadata);
        break;
    case SHAPE_INTERVAL_SECONDS:
        SetupIntervalSecondsMetadata(io_metadata);
        break;
    }
}

void SqlCTypeMetadataInitializer::ResetTypeDefaults(korva_int16 in_sqlCType, SqlCTypeMetadata& io_metadata)
{
    // Saved first, because the setup below overwrites all three.
    const korva_int16 scale = io_metadata.m_scale;
    const korva_uint32 length = io_metadata.m_lengthOrIntervalPrecision;
    const korva_int16 precision = io_metadata.m_precision;

    // A reset to the same type skips the identity part, so outside the intervals with seconds an
    // encoding set since then survives; a changed code has its identity rewritten too. The
    // comparison is evaluated before the call, while m_cType still holds the old code.
    SetupNewSqlCTypeMetadata(in_sqlCType, io_metadata, in_sqlCType != io_metadata.m_cType);

    // SetupNewSqlCTypeMetadata has accepted the code, so it has a row.
    switch (FindDefaults(in_sqlCType)->m_kept)
    {
    case KEEP_NONE:
        break;
    case KEEP_SCALE:
        io_metadata.m_scale = scale;
        break;
    case KEEP_LENGTH:
        io_metadata.m_lengthOrIntervalPrecision = length;
        break;
    case KEEP_LENGTH_PRECISION_SCALE:
        io_metadata.m_lengthOrIntervalPrecision = length;
        io_metadata.m_precision = precision;
        io_metadata.m_scale = scale;
        break;
    }
}

// Leaves the C type, the id and the encoding to the caller.
void SqlCTypeMetadataInitializer::SetupIntervalMetadata(SqlCTypeMetadata& io_metadata)
{
    io_metadata.m_isFixedLength = true;
    io_metadata.m_fixedOctetLength = INTERVAL_STRUCT_SIZE;
    io_metadata.m_lengthOrIntervalPrecision = INTERVAL_DEFAULT_LEADING_PRECISION;
    io_metadata.m_precision = 0;
    io_metadata.m_scale = 0;
    io_metadata.m_numPrecRadix = 0;
    io_metadata.m_isIntervalType = true;
}

void SqlCTypeMetadataInitializer::SetupIntervalSecondsMetadata(SqlCTypeMetadata& io_metadata)
{
    // Must run first: it zeroes the precision and scale that the next lines set to 6.
    SetupIntervalMetadata(io_metadata);
    io_metadata.m_precision = INTERVAL_DEFAULT_SECONDS_PRECISION;
    io_metadata.m_scale = INTERVAL_DEFAULT_SECONDS_PRECISION;
    // Also covers calls that do not come through a full setup, where the encoding would otherwise
    // stay as it was.
    io_metadata.m_encoding = korva_wstring::s_driverManagerEncoding;
}
} // namespace Support
} // namespace Korva
