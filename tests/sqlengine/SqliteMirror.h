// The SQLite half of the engine's differential runner: the case files' tables loaded into an
// in-memory SQLite database, and queries answered there as rows of text cells, to be compared
// with the engine's rows as multisets.
#ifndef KORVA_TESTS_SQLENGINE_SQLITEMIRROR_H
#define KORVA_TESTS_SQLENGINE_SQLITEMIRROR_H

#include "EngineCaseFile.h"

#include <string>
#include <vector>

struct sqlite3;

namespace Korva
{
namespace EngineCases
{
class SqliteMirror
{
public:
    // An empty in-memory database; std::runtime_error when SQLite cannot open one.
    SqliteMirror();
    ~SqliteMirror();

    SqliteMirror(const SqliteMirror&) = delete;
    SqliteMirror& operator=(const SqliteMirror&) = delete;

    // Creates the table of a table block (column types as written, which SQLite reads for their
    // affinity) and inserts its rows as bound values: integers for integer columns, reals for
    // approximate ones, text for the rest, NULL for NULL.
    void Load(const EngineCase& in_table);

    // The rows of a query, each cell as text (integers in decimal, reals with 15 significant digits,
    // NULL as no value); std::runtime_error with SQLite's message when the query fails.
    std::vector<CaseRow> Query(const std::string& in_sql);

private:
    // Runs a statement without rows.
    void Execute(const std::string& in_sql);

    sqlite3* m_database;
};

// Whether two row lists hold the same rows the same number of times, in any order.
bool SameRowMultiset(std::vector<CaseRow> in_left, std::vector<CaseRow> in_right);
} // namespace EngineCases
} // namespace Korva

#endif
