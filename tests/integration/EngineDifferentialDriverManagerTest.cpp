// The engine against SQLite: the same seeded tables loaded into both, generated queries run on
// both (the engine through unixODBC on the test store's engine road), and their rows compared as
// multisets, numbers compared by value; each query runs with the optimizer on and off. A query the
// engine refuses as not supported (HYC00) fails unless its form is listed, with the engine's rule,
// in the "Not supported" section of EngineDifferences.md; any other difference fails with the seed
// and the query, so a run can be repeated. The run fails unless it compared every query it made.
//
// The generator stays inside what ODBC SQL and SQLite mean alike: the differences that come from a
// rule of the engine are listed in EngineDifferences.md beside this file, each kept out by
// construction, never silenced one query at a time.
//
// Arithmetic and the scalar functions over a third table come from DifferentialExpressions, which
// writes SQLite's side of a call where SQLite names a function otherwise (instr for LOCATE). A
// fourth table holds long values, wide text beyond ASCII, dates and unsigned day counts.
//
// ZEVO_DIFF_SEED picks the seed (default 40), ZEVO_DIFF_QUERIES the number of queries (default
// 300) and ZEVO_DIFF_SECONDS the bound on the run's time (default 120): a run that reaches it
// fails, having compared fewer queries than it made.
#include "DifferentialExpressions.h"
#include "EngineCaseRunner.h"
#include "tests/sqlengine/CellComparer.h"
#include "tests/sqlengine/SqliteMirror.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

namespace
{
using Korva::EngineCases::CaseCell;
using Korva::EngineCases::CaseRow;
using Korva::EngineCases::DifferentialQuery;
using Korva::EngineCases::EngineCase;

unsigned long DifferentialSetting(const char* in_name, unsigned long in_default)
{
    const char* value = std::getenv(in_name);
    return (nullptr == value) ? in_default : std::strtoul(value, nullptr, 10);
}

// Both sides' cells are compared by the differential runners' one comparer (CellComparer.h):
// numbers by value to 12 digits, below 1 to 12 places, as the engine writes a double with 15 digits
// counted from its whole part (so below 1 with 15 places) and SQLite with 15 significant ones.
const Korva::EngineCases::CellComparer COMPARER;

// A generated text in the engine's SQL and in SQLite's: the same but where SQLite lacks a form
// (quantified comparisons, the ODBC LIKE escape clause) and says the same otherwise.
struct DualText
{
    DualText() = default;
    DualText(const std::string& in_both) : m_engine(in_both), m_sqlite(in_both) {}
    DualText(const char* in_both) : m_engine(in_both), m_sqlite(in_both) {}
    DualText(const std::string& in_engine, const std::string& in_sqlite)
        : m_engine(in_engine), m_sqlite(in_sqlite)
    {
    }

    std::string m_engine;
    std::string m_sqlite;
};

DualText operator+(const DualText& in_left, const DualText& in_right)
{
    return DualText(in_left.m_engine + in_right.m_engine, in_left.m_sqlite + in_right.m_sqlite);
}

DualText operator+(const DualText& in_left, const std::string& in_right)
{
    return in_left + DualText(in_right);
}

DualText operator+(const std::string& in_left, const DualText& in_right)
{
    return DualText(in_left) + in_right;
}

DualText operator+(const DualText& in_left, const char* in_right)
{
    return in_left + DualText(in_right);
}

DualText operator+(const char* in_left, const DualText& in_right)
{
    return DualText(in_left) + in_right;
}

// A generated query, the number of its columns and its markers' values (bound as text in the
// types the markers are described with; SQLite's side holds them written in).
struct GeneratedQuery
{
    DualText m_sql;
    std::size_t m_columns;
    CaseRow m_parameters = {};
};

// The seeded generator: tables, then queries over their columns.
class QueryGenerator
{
public:
    explicit QueryGenerator(unsigned long in_seed)
        : m_random(static_cast<std::mt19937::result_type>(in_seed)), m_expressions(m_random)
    {
    }

    // The next query: one in three computes over t3, one in four of the others reads t4's long,
    // wide, date and unsigned columns, the rest come from Query().
    GeneratedQuery Next()
    {
        if (0 == Pick(8))
        {
            return DeepMarkersQuery();
        }
        if (0 == Pick(3))
        {
            const DifferentialQuery query = m_expressions.Query();
            return {DualText(query.m_engine, query.m_sqlite), query.m_columns};
        }
        if (0 == Pick(4))
        {
            return ValueKindsQuery();
        }
        return Query();
    }

    // t1 (a INTEGER, b INTEGER, c VARCHAR(8), d DOUBLE, u INTEGER UNSIGNED) and
    // t2 (a INTEGER, e VARCHAR(8)).
    std::vector<EngineCase> Tables()
    {
        std::vector<EngineCase> tables(2);
        tables[0].m_sql = "t1";
        tables[0].m_columns = {{"a", "INTEGER"},
                               {"b", "INTEGER"},
                               {"c", "VARCHAR(8)"},
                               {"d", "DOUBLE"},
                               {"u", "INTEGER UNSIGNED"}};
        tables[1].m_sql = "t2";
        tables[1].m_columns = {{"a", "INTEGER"}, {"e", "VARCHAR(8)"}};
        for (int row = 0; row < 24; ++row)
        {
            tables[0].m_rows.push_back({Integer(), Integer(), Text(), Real(), Unsigned()});
        }
        for (int row = 0; row < 12; ++row)
        {
            tables[1].m_rows.push_back({Integer(), Text()});
        }
        tables.push_back(m_expressions.Table());
        tables.push_back(ValueKindsTable());
        return tables;
    }

