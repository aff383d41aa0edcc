/*
 * Checks the lookup tables that give the result type of a binary operation, by comparing their
 * answers with a second statement of the same rules. The types are described once as facts, one
 * function per table derives the expected code from those facts, and a full pass runs each pair of
 * types through both sides. Hand-written cases then add what that pass leaves out: unsigned
 * operands, old datetime codes and the form that takes metadata objects. The last tests fix the
 * errors, including which one wins when several inputs are bad. A refused pair is NO on the rule
 * side and a raised error on the table side, so helpers translate between the two.
 */
#include "ErrorExpect.h"
#include "TypeWorldParamTest.h"

#include "sqlengine/AETree/AESqlTypesLookupTable.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <gtest/gtest.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;

namespace
{
// Stands for a refused pair in the rules. It is also the starting value of each lookup result, so
// a call that throws leaves NO behind.
const korva_int16 NO = AESqlTypesLookupTable::NOT_ALLOWED;

// The rules of the six tables, written apart from the implementation: each type is described by
// its family, and intervals by the set of fields they cover.
enum Family
{
    CHARACTER,
    BINARY,
    // Kept apart from INTEGER because the tables treat it differently: an INTEGER can be added to
    // a date and a BIT cannot, though both count as numeric.
    BIT,
    INTEGER,
    APPROXIMATE,
    EXACT_DECIMAL,
    DATE,
    TIME,
    TIMESTAMP,
    INTERVAL,
    GUID
};

// Interval fields as bits, most significant first.
const int YEAR = 1, MONTH = 2, DAY = 4, HOUR = 8, MINUTE = 16, SECOND = 32;

// What the rules need to know about one type. The rules ask for these facts and seldom for a code,
// so a type with wrong facts would shift the expectation in several tables at once.
struct TypeFacts
{
    korva_int16 m_code;
    Family m_family;
    // Characters: 'F' fixed, 'V' variable, 'L' long; binary: the same letters.
    char m_form;
    bool m_isWide;
    // The interval bits, and 0 for a type that is not an interval. HOUR TO SECOND, for example, is
    // 8 + 16 + 32 = 56.
    int m_fields;
};

// All 36 types with a table row. Each character form and width, and each set of interval fields,
// occurs once, so CodeWhere has a single answer when it searches by them.
const std::vector<TypeFacts> TYPES = {
    {SQL_CHAR, CHARACTER, 'F', false, 0},
    {SQL_VARCHAR, CHARACTER, 'V', false, 0},
    {SQL_LONGVARCHAR, CHARACTER, 'L', false, 0},
    {SQL_WCHAR, CHARACTER, 'F', true, 0},
    {SQL_WVARCHAR, CHARACTER, 'V', true, 0},
    {SQL_WLONGVARCHAR, CHARACTER, 'L', true, 0},
    {SQL_BINARY, BINARY, 'F', false, 0},
    {SQL_VARBINARY, BINARY, 'V', false, 0},
    {SQL_LONGVARBINARY, BINARY, 'L', false, 0},
    {SQL_BIT, BIT, 0, false, 0},
    {SQL_TINYINT, INTEGER, 0, false, 0},
    {SQL_SMALLINT, INTEGER, 0, false, 0},
    {SQL_INTEGER, INTEGER, 0, false, 0},
    {SQL_BIGINT, INTEGER, 0, false, 0},
    {SQL_REAL, APPROXIMATE, 0, false, 0},
    {SQL_FLOAT, APPROXIMATE, 0, false, 0},
    {SQL_DOUBLE, APPROXIMATE, 0, false, 0},
    {SQL_DECIMAL, EXACT_DECIMAL, 0, false, 0},
    {SQL_NUMERIC, EXACT_DECIMAL, 0, false, 0},
    {SQL_TYPE_DATE, DATE, 0, false, 0},
    {SQL_TYPE_TIME, TIME, 0, false, 0},
    {SQL_TYPE_TIMESTAMP, TIMESTAMP, 0, false, 0},
    {SQL_INTERVAL_YEAR, INTERVAL, 0, false, YEAR},
    {SQL_INTERVAL_MONTH, INTERVAL, 0, false, MONTH},
    {SQL_INTERVAL_YEAR_TO_MONTH, INTERVAL, 0, false, YEAR | MONTH},
    {SQL_INTERVAL_DAY, INTERVAL, 0, false, DAY},
    {SQL_INTERVAL_HOUR, INTERVAL, 0, false, HOUR},
    {SQL_INTERVAL_MINUTE, INTERVAL, 0, false, MINUTE},
    {SQL_INTERVAL_SECOND, INTERVAL, 0, false, SECOND},
    {SQL_INTERVAL_DAY_TO_HOUR, INTERVAL, 0, false, DAY | HOUR},
    {SQL_INTERVAL_DAY_TO_MINUTE, INTERVAL, 0, false, DAY | HOUR | MINUTE},
    {SQL_INTERVAL_DAY_TO_SECOND, INTERVAL, 0, false, DAY | HOUR | MINUTE | SECOND},
    {SQL_INTERVAL_HOUR_TO_MINUTE, INTERVAL, 0, false, HOUR | MINUTE},
    {SQL_INTERVAL_HOUR_TO_SECOND, INTERVAL, 0, false, HOUR | MINUTE | SECOND},
    {SQL_INTERVAL_MINUTE_TO_SECOND, INTERVAL, 0, false, MINUTE | SECOND},
    {SQL_GUID, GUID, 0, false, 0},
};

// Finds the facts by exact code and returns a reference into TYPES. An undescribed code throws,
// and that includes the ODBC 2 datetime codes, so the rules work on ODBC 3 codes only.
const TypeFacts& Facts(korva_int16 in_code)
{
    for (const TypeFacts& facts : TYPES)
    {
        if (facts.m_code == in_code)
        {
            return facts;
        }
    }
    throw std::logic_error("type not described");
}

// Returns the first type that matches. No match gives NO, so a combination for which no type
// exists turns into a refusal without a special case.
korva_int16 CodeWhere(const std::function<bool(const TypeFacts&)>& in_match)
{
    for (const TypeFacts& facts : TYPES)
    {
        if (in_match(facts))
        {
            return facts.m_code;
        }
    }
    return NO;
}

// BIT counts as numeric here. Rules that must leave it out ask for the INTEGER family instead.
bool IsNumeric(korva_int16 t)
{
    Family f = Facts(t).m_family;
    return (BIT == f) || (INTEGER == f) || (APPROXIMATE == f) || (EXACT_DECIMAL == f);
}

bool Is(korva_int16 t, Family f)
{
    return Facts(t).m_family == f;
}

bool IsDecimal(korva_int16 t)
{
    return Is(t, EXACT_DECIMAL);
}

// TIME is left out on purpose: date arithmetic in Plus and Minus accepts only types that contain a
// date.
bool IsDateOrTimestamp(korva_int16 t)
{
    return Is(t, DATE) || Is(t, TIMESTAMP);
}

// The interval covering every field from the first covered by either operand to the last.
korva_int16 Span(korva_int16 l, korva_int16 r)
{
    // Both operands must be intervals, as the callers check. With no field set at all, the loop
    // below would start at 0, never grow, and not end.
    const int both = Facts(l).m_fields | Facts(r).m_fields;
    const bool yearMonth = 0 != (both & (YEAR | MONTH));
    const bool dayTime = 0 != (both & (DAY | HOUR | MINUTE | SECOND));
    // A year-month interval cannot be joined with a day-time one, since a month has no fixed
    // number of days. MONTH with DAY is refused here.
    if (yearMonth && dayTime)
    {
        return NO;
    }
    // Isolates the lowest set bit, which is the most significant field. For DAY with HOUR TO
    // MINUTE, both is 4 + 24 = 28 and lowest is 4.
    int lowest = both & -both;
    int filled = 0;
    // Fills the gap between the first and the last field. DAY (4) with SECOND (32) gives 36; the
    // loop adds 4, 8, 16 and 32 to make 60, which is DAY TO SECOND. The order of the operands does
    // not matter.
    for (int bit = lowest; bit <= both; bit <<= 1)
    {
        filled |= bit;
    }
    return CodeWhere([filled](const TypeFacts& f)
                     { return (INTERVAL == f.m_family) && (f.m_fields == filled); });
}

// The common rule for two numeric operands in plus, minus, multiply and divide. The callers check
// that both are numeric.
korva_int16 Arithmetic(korva_int16 l, korva_int16 r)
{
    if (Is(l, APPROXIMATE) || Is(r, APPROXIMATE))
    {
        // FLOAT survives only next to DECIMAL or NUMERIC, on either side. FLOAT with FLOAT, and
        // REAL with DECIMAL, both become DOUBLE.
        const bool floatWithDecimal =
            ((SQL_FLOAT == l) && IsDecimal(r)) || ((SQL_FLOAT == r) && IsDecimal(l));
        return floatWithDecimal ? SQL_FLOAT : SQL_DOUBLE;
    }
    if (!IsDecimal(l) && !IsDecimal(r))
    {
        // Two exact integer operands (BIT among them): BIGINT.
        return SQL_BIGINT;
    }
    // Not symmetric. INTEGER with NUMERIC gives NUMERIC, but NUMERIC with INTEGER gives DECIMAL,
    // because only a NUMERIC on the right counts. A DECIMAL on the left also wins over it.
    return ((SQL_NUMERIC == r) && (SQL_DECIMAL != l)) ? SQL_NUMERIC : SQL_DECIMAL;
}

// Turns a form and a width back into a type code, for example 'L' and wide into SQL_WLONGVARCHAR.
korva_int16 Char(char in_form, bool in_isWide)
{
    return CodeWhere(
        [=](const TypeFacts& f)
        { return (CHARACTER == f.m_family) && (f.m_form == in_form) && (f.m_isWide == in_isWide); });
}

// The order of the operands matters for text and for decimals with text, so left and right must
// not be swapped when this is called.
korva_int16 Plus(korva_int16 l, korva_int16 r)
{
    if (IsNumeric(l) && IsNumeric(r))
    {
        return Arithmetic(l, r);
    }
    if (Is(l, CHARACTER) && Is(r, CHARACTER))
    {
        // A long operand on either side makes the result long; otherwise the left form is kept.
        // Width is taken from either side, so CHAR with WVARCHAR is fixed and wide, which is
        // WCHAR.
        const char form = (('L' == Facts(l).m_form) || ('L' == Facts(r).m_form)) ? 'L' : Facts(l).m_form;
        return Char(form, Facts(l).m_isWide || Facts(r).m_isWide);
    }
    // Works in this direction only, and only with VARCHAR. VARCHAR plus DECIMAL runs through to
    // the refusal at the end.
    if (IsDecimal(l) && (SQL_VARCHAR == r))
    {
        return SQL_DECIMAL;
    }
    // The date type is kept whichever side it is on. The family test excludes BIT, so BIT with
    // DATE is refused.
    if (Is(l, INTEGER) && IsDateOrTimestamp(r))
    {
        return r;
    }
    if (IsDateOrTimestamp(l) && Is(r, INTEGER))
    {
        return l;
    }
    if (Is(l, INTERVAL) && Is(r, INTERVAL))
    {
        return Span(l, r);
    }
    return NO;
}

// Differs from Plus in its date rules: an integer can be taken from a date, but a date cannot be
// taken from an integer.
korva_int16 Minus(korva_int16 l, korva_int16 r)
{
    if (IsNumeric(l) && IsNumeric(r))
    {
        return Arithmetic(l, r);
    }
    if (IsDateOrTimestamp(l) && Is(r, INTEGER))
    {
        return l;
    }
    // The difference of two dates or timestamps, mixed or not, is a number and no longer a date.
    if (IsDateOrTimestamp(l) && IsDateOrTimestamp(r))
    {
        return SQL_DOUBLE;
    }
    // This and the next rule are single table entries and not a pattern: CHAR minus TIMESTAMP and
    // TIMESTAMP minus VARCHAR are both refused.
    if ((SQL_TYPE_TIMESTAMP == l) && (SQL_CHAR == r))
    {
        return SQL_DOUBLE;
    }
    if ((SQL_VARCHAR == l) && (SQL_TYPE_TIMESTAMP == r))
    {
        return SQL_INTEGER;
    }
    if (Is(l, INTERVAL) && Is(r, INTERVAL))
    {
        return Span(l, r);
    }
    return NO;
}

// An interval can be scaled by a number from either side and keeps its own type, so BIT times
// MONTH is MONTH. Two intervals cannot be multiplied.
korva_int16 Multiply(korva_int16 l, korva_int16 r)
{
    if (IsNumeric(l) && IsNumeric(r))
    {
        return Arithmetic(l, r);
    }
    if (IsNumeric(l) && Is(r, INTERVAL))
    {
        return r;
    }
    if (Is(l, INTERVAL) && IsNumeric(r))
    {
        return l;
    }
    return NO;
}

korva_int16 Divide(korva_int16 l, korva_int16 r)
{
    if (IsNumeric(l) && IsNumeric(r))
    {
        // One exception to the common rule: DOUBLE divided by BIT is refused, while BIT divided by
        // DOUBLE gives DOUBLE and REAL divided by BIT follows the common rule.
        return ((SQL_DOUBLE == l) && (SQL_BIT == r)) ? NO : Arithmetic(l, r);
    }
    // Only the interval may be on the left. A number divided by an interval has no type.
    if (Is(l, INTERVAL) && IsNumeric(r))
    {
        return l;
    }
    return NO;
}

// Gives the rank of a type in a list, or -1 when it is absent, so callers use it both to test
// membership and to find the higher of two types.
int Position(const std::vector<korva_int16>& in_order, korva_int16 t)
{
    auto found = std::find(in_order.begin(), in_order.end(), t);
    return (found == in_order.end()) ? -1 : static_cast<int>(found - in_order.begin());
}

// The later type in the list wins, whichever side it is on. VARCHAR with INTEGER is compared as
// INTEGER, but LONGVARCHAR with BIGINT as LONGVARCHAR, since the long text types rank above the
// numbers. Binary, interval and GUID types are not in the list and need the rules after it.
korva_int16 Comparison(korva_int16 l, korva_int16 r)
{
    const std::vector<korva_int16> order = {SQL_CHAR,      SQL_VARCHAR,   SQL_WCHAR,         SQL_WVARCHAR,
                                            SQL_BIT,       SQL_TINYINT,   SQL_SMALLINT,      SQL_INTEGER,
                                            SQL_BIGINT,    SQL_NUMERIC,   SQL_DECIMAL,       SQL_REAL,
                                            SQL_FLOAT,     SQL_DOUBLE,    SQL_LONGVARCHAR,   SQL_WLONGVARCHAR,
                                            SQL_TYPE_TIME, SQL_TYPE_DATE, SQL_TYPE_TIMESTAMP};
    if ((Position(order, l) >= 0) && (Position(order, r) >= 0))
    {
        return order[std::max(Position(order, l), Position(order, r))];
    }
    if (Is(l, INTERVAL) && Is(r, INTERVAL))
    {
        return Span(l, r);
    }
    // Only text on the left is read as the interval; an interval on the left with text on the
    // right is refused.
    if (Is(l, CHARACTER) && Is(r, INTERVAL))
    {
        return r;
    }
    // GUID goes with text in both directions, unlike intervals. BINARY appears in no rule here, so
    // even BINARY with BINARY is refused.
    if ((Is(l, GUID) && (Is(r, GUID) || Is(r, CHARACTER))) || (Is(l, CHARACTER) && Is(r, GUID)))
    {
        return SQL_GUID;
    }
    return NO;
}

korva_int16 Union(korva_int16 l, korva_int16 r)
{
    if (Is(l, CHARACTER) && Is(r, CHARACTER))
    {
        // The fixed form never survives a union, not even for two CHAR operands, which give
        // VARCHAR.
        const char form = (('L' == Facts(l).m_form) || ('L' == Facts(r).m_form)) ? 'L' : 'V';
        return Char(form, Facts(l).m_isWide || Facts(r).m_isWide);
    }
    if (Is(l, BINARY) && Is(r, BINARY))
    {
        const std::vector<korva_int16> order = {SQL_BINARY, SQL_VARBINARY, SQL_LONGVARBINARY};
        return order[std::max(Position(order, l), Position(order, r))];
    }
    if (IsNumeric(l) && IsNumeric(r))
    {
        // A BIT on the left accepts only another BIT. On the right it is simply the lowest exact
        // type, so TINYINT with BIT is TINYINT while BIT with TINYINT is refused.
        if (SQL_BIT == l)
        {
            return (SQL_BIT == r) ? SQL_BIT : NO;
        }
        if ((SQL_DOUBLE == l) || (SQL_DOUBLE == r))
        {
            return SQL_DOUBLE;
        }
        const std::vector<korva_int16> exact = {SQL_BIT,    SQL_TINYINT, SQL_SMALLINT, SQL_INTEGER,
                                                SQL_BIGINT, SQL_NUMERIC, SQL_DECIMAL};
        // With both types exact, the higher rank wins: SMALLINT with NUMERIC gives NUMERIC, and
        // NUMERIC with DECIMAL gives DECIMAL.
        if ((Position(exact, l) >= 0) && (Position(exact, r) >= 0))
        {
            return exact[std::max(Position(exact, l), Position(exact, r))];
        }
        if ((SQL_FLOAT == l) && (SQL_FLOAT == r))
        {
            return SQL_FLOAT;
        }
        if ((SQL_REAL == l) && (SQL_REAL == r))
        {
            return SQL_REAL;
        }
        // REAL with another type has no common type below DOUBLE. After this test exactly one
        // operand is FLOAT and the other is exact, and the final line depends on that.
        if ((SQL_REAL == l) || (SQL_REAL == r))
        {
            return SQL_DOUBLE;
        }
        // FLOAT with an exact type.
        return (IsDecimal(l) || IsDecimal(r)) ? SQL_FLOAT : SQL_DOUBLE;
    }
    // TIMESTAMP absorbs DATE and TIME on either side. DATE with TIME matches no rule and is
    // refused.
    if (Is(l, TIMESTAMP) && (Is(r, TIMESTAMP) || Is(r, DATE) || Is(r, TIME)))
    {
        return SQL_TYPE_TIMESTAMP;
    }
    if (Is(r, TIMESTAMP) && (Is(l, DATE) || Is(l, TIME)))
    {
        return SQL_TYPE_TIMESTAMP;
    }
    if ((l == r) && (Is(l, DATE) || Is(l, TIME) || Is(l, GUID)))
    {
        return l;
    }
    if (Is(l, INTERVAL) && Is(r, INTERVAL))
    {
        return Span(l, r);
    }
    return NO;
}

// Ties a table of the implementation to its independent rule, so that one loop can check all of
// them.
struct TableRules
{
    AELookupTableCode m_code;
    // The name of the operation as it appears as the last parameter of the error for a refused
    // pair.
    const char* m_word;
    korva_int16 (*m_rule)(korva_int16, korva_int16);
};

const TableRules TABLES[] = {
    {AE_LUT_PLUS, "binary plus", Plus},
    {AE_LUT_MINUS, "binary minus", Minus},
    {AE_LUT_DIVIDE, "divide", Divide},
    {AE_LUT_MULTIPLY, "multiply", Multiply},
    {AE_LUT_BOOLEAN_COERCION, "boolean operation", Comparison},
    {AE_LUT_UNION, "union", Union},
};

// Reads the name through a singleton, so it works only after SetUp has installed it.
std::string Name(korva_int16 in_code)
{
    return Korva::Support::SingletonWrapperT<Korva::Support::SqlDataTypeUtilities>::s_instance
        ->GetStringForSqlType(in_code)
        .GetAsUTF8();
}

// The table's answer for signed operands, NO when the pair is refused.
korva_int16 Lookup(AELookupTableCode in_code, korva_int16 in_left, korva_int16 in_right,
                   ErrorExpect::Raised* out_raised = nullptr)
{
    // GetEntry throws on a refused pair, which skips the assignment and leaves NO in place. The
    // error itself goes to the caller on request.
    korva_int16 entry = NO;
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [&] { entry = AESqlTypesLookupTable::GetEntry(in_code, in_left, false, in_right, false); });
    if (nullptr != out_raised)
    {
        *out_raised = raised;
    }
    return entry;
}

class AESqlTypesLookupTableTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

// Runs 36 by 36 pairs through six tables, 7776 in all, with signed operands only. Both orders of
// each pair are covered, which matters because several rules are not symmetric.
TEST_F(AESqlTypesLookupTableTest, EveryPairOfEveryTableFollowsTheRules)
{
    // Stops at once if the counts differ, since a type missing from TYPES would go untested
    // without notice.
    ASSERT_EQ(static_cast<size_t>(AESqlTypesLookupTable::TYPE_COUNT), TYPES.size());
    for (const TableRules& table : TABLES)
    {
        int mismatches = 0;
        for (const TypeFacts& left : TYPES)
        {
            for (const TypeFacts& right : TYPES)
            {
                ErrorExpect::Raised raised;
                korva_int16 got = Lookup(table.m_code, left.m_code, right.m_code, &raised);
                korva_int16 expected = table.m_rule(left.m_code, right.m_code);
                if (NO == expected)
                {
                    // A refusal must name both types in operand order and then the operation, so
                    // the parameters are compared as well as the key.
                    EXPECT_EQ("IncompatibleBinaryOperandTypes", raised.m_key)
                        << table.m_word << " " << Name(left.m_code) << ", " << Name(right.m_code);
                    EXPECT_EQ((std::vector<std::string>{Name(left.m_code), Name(right.m_code), table.m_word}),
                              raised.m_params);
                    // The count gives each table one summary line besides the single failures. On
                    // a refusal it counts pairs that raised nothing; a wrong error is caught by
                    // the checks above.
                    mismatches += raised.m_raised ? 0 : 1;
                }
                else
                {
                    EXPECT_EQ(expected, got) << table.m_word << " " << Name(left.m_code) << ", "
                                             << Name(right.m_code) << ": " << raised.m_key;
                    mismatches += (expected == got) ? 0 : 1;
                }
            }
        }
        EXPECT_EQ(0, mismatches) << table.m_word;
    }
}

