// The translated road against SQLite: seeded tables served by the test ZevoServer2 and loaded into
// SQLite with the same rows, generated ODBC statements run through unixODBC on the translated road
// (UseNativeQuery=0) with their markers bound (integers, doubles, decimals, text with quotes, dates,
// timestamps and NULL), the same question asked of SQLite directly, and the rows compared (as
// multisets, or in order where the statement orders every row), numbers by value. A value read with
// a warning (a cut) is a difference too, as is a statement the driver refuses.
//
// The generator writes each statement twice: in ODBC SQL for the driver and in SQLite's SQL for the
// control, the same question but where SQLite spells it otherwise. Each such spelling is a rule of
// the translated road or of ZevoQL listed, with its reason, in docs/translated-road.md ("Checked
// against SQLite"); nothing is skipped one statement at a time. The two texts, the kinds of
// values and the markers come from ZevoDifferential.h, which the engine road's runner shares; the
// tables, texts and statements are this runner's own.
//
// ZEVO_TRANSLATED_DIFF_SEED picks the seed (default 72), ZEVO_TRANSLATED_DIFF_STATEMENTS the number
// of statements (default 300) and ZEVO_TRANSLATED_DIFF_SECONDS the bound on the run (default 240):
// a run that reaches it fails, having compared fewer statements than it made.
#include "HangBound.h"
#include "ZevoDifferential.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/sqlengine/CellComparer.h"
#include "tests/sqlengine/SqliteMirror.h"

#include <sql.h>
#include <sqlext.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using namespace ZevoDifferential;

// dx, the main table: one column of every numeric type and of text, date and timestamp; dy and
// dz refer to it (yx to k, zy to yk) for joins and correlated subqueries. Column names are unique
// across the tables, so that no join needs a qualifier to tell them apart.
const Column DX[] = {{"k", "int", "INTEGER", Kind::INTEGER},
                     {"ti", "tinyint", "INTEGER", Kind::INTEGER},
                     {"s", "smallint", "INTEGER", Kind::INTEGER},
                     {"i", "int", "INTEGER", Kind::INTEGER},
                     {"g", "bigint", "INTEGER", Kind::INTEGER},
                     {"r", "float", "DOUBLE", Kind::APPROXIMATE},
                     {"d", "double", "DOUBLE", Kind::APPROXIMATE},
                     {"m", "decimal(8,2)", "DOUBLE", Kind::DECIMAL},
                     {"v", "string", "VARCHAR(20)", Kind::TEXT},
                     {"dt", "date", "VARCHAR(10)", Kind::DATE},
                     {"ts", "timestamp", "VARCHAR(30)", Kind::TIMESTAMP}};
const Column DY[] = {{"yk", "int", "INTEGER", Kind::INTEGER},
                     {"yx", "int", "INTEGER", Kind::INTEGER},
                     {"yi", "int", "INTEGER", Kind::INTEGER},
                     {"yv", "string", "VARCHAR(20)", Kind::TEXT},
                     {"ym", "decimal(6,2)", "DOUBLE", Kind::DECIMAL}};
const Column DZ[] = {{"zk", "int", "INTEGER", Kind::INTEGER},
                     {"zy", "int", "INTEGER", Kind::INTEGER},
                     {"zv", "string", "VARCHAR(20)", Kind::TEXT},
                     {"zd", "double", "DOUBLE", Kind::APPROXIMATE}};

// Text values: quotes, a backslash, letter cases that LIKE must tell apart, an empty text; none
// ends in a blank (see the rules).
const char* const TEXTS[] = {"a", "ab", "Ab", "b'c", "it's", "x y", "", "a\\b", "abc", "B"};

class StatementGenerator : public ZevoDifferential::MarkerGenerator
{
public:
    explicit StatementGenerator(unsigned long in_seed) : MarkerGenerator(in_seed, TEXTS) {}

    // The three tables' rows (k, yk, zk number them); NULL now and then in every other column.
    std::vector<EngineCase> Tables()
    {
        std::vector<EngineCase> tables(3);
        Declare(tables[0], "dx", DX, sizeof(DX) / sizeof(DX[0]));
        Declare(tables[1], "dy", DY, sizeof(DY) / sizeof(DY[0]));
        Declare(tables[2], "dz", DZ, sizeof(DZ) / sizeof(DZ[0]));
        for (int row = 0; row < 20; ++row)
        {
            tables[0].m_rows.push_back(
                {std::to_string(row), Maybe(std::to_string(Pick(11) - 5)),
                 Maybe(std::to_string(Pick(601) - 300)), Maybe(std::to_string(Pick(2001) - 1000)),
                 Maybe(std::to_string((Pick(2) ? 1 : -1) * (3000000000LL + Pick(1000)))),
                 Maybe(Fraction(Pick(33) - 16, 4)), Maybe(Fraction(Pick(801) - 400, 8)),
                 Maybe(DecimalText(Pick(20001) - 10000)), Maybe(TEXTS[Pick(10)]), Maybe(DATES[Pick(5)]),
                 Maybe(TIMESTAMPS[Pick(5)])});
        }
        for (int row = 0; row < 14; ++row)
        {
            tables[1].m_rows.push_back({std::to_string(row), Maybe(std::to_string(Pick(24))),
                                        Maybe(std::to_string(Pick(41) - 20)), Maybe(TEXTS[Pick(10)]),
                                        Maybe(DecimalText(Pick(2001) - 1000))});
        }
        for (int row = 0; row < 8; ++row)
        {
            tables[2].m_rows.push_back({std::to_string(row), Maybe(std::to_string(Pick(16))),
                                        Maybe(TEXTS[Pick(10)]), Maybe(Fraction(Pick(81) - 40, 8))});
        }
        return tables;
    }

