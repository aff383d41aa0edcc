/*
 * Builds metadata for a SQL type code, and re-applies type defaults or a sign to metadata that
 * already exists, from two constant tables. Creation and re-typing both end in
 * SetupStandardMetadata, which copies one row of SQL_TYPE_DEFAULTS into the object and then lets
 * SetStandardTypeSign swap in the integer variant. Each public entry point first asks a SetCustom
 * or CreateNewCustom hook and falls back to the tables when the hook declines. The tables' texts
 * are converted once into a shared Texts object whose vectors run parallel to the tables, so a
 * row's position is also the index of its texts.
 */
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include "support/AutoPtr.h"
#include "support/SingletonWrapperT.h"
#include "support/SupportError.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/korva_wstring.h"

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
// Where a type's final unsigned flag comes from.
enum Sign
{
    // Always unsigned: types for which a sign means nothing.
    SIGN_UNSIGNED,
    // Signed, set through SetTypeSign so that a data store's hook is asked.
    SIGN_SIGNED,
    // The integers: the caller's flag picks the signed or unsigned variant.
    SIGN_ARGUMENT
};

// Which earlier values a metadata keeps when the defaults of a type are re-applied.
enum KeptValues
{
    // Everything returns to the row's defaults: a DECIMAL(10,2) re-applied as SQL_DECIMAL becomes
    // precision 38, scale 0.
    KEEP_NONE,
    // Length and precision return to the row's defaults. For an interval, that puts the leading
    // precision back to 2.
    KEEP_SCALE,
    // Used by the date and time rows. A TIMESTAMP(3) keeps its length but goes back to 6 fraction
    // digits.
    KEEP_LENGTH,
    // A WVARCHAR of length 40 re-applied as SQL_WCHAR still has length 40, where the row alone
    // would give 0.
    KEEP_LENGTH_PRECISION_SCALE,
    // Not a type whose defaults can be re-applied.
    KEEP_REJECT
};

// Short names for the class bits, which rows combine with |. NONE marks rows that belong to no
// class: BIT, GUID and the blank type.
const korva_uint32 NONE = TypeMetadata::TC_NONE;
const korva_uint32 APPROX = TypeMetadata::TC_APPROXIMATE_NUMERIC;
const korva_uint32 BINARY = TypeMetadata::TC_BINARY;
const korva_uint32 CHARACTER = TypeMetadata::TC_CHARACTER;
const korva_uint32 DATETIME = TypeMetadata::TC_DATETIME;
const korva_uint32 EXACT = TypeMetadata::TC_EXACT_NUMERIC;
const korva_uint32 INTEGER = TypeMetadata::TC_INTEGER;
const korva_uint32 INTERVAL = TypeMetadata::TC_INTERVAL;
const korva_uint32 LOB = TypeMetadata::TC_LOB;
// Set beside DATETIME for times and timestamps but not for dates, which have no fractional
// seconds.
const korva_uint32 TIME = TypeMetadata::TC_TIME;
// Used instead of CHARACTER, not together with it. SetupStandardMetadata also derives the wide
// flag and the encoding from this bit.
const korva_uint32 WIDE = TypeMetadata::TC_WIDE_CHARACTER;

// One row per SQL type code. The rows are filled by position, so a new or moved field has to be
// matched in every row.
struct SqlTypeDefaults
{
    // The lookup key. It has to be unique, because FindDefaults stops at the first match.
    korva_int16 m_code;
    // Not unique: SQL_DATE and SQL_TYPE_DATE share TDW_SQL_TYPE_DATE and differ only in code and
    // names.
    TDWType m_tdwType;
    const wchar_t* m_typeName;
    const wchar_t* m_localTypeName;
    korva_uint32 m_typeClasses;
    // Character and binary values may hold their bytes in an attached buffer.
    bool m_ownershipFromCaller;
    // Decides which sign step SetupStandardMetadata runs after copying the row.
    Sign m_sign;
    // Decimal digits or characters. DAY TO SECOND stores 18: 2 leading digits, 9 for the fields
    // after them, a point and 6 fraction digits.
    korva_uint32 m_columnSize;
    // The width with a sign where the type has one: 11 for a signed INTEGER of 10 digits, 19 for
    // DAY TO SECOND with its column size of 18.
    korva_uint32 m_displaySize;
    // For exact numerics this is 40, the 38 default digits plus a sign and a decimal point, the
    // same sum SetPrecision makes when the precision changes.
    korva_uint32 m_octetLength;
    // Goes to m_lengthOrIntervalPrecision, so in the interval rows it is the leading precision, 2
    // by default.
    korva_uint32 m_length;
    // Counted in the base that m_radix names: REAL has 24 binary digits here, while its column
    // size of 7 counts decimal ones. For timestamps and intervals with seconds it is the number of
    // fraction digits.
    korva_int16 m_precision;
    korva_int16 m_scale;
    // 10 for exact numerics, 2 for approximate ones and 0 for the other rows.
    korva_int32 m_radix;
    const wchar_t* m_createParams;
    const wchar_t* m_literalPrefix;
    const wchar_t* m_literalSuffix;
    // Read only by SetStandardTypeDefaults; a newly created metadata has no earlier values to
    // keep.
    KeptValues m_kept;
};