struct PairCase
{
    AELookupTableCode m_code;
    korva_int16 m_left;
    bool m_isLeftUnsigned;
    korva_int16 m_right;
    bool m_isRightUnsigned;
    // The expected type, or NO when the pair must be refused.
    korva_int16 m_expected;
};

class AESqlTypesLookupPairTest : public TypeWorldParamTest<PairCase>
{
};

// Asks for the same pair twice, once by codes and sign flags and once by metadata objects, and
// demands the same answer from both forms.
TEST_P(AESqlTypesLookupPairTest, GivesType)
{
    const PairCase& c = GetParam();
    korva_int16 entry = NO;
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [&]
        {
            entry = AESqlTypesLookupTable::GetEntry(c.m_code, c.m_left, c.m_isLeftUnsigned, c.m_right,
                                                    c.m_isRightUnsigned);
        });
    if (NO == c.m_expected)
    {
        EXPECT_EQ("IncompatibleBinaryOperandTypes", raised.m_key);
        EXPECT_EQ(55, raised.m_state);
    }
    else
    {
        EXPECT_FALSE(raised.m_raised) << raised.m_key;
        EXPECT_EQ(c.m_expected, entry);
    }

    // The metadata form reads the same type and sign.
    using namespace Korva::Support;
    AutoPtr<SqlTypeMetadata> left(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            c.m_left, c.m_isLeftUnsigned, TDW_BUFFER_OWNED));
    AutoPtr<SqlTypeMetadata> right(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            c.m_right, c.m_isRightUnsigned, TDW_BUFFER_OWNED));
    // Starts as NO like entry, so for a refused pair both stay at NO and the comparison at the end
    // holds in that case too.
    korva_int16 fromMetadata = NO;
    ErrorExpect::Raised metadataRaised = ErrorExpect::Run(
        [&] { fromMetadata = AESqlTypesLookupTable::GetEntry(c.m_code, left.Get(), right.Get()); });
    // Comparing the two keys covers success and refusal alike: if only one form raises, the keys
    // differ.
    EXPECT_EQ(raised.m_key, metadataRaised.m_key);
    EXPECT_EQ(entry, fromMetadata);
}

