// The soak: connect, query, fetch all and disconnect for many cycles, then many statements on one
// connection, through unixODBC and the driver; prints resident memory, open descriptors and
// threads every 500 cycles. The driver-manager files are the caller's (ODBCSYSINI/ODBCINI), with the
// driver registered as "Zevo". Usage:
//   ZevoSoak <port> [cycles] [statements] [query]
#include "tests/integration/SoakCycle.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Counted in finished cycles or statements: a run of 1200 reports at 500 and 1000, and its last
// 200 show no line of their own.
const int REPORT_EVERY = 500;

void Report(const char* in_phase, int in_done, std::chrono::steady_clock::time_point in_start)
{
    const ZevoSoak::ProcessCounts counts = ZevoSoak::Measure();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - in_start).count();
    std::printf("%-10s %6d  rss %7ld KiB  fds %3d  threads %2d  %7.1f s\n", in_phase, in_done,
                counts.m_residentKiB, counts.m_descriptors, counts.m_threads, seconds);
    // Flushed per line because stdout is block-buffered when piped, and Fail's message goes to the
    // separate stderr stream.
    std::fflush(stdout);
}

// Does not return: the process exits with status 1, leaving open handles to the system.
void Fail(const std::string& in_failure, int in_done)
{
    std::fprintf(stderr, "failed after %d: %s\n", in_done, in_failure.c_str());
    std::exit(1);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <port> [cycles] [statements] [query]\n", argv[0]);
        return 2;
    }
    const std::string connection =
        std::string("DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=") + argv[1] + ";";
    // atoi gives 0 for text that is no number, so that phase's loop is then skipped.
    const int cycles = (argc > 2) ? std::atoi(argv[2]) : 10000;
    const int statements = (argc > 3) ? std::atoi(argv[3]) : 10000;
    const std::string query = (argc > 4) ? argv[4] : "select * from alltypes";

    SQLHENV environment = nullptr;
    SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment);
    // The ODBC version has to be set before a connection handle is allocated on the environment,
    // or the driver manager refuses the allocation.
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);

    const auto start = std::chrono::steady_clock::now();
    // The baseline that later lines are compared with, taken before the first connection is made.
    Report("start", 0, start);
    for (int cycle = 1; cycle <= cycles; ++cycle)
    {
        const std::string failure = ZevoSoak::ConnectQueryDisconnect(environment, connection, query);
        if (!failure.empty())
        {
            // The failing cycle is not counted: a failure in cycle 501 prints "failed after 500".
            Fail(failure, cycle - 1);
        }
        if (cycle % REPORT_EVERY == 0)
        {
            Report("cycles", cycle, start);
        }
    }

    SQLHDBC dbc = nullptr;
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &dbc);
    if (!SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, (SQLCHAR*)connection.c_str(), SQL_NTS, nullptr, 0,
                                        nullptr, SQL_DRIVER_NOPROMPT)))
    {
        Fail(ZevoSoak::FirstDiagnostic(SQL_HANDLE_DBC, dbc, "SQLDriverConnect"), 0);
    }
    // A new clock, so the time of the cycles and of this connect stays out of the statement lines.
    const auto statementStart = std::chrono::steady_clock::now();
    for (int statement = 1; statement <= statements; ++statement)
    {
        const std::string failure = ZevoSoak::QueryAndFetchAll(dbc, query);
        if (!failure.empty())
        {
            Fail(failure, statement - 1);
        }
        if (statement % REPORT_EVERY == 0)
        {
            Report("statements", statement, statementStart);
        }
    }
    // ODBC requires this order: disconnect, free the connection, then free its environment.
    SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return 0;
}