    // t4 (k INTEGER, lv LONGVARCHAR, w WVARCHAR(8), d DATE, ut TINYINT UNSIGNED, us SMALLINT UNSIGNED):
    // long values that share their first 300 characters and differ after them, wide text beyond
    // ASCII (beyond the basic plane too), dates and unsigned day counts past the signed range.
    EngineCase ValueKindsTable()
    {
        EngineCase table;
        table.m_sql = "t4";
        table.m_columns = {{"k", "INTEGER"}, {"lv", "LONGVARCHAR"},      {"w", "WVARCHAR(8)"},
                           {"d", "DATE"},    {"ut", "TINYINT UNSIGNED"}, {"us", "SMALLINT UNSIGNED"}};
        static const char* const tails[] = {"", "a", "b", "ab", "ba"};
        static const char* const wide[] = {"a",
                                           "A",
                                           "\xC3\xA4",
                                           "\xC4\x80",
                                           "\xC4\xA1",
                                           "\xE2\x82\xAC",
                                           "\xEF\xBF\xBD",
                                           "\xF0\x9F\x98\x80",
                                           "a\xC4\x80",
                                           "ab"};
        static const char* const dates[] = {"2020-01-01", "2019-12-31", "2000-02-29", "1999-03-01"};
        for (int row = 0; row < 16; ++row)
        {
            CaseRow cells;
            cells.push_back(std::to_string(row));
            cells.push_back((0 == Pick(8)) ? CaseCell()
                                           : CaseCell((Pick(4) ? std::string(300, 'x') : std::string("x")) +
                                                      tails[Pick(5)]));
            cells.push_back((0 == Pick(8)) ? CaseCell() : CaseCell(std::string(wide[Pick(10)])));
            cells.push_back((0 == Pick(8)) ? CaseCell() : CaseCell(std::string(dates[Pick(4)])));
            static const int tinies[] = {0, 1, 127, 128, 200, 255};
            static const int smalls[] = {0, 1, 32767, 32768, 40000};
            cells.push_back((0 == Pick(8)) ? CaseCell() : CaseCell(std::to_string(tinies[Pick(6)])));
            cells.push_back((0 == Pick(8)) ? CaseCell() : CaseCell(std::to_string(smalls[Pick(5)])));
            table.m_rows.push_back(cells);
        }
        return table;
    }

    // Markers one level further in: inside a derived table, a scalar subquery or a UNION branch,
    // as COALESCE, NULLIF and CASE operands and as string functions' arguments, with texts beyond
    // ASCII and beyond the BMP and NULL among their values.
    GeneratedQuery DeepMarkersQuery()
    {
        // Each marker is made in its own statement: the values follow the markers' order in the
        // text, and operands of + are not evaluated in a fixed order.
        m_markers.clear();
        DualText sql;
        std::size_t columns = 1;
        switch (Pick(6))
        {
        case 0:
        {
            // Every row holds the same value: MAX and MIN are it, whatever orders the texts.
            const DualText value = MarkerText();
            sql = "SELECT COUNT(x.c), MAX(x.c), MIN(x.c) FROM (SELECT " + value + " AS c FROM t1) x";
            columns = 3;
            break;
        }
        case 1:
        {
            const bool isFraction = 0 != Pick(2);
            const DualText value = NumberMarker(isFraction);
            sql = "SELECT MAX(x.c), MIN(x.c), SUM(x.c) FROM (SELECT " +
                  DualText(isFraction ? "d * " : "a + ") + value + " AS c FROM t1) x";
            columns = 3;
            break;
        }
        case 2:
        {
            const DualText value = MarkerText();
            const DualText counted = MarkerText();
            sql = "SELECT a, (SELECT MAX(" + value + ") FROM t2), " +
                  Length("(SELECT MAX(" + counted + ") FROM t2)") + " FROM t1";
            columns = 3;
            break;
        }
        case 3:
            if (Pick(2))
            {
                const DualText value = MarkerText();
                sql = "SELECT x.c FROM (SELECT c FROM t1 UNION ALL SELECT " + value + " FROM t2) x";
                columns = 1;
            }
            else
            {
                const DualText value = NumberMarker(false);
                sql = "SELECT COUNT(*), MAX(x.n), MIN(x.n) FROM (SELECT a AS n FROM t1 UNION ALL SELECT " +
                      value + " FROM t2) x";
                columns = 3;
            }
            break;
        case 4:
        {
            const DualText test = NumberMarker(false);
            const DualText then = Marker();
            const DualText otherwise = Marker();
            sql = "SELECT x.c, " + Length(DualText("x.c")) + " FROM (SELECT CASE WHEN a > " + test +
                  " THEN " + then + " ELSE " + otherwise + " END AS c FROM t1) x";
            columns = 2;
            break;
        }
        default:
        {
            const std::string count = std::to_string(Pick(4));
            const std::string start = std::to_string(1 + Pick(3));
            const DualText length = Length(Marker());
            const DualText left = Call("LEFT", Marker(), count, "substr(", ", 1, " + count + ")");
            const DualText sub = Call("SUBSTRING", Marker(), start + ", " + count, "substr(",
                                      ", " + start + ", " + count + ")");
            const DualText sought = Marker();
            sql = "SELECT e, " + length + ", " + left + ", " + sub + ", " +
                  DualText("{fn LOCATE('b', ", "instr(") + sought + DualText(")}", ", 'b')") + " FROM t2";
            columns = 5;
            break;
        }
        }
        return {sql, columns, m_markers};
    }

    // A text marker, alone or as a COALESCE, NULLIF or CASE operand.
    DualText MarkerText()
    {
        switch (Pick(4))
        {
        case 0:
        {
            const DualText first = Marker();
            const DualText second = Marker();
            return "COALESCE(" + first + ", " + second + ")";
        }
        case 1:
        {
            const DualText value = Marker();
            return DualText("NULLIF(") + value + ", 'b')";
        }
        case 2:
        {
            const DualText first = Marker();
            const DualText second = Marker();
            return "CASE WHEN 1 = 1 THEN " + first + " ELSE " + second + " END";
        }
        default:
            return Marker();
        }
    }

