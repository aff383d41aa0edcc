// The conversion table through unixODBC: every column of the test ZevoServer2's alltypes (one of
// each of its types) into every C type an application names, in buffers of the sizes that
// matter, delivered by SQLGetData whole and in pieces, bound to one row and to arrays by column
// and by row (with a bind offset), for a value and for NULL, on the native and translated
// roads. Each outcome (return code, SQLSTATE, bytes written, indicator, row status) is checked
// against the ODBC conversion rules, written here as Expect(): the test's own table of what the
// rules say, not what the driver answers.
#include "HangBound.h"
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using ZevoDriverManager::ZevoDriverManagerFixture;

// What a column's values are, as the rules group SQL types.
enum class Kind
{
    BIT,
    INTEGER,
    APPROXIMATE,
    EXACT,
    TEXT,
    BINARY,
    DATE,
    TIMESTAMP
};

struct Value
{
    bool m_isNull = true;
    long long m_integer = 0;
    double m_number = 0;
    std::string m_bytes; // text and binary values; a decimal's digits
    SQL_TIMESTAMP_STRUCT m_stamp = {};
    bool m_isDateLiteral = false; // a text that is a date's
};

struct Column
{
    const char* m_name;
    Kind m_kind;
    // The bytes of the value's own C form (ints, floats, date and timestamp structures), as
    // SQL_C_BINARY gives "the data in binary form"; 0 where that form is the driver's own.
    std::size_t m_binarySize;
};

// alltypes: its columns and its three rows (values, other values, NULLs), as the test server
// holds them. A native result describes DATE as text (its date literal).
const Column COLUMNS[] = {
    {"c_boolean", Kind::BIT, 1},          {"c_tinyint", Kind::INTEGER, 1},
    {"c_smallint", Kind::INTEGER, 2},     {"c_int", Kind::INTEGER, 4},
    {"c_bigint", Kind::INTEGER, 8},       {"c_float", Kind::APPROXIMATE, 4},
    {"c_double", Kind::APPROXIMATE, 8},   {"c_string", Kind::TEXT, 0},
    {"c_varchar", Kind::TEXT, 0},         {"c_char", Kind::TEXT, 0},
    {"c_decimal", Kind::EXACT, 0},        {"c_date", Kind::TEXT, 0},
    {"c_timestamp", Kind::TIMESTAMP, 16}, {"c_binary", Kind::BINARY, 0},
};
constexpr int COLUMN_COUNT = sizeof(COLUMNS) / sizeof(COLUMNS[0]);
constexpr int ROWS = 3;

Value Integer(long long in_value)
{
    Value v;
    v.m_isNull = false;
    v.m_integer = in_value;
    v.m_number = static_cast<double>(in_value);
    return v;
}

Value Number(double in_value, const char* in_digits = "")
{
    Value v;
    v.m_isNull = false;
    v.m_number = in_value;
    v.m_bytes = in_digits;
    return v;
}

Value Bytes(const std::string& in_bytes)
{
    Value v;
    v.m_isNull = false;
    v.m_bytes = in_bytes;
    return v;
}

Value DateText(const char* in_text, SQL_TIMESTAMP_STRUCT in_stamp)
{
    Value v = Bytes(in_text);
    v.m_stamp = in_stamp;
    v.m_isDateLiteral = true;
    return v;
}

Value Stamp(SQL_TIMESTAMP_STRUCT in_stamp)
{
    Value v;
    v.m_isNull = false;
    v.m_stamp = in_stamp;
    return v;
}

std::vector<std::vector<Value>> AllTypesRows()
{
    return {
        {Integer(1), Integer(127), Integer(32767), Integer(2147483647), Integer(9223372036854775807LL),
         Number(1.5), Number(2.25), Bytes("hello"), Bytes("NULL"), Bytes("abc"), Number(123.45, "123.45"),
         DateText("2024-02-29", {2024, 2, 29, 0, 0, 0, 0}), Stamp({2024, 2, 29, 13, 45, 30, 123000000}),
         Bytes("bin")},
        {Integer(0), Integer(-128), Integer(-32768), Integer(-2147483647 - 1),
         Integer(std::numeric_limits<long long>::min()), Number(-0.5), Number(-1e300), Bytes(""), Bytes(""),
         Bytes("x"), Number(-0.01, "-0.01"), DateText("1970-01-01", {1970, 1, 1, 0, 0, 0, 0}),
         Stamp({1970, 1, 1, 0, 0, 0, 0}), Bytes("")},
        std::vector<Value>(COLUMN_COUNT),
    };
}

// The C types, with the size of the fixed ones (0: text and binary, whose size the buffer gives).
struct CType
{
    SQLSMALLINT m_type;
    const char* m_name;
    std::size_t m_size;
};

const CType C_TYPES[] = {
    {SQL_C_CHAR, "CHAR", 0},
    {SQL_C_WCHAR, "WCHAR", 0},
    {SQL_C_BINARY, "BINARY", 0},
    {SQL_C_BIT, "BIT", 1},
    {SQL_C_STINYINT, "STINYINT", 1},
    {SQL_C_UTINYINT, "UTINYINT", 1},
    // The ODBC 2 codes without a sign: signed, as ODBC 2 defined them.
    {SQL_C_TINYINT, "TINYINT", 1},
    {SQL_C_SSHORT, "SSHORT", 2},
    {SQL_C_USHORT, "USHORT", 2},
    {SQL_C_SHORT, "SHORT", 2},
    {SQL_C_SLONG, "SLONG", 4},
    {SQL_C_ULONG, "ULONG", 4},
    {SQL_C_LONG, "LONG", 4},
    {SQL_C_SBIGINT, "SBIGINT", 8},
    {SQL_C_UBIGINT, "UBIGINT", 8},
    {SQL_C_FLOAT, "FLOAT", 4},
    {SQL_C_DOUBLE, "DOUBLE", 8},
    {SQL_C_TYPE_DATE, "DATE", sizeof(SQL_DATE_STRUCT)},
    {SQL_C_TYPE_TIME, "TIME", sizeof(SQL_TIME_STRUCT)},
    {SQL_C_TYPE_TIMESTAMP, "TIMESTAMP", sizeof(SQL_TIMESTAMP_STRUCT)},
};

bool IsText(SQLSMALLINT in_cType)
{
    return (SQL_C_CHAR == in_cType) || (SQL_C_WCHAR == in_cType);
}

