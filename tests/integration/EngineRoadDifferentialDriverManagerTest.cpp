// The engine road against SQLite: through unixODBC against the test ZevoServer2 and its WebHDFS
// peer (UseNativeQuery=0), two temporary tables ("#ea" with a column of every type a temporary
// table takes, "#eb" beside it for joins) filled with seeded rows (NULLs, text beyond ASCII) and
// the environment table ZEVO_SYSTEM.ZEVO_SYSTEM with values set through SSP_ keys; the same rows
// loaded into SQLite. Generated statements (projections with the string, numeric and date
// functions, CASE, CAST, aggregates with DISTINCT and HAVING, DISTINCT, joins, IN, EXISTS and
// scalar subqueries, UNION, BETWEEN and IN lists) with markers bound to integers, fractions,
// decimals, narrow and wide text, dates and NULL run through the driver, each read narrow, wide or
// both by column, and SQLite answers the same question; the rows are compared as multisets,
// numbers by value. A refusal, a crash, a read with a warning or any other difference fails. A
// statement in three (and the statements that make and fill the tables) holds block comments. A
// statement's values are bound, or sent at execution (SQLParamData, SQLPutData) in one piece or,
// text, in pieces (an empty one first, then a character at a time), by turns drawn apart from the
// statements.
//
// Every statement over the environment table is the engine's; one over temporary tables only is
// the engine's when ZevoQL cannot say it (CASE, CAST to DECIMAL(p,s), a join with the environment
// table), and the rest go to Zevo under the tables' generated names: the run counts both and
// fails when fewer than half of the statements were the engine's.
//
// The generator writes each statement twice: in ODBC SQL for the driver and in SQLite's SQL. Each
// place where SQLite spells a question otherwise is a rule listed with its reason in
// docs/engine-road.md ("Checked against SQLite"); nothing is skipped one statement at a time. The
// two texts, the kinds of values and the markers come from ZevoDifferential.h, which the translated
// road's runner shares; the tables, texts and statements are this runner's own.
//
// ZEVO_ENGINE_DIFF_SEED picks the seed (default 83), ZEVO_ENGINE_DIFF_STATEMENTS the number of
// statements (default 300) and ZEVO_ENGINE_DIFF_SECONDS the bound on the run (default 150): a run
// that reaches it fails, having compared fewer statements than it made.
#include "EngineRoadText.h"
#include "HangBound.h"
#include "ZevoDifferential.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/sqlengine/CellComparer.h"
#include "tests/sqlengine/SqliteMirror.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace
{
using namespace ZevoDifferential;

// The temporary tables' columns (m_zevoType as CREATE TABLE writes it). Names are unique across
// the tables and the environment table's.
const Column EA[] = {{"k", "INT", "INTEGER", Kind::INTEGER},
                     {"ti", "TINYINT", "INTEGER", Kind::INTEGER},
                     {"s", "SMALLINT", "INTEGER", Kind::INTEGER},
                     {"g", "BIGINT", "INTEGER", Kind::INTEGER},
                     {"r", "FLOAT", "DOUBLE", Kind::APPROXIMATE},
                     {"d", "DOUBLE", "DOUBLE", Kind::APPROXIMATE},
                     {"m", "DECIMAL(10,2)", "DOUBLE", Kind::DECIMAL},
                     {"v", "STRING", "VARCHAR(20)", Kind::TEXT},
                     {"c", "CHAR(3)", "VARCHAR(3)", Kind::TEXT},
                     {"dt", "DATE", "VARCHAR(10)", Kind::DATE},
                     {"ts", "TIMESTAMP", "VARCHAR(30)", Kind::TIMESTAMP},
                     {"b", "BOOLEAN", "INTEGER", Kind::BIT}};
const Column EB[] = {{"bk", "INT", "INTEGER", Kind::INTEGER},
                     {"bx", "INT", "INTEGER", Kind::INTEGER},
                     {"bv", "VARCHAR(20)", "VARCHAR(20)", Kind::TEXT},
                     {"bm", "NUMERIC(6,2)", "DOUBLE", Kind::DECIMAL},
                     {"bd", "DATE", "VARCHAR(10)", Kind::DATE}};

// Text beyond ASCII (two- and three-byte characters in UTF-8), quotes, letter cases, a blank
// inside, the empty text; none ends in a blank (rule trailing blanks).
// "a😀b" and "😀" hold a character beyond the BMP: one character, two UTF-16 units, four UTF-8 bytes.
const char* const TEXTS[] = {"a", "Ab", "été", "a日b", "it's", "x y", "ñú", "b'c", "abc", "", "a😀b", "😀"};
const int TEXT_COUNT = 12;
// CHAR(3) values fill the column (rule CHAR).
const char* const CHARS[] = {"abc", "été", "a日b", "x'y", "Ab_"};

// The environment rows set through SSP_ keys: whole numbers, fractions and text.
struct EnvSetting
{
    const char* m_key;
    const char* m_value;
};
const EnvSetting ENV[] = {{"dq.i1", "12"},    {"dq.i2", "-3"},  {"dq.i3", "0"},    {"dq.f1", "2.5"},
                          {"dq.f2", "-0.05"}, {"dq.t1", "été"}, {"dq.t2", "a日b"}, {"dq.t3", "Ab"},
                          {"dq.t4", "it's"},  {"dq.t5", "x y"}, {"dq.t6", "abc"},  {"dq.t7", "a😀b"}};

// SQLite maps ASCII letters only: its side of UCASE and LCASE maps the other letters of the tables
// too (rule letter case).
std::string SqliteUpper(const std::string& in_text)
{
    return "replace(replace(replace(upper(" + in_text + "), 'é', 'É'), 'ñ', 'Ñ'), 'ú', 'Ú')";
}
std::string SqliteLower(const std::string& in_text)
{
    return "replace(replace(replace(lower(" + in_text + "), 'É', 'é'), 'Ñ', 'ñ'), 'Ú', 'ú')";
}

// Block comments of every kind the lexer must pass over: empty, holding a marker, a quote, dashes,
// stars or a line break. SQLite reads them too, but its side is written without them.
const char* const BLOCK_COMMENTS[] = {
    "/* c */", "/**/", "/* it's a ? */", "/* -- */", "/* ** */", "/* \"q\" `b` */", "/* over\ntwo lines */"};

// in_text with block comments in place of some of its blanks outside literals and quoted names,
// drawn from in_random: a statement in three holds one to three.
std::string WithBlockComments(const std::string& in_text, std::mt19937& io_random)
{
    auto pick = [&io_random](int in_count)
    { return std::uniform_int_distribution<int>(0, in_count - 1)(io_random); };
    if (0 != pick(3))
    {
        return in_text;
    }
    std::vector<std::size_t> blanks;
    char quote = 0;
    for (std::size_t at = 0; at < in_text.size(); ++at)
    {
        const char c = in_text[at];
        if (0 != quote)
        {
            quote = (c == quote) ? 0 : quote;
        }
        else if (('\'' == c) || ('"' == c) || ('`' == c))
        {
            quote = c;
        }
        else if (' ' == c)
        {
            blanks.push_back(at);
        }
    }
    std::string text = in_text;
    for (int n = 1 + pick(3); (0 < n) && !blanks.empty(); --n)
    {
        const std::size_t chosen = static_cast<std::size_t>(pick(static_cast<int>(blanks.size())));
        const std::size_t at = blanks[chosen];
        blanks.erase(blanks.begin() + static_cast<std::ptrdiff_t>(chosen));
        const int kind = pick(static_cast<int>(sizeof(BLOCK_COMMENTS) / sizeof(BLOCK_COMMENTS[0])));
        // Later blanks first: the offsets of the earlier ones stay.
        for (std::size_t& blank : blanks)
        {
            blank += (blank > at) ? std::strlen(BLOCK_COMMENTS[kind]) + 1 : 0;
        }
        text.replace(at, 1, std::string(" ") + BLOCK_COMMENTS[kind] + " ");
    }
    return text;
}

class StatementGenerator : public ZevoDifferential::MarkerGenerator
{
public:
    // The comments draw from a stream of their own: the statements are those the seed made without.
    explicit StatementGenerator(unsigned long in_seed)
        : MarkerGenerator(in_seed, TEXTS),
          m_commentRandom(static_cast<std::mt19937::result_type>(in_seed + 1))
    {
    }

    // The rows of the two temporary tables (k and bk number them), NULL now and then elsewhere.
    std::vector<EngineCase> Tables()
    {
        std::vector<EngineCase> tables(2);
        Declare(tables[0], "ea", EA, sizeof(EA) / sizeof(EA[0]));
        Declare(tables[1], "eb", EB, sizeof(EB) / sizeof(EB[0]));
        for (int row = 0; row < 16; ++row)
        {
            tables[0].m_rows.push_back(
                {std::to_string(row), Maybe(std::to_string(Pick(11) - 5)),
                 Maybe(std::to_string(Pick(601) - 300)),
                 Maybe(std::to_string((Pick(2) ? 1 : -1) * (3000000000LL + Pick(1000)))),
                 Maybe(Fraction(Pick(33) - 16, 4)), Maybe(Fraction(Pick(801) - 400, 8)),
                 Maybe(DecimalText(Pick(20001) - 10000)), Maybe(TEXTS[Pick(TEXT_COUNT)]),
                 Maybe(CHARS[Pick(5)]), Maybe(DATES[Pick(5)]), Maybe(TIMESTAMPS[Pick(5)]),
                 Maybe(std::to_string(Pick(2)))});
        }
        for (int row = 0; row < 10; ++row)
        {
            tables[1].m_rows.push_back({std::to_string(row), Maybe(std::to_string(Pick(18))),
                                        Maybe(TEXTS[Pick(TEXT_COUNT)]), Maybe(DecimalText(Pick(2001) - 1000)),
                                        Maybe(DATES[Pick(5)])});
        }
        return tables;
    }

    Statement Next()
    {
        Dual text;
        switch (Pick(21))
        {
        case 18:
        case 19:
        case 20:
            text = DeepMarkers();
            break;
        case 0:
        case 1:
        case 16:
            text = EnvProjection();
            break;
        case 2:
        case 17:
            text = EnvJoin();
            break;
        case 3:
            text = EnvGrouping();
            break;
        case 4:
            text = EnvBesideTable();
            break;
        case 5:
        case 6:
            text = Projection();
            break;
        case 7:
            text = CaseProjection();
            break;
        case 8:
            text = CastProjection();
            break;
        case 9:
            text = Join();
            break;
        case 10:
            text = Grouping();
            break;
        case 11:
            text = Distinct();
            break;
        case 12:
        case 13:
            text = Subquery();
            break;
        case 14:
            text = Union();
            break;
        default:
            text = MarkerProjection();
            break;
        }
        return Finish(text);
    }

private:
    // Text bound narrow (UTF-8) or wide (UTF-16).
    Dual TextMarker(const std::string& in_text) override
    {
        return Pick(2) ? WideTextMarker(in_text) : NarrowTextMarker(in_text);
    }

    // Beside an integer a fraction now and then.
    Dual ValueMarker(Kind in_kind) override
    {
        if ((Kind::INTEGER == in_kind) && (0 == Pick(3)))
        {
            return DoubleMarker((Pick(41) - 20) / 4.0);
        }
        return MarkerGenerator::ValueMarker(in_kind);
    }

    Expression ColumnOf(const Column* in_columns, std::size_t in_count, Kind in_kind)
    {
        for (;;)
        {
            const Column& column = in_columns[Pick(static_cast<int>(in_count))];
            if ((column.m_kind == in_kind) || (IsNumber(in_kind) && IsNumber(column.m_kind)))
            {
                return {Dual(column.m_name), column.m_kind};
            }
        }
    }

    // A number of #ea: a column (BIGINT only alone, rule overflow), a literal, a marker, arithmetic
    // or a function.
    Expression Number(int in_depth)
    {
        switch ((in_depth <= 0) ? Pick(4) : Pick(9))
        {
        case 0:
        case 1:
        {
            static const Column small[] = {EA[0], EA[1], EA[2], EA[4], EA[5], EA[6]};
            const Column& column = small[Pick(6)];
            return {Dual(column.m_name), column.m_kind};
        }
        case 2:
            return Literal(2);
        case 3:
            return NumericMarker();
        case 4:
        case 5:
        case 6:
            return Arithmetic(in_depth);
        default:
            return NumericFunction(in_depth);
        }
    }

    Expression Arithmetic(int in_depth)
    {
        const Expression left = Number(in_depth - 1);
        const Expression right = Number(in_depth - 1);
        static const char* const operators[] = {"+", "-", "*", "/"};
        const std::string op = operators[Pick(4)];
        if ("/" == op)
        {
            // Rule division: a fraction on both roads and in SQLite, never a zero divisor, four places.
            return {Dual("{fn ROUND(" + left.m_text.m_odbc + " * 1.0 / NULLIF(" + right.m_text.m_odbc +
                             ", 0), 4)}",
                         "round((" + left.m_text.m_sqlite + ") * 1.0 / NULLIF(" + right.m_text.m_sqlite +
                             ", 0), 4)"),
                    Kind::APPROXIMATE};
        }
        return {"(" + left.m_text + " " + op + " " + right.m_text + ")", Wider(left.m_kind, right.m_kind)};
    }

    Expression NumericFunction(int in_depth)
    {
        const Expression x = Number(in_depth - 1);
        switch (Pick(6))
        {
        case 0:
            return {Dual("{fn ABS(" + x.m_text.m_odbc + ")}", "abs(" + x.m_text.m_sqlite + ")"), x.m_kind};
        case 1:
            return {Dual("{fn FLOOR(" + x.m_text.m_odbc + ")}", "floor(" + x.m_text.m_sqlite + ")"),
                    Kind::INTEGER};
        case 2:
            return {Dual("{fn CEILING(" + x.m_text.m_odbc + ")}", "ceil(" + x.m_text.m_sqlite + ")"),
                    Kind::INTEGER};
        case 3:
            return {Dual("{fn ROUND(" + x.m_text.m_odbc + ", 1)}", "round(" + x.m_text.m_sqlite + ", 1)"),
                    x.m_kind};
        case 4:
        {
            // MOD of integers only: the remainder with the dividend's sign on both sides.
            const Expression n = ColumnOf(EA, 3, Kind::INTEGER);
            return {Dual("{fn MOD(" + n.m_text.m_odbc + ", 7)}", "(" + n.m_text.m_sqlite + " % 7)"),
                    Kind::INTEGER};
        }
        default:
            return {Dual("{fn SIGN(" + x.m_text.m_odbc + ")}", "sign(" + x.m_text.m_sqlite + ")"),
                    Kind::INTEGER};
        }
    }

    // ZevoQL has no LEFT, RIGHT or INSERT (rule LEFT): a statement over temporary tables only that
    // holds one would go to Zevo and fail there, so they are written over the environment table.
    static bool IsEnvironmentColumn(const char* in_column)
    {
        return std::string::npos != std::string(in_column).find("ENV");
    }

    // A text of in_column (v, c, bv, ENVVALUE...), a literal, a marker or a string function of one.
    Expression String(int in_depth, const char* in_column)
    {
        switch ((in_depth <= 0) ? Pick(3) : Pick(12))
        {
        case 0:
        case 1:
            return {Dual(in_column), Kind::TEXT};
        case 2:
            return {Pick(2) ? Dual(SqliteText(TEXTS[Pick(TEXT_COUNT)])) : MarkerOf(Kind::TEXT), Kind::TEXT};
        case 3:
        {
            const Expression x = String(in_depth - 1, in_column);
            return {Dual("{fn UCASE(" + x.m_text.m_odbc + ")}", SqliteUpper(x.m_text.m_sqlite)), Kind::TEXT};
        }
        case 4:
        {
            const Expression x = String(in_depth - 1, in_column);
            return {Dual("{fn LCASE(" + x.m_text.m_odbc + ")}", SqliteLower(x.m_text.m_sqlite)), Kind::TEXT};
        }
        case 5:
        {
            const Expression x = String(in_depth - 1, in_column);
            const Expression y = String(in_depth - 1, in_column);
            return {Dual("{fn CONCAT(" + x.m_text.m_odbc + ", " + y.m_text.m_odbc + ")}",
                         "(" + x.m_text.m_sqlite + " || " + y.m_text.m_sqlite + ")"),
                    Kind::TEXT};
        }
        case 6:
        {
            // Positions from 1, lengths from 0 (rule SUBSTRING).
            const Expression x = String(in_depth - 1, in_column);
            const std::string start = std::to_string(1 + Pick(3));
            const std::string length = std::to_string(Pick(3));
            return {Dual("{fn SUBSTRING(" + x.m_text.m_odbc + ", " + start + ", " + length + ")}",
                         "substr(" + x.m_text.m_sqlite + ", " + start + ", " + length + ")"),
                    Kind::TEXT};
        }
        case 7:
        {
            if (!IsEnvironmentColumn(in_column))
            {
                return String(in_depth - 1, in_column);
            }
            const Expression x = String(in_depth - 1, in_column);
            const std::string count = std::to_string(1 + Pick(3));
            if (Pick(2))
            {
                return {Dual("{fn LEFT(" + x.m_text.m_odbc + ", " + count + ")}",
                             "substr(" + x.m_text.m_sqlite + ", 1, " + count + ")"),
                        Kind::TEXT};
            }
            return {Dual("{fn RIGHT(" + x.m_text.m_odbc + ", " + count + ")}",
                         "substr(" + x.m_text.m_sqlite + ", -" + count + ")"),
                    Kind::TEXT};
        }
        case 8:
        {
            if (!IsEnvironmentColumn(in_column))
            {
                return String(in_depth - 1, in_column);
            }
            const Expression x = String(in_depth - 1, in_column);
            const std::string start = std::to_string(1 + Pick(3));
            const std::string count = std::to_string(Pick(3));
            const Dual inserted = Pick(2) ? Dual("'é'") : MarkerOf(Kind::TEXT);
            return {Dual("{fn INSERT(" + x.m_text.m_odbc + ", " + start + ", " + count + ", " +
                             inserted.m_odbc + ")}",
                         "(substr(" + x.m_text.m_sqlite + ", 1, " + start + " - 1) || " + inserted.m_sqlite +
                             " || substr(" + x.m_text.m_sqlite + ", " + start + " + " + count + "))"),
                    Kind::TEXT};
        }
        case 9:
        {
            static const char* const sought[] = {"é", "日", "b", "'", "a"};
            const Expression x = String(in_depth - 1, in_column);
            const std::string what = SqliteText(sought[Pick(5)]);
            return {Dual("{fn REPLACE(" + x.m_text.m_odbc + ", " + what + ", 'XY')}",
                         "replace(" + x.m_text.m_sqlite + ", " + what + ", 'XY')"),
                    Kind::TEXT};
        }
        case 10:
        {
            const Expression x = String(in_depth - 1, in_column);
            return {Dual("{fn LTRIM(" + x.m_text.m_odbc + ")}", "ltrim(" + x.m_text.m_sqlite + ", ' ')"),
                    Kind::TEXT};
        }
        default:
        {
            const Expression x = String(in_depth - 1, in_column);
            return {Dual("{fn RTRIM(" + x.m_text.m_odbc + ")}", "rtrim(" + x.m_text.m_sqlite + ", ' ')"),
                    Kind::TEXT};
        }
        }
    }

    // A whole number from text: LENGTH, LOCATE with two and three arguments.
    Expression CountOfText(const char* in_column)
    {
        static const char* const sought[] = {"é", "日", "b", "t", ""};
        const Expression x = String(1, in_column);
        const std::string what = SqliteText(sought[Pick(5)]);
        switch (Pick(4))
        {
        case 0:
            // LENGTH leaves trailing blanks out (rule trailing blanks).
            return {
                Dual("{fn LENGTH(" + x.m_text.m_odbc + ")}", "length(rtrim(" + x.m_text.m_sqlite + ", ' '))"),
                Kind::INTEGER};
        case 1:
            return {Dual("{fn LOCATE(" + what + ", " + x.m_text.m_odbc + ")}",
                         "instr(" + x.m_text.m_sqlite + ", " + what + ")"),
                    Kind::INTEGER};
        case 2:
        {
            // SQLite's instr has no start: its side searches the rest of the text. An empty text
            // sought from a start beyond the value is 0 in ZevoQL (rule LOCATE): never sought so.
            const std::string what = SqliteText(sought[Pick(4)]);
            const std::string start = std::to_string(1 + Pick(3));
            const std::string rest = "substr(" + x.m_text.m_sqlite + ", " + start + ")";
            return {Dual("{fn LOCATE(" + what + ", " + x.m_text.m_odbc + ", " + start + ")}",
                         "(CASE WHEN instr(" + rest + ", " + what + ") > 0 THEN instr(" + rest + ", " + what +
                             ") + " + start + " - 1 ELSE instr(" + rest + ", " + what + ") END)"),
                    Kind::INTEGER};
        }
        default:
            return {Dual("{fn LOCATE(" + what + ", " + x.m_text.m_odbc + ", 1)}",
                         "instr(" + x.m_text.m_sqlite + ", " + what + ")"),
                    Kind::INTEGER};
        }
    }

    // Texts compare without their trailing blanks (rule trailing blanks); SQLite's side says so.
    Dual TextComparison(const Expression& in_left, const Expression& in_right)
    {
        const std::string op = Comparison();
        return Dual(in_left.m_text.m_odbc + " " + op + " " + in_right.m_text.m_odbc,
                    "rtrim(" + in_left.m_text.m_sqlite + ", ' ') " + op + " rtrim(" +
                        in_right.m_text.m_sqlite + ", ' ')");
    }

    // A condition over #ea.
    Dual Condition(int in_depth = 1)
    {
        switch ((in_depth <= 0) ? Pick(8) : Pick(11))
        {
        case 0:
        case 1:
        {
            const Expression left = Number(1);
            return left.m_text + " " + Comparison() + " " + Number(0).m_text;
        }
        case 2:
            return TextComparison(String(1, Pick(2) ? "v" : "c"), String(0, "v"));
        case 3:
        {
            const std::string date = DATES[Pick(5)];
            const Expression moment =
                Pick(2) ? Expression{Dual("dt"), Kind::DATE}
                        : Expression{Dual("{d '" + date + "'}", SqliteText(date)), Kind::DATE};
            return moment.m_text + " " + Comparison() + " " + (Pick(2) ? MarkerOf(Kind::DATE) : Dual("dt"));
        }
        case 4:
        {
            static const char* const patterns[] = {"a%", "%é%", "_t_", "a_b", "%'%", "%", "__"};
            const Dual pattern =
                Pick(3) ? Dual(SqliteText(patterns[Pick(7)])) : TextMarker(patterns[Pick(7)]);
            return Dual(Pick(2) ? "v" : "c") + (Pick(4) ? " LIKE " : " NOT LIKE ") + pattern;
        }
        case 5:
        {
            static const char* const columns[] = {"k", "m", "v", "dt", "ts", "b", "c", "d"};
            return Dual(columns[Pick(8)]) + (Pick(2) ? " IS NULL" : " IS NOT NULL");
        }
        case 6:
        {
            const Expression x = ColumnOf(EA, 7, Kind::INTEGER);
            const Kind kind = (Kind::INTEGER == x.m_kind) ? Kind::INTEGER : x.m_kind;
            return x.m_text + (Pick(2) ? " BETWEEN " : " NOT BETWEEN ") + MarkerOf(kind) + " AND " +
                   MarkerOf(kind);
        }
        case 7:
        {
            if (Pick(2))
            {
                return Dual("v") + (Pick(2) ? " IN (" : " NOT IN (") + MarkerOf(Kind::TEXT) + ", " +
                       SqliteText(TEXTS[Pick(TEXT_COUNT)]) + ", " + MarkerOf(Kind::TEXT) + ")";
            }
            const Expression x = ColumnOf(EA, 3, Kind::INTEGER);
            return x.m_text + (Pick(2) ? " IN (" : " NOT IN (") + MarkerOf(Kind::INTEGER) + ", " +
                   std::to_string(Pick(5)) + ", " + MarkerOf(Kind::INTEGER) + ")";
        }
        case 8:
            return "(" + Condition(in_depth - 1) + (Pick(2) ? " AND " : " OR ") + Condition(in_depth - 1) +
                   ")";
        case 9:
            return "NOT (" + Condition(in_depth - 1) + " AND " + Condition(in_depth - 1) + ")";
        default:
            return "NOT (" + Condition(in_depth - 1) + ")";
        }
    }

    // A select-list item of #ea of any kind.
    Expression Item()
    {
        switch (Pick(8))
        {
        case 0:
        case 1:
            return Number(2);
        case 2:
        case 3:
            return String(2, Pick(3) ? "v" : "c");
        case 4:
            return CountOfText(Pick(2) ? "v" : "c");
        case 5:
            return {Dual("dt"), Kind::DATE};
        case 6:
        {
            static const char* const fields[] = {"YEAR", "MONTH", "DAYOFMONTH"};
            static const char* const formats[] = {"%Y", "%m", "%d"};
            const int field = Pick(3);
            const char* column = Pick(2) ? "dt" : "ts";
            return {Dual(std::string("{fn ") + fields[field] + "(" + column + ")}",
                         std::string("CAST(strftime('") + formats[field] + "', " + column + ") AS INTEGER)"),
                    Kind::INTEGER};
        }
        default:
        {
            static const char* const columns[] = {"ts", "b", "g", "ti", "r"};
            return {Dual(columns[Pick(5)]), Kind::INTEGER};
        }
        }
    }

    Dual Where() { return Pick(3) ? " WHERE " + Condition() : Dual(); }

    Dual Projection()
    {
        Dual list = Item().m_text;
        for (int more = Pick(3); more > 0; --more)
        {
            list = list + ", " + Item().m_text;
        }
        return "SELECT k, " + list + " FROM \"#ea\"" + Where();
    }

    // Searched and simple CASE, the branches of one kind.
    Dual CaseProjection()
    {
        const bool numeric = Pick(2);
        const Dual expression = CaseOf([&]() { return numeric ? Number(1).m_text : String(1, "v").m_text; },
                                       [&]() { return Condition(0); });
        return "SELECT k, " + expression + " FROM \"#ea\"" + Where();
    }

    // CAST to DECIMAL(p,s) and NUMERIC(p,s) (values that fit), to doubles and to text.
    Dual CastProjection()
    {
        Dual list;
        for (int item = 0; item < 2 + Pick(2); ++item)
        {
            list = list + ", ";
            switch (Pick(5))
            {
            case 0:
            {
                // Cut toward zero (rule CAST): SQLite's side cuts the hundredths as integers.
                static const char* const cut[] = {"(CAST(round(m * 100) AS INTEGER) / 100)",
                                                  "((CAST(round(m * 100) AS INTEGER) / 10) / 10.0)", "m"};
                const int scale = Pick(3);
                const std::string type = Pick(2) ? "DECIMAL" : "NUMERIC";
                list = list + Dual("CAST(m AS " + type + "(" + std::to_string(6 + scale) + "," +
                                       std::to_string(scale) + "))",
                                   cut[scale]);
                break;
            }
            case 1:
                list = list + Dual("CAST(d AS DECIMAL(8,3))", "round(d, 3)");
                break;
            case 2:
                list = list + Dual("CAST(ti AS DECIMAL(4,1))", "ti");
                break;
            case 3:
                list = list + Dual("CAST(s AS VARCHAR)", "CAST(s AS TEXT)");
                break;
            default:
                list = list + Dual("CAST(k AS DOUBLE) + CAST(" + std::string("ti AS DOUBLE)"),
                                   "CAST(k AS REAL) + CAST(ti AS REAL)");
                break;
            }
        }
        return "SELECT k" + list + " FROM \"#ea\"" + Where();
    }

    // Joins of the two tables, inner and left outer.
    Dual Join()
    {
        const std::string kind = Pick(2) ? " INNER JOIN " : " LEFT OUTER JOIN ";
        Dual where;
        switch (Pick(4))
        {
        case 0:
            where = " WHERE bm < " + MarkerOf(Kind::DECIMAL);
            break;
        case 1:
            where = " WHERE " + TextComparison({Dual("v"), Kind::TEXT}, {Dual("bv"), Kind::TEXT});
            break;
        case 2:
            where = " WHERE NOT (bv = " + MarkerOf(Kind::TEXT) + " AND k > " + MarkerOf(Kind::INTEGER) + ")";
            break;
        default:
            break;
        }
        return "SELECT k, bk, " + Number(1).m_text + ", bv, bm, bd FROM \"#ea\"" + kind +
               "\"#eb\" ON k = bx" + where;
    }

    // GROUP BY with each aggregate, HAVING over one of them.
    Dual Grouping()
    {
        static const char* const keys[] = {"ti", "v", "c", "dt", "b", "{fn MOD(k, 3)}"};
        static const char* const sqliteKeys[] = {"ti", "v", "c", "dt", "b", "(k % 3)"};
        const int key = Pick(6);
        const Expression x = Number(1);
        Dual aggregates;
        switch (Pick(5))
        {
        case 0:
            aggregates = Dual("COUNT(*), COUNT(v), COUNT(DISTINCT ti)");
            break;
        case 1:
            aggregates = "SUM(" + x.m_text + "), MIN(" + x.m_text + "), MAX(" + x.m_text + ")";
            break;
        case 2:
            // AVG of doubles only, and of decimals rounded (rule AVG).
            aggregates = Dual("AVG(d), {fn ROUND(AVG(m), 2)}, SUM(DISTINCT s)",
                              "AVG(d), round(AVG(m), 2), SUM(DISTINCT s)");
            break;
        case 3:
            aggregates = Dual("MIN(v), MAX(c), MIN(dt), MAX(ts)");
            break;
        default:
            aggregates = Dual("COUNT(DISTINCT v), MAX(") + String(1, "v").m_text + ")";
            break;
        }
        Dual having;
        if (Pick(2))
        {
            having = Dual(" HAVING COUNT(*) > ") + MarkerOf(Kind::INTEGER);
        }
        return Dual(std::string("SELECT ") + keys[key] + ", ",
                    std::string("SELECT ") + sqliteKeys[key] + ", ") +
               aggregates + " FROM \"#ea\"" + Where() +
               Dual(std::string(" GROUP BY ") + keys[key], std::string(" GROUP BY ") + sqliteKeys[key]) +
               having;
    }

    Dual Distinct()
    {
        switch (Pick(4))
        {
        case 0:
            return "SELECT DISTINCT v, b FROM \"#ea\"" + Where();
        case 1:
            return "SELECT DISTINCT " + CountOfText("v").m_text + " FROM \"#ea\"";
        case 2:
            return Dual("SELECT DISTINCT c, dt FROM \"#ea\"") + Where();
        default:
            return "SELECT COUNT(DISTINCT " + String(1, "v").m_text + "), COUNT(DISTINCT m) FROM \"#ea\"" +
                   Where();
        }
    }

    // IN, NOT IN, EXISTS (correlated) and scalar subqueries over #eb.
    Dual Subquery()
    {
        switch (Pick(5))
        {
        case 0:
            return "SELECT k, v FROM \"#ea\" WHERE k IN (SELECT bx FROM \"#eb\" WHERE bm > " +
                   MarkerOf(Kind::DECIMAL) + ")";
        case 1:
            return Dual("SELECT k FROM \"#ea\" WHERE k NOT IN (SELECT bx FROM \"#eb\" WHERE bx IS NOT NULL)");
        case 2:
            return "SELECT k, m FROM \"#ea\" WHERE " + Dual(Pick(2) ? "" : "NOT ") +
                   "EXISTS (SELECT 1 FROM \"#eb\" WHERE bx = k AND bv <> " + MarkerOf(Kind::TEXT) + ")";
        case 3:
            return Dual("SELECT k, (SELECT MAX(bm) FROM \"#eb\" WHERE bx = k) FROM \"#ea\"") + Where();
        default:
            return "SELECT bk, bv FROM \"#eb\" WHERE bv IN (SELECT v FROM \"#ea\" WHERE " + Condition(0) +
                   ")";
        }
    }

    Dual Union()
    {
        const std::string operation = Pick(2) ? " UNION " : " UNION ALL ";
        switch (Pick(3))
        {
        case 0:
            return "SELECT v FROM \"#ea\" WHERE " + Condition(0) + operation + "SELECT bv FROM \"#eb\"";
        case 1:
            return "SELECT k, m FROM \"#ea\"" + Where() + operation +
                   "SELECT bk, bm FROM \"#eb\" WHERE bk < " + MarkerOf(Kind::INTEGER);
        default:
            return "SELECT ENVVALUE FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY LIKE 'dq.t%'" +
                   Dual(operation) + "SELECT bv FROM \"#eb\"";
        }
    }

    // Markers in the select list: alone (a text bound narrow or wide reads as itself), in
    // arithmetic beside a column of their kind, and such arithmetic under COALESCE or NULLIF.
    Dual MarkerProjection()
    {
        Dual list = MarkerOf(Kind::TEXT);
        switch (Pick(5))
        {
        case 0:
            list = list + ", m + " + MarkerOf(Kind::DECIMAL);
            break;
        case 1:
            list = list + ", d * " + MarkerOf(Kind::APPROXIMATE);
            break;
        case 2:
        {
            static const char* const operators[] = {" * ", " + ", " - "};
            const std::string op = operators[Pick(3)];
            const Dual arithmetic = "m" + op + MarkerOf(Kind::DECIMAL);
            list = list + ", COALESCE(" + arithmetic + ", m), COALESCE(" + arithmetic + Dual(", 0)");
            break;
        }
        case 3:
        {
            const Dual arithmetic = "k * " + MarkerOf(Pick(2) ? Kind::DECIMAL : Kind::INTEGER);
            list = list + ", NULLIF(" + arithmetic + ", 0), COALESCE(NULLIF(" + arithmetic + ", 0), k)";
            break;
        }
        default:
            list = list + ", k - " + MarkerOf(Kind::INTEGER);
            break;
        }
        return "SELECT k, " + list + " FROM \"#ea\" WHERE k < " + std::to_string(2 + Pick(6));
    }

    // ---- Markers one level further in, over the environment table (always the engine's). ----

    // A value of in_kind (a number kind or TEXT) made of markers only: a marker, a COALESCE, NULLIF
    // or CASE of markers, or a numeric or text function of one. Numbers stay numbers (a text
    // function's LENGTH or LOCATE is INTEGER).
    Expression MarkerFed(Kind in_kind)
    {
        const bool isText = Kind::TEXT == in_kind;
        switch (Pick(6))
        {
        case 0:
        case 1:
            return {MarkerOf(in_kind), in_kind};
        case 2:
        {
            const Dual first = MarkerOf(in_kind);
            const Dual second = MarkerOf(in_kind);
            return {Dual("COALESCE(" + first.m_odbc + ", " + second.m_odbc + ")",
                         "coalesce(" + first.m_sqlite + ", " + second.m_sqlite + ")"),
                    in_kind};
        }
        case 3:
        {
            const Dual value = MarkerOf(in_kind);
            const std::string other =
                isText ? SqliteText(TEXTS[Pick(TEXT_COUNT)]) : std::to_string(Pick(5) - 2);
            return {Dual("NULLIF(" + value.m_odbc + ", " + other + ")",
                         "nullif(" + value.m_sqlite + ", " + other + ")"),
                    in_kind};
        }
        case 4:
        {
            const Dual test = MarkerOf(Kind::INTEGER);
            const Dual then = MarkerOf(in_kind);
            const Dual otherwise = MarkerOf(in_kind);
            return {"CASE WHEN " + test + " > 0 THEN " + then + " ELSE " + otherwise + " END", in_kind};
        }
        default:
            return isText ? MarkerTextFunction() : MarkerNumericFunction(in_kind);
        }
    }

    Expression MarkerNumericFunction(Kind in_kind)
    {
        const Dual x = MarkerOf(in_kind);
        switch (Pick(5))
        {
        case 0:
            return {Dual("{fn ABS(" + x.m_odbc + ")}", "abs(" + x.m_sqlite + ")"), in_kind};
        case 1:
            return {Dual("{fn SIGN(" + x.m_odbc + ")}", "sign(" + x.m_sqlite + ")"), Kind::INTEGER};
        case 2:
            return {Dual("{fn ROUND(" + x.m_odbc + ", 1)}", "round(" + x.m_sqlite + ", 1)"), in_kind};
        case 3:
            return {Dual("{fn FLOOR(" + x.m_odbc + ")}", "floor(" + x.m_sqlite + ")"), Kind::INTEGER};
        default:
            return {Dual("{fn CEILING(" + x.m_odbc + ")}", "ceil(" + x.m_sqlite + ")"), Kind::INTEGER};
        }
    }

    // The string functions the engine claims over a text marker (texts beyond the BMP among them).
    Expression MarkerTextFunction()
    {
        const Dual x = MarkerOf(Kind::TEXT);
        const std::string count = std::to_string(Pick(4));
        switch (Pick(9))
        {
        case 0:
            return {Dual("{fn LENGTH(" + x.m_odbc + ")}", "length(rtrim(" + x.m_sqlite + ", ' '))"),
                    Kind::INTEGER};
        case 1:
            return {Dual("{fn LEFT(" + x.m_odbc + ", " + count + ")}",
                         "substr(" + x.m_sqlite + ", 1, " + count + ")"),
                    Kind::TEXT};
        case 2:
            return {Dual("{fn RIGHT(" + x.m_odbc + ", " + count + ")}",
                         "(CASE WHEN " + count + " = 0 THEN '' ELSE substr(" + x.m_sqlite + ", -" + count +
                             ") END)"),
                    Kind::TEXT};
        case 3:
        {
            const std::string start = std::to_string(1 + Pick(3));
            return {Dual("{fn SUBSTRING(" + x.m_odbc + ", " + start + ", " + count + ")}",
                         "substr(" + x.m_sqlite + ", " + start + ", " + count + ")"),
                    Kind::TEXT};
        }
        case 4:
        {
            static const char* const sought[] = {"b", "😀", "é", "日"};
            const std::string text = SqliteText(sought[Pick(4)]);
            return {Dual("{fn LOCATE(" + text + ", " + x.m_odbc + ")}",
                         "instr(" + x.m_sqlite + ", " + text + ")"),
                    Kind::INTEGER};
        }
        case 5:
            return {Dual("{fn UCASE(" + x.m_odbc + ")}", SqliteUpper(x.m_sqlite)), Kind::TEXT};
        case 6:
            return {Dual("{fn LCASE(" + x.m_odbc + ")}", SqliteLower(x.m_sqlite)), Kind::TEXT};
        case 7:
            return {Dual("{fn CONCAT(" + x.m_odbc + ", '😀')}", "(" + x.m_sqlite + " || '😀')"), Kind::TEXT};
        default:
            return {Dual("{fn LTRIM(" + x.m_odbc + ")}", "ltrim(" + x.m_sqlite + ", ' ')"), Kind::TEXT};
        }
    }

    // A marker-fed value in a derived table, a scalar subquery or a UNION branch, with what reads it
    // above: aggregates, arithmetic, a string function.
    Dual DeepMarkers()
    {
        static const Kind kinds[] = {Kind::INTEGER, Kind::APPROXIMATE, Kind::DECIMAL, Kind::TEXT};
        const Kind kind = kinds[Pick(4)];
        const Expression value = MarkerFed(kind);
        const bool isNumber = IsNumber(value.m_kind);
        const Dual rows(" FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY LIKE 'dq.t%'");
        const Dual one(" FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'dq.t1'");
        // Above a text: its length, counted as the rule on trailing blanks counts it.
        auto over = [isNumber](const Dual& in_value)
        {
            return isNumber ? in_value + " + 1"
                            : Dual("{fn LENGTH(" + in_value.m_odbc + ")}",
                                   "length(rtrim(" + in_value.m_sqlite + ", ' '))");
        };
        switch (Pick(7))
        {
        case 5:
        case 6:
            return OperatorOverMarkerColumn();
        case 0:
            // Every row holds the same value: MAX and MIN are it, whatever orders the texts; what is
            // computed over them reads the aggregation's columns.
            return "SELECT COUNT(x.c), MAX(x.c), MIN(x.c)" +
                   Dual(isNumber ? ", SUM(x.c), MAX(x.c) + 1, MIN(x.c) * 2" : "") + " FROM (SELECT " +
                   value.m_text + " AS c" + rows + ") x";
        case 1:
            return "SELECT x.c, " + over(Dual("x.c")) + " FROM (SELECT " + value.m_text +
                   " AS c, ENVKEY AS k" + rows + ") x WHERE x.k <> 'dq.t2'";
        case 2:
        {
            const Dual scalar = "(SELECT " + value.m_text + one + ")";
            return "SELECT " + scalar + ", " + over(scalar) + rows;
        }
        case 3:
        {
            // A UNION branch beside a value of its kind: numbers aggregate, texts are listed.
            Expression other = MarkerFed(kind);
            while (IsNumber(other.m_kind) != isNumber)
            {
                other = MarkerFed(kind);
            }
            const Dual branches = "SELECT " + value.m_text + " AS c" + one + " UNION ALL SELECT " +
                                  other.m_text + Dual(" FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'dq.t3'");
            if (isNumber)
            {
                return "SELECT COUNT(x.c), MAX(x.c), MIN(x.c), SUM(x.c) FROM (" + branches + ") x";
            }
            return "SELECT x.c FROM (" + branches + ") x";
        }
        default:
            return "SELECT " + over("(SELECT " + value.m_text + one + ")") + ", ENVKEY" + rows;
        }
    }

    // An operator over a derived table's or a scalar subquery's column that a lone marker feeds,
    // which only the binding types: ||, CASE, COALESCE, comparisons, LIKE, IN and BETWEEN over a
    // text; arithmetic, CASE, comparisons, IN and BETWEEN over a number.
    Dual OperatorOverMarkerColumn()
    {
        const Dual rows(" FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY LIKE 'dq.t%'");
        const Dual one(" FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'dq.t1'");
        const bool isText = 0 != Pick(2);
        const Dual marker = MarkerOf(isText ? Kind::TEXT : Kind::INTEGER);
        const bool isScalar = 0 == Pick(3);
        const Dual column = isScalar ? "(SELECT " + marker + one + ")" : Dual("x.c");
        const Dual from = isScalar ? rows : " FROM (SELECT " + marker + " AS c, ENVKEY AS k" + rows + ") x";
        const Dual key = isScalar ? Dual("ENVKEY") : Dual("x.k");
        const std::string text = SqliteText(TEXTS[Pick(TEXT_COUNT)]);
        const std::string number = std::to_string(Pick(5) - 2);
        Dual value;
        Dual condition;
        switch (Pick(6))
        {
        case 0:
            value = isText ? column + " || " + text : column + " + " + number;
            break;
        case 1:
            value = isText ? "COALESCE(" + column + ", " + text + ")" : column + " * " + number;
            break;
        case 2:
            value = "CASE WHEN " + column + " = " + (isText ? text : number) + " THEN 'y' ELSE 'n' END";
            break;
        case 3:
            condition = isText ? TextComparison({column, Kind::TEXT}, {Dual(text), Kind::TEXT})
                               : column + " " + Comparison() + " " + number;
            break;
        case 4:
            condition = column + " IN (" + (isText ? text + ", 'a'" : number + ", 1") + ")";
            break;
        default:
            condition = isText ? column + " LIKE '%" + std::string(Pick(2) ? "a" : "é") + "%'"
                               : column + " BETWEEN " + number + " AND 2";
            break;
        }
        if (!value.m_odbc.empty())
        {
            return "SELECT " + key + ", " + value + from;
        }
        return "SELECT " + key + from + (isScalar ? " AND " : " WHERE ") + condition;
    }

    // ---- The environment table: always the engine's. ----

    // A condition over the environment table's columns (in_alias. before the names when given).
    Dual EnvCondition(const std::string& in_alias, int in_depth)
    {
        const std::string key = in_alias + "ENVKEY";
        const std::string value = in_alias + "ENVVALUE";
        switch ((in_depth <= 0) ? Pick(5) : Pick(7))
        {
        case 0:
        {
            static const char* const patterns[] = {"dq.t%", "dq.%", "dq._1", "%日%", "_t_", "a%", "%'%"};
            const char* column = Pick(3) ? value.c_str() : key.c_str();
            const Dual pattern =
                Pick(3) ? Dual(SqliteText(patterns[Pick(7)])) : TextMarker(patterns[Pick(7)]);
            return Dual(column) + " LIKE " + pattern;
        }
        case 1:
            return TextComparison(String(1, value.c_str()), String(0, value.c_str()));
        case 2:
            return Dual(key + " IN (") + MarkerOf(Kind::TEXT) + ", 'dq.t1', 'dq.t2', " + TextMarker("dq.t6") +
                   ")";
        case 3:
        {
            const Expression count = CountOfText(value.c_str());
            return count.m_text + " " + Comparison() + " " + IntegerMarker(Pick(5));
        }
        case 4:
            return Dual(value) + " BETWEEN " + MarkerOf(Kind::TEXT) + " AND " + MarkerOf(Kind::TEXT);
        case 5:
            return "(" + EnvCondition(in_alias, in_depth - 1) + (Pick(2) ? " AND " : " OR ") +
                   EnvCondition(in_alias, in_depth - 1) + ")";
        default:
            return "NOT (" + EnvCondition(in_alias, in_depth - 1) + " AND " +
                   EnvCondition(in_alias, in_depth - 1) + ")";
        }
    }

    Dual EnvProjection()
    {
        Dual list = String(2, "ENVVALUE").m_text;
        if (Pick(2))
        {
            list = list + ", " + CountOfText("ENVVALUE").m_text;
        }
        if (0 == Pick(3))
        {
            // The numeric rows only: their values read as numbers (rule environment values).
            const Dual number("CAST(ENVVALUE AS INTEGER)");
            return "SELECT ENVKEY, " + number + " + " + MarkerOf(Kind::INTEGER) + ", COALESCE(" + number +
                   " * " + MarkerOf(Kind::DECIMAL) + ", " + number + ")" +
                   Dual(", CAST(ENVVALUE AS DECIMAL(6,1)) FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY LIKE "
                        "'dq.i%'",
                        ", round(CAST(ENVVALUE AS REAL), 1) FROM env WHERE ENVKEY LIKE 'dq.i%'");
        }
        return "SELECT ENVKEY, " + list + Dual(" FROM ZEVO_SYSTEM.ZEVO_SYSTEM", " FROM env") +
               (Pick(4) ? " WHERE " + EnvCondition("", 1) : Dual());
    }

    // The table with itself: equal keys and a condition over both sides, an AND under a NOT.
    Dual EnvJoin()
    {
        Dual condition = "NOT (" + EnvCondition("a.", 0) + " AND " + EnvCondition("b.", 0) + ")";
        if (Pick(2))
        {
            condition = "(" + EnvCondition("a.", 0) + " OR " + EnvCondition("b.", 1) + ")";
        }
        return Dual("SELECT a.ENVKEY, b.ENVVALUE FROM ZEVO_SYSTEM.ZEVO_SYSTEM a, ZEVO_SYSTEM.ZEVO_SYSTEM b",
                    "SELECT a.ENVKEY, b.ENVVALUE FROM env a, env b") +
               " WHERE a.ENVKEY = b.ENVKEY AND " + condition;
    }

    Dual EnvGrouping()
    {
        // Keys over the table's columns (a GROUP BY key holds no marker and reads a column).
        const Dual keys[] = {
            Dual("{fn LENGTH(ENVVALUE)}", "length(rtrim(ENVVALUE, ' '))"),
            Dual("{fn LOCATE('t', ENVVALUE)}", "instr(ENVVALUE, 't')"),
            Dual("{fn LEFT(ENVKEY, 4)}", "substr(ENVKEY, 1, 4)"),
            Dual("{fn UCASE({fn RIGHT(ENVVALUE, 1)})}", SqliteUpper("substr(ENVVALUE, -1)"))};
        const Dual key = keys[Pick(4)];
        Dual statement = "SELECT " + key +
                         ", COUNT(*), MIN(ENVKEY), MAX(ENVVALUE), COUNT(DISTINCT {fn LCASE(ENVVALUE)})" +
                         Dual(" FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY LIKE 'dq.%' GROUP BY ",
                              " FROM env WHERE ENVKEY LIKE 'dq.%' GROUP BY ") +
                         key;
        statement.m_sqlite = std::regex_replace(
            statement.m_sqlite, std::regex("\\{fn LCASE\\(ENVVALUE\\)\\}"), SqliteLower("ENVVALUE"));
        if (Pick(2))
        {
            statement = statement + " HAVING COUNT(*) >= " + MarkerOf(Kind::INTEGER);
        }
        return statement;
    }

    // The environment table beside a temporary table: a join on text, IN and EXISTS subqueries.
    Dual EnvBesideTable()
    {
        switch (Pick(3))
        {
        case 0:
            return Dual("SELECT e.ENVKEY, a.k, a.c FROM ZEVO_SYSTEM.ZEVO_SYSTEM e, \"#ea\" a",
                        "SELECT e.ENVKEY, a.k, a.c FROM env e, ea a") +
                   " WHERE e.ENVVALUE = a.v AND " + Condition(0);
        case 1:
            return Dual("SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVVALUE ",
                        "SELECT ENVKEY FROM env WHERE ENVVALUE ") +
                   Dual(Pick(2) ? "IN" : "NOT IN") + " (SELECT bv FROM \"#eb\" WHERE bv IS NOT NULL)";
        default:
            return Dual("SELECT bk, bv FROM \"#eb\" WHERE EXISTS (SELECT 1 FROM ZEVO_SYSTEM.ZEVO_SYSTEM "
                        "WHERE ",
                        "SELECT bk, bv FROM eb WHERE EXISTS (SELECT 1 FROM env WHERE ") +
                   "ENVVALUE = bv AND " + EnvCondition("", 0) + ")";
        }
    }

    Statement Finish(const Dual& in_text)
    {
        Statement statement = Finished(in_text);
        // SQLite names the tables without the quotes and the mark of a temporary table.
        statement.m_sqlite = std::regex_replace(statement.m_sqlite, std::regex("\"#(e[ab])\""), "$1");
        statement.m_sqlite =
            std::regex_replace(statement.m_sqlite, std::regex("ZEVO_SYSTEM\\.ZEVO_SYSTEM"), "env");
        statement.m_odbc = WithBlockComments(statement.m_odbc, m_commentRandom);
        return statement;
    }

    std::mt19937 m_commentRandom;
};

// Both sides' cells are compared by the differential runners' one comparer (CellComparer.h):
// numbers by value to 12 digits (below 1 to 12 places), timestamps without the trailing zeros of
// their fraction, and a midnight as its date (rule DATE: a statement may take the translated road,
// which reads Zevo's DATE as a midnight, or the engine's, which keeps it a date).
const Korva::EngineCases::CellComparer COMPARER(Korva::EngineCases::CellRules{true});

// A literal of a cell for the INSERT that fills a temporary table.
std::string InsertLiteral(const CaseCell& in_cell, Kind in_kind)
{
    if (!in_cell)
    {
        return "NULL";
    }
    switch (in_kind)
    {
    case Kind::TEXT:
        return SqliteText(*in_cell);
    case Kind::DATE:
        return "{d '" + *in_cell + "'}";
    case Kind::TIMESTAMP:
        return "{ts '" + *in_cell + "'}";
    default:
        return *in_cell;
    }
}

class EngineRoadDifferentialTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    EngineRoadDifferentialTest()
        : m_seed(Setting("ZEVO_ENGINE_DIFF_SEED", 83)), m_generator(m_seed), m_tables(m_generator.Tables()),
          m_sendRandom(static_cast<std::mt19937::result_type>(m_seed + 2))
    {
    }

    // How a statement's values reach the driver.
    enum SendWay
    {
        SEND_BOUND,
        SEND_ONE_PIECE,
        SEND_PIECES
    };

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        ZevoDriverManagerFixture::SetUp();
        std::string settings =
            "UseNativeQuery=0;WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort()) +
            ";";
        for (const EnvSetting& setting : ENV)
        {
            settings += std::string("SSP_") + setting.m_key + "=" + setting.m_value + ";";
        }
        std::string failure;
        ASSERT_TRUE(
            EngineRoadText::ConnectUtf8(m_connection,
                                        "DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" +
                                            std::to_string(m_server.Port()) + ";" + settings,
                                        m_statement, failure))
            << failure;
        const Column* const columns[] = {EA, EB};
        const std::size_t counts[] = {sizeof(EA) / sizeof(EA[0]), sizeof(EB) / sizeof(EB[0])};
        for (std::size_t t = 0; t < m_tables.size(); ++t)
        {
            std::string create = "CREATE /* c */ TABLE \"#" + m_tables[t].m_sql + "\" /* c */ (";
            std::string insert = "INSERT /* c */ INTO \"#" + m_tables[t].m_sql + "\" /* c */ VALUES ";
            for (std::size_t c = 0; c < counts[t]; ++c)
            {
                create += std::string(c ? ", " : "") + columns[t][c].m_name + " " + columns[t][c].m_zevoType;
            }
            for (std::size_t r = 0; r < m_tables[t].m_rows.size(); ++r)
            {
                insert += r ? ", (" : "(";
                for (std::size_t c = 0; c < counts[t]; ++c)
                {
                    insert += (c ? ", " : "") + InsertLiteral(m_tables[t].m_rows[r][c], columns[t][c].m_kind);
                }
                insert += ")";
            }
            ASSERT_TRUE(SQL_SUCCEEDED(EngineRoadText::ExecuteUtf8(m_statement, create + ")")))
                << Diagnostic(SQL_HANDLE_STMT, m_statement);
            SQLFreeStmt(m_statement, SQL_CLOSE);
            ASSERT_TRUE(SQL_SUCCEEDED(EngineRoadText::ExecuteUtf8(m_statement, insert)))
                << insert << "\n"
                << Diagnostic(SQL_HANDLE_STMT, m_statement);
            SQLFreeStmt(m_statement, SQL_CLOSE);
            m_sqlite.Load(m_tables[t]);
        }
        // SQLite's copy of the environment table: every row the driver lists, read wide; the rows
        // set through SSP_ keys must read back as they were set.
        EngineCase env;
        env.m_sql = "env";
        env.m_columns = {{"ENVKEY", "VARCHAR(255)"}, {"ENVVALUE", "VARCHAR(255)"}};
        ASSERT_TRUE(RunDriver({"SELECT ENVKEY, ENVVALUE FROM ZEVO_SYSTEM.ZEVO_SYSTEM", "", {}}, 1, env.m_rows,
                              m_failure))
            << m_failure;
        for (const EnvSetting& setting : ENV)
        {
            const CaseRow row{CaseCell(setting.m_key), CaseCell(setting.m_value)};
            EXPECT_EQ(1, std::count(env.m_rows.begin(), env.m_rows.end(), row)) << setting.m_key;
        }
        m_sqlite.Load(env);
        // ODBC's LIKE tells letter cases apart; SQLite's does only when asked.
        m_sqlite.Query("PRAGMA case_sensitive_like = ON");
        m_server.ClearRecords();
    }

    // Runs the statement through the driver, each cell read narrow (in_read 0), wide (1) or by
    // turns (2); false with out_failure saying what went wrong (a refusal, a warning, a cut).
    bool RunDriver(const Statement& in_statement, int in_read, std::vector<CaseRow>& out_rows,
                   std::string& out_failure)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        SQLRETURN result = EngineRoadText::PrepareUtf8(m_statement, in_statement.m_odbc);
        std::vector<Parameter> parameters = in_statement.m_parameters;
        std::vector<SQLLEN> lengths(parameters.size(), 0);
        const bool isAtExecution = SEND_BOUND != m_sendWay;
        for (std::size_t p = 0; SQL_SUCCEEDED(result) && (p < parameters.size()); ++p)
        {
            Binding& value = parameters[p].m_binding;
            const bool text = (SQL_C_CHAR == value.m_cType) || (SQL_C_WCHAR == value.m_cType);
            lengths[p] = isAtExecution            ? SQL_DATA_AT_EXEC
                         : parameters[p].m_isNull ? SQL_NULL_DATA
                         : text                   ? static_cast<SQLLEN>(value.m_bytes.size())
                                                  : 0;
            // Sent at execution, the buffer pointer is the token SQLParamData gives back.
            SQLPOINTER data = isAtExecution ? reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(p + 1))
                                            : static_cast<SQLPOINTER>(value.m_bytes.data());
            result = SQLBindParameter(m_statement, static_cast<SQLUSMALLINT>(p + 1), SQL_PARAM_INPUT,
                                      value.m_cType, value.m_sqlType, value.m_size, value.m_digits, data,
                                      static_cast<SQLLEN>(value.m_bytes.size()), &lengths[p]);
        }
        if (SQL_SUCCEEDED(result))
        {
            result = SQLExecute(m_statement);
        }
        if (isAtExecution && (SQL_NEED_DATA == result))
        {
            result = SendAtExecution(parameters, out_failure);
        }
        if (SQL_SUCCESS != result)
        {
            out_failure = "execute answered " + std::to_string(result) + ": " +
                          Diagnostic(SQL_HANDLE_STMT, m_statement);
            return false;
        }
        SQLSMALLINT count = 0;
        SQLNumResultCols(m_statement, &count);
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            CaseRow row;
            for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(count); ++c)
            {
                const bool wide = (1 == in_read) || ((2 == in_read) && (0 == c % 2));
                SQLRETURN got = SQL_SUCCESS;
                const CaseCell cell = EngineRoadText::ReadCell(m_statement, c, wide, got);
                if (SQL_SUCCESS != got)
                {
                    out_failure = "column " + std::to_string(c) + (wide ? " (wide)" : " (narrow)") +
                                  " of row " + std::to_string(out_rows.size() + 1) + " read with " +
                                  std::to_string(got) + ": " + Diagnostic(SQL_HANDLE_STMT, m_statement);
                    return false;
                }
                row.push_back(cell);
            }
            out_rows.push_back(row);
        }
        if (SQL_NO_DATA != result)
        {
            out_failure =
                "fetch answered " + std::to_string(result) + ": " + Diagnostic(SQL_HANDLE_STMT, m_statement);
            return false;
        }
        return true;
    }

    // Answers SQLParamData's requests with the values, text in pieces when m_sendWay asks; the
    // answer of the last SQLParamData, or of the SQLPutData that failed.
    SQLRETURN SendAtExecution(std::vector<Parameter>& io_parameters, std::string& out_failure)
    {
        SQLRETURN result = SQL_NEED_DATA;
        SQLPOINTER token = nullptr;
        while (SQL_NEED_DATA == (result = SQLParamData(m_statement, &token)))
        {
            const std::size_t index = static_cast<std::size_t>(reinterpret_cast<std::intptr_t>(token)) - 1;
            if (index >= io_parameters.size())
            {
                out_failure = "SQLParamData gave an unknown token";
                return SQL_ERROR;
            }
            Binding& value = io_parameters[index].m_binding;
            char* bytes = value.m_bytes.data();
            const SQLLEN size = static_cast<SQLLEN>(value.m_bytes.size());
            const bool text = (SQL_C_CHAR == value.m_cType) || (SQL_C_WCHAR == value.m_cType);
            SQLRETURN put = SQL_SUCCESS;
            if (io_parameters[index].m_isNull)
            {
                put = SQLPutData(m_statement, nullptr, SQL_NULL_DATA);
            }
            else if ((SEND_ONE_PIECE == m_sendWay) || !text)
            {
                put = SQLPutData(m_statement, bytes, size);
            }
            else
            {
                // A UTF-16 unit or a byte at a time: a narrow character beyond ASCII comes in pieces.
                const SQLLEN unit = (SQL_C_WCHAR == value.m_cType) ? 2 : 1;
                put = SQLPutData(m_statement, bytes, 0);
                for (SQLLEN at = 0; (SQL_SUCCESS == put) && (at < size); at += unit)
                {
                    put = SQLPutData(m_statement, bytes + at, unit);
                }
            }
            if (SQL_SUCCESS != put)
            {
                return put;
            }
        }
        return result;
    }

    // Whether the statement just run went to Zevo as generated text rather than being answered by
    // the engine, which asks the server only for the temporary tables' rows.
    bool WentToZevo()
    {
        bool translated = false;
        for (const std::string& statement : Statements())
        {
            static const std::regex read(R"(^\s*select\s+\*\s+from\s+\S*korvatemp\S*\s*$)",
                                         std::regex::icase);
            translated = translated || !std::regex_match(statement, read);
        }
        m_server.ClearRecords();
        return translated;
    }

    std::string Difference(const Statement& in_statement, int in_read)
    {
        return ZevoDifferential::Difference(
            m_sqlite, COMPARER, in_statement,
            [&](std::vector<CaseRow>& out_rows, std::string& out_failure)
            { return RunDriver(in_statement, in_read, out_rows, out_failure); });
    }

    std::string Described(const Statement& in_statement, int in_read) const
    {
        static const char* const reads[] = {"narrow", "wide", "narrow and wide by turns"};
        static const char* const ways[] = {"bound", "sent at execution in one piece",
                                           "sent at execution in pieces"};
        std::string text = in_statement.m_odbc + "\n  SQLite: " + in_statement.m_sqlite + "\n  read " +
                           reads[in_read] + ", values " + ways[m_sendWay];
        for (std::size_t p = 0; p < in_statement.m_parameters.size(); ++p)
        {
            const Parameter& parameter = in_statement.m_parameters[p];
            text += "\n  parameter " + std::to_string(p + 1) + ": " + parameter.m_sqlite +
                    ((SQL_C_WCHAR == parameter.m_binding.m_cType) ? " (wide)" : "");
        }
        return text;
    }

    ZevoTest::WebHdfsTestServer m_hdfs;
    unsigned long m_seed;
    StatementGenerator m_generator;
    std::vector<EngineCase> m_tables;
    Korva::EngineCases::SqliteMirror m_sqlite;
    std::string m_failure;
    // Drawn apart from the statements, so that a seed makes the same statements whichever way.
    std::mt19937 m_sendRandom;
    SendWay m_sendWay = SEND_BOUND;
};

