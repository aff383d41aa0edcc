/*
 * Lists the data types a data store offers, one row per type, built from a fixed table of
 * defaults. The constructor fixes which SQL types are listed and in what order. Move loads the
 * defaults of the next type into m_typeInfo, lets PrepareType accept, repeat or skip it, and goes
 * on to the user data types once the SQL types are used up. GetMetadata then reads cells from
 * m_typeInfo, writing null where an attribute does not apply to the kind of type.
 */
#include "SQLEngine/DSIExtTypeInfoMetadataSource.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "sqlengine/DSIExtMetadataCellWriter.h"
#include "support/InvalidOperationException.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/SupportError.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::korva_wstring;
using Support::NumberConverter;
using Support::SingletonWrapperT;
using Support::SqlDataTypeUtilities;

namespace
{
// Names this source in the parameters of the exceptions thrown below.
const char* const SOURCE_FILE = "DSIExtTypeInfoMetadataSource";

// The built-in values of one type; null texts stay null.
struct BuiltInType
{
    // The key that InitializeSqlType searches for; a code must appear in just one row, because the
    // search stops at the first match.
    korva_int16 m_sqlType;
    korva_int32 m_columnSize;
    // A null prefix or suffix means that literals of the type have none on that side: the binary
    // rows have "0x" in front and nothing behind.
    const char* m_prefix;
    const char* m_suffix;
    const char* m_createParams;
    korva_int32 m_searchable;
    // Reported for character types only; GetMetadata forces the flag to 0 for others.
    bool m_caseSensitive;
    // Reported for numeric types only; others get a null cell whatever is stored here.
    bool m_unsigned;
    // Reaches the result only for types that GetMetadata treats as having a scale. It is 38 for
    // types 2 and 3 and 0 in the other rows.
    korva_int16 m_maxScale;
    // It is -1 for types that are not intervals, where the cell is null anyway.
    korva_int16 m_intervalPrecision;
};

// Row order here has no effect on the result, since the listing follows m_sqlTypes. Each code in
// that list needs a row here, or Move ends in an exception when it gets there. The date and time
// types appear under both their ODBC 2 codes (9, 10, 11) and their ODBC 3 codes (91, 92, 93) with
// equal values, so either set can be listed.
const BuiltInType BUILT_IN_TYPES[] = {
    {1, 255, "'", "'", "LENGTH", 3, true, false, 0, -1},
    {12, 510, "'", "'", "max length", 3, true, false, 0, -1},
    {-9, 510, "'", "'", "max length", 3, true, false, 0, -1},
    {-8, 255, "'", "'", "LENGTH", 3, true, false, 0, -1},
    {-1, 65500, "'", "'", "LENGTH", 3, true, false, 0, -1},
    {-10, 65500, "'", "'", "LENGTH", 3, true, false, 0, -1},
    {2, 38, nullptr, nullptr, "precision,scale", 2, false, false, 38, -1},
    {3, 38, nullptr, nullptr, "precision,scale", 2, false, false, 38, -1},
    {4, 10, nullptr, nullptr, nullptr, 2, false, false, 0, -1},
    {5, 5, nullptr, nullptr, nullptr, 2, false, false, 0, -1},
    {-6, 3, nullptr, nullptr, nullptr, 2, false, false, 0, -1},
    {-5, 19, nullptr, nullptr, nullptr, 2, false, false, 0, -1},
    {6, 15, nullptr, nullptr, nullptr, 2, false, false, 0, -1},
    {8, 15, nullptr, nullptr, nullptr, 2, false, false, 0, -1},
    {7, 7, nullptr, nullptr, nullptr, 2, false, false, 0, -1},
    {-7, 1, nullptr, nullptr, nullptr, 2, false, true, 0, -1},
    {-11, 36, nullptr, nullptr, nullptr, 2, false, false, 0, -1},
    {9, 10, "'", "'", nullptr, 3, false, false, 0, -1},
    {91, 10, "'", "'", nullptr, 3, false, false, 0, -1},
    {10, 8, "'", "'", nullptr, 3, false, false, 0, -1},
    {92, 8, "'", "'", nullptr, 3, false, false, 0, -1},
    {11, 29, "'", "'", nullptr, 3, false, false, 0, -1},
    {93, 29, "'", "'", nullptr, 3, false, false, 0, -1},
    {-2, 512, "0x", nullptr, "LENGTH", 0, false, false, 0, -1},
    {-3, 32767, "0x", nullptr, "max length", 0, false, false, 0, -1},
    {-4, 2147483000, "0x", nullptr, "LENGTH", 0, false, false, 0, -1},
    {101, 2, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {102, 2, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {103, 2, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {104, 2, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {105, 2, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {106, 9, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {107, 5, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {108, 5, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {111, 5, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {109, 8, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {110, 18, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {112, 15, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
    {113, 12, nullptr, nullptr, nullptr, 2, false, false, 0, 2},
};

// Keeps a null pointer away from the text constructor and gives a default-built string instead.
korva_wstring TextOrNull(const char* in_text)
{
    return (nullptr == in_text) ? korva_wstring() : korva_wstring(in_text);
}

// The singleton has to exist before the first call, because its pointer is dereferenced here.
SqlDataTypeUtilities& Types()
{
    return *SingletonWrapperT<SqlDataTypeUtilities>::s_instance;
}

bool WriteFlag(bool in_flag, Support::SqlData* io_data)
{
    return DSIExtMetadataCellWriter::WriteInteger(in_flag ? 1 : 0, io_data);
}
} // namespace

// The list always ends up with 36 codes: 28 common ones, 3 for date and time, and 5 more at the
// end. That is the amount reserved, so the later inserts need no new allocation. Result rows come
// out in this order.
DSIExtTypeInfoMetadataSource::DSIExtTypeInfoMetadataSource(const DSIMetadataRestrictions& in_restrictions,
                                                           bool in_isODBCV3)
    : DSIMetadataSource(in_restrictions), m_sqlTypePosition(0), m_userDataTypePosition(0), m_isStarted(false),
      m_isRepeat(false)
{
    m_sqlTypes.reserve(36);
    m_sqlTypes = {1,   -5,  -2,  -7,  3,   8,   6,   -11, 4,  103, 108, 109, 110, 104,
                  111, 112, 105, 113, 102, 106, 101, 107, -1, -4,  2,   7,   5,   -6};
    // ODBC 3 applications know date, time and timestamp as 91, 92 and 93, ODBC 2 applications as
    // 9, 10 and 11. Just one set is listed, so no type shows up twice.
    if (in_isODBCV3)
    {
        m_sqlTypes.insert(m_sqlTypes.end(), {91, 92, 93});
    }
    else
    {
        m_sqlTypes.insert(m_sqlTypes.end(), {9, 10, 11});
    }
    m_sqlTypes.insert(m_sqlTypes.end(), {-3, 12, -8, -10, -9});
    // Gives m_typeInfo defined values before the first Move.
    ResetType(m_typeInfo);
}

// Brings back neutral values so that nothing set for one type carries over to the next.
// Nullability, minimum scale, fixed precision, auto unique and the user type have no column in the
// built-in table, so the values given here stand unless something changes them afterwards.
void DSIExtTypeInfoMetadataSource::ResetType(SqlTypeInfo& io_typeInfo)
{
    io_typeInfo.m_sqlType = 1;
    io_typeInfo.m_userDataType = 0;
    io_typeInfo.m_typeName.Clear();
    io_typeInfo.m_localTypeName.Clear();
    io_typeInfo.m_columnSize = 1;
    io_typeInfo.m_literalPrefix.Clear();
    io_typeInfo.m_literalSuffix.Clear();
    io_typeInfo.m_createParams.Clear();
    io_typeInfo.m_nullable = 1;
    io_typeInfo.m_caseSensitive = false;
    io_typeInfo.m_searchable = 3;
    io_typeInfo.m_unsigned = false;
    io_typeInfo.m_fixedPrecScale = false;
    // -1 means "not stated" and is written as a null cell.
    io_typeInfo.m_autoUnique = -1;
    io_typeInfo.m_minScale = 0;
    io_typeInfo.m_maxScale = 0;
    io_typeInfo.m_intervalPrecision = -1;
}

// Resets first, then copies the matching table row over the defaults. The search is linear, which
// is enough for a table this small.
void DSIExtTypeInfoMetadataSource::InitializeSqlType(korva_int16 in_sqlType, SqlTypeInfo& io_typeInfo)
{
    ResetType(io_typeInfo);
    io_typeInfo.m_sqlType = in_sqlType;
    for (const BuiltInType& type : BUILT_IN_TYPES)
    {
        if (type.m_sqlType != in_sqlType)
        {
            continue;
        }
        // "SQL_CHAR" gives "CHAR", "SQL_TYPE_DATE" gives "TYPE_DATE".
        io_typeInfo.m_typeName = Types().GetStringForSqlType(in_sqlType).Substr(4);
        // Both names start out the same; there is no separate localized name in the table.
        io_typeInfo.m_localTypeName = io_typeInfo.m_typeName;
        io_typeInfo.m_columnSize = type.m_columnSize;
        io_typeInfo.m_literalPrefix = TextOrNull(type.m_prefix);
        io_typeInfo.m_literalSuffix = TextOrNull(type.m_suffix);
        io_typeInfo.m_createParams = TextOrNull(type.m_createParams);
        io_typeInfo.m_searchable = type.m_searchable;
        io_typeInfo.m_caseSensitive = type.m_caseSensitive;
        io_typeInfo.m_unsigned = type.m_unsigned;
        io_typeInfo.m_maxScale = type.m_maxScale;
        io_typeInfo.m_intervalPrecision = type.m_intervalPrecision;
        return;
    }
    // Reached only when no table row has this code. By then the type info has already been reset
    // and carries the unknown code.
    throw SEInvalidArgumentException(
        korva_wstring("InvalidArgument"),
        {korva_wstring(SOURCE_FILE), NumberConverter::ConvertInt32ToWString(__LINE__)});
}

// This implementation throws whatever it is given. Move gets here after the SQL types when
// AddUserDataType has put in at least one entry.
void DSIExtTypeInfoMetadataSource::InitializeUserDataType(korva_uint16, SqlTypeInfo&)
{
    throw Support::InvalidOperationException(Support::SupportError(Support::SI_ERR_INVALID_OPERATION),
                                             {korva_wstring("InitializeUserDataType"),
                                              korva_wstring(SOURCE_FILE),
                                              NumberConverter::ConvertInt32ToWString(__LINE__)});
}

// Entries are kept in the order they were added, duplicates included, and are listed after the SQL
// types.
void DSIExtTypeInfoMetadataSource::AddUserDataType(korva_uint16 in_userDataType)
{
    m_userDataTypes.push_back(in_userDataType);
}

// Puts both positions at their ends, so once the listing has started the next Move finds nothing
// left and returns false.
void DSIExtTypeInfoMetadataSource::CloseCursor()
{
    m_sqlTypePosition = m_sqlTypes.size();
    m_userDataTypePosition = m_userDataTypes.size();
}

// PrepareType's answer steers the walk: 0 skips the type, 1 gives a row and moves on, and other
// values give a row but keep the position, so the same type is offered again. Answers of 2, 2 and
// 1 for one type thus give three rows for it. A type is loaded from the table only when it is
// first offered.
bool DSIExtTypeInfoMetadataSource::Move(DSIDirection in_direction, korva_int32)
{
    DSIExtMetadataCellWriter::CheckDirection(in_direction);
    if (!m_isStarted)
    {
        m_sqlTypePosition = 0;
        m_userDataTypePosition = 0;
        m_isStarted = true;
    }
    if (m_sqlTypePosition < m_sqlTypes.size())
    {
        // On a repeat the defaults are not reloaded, so PrepareType continues from what m_typeInfo
        // held for the previous row.
        if (!m_isRepeat)
        {
            InitializeSqlType(m_sqlTypes[m_sqlTypePosition], m_typeInfo);
        }
        korva_int32 answer = PrepareType(m_typeInfo);
        while (0 == answer)
        {
            ++m_sqlTypePosition;
            // A skip also ends a run of repeats, so the next type starts from its own defaults.
            m_isRepeat = false;
            // Leaving with the answer still 0 passes both checks below and falls through to the
            // user data types in the same call.
            if (m_sqlTypePosition >= m_sqlTypes.size())
            {
                break;
            }
            InitializeSqlType(m_sqlTypes[m_sqlTypePosition], m_typeInfo);
            answer = PrepareType(m_typeInfo);
        }
        if (1 == answer)
        {
            // The position already points at the next type while m_typeInfo still holds the row
            // being returned. GetMetadata therefore reads m_typeInfo and not the list.
            ++m_sqlTypePosition;
            m_isRepeat = false;
            return true;
        }
        if (0 != answer)
        {
            // The position stays where it is; the flag tells the next Move to offer this type
            // again.
            m_isRepeat = true;
            return true;
        }
    }
    // User data types are not offered to PrepareType.
    if (m_userDataTypePosition >= m_userDataTypes.size())
    {
        return false;
    }
    // The position advances after the load, so an exception leaves it on the same entry.
    InitializeUserDataType(m_userDataTypes[m_userDataTypePosition], m_typeInfo);
    ++m_userDataTypePosition;
    return true;
}

// Checks on the kind of type use the code in m_typeInfo, so they follow the current row. Call it
// after a Move that returned true; before that it would describe the reset values.
bool DSIExtTypeInfoMetadataSource::GetMetadata(DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data,
                                               korva_int32 in_offset, korva_int32 in_maxSize)
{
    const korva_int16 type = m_typeInfo.m_sqlType;
    const bool isNumeric = Types().IsNumericType(type);
    switch (in_tag)
    {
    case DSI_DATA_TYPE_NAME_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(m_typeInfo.m_typeName, io_data, in_offset, in_maxSize);
    case DSI_LOCAL_TYPE_NAME_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(m_typeInfo.m_localTypeName, io_data, in_offset,
                                                   in_maxSize);
    case DSI_DATA_TYPE_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteInteger(type, io_data);
    case DSI_COLUMN_SIZE_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteInteger(m_typeInfo.m_columnSize, io_data);
    case DSI_LITERAL_PREFIX_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(m_typeInfo.m_literalPrefix, io_data, in_offset,
                                                   in_maxSize);
    case DSI_LITERAL_SUFFIX_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(m_typeInfo.m_literalSuffix, io_data, in_offset,
                                                   in_maxSize);
    case DSI_CREATE_PARAM_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(m_typeInfo.m_createParams, io_data, in_offset, in_maxSize);
    case DSI_NULLABLE_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteInteger(m_typeInfo.m_nullable, io_data);
    case DSI_CASE_SENSITIVE_COLUMN_TAG:
        // The flag needs both a character type and a stored true, so other types report 0 and not
        // null.
        return WriteFlag(Types().IsAnyCharacterType(type) && m_typeInfo.m_caseSensitive, io_data);
    case DSI_SEARCHABLE_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteInteger(m_typeInfo.m_searchable, io_data);
    case DSI_UNSIGNED_ATTRIBUTE_COLUMN_TAG:
        return isNumeric ? WriteFlag(m_typeInfo.m_unsigned, io_data)
                         : DSIExtMetadataCellWriter::WriteNull(io_data);
    case DSI_FIXED_PREC_SCALE_COLUMN_TAG:
        return WriteFlag(m_typeInfo.m_fixedPrecScale, io_data);
    case DSI_AUTO_UNIQUE_COLUMN_TAG:
        // Null has two causes here: the type is not numeric, or the value is still the -1 from
        // ResetType.
        return (isNumeric && (-1 != m_typeInfo.m_autoUnique))
                   ? DSIExtMetadataCellWriter::WriteInteger(m_typeInfo.m_autoUnique, io_data)
                   : DSIExtMetadataCellWriter::WriteNull(io_data);
    case DSI_MINIMUM_SCALE_COLUMN_TAG:
    case DSI_MAXIMUM_SCALE_COLUMN_TAG:
    {
        // Minimum and maximum scale share one test, so both are null or neither is. Type 2 gives 0
        // and 38, while type 12 gives null for both. The date types 9 and 91 are not in the list,
        // but the time and timestamp types are.
        const bool hasScale = Types().IsExactNumericType(type) || Types().IsIntegerType(type) ||
                              (10 == type) || (11 == type) || (92 == type) || (93 == type) || (-7 == type);
        if (!hasScale)
        {
            return DSIExtMetadataCellWriter::WriteNull(io_data);
        }
        return DSIExtMetadataCellWriter::WriteInteger(
            (DSI_MINIMUM_SCALE_COLUMN_TAG == in_tag) ? m_typeInfo.m_minScale : m_typeInfo.m_maxScale,
            io_data);
    }
    case DSI_SQL_DATA_TYPE_COLUMN_TAG:
        // Consumers get the general type here, while the data type column above keeps the specific
        // code.
        return DSIExtMetadataCellWriter::WriteInteger(Types().GetVerboseTypeFromConciseType(type), io_data);
    case DSI_SQL_DATETIME_SUB_COLUMN_TAG:
    {
        // A code of 0 means the type has no subcode and becomes a null cell.
        const korva_int16 code = Types().GetIntervalCodeFromConciseType(type);
        return (0 != code) ? DSIExtMetadataCellWriter::WriteInteger(code, io_data)
                           : DSIExtMetadataCellWriter::WriteNull(io_data);
    }
    case DSI_NUM_PREC_RADIX_COLUMN_TAG:
        // Radix 10 goes with the table, whose numeric column sizes count decimal digits, such as
        // 38 for type 2.
        return isNumeric ? DSIExtMetadataCellWriter::WriteInteger(10, io_data)
                         : DSIExtMetadataCellWriter::WriteNull(io_data);
    case DSI_INTERVAL_PRECISION_COLUMN_TAG:
        return Types().IsIntervalType(type)
                   ? DSIExtMetadataCellWriter::WriteInteger(m_typeInfo.m_intervalPrecision, io_data)
                   : DSIExtMetadataCellWriter::WriteNull(io_data);
    case DSI_USER_DATA_TYPE_COLUMN_TAG:
        // For SQL types this is the 0 set by ResetType, unless it was changed after that.
        return DSIExtMetadataCellWriter::WriteInteger(static_cast<korva_int16>(m_typeInfo.m_userDataType),
                                                      io_data);
    default:
        DSIExtMetadataCellWriter::ThrowUnservedTag(in_tag);
    }
}
} // namespace SQLEngine
} // namespace Korva