    Statement Next()
    {
        Dual text;
        bool ordered = false;
        switch (Pick(14))
        {
        case 12:
        case 13:
            text = DeeperMarker();
            break;
        case 0:
        case 1:
            text = Projection();
            break;
        case 2:
            text = CaseProjection();
            break;
        case 3:
        case 4:
            text = Join();
            break;
        case 5:
            text = Grouping();
            break;
        case 6:
            text = Distinct();
            break;
        case 7:
            text = Ordered();
            ordered = true;
            break;
        case 8:
        case 9:
            text = Subquery();
            break;
        case 10:
            text = Union();
            break;
        default:
            text = MarkerProjection();
            break;
        }
        return Finish(text, ordered);
    }

private:
    Expression ColumnOf(const Column* in_columns, std::size_t in_count, bool in_numeric)
    {
        for (;;)
        {
            const Column& column = in_columns[Pick(static_cast<int>(in_count))];
            const bool numeric = column.m_kind <= Kind::DECIMAL;
            if (numeric == in_numeric)
            {
                return {Dual(column.m_name), column.m_kind, 0 == std::strcmp(column.m_name, "g")};
            }
        }
    }

    // A numeric value of dx: a column, a literal, a marker, arithmetic or a function.
    Expression Number(int in_depth, const Column* in_columns = DX,
                      std::size_t in_count = sizeof(DX) / sizeof(DX[0]))
    {
        const int choice = (in_depth <= 0) ? Pick(4) : Pick(9);
        switch (choice)
        {
        case 0:
        case 1:
            return ColumnOf(in_columns, in_count, true);
        case 2:
            return Literal(1);
        case 3:
            return NumericMarker();
        case 4:
        case 5:
        case 6:
            return Arithmetic(in_depth, in_columns, in_count);
        default:
            return NumericFunction(in_depth, in_columns, in_count);
        }
    }

    Expression Arithmetic(int in_depth, const Column* in_columns, std::size_t in_count)
    {
        const Expression left = Number(in_depth - 1, in_columns, in_count);
        Expression right = Number(in_depth - 1, in_columns, in_count);
        static const char* const operators[] = {"+", "-", "*", "/"};
        std::string op = operators[Pick(4)];
        if (left.m_big && right.m_big)
        {
            // Two values of BIGINT's size are never multiplied (rule "integer overflow"), nor a
            // decimal's cents added to or taken from one: SQLite's doubles lose them, a server's
            // decimals do not (g - (g - m) is 6.54 to a server, 6.539999961853 to SQLite).
            if (Kind::DECIMAL == Wider(left.m_kind, right.m_kind))
            {
                op = "/";
            }
            else if ("*" == op)
            {
                op = "+";
            }
        }
        if ("/" == op)
        {
            // ZevoQL divides as doubles whatever the operands (rule "/").
            return {Dual("(" + left.m_text.m_odbc + " / " + right.m_text.m_odbc + ")",
                         "((" + left.m_text.m_sqlite + ") * 1.0 / (" + right.m_text.m_sqlite + "))"),
                    Kind::APPROXIMATE, left.m_big || right.m_big};
        }
        return {"(" + left.m_text + " " + op + " " + right.m_text + ")", Wider(left.m_kind, right.m_kind),
                left.m_big || right.m_big};
    }

    Expression NumericFunction(int in_depth, const Column* in_columns, std::size_t in_count)
    {
        const Expression x = Number(in_depth - 1, in_columns, in_count);
        switch (Pick(9))
        {
        case 0:
            return {Dual("{fn ABS(" + x.m_text.m_odbc + ")}", "abs(" + x.m_text.m_sqlite + ")"), x.m_kind,
                    x.m_big};
        case 1:
            return {Dual("{fn FLOOR(" + x.m_text.m_odbc + ")}", "floor(" + x.m_text.m_sqlite + ")"),
                    Kind::INTEGER, x.m_big};
        case 2:
            return {Dual("{fn CEILING(" + x.m_text.m_odbc + ")}", "ceil(" + x.m_text.m_sqlite + ")"),
                    Kind::INTEGER, x.m_big};
        case 3:
            return {Dual("{fn ROUND(" + x.m_text.m_odbc + ", 1)}", "round(" + x.m_text.m_sqlite + ", 1)"),
                    x.m_kind, x.m_big};
        case 4:
            return {Dual("{fn SIGN(" + x.m_text.m_odbc + ")}", "sign(" + x.m_text.m_sqlite + ")"),
                    Kind::INTEGER};
        case 5:
        {
            // MOD of integers only: the remainder with the dividend's sign on both sides.
            const Expression n = ColumnOf(DX, 5, true);
            return {Dual("{fn MOD(" + n.m_text.m_odbc + ", 7)}", "(" + n.m_text.m_sqlite + " % 7)"),
                    Kind::INTEGER};
        }
        case 6:
            return {
                Dual("{fn SQRT({fn ABS(" + x.m_text.m_odbc + ")})}", "sqrt(abs(" + x.m_text.m_sqlite + "))"),
                Kind::APPROXIMATE, x.m_big};
        case 7:
            return {Dual("{fn CONVERT(" + x.m_text.m_odbc + ", SQL_DOUBLE)}",
                         "CAST(" + x.m_text.m_sqlite + " AS REAL)"),
                    Kind::APPROXIMATE, x.m_big};
        default:
            return {
                Dual("CAST(" + x.m_text.m_odbc + " AS DOUBLE)", "CAST(" + x.m_text.m_sqlite + " AS REAL)"),
                Kind::APPROXIMATE, x.m_big};
        }
    }

