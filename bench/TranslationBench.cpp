// ODBC SQL to ZevoQL translation speed over the translated statements of the translation cases
// (tests/zevo/translations), beside SQLite's sqlite3_prepare_v2 of the same statements in the same
// run, against a schema made of the cases' tables. A translation is what the Zevo data engine does
// at prepare time: parse, build the algebraic tree, write the ZevoQL (the generator reads the same
// parse tree). SQLite takes only part of the statements (no ODBC escapes, TOP or backquoted names of
// other schemas): the comparison runs on that part. Items are statements.
#include "tests/zevo/TranslationBed.h"
#include "tests/zevo/TranslationCaseFile.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Korva::TranslationCases;

namespace
{
struct BenchCorpus
{
    std::vector<CaseTable> m_tables;
    std::vector<std::string> m_all;
    std::vector<std::string> m_sqliteTakes;
};

std::string SqliteName(const std::string& in_name)
{
    std::string quoted = "\"";
    for (char c : in_name)
    {
        quoted += ('"' == c) ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// The database the cases' tables live in: "default" is SQLite's main database, any other
// schema an attached one.
sqlite3* OpenBenchDatabase(const std::vector<CaseTable>& in_tables)
{
    sqlite3* db = nullptr;
    if (SQLITE_OK != sqlite3_open(":memory:", &db))
    {
        throw std::runtime_error("sqlite3_open");
    }
    std::vector<std::string> attached;
    for (const CaseTable& table : in_tables)
    {
        std::string schema = "main";
        if ("default" != table.m_schema)
        {
            schema = SqliteName(table.m_schema);
            bool known = false;
            for (const std::string& name : attached)
            {
                known = known || (name == schema);
            }
            if (!known)
            {
                sqlite3_exec(db, ("ATTACH ':memory:' AS " + schema).c_str(), nullptr, nullptr, nullptr);
                attached.push_back(schema);
            }
        }
        std::string columns;
        for (const CaseColumn& column : table.m_columns)
        {
            columns += (columns.empty() ? "" : ", ") + SqliteName(column.m_name) + " " + column.m_type;
        }
        // A table declared twice (in two files) is created once.
        sqlite3_exec(
            db,
            ("CREATE TABLE IF NOT EXISTS " + schema + "." + SqliteName(table.m_name) + " (" + columns + ")")
                .c_str(),
            nullptr, nullptr, nullptr);
    }
    return db;
}

// The translated statements of every case file, and those SQLite prepares.
const BenchCorpus& Corpus()
{
    static const BenchCorpus corpus = []
    {
        BenchCorpus made;
        for (const std::string& path :
             ListTranslationCaseFiles(std::string(ZEVO_SOURCE_DIR) + "/tests/zevo/translations"))
        {
            std::string error;
            const TranslationCaseFile file = ReadTranslationCases(path, error);
            if (!error.empty())
            {
                throw std::runtime_error(path + ": " + error);
            }
            made.m_tables.insert(made.m_tables.end(), file.m_tables.begin(), file.m_tables.end());
            for (const TranslationCase& translationCase : file.m_cases)
            {
                if (CASE_TRANSLATED == translationCase.m_road)
                {
                    made.m_all.push_back(translationCase.m_sql);
                }
            }
        }
        sqlite3* db = OpenBenchDatabase(made.m_tables);
        for (const std::string& sql : made.m_all)
        {
            sqlite3_stmt* statement = nullptr;
            if (SQLITE_OK == sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr))
            {
                made.m_sqliteTakes.push_back(sql);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return made;
    }();
    return corpus;
}

void TranslateAll(benchmark::State& io_state, const std::vector<std::string>& in_statements)
{
    TranslationBed::TranslationWorld world;
    world.SetTables(Corpus().m_tables);
    for (const std::string& sql : in_statements)
    {
        if (CASE_TRANSLATED != world.Translate(sql).m_road)
        {
            io_state.SkipWithError(("not translated: " + sql).c_str());
            return;
        }
    }
    for (auto _ : io_state)
    {
        for (const std::string& sql : in_statements)
        {
            TranslationBed::Translation translation = world.Translate(sql);
            benchmark::DoNotOptimize(translation.m_text.data());
        }
    }
    io_state.SetItemsProcessed(io_state.iterations() * static_cast<int64_t>(in_statements.size()));
    io_state.counters["statements"] = static_cast<double>(in_statements.size());
}

void BM_TranslateEveryCase(benchmark::State& io_state)
{
    TranslateAll(io_state, Corpus().m_all);
}
BENCHMARK(BM_TranslateEveryCase)->Unit(benchmark::kMicrosecond);

void BM_TranslateWhatSqliteTakes(benchmark::State& io_state)
{
    TranslateAll(io_state, Corpus().m_sqliteTakes);
}
BENCHMARK(BM_TranslateWhatSqliteTakes)->Unit(benchmark::kMicrosecond);

void BM_SqlitePrepare(benchmark::State& io_state)
{
    const std::vector<std::string>& statements = Corpus().m_sqliteTakes;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(OpenBenchDatabase(Corpus().m_tables), sqlite3_close);
    for (auto _ : io_state)
    {
        for (const std::string& sql : statements)
        {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db.get(), sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
            sqlite3_finalize(statement);
        }
    }
    io_state.SetItemsProcessed(io_state.iterations() * static_cast<int64_t>(statements.size()));
    io_state.counters["statements"] = static_cast<double>(statements.size());
}
BENCHMARK(BM_SqlitePrepare)->Unit(benchmark::kMicrosecond);

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The statements SQLite takes, translated and prepared by SQLite in turn within each iteration,
// each pass timed on the thread's CPU clock, so that the load of a shared machine falls on both
// alike. "ratio" is translation speed over SQLite's (SQLite's time over the translation's);
// "translate_us" and "sqlite_us" are CPU microseconds per statement.
void BM_TranslationToSqliteRatio(benchmark::State& io_state)
{
    const std::vector<std::string>& statements = Corpus().m_sqliteTakes;
    TranslationBed::TranslationWorld world;
    world.SetTables(Corpus().m_tables);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(OpenBenchDatabase(Corpus().m_tables), sqlite3_close);
    double translateSeconds = 0;
    double sqliteSeconds = 0;
    for (auto _ : io_state)
    {
        const double start = ThreadCpuSeconds();
        for (const std::string& sql : statements)
        {
            TranslationBed::Translation translation = world.Translate(sql);
            benchmark::DoNotOptimize(translation.m_text.data());
        }
        const double translated = ThreadCpuSeconds();
        for (const std::string& sql : statements)
        {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db.get(), sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
            sqlite3_finalize(statement);
        }
        const double prepared = ThreadCpuSeconds();
        translateSeconds += translated - start;
        sqliteSeconds += prepared - translated;
    }
    const double count = static_cast<double>(io_state.iterations()) * static_cast<double>(statements.size());
    io_state.counters["ratio"] = (translateSeconds > 0) ? sqliteSeconds / translateSeconds : 0;
    io_state.counters["translate_us"] = 1e6 * translateSeconds / count;
    io_state.counters["sqlite_us"] = 1e6 * sqliteSeconds / count;
}
BENCHMARK(BM_TranslationToSqliteRatio)->Unit(benchmark::kMicrosecond);
} // namespace
