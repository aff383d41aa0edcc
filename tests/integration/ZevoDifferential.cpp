/*
 * Pairs each generated SQL expression as two texts, one for an ODBC driver and one for SQLite, and
 * reports where their results differ. A marker puts a numbered placeholder in the ODBC text, the
 * equal literal in the SQLite text, and its parameter in the shared m_parameters. Finished must
 * come last for a statement: it turns placeholders into question marks, lists parameters in text
 * order and empties the store. Difference then runs both sides, with SQLite as the expected
 * result, and returns an empty string when they agree.
 */
#include "ZevoDifferential.h"

#include "EngineRoadText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ZevoDifferential
{
// The default applies when the variable is unset. A value that doesn't start with a decimal number
// gives 0, because strtoul finds nothing to convert.
unsigned long Setting(const char* in_name, unsigned long in_default)
{
    const char* value = std::getenv(in_name);
    return (nullptr == value) ? in_default : std::strtoul(value, nullptr, 10);
}

Dual operator+(const Dual& in_left, const Dual& in_right)
{
    return Dual(in_left.m_odbc + in_right.m_odbc, in_left.m_sqlite + in_right.m_sqlite);
}

Dual operator+(const Dual& in_left, const char* in_right)
{
    return in_left + Dual(in_right);
}

Dual operator+(const char* in_left, const Dual& in_right)
{
    return Dual(in_left) + in_right;
}

Dual operator+(const Dual& in_left, const std::string& in_right)
{
    return in_left + Dual(in_right);
}

Dual operator+(const std::string& in_left, const Dual& in_right)
{
    return Dual(in_left) + in_right;
}

// Relies on the order of Kind's enumerators: a numeric kind placed after DECIMAL would not count
// as a number.
bool IsNumber(Kind in_kind)
{
    return in_kind <= Kind::DECIMAL;
}

// Approximate beats decimal, and decimal beats integer. Meant for numeric kinds: two others, such
// as TEXT and DATE, fall through to INTEGER.
Kind Wider(Kind in_left, Kind in_right)
{
    if ((Kind::APPROXIMATE == in_left) || (Kind::APPROXIMATE == in_right))
    {
        return Kind::APPROXIMATE;
    }
    return ((Kind::DECIMAL == in_left) || (Kind::DECIMAL == in_right)) ? Kind::DECIMAL : Kind::INTEGER;
}

// ValueMarker picks an index below five from both tables, and the marker methods cut fields out at
// fixed positions, so keep the length and the zero-padded layout when changing entries.
const char* const DATES[5] = {"2024-02-29", "2020-01-31", "1999-12-31", "2024-03-01", "2000-01-01"};
const char* const TIMESTAMPS[5] = {"2024-02-29 00:00:00", "2024-02-29 13:45:30", "2020-01-31 23:59:59.5",
                                   "1999-12-31 12:00:00.25", "2000-01-01 00:00:00"};

std::string RowsText(const std::vector<CaseRow>& in_rows)
{
    std::string text;
    for (const CaseRow& row : in_rows)
    {
        text += "(";
        for (std::size_t c = 0; c < row.size(); ++c)
        {
            text += (c ? "|" : "") + (row[c] ? *row[c] : std::string("NULL"));
        }
        text += ") ";
    }
    return text;
}

// An empty result means agreement, so in_run has to fill its failure text whenever it returns
// false. Exceptions are turned into text for the SQLite side; one thrown by in_run passes through
// to the caller.
std::string Difference(SqliteMirror& io_sqlite, const CellComparer& in_comparer,
                       const Statement& in_statement, const DriverRun& in_run)
{
    std::vector<CaseRow> expected;
    try
    {
        expected = in_comparer.Compared(io_sqlite.Query(in_statement.m_sqlite));
    }
    catch (const std::exception& error)
    {
        return std::string("SQLite refused its side: ") + error.what();
    }
    std::vector<CaseRow> driverRows;
    std::string failure;
    if (!in_run(driverRows, failure))
    {
        return failure;
    }
    std::vector<CaseRow> actual = in_comparer.Compared(driverRows);
    // Without a guaranteed order, rows are matched as a multiset: position is ignored but
    // duplicates still count.
    if (in_statement.m_ordered ? in_comparer.SameRowsInOrder(expected, actual)
                               : in_comparer.SameRowMultiset(expected, actual))
    {
        return std::string();
    }
    if (!in_statement.m_ordered)
    {
        // The verdict is already known here; sorting just lines up the two listings in the report.
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
    }
    return "SQLite: " + RowsText(expected) + "\ndriver: " + RowsText(actual);
}

// Doubles embedded quotes so the literal stays closed: it's becomes 'it''s'.
std::string SqliteText(const std::string& in_text)
{
    std::string quoted = "'";
    for (char c : in_text)
    {
        quoted += c;
        if ('\'' == c)
        {
            quoted += '\'';
        }
    }
    return quoted + "'";
}

int MarkerGenerator::Pick(int in_count)
{
    // Both bounds are inclusive, hence the minus one. in_count must be at least 1.
    return std::uniform_int_distribution<int>(0, in_count - 1)(m_random);
}

void MarkerGenerator::Declare(EngineCase& out_table, const char* in_name, const Column* in_columns,
                              std::size_t in_count)
{
    out_table.m_sql = in_name;
    for (std::size_t c = 0; c < in_count; ++c)
    {
        out_table.m_columns.push_back({in_columns[c].m_name, in_columns[c].m_sqliteType});
    }
}

CaseCell MarkerGenerator::Maybe(const std::string& in_value)
{
    return (0 == Pick(7)) ? CaseCell() : CaseCell(in_value);
}

std::string MarkerGenerator::Fraction(int in_numerator, int in_denominator)
{
    char text[32];
    // 17 significant digits let the double be read back exactly. The cast avoids integer division:
    // 1 and 8 give 0.125, not 0.
    std::snprintf(text, sizeof(text), "%.17g", static_cast<double>(in_numerator) / in_denominator);
    return text;
}

std::string MarkerGenerator::DecimalText(int in_hundredths)
{
    char text[32];
    // The sign is written separately because integer division loses it for small values: -5 has a
    // whole part of 0 and must become -0.05.
    std::snprintf(text, sizeof(text), "%s%d.%02d", (in_hundredths < 0) ? "-" : "",
                  std::abs(in_hundredths) / 100, std::abs(in_hundredths) % 100);
    return text;
}

Dual MarkerGenerator::Marker(const Parameter& in_parameter)
{
    // The placeholder holds the index the parameter is about to get, so the size is read before
    // the push. Control characters delimit it to keep it distinct from ordinary SQL text.
    const std::string holder = "\x01" + std::to_string(m_parameters.size()) + "\x02";
    m_parameters.push_back(in_parameter);
    return Dual(holder, in_parameter.m_isNull ? "NULL" : in_parameter.m_sqlite);
}

Dual MarkerGenerator::IntegerMarker(int in_value)
{
    // BytesOf must see a SQLINTEGER, the type that SQL_C_SLONG tells the driver to read.
    const SQLINTEGER value = in_value;
    return Marker({{SQL_C_SLONG, SQL_INTEGER, 10, 0, BytesOf(value)}, false, std::to_string(in_value)});
}

Dual MarkerGenerator::DoubleMarker(double in_value)
{
    char text[40];
    std::snprintf(text, sizeof(text), "%.17g", in_value);
    std::string literal = text;
    // A whole value such as 3 prints without a point, and SQLite would treat it as an integer,
    // making 3 / 2 equal 1. Appending .0 keeps it a real number.
    if (std::string::npos == literal.find_first_of(".e"))
    {
        literal += ".0";
    }
    return Marker({{SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, BytesOf(in_value)}, false, literal});
}

Dual MarkerGenerator::DecimalMarker(int in_hundredths)
{
    const std::string text = DecimalText(in_hundredths);
    return Marker({{SQL_C_CHAR, SQL_DECIMAL, 8, 2, text}, false, text});
}

Dual MarkerGenerator::NarrowTextMarker(const std::string& in_text)
{
    return Marker({{SQL_C_CHAR, SQL_VARCHAR, 20, 0, in_text}, false, SqliteText(in_text)});
}

Dual MarkerGenerator::WideTextMarker(const std::string& in_text)
{
    const std::u16string wide = EngineRoadText::Utf16(in_text);
    // The driver gets the raw UTF-16 bytes, so the length is code units times their size, while
    // SQLite gets the original text.
    return Marker({{SQL_C_WCHAR, SQL_WVARCHAR, 20, 0,
                    std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(char16_t))},
                   false,
                   SqliteText(in_text)});
}