// The standard attributes of every SQL type code. The integer rows show the
// signed variant; SetStandardTypeSign writes the variant the caller asks for.
// The stored sizes of exact numerics, TIME, TIMESTAMP and the intervals are
// what GetColumnSize and GetDisplaySize compute for the default precisions.
const SqlTypeDefaults SQL_TYPE_DEFAULTS[] = {
    {SQL_CHAR, TDW_SQL_CHAR, L"SQL_CHAR", L"CHAR", CHARACTER, true, SIGN_UNSIGNED, 0, 0, 0, 1, 1, 0, 0,
     L"length", L"'", L"'", KEEP_SCALE},
    {SQL_VARCHAR, TDW_SQL_VARCHAR, L"SQL_VARCHAR", L"VARCHAR", CHARACTER, true, SIGN_UNSIGNED, 0, 0, 0, 1, 1,
     0, 0, L"length", L"'", L"'", KEEP_SCALE},
    {SQL_LONGVARCHAR, TDW_SQL_LONGVARCHAR, L"SQL_LONGVARCHAR", L"LONGVARCHAR", CHARACTER | LOB, true,
     SIGN_UNSIGNED, 0, 0, 0, 1, 1, 0, 0, L"length", L"'", L"'", KEEP_LENGTH_PRECISION_SCALE},
    {SQL_WCHAR, TDW_SQL_WCHAR, L"SQL_WCHAR", L"WCHAR", WIDE, true, SIGN_UNSIGNED, 0, 0, 0, 0, 0, 0, 0,
     L"max length", L"'", L"'", KEEP_LENGTH_PRECISION_SCALE},
    {SQL_WVARCHAR, TDW_SQL_WVARCHAR, L"SQL_WVARCHAR", L"WVARCHAR", WIDE, true, SIGN_UNSIGNED, 0, 0, 0, 0, 0,
     0, 0, L"length", L"'", L"'", KEEP_LENGTH_PRECISION_SCALE},
    {SQL_WLONGVARCHAR, TDW_SQL_WLONGVARCHAR, L"SQL_WLONGVARCHAR", L"WLONGVARCHAR", WIDE | LOB, true,
     SIGN_UNSIGNED, 0, 0, 0, 0, 0, 0, 0, L"length", L"'", L"'", KEEP_LENGTH_PRECISION_SCALE},
    {SQL_BINARY, TDW_SQL_BINARY, L"SQL_BINARY", L"BINARY", BINARY, true, SIGN_UNSIGNED, 0, 0, 0, 1, 1, 0, 0,
     L"length", L"0x", L"", KEEP_SCALE},
    {SQL_VARBINARY, TDW_SQL_VARBINARY, L"SQL_VARBINARY", L"VARBINARY", BINARY, true, SIGN_UNSIGNED, 0, 0, 0,
     1, 1, 0, 0, L"length", L"0x", L"", KEEP_SCALE},
    {SQL_LONGVARBINARY, TDW_SQL_LONGVARBINARY, L"SQL_LONGVARBINARY", L"LONGVARBINARY", BINARY | LOB, true,
     SIGN_UNSIGNED, 0, 0, 0, 1, 1, 0, 0, L"length", L"0x", L"", KEEP_SCALE},
    {SQL_BIT, TDW_SQL_BIT, L"SQL_BIT", L"BIT", NONE, false, SIGN_UNSIGNED, 1, 1, 1, 1, 1, 0, 0, L"", L"", L"",
     KEEP_LENGTH_PRECISION_SCALE},
    {SQL_TINYINT, TDW_SQL_STINYINT, L"SQL_TINYINT", L"STINYINT", INTEGER, false, SIGN_ARGUMENT, 3, 4, 1, 3, 3,
     0, 0, L"", L"", L"", KEEP_LENGTH_PRECISION_SCALE},
    {SQL_SMALLINT, TDW_SQL_SSMALLINT, L"SQL_SMALLINT", L"SSMALLINT", INTEGER, false, SIGN_ARGUMENT, 5, 6, 2,
     5, 5, 0, 0, L"", L"", L"", KEEP_LENGTH_PRECISION_SCALE},
    {SQL_INTEGER, TDW_SQL_SINTEGER, L"SQL_INTEGER", L"SINTEGER", INTEGER, false, SIGN_ARGUMENT, 10, 11, 4, 10,
     10, 0, 0, L"", L"", L"", KEEP_LENGTH_PRECISION_SCALE},
    {SQL_BIGINT, TDW_SQL_SBIGINT, L"SQL_BIGINT", L"SBIGINT", INTEGER, false, SIGN_ARGUMENT, 19, 20, 20, 19,
     19, 0, 0, L"", L"", L"", KEEP_LENGTH_PRECISION_SCALE},
    {SQL_NUMERIC, TDW_SQL_NUMERIC, L"SQL_NUMERIC", L"NUMERIC", EXACT, false, SIGN_SIGNED, 0, 0, 40, 38, 38, 0,
     10, L"precision,scale", L"", L"", KEEP_NONE},
    {SQL_DECIMAL, TDW_SQL_DECIMAL, L"SQL_DECIMAL", L"DECIMAL", EXACT, false, SIGN_SIGNED, 0, 0, 40, 38, 38, 0,
     10, L"precision,scale", L"", L"", KEEP_NONE},
    {SQL_REAL, TDW_SQL_REAL, L"SQL_REAL", L"REAL", APPROX, false, SIGN_SIGNED, 7, 14, 4, 24, 24, 0, 2, L"",
     L"", L"", KEEP_SCALE},
    {SQL_FLOAT, TDW_SQL_FLOAT, L"SQL_FLOAT", L"FLOAT", APPROX, false, SIGN_SIGNED, 15, 24, 8, 53, 53, 0, 2,
     L"", L"", L"", KEEP_SCALE},
    {SQL_DOUBLE, TDW_SQL_DOUBLE, L"SQL_DOUBLE", L"DOUBLE", APPROX, false, SIGN_SIGNED, 15, 24, 8, 53, 53, 0,
     2, L"", L"", L"", KEEP_SCALE},
    {SQL_DATE, TDW_SQL_TYPE_DATE, L"SQL_DATE", L"DATE", DATETIME, false, SIGN_UNSIGNED, 10, 10, 6, 10, 0, 0,
     0, L"", L"'", L"'", KEEP_LENGTH},
    {SQL_TYPE_DATE, TDW_SQL_TYPE_DATE, L"SQL_TYPE_DATE", L"TYPE_DATE", DATETIME, false, SIGN_UNSIGNED, 10, 10,
     6, 10, 0, 0, 0, L"", L"'", L"'", KEEP_LENGTH},
    {SQL_TIME, TDW_SQL_TYPE_TIME, L"SQL_TIME", L"TIME", DATETIME | TIME, false, SIGN_UNSIGNED, 8, 8, 6, 8, 0,
     0, 0, L"", L"'", L"'", KEEP_LENGTH},
    {SQL_TYPE_TIME, TDW_SQL_TYPE_TIME, L"SQL_TYPE_TIME", L"TYPE_TIME", DATETIME | TIME, false, SIGN_UNSIGNED,
     8, 8, 6, 8, 0, 0, 0, L"", L"'", L"'", KEEP_LENGTH},
    {SQL_TIMESTAMP, TDW_SQL_TYPE_TIMESTAMP, L"SQL_TIMESTAMP", L"TIMESTAMP", DATETIME | TIME, false,
     SIGN_UNSIGNED, 26, 26, 16, 26, 6, 0, 0, L"", L"'", L"'", KEEP_LENGTH},
    {SQL_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIMESTAMP, L"SQL_TYPE_TIMESTAMP", L"TYPE_TIMESTAMP", DATETIME | TIME,
     false, SIGN_UNSIGNED, 26, 26, 16, 26, 6, 0, 0, L"", L"'", L"'", KEEP_LENGTH},
    {SQL_GUID, TDW_SQL_GUID, L"SQL_GUID", L"GUID", NONE, false, SIGN_UNSIGNED, 36, 36, 16, 36, 16, 0, 0, L"",
     L"", L"", KEEP_SCALE},
    {SQL_INTERVAL_YEAR, TDW_SQL_INTERVAL_YEAR, L"SQL_INTERVAL_YEAR", L"INTERVAL_YEAR", INTERVAL, false,
     SIGN_UNSIGNED, 2, 3, 34, 2, 0, 0, 0, L"precision", L"", L"", KEEP_SCALE},
    {SQL_INTERVAL_MONTH, TDW_SQL_INTERVAL_MONTH, L"SQL_INTERVAL_MONTH", L"INTERVAL_MONTH", INTERVAL, false,
     SIGN_UNSIGNED, 2, 3, 34, 2, 0, 0, 0, L"precision", L"", L"", KEEP_SCALE},
    {SQL_INTERVAL_DAY, TDW_SQL_INTERVAL_DAY, L"SQL_INTERVAL_DAY", L"INTERVAL_DAY", INTERVAL, false,
     SIGN_UNSIGNED, 2, 3, 34, 2, 0, 0, 0, L"precision", L"", L"", KEEP_SCALE},
    {SQL_INTERVAL_HOUR, TDW_SQL_INTERVAL_HOUR, L"SQL_INTERVAL_HOUR", L"INTERVAL_HOUR", INTERVAL, false,
     SIGN_UNSIGNED, 2, 3, 34, 2, 0, 0, 0, L"precision", L"", L"", KEEP_SCALE},
    {SQL_INTERVAL_MINUTE, TDW_SQL_INTERVAL_MINUTE, L"SQL_INTERVAL_MINUTE", L"INTERVAL_MINUTE", INTERVAL,
     false, SIGN_UNSIGNED, 2, 3, 34, 2, 0, 0, 0, L"precision", L"", L"", KEEP_SCALE},
    {SQL_INTERVAL_SECOND, TDW_SQL_INTERVAL_SECOND, L"SQL_INTERVAL_SECOND", L"INTERVAL_SECOND", INTERVAL,
     false, SIGN_UNSIGNED, 9, 10, 34, 2, 6, 0, 0, L"precision", L"", L"", KEEP_SCALE},
    {SQL_INTERVAL_YEAR_TO_MONTH, TDW_SQL_INTERVAL_YEAR_TO_MONTH, L"SQL_INTERVAL_YEAR_TO_MONTH",
     L"INTERVAL_YEAR_TO_MONTH", INTERVAL, false, SIGN_UNSIGNED, 5, 6, 34, 2, 0, 0, 0, L"precision", L"", L"",
     KEEP_SCALE},
    {SQL_INTERVAL_DAY_TO_HOUR, TDW_SQL_INTERVAL_DAY_TO_HOUR, L"SQL_INTERVAL_DAY_TO_HOUR",
     L"INTERVAL_DAY_TO_HOUR", INTERVAL, false, SIGN_UNSIGNED, 5, 6, 34, 2, 0, 0, 0, L"precision", L"", L"",
     KEEP_SCALE},
    {SQL_INTERVAL_DAY_TO_MINUTE, TDW_SQL_INTERVAL_DAY_TO_MINUTE, L"SQL_INTERVAL_DAY_TO_MINUTE",
     L"INTERVAL_DAY_TO_MINUTE", INTERVAL, false, SIGN_UNSIGNED, 8, 9, 34, 2, 0, 0, 0, L"precision", L"", L"",
     KEEP_SCALE},
    {SQL_INTERVAL_DAY_TO_SECOND, TDW_SQL_INTERVAL_DAY_TO_SECOND, L"SQL_INTERVAL_DAY_TO_SECOND",
     L"INTERVAL_DAY_TO_SECOND", INTERVAL, false, SIGN_UNSIGNED, 18, 19, 34, 2, 6, 0, 0, L"precision", L"",
     L"", KEEP_SCALE},
    {SQL_INTERVAL_HOUR_TO_MINUTE, TDW_SQL_INTERVAL_HOUR_TO_MINUTE, L"SQL_INTERVAL_HOUR_TO_MINUTE",
     L"INTERVAL_HOUR_TO_MINUTE", INTERVAL, false, SIGN_UNSIGNED, 5, 6, 34, 2, 0, 0, 0, L"precision", L"", L"",
     KEEP_SCALE},
    {SQL_INTERVAL_HOUR_TO_SECOND, TDW_SQL_INTERVAL_HOUR_TO_SECOND, L"SQL_INTERVAL_HOUR_TO_SECOND",
     L"INTERVAL_HOUR_TO_SECOND", INTERVAL, false, SIGN_UNSIGNED, 15, 16, 34, 2, 6, 0, 0, L"precision", L"",
     L"", KEEP_SCALE},
    {SQL_INTERVAL_MINUTE_TO_SECOND, TDW_SQL_INTERVAL_MINUTE_TO_SECOND, L"SQL_INTERVAL_MINUTE_TO_SECOND",
     L"INTERVAL_MINUTE_TO_SECOND", INTERVAL, false, SIGN_UNSIGNED, 12, 13, 34, 2, 6, 0, 0, L"precision", L"",
     L"", KEEP_SCALE},
    // No type yet: the blank a parameter or expression starts from.
    {0, TDW_SQL_NOTYPE, L"", L"", NONE, false, SIGN_UNSIGNED, 0, 0, 0, 1, 1, 0, 0, L"", L"", L"",
     KEEP_REJECT},
};

