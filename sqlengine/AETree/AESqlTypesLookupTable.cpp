#include "sqlengine/AETree/AESqlTypesLookupTable.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <sqlext.h>
#include <sqlucode.h>

#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const char SOURCE_PATH[] = "AETree/AESqlTypesLookupTable";

typedef AESqlTypesLookupTable::Table Table;
const korva_int16 NONE = AESqlTypesLookupTable::NOT_ALLOWED;

// The type code of each index, ODBC 3 codes for the datetime types.
constexpr korva_int16 TYPE_AT_INDEX[AESqlTypesLookupTable::TYPE_COUNT] = {
    SQL_CHAR,
    SQL_VARCHAR,
    SQL_LONGVARCHAR,
    SQL_BIT,
    SQL_TINYINT,
    SQL_SMALLINT,
    SQL_INTEGER,
    SQL_BIGINT,
    SQL_FLOAT,
    SQL_REAL,
    SQL_DECIMAL,
    SQL_NUMERIC,
    SQL_TYPE_TIMESTAMP,
    SQL_WCHAR,
    SQL_WVARCHAR,
    SQL_WLONGVARCHAR,
    SQL_BINARY,
    SQL_VARBINARY,
    SQL_LONGVARBINARY,
    SQL_DOUBLE,
    SQL_TYPE_DATE,
    SQL_TYPE_TIME,
    SQL_INTERVAL_DAY,
    SQL_INTERVAL_DAY_TO_HOUR,
    SQL_INTERVAL_DAY_TO_MINUTE,
    SQL_INTERVAL_DAY_TO_SECOND,
    SQL_INTERVAL_HOUR,
    SQL_INTERVAL_HOUR_TO_MINUTE,
    SQL_INTERVAL_HOUR_TO_SECOND,
    SQL_INTERVAL_MINUTE,
    SQL_INTERVAL_MINUTE_TO_SECOND,
    SQL_INTERVAL_MONTH,
    SQL_INTERVAL_SECOND,
    SQL_INTERVAL_YEAR,
    SQL_INTERVAL_YEAR_TO_MONTH,
    SQL_GUID,
};

// The tables are built from the rules below once, by the compiler.

constexpr bool IsNarrowChar(korva_int16 t)
{
    return (SQL_CHAR == t) || (SQL_VARCHAR == t) || (SQL_LONGVARCHAR == t);
}

constexpr bool IsWideChar(korva_int16 t)
{
    return (SQL_WCHAR == t) || (SQL_WVARCHAR == t) || (SQL_WLONGVARCHAR == t);
}

constexpr bool IsChar(korva_int16 t)
{
    return IsNarrowChar(t) || IsWideChar(t);
}

constexpr bool IsLongChar(korva_int16 t)
{
    return (SQL_LONGVARCHAR == t) || (SQL_WLONGVARCHAR == t);
}

constexpr bool IsFixedChar(korva_int16 t)
{
    return (SQL_CHAR == t) || (SQL_WCHAR == t);
}

// A character type of the given form, narrow or wide.
constexpr korva_int16 CharType(bool in_isLong, bool in_isFixed, bool in_isWide)
{
    if (in_isLong)
    {
        return in_isWide ? SQL_WLONGVARCHAR : SQL_LONGVARCHAR;
    }
    if (in_isFixed)
    {
        return in_isWide ? SQL_WCHAR : SQL_CHAR;
    }
    return in_isWide ? SQL_WVARCHAR : SQL_VARCHAR;
}

constexpr bool IsBinary(korva_int16 t)
{
    return (SQL_BINARY == t) || (SQL_VARBINARY == t) || (SQL_LONGVARBINARY == t);
}

constexpr bool IsInteger(korva_int16 t)
{
    return (SQL_TINYINT == t) || (SQL_SMALLINT == t) || (SQL_INTEGER == t) || (SQL_BIGINT == t);
}

constexpr bool IsDecimal(korva_int16 t)
{
    return (SQL_DECIMAL == t) || (SQL_NUMERIC == t);
}

constexpr bool IsExact(korva_int16 t)
{
    return (SQL_BIT == t) || IsInteger(t) || IsDecimal(t);
}

constexpr bool IsNumeric(korva_int16 t)
{
    return IsExact(t) || (SQL_FLOAT == t) || (SQL_REAL == t) || (SQL_DOUBLE == t);
}

constexpr bool IsDateOrTimestamp(korva_int16 t)
{
    return (SQL_TYPE_DATE == t) || (SQL_TYPE_TIMESTAMP == t);
}