Dual MarkerGenerator::TextMarker(const std::string& in_text)
{
    return NarrowTextMarker(in_text);
}

Dual MarkerGenerator::DateMarker(const std::string& in_date)
{
    SQL_DATE_STRUCT value = {};
    value.year = static_cast<SQLSMALLINT>(std::stoi(in_date.substr(0, 4)));
    value.month = static_cast<SQLUSMALLINT>(std::stoi(in_date.substr(5, 2)));
    value.day = static_cast<SQLUSMALLINT>(std::stoi(in_date.substr(8, 2)));
    return Marker({{SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, BytesOf(value)}, false, SqliteText(in_date)});
}

Dual MarkerGenerator::TimestampMarker(const std::string& in_timestamp)
{
    SQL_TIMESTAMP_STRUCT value = {};
    value.year = static_cast<SQLSMALLINT>(std::stoi(in_timestamp.substr(0, 4)));
    value.month = static_cast<SQLUSMALLINT>(std::stoi(in_timestamp.substr(5, 2)));
    value.day = static_cast<SQLUSMALLINT>(std::stoi(in_timestamp.substr(8, 2)));
    value.hour = static_cast<SQLUSMALLINT>(std::stoi(in_timestamp.substr(11, 2)));
    value.minute = static_cast<SQLUSMALLINT>(std::stoi(in_timestamp.substr(14, 2)));
    value.second = static_cast<SQLUSMALLINT>(std::stoi(in_timestamp.substr(17, 2)));
    // Position 19 holds the point, so a longer text has fraction digits. ".5" becomes 0.5 and then
    // 500000000 billionths of a second; adding 0.5 rounds before the cast truncates.
    if (in_timestamp.size() > 20)
    {
        value.fraction = static_cast<SQLUINTEGER>(std::stod("0" + in_timestamp.substr(19)) * 1e9 + 0.5);
    }
    return Marker(
        {{SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3, BytesOf(value)}, false, SqliteText(in_timestamp)});
}