    // A marker bound to one of the texts (NULL one time in eight).
    DualText Marker()
    {
        static const char* const texts[] = {"a", "b", "ab", "\xC3\xA9t\xC3\xA9",
                                            // Octal escapes: a hex escape would take the b in.
                                            "a\360\237\230\200b", "\xF0\x9F\x98\x80", "x'y", ""};
        if (0 == Pick(8))
        {
            m_markers.push_back(CaseCell());
            return DualText("?", "NULL");
        }
        const std::string text = texts[Pick(static_cast<int>(std::size(texts)))];
        m_markers.push_back(text);
        std::string quoted = "'";
        for (char c : text)
        {
            quoted += ('\'' == c) ? std::string("''") : std::string(1, c);
        }
        return DualText("?", quoted + "'");
    }

    // A marker beside an INTEGER (whole numbers) or a DOUBLE column (fractions too).
    DualText NumberMarker(bool in_isFraction)
    {
        const std::string value =
            in_isFraction ? std::to_string(Pick(41) - 20) + ".25" : std::to_string(Pick(21) - 10);
        m_markers.push_back(value);
        return DualText("?", value);
    }

    // LENGTH, counted as the rule on trailing blanks counts it.
    static DualText Length(const DualText& in_value)
    {
        return DualText("{fn LENGTH(" + in_value.m_engine + ")}",
                        "length(rtrim(" + in_value.m_sqlite + ", ' '))");
    }

    static DualText Call(const std::string& in_name, const DualText& in_value, const std::string& in_rest,
                         const std::string& in_sqliteName, const std::string& in_sqliteRest)
    {
        return DualText("{fn " + in_name + "(" + in_value.m_engine + ", " + in_rest + ")}",
                        in_sqliteName + in_value.m_sqlite + in_sqliteRest);
    }

    // A query over t4: ordering, grouping and duplicates of long and wide text, dates moved by
    // unsigned day counts, and correlated subqueries without FROM.
    GeneratedQuery ValueKindsQuery()
    {
        const std::string text = Pick(2) ? "lv" : "w";
        const DualText filter = Pick(2) ? DualText(" WHERE k > " + std::to_string(Pick(12))) : DualText();
        switch (Pick(10))
        {
        case 0:
            return {"SELECT DISTINCT " + text + " FROM t4" + filter, 1};
        case 1:
            return {"SELECT " + text + ", COUNT(*), MIN(k) FROM t4" + filter + " GROUP BY " + text, 3};
        case 2:
        {
            static const char* const operations[] = {" UNION ", " UNION ALL ", " EXCEPT "};
            return {"SELECT " + text + " FROM t4" + filter + operations[Pick(3)] + "SELECT " + text +
                        " FROM t4 WHERE k < " + std::to_string(Pick(12)),
                    1};
        }
        case 3:
        {
            // The order shows through the rows TOP keeps; k breaks ties.
            const std::string count = std::to_string(1 + Pick(6));
            const std::string order = std::string(" ORDER BY ") + text + (Pick(2) ? " DESC" : "") + ", k";
            return {DualText("SELECT TOP " + count + " k FROM t4" + order,
                             "SELECT k FROM t4" + order + " LIMIT " + count),
                    1};
        }
        case 4:
            return {"SELECT a.k, b.k FROM t4 a, t4 b WHERE a." + text + std::string(Pick(2) ? " < " : " = ") +
                        "b." + text,
                    2};
        case 5:
            return {"SELECT MIN(" + text + "), MAX(" + text + "), COUNT(DISTINCT " + text + ") FROM t4" +
                        filter,
                    3};
        case 6:
        {
            // A date moved by an unsigned day count, both ways.
            const std::string count = Pick(2) ? "ut" : "us";
            const bool forward = Pick(2);
            return {DualText(std::string("SELECT k, ") + (forward ? "d + " : "d - ") + count + " FROM t4",
                             std::string("SELECT k, date(d, '") + (forward ? "+" : "-") + "' || " + count +
                                 " || ' days') FROM t4"),
                    2};
        }
        case 7:
            return {"SELECT k, (SELECT t4." + std::string(Pick(2) ? "ut" : "w") + ") FROM t4" + filter, 2};
        case 8:
            return {Pick(2) ? DualText("SELECT k FROM t4 WHERE " + std::string(Pick(2) ? "" : "NOT ") +
                                       "EXISTS (SELECT t4.k)" + (Pick(2) ? " OR k = 3" : ""))
                            : DualText("SELECT k FROM t4 WHERE " + std::to_string(Pick(3) ? 200 : 0) +
                                       (Pick(2) ? " IN" : " NOT IN") + " (SELECT t4.ut)"),
                    1};
        default:
        {
            // A quantified comparison over one row without FROM is the plain comparison.
            static const char* const operators[] = {" = ", " <> ", " < ", " >= "};
            const std::string op = operators[Pick(4)];
            const std::string value = std::to_string(Pick(3) * 100);
            return {DualText("SELECT k FROM t4 WHERE " + value + op + (Pick(2) ? "ANY" : "ALL") +
                                 " (SELECT t4.ut * 2)",
                             "SELECT k FROM t4 WHERE " + value + op + "(t4.ut * 2)"),
                    1};
        }
        }
    }

