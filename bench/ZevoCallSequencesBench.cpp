// The call sequences applications make, through unixODBC against the test ZevoServer2, on several
// builds of the driver at once (each registered under its own driver name, all loaded in this
// process): each sequence's requests per build (counted in the server's request log, exact), and
// its repeats run on each build in turn, so that every build's run of a repeat meets the same load
// of the shared machine; the ratio of each build to the first is taken repeat by repeat.
// bench/call_sequences.sh starts the server, registers the builds and prints the table. Usage:
//   ZevoCallSequencesBench <port> <request log> <repeats> <driver name>...
// Output: a line per sequence and build,
//   "<sequence>|<driver>|<requests>|<median microseconds>|<median ratio to the first driver>",
// then per build "within|<driver>|<road>|<median ratio of prepare + execute to exec direct>".
#include "OdbcConnection.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const QUERY = "SELECT id, name FROM sample WHERE id = 1";
const char* const MARKER_QUERY = "SELECT id, name FROM sample WHERE id = ?";

using OdbcBench::Check;
using OdbcBench::DriverConnection;
using OdbcBench::NewOdbc3Environment;
using OdbcBench::ZevoServer2Keys;

SQLCHAR* Text(const char* in_text)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(in_text));
}

// Reads every row; a sequence that reads no row measures nothing worth having.
void Drain(SQLHSTMT in_statement)
{
    if (OdbcBench::Drain(in_statement) == 0)
    {
        std::fprintf(stderr, "a sequence read no row\n");
        std::exit(1);
    }
}

size_t LinesOf(const std::string& in_path)
{
    std::ifstream log(in_path);
    std::string line;
    size_t lines = 0;
    while (std::getline(log, line))
    {
        ++lines;
    }
    return lines;
}

// One build's connections: native, translated, and translated with a marker bound.
struct Build
{
    Build(SQLHENV in_environment, const std::string& in_keys)
        : m_native(in_environment, in_keys + "UseNativeQuery=1;"),
          m_translated(in_environment, in_keys + "UseNativeQuery=0;"),
          m_marked(in_environment, in_keys + "UseNativeQuery=0;"), m_keys(in_keys)
    {
        Check(SQLBindParameter(m_marked.m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                               &m_id, 0, &m_idLength),
              SQL_HANDLE_STMT, m_marked.m_statement, "SQLBindParameter");
    }

    DriverConnection m_native;
    DriverConnection m_translated;
    DriverConnection m_marked;
    const std::string m_keys;
    SQLINTEGER m_id = 1;
    SQLLEN m_idLength = 0;
};

void ExecDirect(DriverConnection& io_connection, const char* in_text)
{
    Check(SQLExecDirect(io_connection.m_statement, Text(in_text), SQL_NTS), SQL_HANDLE_STMT,
          io_connection.m_statement, "SQLExecDirect");
    Drain(io_connection.m_statement);
}

void PrepareExecute(DriverConnection& io_connection, const char* in_text)
{
    Check(SQLPrepare(io_connection.m_statement, Text(in_text), SQL_NTS), SQL_HANDLE_STMT,
          io_connection.m_statement, "SQLPrepare");
    Check(SQLExecute(io_connection.m_statement), SQL_HANDLE_STMT, io_connection.m_statement, "SQLExecute");
    Drain(io_connection.m_statement);
}