std::size_t Unit(SQLSMALLINT in_cType)
{
    return (SQL_C_WCHAR == in_cType) ? sizeof(SQLWCHAR) : 1;
}

// Text in the C type's characters (the values are ASCII).
std::string Encode(const std::string& in_text, SQLSMALLINT in_cType)
{
    if (SQL_C_WCHAR != in_cType)
    {
        return in_text;
    }
    std::string wide;
    for (char c : in_text)
    {
        SQLWCHAR unit = static_cast<unsigned char>(c);
        wide.append(reinterpret_cast<const char*>(&unit), sizeof(unit));
    }
    return wide;
}

template <typename T> std::string Raw(const T& in_value)
{
    return std::string(reinterpret_cast<const char*>(&in_value), sizeof(in_value));
}

// What the rules say one conversion gives.
struct Expected
{
    std::string m_outcome; // "0 ", "1 01004", "-1 22003"
    SQLLEN m_indicator = 0;
    std::string m_data;    // the bytes written, a text's without its terminator
    std::string m_altData; // a second allowed form (a hexadecimal text cut to whole bytes)
    bool m_isTerminated = false;
    bool m_isHex = false; // hexadecimal digits, of either case
    // Another outcome the rules allow, where their words leave two readings.
    std::shared_ptr<Expected> m_alternative;
};

Expected Fails(const char* in_state)
{
    Expected e;
    e.m_outcome = std::string("-1 ") + in_state;
    return e;
}

Expected Writes(const std::string& in_data, SQLLEN in_indicator, const char* in_state = nullptr)
{
    Expected e;
    e.m_outcome = (nullptr == in_state) ? "0 " : std::string("1 ") + in_state;
    e.m_data = in_data;
    e.m_indicator = in_indicator;
    return e;
}

// A number into an integer C type of that range: the fraction is cut with 01S07; whole digits
// that do not fit are 22003.
template <typename T> Expected IntegerTarget(double in_number, long long in_integer, bool in_isExact)
{
    if (in_isExact)
    {
        const bool fits =
            (std::numeric_limits<T>::is_signed || (in_integer >= 0)) &&
            (static_cast<long double>(in_integer) >=
             static_cast<long double>(std::numeric_limits<T>::lowest())) &&
            (static_cast<long double>(in_integer) <= static_cast<long double>(std::numeric_limits<T>::max()));
        return fits ? Writes(Raw(static_cast<T>(in_integer)), sizeof(T)) : Fails("22003");
    }
    const long double whole = std::trunc(static_cast<long double>(in_number));
    if (!std::numeric_limits<T>::is_signed && (in_number < 0) && (0 == whole))
    {
        // Between -1 and 0 for an unsigned type: out of range for its sign, or 0 with the
        // fraction cut, as the whole digits (none) fit.
        Expected e = Fails("22003");
        e.m_alternative = std::make_shared<Expected>(Writes(Raw(static_cast<T>(0)), sizeof(T), "01S07"));
        return e;
    }
    if ((whole < static_cast<long double>(std::numeric_limits<T>::lowest())) ||
        (whole > static_cast<long double>(std::numeric_limits<T>::max())))
    {
        return Fails("22003");
    }
    return Writes(Raw(static_cast<T>(whole)), sizeof(T),
                  (whole == static_cast<long double>(in_number)) ? nullptr : "01S07");
}

// A number into a fixed C type.
Expected NumberTarget(SQLSMALLINT in_cType, double in_number, long long in_integer, bool in_isExact)
{
    switch (in_cType)
    {
    case SQL_C_STINYINT:
    case SQL_C_TINYINT:
        return IntegerTarget<signed char>(in_number, in_integer, in_isExact);
    case SQL_C_UTINYINT:
        return IntegerTarget<unsigned char>(in_number, in_integer, in_isExact);
    case SQL_C_SSHORT:
    case SQL_C_SHORT:
        return IntegerTarget<SQLSMALLINT>(in_number, in_integer, in_isExact);
    case SQL_C_USHORT:
        return IntegerTarget<SQLUSMALLINT>(in_number, in_integer, in_isExact);
    case SQL_C_SLONG:
    case SQL_C_LONG:
        return IntegerTarget<SQLINTEGER>(in_number, in_integer, in_isExact);
    case SQL_C_ULONG:
        return IntegerTarget<SQLUINTEGER>(in_number, in_integer, in_isExact);
    case SQL_C_SBIGINT:
        return IntegerTarget<SQLBIGINT>(in_number, in_integer, in_isExact);
    case SQL_C_UBIGINT:
        return IntegerTarget<SQLUBIGINT>(in_number, in_integer, in_isExact);
    case SQL_C_FLOAT:
        if (std::fabs(in_number) > FLT_MAX)
        {
            return Fails("22003");
        }
        return Writes(Raw(in_isExact ? static_cast<float>(in_integer) : static_cast<float>(in_number)),
                      sizeof(float));
    case SQL_C_DOUBLE:
        return Writes(Raw(in_isExact ? static_cast<double>(in_integer) : in_number), sizeof(double));
    case SQL_C_BIT:
    {
        // 0 and 1 as they are; between them cut with 01S07; below 0 or from 2 on, 22003.
        if ((in_number < 0) || (in_number >= 2))
        {
            return Fails("22003");
        }
        const unsigned char bit = (in_number >= 1) ? 1 : 0;
        return Writes(Raw(bit), 1, ((0 == in_number) || (1 == in_number)) ? nullptr : "01S07");
    }
    default:
        return Fails("07006");
    }
}