// Zero can serve as the marker because no integer type has a display size or digit count of zero.
const korva_uint32 NO_CHANGE = 0;

// What changes between the signed and unsigned variant of one integer type. The SQL type code and
// the type name are the same for both.
struct SignDefaults
{
    korva_int16 m_code;
    TDWType m_signedType;
    TDWType m_unsignedType;
    const wchar_t* m_signedLocalName;
    const wchar_t* m_unsignedLocalName;
    // NO_CHANGE leaves the display size; BIGINT has room for a sign either way.
    korva_uint32 m_signedDisplaySize;
    korva_uint32 m_unsignedDisplaySize;
    // NO_CHANGE leaves column size and precision; only BIGINT differs in digits.
    korva_uint32 m_signedDigits;
    korva_uint32 m_unsignedDigits;
};

// Texts copies the local names in this order and SetStandardTypeSign looks them up by the same
// index.
const SignDefaults SIGN_DEFAULTS[] = {
    {SQL_INTEGER, TDW_SQL_SINTEGER, TDW_SQL_UINTEGER, L"SINTEGER", L"UINTEGER", 11, 10, NO_CHANGE, NO_CHANGE},
    {SQL_SMALLINT, TDW_SQL_SSMALLINT, TDW_SQL_USMALLINT, L"SSMALLINT", L"USMALLINT", 6, 5, NO_CHANGE,
     NO_CHANGE},
    {SQL_TINYINT, TDW_SQL_STINYINT, TDW_SQL_UTINYINT, L"STINYINT", L"UTINYINT", 4, 3, NO_CHANGE, NO_CHANGE},
    {SQL_BIGINT, TDW_SQL_SBIGINT, TDW_SQL_UBIGINT, L"SBIGINT", L"UBIGINT", NO_CHANGE, NO_CHANGE, 19, 20},
};

