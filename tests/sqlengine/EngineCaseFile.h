// Engine cases: SQL behaviour of the engine written as text, statement in, rows or SQLSTATE out.
//
// Where they go: one file per family of behaviour, tests/sqlengine/cases/<family>.test. A new file
// needs no code: the case runner (tests/integration/EngineCaseDriverManagerTest.cpp) finds every
// .test file there and runs it as one test, Cases/EngineCaseTest.RunsEveryBlock/<family>, through
// unixODBC on the test build of the driver, whose test store prepares every statement on the SQL
// engine (parse, algebraic tree, optimizer, execution tree) over the tables the file declares. The
// blocks of a file run in order on one connection, so tables and what statements did to them last
// to the end of the file; each file starts with no tables. Every file must also parse
// (EngineCaseFilesTest.EveryCaseFileParses, a unit test).
//
// Running: ctest --test-dir build -R EngineCase, or one file:
//   build/tests/integration/integration_tests --gtest_filter='Cases/EngineCaseTest.*/<family>'
// The differential runner against SQLite (EngineDifferentialDriverManagerTest.cpp, its known
// differences in EngineDifferences.md beside it) is EngineDifferentialTest.*; ZEVO_DIFF_SEED,
// ZEVO_DIFF_QUERIES and ZEVO_DIFF_SECONDS bound it.
//
// The format: blank-line separated blocks, "#" comment lines between blocks.
//
//   table t (a INTEGER, b VARCHAR(10))      the test data: a table and its rows
//   ----
//   1	x
//   2	NULL
//
//   statement ok                             a statement that must succeed
//   INSERT INTO t VALUES (3, 'y')
//
//   statement error 42S02 TableOrViewNotFound   one that must fail with that SQLSTATE (and key)
//   SELECT * FROM missing
//
//   statement count 2                        one that must succeed with these row counts, one per
//   UPDATE t SET b = 'z' WHERE a < 3         result (a parameter array gives one per set, or
//                                            their sum when the connection asks for it)
//
//   statement error 22001 RightDataTruncation column 2    the first record's column number too
//   INSERT INTO t (a, b) VALUES (1, 'long')
//
//   statement count 1 repeat 3               "repeat N" after any statement header: prepared once,
//   UPDATE t SET a = a + 1 WHERE b = 'x'     executed N times, each execution as the header says
//
//   calls                                    the writes the data store was given by the block
//   append                                   before, one per line, in call order: "append",
//   write b x                                "update", "write <column> <value|NULL|DEFAULT>"
//   write a 1                                ("+<offset> " before a later piece's value),
//   finish                                   "finish", "cancel", "delete"
//
//   connection rowcounts sum                 reconnects; a parameter array's row counts are then
//                                            summed into one ("sum") or one per set ("each", the
//                                            default)
//
//   query IT rowsort                         a query: one letter per column (I integer, R real,
//   SELECT a, b FROM t                       T text), rows compared in order or, with rowsort,
//   ----                                     as a multiset
//   1	x
//
//   query TT                                 a "types " line after the SQL (and its parameter
//   SELECT 1.25 * 1.5, b FROM t              lines): what SQLDescribeCol says of each column after
//   types DECIMAL(6,3)	VARCHAR(10)           every execution, one cell per column: the type's name,
//   ----                                     with (size,digits) for an exact number and (size) for
//   1.875	x                                 text and binary types
//
//   query IT                                 parameter values: each "? " line after the SQL is one
//   SELECT a, b FROM t WHERE a = ?           parameter set (one cell per marker), bound as text;
//   ? 1                                      several lines run the statement as a parameter array
//   ----                                     (a query's rows are those of every set, in set order)
//   1	x
//
// A query is prepared once and executed three times, with the optimizer on and again off: every
// execution must give the expected rows. A statement error block whose statement is a SELECT also
// runs with the optimizer on and again off, each time as often as its header says.
//
//   statement ok                             output parameters: a cell "out:" binds its marker for
//   {? = call add_to(?, ?, ?)}               output, "inout:<value>" for input and output (as the
//   ? out:	4	inout:6	out:              first set has it); each "=> " line, one per set, holds
//   => 10	2	a=4 b=6                   the values the output markers read back, in marker order
//
// Cells of a row are separated by one tab; NULL is the null value and (empty) the empty string.
// A query's cells are read with SQLGetData: I as SQL_C_SBIGINT, R as SQL_C_DOUBLE written with 15
// significant digits (%.15g), T as wide text written in UTF-8. Without rowsort (or with nosort) the
// rows must come in the order written. An error's SQLSTATE is that of the first diagnostic record;
// its key, when given, must be the key whose text in resources/messages (placeholders matching any
// text) is the record's message. A statement's rows, if any, are read (every cell as text) and
// dropped, since the error of a value comes when it is read.
// Table column types: BIT, TINYINT, SMALLINT, INTEGER, BIGINT, REAL, FLOAT, DOUBLE, DECIMAL(p,s),
// NUMERIC(p,s), CHAR(n), VARCHAR(n), LONGVARCHAR, WCHAR(n), WVARCHAR(n), WLONGVARCHAR, BINARY(n),
// VARBINARY(n), LONGVARBINARY, DATE, TIME, TIMESTAMP; TINYINT, SMALLINT, INTEGER and BIGINT may be
// followed by UNSIGNED; cells are the text a CAST from text reads.
#ifndef KORVA_TESTS_SQLENGINE_ENGINECASEFILE_H
#define KORVA_TESTS_SQLENGINE_ENGINECASEFILE_H