    // A text value of dx: the column, a literal with a quote, a marker, a function of text.
    Expression String(int in_depth)
    {
        switch ((in_depth <= 0) ? Pick(3) : Pick(9))
        {
        case 0:
            return {Dual("v"), Kind::TEXT};
        case 1:
        {
            return {Dual(SqliteText(TEXTS[Pick(10)])), Kind::TEXT};
        }
        case 2:
            return {MarkerOf(Kind::TEXT), Kind::TEXT};
        case 3:
        {
            const Expression x = String(in_depth - 1);
            return {Dual("{fn UCASE(" + x.m_text.m_odbc + ")}", "upper(" + x.m_text.m_sqlite + ")"),
                    Kind::TEXT};
        }
        case 4:
        {
            const Expression x = String(in_depth - 1);
            return {Dual("{fn LCASE(" + x.m_text.m_odbc + ")}", "lower(" + x.m_text.m_sqlite + ")"),
                    Kind::TEXT};
        }
        case 5:
        {
            const Expression x = String(in_depth - 1);
            const Expression y = String(in_depth - 1);
            return {Dual("{fn CONCAT(" + x.m_text.m_odbc + ", " + y.m_text.m_odbc + ")}",
                         "(" + x.m_text.m_sqlite + " || " + y.m_text.m_sqlite + ")"),
                    Kind::TEXT};
        }
        case 6:
        {
            const Expression x = String(in_depth - 1);
            const Expression y = String(in_depth - 1);
            return {"(" + x.m_text + " || " + y.m_text + ")", Kind::TEXT};
        }
        case 7:
        {
            const Expression x = String(in_depth - 1);
            const std::string start = std::to_string(1 + Pick(2));
            const std::string length = std::to_string(Pick(3));
            return {Dual("{fn SUBSTRING(" + x.m_text.m_odbc + ", " + start + ", " + length + ")}",
                         "substr(" + x.m_text.m_sqlite + ", " + start + ", " + length + ")"),
                    Kind::TEXT};
        }
        default:
        {
            const Expression x = String(in_depth - 1);
            return {Dual("{fn LTRIM(" + x.m_text.m_odbc + ")}", "ltrim(" + x.m_text.m_sqlite + ")"),
                    Kind::TEXT};
        }
        }
    }

    // An integer computed from text or dates: LENGTH, LOCATE, YEAR, MONTH, DAYOFMONTH.
    Expression CountOfText()
    {
        switch (Pick(5))
        {
        case 0:
        {
            // ODBC's LENGTH leaves trailing blanks out (rule LENGTH).
            const Expression x = String(1);
            return {Dual("{fn LENGTH(" + x.m_text.m_odbc + ")}", "length(rtrim(" + x.m_text.m_sqlite + "))"),
                    Kind::INTEGER};
        }
        case 1:
        {
            const Expression x = String(1);
            return {
                Dual("{fn LOCATE('b', " + x.m_text.m_odbc + ")}", "instr(" + x.m_text.m_sqlite + ", 'b')"),
                Kind::INTEGER};
        }
        case 2:
            return {Dual("{fn YEAR(dt)}", "CAST(strftime('%Y', dt) AS INTEGER)"), Kind::INTEGER};
        case 3:
            return {Dual("{fn MONTH(ts)}", "CAST(strftime('%m', ts) AS INTEGER)"), Kind::INTEGER};
        default:
            return {Dual("{fn DAYOFMONTH(dt)}", "CAST(strftime('%d', dt) AS INTEGER)"), Kind::INTEGER};
        }
    }

    // A date or timestamp value: a column, an escape literal or a marker.
    Expression Moment()
    {
        switch (Pick(6))
        {
        case 0:
            return {Dual("dt"), Kind::DATE};
        case 1:
            return {Dual("ts"), Kind::TIMESTAMP};
        case 2:
        {
            const std::string date = DATES[Pick(5)];
            return {Dual("{d '" + date + "'}", SqliteText(date)), Kind::DATE};
        }
        case 3:
        {
            const std::string timestamp = TIMESTAMPS[Pick(5)];
            return {Dual("{ts '" + timestamp + "'}", SqliteText(timestamp)), Kind::TIMESTAMP};
        }
        case 4:
            return {MarkerOf(Kind::DATE), Kind::DATE};
        default:
            return {MarkerOf(Kind::TIMESTAMP), Kind::TIMESTAMP};
        }
    }