// Rows fixed by hand, so they do not depend on the rule functions. Widening comes before the
// lookup: an unsigned INTEGER united with a SMALLINT is first taken as BIGINT, and BIGINT outranks
// SMALLINT. An unsigned BIGINT next to a signed one moves up to DECIMAL.
INSTANTIATE_TEST_SUITE_P(
    Cases, AESqlTypesLookupPairTest,
    ::testing::Values(
        // Two exact integer operands stay exact.
        PairCase{AE_LUT_PLUS, SQL_INTEGER, false, SQL_INTEGER, false, SQL_BIGINT},
        PairCase{AE_LUT_DIVIDE, SQL_BIT, false, SQL_TINYINT, false, SQL_BIGINT},
        PairCase{AE_LUT_PLUS, SQL_INTEGER, false, SQL_DECIMAL, false, SQL_DECIMAL},
        PairCase{AE_LUT_PLUS, SQL_NUMERIC, false, SQL_INTEGER, false, SQL_DECIMAL},
        PairCase{AE_LUT_PLUS, SQL_INTEGER, false, SQL_NUMERIC, false, SQL_NUMERIC},
        PairCase{AE_LUT_PLUS, SQL_FLOAT, false, SQL_FLOAT, false, SQL_DOUBLE},
        PairCase{AE_LUT_PLUS, SQL_CHAR, false, SQL_VARCHAR, false, SQL_CHAR},
        PairCase{AE_LUT_PLUS, SQL_VARCHAR, false, SQL_CHAR, false, SQL_VARCHAR},
        PairCase{AE_LUT_PLUS, SQL_CHAR, false, SQL_WVARCHAR, false, SQL_WCHAR},
        PairCase{AE_LUT_PLUS, SQL_WCHAR, false, SQL_LONGVARCHAR, false, SQL_WLONGVARCHAR},
        PairCase{AE_LUT_PLUS, SQL_VARCHAR, false, SQL_DECIMAL, false, NO},
        PairCase{AE_LUT_PLUS, SQL_BIT, false, SQL_TYPE_DATE, false, NO},
        // Unsigned operands alone are widened; two unsigned operands are not.
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_INTEGER, true, SQL_INTEGER, false, SQL_BIGINT},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_BIGINT, false, SQL_BIGINT, true, SQL_DECIMAL},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_SMALLINT, true, SQL_SMALLINT, true, SQL_SMALLINT},
        PairCase{AE_LUT_UNION, SQL_INTEGER, true, SQL_SMALLINT, false, SQL_BIGINT},
        // DOUBLE and BIGINT are compared in double precision, never in REAL.
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_DOUBLE, false, SQL_REAL, false, SQL_DOUBLE},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_FLOAT, false, SQL_DOUBLE, false, SQL_DOUBLE},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_BIGINT, false, SQL_REAL, false, SQL_REAL},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_VARCHAR, false, SQL_INTEGER, false, SQL_INTEGER},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_LONGVARCHAR, false, SQL_BIGINT, false, SQL_LONGVARCHAR},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_TYPE_DATE, false, SQL_TYPE_TIME, false, SQL_TYPE_DATE},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_VARCHAR, false, SQL_INTERVAL_DAY, false, SQL_INTERVAL_DAY},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_INTERVAL_DAY, false, SQL_VARCHAR, false, NO},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_GUID, false, SQL_WCHAR, false, SQL_GUID},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_BINARY, false, SQL_BINARY, false, NO},
        PairCase{AE_LUT_DIVIDE, SQL_DOUBLE, false, SQL_BIT, false, NO},
        PairCase{AE_LUT_DIVIDE, SQL_BIT, false, SQL_DOUBLE, false, SQL_DOUBLE},
        PairCase{AE_LUT_DIVIDE, SQL_INTERVAL_DAY, false, SQL_INTEGER, false, SQL_INTERVAL_DAY},
        PairCase{AE_LUT_DIVIDE, SQL_INTEGER, false, SQL_INTERVAL_DAY, false, NO},
        PairCase{AE_LUT_MULTIPLY, SQL_BIT, false, SQL_INTERVAL_MONTH, false, SQL_INTERVAL_MONTH},
        // Interval spans: SECOND with MINUTE covers MINUTE TO SECOND in either order.
        PairCase{AE_LUT_PLUS, SQL_INTERVAL_MINUTE, false, SQL_INTERVAL_SECOND, false,
                 SQL_INTERVAL_MINUTE_TO_SECOND},
        PairCase{AE_LUT_PLUS, SQL_INTERVAL_SECOND, false, SQL_INTERVAL_MINUTE, false,
                 SQL_INTERVAL_MINUTE_TO_SECOND},
        PairCase{AE_LUT_MINUS, SQL_INTERVAL_SECOND, false, SQL_INTERVAL_MINUTE, false,
                 SQL_INTERVAL_MINUTE_TO_SECOND},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_INTERVAL_SECOND, false, SQL_INTERVAL_MINUTE, false,
                 SQL_INTERVAL_MINUTE_TO_SECOND},
        PairCase{AE_LUT_UNION, SQL_INTERVAL_SECOND, false, SQL_INTERVAL_MINUTE_TO_SECOND, false,
                 SQL_INTERVAL_MINUTE_TO_SECOND},
        PairCase{AE_LUT_PLUS, SQL_INTERVAL_DAY, false, SQL_INTERVAL_HOUR_TO_MINUTE, false,
                 SQL_INTERVAL_DAY_TO_MINUTE},
        PairCase{AE_LUT_PLUS, SQL_INTERVAL_MONTH, false, SQL_INTERVAL_YEAR, false,
                 SQL_INTERVAL_YEAR_TO_MONTH},
        PairCase{AE_LUT_PLUS, SQL_INTERVAL_MONTH, false, SQL_INTERVAL_DAY, false, NO},
        PairCase{AE_LUT_UNION, SQL_CHAR, false, SQL_CHAR, false, SQL_VARCHAR},
        PairCase{AE_LUT_UNION, SQL_WCHAR, false, SQL_CHAR, false, SQL_WVARCHAR},
        PairCase{AE_LUT_UNION, SQL_BINARY, false, SQL_BINARY, false, SQL_BINARY},
        PairCase{AE_LUT_UNION, SQL_TINYINT, false, SQL_BIT, false, SQL_TINYINT},
        PairCase{AE_LUT_UNION, SQL_BIT, false, SQL_TINYINT, false, NO},
        PairCase{AE_LUT_UNION, SQL_FLOAT, false, SQL_REAL, false, SQL_DOUBLE},
        PairCase{AE_LUT_UNION, SQL_TYPE_DATE, false, SQL_TYPE_TIME, false, NO},
        // ODBC 2 datetime codes read as the ODBC 3 codes; results use the ODBC 3 codes.
        PairCase{AE_LUT_UNION, SQL_DATE, false, SQL_TIMESTAMP, false, SQL_TYPE_TIMESTAMP},
        PairCase{AE_LUT_BOOLEAN_COERCION, SQL_DATE, false, SQL_TIME, false, SQL_TYPE_DATE},
        PairCase{AE_LUT_MINUS, SQL_TYPE_TIMESTAMP, false, SQL_TYPE_TIMESTAMP, false, SQL_DOUBLE},
        PairCase{AE_LUT_MINUS, SQL_TIMESTAMP, false, SQL_INTEGER, false, SQL_TYPE_TIMESTAMP},
        PairCase{AE_LUT_MINUS, SQL_INTEGER, false, SQL_TYPE_TIMESTAMP, false, NO},
        PairCase{AE_LUT_MINUS, SQL_VARCHAR, false, SQL_TYPE_TIMESTAMP, false, SQL_INTEGER}));

