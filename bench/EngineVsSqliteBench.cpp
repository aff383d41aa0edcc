// The SQL engine beside SQLite in memory, on the same rows, in one run: a scan, a filter, GROUP BY,
// ORDER BY, DISTINCT, IN and NOT IN over a subquery, an equi-join and a LEFT JOIN at 10^3 to 10^5
// rows (10^6 with --full). The engine reads a store that keeps typed cells (integers as their
// bytes, text as is), so that what is timed is the engine, not a conversion of the store. Each run
// prepares the statement, executes it and reads every cell of every row, on both sides. Printed per
// query and size: the best time of each side, the ratio SQLite / engine (above 1: the engine is
// faster) and each side's growth per 10x rows. A size whose engine time, foreseen from the last
// growth, passes the budget (--budget seconds, 20 by default) is skipped and marked so. --only NAME
// runs one query (for a profile), --rows N one size, --memory MB the row store's budget (by default
// the driver's). SQLite runs twice, with its default temporary store ("sqlite") and with it in
// memory (PRAGMA temp_store = MEMORY, "mem"): the ratio is to the faster, both times are printed.
// Peak memory (MB) is the most a side's resident set grew over its runs of the query, beside the
// tables it holds (the peak reset through /proc/self/clear_refs before them).
#include "tests/sqlengine/EngineStoreDoubles.h"

#include "SQLEngine/DSIExtPassdownInformation.h"
#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/RowStore/MemoryManager.h"
#include "sqlengine/AEBuilder/AEAetBuilder.h"
#include "sqlengine/ETree/Result/ETResultFactory.h"
#include "sqlengine/ETree/Result/ETResultSet.h"
#include "support/KorvaSettingReader.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "tests/dsi/DSITestSupport.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using namespace Korva;
using EngineStoreTest::Cell;
using EngineStoreTest::WritableTable;
using Support::korva_wstring;

// One query of the comparison: its name and its text, the same on both sides; {n} stands for the
// table's row count.
struct BenchQuery
{
    const char* m_name;
    const char* m_sql;
};

const BenchQuery QUERIES[] = {
    {"scan", "SELECT id, k, s FROM t"},
    {"filter", "SELECT id, s FROM t WHERE k < {g2}"},
    {"group by", "SELECT k, COUNT(*), SUM(id) FROM t GROUP BY k"},
    {"order by", "SELECT id, k, s FROM t ORDER BY s"},
    {"order by limit", "SELECT id, k, s FROM t ORDER BY k DESC, id LIMIT 100"},
    {"distinct", "SELECT DISTINCT k FROM t"},
    {"in subquery", "SELECT id FROM t WHERE k IN (SELECT id FROM u)"},
    {"not in subquery", "SELECT id FROM t WHERE k NOT IN (SELECT id FROM u)"},
    {"equi-join", "SELECT t.id, u.k FROM t JOIN u ON t.id = u.id"},
    {"left join", "SELECT t.id, u.k FROM t LEFT OUTER JOIN u ON t.id = u.id"},
    {"decimal arithmetic", "SELECT id * 1.25 + 0.5, id / 0.5, ROUND(id * 0.05, 1) FROM t"},
    {"decimal filter", "SELECT id, k FROM t WHERE k / 0.5 - 2.25 < {g2}"},
};

// The rows: t holds n rows, id 1..n, k a scattered group number below n / 10, s a text whose order
// is not the id's; u holds n / 2 rows, id the even numbers, k the row number.
long GroupCount(long in_rows)
{
    return std::max(1L, in_rows / 10);
}

long Scatter(long in_row, long in_modulus)
{
    return static_cast<long>((static_cast<unsigned long long>(in_row) * 2654435761ULL) % in_modulus);
}

std::string TextOf(long in_row, long in_rows)
{
    char text[48];
    std::snprintf(text, sizeof(text), "v%09ld-%ld", Scatter(in_row, in_rows * 7 + 1), in_row);
    return text;
}

std::string Substitute(std::string in_sql, long in_rows)
{
    const std::string mark = "{g2}";
    const size_t at = in_sql.find(mark);
    if (std::string::npos != at)
    {
        in_sql.replace(at, mark.size(), std::to_string(GroupCount(in_rows) / 2));
    }
    return in_sql;
}

double Seconds(std::chrono::steady_clock::duration in_duration)
{
    return std::chrono::duration<double>(in_duration).count();
}