constexpr bool IsInterval(korva_int16 t)
{
    return (SQL_INTERVAL_YEAR <= t) && (t <= SQL_INTERVAL_MINUTE_TO_SECOND);
}

// Interval fields from the most significant: YEAR, MONTH | DAY, HOUR, MINUTE, SECOND.
enum Field
{
    F_YEAR,
    F_MONTH,
    F_DAY,
    F_HOUR,
    F_MINUTE,
    F_SECOND
};

struct IntervalFields
{
    korva_int16 m_code;
    Field m_leading;
    Field m_trailing;
};

constexpr IntervalFields INTERVAL_FIELDS[] = {
    {SQL_INTERVAL_YEAR, F_YEAR, F_YEAR},
    {SQL_INTERVAL_MONTH, F_MONTH, F_MONTH},
    {SQL_INTERVAL_DAY, F_DAY, F_DAY},
    {SQL_INTERVAL_HOUR, F_HOUR, F_HOUR},
    {SQL_INTERVAL_MINUTE, F_MINUTE, F_MINUTE},
    {SQL_INTERVAL_SECOND, F_SECOND, F_SECOND},
    {SQL_INTERVAL_YEAR_TO_MONTH, F_YEAR, F_MONTH},
    {SQL_INTERVAL_DAY_TO_HOUR, F_DAY, F_HOUR},
    {SQL_INTERVAL_DAY_TO_MINUTE, F_DAY, F_MINUTE},
    {SQL_INTERVAL_DAY_TO_SECOND, F_DAY, F_SECOND},
    {SQL_INTERVAL_HOUR_TO_MINUTE, F_HOUR, F_MINUTE},
    {SQL_INTERVAL_HOUR_TO_SECOND, F_HOUR, F_SECOND},
    {SQL_INTERVAL_MINUTE_TO_SECOND, F_MINUTE, F_SECOND},
};

constexpr IntervalFields FieldsOf(korva_int16 t)
{
    for (const IntervalFields& fields : INTERVAL_FIELDS)
    {
        if (fields.m_code == t)
        {
            return fields;
        }
    }
    return {NONE, F_YEAR, F_YEAR};
}

constexpr bool IsYearMonth(Field in_field)
{
    return in_field <= F_MONTH;
}

// The interval from the more significant leading field to the less significant trailing field;
// a year-month interval never combines with a day-time one.
constexpr korva_int16 IntervalSpan(korva_int16 l, korva_int16 r)
{
    const IntervalFields left = FieldsOf(l);
    const IntervalFields right = FieldsOf(r);
    if (IsYearMonth(left.m_leading) != IsYearMonth(right.m_leading))
    {
        return NONE;
    }
    const Field leading = (left.m_leading < right.m_leading) ? left.m_leading : right.m_leading;
    const Field trailing = (left.m_trailing > right.m_trailing) ? left.m_trailing : right.m_trailing;
    for (const IntervalFields& fields : INTERVAL_FIELDS)
    {
        if ((fields.m_leading == leading) && (fields.m_trailing == trailing))
        {
            return fields.m_code;
        }
    }
    return NONE;
}

// The type of an arithmetic result on two numeric operands. Two exact integer operands give
// BIGINT: DOUBLE would lose exactness above 2^53.
constexpr korva_int16 ArithmeticNumeric(korva_int16 l, korva_int16 r)
{
    if ((SQL_REAL == l) || (SQL_REAL == r) || (SQL_DOUBLE == l) || (SQL_DOUBLE == r))
    {
        return SQL_DOUBLE;
    }
    if ((SQL_FLOAT == l) || (SQL_FLOAT == r))
    {
        const korva_int16 other = (SQL_FLOAT == l) ? r : l;
        return IsDecimal(other) ? SQL_FLOAT : SQL_DOUBLE;
    }
    if (!IsDecimal(l) && !IsDecimal(r))
    {
        return SQL_BIGINT;
    }
    if ((SQL_NUMERIC == r) && ((SQL_NUMERIC == l) || !IsDecimal(l)))
    {
        return SQL_NUMERIC;
    }
    return SQL_DECIMAL;
}