// The old codes have no rows of their own and are mapped to the rows of the new ones, which is why
// the tables need no extra entries for them.
TEST_F(AESqlTypesLookupTableTest, OldDatetimeCodesShareTheNewCodesIndex)
{
    EXPECT_EQ(AESqlTypesLookupTable::GetIndexForType(SQL_TYPE_DATE),
              AESqlTypesLookupTable::GetIndexForType(SQL_DATE));
    EXPECT_EQ(AESqlTypesLookupTable::GetIndexForType(SQL_TYPE_TIME),
              AESqlTypesLookupTable::GetIndexForType(SQL_TIME));
    EXPECT_EQ(AESqlTypesLookupTable::GetIndexForType(SQL_TYPE_TIMESTAMP),
              AESqlTypesLookupTable::GetIndexForType(SQL_TIMESTAMP));
    // First and last index of the 36 types.
    EXPECT_EQ(0, AESqlTypesLookupTable::GetIndexForType(SQL_CHAR));
    EXPECT_EQ(35, AESqlTypesLookupTable::GetIndexForType(SQL_GUID));
}

// With several bad inputs the type is checked first. The three calls go from both wrong, to a
// wrong right-hand type, to a wrong table code alone.
TEST_F(AESqlTypesLookupTableTest, UnknownTypeIsReportedBeforeUnknownCode)
{
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [] {
            // Both the code 6 and the type 0 are invalid, so this call shows the order of the
            // checks.
            AESqlTypesLookupTable::GetEntry(static_cast<AELookupTableCode>(6), 0, false, SQL_INTEGER, false);
        });
    EXPECT_EQ("InvalidSqlDataType", raised.m_key);
    // The line parameter is removed before the comparison, because it moves whenever the source is
    // edited. That it is present is checked separately.
    EXPECT_EQ((std::vector<std::string>{"UNKNOWN", "AETree/AESqlTypesLookupTable"}),
              ErrorExpect::WithoutLine(raised));
    EXPECT_TRUE(ErrorExpect::EndsWithLine(raised));

    raised = ErrorExpect::Run(
        [] { AESqlTypesLookupTable::GetEntry(AE_LUT_PLUS, SQL_INTEGER, false, 999, false); });
    EXPECT_EQ("InvalidSqlDataType", raised.m_key);

    raised = ErrorExpect::Run(
        []
        {
            // The table code is reported only now that both types are valid.
            AESqlTypesLookupTable::GetEntry(static_cast<AELookupTableCode>(6), SQL_INTEGER, false,
                                            SQL_INTEGER, false);
        });
    EXPECT_EQ("InvalidArgument", raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"AETree/AESqlTypesLookupTable"}, ErrorExpect::WithoutLine(raised));
}