// A text or binary value as text (in_text: the whole text the value has in a character buffer)
// into a buffer of in_bufferLength bytes.
Expected TextTarget(Kind in_kind, const std::string& in_text, SQLSMALLINT in_cType, SQLLEN in_bufferLength)
{
    const std::size_t unit = Unit(in_cType);
    const std::size_t room = static_cast<std::size_t>(in_bufferLength) / unit; // characters, terminator too
    const SQLLEN length = static_cast<SQLLEN>(in_text.size() * unit);
    const auto whole = [&]
    {
        Expected e = Writes(Encode(in_text, in_cType), length);
        e.m_isTerminated = true;
        e.m_isHex = (Kind::BINARY == in_kind);
        return e;
    };
    const auto cut = [&](const char* in_state, SQLLEN in_indicator)
    {
        const std::size_t kept = (room > 0) ? room - 1 : 0;
        Expected e = Writes(Encode(in_text.substr(0, kept), in_cType), in_indicator, in_state);
        if (Kind::BINARY == in_kind)
        {
            // A byte's two digits may be kept together.
            e.m_altData = Encode(in_text.substr(0, kept - kept % 2), in_cType);
        }
        e.m_isTerminated = (room > 0);
        e.m_isHex = (Kind::BINARY == in_kind);
        return e;
    };
    if (in_text.size() < room)
    {
        return whole();
    }
    switch (in_kind)
    {
    case Kind::TEXT:
    case Kind::BINARY:
        return cut("01004", length);
    case Kind::TIMESTAMP:
    {
        // The fraction may be cut (01004), down to the seconds; when only zeros of the fraction
        // are left out the text written is the whole value, with its own length.
        std::string value = in_text;
        if (value.find('.') != std::string::npos)
        {
            value.erase(value.find_last_not_of('0') + 1);
            if ('.' == value.back())
            {
                value.pop_back();
            }
        }
        if (value.size() < room)
        {
            Expected e = cut(nullptr, static_cast<SQLLEN>((room - 1) * unit));
            return e;
        }
        return (room >= 20) ? cut("01004", length) : Fails("22003");
    }
    case Kind::APPROXIMATE:
    case Kind::EXACT:
    {
        // The fraction may be cut (01004); the whole digits (with the sign) must fit.
        const bool isScientific = (in_text.find_first_of("eE") != std::string::npos);
        const std::size_t wholeDigits = isScientific ? in_text.size() : in_text.find('.');
        return (wholeDigits < room) ? cut("01004", length) : Fails("22003");
    }
    default:
        // Integers, bits and dates have no part that may be left out.
        return Fails("22003");
    }
}

// Whether the rules have no conversion of the kind into the C type (07006).
bool IsRestricted(Kind in_kind, SQLSMALLINT in_cType)
{
    const bool isText = IsText(in_cType) || (SQL_C_BINARY == in_cType);
    const bool isDate =
        (SQL_C_TYPE_DATE == in_cType) || (SQL_C_TYPE_TIME == in_cType) || (SQL_C_TYPE_TIMESTAMP == in_cType);
    switch (in_kind)
    {
    case Kind::TEXT:
        return false;
    case Kind::BINARY:
        return !isText;
    case Kind::DATE:
        return !isText && (!isDate || (SQL_C_TYPE_TIME == in_cType));
    case Kind::TIMESTAMP:
        return !isText && !isDate;
    default:
        return isDate;
    }
}

// One cell into one C type with a buffer of in_bufferLength bytes. in_text is the whole text the
// value has (checked against its value before); in_binary its bytes as SQL_C_BINARY gives them.
Expected Expect(const Column& in_column, const Value& in_value, const std::string& in_text,
                const std::string& in_binary, SQLSMALLINT in_cType, SQLLEN in_bufferLength)
{
    // A conversion the rules do not have for the column's type is refused whatever the value,
    // NULL too.
    if (IsRestricted(in_column.m_kind, in_cType))
    {
        return Fails("07006");
    }
    if (in_value.m_isNull)
    {
        return Writes("", SQL_NULL_DATA);
    }
    if (IsText(in_cType))
    {
        return TextTarget(in_column.m_kind, in_text, in_cType, in_bufferLength);
    }
    const Kind kind = in_column.m_kind;
    if (SQL_C_BINARY == in_cType)
    {
        const SQLLEN length = static_cast<SQLLEN>(in_binary.size());
        if ((Kind::TEXT == kind) || (Kind::BINARY == kind))
        {
            // Cut to the buffer with 01004, the indicator the whole length.
            return (length <= in_bufferLength)
                       ? Writes(in_binary, length)
                       : Writes(in_binary.substr(0, static_cast<std::size_t>(in_bufferLength)), length,
                                "01004");
        }
        // A fixed-length value does not fit in part.
        return (length <= in_bufferLength) ? Writes(in_binary, length) : Fails("22003");
    }
    switch (kind)
    {
    case Kind::BIT:
    case Kind::INTEGER:
        return NumberTarget(in_cType, in_value.m_number, in_value.m_integer, true);
    case Kind::APPROXIMATE:
    case Kind::EXACT:
        return NumberTarget(in_cType, in_value.m_number, 0, false);
    case Kind::TEXT:
        // No text is a numeric or time literal; a date literal is a date, and a timestamp at
        // midnight. The driver's own rule, where ODBC has 22018: a blank text read into a bit, a
        // date, a time or a timestamp is out of range.
        if (in_value.m_bytes.empty() && ((SQL_C_BIT == in_cType) || (SQL_C_TYPE_DATE == in_cType) ||
                                         (SQL_C_TYPE_TIME == in_cType) || (SQL_C_TYPE_TIMESTAMP == in_cType)))
        {
            return Fails("22003");
        }
        if (in_value.m_isDateLiteral && (SQL_C_TYPE_DATE == in_cType))
        {
            const SQL_DATE_STRUCT date = {in_value.m_stamp.year, in_value.m_stamp.month,
                                          in_value.m_stamp.day};
            return Writes(Raw(date), sizeof(date));
        }
        if (in_value.m_isDateLiteral && (SQL_C_TYPE_TIMESTAMP == in_cType))
        {
            return Writes(Raw(in_value.m_stamp), sizeof(in_value.m_stamp));
        }
        return Fails("22018");
    case Kind::BINARY:
        return Fails("07006");
    case Kind::DATE:
    case Kind::TIMESTAMP:
    {
        const SQL_TIMESTAMP_STRUCT& s = in_value.m_stamp;
        const bool hasTime = (0 != s.hour) || (0 != s.minute) || (0 != s.second) || (0 != s.fraction);
        switch (in_cType)
        {
        case SQL_C_TYPE_DATE:
        {
            const SQL_DATE_STRUCT date = {s.year, s.month, s.day};
            return Writes(Raw(date), sizeof(date), hasTime ? "01S07" : nullptr);
        }
        case SQL_C_TYPE_TIME:
        {
            if (Kind::DATE == kind)
            {
                return Fails("07006");
            }
            const SQL_TIME_STRUCT time = {s.hour, s.minute, s.second};
            return Writes(Raw(time), sizeof(time), (0 != s.fraction) ? "01S07" : nullptr);
        }
        case SQL_C_TYPE_TIMESTAMP:
            return Writes(Raw(s), sizeof(s));
        default:
            return Fails("07006");
        }
    }
    }
    return Fails("07006");
}

