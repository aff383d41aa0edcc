/*
 * Gives the tests a second database to compare query results with. Load turns a case table into a
 * CREATE TABLE and one prepared INSERT that is run once per row, and Query turns whatever SQLite
 * returns back into text cells, which SameRowMultiset can compare without regard to order. All
 * calls share one in-memory connection, so a table must be loaded before a query names it, and it
 * lasts as long as the object. SQLite failures are reported as std::runtime_error with SQLite's
 * own message.
 */
#include "SqliteMirror.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace Korva
{
namespace EngineCases
{
namespace
{
std::string UpperCase(std::string in_text)
{
    // The character is taken as unsigned because std::toupper is undefined for negative values
    // other than EOF.
    std::transform(in_text.begin(), in_text.end(), in_text.begin(),
                   [](unsigned char in_char) { return static_cast<char>(std::toupper(in_char)); });
    return in_text;
}

// Matches the start of the declared type in any case: "integer" and "INT" both begin with INT, and
// BIGINT needs its own test because INT is not at its start. A search with rfind from position 0
// can only match there.
bool IsIntegerType(const std::string& in_type)
{
    const std::string type = UpperCase(in_type);
    return (0 == type.rfind("INT", 0)) || (0 == type.rfind("SMALLINT", 0)) ||
           (0 == type.rfind("TINYINT", 0)) || (0 == type.rfind("BIGINT", 0)) || (0 == type.rfind("BIT", 0));
}

// Matching the start also accepts longer spellings such as DOUBLE PRECISION. DECIMAL fits neither
// test, so Load binds its values as text and leaves conversion to the column's affinity.
bool IsRealType(const std::string& in_type)
{
    const std::string type = UpperCase(in_type);
    return (0 == type.rfind("REAL", 0)) || (0 == type.rfind("FLOAT", 0)) || (0 == type.rfind("DOUBLE", 0));
}

// A name as SQLite reads it, whatever it holds.
std::string QuotedName(const std::string& in_name)
{
    // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier
    // early.
    std::string quoted = "\"";
    for (char c : in_name)
    {
        quoted += c;
        if ('"' == c)
        {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// Finalizes the statement on every way out of a function, including a throw.
struct StatementCloser
{
    void operator()(sqlite3_stmt* in_statement) const { sqlite3_finalize(in_statement); }
};
typedef std::unique_ptr<sqlite3_stmt, StatementCloser> SqliteStatement;
} // namespace

SqliteMirror::SqliteMirror() : m_database(nullptr)
{
    if (SQLITE_OK != sqlite3_open(":memory:", &m_database))
    {
        // SQLite usually hands back a handle even when opening fails. It must be closed here,
        // because the destructor does not run for an object whose constructor throws.
        sqlite3_close(m_database);
        throw std::runtime_error("SQLite could not open an in-memory database");
    }
}

SqliteMirror::~SqliteMirror()
{
    // sqlite3_close refuses while statements are open. Load and Query finalize theirs before
    // returning, so none is left by now.
    sqlite3_close(m_database);
}

void SqliteMirror::Execute(const std::string& in_sql)
{
    char* message = nullptr;
    if (SQLITE_OK != sqlite3_exec(m_database, in_sql.c_str(), nullptr, nullptr, &message))
    {
        // SQLite allocates the message, so it is copied and freed before the throw. It can be
        // null, which a std::string must not be built from.
        const std::string text = (nullptr == message) ? std::string("unknown error") : std::string(message);
        sqlite3_free(message);
        throw std::runtime_error("SQLite: " + text + " in: " + in_sql);
    }
}

void SqliteMirror::Load(const EngineCase& in_table)
{
    std::string create = "CREATE TABLE " + QuotedName(in_table.m_sql) + " (";
    std::string insert = "INSERT INTO " + QuotedName(in_table.m_sql) + " VALUES (";
    // Builds both statements in step: columns a INT and b REAL of table t give CREATE TABLE "t"
    // ("a" INT, "b" REAL) and INSERT INTO "t" VALUES (?, ?).
    for (std::size_t index = 0; index < in_table.m_columns.size(); ++index)
    {
        create += ((0 == index) ? "" : ", ") + QuotedName(in_table.m_columns[index].m_name) + " " +
                  in_table.m_columns[index].m_type;
        insert += (0 == index) ? "?" : ", ?";
    }
    Execute(create + ")");

    sqlite3_stmt* prepared = nullptr;
    if (SQLITE_OK != sqlite3_prepare_v2(m_database, (insert + ")").c_str(), -1, &prepared, nullptr))
    {
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(m_database));
    }
    SqliteStatement statement(prepared);
    for (const CaseRow& row : in_table.m_rows)
    {
        // A statement that has been stepped must be reset before it takes new values. Resetting
        // keeps the old bindings, so each row is expected to hold exactly one cell per column.
        sqlite3_reset(prepared);
        for (std::size_t index = 0; index < row.size(); ++index)
        {
            // SQLite numbers parameters from 1, the cells count from 0.
            const int position = static_cast<int>(index) + 1;
            const CaseCell& cell = row[index];
            const std::string& type = in_table.m_columns[index].m_type;
            if (!cell)
            {
                sqlite3_bind_null(prepared, position);
            }
            else if (IsIntegerType(type))
            {
                sqlite3_bind_int64(prepared, position, std::stoll(*cell));
            }
            else if (IsRealType(type))
            {
                sqlite3_bind_double(prepared, position, std::stod(*cell));
            }
            else
            {
                // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, and the explicit
                // length keeps any zero bytes inside the text.
                sqlite3_bind_text(prepared, position, cell->data(), static_cast<int>(cell->size()),
                                  SQLITE_TRANSIENT);
            }
        }
        if (SQLITE_DONE != sqlite3_step(prepared))
        {
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(m_database));
        }
    }
}

std::vector<CaseRow> SqliteMirror::Query(const std::string& in_sql)
{
    sqlite3_stmt* prepared = nullptr;
    if (SQLITE_OK != sqlite3_prepare_v2(m_database, in_sql.c_str(), -1, &prepared, nullptr))
    {
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(m_database) + " in: " + in_sql);
    }
    SqliteStatement statement(prepared);
    std::vector<CaseRow> rows;
    int step = SQLITE_ROW;
    while (SQLITE_ROW == (step = sqlite3_step(prepared)))
    {
        CaseRow row;
        const int count = sqlite3_column_count(prepared);
        for (int column = 0; column < count; ++column)
        {
            // The type is asked for each cell, since SQLite types values and not columns: one
            // column may hold integers in some rows and text in others.
            switch (sqlite3_column_type(prepared, column))
            {
            case SQLITE_NULL:
                row.push_back(std::nullopt);
                break;
            case SQLITE_INTEGER:
                row.push_back(std::to_string(sqlite3_column_int64(prepared, column)));
                break;
            case SQLITE_FLOAT:
            {
                char text[32];
                // Fifteen digits hide rounding in the last places: 0.1 + 0.2 gives 0.3. A whole
                // real such as 2.0 gives 2, the same text as the integer.
                std::snprintf(text, sizeof(text), "%.15g", sqlite3_column_double(prepared, column));
                row.push_back(std::string(text));
                break;
            }
            default:
            {
                // The text is fetched before its length, so that the byte count refers to the
                // UTF-8 form.
                const unsigned char* bytes = sqlite3_column_text(prepared, column);
                const int length = sqlite3_column_bytes(prepared, column);
                row.push_back(
                    std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length)));
                break;
            }
            }
        }
        rows.push_back(row);
    }
    // The loop stops on the end of the rows or on an error; in the second case the rows read so
    // far are dropped.
    if (SQLITE_DONE != step)
    {
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(m_database) + " in: " + in_sql);
    }
    return rows;
}

// Takes copies so that sorting leaves the caller's lists alone. Repeats count: rows 1, 1, 2 differ
// from 1, 2, 2. NULL cells compare equal to each other and sort before any text.
bool SameRowMultiset(std::vector<CaseRow> in_left, std::vector<CaseRow> in_right)
{
    std::sort(in_left.begin(), in_left.end());
    std::sort(in_right.begin(), in_right.end());
    return in_left == in_right;
}
} // namespace EngineCases
} // namespace Korva
