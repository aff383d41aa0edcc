// The text format of the engine's SQL cases: blank-line separated blocks, "#" comment lines.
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
//   query IT rowsort                         a query: one letter per column (I integer, R real,
//   SELECT a, b FROM t                       T text), rows compared in order or, with rowsort,
//   ----                                     as a multiset
//   1	x
//
// Cells of a row are separated by one tab; NULL is the null value and (empty) the empty string.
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
    CASE_QUERY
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

    // A query's column letters and whether its rows compare as a multiset.
    std::string m_columnTypes;
    bool m_rowSort = false;

    // A table's or a query's rows.
    std::vector<CaseRow> m_rows;
};

// Reads the blocks of one case file's text; a malformed block raises std::runtime_error naming the
// file and the line.
std::vector<EngineCase> ParseEngineCases(const std::string& in_text, const std::string& in_fileName);

// One row as the file writes it.
std::string FormatCaseRow(const CaseRow& in_row);
} // namespace EngineCases
} // namespace Korva

#endif