// The text a value's whole text must be, where the rules fix it; "" where the server's form is
// free (a double's or a decimal's digits, a timestamp's fraction zeros) and is checked by value.
bool TextIsTheValue(const Column& in_column, const Value& in_value, const std::string& in_text)
{
    switch (in_column.m_kind)
    {
    case Kind::BIT:
    case Kind::INTEGER:
        return in_text == std::to_string(in_value.m_integer);
    case Kind::TEXT:
        return in_text == in_value.m_bytes;
    case Kind::BINARY:
    {
        std::string hex;
        for (unsigned char c : in_value.m_bytes)
        {
            hex += "0123456789ABCDEF"[c >> 4];
            hex += "0123456789ABCDEF"[c & 15];
        }
        std::string upper = in_text;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        return upper == hex;
    }
    case Kind::APPROXIMATE:
        return std::strtod(in_text.c_str(), nullptr) == in_value.m_number;
    case Kind::EXACT:
    {
        // The digits, with or without the zero before the point and zeros after the last digit.
        std::string digits = in_text;
        digits.erase(digits.find_last_not_of('0') + 1);
        const std::size_t zero = digits.find("0.");
        if ((zero == 0) || ((zero == 1) && ('-' == digits[0])))
        {
            digits.erase(zero, 1);
        }
        std::string value = in_value.m_bytes;
        const std::size_t valueZero = value.find("0.");
        if ((valueZero == 0) || ((valueZero == 1) && ('-' == value[0])))
        {
            value.erase(valueZero, 1);
        }
        return digits == value;
    }
    case Kind::DATE:
    case Kind::TIMESTAMP:
    {
        const SQL_TIMESTAMP_STRUCT& s = in_value.m_stamp;
        char text[64];
        std::snprintf(text, sizeof(text), "%04d-%02d-%02d", s.year, s.month, s.day);
        if (Kind::DATE == in_column.m_kind)
        {
            return in_text == text;
        }
        std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d.%09u", s.year, s.month, s.day,
                      s.hour, s.minute, s.second, static_cast<unsigned>(s.fraction));
        // Any number of the fraction's digits down to its last non-zero one (none: no point).
        std::string full = text;
        std::string shortest = full;
        shortest.erase(shortest.find_last_not_of('0') + 1);
        if ('.' == shortest.back())
        {
            shortest.pop_back();
        }
        return (in_text.size() >= shortest.size()) && (0 == full.rfind(in_text, 0)) &&
               ((in_text.size() != shortest.size() + 1) || ('.' != in_text.back()));
    }
    }
    return false;
}

// The buffer sizes tried: for text and binary C types from the row's value (the first row's),
// for fixed C types 0 and large (their size is their own whatever the buffer length says).
enum class Shape
{
    ZERO,
    ONE,
    EXACT,
    ONE_LESS,
    ONE_MORE,
    ODD,
    LARGE
};
const Shape VARIABLE_SHAPES[] = {Shape::ZERO,     Shape::ONE, Shape::EXACT, Shape::ONE_LESS,
                                 Shape::ONE_MORE, Shape::ODD, Shape::LARGE};
const Shape FIXED_SHAPES[] = {Shape::ZERO, Shape::LARGE};
constexpr SQLLEN LARGE = 300;
constexpr std::size_t GUARD = 16;
constexpr unsigned char SENTINEL = 0xA5;

const char* ShapeName(Shape in_shape)
{
    static const char* const NAMES[] = {"0", "1", "exact", "one less", "one more", "odd", "large"};
    return NAMES[static_cast<int>(in_shape)];
}

enum class Delivery
{
    GET_DATA,
    BOUND_ROW,
    COLUMN_WISE,
    ROW_WISE
};

const char* DeliveryName(Delivery in_delivery)
{
    static const char* const NAMES[] = {"SQLGetData", "bound row", "column-wise array", "row-wise array"};
    return NAMES[static_cast<int>(in_delivery)];
}