#include <optional>
#include <string>
#include <vector>

namespace Korva
{
namespace EngineCases
{
typedef std::optional<std::string> CaseCell;
typedef std::vector<CaseCell> CaseRow;

struct CaseColumn
{
    std::string m_name;
    std::string m_type;
};

enum CaseKind
{
    CASE_TABLE,
    CASE_STATEMENT_OK,
    CASE_STATEMENT_ERROR,
    CASE_QUERY,
    CASE_STORE_CALLS,
    CASE_CONNECTION
};

struct EngineCase
{
    CaseKind m_kind = CASE_STATEMENT_OK;
    int m_line = 0;

    // The statement or query; for a table, its name.
    std::string m_sql;

    // A table's columns.
    std::vector<CaseColumn> m_columns;

    // An expected error: the SQLSTATE and, when given, the message key.
    std::string m_sqlState;
    std::string m_messageKey;

    // A statement's expected row counts, one per result; checked only when m_checkRowCounts.
    bool m_checkRowCounts = false;
    std::vector<long long> m_rowCounts;

    // An expected error's column number, when given.
    std::optional<long long> m_errorColumn;

    // How many times a statement is executed once prepared.
    int m_executions = 1;

    // The data store's expected calls.
    std::vector<std::string> m_calls;

    // A connection block's setting and value ("rowcounts", "sum").
    std::string m_setting;
    std::string m_settingValue;

    // A query's column letters and whether its rows compare as a multiset.
    std::string m_columnTypes;
    bool m_rowSort = false;

    // A query's described column types, one cell per column ("DECIMAL(13,4)", "VARCHAR(10)",
    // "DOUBLE"), checked when given.
    CaseRow m_describedTypes;

    // A table's or a query's rows.
    std::vector<CaseRow> m_rows;

    // A statement's or a query's parameter sets, one row of values each ("out:" and "inout:<value>"
    // cells bind their marker for output), and the output values each set must read back.
    std::vector<CaseRow> m_parameterSets;
    std::vector<CaseRow> m_outputSets;
};

// A table column's type as the test store takes it: the SQL type code and, where given, length,
// precision and scale (0: the type's default).
struct CaseColumnType
{
    int m_sqlType = 0;
    int m_length = 0;
    int m_precision = 0;
    int m_scale = 0;
    bool m_isUnsigned = false;
};

// "VARCHAR(10)", "DECIMAL(5,2)", "INTEGER", "BIGINT UNSIGNED", "INTERVAL DAY TO SECOND(9,3)" (the
// leading precision, then the seconds' fraction digits) (any letter case); std::runtime_error for a
// type the format does not list.
CaseColumnType ParseCaseColumnType(const std::string& in_type);

// Reads the blocks of one case file's text; a malformed block raises std::runtime_error naming the
// file and the line.
std::vector<EngineCase> ParseEngineCases(const std::string& in_text, const std::string& in_fileName);

// One row as the file writes it.
std::string FormatCaseRow(const CaseRow& in_row);
} // namespace EngineCases
} // namespace Korva

#endif