    // A condition over dx's columns.
    Dual Condition(int in_depth = 1)
    {
        switch ((in_depth <= 0) ? Pick(7) : Pick(10))
        {
        case 0:
        case 1:
        {
            const Expression left = Number(1);
            const Expression right = Number(1);
            return left.m_text + " " + Comparison() + " " + right.m_text;
        }
        case 2:
        {
            const Expression left = String(1);
            const Expression right = String(0);
            return left.m_text + " " + Comparison() + " " + right.m_text;
        }
        case 3:
        {
            // Dates and timestamps compare as moments: a date is its midnight (rule dates).
            const Expression left = Moment();
            const std::string op = Comparison();
            const Expression right = Moment();
            return Dual(left.m_text.m_odbc + " " + op + " " + right.m_text.m_odbc,
                        "julianday(" + left.m_text.m_sqlite + ") " + op + " julianday(" +
                            right.m_text.m_sqlite + ")");
        }
        case 4:
        {
            static const char* const patterns[] = {"a%", "A%", "%b%", "_b", "%'%", "%"};
            const Dual pattern =
                Pick(3) ? Dual(SqliteText(patterns[Pick(6)])) : TextMarker(patterns[Pick(6)]);
            return Dual(Pick(2) ? "v" : "v NOT") + " LIKE " + pattern;
        }
        case 5:
        {
            const Expression x = Pick(2) ? Number(0) : String(0);
            return x.m_text + (Pick(2) ? " IS NULL" : " IS NOT NULL");
        }
        case 6:
        {
            const Expression x = Number(1);
            const Dual low = MarkerOf(x.m_kind);
            const Dual high = MarkerOf(x.m_kind);
            return x.m_text + (Pick(2) ? " BETWEEN " : " NOT BETWEEN ") + low + " AND " + high;
        }
        case 7:
        {
            const Expression x = ColumnOf(DX, sizeof(DX) / sizeof(DX[0]), true);
            return x.m_text + (Pick(2) ? " IN (" : " NOT IN (") + MarkerOf(x.m_kind) + ", " +
                   MarkerOf(x.m_kind) + ", " + std::to_string(Pick(5)) + ")";
        }
        case 8:
            return "(" + Condition(in_depth - 1) + (Pick(2) ? " AND " : " OR ") + Condition(in_depth - 1) +
                   ")";
        default:
            return "NOT (" + Condition(in_depth - 1) + ")";
        }
    }

    // A select-list item of dx of any kind.
    Expression Item()
    {
        switch (Pick(6))
        {
        case 0:
        case 1:
        case 2:
            return Number(2);
        case 3:
            return String(2);
        case 4:
            return CountOfText();
        default:
            return Moment();
        }
    }

    // A value as a select-list item: a DATE is described as a TIMESTAMP and reads as its midnight
    // (see the rules).
    static Dual Shown(const Expression& in_value)
    {
        return (Kind::DATE == in_value.m_kind)
                   ? Dual(in_value.m_text.m_odbc, "datetime(" + in_value.m_text.m_sqlite + ")")
                   : in_value.m_text;
    }

    static Dual Shown(const char* in_column)
    {
        return (0 == std::strcmp(in_column, "dt")) ? Dual("dt", "datetime(dt)") : Dual(in_column);
    }

    Dual Where() { return Pick(3) ? " WHERE " + Condition() : Dual(); }

    Dual Projection()
    {
        Dual list = Shown(Item());
        for (int more = Pick(3); more > 0; --more)
        {
            list = list + ", " + Shown(Item());
        }
        return "SELECT k, " + list + " FROM dx" + Where();
    }

    // Searched and simple CASE, branches of one kind.
    Dual CaseProjection()
    {
        const bool numeric = Pick(2);
        const Dual expression = CaseOf([&]() { return numeric ? Number(1).m_text : String(1).m_text; },
                                       [&]() { return Condition(0); });
        return "SELECT k, " + expression + " FROM dx" + Where();
    }

    // Joins of two or three tables, inner and outer, also as the {oj} escape.
    Dual Join()
    {
        static const char* const kinds[] = {" INNER JOIN ", " LEFT OUTER JOIN ", " RIGHT OUTER JOIN ",
                                            " JOIN "};
        const std::string first = kinds[Pick(4)];
        Dual from = "dx" + first + "dy ON k = yx";
        Dual list = "k, yk, " + Number(1).m_text + ", yv, ym";
        if (Pick(2))
        {
            from = from + kinds[Pick(2)] + "dz ON yk = zy";
            list = list + ", zk, zv, zd";
        }
        if ((0 == Pick(3)) && (first != kinds[2]))
        {
            from = Dual("{oj ", "") + from + Dual("}", "");
        }
        Dual where;
        switch (Pick(4))
        {
        case 0:
            where = " WHERE yi > " + MarkerOf(Kind::INTEGER);
            break;
        case 1:
            where = " WHERE " + Condition(0);
            break;
        case 2:
            where = Dual(" WHERE ym < ") + MarkerOf(Kind::DECIMAL);
            break;
        default:
            break;
        }
        return "SELECT " + list + " FROM " + from + where;
    }

    // GROUP BY with each aggregate, HAVING over one of them.
    Dual Grouping()
    {
        static const char* const keys[] = {"ti", "v", "dt", "m", "{fn MOD(k, 3)}"};
        static const char* const sqliteKeys[] = {"ti", "v", "dt", "m", "(k % 3)"};
        const int key = Pick(5);
        const Expression x = Number(1);
        const std::string distinct = Pick(3) ? "" : "DISTINCT ";
        // The test server sums decimals as doubles, which keep no cents beside a BIGINT's 3e9 (see
        // the rules).
        const bool exactSum = !x.m_big || (Kind::INTEGER == x.m_kind);
        std::vector<Dual> aggregates = {
            Dual("COUNT(*)"),
            "COUNT(" + distinct + x.m_text + ")",
            exactSum ? "SUM(" + distinct + x.m_text + ")" : Dual("COUNT(*)"),
            "MIN(" + x.m_text + ")",
            "MAX(" + x.m_text + ")",
        };
        if ((Kind::DECIMAL != x.m_kind) && exactSum)
        {
            // The mean of decimals keeps a scale of its own (see the rules).
            aggregates.push_back("AVG(" + distinct + x.m_text + ")");
        }
        Dual list = (2 == key) ? Shown("dt") : Dual(keys[key], sqliteKeys[key]);
        for (int more = 1 + Pick(3); more > 0; --more)
        {
            list =
                list + ", " + aggregates[static_cast<std::size_t>(Pick(static_cast<int>(aggregates.size())))];
        }
        Dual having;
        if (Pick(2))
        {
            // The test server keeps decimals as text, which MAX of the bare column hands on as text
            // (see the rules).
            const bool bareDecimal = (Kind::DECIMAL == x.m_kind) && (x.m_text.m_odbc == "m");
            having = (Pick(2) || bareDecimal) ? " HAVING COUNT(*) > " + MarkerOf(Kind::INTEGER)
                                              : " HAVING MAX(" + x.m_text + ") >= " + MarkerOf(x.m_kind);
        }
        return "SELECT " + list + " FROM dx" + Where() + " GROUP BY " + Dual(keys[key], sqliteKeys[key]) +
               having;
    }