// The texts of both tables as wide strings, made once from wide literals so
// that they never depend on the application's narrow encoding.
struct Texts
{
    // Filled by a braced list in the Texts constructor, so the order of these fields has to match
    // the order there.
    struct TypeTexts
    {
        korva_wstring m_typeName;
        korva_wstring m_localTypeName;
        korva_wstring m_createParams;
        korva_wstring m_literalPrefix;
        korva_wstring m_literalSuffix;
    };

    // Walks both tables front to back and adds exactly one entry per row, skipping none; the index
    // lookups elsewhere depend on that.
    Texts()
    {
        for (const SqlTypeDefaults& row : SQL_TYPE_DEFAULTS)
        {
            m_types.push_back({korva_wstring(row.m_typeName), korva_wstring(row.m_localTypeName),
                               korva_wstring(row.m_createParams), korva_wstring(row.m_literalPrefix),
                               korva_wstring(row.m_literalSuffix)});
        }
        for (const SignDefaults& row : SIGN_DEFAULTS)
        {
            m_signedNames.push_back(korva_wstring(row.m_signedLocalName));
            m_unsignedNames.push_back(korva_wstring(row.m_unsignedLocalName));
        }
    }

    // Entry i belongs to row i of SQL_TYPE_DEFAULTS.
    std::vector<TypeTexts> m_types;
    // Entry i of this vector and of the next belongs to row i of SIGN_DEFAULTS.
    std::vector<korva_wstring> m_signedNames;
    std::vector<korva_wstring> m_unsignedNames;
};