// The unsigned INTEGER is widened before the lookup, because the other operand is not unsigned.
// The message therefore says SQL_BIGINT and not the type the caller passed.
TEST_F(AESqlTypesLookupTableTest, RefusedPairNamesTypesAfterWideningAndTheOperation)
{
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [] { AESqlTypesLookupTable::GetEntry(AE_LUT_MINUS, SQL_INTEGER, true, SQL_TYPE_DATE, false); });
    EXPECT_EQ("IncompatibleBinaryOperandTypes", raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"SQL_BIGINT", "SQL_TYPE_DATE", "binary minus"}), raised.m_params);
}

// The words come from the same list as the rules. Operator ids exist for five of the six tables;
// boolean coercion is not among the ones mapped here.
TEST_F(AESqlTypesLookupTableTest, CodesGiveWordsAndOperators)
{
    for (const TableRules& table : TABLES)
    {
        EXPECT_EQ(table.m_word, AESqlTypesLookupTable::GetStringForLUTCode(table.m_code).GetAsUTF8());
    }
    EXPECT_EQ(SE_OP_PLUS, AESqlTypesLookupTable::LUTCodeToOperatorID(AE_LUT_PLUS));
    EXPECT_EQ(SE_OP_MINUS, AESqlTypesLookupTable::LUTCodeToOperatorID(AE_LUT_MINUS));
    EXPECT_EQ(SE_OP_DIVIDE, AESqlTypesLookupTable::LUTCodeToOperatorID(AE_LUT_DIVIDE));
    EXPECT_EQ(SE_OP_MULTIPLY, AESqlTypesLookupTable::LUTCodeToOperatorID(AE_LUT_MULTIPLY));
    EXPECT_EQ(SE_OP_UNION, AESqlTypesLookupTable::LUTCodeToOperatorID(AE_LUT_UNION));

    // These values have no operator and must be refused, whether they lie above the range, below
    // it or, like 4, inside it.
    for (int code : {4, 6, -1})
    {
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [code] { AESqlTypesLookupTable::LUTCodeToOperatorID(static_cast<AELookupTableCode>(code)); });
        EXPECT_EQ("InvalidArgument", raised.m_key) << code;
        EXPECT_EQ(std::vector<std::string>{"AETree/AESqlTypesLookupTable"}, ErrorExpect::WithoutLine(raised));
    }
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [] { AESqlTypesLookupTable::GetStringForLUTCode(static_cast<AELookupTableCode>(6)); });
    EXPECT_EQ("InvalidArgument", raised.m_key);
}
} // namespace
} // namespace ZEVO_UNITY_ID