Dual MarkerGenerator::NullMarker(Kind in_kind)
{
    // Indexed by Kind, so the entries must follow its enumerator order. The null keeps the SQL
    // type of its kind, though the C type is character for each.
    static const SQLSMALLINT types[] = {SQL_INTEGER,   SQL_DOUBLE,         SQL_DECIMAL, SQL_VARCHAR,
                                        SQL_TYPE_DATE, SQL_TYPE_TIMESTAMP, SQL_BIT};
    return Marker({{SQL_C_CHAR, types[static_cast<int>(in_kind)], 20, 0, std::string()}, true, "NULL"});
}

Dual MarkerGenerator::MarkerOf(Kind in_kind)
{
    if (0 == Pick(8))
    {
        return NullMarker(in_kind);
    }
    return ValueMarker(in_kind);
}

Dual MarkerGenerator::ValueMarker(Kind in_kind)
{
    switch (in_kind)
    {
    case Kind::INTEGER:
        return IntegerMarker(Pick(21) - 10);
    case Kind::APPROXIMATE:
        // Gives -5 to 5 in steps of one eighth, which binary floating point holds exactly.
        return DoubleMarker((Pick(81) - 40) / 8.0);
    case Kind::DECIMAL:
        return DecimalMarker(Pick(4001) - 2000);
    case Kind::TEXT:
        return TextMarker(m_texts[Pick(static_cast<int>(m_textCount))]);
    case Kind::DATE:
        return DateMarker(DATES[Pick(5)]);
    case Kind::TIMESTAMP:
        return TimestampMarker(TIMESTAMPS[Pick(5)]);
    case Kind::BIT:
        break;
    }
    // Reached for BIT, which is sent as an integer 0 or 1.
    return IntegerMarker(Pick(2));
}