const Texts& GetTexts()
{
    // Built on the first call rather than at program start, so no wide string is constructed
    // during static initialization. The language makes concurrent first calls wait for the one
    // that builds it.
    static const Texts s_texts;
    return s_texts;
}

// Returns the row inside the table, not a copy, so that the caller can subtract the table's start
// to get the index of the texts. Null means an unknown code; code 0 is known and yields the blank
// row.
const SqlTypeDefaults* FindDefaults(korva_int16 in_sqlType)
{
    for (const SqlTypeDefaults& row : SQL_TYPE_DEFAULTS)
    {
        if (row.m_code == in_sqlType)
        {
            return &row;
        }
    }
    return nullptr;
}

// Reports both the type's name and its number. Being noreturn, it lets callers go on using a row
// pointer after their null check.
[[noreturn]] void ThrowTypeNotSupported(korva_int16 in_sqlType)
{
    std::vector<korva_wstring> params;
    params.push_back(SingletonWrapperT<SqlDataTypeUtilities>::s_instance->GetStringForSqlType(in_sqlType));
    params.push_back(korva_wstring(std::to_wstring(in_sqlType)));
    throw SupportException(SupportError(SI_ERR_SQL_TYPE_NOT_SUPPORTED), params);
}
} // namespace

SqlTypeMetadataFactory::~SqlTypeMetadataFactory() {}