constexpr korva_int16 PlusEntry(korva_int16 l, korva_int16 r)
{
    if (IsNumeric(l) && IsNumeric(r))
    {
        return ArithmeticNumeric(l, r);
    }
    if (IsChar(l) && IsChar(r))
    {
        return CharType(IsLongChar(l) || IsLongChar(r), IsFixedChar(l), IsWideChar(l) || IsWideChar(r));
    }
    if (IsDecimal(l) && (SQL_VARCHAR == r))
    {
        return SQL_DECIMAL;
    }
    if (IsInteger(l) && IsDateOrTimestamp(r))
    {
        return r;
    }
    if (IsDateOrTimestamp(l) && IsInteger(r))
    {
        return l;
    }
    if (IsInterval(l) && IsInterval(r))
    {
        return IntervalSpan(l, r);
    }
    return NONE;
}

constexpr korva_int16 MinusEntry(korva_int16 l, korva_int16 r)
{
    if (IsNumeric(l) && IsNumeric(r))
    {
        return ArithmeticNumeric(l, r);
    }
    if (IsDateOrTimestamp(l) && IsInteger(r))
    {
        return l;
    }
    if (IsDateOrTimestamp(l) && IsDateOrTimestamp(r))
    {
        return SQL_DOUBLE;
    }
    if ((SQL_TYPE_TIMESTAMP == l) && (SQL_CHAR == r))
    {
        return SQL_DOUBLE;
    }
    if ((SQL_VARCHAR == l) && (SQL_TYPE_TIMESTAMP == r))
    {
        return SQL_INTEGER;
    }
    if (IsInterval(l) && IsInterval(r))
    {
        return IntervalSpan(l, r);
    }
    return NONE;
}

constexpr korva_int16 MultiplyEntry(korva_int16 l, korva_int16 r)
{
    if (IsNumeric(l) && IsNumeric(r))
    {
        return ArithmeticNumeric(l, r);
    }
    if (IsNumeric(l) && IsInterval(r))
    {
        return r;
    }
    if (IsInterval(l) && IsNumeric(r))
    {
        return l;
    }
    return NONE;
}

constexpr korva_int16 DivideEntry(korva_int16 l, korva_int16 r)
{
    if ((SQL_DOUBLE == l) && (SQL_BIT == r))
    {
        return NONE;
    }
    if (IsNumeric(l) && IsNumeric(r))
    {
        return ArithmeticNumeric(l, r);
    }
    if (IsInterval(l) && IsNumeric(r))
    {
        return l;
    }
    return NONE;
}

// Compared values are coerced to the higher type of this order. REAL < FLOAT < DOUBLE, so that
// DOUBLE and BIGINT values are never compared in single precision.
constexpr korva_int16 COMPARISON_ORDER[] = {
    SQL_CHAR,         SQL_VARCHAR,   SQL_WCHAR,     SQL_WVARCHAR,       SQL_BIT,
    SQL_TINYINT,      SQL_SMALLINT,  SQL_INTEGER,   SQL_BIGINT,         SQL_NUMERIC,
    SQL_DECIMAL,      SQL_REAL,      SQL_FLOAT,     SQL_DOUBLE,         SQL_LONGVARCHAR,
    SQL_WLONGVARCHAR, SQL_TYPE_TIME, SQL_TYPE_DATE, SQL_TYPE_TIMESTAMP,
};

constexpr int RankIn(const korva_int16* in_order, int in_count, korva_int16 t)
{
    for (int i = 0; i < in_count; ++i)
    {
        if (in_order[i] == t)
        {
            return i;
        }
    }
    return -1;
}

constexpr int ComparisonRank(korva_int16 t)
{
    return RankIn(COMPARISON_ORDER, static_cast<int>(std::size(COMPARISON_ORDER)), t);
}

constexpr korva_int16 BooleanCoercionEntry(korva_int16 l, korva_int16 r)
{
    const int leftRank = ComparisonRank(l);
    const int rightRank = ComparisonRank(r);
    if ((0 <= leftRank) && (0 <= rightRank))
    {
        return (leftRank < rightRank) ? r : l;
    }
    if (IsInterval(l) && IsInterval(r))
    {
        return IntervalSpan(l, r);
    }
    if (IsChar(l) && IsInterval(r))
    {
        return r;
    }
    if (((SQL_GUID == l) || IsChar(l)) && ((SQL_GUID == r) || IsChar(r)))
    {
        // Two character types were ranked above, so one side is GUID.
        return SQL_GUID;
    }
    return NONE;
}

constexpr korva_int16 EXACT_UNION_ORDER[] = {
    SQL_BIT, SQL_TINYINT, SQL_SMALLINT, SQL_INTEGER, SQL_BIGINT, SQL_NUMERIC, SQL_DECIMAL,
};

