// Parsing speed over a mix of 1,000 statements, beside SQLite's sqlite3_prepare_v2 on the
// statements SQLite accepts (its prepare also resolves names and generates code, against a schema
// made for the mix). Items are statements: the reported rate is statements per second.
#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "dsi/Handles/DSIConnection.h"
#include "support/KorvaSettingReader.h"
#include "support/Platform.h"
#include "support/korva_wstring.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Korva;

namespace
{

// A connection with the data store's default limits and nothing else.
class BenchConnection : public DSI::DSIConnection
{
public:
    // The overrides are empty because the benchmark only constructs the connection and hands it to
    // the parser; it never connects through it or asks it for a statement.
    BenchConnection() : DSIConnection(nullptr, true) {}
    void Connect(const DSI::DSIConnSettingRequestMap&) override {}
    DSI::IStatement* CreateStatement() override { return nullptr; }
    void Disconnect() override {}
    bool PromptDialog(DSI::DSIConnSettingResponseMap&, DSI::DSIConnSettingRequestMap&, void*,
                      DSI::PromptType) override
    {
        return false;
    }
    void UpdateConnectionSettings(const DSI::DSIConnSettingRequestMap&,
                                  DSI::DSIConnSettingResponseMap&) override
    {
    }
};

// Shared by the statement mix, which names t0 to t7, and by SqliteSchema, which creates those
// tables. If the two disagreed, SQLite would refuse the statements that name a missing table and
// the compared subset would shrink.
const int TABLES = 8;

// The statement mix: queries with joins, grouping, subqueries, set operations, CASE and CAST,
// parameters, DML and DDL, a few ODBC escapes; fixed seed, so every run parses the same text.
std::vector<std::string> MakeStatements()
{
    std::mt19937 random(20261217);
    // Returns a number from 0 to in_max - 1 as text; in_max must be above zero. Each call advances
    // the one shared generator, so adding or removing a call changes every statement made after
    // it.
    auto number = [&](int in_max) { return std::to_string(random() % static_cast<unsigned>(in_max)); };
    auto table = [&]() { return "t" + number(TABLES); };
    std::vector<std::string> statements;
    while (statements.size() < 1000)
    {
        const std::string t = table();
        // Drawn for every statement, even for shapes that use one table. It equals t about once in
        // eight times; the joins stay valid then because they name their tables through the
        // aliases x and y.
        const std::string u = table();
        // Sixteen shapes with equal chances, the default branch being the sixteenth, so each
        // appears about 62 times in 1,000 statements.
        switch (random() % 16)
        {
        case 0:
            statements.push_back("SELECT a, b, c FROM " + t + " WHERE a = " + number(1000) +
                                 " AND b LIKE 'x" + number(100) + "%'");
            break;
        case 1:
            statements.push_back("SELECT x.a, y.b, x.c + y.c AS s FROM " + t + " x INNER JOIN " + u +
                                 " y ON x.a = y.a WHERE x.c > " + number(500) + " ORDER BY 1, 2 DESC");
            break;
        case 2:
            statements.push_back("SELECT d, COUNT(*), SUM(c), MAX(b) FROM " + t +
                                 " GROUP BY d HAVING COUNT(*) > " + number(10));
            break;
        case 3:
            statements.push_back("SELECT a FROM " + t + " WHERE b IN (SELECT b FROM " + u + " WHERE c < " +
                                 number(100) + ") AND NOT EXISTS (SELECT 1 FROM " + u + " WHERE " + u +
                                 ".a = " + t + ".a)");
            break;
        case 4:
            // The number is joined to the text .25 to form a decimal literal: a draw of 417 gives
            // 417.25.
            statements.push_back("INSERT INTO " + t + " (a, b, c, d, e) VALUES (" + number(100000) +
                                 ", 'name " + number(1000) + "', " + number(1000) + ".25, " + number(50) +
                                 ", 'e')");
            break;
        case 5:
            statements.push_back("UPDATE " + t + " SET b = 'changed', c = c * 1.5 + " + number(10) +
                                 " WHERE a = " + number(1000) + " OR d IS NULL");
            break;
        case 6:
            statements.push_back("DELETE FROM " + t + " WHERE a BETWEEN " + number(100) + " AND " +
                                 number(10000));
            break;
        case 7:
            statements.push_back("SELECT CASE WHEN a > " + number(100) +
                                 " THEN 'high' WHEN a > 10 THEN 'mid' ELSE 'low' END AS band, e FROM " + t);
            break;
        case 8:
            statements.push_back("SELECT a, b FROM " + t + " UNION ALL SELECT a, b FROM " + u +
                                 " WHERE d <> " + number(20));
            break;
        case 9:
            statements.push_back("SELECT a, b FROM " + t + " ORDER BY a LIMIT " + number(100));
            break;
        case 10:
            // The n prefix keeps these names apart from the schema's t0 to t7. The statements are
            // prepared but never run, so a name drawn twice doesn't clash.
            statements.push_back("CREATE TABLE n" + number(100000) +
                                 " (a INTEGER, b VARCHAR(20), c DOUBLE, d DECIMAL(10,2), e CHAR(4))");
            break;
        case 11:
            // SQLite's grammar has no brace escapes, so this shape is timed in the full mix but
            // doesn't enter the accepted subset.
            statements.push_back("SELECT {fn UCASE(b)}, {fn LENGTH(e)} FROM " + t + " WHERE c > {fn ABS(-" +
                                 number(100) + ")}");
            break;
        case 12:
            statements.push_back("SELECT CAST(a AS VARCHAR), CAST(c AS INTEGER) FROM " + t + " WHERE a < " +
                                 number(1000));
            break;
        case 13:
            // The parameters are never bound, since parsing and preparing need no values for them.
            statements.push_back("SELECT a, b, c FROM " + t +
                                 " WHERE d = ? AND e <> ? AND c BETWEEN ? AND ?");
            break;
        case 14:
            statements.push_back("SELECT x.a, y.e FROM " + t + " x LEFT OUTER JOIN " + u +
                                 " y ON x.d = y.d AND y.c > " + number(100) + " WHERE x.b IS NOT NULL");
            break;
        default:
            statements.push_back("SELECT DISTINCT e, d FROM " + t + " WHERE (a + " + number(10) +
                                 ") * 2 >= c - " + number(100) + " AND b NOT LIKE '%z'");
            break;
        }
    }
    return statements;
}

const std::vector<std::string>& Statements()
{
    // Built on first use and kept for the whole process. Its order must not change, because
    // m_accepted and WideStatements refer to statements by their position here.
    static const std::vector<std::string> s_statements = MakeStatements();
    return s_statements;
}

const std::vector<Support::korva_wstring>& WideStatements()
{
    // Converted once, ahead of the timed loops, so the parser's figures don't include the
    // conversion. Entry i is the wide form of Statements()[i].
    static const std::vector<Support::korva_wstring> s_wide = []
    {
        std::vector<Support::korva_wstring> wide;
        for (const std::string& statement : Statements())
        {
            wide.emplace_back(statement);
        }
        return wide;
    }();
    return s_wide;
}

class SqliteSchema
{
public:
    SqliteSchema()
    {
        if (SQLITE_OK != sqlite3_open(":memory:", &m_db))
        {
            throw std::runtime_error("sqlite3_open failed");
        }
        for (int i = 0; i < TABLES; ++i)
        {
            // Preparing resolves names, so the tables must have every column the mix uses, a to e.
            // A new column in the mix has to be added here too, or SQLite refuses the statements
            // that use it.
            const std::string ddl = "CREATE TABLE t" + std::to_string(i) +
                                    " (a INTEGER, b VARCHAR(20), c DOUBLE, d INTEGER, e VARCHAR(20))";
            sqlite3_exec(m_db, ddl.c_str(), nullptr, nullptr, nullptr);
        }
        // Only the statements SQLite takes are timed on its side.
        for (size_t i = 0; i < Statements().size(); ++i)
        {
            sqlite3_stmt* statement = nullptr;
            // SQLite reports success with a null statement for text that holds no SQL, such as a
            // lone comment; the second test keeps such an entry out.
            if (SQLITE_OK == sqlite3_prepare_v2(m_db, Statements()[i].c_str(), -1, &statement, nullptr) &&
                statement)
            {
                m_accepted.push_back(i);
            }
            // Runs for refused statements as well: finalizing a null pointer does nothing.
            sqlite3_finalize(statement);
        }
    }
    // sqlite3_close refuses to close while prepared statements remain, so each user of m_db must
    // finalize what it prepares.
    ~SqliteSchema() { sqlite3_close(m_db); }