    GeneratedQuery Query()
    {
        switch (Pick(14))
        {
        case 0:
        {
            const std::vector<std::string> items = SelectItems();
            return {"SELECT " + Join(items) + " FROM t1" + Where(), items.size()};
        }
        case 1:
            return {"SELECT * FROM t2" + Where("t2"), 2};
        case 2:
        {
            const char* join = Pick(2) ? " INNER JOIN " : " LEFT OUTER JOIN ";
            return {"SELECT t1.a, t1.c, t2.e FROM t1" + std::string(join) + "t2 ON t1.a = t2.a" +
                        Where("t1", "t1."),
                    3};
        }
        case 3:
        {
            const std::string key = Pick(2) ? "a" : "c";
            return {"SELECT " + key +
                        ", COUNT(*), COUNT(b), SUM(b), SUM(d), MIN(d), MAX(c), COUNT(DISTINCT b), "
                        "SUM(DISTINCT b) "
                        "FROM t1" +
                        Where() + " GROUP BY " + key,
                    9};
        }
        case 4:
            return {"SELECT DISTINCT " + std::string(Pick(2) ? "a" : "c") + " FROM t1" + Where(), 1};
        case 5:
        {
            static const char* const operations[] = {" UNION ALL ", " UNION ", " EXCEPT "};
            return Pick(2) ? GeneratedQuery{"SELECT a FROM t1" + Where() + operations[Pick(3)] +
                                                "SELECT a FROM t2" + Where("t2"),
                                            1}
                           : GeneratedQuery{
                                 "SELECT c FROM t1" + Where() + operations[Pick(3)] + "SELECT e FROM t2", 1};
        }
        case 6:
            return {"SELECT a, CASE WHEN " + Predicate() + " THEN b ELSE " + Literal("a") +
                        " END FROM t1 ORDER BY a",
                    2};
        case 7:
            // A simple CASE; its WHEN values are never NULL (see EngineDifferences.md).
            return {"SELECT a, CASE c WHEN " + Literal("c") + " THEN 'one' WHEN " + Literal("c") +
                        " THEN 'two' ELSE c END, CASE a WHEN " + Literal("a") + " THEN b END FROM t1" +
                        Where(),
                    3};
        case 8:
            return {"SELECT a, b, c FROM t1 WHERE " + SubqueryPredicate() +
                        (Pick(2) ? " AND " + Predicate() : DualText()),
                    3};
        case 9:
            // One row also when the filter keeps none. (No AVG(d): its text keeps 15 digits after the
            // point, not 15 significant ones, so a small average reads one digit short.)
            return {"SELECT COUNT(*), COUNT(DISTINCT c), SUM(b), SUM(DISTINCT a), MIN(d), MAX(a), "
                    "SUM(DISTINCT d) "
                    "FROM t1" +
                        Where(),
                    7};
        case 10:
        case 11:
        {
            // A condition's three truth values side by side: true 1, false 0, unknown NULL.
            const DualText condition = Pick(3) ? Predicate() : SubqueryPredicate();
            return {"SELECT a, b, c, d, u, CASE WHEN " + condition + " THEN 1 WHEN NOT (" + condition +
                        ") THEN 0 END FROM t1",
                    6};
        }
        case 12:
            return {"SELECT t2.a, t2.e FROM t2 WHERE " + std::string(Pick(2) ? "" : "NOT ") +
                        "EXISTS (SELECT 1 FROM t1" + Where("t1", "t1.") + ")" +
                        (Pick(2) ? " OR " + Predicate("t2", "t2.") : DualText()),
                    2};
        default:
        {
            const std::string key = Pick(2) ? "a" : "c";
            return {"SELECT " + key + ", COUNT(b) FROM t1" + Where() + " GROUP BY " + key +
                        " HAVING COUNT(*) " + (Pick(2) ? "> 1" : "= 1"),
                    2};
        }
        }
    }

private:
    int Pick(int in_count) { return std::uniform_int_distribution<int>(0, in_count - 1)(m_random); }

    CaseCell Integer() { return (0 == Pick(8)) ? CaseCell() : CaseCell(std::to_string(Pick(11) - 5)); }

    CaseCell Unsigned() { return (0 == Pick(8)) ? CaseCell() : CaseCell(std::to_string(Pick(11))); }

    CaseCell Real() { return (0 == Pick(8)) ? CaseCell() : CaseCell(std::to_string((Pick(41) - 20) / 4.0)); }

    CaseCell Text()
    {
        static const char* const texts[] = {"", "a", "ab", "abc", "b", "ba", "x", "xyz", "a%", "b_c"};
        return (0 == Pick(8)) ? CaseCell() : CaseCell(std::string(texts[Pick(10)]));
    }

    // A literal of the column's type; for the unsigned column also negative ones, so signed and
    // unsigned values meet.
    std::string Literal(const std::string& in_column)
    {
        if (("c" == in_column) || ("e" == in_column))
        {
            static const char* const texts[] = {"''", "'a'", "'ab'", "'b'", "'x'", "'a%'"};
            return texts[Pick(6)];
        }
        if ("d" == in_column)
        {
            return std::to_string((Pick(21) - 10) / 4.0);
        }
        return std::to_string(Pick(13) - 6);
    }

    // A LIKE pattern over the generated texts: with or without an escape character, the escape
    // clause written as ESCAPE or as the ODBC escape (which SQLite lacks, so it reads ESCAPE).
    DualText LikePattern()
    {
        static const char* const plain[] = {"'a%'", "'_b%'", "'%'", "'b_c'", "''", "'%a'"};
        static const char* const escaped[] = {"'a!%'", "'%!%'", "'b!_c'", "'!_%'", "'%!_%'", "'a!%%'"};
        if (Pick(2))
        {
            return DualText(plain[Pick(6)]);
        }
        const std::string pattern = escaped[Pick(6)];
        const std::string standard = pattern + " ESCAPE '!'";
        return Pick(2) ? DualText(standard) : DualText(pattern + " {escape '!'}", standard);
    }