    Dual Distinct()
    {
        static const char* const columns[] = {"ti", "v", "dt", "m", "r", "ts"};
        Dual list = Shown(columns[Pick(6)]);
        if (Pick(2))
        {
            list = list + ", " + Shown(columns[Pick(6)]);
        }
        return "SELECT DISTINCT " + list + " FROM dx" + Where();
    }

    // ORDER BY over a column with NULLs, k last so that every row has its place, sometimes TOP.
    Dual Ordered()
    {
        static const char* const columns[] = {"ti", "v", "dt", "m", "d", "ts", "g"};
        const std::string column = columns[Pick(7)];
        const std::string direction = Pick(2) ? " DESC" : "";
        const Dual where = Where();
        const Dual order = " ORDER BY " + column + direction + ", k";
        if (Pick(2))
        {
            const std::string count = std::to_string(1 + Pick(8));
            return Dual("SELECT TOP " + count + " k, ", "SELECT k, ") + Shown(column.c_str()) + " FROM dx" +
                   where + order + Dual("", " LIMIT " + count);
        }
        return "SELECT k, " + Shown(column.c_str()) + " FROM dx" + where + order;
    }

    // Subqueries: IN and NOT IN, EXISTS, scalar, correlated, derived tables.
    Dual Subquery()
    {
        switch (Pick(7))
        {
        case 0:
            return Dual("SELECT k, v FROM dx WHERE k ") + (Pick(2) ? "IN" : "NOT IN") +
                   " (SELECT yx FROM dy WHERE yi > " + MarkerOf(Kind::INTEGER) + ")";
        case 1:
            return Dual("SELECT k FROM dx WHERE ") + (Pick(2) ? "EXISTS" : "NOT EXISTS") +
                   " (SELECT 1 FROM dy WHERE yx = k AND yv " + (Pick(2) ? "<>" : "=") + " " +
                   MarkerOf(Kind::TEXT) + ")";
        case 2:
            return Dual("SELECT k, (SELECT MAX(yi) FROM dy WHERE yk < ") + MarkerOf(Kind::INTEGER) +
                   ") FROM dx" + Where();
        case 3:
            return Dual("SELECT k, (SELECT COUNT(*) FROM dy WHERE yx = k), (SELECT SUM(ym) FROM dy WHERE yx "
                        "= k) "
                        "FROM dx") +
                   Where();
        case 4:
        {
            const Expression x = Number(1);
            return "SELECT q.a, q.b FROM (SELECT k AS a, " + x.m_text + " AS b FROM dx" + Where() +
                   ") q WHERE q.b > " + MarkerOf(Kind::APPROXIMATE);
        }
        case 5:
            return Dual("SELECT yk, yv FROM dy WHERE yi > (SELECT MIN(i) FROM dx WHERE k = yx)");
        default:
            return Dual("SELECT k, m FROM dx WHERE m > (SELECT AVG(ym) FROM dy WHERE yx = k OR yx IS NULL)");
        }
    }

    // UNION and UNION ALL of dx and dy, markers in the branches.
    Dual Union()
    {
        const std::string operation = Pick(2) ? " UNION " : " UNION ALL ";
        switch (Pick(3))
        {
        case 0:
            return "SELECT i FROM dx WHERE " + Condition(0) + operation + "SELECT yi FROM dy WHERE yi < " +
                   MarkerOf(Kind::INTEGER);
        case 1:
            return "SELECT v, m FROM dx" + Where() + operation + "SELECT yv, ym FROM dy";
        default:
        {
            const Kind kind =
                std::vector<Kind>{Kind::INTEGER, Kind::APPROXIMATE, Kind::DECIMAL, Kind::TEXT}[Pick(4)];
            return "SELECT k, " + MarkerOf(kind) + " FROM dx WHERE k < 3" + operation + "SELECT yk, " +
                   MarkerOf(kind) + " FROM dy WHERE yk < 2";
        }
        }
    }

    // Markers standing alone or in arithmetic in the select list: the type bound is the type read.
    Dual MarkerProjection()
    {
        static const Kind kinds[] = {Kind::INTEGER, Kind::APPROXIMATE, Kind::DECIMAL,
                                     Kind::TEXT,    Kind::DATE,        Kind::TIMESTAMP};
        const Kind kind = kinds[Pick(6)];
        Dual list = Shown({MarkerOf(kind), kind});
        if (Pick(2))
        {
            static const char* const columns[] = {"i", "s", "g", "d", "m", "ti"};
            list = list + ", " + columns[Pick(6)] + " * " + MarkerOf(kinds[Pick(3)]);
        }
        return "SELECT k, " + list + " FROM dx WHERE k < " + std::to_string(2 + Pick(6));
    }

    // What a marker one level further in is bound as: each of these in turn, whatever its place.
    enum class Bound
    {
        INTEGER,
        DECIMAL,
        DOUBLE,
        NARROW_TEXT,
        WIDE_TEXT,
        NULL_VALUE
    };