constexpr korva_int16 BINARY_UNION_ORDER[] = {SQL_BINARY, SQL_VARBINARY, SQL_LONGVARBINARY};

constexpr korva_int16 HigherOf(const korva_int16* in_order, int in_count, korva_int16 l, korva_int16 r)
{
    return (RankIn(in_order, in_count, l) < RankIn(in_order, in_count, r)) ? r : l;
}

constexpr korva_int16 UnionNumeric(korva_int16 l, korva_int16 r)
{
    if (SQL_BIT == l)
    {
        return (SQL_BIT == r) ? SQL_BIT : NONE;
    }
    if ((SQL_DOUBLE == l) || (SQL_DOUBLE == r))
    {
        return SQL_DOUBLE;
    }
    if (IsExact(l) && IsExact(r))
    {
        return HigherOf(EXACT_UNION_ORDER, static_cast<int>(std::size(EXACT_UNION_ORDER)), l, r);
    }
    if (l == r)
    {
        // FLOAT with FLOAT, REAL with REAL.
        return l;
    }
    if ((SQL_REAL == l) || (SQL_REAL == r))
    {
        // REAL with FLOAT or with an exact type.
        return SQL_DOUBLE;
    }
    const korva_int16 other = (SQL_FLOAT == l) ? r : l;
    return IsDecimal(other) ? SQL_FLOAT : SQL_DOUBLE;
}

constexpr korva_int16 UnionEntry(korva_int16 l, korva_int16 r)
{
    if (IsChar(l) && IsChar(r))
    {
        return CharType(IsLongChar(l) || IsLongChar(r), false, IsWideChar(l) || IsWideChar(r));
    }
    if (IsBinary(l) && IsBinary(r))
    {
        return HigherOf(BINARY_UNION_ORDER, static_cast<int>(std::size(BINARY_UNION_ORDER)), l, r);
    }
    if (IsNumeric(l) && IsNumeric(r))
    {
        return UnionNumeric(l, r);
    }
    if ((SQL_TYPE_TIMESTAMP == l) || (SQL_TYPE_TIMESTAMP == r))
    {
        const korva_int16 other = (SQL_TYPE_TIMESTAMP == l) ? r : l;
        const bool isDatetime =
            (SQL_TYPE_TIMESTAMP == other) || (SQL_TYPE_DATE == other) || (SQL_TYPE_TIME == other);
        return isDatetime ? SQL_TYPE_TIMESTAMP : NONE;
    }
    if ((l == r) && ((SQL_TYPE_DATE == l) || (SQL_TYPE_TIME == l) || (SQL_GUID == l)))
    {
        return l;
    }
    if (IsInterval(l) && IsInterval(r))
    {
        return IntervalSpan(l, r);
    }
    return NONE;
}

template <typename EntryFn> constexpr Table BuildTable(EntryFn in_entry)
{
    Table table{};
    for (int row = 0; row < AESqlTypesLookupTable::TYPE_COUNT; ++row)
    {
        for (int col = 0; col < AESqlTypesLookupTable::TYPE_COUNT; ++col)
        {
            table[row * AESqlTypesLookupTable::TYPE_COUNT + col] =
                in_entry(TYPE_AT_INDEX[row], TYPE_AT_INDEX[col]);
        }
    }
    return table;
}

// An operand flagged unsigned alone is widened to the signed type that holds all its values.
korva_int16 PromoteUnsigned(korva_int16 in_sqlType)
{
    switch (in_sqlType)
    {
    case SQL_TINYINT:
        return SQL_SMALLINT;
    case SQL_SMALLINT:
        return SQL_INTEGER;
    case SQL_INTEGER:
        return SQL_BIGINT;
    case SQL_BIGINT:
        return SQL_DECIMAL;
    default:
        return in_sqlType;
    }
}

korva_wstring TypeName(korva_int16 in_sqlType)
{
    return Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance->GetStringForSqlType(
        in_sqlType);
}
} // namespace

constinit const Table AESqlTypesLookupTable::s_binaryPlusTableHybrid = BuildTable(PlusEntry);
constinit const Table AESqlTypesLookupTable::s_binaryMinusTableHybrid = BuildTable(MinusEntry);
constinit const Table AESqlTypesLookupTable::s_divisionTable = BuildTable(DivideEntry);
constinit const Table AESqlTypesLookupTable::s_multiplicationTableHybrid = BuildTable(MultiplyEntry);
constinit const Table AESqlTypesLookupTable::s_booleanExprCoercionTableSEN = BuildTable(BooleanCoercionEntry);
constinit const Table AESqlTypesLookupTable::s_unionTable = BuildTable(UnionEntry);