class SqliteSide
{
public:
    explicit SqliteSide(long in_rows)
    {
        if (SQLITE_OK != sqlite3_open(":memory:", &m_database))
        {
            throw std::runtime_error("SQLite cannot open a database in memory");
        }
        Execute("CREATE TABLE t (id INTEGER, k INTEGER, s VARCHAR(24))");
        Execute("CREATE TABLE u (id INTEGER, k INTEGER)");
        Execute("BEGIN");
        sqlite3_stmt* insert = Prepare("INSERT INTO t VALUES (?, ?, ?)");
        for (long row = 1; row <= in_rows; ++row)
        {
            const std::string text = TextOf(row, in_rows);
            sqlite3_bind_int64(insert, 1, row);
            sqlite3_bind_int64(insert, 2, Scatter(row, GroupCount(in_rows)));
            sqlite3_bind_text(insert, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        insert = Prepare("INSERT INTO u VALUES (?, ?)");
        for (long row = 1; row <= in_rows / 2; ++row)
        {
            sqlite3_bind_int64(insert, 1, 2 * row);
            sqlite3_bind_int64(insert, 2, row);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        Execute("COMMIT");
    }
    ~SqliteSide() { sqlite3_close(m_database); }

    // Temporary tables and indexes (a sort's, a join's) in memory, or where SQLite keeps them by
    // default (a file beyond its cache).
    void SetTempStoreInMemory(bool in_isInMemory)
    {
        Execute(in_isInMemory ? "PRAGMA temp_store = MEMORY" : "PRAGMA temp_store = DEFAULT");
    }

    // Prepares, steps through every row and reads every cell; the row count.
    long Run(const std::string& in_sql)
    {
        sqlite3_stmt* statement = Prepare(in_sql);
        long rows = 0;
        const int columns = sqlite3_column_count(statement);
        int status = SQLITE_ROW;
        while (SQLITE_ROW == (status = sqlite3_step(statement)))
        {
            for (int i = 0; i < columns; ++i)
            {
                if (SQLITE_TEXT == sqlite3_column_type(statement, i))
                {
                    m_sink += sqlite3_column_bytes(statement, i) + *sqlite3_column_text(statement, i);
                }
                else
                {
                    m_sink += sqlite3_column_int64(statement, i);
                }
            }
            ++rows;
        }
        sqlite3_finalize(statement);
        if (SQLITE_DONE != status)
        {
            throw std::runtime_error(sqlite3_errmsg(m_database));
        }
        return rows;
    }

    long long m_sink = 0;

private:
    sqlite3_stmt* Prepare(const std::string& in_sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (SQLITE_OK != sqlite3_prepare_v2(m_database, in_sql.c_str(), -1, &statement, nullptr))
        {
            throw std::runtime_error(sqlite3_errmsg(m_database));
        }
        return statement;
    }

    void Execute(const std::string& in_sql)
    {
        char* message = nullptr;
        if (SQLITE_OK != sqlite3_exec(m_database, in_sql.c_str(), nullptr, nullptr, &message))
        {
            const std::string text = message ? message : "SQLite failed";
            sqlite3_free(message);
            throw std::runtime_error(text);
        }
    }

    sqlite3* m_database = nullptr;
};

class EngineSide
{
public:
    explicit EngineSide(long in_rows)
    {
        Support::KorvaSettingReader::SetLogPath(m_folder.Path());
        Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
        WritableTable* t = m_store.m_engine.Add(
            new WritableTable("t", {{"id", SQL_INTEGER, 0}, {"k", SQL_INTEGER, 0}, {"s", SQL_VARCHAR, 24}}));
        t->m_rows.reserve(in_rows);
        for (long row = 1; row <= in_rows; ++row)
        {
            t->m_rows.push_back(
                {ETreeTest::Bytes<korva_int32>(static_cast<korva_int32>(row)),
                 ETreeTest::Bytes<korva_int32>(static_cast<korva_int32>(Scatter(row, GroupCount(in_rows)))),
                 Cell(TextOf(row, in_rows))});
        }
        WritableTable* u =
            m_store.m_engine.Add(new WritableTable("u", {{"id", SQL_INTEGER, 0}, {"k", SQL_INTEGER, 0}}));
        u->m_rows.reserve(in_rows / 2);
        for (long row = 1; row <= in_rows / 2; ++row)
        {
            u->m_rows.push_back({ETreeTest::Bytes<korva_int32>(static_cast<korva_int32>(2 * row)),
                                 ETreeTest::Bytes<korva_int32>(static_cast<korva_int32>(row))});
        }
    }

    // Parses, builds, materializes, executes and reads every cell of every row; the row count.
    long Run(const std::string& in_sql)
    {
        Support::SharedPtr<SQLEngine::DSIExtDataEngineContext> context(
            new SQLEngine::DSIExtDataEngineContext(&m_store.m_chain.m_statement, &m_store.m_engine));
        SQLEngine::DSIExtExecutorContext executorContext(context, nullptr);
        executorContext.SetWarningListener(&m_store.m_warnings);
        Support::AutoPtr<SQLEngine::DSIExtPassdownInformation> passdown =
            m_store.m_engine.CreatePassdownInformation();
        executorContext.SetPassdownInformation(passdown.Get());
        std::unique_ptr<SQLEngine::PSRootParseNode> tree(
            SQLEngine::PSParser::Parse(&m_store.m_chain.m_connection, korva_wstring(in_sql), true));
        m_store.m_engine.StartContext();
        Support::AutoPtr<SQLEngine::AEStatement> statement =
            SQLEngine::AEAetBuilder::Build(tree->GetRootNode(), &m_store.m_engine);
        std::unique_ptr<SQLEngine::ETResult> result(
            SQLEngine::ETResultFactory::Create(statement.Get(), &executorContext));
        result->Materialize();
        result->SetCursorType(DSI::DSI_FORWARD_ONLY);
        DSI::IColumns* columns = result->GetSelectColumns();
        std::vector<std::unique_ptr<SQLEngine::ETDataRequest>> requests;
        for (korva_uint16 i = 0; i < columns->GetColumnCount(); ++i)
        {
            requests.emplace_back(new SQLEngine::ETDataRequest(columns->GetColumn(i)->GetMetadata(), false));
        }
        long rows = 0;
        while (result->Move(DSI::DSI_DIR_NEXT, 0))
        {
            for (korva_uint16 i = 0; i < requests.size(); ++i)
            {
                Support::SqlData* data = requests[i]->GetSqlData();
                data->SetNull(false);
                result->RetrieveData(i, data, 0, -1);
                m_sink += data->GetLength();
            }
            ++rows;
        }
        result->CloseCursor();
        return rows;
    }

    long long m_sink = 0;

private:
    DSITest::SettingsScope m_settings;
    DSITest::TempFolder m_folder;
    EngineStoreTest::EngineChain m_store;
};

// The best of a few runs (as many as fit in about a second, at least one), in seconds; the row
// count goes to out_rows.
template <typename Side> double BestOf(Side& io_side, const std::string& in_sql, long& out_rows)
{
    double best = 0;
    double spent = 0;
    for (int run = 0; (run < 5) && ((0 == run) || (spent < 1.0)); ++run)
    {
        const auto start = std::chrono::steady_clock::now();
        out_rows = io_side.Run(in_sql);
        const double took = Seconds(std::chrono::steady_clock::now() - start);
        best = (0 == run) ? took : std::min(best, took);
        spent += took;
    }
    return best;
}

struct Figures
{
    double m_engine = 0;
    double m_sqlite = 0;
};

// A field of /proc/self/status in KiB (VmRSS, VmHWM), 0 when it cannot be read.
long StatusKiB(const char* in_field)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (nullptr == status)
    {
        return 0;
    }
    char line[256];
    long value = 0;
    const size_t length = std::strlen(in_field);
    while (nullptr != std::fgets(line, sizeof(line), status))
    {
        if ((0 == std::strncmp(line, in_field, length)) && (':' == line[length]))
        {
            value = std::atol(line + length + 1);
            break;
        }
    }
    std::fclose(status);
    return value;
}

// Measures how far the resident set grows over a stretch: the peak is reset at the start.
class PeakMemory
{
public:
    PeakMemory()
    {
        // Heap the other side freed goes back to the system first: reused, it would hide this side's
        // growth (SQLite's runs after the engine's showed none at all).
        malloc_trim(0);
        if (FILE* clear = std::fopen("/proc/self/clear_refs", "w"))
        {
            std::fputs("5", clear);
            std::fclose(clear);
        }
        m_start = StatusKiB("VmRSS");
    }

    // MB above the resident set at the start.
    double GrowthMB() const
    {
        return static_cast<double>(std::max(0L, StatusKiB("VmHWM") - m_start)) / 1024.0;
    }

private:
    long m_start = 0;
};
} // namespace

int main(int argc, char** argv)
{
    bool full = false;
    double budget = 20;
    std::string only;
    long onlyRows = 0;
    long memoryMegabytes = 0;
    for (int i = 1; i < argc; ++i)
    {
        if (0 == std::strcmp(argv[i], "--full"))
        {
            full = true;
        }
        else if ((0 == std::strcmp(argv[i], "--budget")) && (i + 1 < argc))
        {
            budget = std::atof(argv[++i]);
        }
        else if ((0 == std::strcmp(argv[i], "--only")) && (i + 1 < argc))
        {
            only = argv[++i];
        }
        else if ((0 == std::strcmp(argv[i], "--rows")) && (i + 1 < argc))
        {
            onlyRows = std::atol(argv[++i]);
        }
        else if ((0 == std::strcmp(argv[i], "--memory")) && (i + 1 < argc))
        {
            memoryMegabytes = std::atol(argv[++i]);
        }
        else
        {
            std::fprintf(stderr,
                         "usage: %s [--full] [--budget seconds] [--only query] [--rows n] [--memory MB]\n",
                         argv[0]);
            return 2;
        }
    }
    std::vector<long> sizes = {1000, 10000, 100000};
    if (full)
    {
        sizes.push_back(1000000);
    }
    if (0 < onlyRows)
    {
        sizes = {onlyRows};
    }
    if (0 < memoryMegabytes)
    {
        DSI::MemoryManager::SetInstance(
            new DSI::MemoryManager(static_cast<korva_uint32>(std::min(4095L, memoryMegabytes) * 1048576L)));
    }
    const size_t queryCount = sizeof(QUERIES) / sizeof(QUERIES[0]);
    std::vector<std::map<long, Figures>> figures(queryCount);
    std::printf("%-16s %8s %8s %11s %11s %11s %8s %9s %9s %9s %9s %9s\n", "query", "rows", "result",
                "engine s", "sqlite s", "sqlite mem", "ratio", "engine MB", "sqlite MB", "mem MB",
                "engine/10x", "sqlite/10x");
    try
    {
        for (long rows : sizes)
        {
            std::unique_ptr<EngineSide> engine(new EngineSide(rows));
            std::unique_ptr<SqliteSide> sqlite(new SqliteSide(rows));
            for (size_t q = 0; q < queryCount; ++q)
            {
                if (!only.empty() && (only != QUERIES[q].m_name))
                {
                    continue;
                }
                const std::string sql = Substitute(QUERIES[q].m_sql, rows);
                auto last = figures[q].find(rows / 10);
                auto before = figures[q].find(rows / 100);
                if ((figures[q].end() != last) && (0 == last->second.m_engine))
                {
                    std::printf("%-16s %8ld  skipped\n", QUERIES[q].m_name, rows);
                    continue;
                }
                if ((figures[q].end() != last) && (figures[q].end() != before) &&
                    (0 < before->second.m_engine))
                {
                    const double growth = last->second.m_engine / before->second.m_engine;
                    if (last->second.m_engine * std::max(10.0, growth) > budget)
                    {
                        std::printf("%-16s %8ld  skipped (foreseen %.0f s)\n", QUERIES[q].m_name, rows,
                                    last->second.m_engine * growth);
                        figures[q][rows] = Figures();
                        continue;
                    }
                }
                long engineRows = 0;
                long sqliteRows = 0;
                Figures& now = figures[q][rows];
                double engineMB = 0;
                {
                    const PeakMemory peak;
                    now.m_engine = BestOf(*engine, sql, engineRows);
                    engineMB = peak.GrowthMB();
                }
                double sqliteDefault = 0;
                double sqliteInMemory = 0;
                double sqliteDefaultMB = 0;
                double sqliteMB = 0;
                {
                    const PeakMemory peak;
                    sqliteDefault = BestOf(*sqlite, sql, sqliteRows);
                    sqliteDefaultMB = peak.GrowthMB();
                }
                {
                    const PeakMemory peak;
                    sqlite->SetTempStoreInMemory(true);
                    sqliteInMemory = BestOf(*sqlite, sql, sqliteRows);
                    sqlite->SetTempStoreInMemory(false);
                    sqliteMB = peak.GrowthMB();
                }
                now.m_sqlite = std::min(sqliteDefault, sqliteInMemory);
                if (engineRows != sqliteRows)
                {
                    std::fprintf(stderr, "%s at %ld rows: the engine gave %ld rows, SQLite %ld\n",
                                 QUERIES[q].m_name, rows, engineRows, sqliteRows);
                    return 1;
                }
                std::printf("%-16s %8ld %8ld %11.5f %11.5f %11.5f %8.2f %9.1f %9.1f %9.1f", QUERIES[q].m_name,
                            rows, engineRows, now.m_engine, sqliteDefault, sqliteInMemory,
                            now.m_sqlite / now.m_engine, engineMB, sqliteDefaultMB, sqliteMB);
                if ((figures[q].end() != last) && (0 < last->second.m_engine))
                {
                    std::printf(" %9.1fx %9.1fx", now.m_engine / last->second.m_engine,
                                now.m_sqlite / last->second.m_sqlite);
                }
                std::printf("\n");
                std::fflush(stdout);
            }
        }
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    catch (const Support::ErrorException& e)
    {
        std::fprintf(stderr, "engine failed: %s\n", e.GetMessageKeyOrText().GetAsUTF8().c_str());
        return 1;
    }
    return 0;
}