    // A marker bound as in_bound with a value that makes sense where a number (in_isNumber) or a
    // text is wanted: a number's text where a number is; beside text, a number reads as its text
    // (a decimal with every digit of its scale).
    Dual DeepMarker(Bound in_bound, bool in_isNumber)
    {
        static const char* const numberTexts[] = {"2.5", "-3", "0.125", "17", "-0.75"};
        static const char* const wideTexts[] = {"a", "Ab", "it's", "\xc3\xa9t\xc3\xa9", "x y", ""};
        switch (in_bound)
        {
        case Bound::INTEGER:
            return IntegerMarker(Pick(21) - 10);
        case Bound::DECIMAL:
        {
            if (in_isNumber)
            {
                return DecimalMarker(Pick(4001) - 2000);
            }
            const Dual marker = DecimalMarker(Pick(4001) - 2000);
            return Dual(marker.m_odbc, SqliteText(Parameters().back().m_sqlite));
        }
        case Bound::DOUBLE:
            return DoubleMarker((Pick(81) - 40) / 8.0);
        case Bound::NARROW_TEXT:
            return TextMarker(in_isNumber ? numberTexts[Pick(5)] : TEXTS[Pick(10)]);
        case Bound::WIDE_TEXT:
            return WideTextMarker(in_isNumber ? numberTexts[Pick(5)] : wideTexts[Pick(6)]);
        default:
        {
            static const SQLSMALLINT types[] = {SQL_INTEGER, SQL_DECIMAL, SQL_DOUBLE, SQL_VARCHAR,
                                                SQL_WVARCHAR};
            return Marker({{SQL_C_CHAR, types[Pick(5)], 20, 0, std::string()}, true, "NULL"});
        }
        }
    }

    Bound AnyBound() { return static_cast<Bound>(Pick(6)); }

    // A function call around a value, in ODBC SQL and in SQLite's SQL.
    struct Call
    {
        const char* m_odbcBefore;
        const char* m_odbcAfter;
        const char* m_sqliteBefore;
        const char* m_sqliteAfter;
    };

    static Dual Called(const Call& in_call, const Dual& in_x)
    {
        return Dual(in_call.m_odbcBefore + in_x.m_odbc + in_call.m_odbcAfter,
                    in_call.m_sqliteBefore + in_x.m_sqlite + in_call.m_sqliteAfter);
    }

    // A numeric function of a marker: the functions the translated road writes for ZevoQL.
    Dual NumericFunctionOf(const Dual& in_x)
    {
        static const Call calls[] = {
            {"{fn ABS(", ")}", "abs(", ")"},          {"{fn FLOOR(", ")}", "floor(", ")"},
            {"{fn CEILING(", ")}", "ceil(", ")"},     {"{fn ROUND(", ", 1)}", "round(", ", 1)"},
            {"{fn SIGN(", ")}", "sign(", ")"},        {"{fn SQRT({fn ABS(", ")})}", "sqrt(abs(", "))"},
            {"{fn POWER(", ", 2)}", "power(", ", 2)"}};
        return Called(calls[Pick(static_cast<int>(sizeof(calls) / sizeof(calls[0])))], in_x);
    }

    Dual TextFunctionOf(const Dual& in_x)
    {
        // ODBC's LENGTH leaves trailing blanks out (rule LENGTH).
        static const Call calls[] = {{"{fn UCASE(", ")}", "upper(", ")"},
                                     {"{fn LCASE(", ")}", "lower(", ")"},
                                     {"{fn LENGTH(", ")}", "length(rtrim(", "))"},
                                     {"{fn SUBSTRING(", ", 1, 2)}", "substr(", ", 1, 2)"},
                                     {"{fn LTRIM(", ")}", "ltrim(", ")"},
                                     {"{fn CONCAT(", ", 'x')}", "(", " || 'x')"},
                                     {"{fn LOCATE('b', ", ")}", "instr(", ", 'b')"},
                                     {"(", " || 'y')", "(", " || 'y')"}};
        return Called(calls[Pick(static_cast<int>(sizeof(calls) / sizeof(calls[0])))], in_x);
    }