    sqlite3* m_db = nullptr;
    // Positions in Statements(), ascending; they serve for the narrow and the wide list alike.
    std::vector<size_t> m_accepted;
};

SqliteSchema& Sqlite()
{
    // The constructor prepares the whole mix once, so callers fetch this object before their timed
    // loop.
    static SqliteSchema s_schema;
    return s_schema;
}

// Parses the whole mix when in_subset is null, otherwise only the statements at the given
// positions. An untimed pass first checks that each one parses, then the timed loop repeats the
// same work.
void ParseAll(benchmark::State& io_state, const std::vector<size_t>* in_subset)
{
    // A connection reads the driver locale from the driver-wide settings; none are configured here.
    static const bool s_settings = []
    {
        // Must come before the connection below is constructed, as that reads these settings. The
        // static runs it once, although this function is called for several benchmarks and
        // possibly several times for each.
        Support::KorvaSettingReader::InitializeInstance(
            Support::korva_wstring("zevo-parser-bench-absent.ini"),
            Support::korva_wstring("ZEVO_PARSER_BENCH_NO_VARIABLE"), Support::korva_wstring("Driver"));
        return true;
    }();
    (void)s_settings;
    BenchConnection connection;
    const std::vector<Support::korva_wstring>& statements = WideStatements();
    size_t count = in_subset ? in_subset->size() : statements.size();
    // The trial pass turns a refusal into an error that shows the statement's text; in the timed
    // loop the exception would leave the benchmark without naming it. It also does any first-use
    // work before the clock starts.
    for (size_t i = 0; i < count; ++i)
    {
        const size_t index = in_subset ? (*in_subset)[i] : i;
        try
        {
            // The caller owns the returned tree, hence the delete.
            delete SQLEngine::PSParser::Parse(&connection, statements[index], false);
        }
        catch (...)
        {
            io_state.SkipWithError(
                ("the mix holds a statement the parser refuses: " + Statements()[index]).c_str());
            // Returning here means the timed loop is never entered, so no figure is reported for a
            // mix that doesn't parse in full.
            return;
        }
    }
    for (auto _ : io_state)
    {
        for (size_t i = 0; i < count; ++i)
        {
            // The tree is destroyed at the end of each pass, so the time covers building and
            // freeing it, just as the SQLite benchmark includes sqlite3_finalize.
            std::unique_ptr<SQLEngine::PSRootParseNode> root(
                SQLEngine::PSParser::Parse(&connection, statements[in_subset ? (*in_subset)[i] : i], false));
            benchmark::DoNotOptimize(root.get());
        }
    }
    // The total over all iterations, which the library divides by the time: 10 iterations of 1,000
    // statements count as 10,000 items.
    io_state.SetItemsProcessed(static_cast<int64_t>(io_state.iterations() * count));
    io_state.counters["statements"] = static_cast<double>(count);
}

void BM_ParseMix(benchmark::State& io_state)
{
    ParseAll(io_state, nullptr);
}
BENCHMARK(BM_ParseMix)->Unit(benchmark::kMillisecond);

void BM_ParseSqliteAccepted(benchmark::State& io_state)
{
    // Runs this parser on exactly the statements that BM_SqlitePrepareAccepted prepares, so those
    // two rates can be set side by side. The rate of BM_ParseMix also covers statements SQLite
    // refuses.
    ParseAll(io_state, &Sqlite().m_accepted);
}
BENCHMARK(BM_ParseSqliteAccepted)->Unit(benchmark::kMillisecond);

void BM_SqlitePrepareAccepted(benchmark::State& io_state)
{
    SqliteSchema& sqlite = Sqlite();
    for (auto _ : io_state)
    {
        for (size_t index : sqlite.m_accepted)
        {
            sqlite3_stmt* statement = nullptr;
            // The result needs no test: the same text was accepted by this connection in the
            // constructor, and nothing changes the schema afterwards. The length -1 makes SQLite
            // read up to the terminating zero.
            sqlite3_prepare_v2(sqlite.m_db, Statements()[index].c_str(), -1, &statement, nullptr);
            benchmark::DoNotOptimize(statement);
            sqlite3_finalize(statement);
        }
    }
    io_state.SetItemsProcessed(static_cast<int64_t>(io_state.iterations() * sqlite.m_accepted.size()));
    io_state.counters["statements"] = static_cast<double>(sqlite.m_accepted.size());
}
BENCHMARK(BM_SqlitePrepareAccepted)->Unit(benchmark::kMillisecond);

} // namespace