// On the native road (the server's result describes the columns, DATE as text) and on the
// translated road (the catalog does, DATE as a timestamp at midnight).
class ConversionTableDriverManagerTest : public ZevoDriverManagerFixture,
                                         public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        ZevoDriverManagerFixture::SetUp();
        const bool isTranslated = GetParam();
        ASSERT_NO_FATAL_FAILURE(Connect(isTranslated ? "UseNativeQuery=0;" : "UseNativeQuery=1;"));
        m_columns.assign(std::begin(COLUMNS), std::end(COLUMNS));
        m_rows = AllTypesRows();
        if (isTranslated)
        {
            for (int c = 0; c < COLUMN_COUNT; ++c)
            {
                if (std::string("c_date") != m_columns[c].m_name)
                {
                    continue;
                }
                m_columns[c] = {"c_date", Kind::TIMESTAMP, sizeof(SQL_TIMESTAMP_STRUCT)};
                for (int row = 0; row < 2; ++row)
                {
                    m_rows[row][c] = Stamp(m_rows[row][c].m_stamp);
                }
            }
        }
        ReadWholeValues();
    }

    std::string Select() const
    {
        std::string sql = "select ";
        for (int c = 0; c < COLUMN_COUNT; ++c)
        {
            sql += std::string((c > 0) ? ", " : "") + m_columns[c].m_name;
        }
        return sql + " from alltypes";
    }

    std::string Outcome(SQLRETURN in_result)
    {
        std::string outcome = std::to_string(in_result) + " ";
        if ((SQL_SUCCESS != in_result) && (SQL_NO_DATA != in_result))
        {
            outcome += State();
        }
        return outcome;
    }

    // Every SQLSTATE the statement's diagnostics hold.
    std::set<std::string> States()
    {
        std::set<std::string> states;
        for (SQLSMALLINT record = 1; record < 100; ++record)
        {
            SQLCHAR state[6] = {0};
            SQLINTEGER native = 0;
            SQLSMALLINT length = 0;
            if (!SQL_SUCCEEDED(
                    SQLGetDiagRec(SQL_HANDLE_STMT, m_statement, record, state, &native, nullptr, 0, &length)))
            {
                break;
            }
            states.insert(reinterpret_cast<char*>(state));
        }
        return states;
    }

    // Each value's whole text and binary form, read once into large buffers and checked against
    // what the value is.
    void ReadWholeValues()
    {
        ExecDirect(Select());
        for (int row = 0; row < ROWS; ++row)
        {
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
            for (int c = 0; c < COLUMN_COUNT; ++c)
            {
                SCOPED_TRACE(std::string(m_columns[c].m_name) + " row " + std::to_string(row + 1));
                char text[1024];
                SQLLEN indicator = 0;
                ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, static_cast<SQLUSMALLINT>(c + 1), SQL_C_CHAR,
                                                  text, 1024, &indicator))
                    << Diagnostic(SQL_HANDLE_STMT, m_statement);
                const Value& value = m_rows[row][c];
                m_texts[row][c] =
                    (indicator >= 0) ? std::string(text, static_cast<std::size_t>(indicator)) : "";
                EXPECT_EQ(value.m_isNull ? SQL_NULL_DATA : static_cast<SQLLEN>(m_texts[row][c].size()),
                          indicator);
                if (!value.m_isNull)
                {
                    EXPECT_TRUE(TextIsTheValue(m_columns[c], value, m_texts[row][c])) << m_texts[row][c];
                }
            }
        }
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
        ExecDirect(Select());
        for (int row = 0; row < ROWS; ++row)
        {
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
            for (int c = 0; c < COLUMN_COUNT; ++c)
            {
                SCOPED_TRACE(std::string(m_columns[c].m_name) + " row " + std::to_string(row + 1));
                unsigned char bytes[1024];
                SQLLEN indicator = 0;
                ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, static_cast<SQLUSMALLINT>(c + 1), SQL_C_BINARY,
                                                  bytes, 1024, &indicator))
                    << Diagnostic(SQL_HANDLE_STMT, m_statement);
                const Value& value = m_rows[row][c];
                if (value.m_isNull)
                {
                    EXPECT_EQ(SQL_NULL_DATA, indicator);
                    continue;
                }
                ASSERT_GE(indicator, 0);
                m_binaries[row][c].assign(reinterpret_cast<char*>(bytes),
                                          static_cast<std::size_t>(indicator));
                // The value's own C form where it has one; a text's or binary's own bytes.
                const Column& column = m_columns[c];
                std::string expected;
                switch (column.m_kind)
                {
                case Kind::BIT:
                case Kind::INTEGER:
                    expected = Raw(value.m_integer).substr(0, column.m_binarySize);
                    break;
                case Kind::APPROXIMATE:
                    expected = (4 == column.m_binarySize) ? Raw(static_cast<float>(value.m_number))
                                                          : Raw(value.m_number);
                    break;
                case Kind::TEXT:
                case Kind::BINARY:
                    expected = value.m_bytes;
                    break;
                case Kind::DATE:
                {
                    const SQL_DATE_STRUCT date = {value.m_stamp.year, value.m_stamp.month, value.m_stamp.day};
                    expected = Raw(date);
                    break;
                }
                case Kind::TIMESTAMP:
                    expected = Raw(value.m_stamp);
                    break;
                case Kind::EXACT:
                    expected = m_binaries[row][c];
                    break;
                }
                EXPECT_EQ(expected, m_binaries[row][c]);
            }
        }
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    }

    // The buffer length of a shape for a column: the text and binary sizes from the first row's
    // value.
    SQLLEN BufferLength(const CType& in_cType, Shape in_shape, int in_column) const
    {
        const std::size_t unit = Unit(in_cType.m_type);
        const std::size_t exact = IsText(in_cType.m_type)  ? (m_texts[0][in_column].size() + 1) * unit
                                  : (0 == in_cType.m_size) ? m_binaries[0][in_column].size()
                                                           : in_cType.m_size;
        switch (in_shape)
        {
        case Shape::ZERO:
            return 0;
        case Shape::ONE:
            return 1;
        case Shape::EXACT:
            return static_cast<SQLLEN>(exact);
        case Shape::ONE_LESS:
            return static_cast<SQLLEN>(exact > 0 ? exact - 1 : 0);
        case Shape::ONE_MORE:
            return static_cast<SQLLEN>(exact + 1);
        case Shape::ODD:
            // A wide buffer's odd size that holds two characters fewer than the value with its terminator.
            return static_cast<SQLLEN>((exact >= 2 * unit) ? exact - 2 * unit + 1 : 3);
        case Shape::LARGE:
            return LARGE;
        }
        return LARGE;
    }

    // The bytes written into a buffer of in_room bytes checked against what the rules say: the
    // data, its terminator, and nothing beyond the buffer (nothing at all for NULL).
    void ExpectWritten(const Expected& in_expected, SQLSMALLINT in_cType, const unsigned char* in_buffer,
                       std::size_t in_room)
    {
        if ('-' == in_expected.m_outcome[0])
        {
            return;
        }
        std::size_t end = 0;
        if (SQL_NULL_DATA != in_expected.m_indicator)
        {
            const std::string& data = in_expected.m_data;
            const std::string& alt = in_expected.m_altData;
            ASSERT_LE(data.size(), in_room);
            std::string got(reinterpret_cast<const char*>(in_buffer), data.size());
            std::string want = data;
            if (in_expected.m_isHex)
            {
                // Hexadecimal digits in either case.
                std::transform(got.begin(), got.end(), got.begin(), ::toupper);
                std::transform(want.begin(), want.end(), want.begin(), ::toupper);
            }
            end = data.size();
            if ((alt.size() < data.size()) && (got.substr(0, alt.size()) == want.substr(0, alt.size())) &&
                std::all_of(in_buffer + alt.size(), in_buffer + alt.size() + Unit(in_cType),
                            [](unsigned char b) { return 0 == b; }))
            {
                end = alt.size();
            }
            else
            {
                EXPECT_EQ(want, got) << "bytes written";
            }
            if (in_expected.m_isTerminated)
            {
                ASSERT_LE(end + Unit(in_cType), in_room);
                for (std::size_t i = 0; i < Unit(in_cType); ++i)
                {
                    EXPECT_EQ(0, in_buffer[end + i]) << "terminator";
                }
            }
        }
        const std::size_t from = (SQL_NULL_DATA == in_expected.m_indicator) ? 0 : in_room;
        for (std::size_t i = from; i < in_room + GUARD; ++i)
        {
            if (in_buffer[i] != SENTINEL)
            {
                ADD_FAILURE() << "byte " << i << " written, the buffer has " << in_room
                              << ((SQL_NULL_DATA == in_expected.m_indicator) ? " and the value is NULL" : "");
                break;
            }
        }
    }

    // SQLGetData of every column in turn, each row; after a value read whole, the next call for
    // the column is SQL_NO_DATA.
    void CheckGetData(const CType& in_cType, Shape in_shape)
    {
        ExecDirect(Select());
        for (int row = 0; row < ROWS; ++row)
        {
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
            for (int c = 0; c < COLUMN_COUNT; ++c)
            {
                const SQLLEN bufferLength = BufferLength(in_cType, in_shape, c);
                SCOPED_TRACE(std::string(m_columns[c].m_name) + " row " + std::to_string(row + 1) +
                             " buffer " + std::to_string(bufferLength));
                Expected expected = Expect(m_columns[c], m_rows[row][c], m_texts[row][c], m_binaries[row][c],
                                           in_cType.m_type, bufferLength);
                const std::size_t room =
                    (0 == in_cType.m_size) ? static_cast<std::size_t>(bufferLength) : in_cType.m_size;
                std::vector<unsigned char> buffer(room + GUARD, SENTINEL);
                SQLLEN indicator = 12345;
                const SQLUSMALLINT number = static_cast<SQLUSMALLINT>(c + 1);
                const std::string outcome = Outcome(SQLGetData(m_statement, number, in_cType.m_type,
                                                               buffer.data(), bufferLength, &indicator));
                if (expected.m_alternative && (expected.m_alternative->m_outcome == outcome))
                {
                    expected = *expected.m_alternative;
                }
                EXPECT_EQ(expected.m_outcome, outcome);
                if ('-' == expected.m_outcome[0])
                {
                    continue;
                }
                EXPECT_EQ(expected.m_indicator, indicator);
                ExpectWritten(expected, in_cType.m_type, buffer.data(), room);
                // A zero buffer length asks for the length: the value is still there to be read.
                if ((0 != bufferLength) &&
                    (("0 " == expected.m_outcome) || ("1 01S07" == expected.m_outcome)))
                {
                    // After the whole value, no more data; a NULL may be told again.
                    const SQLRETURN again = SQLGetData(m_statement, number, in_cType.m_type, buffer.data(),
                                                       bufferLength, &indicator);
                    if (!m_rows[row][c].m_isNull || (SQL_SUCCESS != again) || (SQL_NULL_DATA != indicator))
                    {
                        EXPECT_EQ(SQL_NO_DATA, again) << "after the whole value";
                    }
                }
            }
        }
        EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    }

    // Every column bound, fetched one row at a time or three in one block by column or by row.
    void CheckBound(const CType& in_cType, Shape in_shape, Delivery in_delivery)
    {
        const SQLULEN rowsetSize = (Delivery::BOUND_ROW == in_delivery) ? 1 : ROWS;
        struct Binding
        {
            SQLLEN m_bufferLength;
            std::size_t m_room;   // the bytes a row's value may take
            std::size_t m_stride; // from one row's value to the next
            std::size_t m_value;  // offset of the first row's value
            std::size_t m_indicator;
            std::size_t m_indicatorStride;
        };
        std::vector<Binding> bindings(COLUMN_COUNT);
        // Column-wise: each column's values, then its indicators; row-wise: one row holds every
        // column's value, guard bytes and indicator, and the bind offset moves the whole layout.
        std::size_t size = 0;
        std::size_t rowSize = 0;
        const auto align = [](std::size_t in_at) { return (in_at + 7) & ~static_cast<std::size_t>(7); };
        for (int c = 0; c < COLUMN_COUNT; ++c)
        {
            Binding& b = bindings[c];
            b.m_bufferLength = BufferLength(in_cType, in_shape, c);
            b.m_room = (0 == in_cType.m_size) ? static_cast<std::size_t>(b.m_bufferLength) : in_cType.m_size;
            if (Delivery::ROW_WISE == in_delivery)
            {
                b.m_value = rowSize;
                b.m_indicator = align(rowSize + b.m_room + GUARD);
                rowSize = b.m_indicator + sizeof(SQLLEN);
            }
            else
            {
                b.m_value = size;
                b.m_stride = b.m_room;
                size = align(size + rowsetSize * b.m_room + GUARD);
                b.m_indicator = size;
                b.m_indicatorStride = sizeof(SQLLEN);
                size = align(size + rowsetSize * sizeof(SQLLEN));
            }
        }
        const std::size_t offset = (Delivery::ROW_WISE == in_delivery) ? 64 : 0;
        if (Delivery::ROW_WISE == in_delivery)
        {
            rowSize = align(rowSize);
            for (Binding& b : bindings)
            {
                b.m_stride = rowSize;
                b.m_indicatorStride = rowSize;
            }
            size = offset + ROWS * rowSize;
        }
        std::vector<unsigned char> memory(size + GUARD, SENTINEL);
        SQLLEN bindOffset = static_cast<SQLLEN>(offset);
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE,
                                              reinterpret_cast<SQLPOINTER>(rowsetSize), 0));
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_BIND_TYPE,
                                 reinterpret_cast<SQLPOINTER>(
                                     (Delivery::ROW_WISE == in_delivery) ? rowSize : SQL_BIND_BY_COLUMN),
                                 0));
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_BIND_OFFSET_PTR,
                                 (Delivery::ROW_WISE == in_delivery) ? &bindOffset : nullptr, 0));
        SQLUSMALLINT statuses[ROWS] = {99, 99, 99};
        SQLULEN fetched = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_STATUS_PTR, statuses, 0));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
        // A conversion the rules do not have fails the whole fetch (07006); such columns are
        // tried alone below.
        std::vector<bool> isBound(COLUMN_COUNT);
        for (int c = 0; c < COLUMN_COUNT; ++c)
        {
            isBound[c] = !IsRestricted(m_columns[c].m_kind, in_cType.m_type);
            if (!isBound[c])
            {
                continue;
            }
            ASSERT_EQ(SQL_SUCCESS,
                      SQLBindCol(m_statement, static_cast<SQLUSMALLINT>(c + 1), in_cType.m_type,
                                 memory.data() + bindings[c].m_value, bindings[c].m_bufferLength,
                                 reinterpret_cast<SQLLEN*>(memory.data() + bindings[c].m_indicator)));
        }
        ExecDirect(Select());
        for (int first = 0; first < ROWS; first += static_cast<int>(rowsetSize))
        {
            std::fill(memory.begin(), memory.end(), SENTINEL);
            std::fill(statuses, statuses + ROWS, 99);
            const SQLRETURN result = SQLFetch(m_statement);
            const std::set<std::string> states = States();
            // What each row's conversions say: an error makes the row SQL_ROW_ERROR, a warning
            // SQL_ROW_SUCCESS_WITH_INFO; the fetch fails when its only row fails, and warns
            // when any row has an error or a warning.
            // A row's warnings are all told; of a failed row's errors at least one (its other
            // columns need not be converted).
            bool anyError = false;
            bool anyWarning = false;
            std::vector<Expected> expected;
            std::set<std::string> expectedStates;
            std::vector<std::set<std::string>> rowErrors;
            std::vector<SQLUSMALLINT> expectedStatuses;
            for (SQLULEN i = 0; i < rowsetSize; ++i)
            {
                const int row = first + static_cast<int>(i);
                SQLUSMALLINT status = SQL_ROW_SUCCESS;
                std::set<std::string> warnings;
                std::set<std::string> errors;
                for (int c = 0; c < COLUMN_COUNT; ++c)
                {
                    expected.push_back(Expect(m_columns[c], m_rows[row][c], m_texts[row][c],
                                              m_binaries[row][c], in_cType.m_type,
                                              bindings[c].m_bufferLength));
                    if (!isBound[c])
                    {
                        continue;
                    }
                    const std::string& outcome = expected.back().m_outcome;
                    const std::string state = outcome.substr(outcome.find(' ') + 1);
                    if ('-' == outcome[0])
                    {
                        status = SQL_ROW_ERROR;
                        errors.insert(state);
                    }
                    else if ('1' == outcome[0])
                    {
                        warnings.insert(state);
                    }
                }
                if ((SQL_ROW_ERROR != status) && !warnings.empty())
                {
                    status = SQL_ROW_SUCCESS_WITH_INFO;
                    expectedStates.insert(warnings.begin(), warnings.end());
                }
                rowErrors.push_back(errors);
                anyError = anyError || (SQL_ROW_ERROR == status);
                anyWarning = anyWarning || (SQL_ROW_SUCCESS_WITH_INFO == status);
                expectedStatuses.push_back(status);
            }
            SCOPED_TRACE("rows from " + std::to_string(first + 1));
            const SQLRETURN expectedResult = (anyError && (1 == rowsetSize)) ? SQL_ERROR
                                             : (anyError || anyWarning)      ? SQL_SUCCESS_WITH_INFO
                                                                             : SQL_SUCCESS;
            EXPECT_EQ(expectedResult, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            for (const std::string& state : expectedStates)
            {
                EXPECT_EQ(1u, states.count(state)) << state << " among the fetch's diagnostics";
            }
            for (const std::set<std::string>& errors : rowErrors)
            {
                EXPECT_TRUE(errors.empty() ||
                            std::any_of(errors.begin(), errors.end(),
                                        [&](const std::string& e) { return 0 != states.count(e); }))
                    << "a failed row's error among the fetch's diagnostics";
            }
            EXPECT_EQ(rowsetSize, fetched);
            for (SQLULEN i = 0; i < rowsetSize; ++i)
            {
                const int row = first + static_cast<int>(i);
                EXPECT_EQ(expectedStatuses[i], statuses[i]) << "status of row " << row + 1;
                if ((SQL_ROW_ERROR == expectedStatuses[i]) || (SQL_ERROR == result))
                {
                    // A failed row's buffers are undefined.
                    continue;
                }
                for (int c = 0; c < COLUMN_COUNT; ++c)
                {
                    if (!isBound[c])
                    {
                        continue;
                    }
                    const Binding& b = bindings[c];
                    SCOPED_TRACE(std::string(m_columns[c].m_name) + " row " + std::to_string(row + 1) +
                                 " buffer " + std::to_string(b.m_bufferLength));
                    const Expected& e = expected[i * COLUMN_COUNT + static_cast<std::size_t>(c)];
                    SQLLEN indicator = 0;
                    std::memcpy(&indicator, memory.data() + offset + b.m_indicator + i * b.m_indicatorStride,
                                sizeof(indicator));
                    EXPECT_EQ(e.m_indicator, indicator);
                    // Column-wise values follow each other: only the last row's guard bytes are
                    // the array's own.
                    const unsigned char* value = memory.data() + offset + b.m_value + i * b.m_stride;
                    if ((Delivery::ROW_WISE == in_delivery) || (i + 1 == rowsetSize))
                    {
                        ExpectWritten(e, in_cType.m_type, value, b.m_room);
                    }
                    else
                    {
                        Expected inRow = e;
                        std::vector<unsigned char> copy(value, value + b.m_room);
                        copy.resize(b.m_room + GUARD, SENTINEL);
                        ExpectWritten(inRow, in_cType.m_type, copy.data(), b.m_room);
                    }
                }
            }
        }
        EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
        if (0 != offset)
        {
            // The offset moved every pointer: nothing is written where they point without it.
            EXPECT_EQ(std::vector<unsigned char>(offset, SENTINEL),
                      std::vector<unsigned char>(memory.begin(), memory.begin() + static_cast<long>(offset)));
        }
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_UNBIND));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_BIND_OFFSET_PTR, nullptr, 0));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0));
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_BIND_TYPE,
                                              reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0));
        for (int c = 0; c < COLUMN_COUNT; ++c)
        {
            if (isBound[c])
            {
                continue;
            }
            SCOPED_TRACE(std::string(m_columns[c].m_name) + " bound alone");
            std::vector<unsigned char> value(LARGE + GUARD, SENTINEL);
            SQLLEN indicator = 0;
            ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, static_cast<SQLUSMALLINT>(c + 1), in_cType.m_type,
                                              value.data(), LARGE, &indicator));
            ExecDirect(Select());
            EXPECT_EQ("-1 07006", Outcome(SQLFetch(m_statement)));
            ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
            ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_UNBIND));
            if (Delivery::BOUND_ROW != in_delivery)
            {
                break; // once per C type is enough
            }
        }
    }

    std::vector<Column> m_columns;
    std::vector<std::vector<Value>> m_rows;
    std::string m_texts[ROWS][COLUMN_COUNT];
    std::string m_binaries[ROWS][COLUMN_COUNT];
};