TEST_F(EngineRoadDifferentialTest, GeneratedStatementsAgreeWithSQLite)
{
    const unsigned long statements = Setting("ZEVO_ENGINE_DIFF_STATEMENTS", 300);
    const unsigned long seconds = Setting("ZEVO_ENGINE_DIFF_SECONDS", 150);
    const HangBound bound(static_cast<int>(seconds) + 60, "the engine road's differential run");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    unsigned long compared = 0;
    unsigned long differing = 0;
    unsigned long onEngine = 0;
    for (unsigned long n = 0; (n < statements) && (std::chrono::steady_clock::now() < end); ++n)
    {
        const Statement statement = m_generator.Next();
        const int read = m_generator.Pick(3);
        m_sendWay = static_cast<SendWay>(std::uniform_int_distribution<int>(0, 2)(m_sendRandom));
        const std::string difference = Difference(statement, read);
        ++compared;
        onEngine += WentToZevo() ? 0 : 1;
        if (!difference.empty())
        {
            ++differing;
            ADD_FAILURE() << "seed " << m_seed << ", statement " << n << ":\n"
                          << Described(statement, read) << "\n"
                          << difference;
        }
    }
    EXPECT_EQ(statements, compared) << "the run reached its bound of " << seconds << " s";
    EXPECT_GE(2 * onEngine, compared) << "fewer than half of the statements were answered by the engine";
    std::printf("%lu statements compared, %lu differ, %lu answered by the engine (seed %lu)\n", compared,
                differing, onEngine, m_seed);
}
} // namespace