    // Markers one level further in: a derived table's column under an aggregate or arithmetic, a
    // scalar subquery, a UNION branch beside a literal or a column, COALESCE, NULLIF and CASE
    // operands, arguments of the numeric and text functions; each bound as an integer, a
    // decimal, a double, narrow or wide text, or NULL.
    Dual DeeperMarker()
    {
        const Bound bound = AnyBound();
        const bool isText = (Bound::NARROW_TEXT == bound) || (Bound::WIDE_TEXT == bound);
        // Text beside numbers only where a number's text reads as that number.
        const bool isNumber = !isText || Pick(2);
        const std::string rows = std::to_string(1 + Pick(5));
        switch (Pick(7))
        {
        case 0:
        {
            const Dual marker = DeepMarker(bound, isNumber);
            Dual list = "MAX(q.c), MIN(q.c), COUNT(q.c)";
            if (isNumber)
            {
                list = list + ", SUM(q.c)";
            }
            return "SELECT " + list + " FROM (SELECT " + marker + " AS c FROM dx WHERE k < " + rows + ") q";
        }
        case 1:
        {
            const Dual marker = DeepMarker(bound, true);
            return "SELECT q.k, q.c + 1, q.c * 2 FROM (SELECT k, " + marker + " AS c FROM dx WHERE k < " +
                   rows + ") q";
        }
        case 2:
        {
            const Dual marker = DeepMarker(bound, isNumber);
            return "SELECT k, (SELECT " + marker + " FROM dy WHERE yk = 0) FROM dx WHERE k < " + rows;
        }
        case 3:
        {
            // Beside a literal or a column; a number that no marker's value equals, so that UNION's
            // duplicates are the same on both sides.
            const Dual marker = DeepMarker(bound, isNumber);
            const char* const besides[] = {"1000", "1000.5", "yi", "ym", "'x'", "yv"};
            const Dual beside = besides[isNumber ? Pick(4) : 4 + Pick(2)];
            const std::string operation = Pick(2) ? " UNION " : " UNION ALL ";
            return "SELECT " + marker + " AS c0 FROM dx WHERE k < " + rows + operation + "SELECT " + beside +
                   " AS c0 FROM dy WHERE yk < 3";
        }
        case 4:
        {
            // The other operand of the kind the marker's value is: COALESCE and CASE give one type.
            const Dual marker = DeepMarker(bound, isNumber);
            const char* const columns[] = {"i", "d", "m", "s"};
            const Dual column = isNumber ? Dual(columns[Pick(4)]) : Dual("v");
            Dual value;
            switch (Pick(4))
            {
            case 0:
                value = "COALESCE(" + marker + ", " + column + ")";
                break;
            case 1:
                value = "COALESCE(" + column + ", " + marker + ")";
                break;
            case 2:
                value = "CASE WHEN k < 3 THEN " + marker + " ELSE " + column + " END";
                break;
            default:
                value = "CASE WHEN k > 2 THEN " + marker + " END";
                break;
            }
            return "SELECT k, " + value + " FROM dx WHERE k < " + rows;
        }
        case 5:
        {
            const Dual marker = DeepMarker(bound, isNumber);
            const Dual other =
                isNumber ? Dual(std::to_string(Pick(21) - 10)) : Dual(SqliteText(TEXTS[Pick(10)]));
            return "SELECT k, NULLIF(" + marker + ", " + other + ") FROM dx WHERE k < " + rows;
        }
        default:
        {
            const Dual value = isNumber ? NumericFunctionOf(DeepMarker(bound, true))
                                        : TextFunctionOf(DeepMarker(bound, false));
            return "SELECT k, " + value + " FROM dx WHERE k < " + rows;
        }
        }
    }

    Statement Finish(const Dual& in_text, bool in_ordered)
    {
        Statement statement = Finished(in_text);
        statement.m_ordered = in_ordered;
        return statement;
    }
};

// Both sides' cells are compared by the differential runners' one comparer (CellComparer.h):
// numbers by value to 12 digits, below 1 to 12 places (a double read as text keeps 15 digits
// counted from its whole part, see the rules), timestamps without the trailing zeros of their
// fraction. A midnight stays a timestamp: every statement here takes the translated road, which
// must read Zevo's DATE as its midnight, and SQLite's side says datetime(x).
const Korva::EngineCases::CellComparer COMPARER;