double Median(std::vector<double> in_values)
{
    std::sort(in_values.begin(), in_values.end());
    const size_t n = in_values.size();
    return (n % 2 == 1) ? in_values[n / 2] : (in_values[n / 2 - 1] + in_values[n / 2]) / 2;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
    {
        std::fprintf(stderr, "usage: %s <port> <request log> <repeats> <driver name>...\n", argv[0]);
        return 2;
    }
    const std::string log = argv[2];
    const int repeats = std::max(1, std::atoi(argv[3]));
    std::vector<std::string> drivers(argv + 4, argv + argc);

    const SQLHENV environment = NewOdbc3Environment();
    std::vector<std::unique_ptr<Build>> builds;
    for (const std::string& driver : drivers)
    {
        builds.push_back(std::make_unique<Build>(environment, ZevoServer2Keys(driver, argv[1])));
    }

    struct Sequence
    {
        const char* m_name;
        std::function<void(Build&)> m_run;
    };
    const Sequence sequences[] = {
        {"exec direct + fetch, native", [](Build& io_build) { ExecDirect(io_build.m_native, QUERY); }},
        {"prepare + execute + fetch, native",
         [](Build& io_build) { PrepareExecute(io_build.m_native, QUERY); }},
        {"exec direct + fetch, translated",
         [](Build& io_build) { ExecDirect(io_build.m_translated, QUERY); }},
        {"prepare + execute + fetch, translated",
         [](Build& io_build) { PrepareExecute(io_build.m_translated, QUERY); }},
        {"prepare + execute + fetch, marker",
         [](Build& io_build) { PrepareExecute(io_build.m_marked, MARKER_QUERY); }},
        {"SQLTables(default, %, TABLE)",
         [](Build& io_build)
         {
             SQLHSTMT statement = io_build.m_translated.m_statement;
             Check(SQLTables(statement, nullptr, 0, Text("default"), SQL_NTS, Text("%"), SQL_NTS,
                             Text("TABLE"), SQL_NTS),
                   SQL_HANDLE_STMT, statement, "SQLTables");
             Drain(statement);
         }},
        {"connect + disconnect",
         [&](Build& io_build) { DriverConnection connection(environment, io_build.m_keys); }},
    };

    const size_t count = builds.size();
    const size_t kinds = sizeof(sequences) / sizeof(sequences[0]);
    // A first run opens what the sequence's connection opens once (its statement session): it is
    // neither counted nor timed. The second run is counted.
    std::vector<std::vector<size_t>> requests(kinds, std::vector<size_t>(count, 0));
    for (size_t s = 0; s < kinds; ++s)
    {
        for (size_t b = 0; b < count; ++b)
        {
            sequences[s].m_run(*builds[b]);
            const size_t before = LinesOf(log);
            sequences[s].m_run(*builds[b]);
            requests[s][b] = LinesOf(log) - before;
        }
    }
    // Every repeat runs every sequence on every build, each repeat starting with another build:
    // any two of a repeat's runs met about the same load, and their ratio is taken there.
    std::vector<std::vector<std::vector<double>>> micros(kinds, std::vector<std::vector<double>>(count));
    for (int r = 0; r < repeats; ++r)
    {
        for (size_t s = 0; s < kinds; ++s)
        {
            for (size_t k = 0; k < count; ++k)
            {
                const size_t b = (k + static_cast<size_t>(r)) % count;
                const auto start = std::chrono::steady_clock::now();
                sequences[s].m_run(*builds[b]);
                micros[s][b].push_back(
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                        .count());
            }
        }
    }
    auto medianRatio = [&](size_t in_sequence, size_t in_build, size_t in_otherSequence, size_t in_otherBuild)
    {
        std::vector<double> ratios;
        for (int r = 0; r < repeats; ++r)
        {
            ratios.push_back(micros[in_sequence][in_build][r] / micros[in_otherSequence][in_otherBuild][r]);
        }
        return Median(ratios);
    };
    for (size_t s = 0; s < kinds; ++s)
    {
        for (size_t b = 0; b < count; ++b)
        {
            std::printf("%s|%s|%zu|%.1f|%.4f\n", sequences[s].m_name, drivers[b].c_str(), requests[s][b],
                        Median(micros[s][b]), medianRatio(s, b, s, 0));
        }
    }
    // Prepare + execute against exec direct, road by road (sequences 1 over 0 and 3 over 2).
    for (size_t b = 0; b < count; ++b)
    {
        std::printf("within|%s|native|%.4f\nwithin|%s|translated|%.4f\n", drivers[b].c_str(),
                    medianRatio(1, b, 0, b), drivers[b].c_str(), medianRatio(3, b, 2, b));
    }
    std::fflush(stdout);
    builds.clear();
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return 0;
}