    // A quantified comparison of a t1 column with a column of t2; SQLite has none, so its side is
    // the same three-valued answer spelled with EXISTS.
    DualText Quantified(const std::string& in_qualifier)
    {
        static const char* const operators[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
        const bool text = (0 == Pick(3));
        const std::string left = in_qualifier + (text ? "c" : (Pick(2) ? "b" : "u"));
        const std::string right = text ? "t2.e" : "t2.a";
        const std::string op = operators[Pick(6)];
        const std::string filter = Pick(2) ? " WHERE t2.a > " + std::to_string(Pick(7) - 3) : std::string();
        const bool all = Pick(2);
        const std::string quantifier = all ? "ALL" : "ANY";
        const std::string engine = left + op + quantifier + " (SELECT " + right + " FROM t2" + filter + ")";
        const std::string rows =
            "SELECT 1 FROM t2" + (filter.empty() ? std::string(" WHERE ") : filter + " AND ");
        const std::string test = "(" + left + op + right + ")";
        // ALL: false when a row fails, else unknown when one is unknown; ANY: the mirror.
        const std::string sqlite = all ? "(CASE WHEN EXISTS (" + rows + "NOT " + test +
                                             ") THEN 0 WHEN EXISTS (" + rows + test +
                                             " IS NULL) THEN NULL ELSE 1 END = 1)"
                                       : "(CASE WHEN EXISTS (" + rows + test + ") THEN 1 WHEN EXISTS (" +
                                             rows + test + " IS NULL) THEN NULL ELSE 0 END = 1)";
        return DualText(engine, sqlite);
    }

    // A condition over t1 with a subquery: IN and NOT IN (also correlated), EXISTS, a scalar
    // subquery and the quantified comparisons.
    DualText SubqueryPredicate()
    {
        switch (Pick(8))
        {
        case 0:
            return std::string(Pick(2) ? "a" : "u") + (Pick(2) ? " IN " : " NOT IN ") + "(SELECT a FROM t2" +
                   Where("t2", "t2.") + ")";
        case 1:
            return std::string("c") + (Pick(2) ? " IN " : " NOT IN ") + "(SELECT e FROM t2 WHERE t2.a " +
                   (Pick(2) ? "= t1.a" : "<> t1.b") + ")";
        case 2:
            return std::string(Pick(2) ? "" : "NOT ") + "EXISTS (SELECT 1 FROM t2 WHERE t2.a = t1." +
                   (Pick(2) ? "a" : "u") + ")";
        case 3:
            return std::string(Pick(2) ? "" : "NOT ") + "EXISTS (SELECT 1 FROM t2 WHERE t2.e = t1.c" +
                   (Pick(2) ? " AND " + Predicate("t2", "t2.") : DualText()) + ")";
        case 4:
            return std::string(Pick(2) ? "b" : "u") + (Pick(2) ? " > " : " = ") + "(SELECT MIN(a) FROM t2" +
                   Where("t2", "t2.") + ")";
        default:
            return Quantified("t1.");
        }
    }

    // A condition on the table's columns, each written after in_qualifier ("t1." where a join
    // makes a bare name ambiguous).
    DualText Predicate(const std::string& in_table = "t1", const std::string& in_qualifier = "")
    {
        static const char* const t1Columns[] = {"a", "b", "c", "d", "u"};
        static const char* const t2Columns[] = {"a", "e"};
        static const char* const numbers[] = {"a", "b", "d", "u"};
        const std::string name = ("t1" == in_table) ? t1Columns[Pick(5)] : t2Columns[Pick(2)];
        const std::string column = in_qualifier + name;
        const bool isText = ("c" == name) || ("e" == name);
        static const char* const operators[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
        switch (Pick(10))
        {
        case 0:
            return column + (Pick(2) ? " IS NULL" : " IS NOT NULL");
        case 1:
            return column + (Pick(3) ? " IN (" : " NOT IN (") + Literal(name) + ", " + Literal(name) +
                   (Pick(3) ? "" : ", NULL") + ")";
        case 2:
            return isText ? column + (Pick(3) ? " LIKE " : " NOT LIKE ") + LikePattern()
                          : column + (Pick(3) ? " BETWEEN " : " NOT BETWEEN ") + Literal(name) + " AND " +
                                Literal(name);
        case 3:
            return "NOT (" + Predicate(in_table, in_qualifier) + ")";
        case 4:
        case 5:
            return "(" + Predicate(in_table, in_qualifier) + (Pick(2) ? " AND " : " OR ") +
                   Predicate(in_table, in_qualifier) + ")";
        case 6:
            // Two columns of one table: signed with unsigned, integer with double.
            if ("t1" == in_table)
            {
                return in_qualifier + numbers[Pick(4)] + operators[Pick(6)] + in_qualifier + numbers[Pick(4)];
            }
            return column + " IS NOT NULL";
        case 7:
            // An expression's NULL and a searched CASE as an operand.
            if ("t1" == in_table)
            {
                return Pick(2) ? "(" + in_qualifier + "a + " + in_qualifier + "b)" +
                                     (Pick(2) ? " IS NULL" : " IS NOT NULL")
                               : "CASE WHEN " + Predicate(in_table, in_qualifier) + " THEN " + in_qualifier +
                                     "a ELSE " + in_qualifier + "u END" + operators[Pick(6)] + Literal("a");
            }
            return column + " IS NULL";
        default:
            return column + operators[Pick(6)] + Literal(name);
        }
    }

    DualText Where(const std::string& in_table = "t1", const std::string& in_qualifier = "")
    {
        return Pick(3) ? " WHERE " + Predicate(in_table, in_qualifier) : DualText();
    }

    std::vector<std::string> SelectItems()
    {
        static const char* const items[] = {
            "a",     "b",        "c",        "d",        "a + b",          "b * 2",
            "-a",    "1",        "ABS(b)",   "UPPER(c)", "COALESCE(a, b)", "NULLIF(a, b)",
            "a - d", "LOWER(c)", "c || 'z'", "u"};
        std::vector<std::string> chosen;
        const int count = 1 + Pick(3);
        for (int i = 0; i < count; ++i)
        {
            chosen.push_back(items[Pick(static_cast<int>(std::size(items)))]);
        }
        return chosen;
    }

    static std::string Join(const std::vector<std::string>& in_items)
    {
        std::string text;
        for (const std::string& item : in_items)
        {
            text += (text.empty() ? "" : ", ") + item;
        }
        return text;
    }

    CaseRow m_markers;
    std::mt19937 m_random;
    Korva::EngineCases::DifferentialExpressions m_expressions;
};

class EngineDifferentialTest : public EngineCaseRunner::EngineCaseFixture
{
protected:
    // Each query on the engine with the optimizer on and off against SQLite's form of it, the
    // engine's cells passed through in_engineCell before they are compared.
    void ExpectSameRows(const std::vector<GeneratedQuery>& in_queries,
                        Korva::EngineCases::SqliteMirror& io_sqlite,
                        const std::function<CaseCell(const CaseCell&)>& in_engineCell)
    {
        for (const GeneratedQuery& query : in_queries)
        {
            const std::string where = query.m_sql.m_engine + "\nSQLite's form: " + query.m_sql.m_sqlite;
            std::vector<CaseRow> expected;
            try
            {
                expected = COMPARER.Compared(io_sqlite.Query(query.m_sql.m_sqlite));
            }
            catch (const std::runtime_error& e)
            {
                ADD_FAILURE() << where << "\nSQLite refused the query: " << e.what();
                continue;
            }
            for (const char* optimizer : EngineCaseRunner::OPTIMIZER_SETTINGS)
            {
                const EngineCaseRunner::OptimizerSetting setting(Script(), optimizer);
                const EngineCaseRunner::CaseOutcome outcome =
                    Run(query.m_sql.m_engine, {}, std::string(query.m_columns, 'T'));
                if (outcome.m_failed)
                {
                    ADD_FAILURE() << where << " (optimizer " << optimizer
                                  << ")\nthe engine failed: " << outcome.m_state << " " << outcome.m_message;
                    continue;
                }
                std::vector<CaseRow> got;
                for (const CaseRow& row : COMPARER.Compared(outcome.m_rows))
                {
                    CaseRow mapped;
                    for (const CaseCell& cell : row)
                    {
                        mapped.push_back(in_engineCell(cell));
                    }
                    got.push_back(mapped);
                }
                if (!COMPARER.SameRowMultiset(got, expected))
                {
                    std::sort(got.begin(), got.end());
                    std::sort(expected.begin(), expected.end());
                    ADD_FAILURE() << where << " (optimizer " << optimizer
                                  << ")\nthe engine and SQLite disagree; the engine:\n"
                                  << EngineCaseRunner::DescribeRows(got) << "SQLite:\n"
                                  << EngineCaseRunner::DescribeRows(expected);
                }
            }
        }
    }
};

// The queries over one table of a text column (narrow or wide) whose operators must take the
// equality and order of =, which leaves trailing spaces out: SQLite compares bytes, so its form
// trims every value with RTRIM (spaces only) before it compares, groups or orders them, and both
// sides show values trimmed, as a group may keep any of its spellings.
std::vector<GeneratedQuery> TrailingSpaceQueries(const std::string& in_column, int in_split)
{
    const std::string c = in_column;
    const std::string t = "RTRIM(" + c + ")";
    const std::string low = " WHERE k < " + std::to_string(in_split);
    const std::string high = " WHERE k >= " + std::to_string(in_split);
    return {
        {DualText("SELECT " + t + ", COUNT(*), SUM(k) FROM t5 GROUP BY " + c,
                  "SELECT " + t + ", COUNT(*), SUM(k) FROM t5 GROUP BY " + t),
         3},
        {DualText("SELECT " + t + ", COUNT(*) FROM t5 GROUP BY " + c + ", g",
                  "SELECT " + t + ", COUNT(*) FROM t5 GROUP BY " + t + ", g"),
         2},
        {DualText("SELECT " + t + ", MIN(k) FROM t5 GROUP BY " + c + " HAVING COUNT(*) > 1",
                  "SELECT " + t + ", MIN(k) FROM t5 GROUP BY " + t + " HAVING COUNT(*) > 1"),
         2},
        {DualText("SELECT RTRIM(x) FROM (SELECT DISTINCT " + c + " AS x FROM t5" + low + ") AS s",
                  "SELECT DISTINCT " + t + " FROM t5" + low),
         1},
        {DualText("SELECT COUNT(DISTINCT " + c + "), COUNT(" + c + ") FROM t5" + high,
                  "SELECT COUNT(DISTINCT " + t + "), COUNT(" + c + ") FROM t5" + high),
         2},
        {DualText("SELECT RTRIM(MIN(" + c + ")), RTRIM(MAX(" + c + ")) FROM t5" + low,
                  "SELECT MIN(" + t + "), MAX(" + t + ") FROM t5" + low),
         2},
        {DualText("SELECT RTRIM(x) FROM (SELECT " + c + " AS x FROM t5" + low + " UNION SELECT " + c +
                      " FROM t5" + high + ") AS s",
                  "SELECT " + t + " FROM t5" + low + " UNION SELECT " + t + " FROM t5" + high),
         1},
        {DualText("SELECT RTRIM(x) FROM (SELECT " + c + " AS x FROM t5" + low + " EXCEPT SELECT " + c +
                      " FROM t5" + high + ") AS s",
                  "SELECT " + t + " FROM t5" + low + " EXCEPT SELECT " + t + " FROM t5" + high),
         1},
        {DualText("SELECT a.k, b.k FROM t5 a INNER JOIN t5 b ON a." + c + " = b." + c,
                  "SELECT a.k, b.k FROM t5 a INNER JOIN t5 b ON RTRIM(a." + c + ") = RTRIM(b." + c + ")"),
         2},
        // The order shows through the rows TOP keeps; k breaks ties.
        {DualText("SELECT TOP 5 k FROM t5 ORDER BY " + c + ", k DESC",
                  "SELECT k FROM t5 ORDER BY " + t + " NULLS FIRST, k DESC LIMIT 5"),
         1},
        {DualText("SELECT TOP 5 k FROM t5 ORDER BY " + c + " DESC, k",
                  "SELECT k FROM t5 ORDER BY " + t + " DESC NULLS LAST, k LIMIT 5"),
         1},
    };
}

// Text with trailing spaces against SQLite over trimmed values, one table per seed.
TEST_F(EngineDifferentialTest, TrailingSpacesGroupAndOrderAsEqualityDoes)
{
    static const char* const spellings[] = {"a", "a ", "a  ", "ab", "ab ", "", " ", "   ", "b", "a!", "b  "};
    std::mt19937 random(static_cast<std::mt19937::result_type>(DifferentialSetting("ZEVO_DIFF_SEED", 40)));
    auto pick = [&](int in_count) { return std::uniform_int_distribution<int>(0, in_count - 1)(random); };
    EngineCase table;
    table.m_sql = "t5";
    table.m_columns = {{"k", "INTEGER"}, {"s", "VARCHAR(6)"}, {"w", "WVARCHAR(6)"}, {"g", "INTEGER"}};
    for (int row = 0; row < 20; ++row)
    {
        auto text = [&]() { return (0 == pick(8)) ? CaseCell() : CaseCell(spellings[pick(11)]); };
        table.m_rows.push_back({std::to_string(row), text(), text(), std::to_string(pick(2))});
    }
    LoadTable(table);
    Korva::EngineCases::SqliteMirror sqlite;
    sqlite.Load(table);
    std::vector<GeneratedQuery> queries;
    for (const char* column : {"s", "w"})
    {
        const std::vector<GeneratedQuery> more = TrailingSpaceQueries(column, 4 + pick(12));
        queries.insert(queries.end(), more.begin(), more.end());
    }
    ExpectSameRows(queries, sqlite, [](const CaseCell& in_cell) { return in_cell; });
}

// NaN under the operators that order and group, which give it one place after every number and
// make it equal to itself: SQLite has no NaN (it stores NULL), so its copy of the table holds a
// number above every other value there instead, and the engine's NaN is read as that number. No
// condition touches the double columns, where NaN keeps IEEE rules (tested in the engine cases).
TEST_F(EngineDifferentialTest, NaNOrdersAndGroupsAfterEveryNumber)
{
    static const char* const values[] = {"NaN", "-0", "0", "1.5", "-2", "3", "1e300", "-1e300"};
    const std::string standIn = "1.7e308";
    std::mt19937 random(static_cast<std::mt19937::result_type>(DifferentialSetting("ZEVO_DIFF_SEED", 40)));
    auto pick = [&](int in_count) { return std::uniform_int_distribution<int>(0, in_count - 1)(random); };
    EngineCase table;
    table.m_sql = "t6";
    table.m_columns = {{"k", "INTEGER"}, {"d", "DOUBLE"}, {"r", "REAL"}, {"g", "INTEGER"}};
    EngineCase mirror = table;
    for (int row = 0; row < 24; ++row)
    {
        const CaseCell d = (0 == pick(8)) ? CaseCell() : CaseCell(values[pick(8)]);
        // REAL holds neither 1e300 nor its stand-in: its values stay small.
        const CaseCell r = (0 == pick(8)) ? CaseCell() : CaseCell(values[pick(6)]);
        const std::string g = std::to_string(pick(3));
        table.m_rows.push_back({std::to_string(row), d, r, g});
        auto stand = [&](const CaseCell& in_cell)
        { return (in_cell && ("NaN" == *in_cell)) ? CaseCell(standIn) : in_cell; };
        mirror.m_rows.push_back({std::to_string(row), stand(d), stand(r), g});
    }
    LoadTable(table);
    Korva::EngineCases::SqliteMirror sqlite;
    sqlite.Load(mirror);
    const CaseCell standInText = COMPARER.Compared(CaseCell(standIn));
    std::vector<GeneratedQuery> queries;
    for (const std::string c : {"d", "r"})
    {
        const std::string low = " WHERE k < " + std::to_string(6 + pick(12));
        const std::string high = " WHERE k >= " + std::to_string(6 + pick(12));
        const std::vector<GeneratedQuery> more = {
            {"SELECT " + c + ", COUNT(*), SUM(k) FROM t6 GROUP BY " + c, 3},
            {"SELECT " + c + ", COUNT(*) FROM t6" + low + " GROUP BY " + c + ", g", 2},
            {"SELECT " + c + ", MIN(k) FROM t6 GROUP BY " + c + " HAVING COUNT(*) > 1", 2},
            {"SELECT DISTINCT " + c + " FROM t6" + high, 1},
            {"SELECT COUNT(DISTINCT " + c + "), COUNT(" + c + ") FROM t6" + low, 2},
            {"SELECT MIN(" + c + "), MAX(" + c + ") FROM t6" + high, 2},
            {"SELECT g, MIN(" + c + "), MAX(" + c + ") FROM t6 GROUP BY g", 3},
            {"SELECT " + c + " FROM t6" + low + " UNION SELECT " + c + " FROM t6" + high, 1},
            {"SELECT " + c + " FROM t6" + low + " EXCEPT SELECT " + c + " FROM t6" + high, 1},
            {"SELECT COUNT(*) FROM (SELECT DISTINCT " + c + " FROM t6) AS s", 1},
            {DualText("SELECT TOP 6 k FROM t6 ORDER BY " + c + ", k DESC",
                      "SELECT k FROM t6 ORDER BY " + c + " NULLS FIRST, k DESC LIMIT 6"),
             1},
            {DualText("SELECT TOP 6 k FROM t6 ORDER BY " + c + " DESC, k",
                      "SELECT k FROM t6 ORDER BY " + c + " DESC NULLS LAST, k LIMIT 6"),
             1},
        };
        queries.insert(queries.end(), more.begin(), more.end());
    }
    ExpectSameRows(queries, sqlite,
                   [&](const CaseCell& in_cell)
                   { return (in_cell && ("nan" == *in_cell)) ? standInText : in_cell; });
}

// The forms the engine answers "not supported" (HYC00) by a rule of its own: the lines of the
// differences file's "Not supported" section, "- `text`: the rule", each a piece of the engine's SQL.
std::vector<std::string> UnsupportedForms()
{
    std::ifstream file(std::string(ZEVO_SOURCE_DIR) + "/tests/integration/EngineDifferences.md");
    std::vector<std::string> forms;
    bool inSection = false;
    for (std::string line; std::getline(file, line);)
    {
        if (0 == line.rfind("## ", 0))
        {
            inSection = (line == "## Not supported");
            continue;
        }
        const std::string::size_type open = line.find('`');
        const std::string::size_type close = line.find("`:", open + 1);
        if (inSection && (0 == line.rfind("- `", 0)) && (std::string::npos != close))
        {
            forms.push_back(line.substr(open + 1, close - open - 1));
        }
    }
    return forms;
}

TEST_F(EngineDifferentialTest, GeneratedQueriesAgreeWithSQLite)
{
    const unsigned long seed = DifferentialSetting("ZEVO_DIFF_SEED", 40);
    const unsigned long queries = DifferentialSetting("ZEVO_DIFF_QUERIES", 300);
    // A bound for a run that hangs or crawls, not a measure: a run that reaches it fails.
    const unsigned long seconds = DifferentialSetting("ZEVO_DIFF_SECONDS", 120);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const std::vector<std::string> unsupportedForms = UnsupportedForms();
    QueryGenerator generator(seed);
    Korva::EngineCases::SqliteMirror sqlite;
    for (const EngineCase& table : generator.Tables())
    {
        LoadTable(table);
        sqlite.Load(table);
    }
    unsigned long compared = 0;
    unsigned long unsupported = 0;
    unsigned long run = 0;
    for (; (run < queries) && (std::chrono::steady_clock::now() < deadline); ++run)
    {
        const GeneratedQuery query = generator.Next();
        std::string where =
            "seed " + std::to_string(seed) + ", query " + std::to_string(run) + ": " + query.m_sql.m_engine;
        if (query.m_sql.m_sqlite != query.m_sql.m_engine)
        {
            where += "\nSQLite's form: " + query.m_sql.m_sqlite;
        }
        if (!query.m_parameters.empty())
        {
            where += "\nvalues: " + Korva::EngineCases::FormatCaseRow(query.m_parameters);
        }
        std::vector<CaseRow> expected;
        try
        {
            expected = COMPARER.Compared(sqlite.Query(query.m_sql.m_sqlite));
        }
        catch (const std::runtime_error& e)
        {
            ADD_FAILURE() << where << "\nSQLite refused the generated query: " << e.what();
            continue;
        }
        // With the optimizer on, then off: both must give SQLite's rows.
        for (const char* optimizer : EngineCaseRunner::OPTIMIZER_SETTINGS)
        {
            const EngineCaseRunner::OptimizerSetting setting(Script(), optimizer);
            const std::string run = where + " (optimizer " + optimizer + ")";
            const std::vector<CaseRow> parameterSets = query.m_parameters.empty()
                                                           ? std::vector<CaseRow>()
                                                           : std::vector<CaseRow>{query.m_parameters};
            const EngineCaseRunner::CaseOutcome outcome =
                Run(query.m_sql.m_engine, parameterSets, std::string(query.m_columns, 'T'));
            if (outcome.m_failed && ("HYC00" == outcome.m_state) &&
                std::any_of(unsupportedForms.begin(), unsupportedForms.end(),
                            [&](const std::string& in_form)
                            { return std::string::npos != query.m_sql.m_engine.find(in_form); }))
            {
                ++unsupported;
                ++compared;
                continue;
            }
            if (outcome.m_failed)
            {
                ADD_FAILURE() << run << "\nthe engine failed: " << outcome.m_state << " "
                              << outcome.m_message;
                continue;
            }
            ++compared;
            std::vector<CaseRow> got = COMPARER.Compared(outcome.m_rows);
            if (!COMPARER.SameRowMultiset(got, expected))
            {
                std::sort(got.begin(), got.end());
                std::sort(expected.begin(), expected.end());
                ADD_FAILURE() << run << "\nthe engine and SQLite disagree; the engine:\n"
                              << EngineCaseRunner::DescribeRows(got) << "SQLite:\n"
                              << EngineCaseRunner::DescribeRows(expected);
            }
        }
    }
    std::cout << "differential runner: seed " << seed << ", " << run << " queries, " << compared
              << " runs compared (optimizer on and off), " << unsupported
              << " of them answered \"not supported\" by a listed rule\n";
    // Every query ran, with the optimizer on and off: a run cut short by the bound compared less.
    EXPECT_EQ(queries, run) << "the run reached its bound of " << seconds << " s (ZEVO_DIFF_SECONDS)";
    EXPECT_EQ(2 * queries, compared) << "every query is compared with the optimizer on and off; the runs "
                                        "that were not are reported above";
}
} // namespace