Expression MarkerGenerator::Literal(int in_scale)
{
    if (Pick(2))
    {
        return {Dual(std::to_string(Pick(9) + 1)), Kind::INTEGER};
    }
    // Smallest number with in_scale digits, so the fraction never starts with zero. For scale 2 it
    // is 10, and the fraction runs from 10 to 99. The literal is therefore never zero.
    int first = 1;
    for (int place = 1; place < in_scale; ++place)
    {
        first *= 10;
    }
    return {Dual(std::to_string(Pick(9)) + "." + std::to_string(Pick(9 * first) + first)), Kind::DECIMAL};
}

Expression MarkerGenerator::NumericMarker()
{
    static const Kind kinds[] = {Kind::INTEGER, Kind::APPROXIMATE, Kind::DECIMAL};
    const Kind kind = kinds[Pick(3)];
    return {MarkerOf(kind), kind};
}

std::string MarkerGenerator::Comparison()
{
    return std::vector<const char*>{"=", "<>", "<", "<=", ">", ">="}[Pick(6)];
}

// Builds a searched CASE or a simple one over column ti, which the queried table must have. The
// callbacks run anew for each branch and condition, so each can bring its own markers. One time in
// three ELSE is left out, and unmatched rows yield NULL.
Dual MarkerGenerator::CaseOf(const std::function<Dual()>& in_branch,
                             const std::function<Dual()>& in_condition)
{
    Dual expression;
    if (Pick(2))
    {
        expression = "CASE WHEN " + in_condition() + " THEN " + in_branch();
        if (Pick(2))
        {
            expression = expression + " WHEN " + in_condition() + " THEN " + in_branch();
        }
    }
    else
    {
        expression = Dual("CASE ti WHEN ") + std::to_string(Pick(5) - 2) + " THEN " + in_branch() + " WHEN " +
                     MarkerOf(Kind::INTEGER) + " THEN " + in_branch();
    }
    if (Pick(3))
    {
        expression = expression + " ELSE " + in_branch();
    }
    return expression + " END";
}

// Parameters are looked up by placeholder index because C++ doesn't fix the order in which
// operands of + are evaluated, so markers may be created in another order than they appear. If
// index 1 stands before index 0, parameter 1 is listed first. A placeholder used twice lists its
// parameter twice.
Statement MarkerGenerator::Finished(const Dual& in_text)
{
    Statement statement;
    statement.m_sqlite = in_text.m_sqlite;
    const std::string& odbc = in_text.m_odbc;
    for (std::size_t at = 0; at < odbc.size(); ++at)
    {
        if ('\x01' != odbc[at])
        {
            statement.m_odbc += odbc[at];
            continue;
        }
        const std::size_t end = odbc.find('\x02', at);
        statement.m_parameters.push_back(m_parameters[std::stoul(odbc.substr(at + 1, end - at - 1))]);
        statement.m_odbc += '?';
        // Stops on the closing delimiter; the loop's increment then steps past it.
        at = end;
    }
    // Numbering restarts at 0, so a Dual with markers built before this call must not be used in a
    // later statement.
    m_parameters.clear();
    return statement;
}
} // namespace ZevoDifferential