TEST_P(ConversionTableDriverManagerTest, EveryColumnIntoEveryCTypeInEveryBufferAndDelivery)
{
    HangBound bound(240, "the conversion table");
    for (const CType& cType : C_TYPES)
    {
        const bool isFixed = (0 != cType.m_size);
        for (Shape shape : VARIABLE_SHAPES)
        {
            if ((isFixed && (std::find(std::begin(FIXED_SHAPES), std::end(FIXED_SHAPES), shape) ==
                             std::end(FIXED_SHAPES))) ||
                ((Shape::ODD == shape) && (SQL_C_WCHAR != cType.m_type)))
            {
                continue;
            }
            for (Delivery delivery :
                 {Delivery::GET_DATA, Delivery::BOUND_ROW, Delivery::COLUMN_WISE, Delivery::ROW_WISE})
            {
                SCOPED_TRACE(std::string(cType.m_name) + " buffer " + ShapeName(shape) + " " +
                             DeliveryName(delivery));
                if (Delivery::GET_DATA == delivery)
                {
                    ASSERT_NO_FATAL_FAILURE(CheckGetData(cType, shape));
                }
                else
                {
                    ASSERT_NO_FATAL_FAILURE(CheckBound(cType, shape, delivery));
                }
                if (HasFailure() && (nullptr == std::getenv("ZEVO_CONVERSION_ALL")))
                {
                    // The first failing group tells enough; ZEVO_CONVERSION_ALL=1 shows every one.
                    return;
                }
            }
        }
    }
}

