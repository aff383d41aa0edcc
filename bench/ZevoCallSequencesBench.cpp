// The call sequences applications make, through unixODBC against the test ZevoServer2: each one's
// requests (counted in the server's request log, exact) and the median of its times over the
// repeats. One process measures one build of the driver, registered under the driver name it is
// given; bench/call_sequences.sh runs the build under test and the build it is compared with in
// turn, in one run, and prints their ratios. Usage:
//   ZevoCallSequencesBench <driver name> <port> <request log> <repeats>
// Output: one line per sequence, "<name>|<requests>|<median microseconds>".
#include "OdbcCheck.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
const char* const QUERY = "SELECT id, name FROM sample WHERE id = 1";
const char* const MARKER_QUERY = "SELECT id, name FROM sample WHERE id = ?";

using OdbcBench::Check;

SQLCHAR* Text(const char* in_text)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(in_text));
}

struct DriverConnection
{
    SQLHDBC m_connection = nullptr;
    SQLHSTMT m_statement = nullptr;

    DriverConnection(SQLHENV in_environment, const std::string& in_settings)
    {
        SQLAllocHandle(SQL_HANDLE_DBC, in_environment, &m_connection);
        std::string settings = in_settings;
        Check(SQLDriverConnect(m_connection, nullptr, reinterpret_cast<SQLCHAR*>(settings.data()), SQL_NTS,
                               nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT),
              SQL_HANDLE_DBC, m_connection, "SQLDriverConnect");
        Check(SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement), SQL_HANDLE_DBC, m_connection,
              "SQLAllocHandle");
    }

    ~DriverConnection()
    {
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        SQLDisconnect(m_connection);
        SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    }

    DriverConnection(const DriverConnection&) = delete;
    DriverConnection& operator=(const DriverConnection&) = delete;
};

// Reads every row (each column as text) and closes the cursor; a sequence that reads no row
// measures nothing worth having.
void Drain(SQLHSTMT in_statement)
{
    SQLSMALLINT columns = 0;
    Check(SQLNumResultCols(in_statement, &columns), SQL_HANDLE_STMT, in_statement, "SQLNumResultCols");
    size_t rows = 0;
    SQLRETURN result;
    while (SQL_SUCCEEDED(result = SQLFetch(in_statement)))
    {
        for (SQLUSMALLINT c = 1; c <= columns; ++c)
        {
            char text[512];
            SQLLEN length = 0;
            SQLGetData(in_statement, c, SQL_C_CHAR, text, sizeof(text), &length);
        }
        ++rows;
    }
    if (SQL_NO_DATA != result)
    {
        Check(result, SQL_HANDLE_STMT, in_statement, "SQLFetch");
    }
    if (rows == 0)
    {
        std::fprintf(stderr, "a sequence read no row\n");
        std::exit(1);
    }
    SQLFreeStmt(in_statement, SQL_CLOSE);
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
} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
    {
        std::fprintf(stderr, "usage: %s <driver name> <port> <request log> <repeats>\n", argv[0]);
        return 2;
    }
    const std::string keys = std::string("DRIVER={") + argv[1] + "};Host=127.0.0.1;Port=" + argv[2] +
                             ";ZevoServerType=2;AuthMech=0;";
    const std::string log = argv[3];
    const int repeats = std::max(1, std::atoi(argv[4]));

    SQLHENV environment = nullptr;
    SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment);
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    DriverConnection native(environment, keys + "UseNativeQuery=1;");
    DriverConnection translated(environment, keys + "UseNativeQuery=0;");
    SQLINTEGER id = 1;
    SQLLEN idLength = 0;
    DriverConnection marked(environment, keys + "UseNativeQuery=0;");
    Check(SQLBindParameter(marked.m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &id, 0,
                           &idLength),
          SQL_HANDLE_STMT, marked.m_statement, "SQLBindParameter");

    auto execDirect = [](DriverConnection& io_connection, const char* in_text)
    {
        Check(SQLExecDirect(io_connection.m_statement, Text(in_text), SQL_NTS), SQL_HANDLE_STMT,
              io_connection.m_statement, "SQLExecDirect");
        Drain(io_connection.m_statement);
    };
    auto prepareExecute = [](DriverConnection& io_connection, const char* in_text)
    {
        Check(SQLPrepare(io_connection.m_statement, Text(in_text), SQL_NTS), SQL_HANDLE_STMT,
              io_connection.m_statement, "SQLPrepare");
        Check(SQLExecute(io_connection.m_statement), SQL_HANDLE_STMT, io_connection.m_statement,
              "SQLExecute");
        Drain(io_connection.m_statement);
    };
    struct Sequence
    {
        const char* m_name;
        std::function<void()> m_run;
    };
    const Sequence sequences[] = {
        {"exec direct + fetch, native", [&] { execDirect(native, QUERY); }},
        {"prepare + execute + fetch, native", [&] { prepareExecute(native, QUERY); }},
        {"exec direct + fetch, translated", [&] { execDirect(translated, QUERY); }},
        {"prepare + execute + fetch, translated", [&] { prepareExecute(translated, QUERY); }},
        {"prepare + execute + fetch, marker", [&] { prepareExecute(marked, MARKER_QUERY); }},
        {"SQLTables(default, %, TABLE)",
         [&]
         {
             Check(SQLTables(translated.m_statement, nullptr, 0, Text("default"), SQL_NTS, Text("%"), SQL_NTS,
                             Text("TABLE"), SQL_NTS),
                   SQL_HANDLE_STMT, translated.m_statement, "SQLTables");
             Drain(translated.m_statement);
         }},
        {"connect + disconnect", [&] { DriverConnection connection(environment, keys); }},
    };

    for (const Sequence& sequence : sequences)
    {
        // A first run opens what the sequence's connection opens once (its statement session):
        // it is neither counted nor timed. The second run is counted, and every later one timed.
        sequence.m_run();
        const size_t before = LinesOf(log);
        sequence.m_run();
        std::printf("%s|%zu|", sequence.m_name, LinesOf(log) - before);
        std::vector<double> micros;
        for (int r = 0; r < repeats; ++r)
        {
            const auto start = std::chrono::steady_clock::now();
            sequence.m_run();
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(micros.begin(), micros.end());
        std::printf("%.1f\n", micros[micros.size() / 2]);
        std::fflush(stdout);
    }
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return 0;
}
