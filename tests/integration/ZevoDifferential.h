// What the Zevo driver's two differential runners (the translated road's and the engine road's)
// generate alike: a statement written twice, in ODBC SQL for the driver and in SQLite's SQL for the
// control; the kinds of its values; the tables' columns; and the markers, each a parameter bound
// as an application binds one beside the literal SQLite reads in its place; and the comparison of a
// statement's rows on both sides. Each runner derives its statement generator from MarkerGenerator
// and keeps its own tables, texts and statements.
//
// One seed repeats a run: every value is drawn from the generator's one stream, in the order the
// runner asks for them.
#ifndef ZEVO_TESTS_INTEGRATION_ZEVODIFFERENTIAL_H
#define ZEVO_TESTS_INTEGRATION_ZEVODIFFERENTIAL_H

#include "BoundParameters.h"
#include "tests/sqlengine/CellComparer.h"
#include "tests/sqlengine/EngineCaseFile.h"
#include "tests/sqlengine/SqliteMirror.h"

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace ZevoDifferential
{
// The names of the cases' tables, of the bindings the generated statements are made of, and of
// what SQLite's side is read and compared with.
using Korva::EngineCases::CaseCell;
using Korva::EngineCases::CaseRow;
using Korva::EngineCases::CellComparer;
using Korva::EngineCases::EngineCase;
using Korva::EngineCases::SqliteMirror;
using ZevoDriverManager::Binding;

// The number in the environment variable in_name, in_default when it is not set.
unsigned long Setting(const char* in_name, unsigned long in_default);

// A piece of a statement in ODBC SQL and in SQLite's SQL.
struct Dual
{
    Dual() = default;
    Dual(const std::string& in_both) : m_odbc(in_both), m_sqlite(in_both) {}
    Dual(const char* in_both) : m_odbc(in_both), m_sqlite(in_both) {}
    Dual(const std::string& in_odbc, const std::string& in_sqlite) : m_odbc(in_odbc), m_sqlite(in_sqlite) {}

    std::string m_odbc;
    std::string m_sqlite;
};

Dual operator+(const Dual& in_left, const Dual& in_right);
Dual operator+(const Dual& in_left, const char* in_right);
Dual operator+(const char* in_left, const Dual& in_right);
Dual operator+(const Dual& in_left, const std::string& in_right);
Dual operator+(const std::string& in_left, const Dual& in_right);

// The kinds of values a generated expression has: what decides which comparisons and which
// markers stand beside it. The numbers come first.
enum class Kind
{
    INTEGER,
    APPROXIMATE,
    DECIMAL,
    TEXT,
    DATE,
    TIMESTAMP,
    BIT
};

bool IsNumber(Kind in_kind);

// The kind arithmetic over the two gives: a double beside a double, else a decimal beside a decimal.
Kind Wider(Kind in_left, Kind in_right);

// A generated value: its text on both sides and its kind.
struct Expression
{
    Dual m_text;
    Kind m_kind;
    // Whether the value may reach the range of a BIGINT column, for a runner that keeps such values
    // from being multiplied by one another.
    bool m_big = false;
};

// A parameter: what the driver is given (a NULL when m_isNull) and the literal SQLite reads.
struct Parameter
{
    Binding m_binding;
    bool m_isNull;
    std::string m_sqlite;
};

// A generated statement: its two texts (the ODBC one with "?" markers), the parameters in marker
// order, and whether its rows come in one order (compared in that order, else as multisets).
struct Statement
{
    std::string m_odbc;
    std::string m_sqlite;
    std::vector<Parameter> m_parameters;
    bool m_ordered = false;
};

// A column of a generated table: name, the type Zevo is told (in the test server's tables or in
// CREATE TABLE), the engine-case type the SQLite copy is declared with, and the kind of its values.
struct Column
{
    const char* m_name;
    const char* m_zevoType;
    const char* m_sqliteType;
    Kind m_kind;
};

// Dates and timestamps of the tables and the markers: a leap day, month ends, fractions of a second.
extern const char* const DATES[5];
extern const char* const TIMESTAMPS[5];

// Rows as a failure shows them: (1|a|NULL) (2|b|c).
std::string RowsText(const std::vector<CaseRow>& in_rows);

// Runs the driver's side of a statement: its rows, or false with what went wrong.
using DriverRun = std::function<bool(std::vector<CaseRow>& out_rows, std::string& out_failure)>;

// in_statement asked of SQLite, then of the driver through in_run, and the rows compared by
// in_comparer (in their order when the statement orders them, else as multisets): empty when they
// agree; else SQLite's refusal, the driver's failure, or both sides' rows.
std::string Difference(SqliteMirror& io_sqlite, const CellComparer& in_comparer,
                       const Statement& in_statement, const DriverRun& in_run);

// in_text as an SQL literal, its quotes doubled.
std::string SqliteText(const std::string& in_text);

template <typename T> std::string BytesOf(const T& in_value)
{
    return std::string(reinterpret_cast<const char*>(&in_value), sizeof(in_value));
}

// Draws the values of the tables and the markers of the statements. A marker is a numbered place
// holder in the ODBC text until Finished() makes it "?", so that the parameters follow the markers'
// order in the text whatever order they were made in.
class MarkerGenerator
{
public:
    int Pick(int in_count);

protected:
    // in_texts: the runner's texts, which its text markers draw from.
    template <std::size_t N>
    MarkerGenerator(unsigned long in_seed, const char* const (&in_texts)[N])
        : m_random(static_cast<std::mt19937::result_type>(in_seed)), m_texts(in_texts), m_textCount(N)
    {
    }

    virtual ~MarkerGenerator() = default;

    // A table named in_name with the columns' names and SQLite types, no rows yet.
    static void Declare(EngineCase& out_table, const char* in_name, const Column* in_columns,
                        std::size_t in_count);

    // in_value, or NULL one time in seven.
    CaseCell Maybe(const std::string& in_value);

    static std::string Fraction(int in_numerator, int in_denominator);

    // Hundredths as a decimal's text, every digit of the scale written (1.50, -0.05).
    static std::string DecimalText(int in_hundredths);

    Dual Marker(const Parameter& in_parameter);
    Dual IntegerMarker(int in_value);
    Dual DoubleMarker(double in_value);
    // A decimal as applications bind one: its text, with the precision and scale it has.
    Dual DecimalMarker(int in_hundredths);
    Dual NarrowTextMarker(const std::string& in_text);
    // UTF-16, as unixODBC passes wide text.
    Dual WideTextMarker(const std::string& in_text);
    // A text marker as the runner binds text: narrow unless it says otherwise.
    virtual Dual TextMarker(const std::string& in_text);
    Dual DateMarker(const std::string& in_date);
    Dual TimestampMarker(const std::string& in_timestamp);
    Dual NullMarker(Kind in_kind);

    // A marker of the kind, one in eight of them NULL.
    Dual MarkerOf(Kind in_kind);
    // The value MarkerOf binds when it is not NULL; a runner may draw some kinds otherwise.
    virtual Dual ValueMarker(Kind in_kind);

    // A numeric literal: a whole number from 1 to 9, or a decimal below 10 with in_scale places,
    // the first of them never 0.
    Expression Literal(int in_scale);

    // A marker of a number kind, the kind drawn too.
    Expression NumericMarker();

    // One of the six comparison operators.
    std::string Comparison();

    // A searched CASE (one or two WHEN in_condition() THEN in_branch()) or a simple one over the
    // tables' column ti (an integer literal and a marker), an ELSE now and then, its END written.
    Dual CaseOf(const std::function<Dual()>& in_branch, const std::function<Dual()>& in_condition);

    // The parameters made so far, the last one at the back.
    const std::vector<Parameter>& Parameters() const { return m_parameters; }

    // in_text as a statement: its markers made "?", their parameters in the text's order; the next
    // statement's markers count from the first again.
    Statement Finished(const Dual& in_text);

private:
    std::mt19937 m_random;
    const char* const* m_texts;
    std::size_t m_textCount;
    std::vector<Parameter> m_parameters;
};
} // namespace ZevoDifferential

#endif