// A JSON string.
std::string Json(const std::string& in_text)
{
    std::string quoted = "\"";
    for (unsigned char c : in_text)
    {
        if (('"' == c) || ('\\' == c))
        {
            quoted += '\\';
            quoted += static_cast<char>(c);
        }
        else if (c < 0x20)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
            quoted += escaped;
        }
        else
        {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

class TranslatedDifferentialTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    TranslatedDifferentialTest()
        : m_seed(Setting("ZEVO_TRANSLATED_DIFF_SEED", 72)), m_generator(m_seed),
          m_tables(m_generator.Tables())
    {
        char folder[] = "/tmp/zevo-translated-diff-XXXXXX";
        if (nullptr != mkdtemp(folder))
        {
            m_folder = folder;
        }
    }

    ~TranslatedDifferentialTest() override
    {
        std::remove(TablesPath().c_str());
        rmdir(m_folder.c_str());
    }

    std::string TablesPath() const { return m_folder + "/tables.json"; }

    // The generated tables for the server, with each column's Zevo type; numbers as JSON numbers.
    std::vector<std::string> ServerArguments() const override
    {
        const Column* const columns[] = {DX, DY, DZ};
        std::ofstream out(TablesPath());
        out << "{\"tables\": [";
        for (std::size_t t = 0; t < m_tables.size(); ++t)
        {
            const EngineCase& table = m_tables[t];
            out << (t ? ", " : "") << "{\"schema\": \"default\", \"name\": " << Json(table.m_sql)
                << ", \"columns\": [";
            for (std::size_t c = 0; c < table.m_columns.size(); ++c)
            {
                out << (c ? ", " : "") << "[" << Json(columns[t][c].m_name) << ", "
                    << Json(columns[t][c].m_zevoType) << "]";
            }
            out << "], \"rows\": [";
            for (std::size_t r = 0; r < table.m_rows.size(); ++r)
            {
                out << (r ? ", " : "") << "[";
                for (std::size_t c = 0; c < table.m_rows[r].size(); ++c)
                {
                    const CaseCell& cell = table.m_rows[r][c];
                    const Kind kind = columns[t][c].m_kind;
                    out << (c ? ", " : "")
                        << (!cell                                                      ? std::string("null")
                            : ((Kind::INTEGER == kind) || (Kind::APPROXIMATE == kind)) ? *cell
                                                                                       : Json(*cell));
                }
                out << "]";
            }
            out << "]}";
        }
        out << "]}\n";
        return {"--tables", TablesPath()};
    }

    void SetUp() override
    {
        ASSERT_FALSE(m_folder.empty());
        ZevoDriverManagerFixture::SetUp();
        Connect("UseNativeQuery=0;");
        for (const EngineCase& table : m_tables)
        {
            m_sqlite.Load(table);
        }
        // ODBC's LIKE tells letter cases apart; SQLite's does only when asked.
        m_sqlite.Query("PRAGMA case_sensitive_like = ON");
    }

    // Runs the statement through the driver; its rows, each value read as text, or an empty
    // optional with out_failure saying what went wrong (a refusal, a warning, a value cut).
    bool RunDriver(const Statement& in_statement, std::vector<CaseRow>& out_rows, std::string& out_failure)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        SQLRETURN result = SQLPrepare(m_statement, (SQLCHAR*)in_statement.m_odbc.c_str(), SQL_NTS);
        std::vector<Parameter> parameters = in_statement.m_parameters;
        std::vector<SQLLEN> lengths(parameters.size(), 0);
        for (std::size_t p = 0; SQL_SUCCEEDED(result) && (p < parameters.size()); ++p)
        {
            Binding& value = parameters[p].m_binding;
            const bool isText = (SQL_C_CHAR == value.m_cType) || (SQL_C_WCHAR == value.m_cType);
            lengths[p] = parameters[p].m_isNull ? SQL_NULL_DATA
                         : isText               ? static_cast<SQLLEN>(value.m_bytes.size())
                                                : 0;
            result = SQLBindParameter(m_statement, static_cast<SQLUSMALLINT>(p + 1), SQL_PARAM_INPUT,
                                      value.m_cType, value.m_sqlType, value.m_size, value.m_digits,
                                      value.m_bytes.data(), static_cast<SQLLEN>(value.m_bytes.size()),
                                      &lengths[p]);
        }
        if (SQL_SUCCEEDED(result))
        {
            result = SQLExecute(m_statement);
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
                char buffer[512] = {0};
                SQLLEN indicator = 0;
                const SQLRETURN got =
                    SQLGetData(m_statement, c, SQL_C_CHAR, buffer, sizeof(buffer), &indicator);
                if (SQL_SUCCESS != got)
                {
                    out_failure = "column " + std::to_string(c) + " of row " +
                                  std::to_string(out_rows.size() + 1) + " (" + RowsText({row}) +
                                  "so far) read with " + std::to_string(got) + ": " +
                                  Diagnostic(SQL_HANDLE_STMT, m_statement);
                    return false;
                }
                row.push_back((SQL_NULL_DATA == indicator)
                                  ? CaseCell()
                                  : CaseCell(std::string(buffer, static_cast<size_t>(indicator))));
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

    // The statement's difference from SQLite's answer; empty when they agree.
    std::string Difference(const Statement& in_statement)
    {
        return ZevoDifferential::Difference(m_sqlite, COMPARER, in_statement,
                                            [&](std::vector<CaseRow>& out_rows, std::string& out_failure)
                                            {
                                                m_server.ClearRecords();
                                                const bool isRun =
                                                    RunDriver(in_statement, out_rows, out_failure);
                                                // What reached the server, from its request log: the
                                                // statement once (a text that only describes its columns
                                                // returns no rows and is no run), and no TOP, which ZevoQL
                                                // lacks.
                                                const std::string sent = SentFaults();
                                                if (!sent.empty())
                                                {
                                                    out_failure =
                                                        sent + (isRun ? std::string() : "\n" + out_failure);
                                                    return false;
                                                }
                                                return isRun;
                                            });
    }

    // The faults of the texts the server was asked to run since the records were cleared: more
    // than one run, or a TOP left in a text; empty when there is none.
    std::string SentFaults()
    {
        static const std::regex s_top("\\bTOP\\b", std::regex::icase);
        std::vector<std::string> runs;
        std::string faults;
        for (const std::string& statement : Statements())
        {
            if (std::regex_search(statement, s_top))
            {
                faults += "TOP reached the server: " + statement + "\n";
            }
            if (statement.size() < 8 || statement.compare(statement.size() - 8, 8, " LIMIT 0") != 0)
            {
                runs.push_back(statement);
            }
        }
        if (runs.size() > 1)
        {
            faults += "sent " + std::to_string(runs.size()) + " times:";
            for (const std::string& run : runs)
            {
                faults += "\n  " + run;
            }
        }
        return faults;
    }

    static std::string Described(const Statement& in_statement)
    {
        std::string text = in_statement.m_odbc + "\n  SQLite: " + in_statement.m_sqlite;
        for (std::size_t p = 0; p < in_statement.m_parameters.size(); ++p)
        {
            text += "\n  parameter " + std::to_string(p + 1) + ": " + in_statement.m_parameters[p].m_sqlite;
        }
        return text;
    }

    unsigned long m_seed;
    StatementGenerator m_generator;
    std::vector<EngineCase> m_tables;
    std::string m_folder;
    Korva::EngineCases::SqliteMirror m_sqlite;
};

TEST_F(TranslatedDifferentialTest, GeneratedStatementsAgreeWithSQLite)
{
    const unsigned long statements = Setting("ZEVO_TRANSLATED_DIFF_STATEMENTS", 300);
    const unsigned long seconds = Setting("ZEVO_TRANSLATED_DIFF_SECONDS", 240);
    const HangBound bound(static_cast<int>(seconds) + 60, "the translated road's differential run");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    unsigned long compared = 0;
    unsigned long differing = 0;
    for (unsigned long n = 0; (n < statements) && (std::chrono::steady_clock::now() < end); ++n)
    {
        const Statement statement = m_generator.Next();
        const std::string difference = Difference(statement);
        ++compared;
        if (!difference.empty())
        {
            ++differing;
            ADD_FAILURE() << "seed " << m_seed << ", statement " << n << ":\n"
                          << Described(statement) << "\n"
                          << difference;
        }
    }
    EXPECT_EQ(statements, compared) << "the run reached its bound of " << seconds << " s";
    std::printf("%lu statements compared, %lu differ (seed %lu)\n", compared, differing, m_seed);
}
} // namespace