// Null means that the type is not customized and CreateNewSqlTypeMetadata builds the standard
// metadata.
SqlTypeMetadata* SqlTypeMetadataFactory::CreateNewCustomSqlTypeMetadata(korva_int16 in_sqlType,
                                                                        bool in_isUnsigned,
                                                                        TDWBufferOwnership in_ownership)
{
    return nullptr;
}

// False sends SetTypeDefaults on to the standard defaults. After true nothing more is applied, so
// the hook must have set up the whole metadata, including any earlier values worth keeping.
bool SqlTypeMetadataFactory::SetCustomTypeDefaults(korva_int16 in_sqlType, SqlTypeMetadata& io_metadata)
{
    return false;
}

// False sends SetTypeSign on to SetStandardTypeSign. A hook that returns true has to update the
// unsigned flag itself. It can also be called from within SetupStandardMetadata, when the
// type-class flags are still clear.
bool SqlTypeMetadataFactory::SetCustomTypeSign(SqlTypeMetadata& io_metadata, bool in_isUnsigned)
{
    return false;
}

// Code 0 is accepted here and gives a metadata without a type, whereas SetStandardTypeDefaults
// rejects it.
SqlTypeMetadata* SqlTypeMetadataFactory::CreateNewSqlTypeMetadata(korva_int16 in_sqlType, bool in_isUnsigned,
                                                                  TDWBufferOwnership in_ownership)
{
    SqlTypeMetadata* custom = CreateNewCustomSqlTypeMetadata(in_sqlType, in_isUnsigned, in_ownership);
    if (nullptr != custom)
    {
        // Returned as the hook made it; neither the sign nor the ownership argument is applied
        // again.
        return custom;
    }
    // The AutoPtr holds the object because SetupStandardMetadata throws for a code that has no
    // row; Detach then passes it to the caller.
    AutoPtr<SqlTypeMetadata> metadata(new SqlTypeMetadata());
    SetupStandardMetadata(*metadata, in_sqlType, in_isUnsigned, in_ownership);
    return metadata.Detach();
}

// Turns an existing metadata into another type, where CreateNewSqlTypeMetadata makes a fresh
// object.
void SqlTypeMetadataFactory::SetTypeDefaults(korva_int16 in_sqlType, SqlTypeMetadata& io_metadata)
{
    if (!SetCustomTypeDefaults(in_sqlType, io_metadata))
    {
        SetStandardTypeDefaults(in_sqlType, io_metadata);
    }
}