korva_int16 AESqlTypesLookupTable::GetIndexForType(korva_int16 in_sqlType)
{
    switch (in_sqlType)
    {
    case SQL_DATE:
        return 20;
    case SQL_TIME:
        return 21;
    case SQL_TIMESTAMP:
        return 12;
    default:
        break;
    }
    for (korva_int16 index = 0; index < TYPE_COUNT; ++index)
    {
        if (TYPE_AT_INDEX[index] == in_sqlType)
        {
            return index;
        }
    }
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE),
                              {TypeName(in_sqlType), korva_wstring(SOURCE_PATH),
                               Support::NumberConverter::ConvertIntNativeToWString(__LINE__)});
}

korva_wstring AESqlTypesLookupTable::GetStringForLUTCode(AELookupTableCode in_code)
{
    switch (in_code)
    {
    case AE_LUT_PLUS:
        return korva_wstring(L"binary plus");
    case AE_LUT_MINUS:
        return korva_wstring(L"binary minus");
    case AE_LUT_DIVIDE:
        return korva_wstring(L"divide");
    case AE_LUT_MULTIPLY:
        return korva_wstring(L"multiply");
    case AE_LUT_BOOLEAN_COERCION:
        return korva_wstring(L"boolean operation");
    case AE_LUT_UNION:
        return korva_wstring(L"union");
    }
    PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
}

SEOperatorID AESqlTypesLookupTable::LUTCodeToOperatorID(AELookupTableCode in_code)
{
    switch (in_code)
    {
    case AE_LUT_PLUS:
        return SE_OP_PLUS;
    case AE_LUT_MINUS:
        return SE_OP_MINUS;
    case AE_LUT_DIVIDE:
        return SE_OP_DIVIDE;
    case AE_LUT_MULTIPLY:
        return SE_OP_MULTIPLY;
    case AE_LUT_UNION:
        return SE_OP_UNION;
    case AE_LUT_BOOLEAN_COERCION:
        break;
    }
    PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
}

korva_int16 AESqlTypesLookupTable::GetEntry(AELookupTableCode in_code, korva_int16 in_leftType,
                                            bool in_isLeftUnsigned, korva_int16 in_rightType,
                                            bool in_isRightUnsigned)
{
    korva_int16 leftType = in_leftType;
    korva_int16 rightType = in_rightType;
    if (in_isLeftUnsigned != in_isRightUnsigned)
    {
        if (in_isLeftUnsigned)
        {
            leftType = PromoteUnsigned(leftType);
        }
        else
        {
            rightType = PromoteUnsigned(rightType);
        }
    }

    // An unknown type is reported before an unknown code.
    const korva_int16 leftIndex = GetIndexForType(leftType);
    const korva_int16 rightIndex = GetIndexForType(rightType);

    const Table* table = nullptr;
    switch (in_code)
    {
    case AE_LUT_PLUS:
        table = &s_binaryPlusTableHybrid;
        break;
    case AE_LUT_MINUS:
        table = &s_binaryMinusTableHybrid;
        break;
    case AE_LUT_DIVIDE:
        table = &s_divisionTable;
        break;
    case AE_LUT_MULTIPLY:
        table = &s_multiplicationTableHybrid;
        break;
    case AE_LUT_BOOLEAN_COERCION:
        table = &s_booleanExprCoercionTableSEN;
        break;
    case AE_LUT_UNION:
        table = &s_unionTable;
        break;
    }
    if (nullptr == table)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }

    const korva_int16 entry = (*table)[leftIndex * TYPE_COUNT + rightIndex];
    if (NOT_ALLOWED == entry)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INCOMPATIBLE_BINARY_OPERAND_TYPES),
                                  {TypeName(leftType), TypeName(rightType), GetStringForLUTCode(in_code)});
    }
    return entry;
}

korva_int16 AESqlTypesLookupTable::GetEntry(AELookupTableCode in_code,
                                            const Support::SqlTypeMetadata* in_left,
                                            const Support::SqlTypeMetadata* in_right)
{
    return GetEntry(in_code, in_left->GetSqlType(), in_left->IsUnsigned(), in_right->GetSqlType(),
                    in_right->IsUnsigned());
}
} // namespace SQLEngine
} // namespace Korva