// Text and binary values read in pieces: each piece but the last is cut with 01004 and tells the
// length of the rest; the pieces make the whole value; then SQL_NO_DATA. NULL is SQL_NULL_DATA
// once, the empty value an empty piece once.
TEST_P(ConversionTableDriverManagerTest, TextAndBinaryValuesReadInPieces)
{
    HangBound bound(60, "values read in pieces");
    struct Case
    {
        SQLSMALLINT m_cType;
        SQLLEN m_bufferLength;
        bool m_isTextOnly; // too short for a byte's two digits
    };
    const Case cases[] = {{SQL_C_CHAR, 2, true},   {SQL_C_CHAR, 4, false},   {SQL_C_WCHAR, 4, true},
                          {SQL_C_WCHAR, 7, false}, {SQL_C_BINARY, 1, false}, {SQL_C_BINARY, 2, false}};
    for (const Case& c : cases)
    {
        ExecDirect(Select());
        for (int row = 0; row < ROWS; ++row)
        {
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
            for (int column = 0; column < COLUMN_COUNT; ++column)
            {
                const Kind kind = m_columns[column].m_kind;
                if (((Kind::TEXT != kind) && (Kind::BINARY != kind)) ||
                    ((Kind::BINARY == kind) && c.m_isTextOnly))
                {
                    continue;
                }
                SCOPED_TRACE(std::to_string(c.m_cType) + " buffer " + std::to_string(c.m_bufferLength) + " " +
                             m_columns[column].m_name + " row " + std::to_string(row + 1));
                const Value& value = m_rows[row][column];
                const std::size_t unit = Unit(c.m_cType);
                const std::string whole =
                    IsText(c.m_cType) ? Encode(m_texts[row][column], c.m_cType) : m_binaries[row][column];
                const std::size_t terminator = IsText(c.m_cType) ? unit : 0;
                const std::size_t room =
                    static_cast<std::size_t>(c.m_bufferLength) / unit * unit - terminator;
                std::string read;
                for (int part = 0;; ++part)
                {
                    ASSERT_LT(part, 100) << "the value never ends";
                    std::vector<unsigned char> buffer(static_cast<std::size_t>(c.m_bufferLength) + GUARD,
                                                      SENTINEL);
                    SQLLEN indicator = 12345;
                    const std::string outcome =
                        Outcome(SQLGetData(m_statement, static_cast<SQLUSMALLINT>(column + 1), c.m_cType,
                                           buffer.data(), c.m_bufferLength, &indicator));
                    if (value.m_isNull)
                    {
                        ASSERT_EQ(0, part) << "a NULL is read once";
                        EXPECT_EQ("0 ", outcome);
                        EXPECT_EQ(SQL_NULL_DATA, indicator);
                        EXPECT_EQ("100 ", Outcome(SQLGetData(m_statement,
                                                             static_cast<SQLUSMALLINT>(column + 1), c.m_cType,
                                                             buffer.data(), c.m_bufferLength, &indicator)));
                        break;
                    }
                    if ("100 " == outcome)
                    {
                        ASSERT_GT(part, 0) << "a value gives at least one piece";
                        break;
                    }
                    const std::size_t rest = whole.size() - read.size();
                    ASSERT_EQ(static_cast<SQLLEN>(rest), indicator) << "part " << part;
                    if (rest <= room)
                    {
                        ASSERT_EQ("0 ", outcome) << "part " << part;
                        read.append(reinterpret_cast<char*>(buffer.data()), rest);
                    }
                    else
                    {
                        ASSERT_EQ("1 01004", outcome) << "part " << part;
                        std::size_t written = room;
                        if ((Kind::BINARY == kind) && IsText(c.m_cType) &&
                            (0 != std::memcmp(buffer.data(), whole.data() + read.size(), room)))
                        {
                            // Whole bytes' digits only.
                            written -= unit;
                        }
                        ASSERT_GT(written, 0u) << "part " << part << " moved on by nothing";
                        read.append(reinterpret_cast<char*>(buffer.data()), written);
                    }
                    for (std::size_t i = static_cast<std::size_t>(c.m_bufferLength); i < buffer.size(); ++i)
                    {
                        ASSERT_EQ(SENTINEL, buffer[i]) << "written beyond the buffer, part " << part;
                    }
                }
                std::string a = read, b = whole;
                std::transform(a.begin(), a.end(), a.begin(), ::toupper);
                std::transform(b.begin(), b.end(), b.begin(), ::toupper);
                EXPECT_EQ(b, a);
            }
        }
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    }
}

// A NULL read without an indicator to tell it is 22002, whatever the C type it converts to.
TEST_P(ConversionTableDriverManagerTest, ANullWithoutAnIndicatorIsAnError)
{
    for (const CType& cType : C_TYPES)
    {
        SCOPED_TRACE(cType.m_name);
        ExecDirect(Select());
        for (int row = 0; row < ROWS; ++row)
        {
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
        }
        for (int c = 0; c < COLUMN_COUNT; ++c)
        {
            unsigned char buffer[LARGE];
            EXPECT_EQ(IsRestricted(m_columns[c].m_kind, cType.m_type) ? "-1 07006" : "-1 22002",
                      Outcome(SQLGetData(m_statement, static_cast<SQLUSMALLINT>(c + 1), cType.m_type, buffer,
                                         LARGE, nullptr)))
                << m_columns[c].m_name;
        }
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    }
}
INSTANTIATE_TEST_SUITE_P(Roads, ConversionTableDriverManagerTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& in_info)
                         { return in_info.param ? "Translated" : "Native"; });
} // namespace