void SqlTypeMetadataFactory::SetTypeSign(SqlTypeMetadata& io_metadata, bool in_isUnsigned)
{
    // With no change of sign the hook is not asked and the names and sizes stay as they are.
    // SetupStandardMetadata has to arrange the flag around this test.
    if (io_metadata.m_isUnsigned == in_isUnsigned)
    {
        return;
    }
    if (!SetCustomTypeSign(io_metadata, in_isUnsigned))
    {
        SetStandardTypeSign(io_metadata, in_isUnsigned);
    }
}

// Overwrites the whole metadata with the defaults of one type, whether the object is new or is
// being re-typed. The order matters: reset the flags, copy the row, settle the sign, then switch
// on the new type's class flags.
void SqlTypeMetadataFactory::SetupStandardMetadata(SqlTypeMetadata& io_metadata, korva_int16 in_sqlType,
                                                   bool in_isUnsigned, TDWBufferOwnership in_ownership)
{
    SqlDataTypeUtilities* utilities = SingletonWrapperT<SqlDataTypeUtilities>::s_instance;

    // Written before the type is known to have defaults; they stay when it has none.
    io_metadata.m_sqlType = in_sqlType;
    io_metadata.m_userDataType = 0;
    // Stands only when the code has no row; otherwise the verbose type from the utilities replaces
    // it below.
    io_metadata.m_verboseType = in_sqlType;
    // A metadata being re-typed still carries its old type's classes, and they must not steer a
    // sign hook that runs before the new ones are set.
    io_metadata.ClearTypeClassFlags();
    // SIGN_UNSIGNED rows simply keep this value. For SIGN_SIGNED rows it makes the later
    // SetTypeSign call a real change; starting from false, that call would return early and never
    // ask the hook.
    io_metadata.m_isUnsigned = true;
    io_metadata.m_intervalCode = utilities->GetIntervalCodeFromConciseType(in_sqlType);

    const SqlTypeDefaults* row = FindDefaults(in_sqlType);
    if (nullptr == row)
    {
        ThrowTypeNotSupported(in_sqlType);
    }
    // The pointer difference is the row's index, which is also its index in m_types.
    const Texts::TypeTexts& texts = GetTexts().m_types[row - SQL_TYPE_DEFAULTS];

    // Datetimes report SQL_DATETIME and intervals SQL_INTERVAL as their verbose
    // type, as SQLColumns hands it to applications.
    io_metadata.m_verboseType = utilities->GetVerboseTypeFromConciseType(in_sqlType);
    io_metadata.m_tdwType = row->m_tdwType;
    io_metadata.m_typeName = texts.m_typeName;
    io_metadata.m_localTypeName = texts.m_localTypeName;
    // Types without an attachable buffer ignore the caller's choice and always own their storage.
    io_metadata.m_bufferOwnership = row->m_ownershipFromCaller ? in_ownership : TDW_BUFFER_OWNED;
    io_metadata.m_columnSize = row->m_columnSize;
    io_metadata.m_displaySize = row->m_displaySize;
    io_metadata.m_octetLength = row->m_octetLength;
    io_metadata.m_lengthOrIntervalPrecision = row->m_length;
    io_metadata.m_precision = row->m_precision;
    io_metadata.m_scale = row->m_scale;
    io_metadata.m_numPrecRadix = row->m_radix;
    io_metadata.m_createParams = texts.m_createParams;
    io_metadata.m_literalPrefix = texts.m_literalPrefix;
    io_metadata.m_literalSuffix = texts.m_literalSuffix;
    io_metadata.m_isFixedPrecScale = false;
    io_metadata.m_isWideType = (0 != (row->m_typeClasses & WIDE));

    switch (row->m_sign)
    {
    case SIGN_UNSIGNED:
        break;
    case SIGN_SIGNED:
        SetTypeSign(io_metadata, false);
        break;
    case SIGN_ARGUMENT:
        // Called directly because SetTypeSign would return at once for an unsigned request, the
        // flag already being true, and leave the signed names and sizes of the row in place.
        SetStandardTypeSign(io_metadata, in_isUnsigned);
        break;
    }

    io_metadata.m_encoding = (0 != (row->m_typeClasses & WIDE)) ? korva_wstring::s_databaseWCharEncoding
                                                                : korva_wstring::s_databaseCharEncoding;

    // The flags come last, so that no setter's interval or exact-numeric rule
    // touched the defaults above.
    io_metadata.SetTypeClassFlags(row->m_typeClasses);
    // Derives HasPrecision from the class flags, so it has to follow SetTypeClassFlags.
    io_metadata.OnSqlTypeSet();
}

// Re-types a metadata while keeping the earlier values that the new type's row names in m_kept.
// Which values survive depends on the new type, not on the old one.
void SqlTypeMetadataFactory::SetStandardTypeDefaults(korva_int16 in_sqlType, SqlTypeMetadata& io_metadata)
{
    // These have to be read first, since SetupStandardMetadata overwrites all four fields.
    const korva_uint32 length = io_metadata.m_lengthOrIntervalPrecision;
    const korva_int16 scale = io_metadata.m_scale;
    const korva_int16 precision = io_metadata.m_precision;
    // Survives only if the new type is a character or binary one. Going through INTEGER resets it
    // to owned, and a later change to VARCHAR starts from that.
    const TDWBufferOwnership ownership = io_metadata.m_bufferOwnership;

    // A metadata without a type takes SQL_TINYINT as unsigned, as the code maps.
    const bool isUnsigned =
        (TDW_SQL_NOTYPE == io_metadata.m_tdwType) ? (SQL_TINYINT == in_sqlType) : io_metadata.m_isUnsigned;

    SetupStandardMetadata(io_metadata, in_sqlType, isUnsigned, ownership);

    // SetupStandardMetadata has accepted the code, so it has a row.
    switch (FindDefaults(in_sqlType)->m_kept)
    {
    case KEEP_NONE:
        break;
    case KEEP_SCALE:
        io_metadata.SetScale(scale);
        break;
    case KEEP_LENGTH:
        // Goes through the setter after the new class flags are in place, so the new type's limits
        // apply and not the old type's.
        io_metadata.SetLengthOrIntervalPrecision(length);
        break;
    case KEEP_LENGTH_PRECISION_SCALE:
        io_metadata.SetLengthOrIntervalPrecision(length);
        io_metadata.SetPrecision(precision);
        io_metadata.SetScale(scale);
        break;
    case KEEP_REJECT:
        // Reached for code 0, which has a row and so passes the setup. By the time of the throw
        // the metadata has already become the blank type.
        ThrowTypeNotSupported(in_sqlType);
    }
}

// Records the flag for any type, but changes names and sizes only for the four integer types in
// SIGN_DEFAULTS. It matches on m_sqlType, which therefore has to be set before the call.
void SqlTypeMetadataFactory::SetStandardTypeSign(SqlTypeMetadata& io_metadata, bool in_isUnsigned)
{
    io_metadata.m_isUnsigned = in_isUnsigned;
    for (std::size_t i = 0; i < std::size(SIGN_DEFAULTS); ++i)
    {
        const SignDefaults& row = SIGN_DEFAULTS[i];
        if (row.m_code != io_metadata.m_sqlType)
        {
            continue;
        }
        // The SQL type code stays SQL_INTEGER for both variants; this id and the local name tell
        // them apart.
        io_metadata.m_tdwType = in_isUnsigned ? row.m_unsignedType : row.m_signedType;
        io_metadata.m_localTypeName =
            in_isUnsigned ? GetTexts().m_unsignedNames[i] : GetTexts().m_signedNames[i];
        // INTEGER takes 11 when signed, ten digits and a sign, and 10 when unsigned. BIGINT keeps
        // 20 either way: 19 digits and a sign, or 20 digits.
        const korva_uint32 displaySize = in_isUnsigned ? row.m_unsignedDisplaySize : row.m_signedDisplaySize;
        if (NO_CHANGE != displaySize)
        {
            io_metadata.m_displaySize = displaySize;
        }
        // The largest signed and unsigned INTEGER values both have ten digits, so nothing changes
        // there. BIGINT goes from 19 to 20, and column size and precision move together.
        const korva_uint32 digits = in_isUnsigned ? row.m_unsignedDigits : row.m_signedDigits;
        if (NO_CHANGE != digits)
        {
            io_metadata.m_columnSize = digits;
            io_metadata.m_precision = static_cast<korva_int16>(digits);
        }
        return;
    }
}
} // namespace Support
} // namespace Korva
