// What threads of one process cost each other in the handle protocol, through unixODBC against the
// test ZevoServer2, on several builds of the driver at once (each registered under its own driver
// name, all loaded in this process): statement alloc + free, SQLCancel of an idle statement, a
// query's whole sequence (alloc, exec, fetch, free), each on 1, 8 and 32 threads with a connection
// each, and one thread fetching the replayed result beside 1, 8 and 32 threads that allocate and
// free statements (its rows per CPU second and per second against its own solo run of the same
// repeat). Every repeat runs each build in turn, starting with another build, so that the builds
// meet the same load of the shared machine. bench/thread_calls.sh starts the server, registers the
// builds and prints the table. Usage:
//   ZevoThreadCallsBench <port> <repeats> <driver name>...
// Output: a line per repeat, measure, thread count and build,
//   "<repeat>|<measure>|<threads>|<driver>|<value>|<unit>".
#include "OdbcConnection.h"

#include <sql.h>
#include <sqlext.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using OdbcBench::Check;
using OdbcBench::DriverConnection;
using OdbcBench::NewOdbc3Environment;
using OdbcBench::ZevoServer2Keys;

const int THREAD_COUNTS[] = {1, 8, 32};
const int MOST_THREADS = 32;
const int PAIRS_PER_THREAD = 1000;
const int CANCELS_PER_THREAD = 2000;
const int QUERIES_PER_THREAD = 10;

double Seconds(clockid_t in_clock)
{
    timespec now{};
    clock_gettime(in_clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One build's connections: one per thread, and one for the fetching thread.
struct Build
{
    Build(SQLHENV in_environment, const std::string& in_keys) : m_fetch(in_environment, in_keys)
    {
        for (int t = 0; t < MOST_THREADS; ++t)
        {
            m_threads.push_back(std::make_unique<DriverConnection>(in_environment, in_keys));
        }
    }

    DriverConnection m_fetch;
    std::vector<std::unique_ptr<DriverConnection>> m_threads;
};

// Frees taken back by the driver (HY010 while no other call runs on the statement, a fault of
// earlier builds): the free is tried again, and the refusals are counted.
std::atomic<long> s_refusedFrees{0};

void FreeStatement(SQLHDBC in_connection, SQLHSTMT in_statement)
{
    SQLRETURN result;
    while (SQL_ERROR == (result = SQLFreeHandle(SQL_HANDLE_STMT, in_statement)))
    {
        ++s_refusedFrees;
    }
    Check(result, SQL_HANDLE_DBC, in_connection, "SQLFreeHandle");
}

void AllocFree(DriverConnection& io_connection)
{
    SQLHSTMT statement = nullptr;
    Check(SQLAllocHandle(SQL_HANDLE_STMT, io_connection.m_connection, &statement), SQL_HANDLE_DBC,
          io_connection.m_connection, "SQLAllocHandle");
    FreeStatement(io_connection.m_connection, statement);
}

// Runs in_work(thread) on in_threads threads at once, started together; the wall and process CPU
// seconds from the start to the last thread's end.
struct Timed
{
    double m_wall;
    double m_cpu;
};

Timed OnThreads(int in_threads, const std::function<void(int)>& in_work)
{
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < in_threads; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                ++ready;
                while (!go.load())
                {
                    std::this_thread::yield();
                }
                in_work(t);
            });
    }
    while (ready.load() < in_threads)
    {
        std::this_thread::yield();
    }
    const double wall = WallSeconds();
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    go.store(true);
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    return Timed{WallSeconds() - wall, Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu};
}

// The fetching thread's rows per CPU second and per second over the replayed result.
struct Fetched
{
    double m_perCpuSecond;
    double m_perSecond;
};

Fetched FetchReplay(DriverConnection& io_connection)
{
    const double wall = WallSeconds();
    const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
    Check(SQLExecDirect(io_connection.m_statement,
                        reinterpret_cast<SQLCHAR*>(const_cast<char*>("select * from replay")), SQL_NTS),
          SQL_HANDLE_STMT, io_connection.m_statement, "SQLExecDirect");
    const double rows = static_cast<double>(OdbcBench::Drain(io_connection.m_statement));
    if (rows < 1)
    {
        std::fprintf(stderr, "the replayed result had no row\n");
        std::exit(1);
    }
    return Fetched{rows / (Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu), rows / (WallSeconds() - wall)};
}

void Print(int in_repeat, const char* in_measure, int in_threads, const std::string& in_driver,
           double in_value, const char* in_unit)
{
    std::printf("%d|%s|%d|%s|%.6g|%s\n", in_repeat, in_measure, in_threads, in_driver.c_str(), in_value,
                in_unit);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: %s <port> <repeats> <driver name>...\n", argv[0]);
        return 2;
    }
    const int repeats = std::max(1, std::atoi(argv[2]));
    std::vector<std::string> drivers(argv + 3, argv + argc);

    const SQLHENV environment = NewOdbc3Environment();
    std::vector<std::unique_ptr<Build>> builds;
    for (const std::string& driver : drivers)
    {
        builds.push_back(std::make_unique<Build>(environment, ZevoServer2Keys(driver, argv[1])));
    }
    // The server encodes the replayed result at its first read: not inside a repeat.
    FetchReplay(builds[0]->m_fetch);

    const size_t count = builds.size();
    for (int r = 0; r < repeats; ++r)
    {
        for (size_t k = 0; k < count; ++k)
        {
            const size_t b = (k + static_cast<size_t>(r)) % count;
            Build& build = *builds[b];
            const std::string& driver = drivers[b];
            for (int threads : THREAD_COUNTS)
            {
                Timed timed = OnThreads(threads,
                                        [&](int in_thread)
                                        {
                                            for (int i = 0; i < PAIRS_PER_THREAD; ++i)
                                            {
                                                AllocFree(*build.m_threads[in_thread]);
                                            }
                                        });
                const double pairs = static_cast<double>(threads) * PAIRS_PER_THREAD;
                Print(r, "alloc+free per second", threads, driver, pairs / timed.m_wall, "1/s");
                Print(r, "alloc+free CPU us", threads, driver, timed.m_cpu * 1e6 / pairs, "us");

                timed =
                    OnThreads(threads,
                              [&](int in_thread)
                              {
                                  SQLHSTMT statement = build.m_threads[in_thread]->m_statement;
                                  for (int i = 0; i < CANCELS_PER_THREAD; ++i)
                                  {
                                      Check(SQLCancel(statement), SQL_HANDLE_STMT, statement, "SQLCancel");
                                  }
                              });
                const double cancels = static_cast<double>(threads) * CANCELS_PER_THREAD;
                Print(r, "SQLCancel idle CPU us", threads, driver, timed.m_cpu * 1e6 / cancels, "us");

                timed = OnThreads(
                    threads,
                    [&](int in_thread)
                    {
                        DriverConnection& connection = *build.m_threads[in_thread];
                        for (int i = 0; i < QUERIES_PER_THREAD; ++i)
                        {
                            SQLHSTMT statement = nullptr;
                            Check(SQLAllocHandle(SQL_HANDLE_STMT, connection.m_connection, &statement),
                                  SQL_HANDLE_DBC, connection.m_connection, "SQLAllocHandle");
                            Check(SQLExecDirect(statement,
                                                reinterpret_cast<SQLCHAR*>(const_cast<char*>(
                                                    "SELECT id, name FROM sample WHERE id = 1")),
                                                SQL_NTS),
                                  SQL_HANDLE_STMT, statement, "SQLExecDirect");
                            if (1 != OdbcBench::Drain(statement))
                            {
                                std::fprintf(stderr, "the query read another row count\n");
                                std::exit(1);
                            }
                            FreeStatement(connection.m_connection, statement);
                        }
                    });
                Print(r, "query sequence per second", threads, driver,
                      static_cast<double>(threads) * QUERIES_PER_THREAD / timed.m_wall, "1/s");

                // The fetch alone, then beside the churning threads, which stop when it ends.
                const Fetched solo = FetchReplay(build.m_fetch);
                std::atomic<bool> isFetching{true};
                std::atomic<long> churned{0};
                std::vector<std::thread> churners;
                for (int t = 0; t < threads; ++t)
                {
                    churners.emplace_back(
                        [&, t]
                        {
                            long pairs = 0;
                            while (isFetching.load(std::memory_order_relaxed))
                            {
                                AllocFree(*build.m_threads[t]);
                                ++pairs;
                            }
                            churned += pairs;
                        });
                }
                const double churnStart = WallSeconds();
                const Fetched beside = FetchReplay(build.m_fetch);
                isFetching.store(false);
                for (std::thread& churner : churners)
                {
                    churner.join();
                }
                Print(r, "fetch beside churn, rows per CPU s share", threads, driver,
                      beside.m_perCpuSecond / solo.m_perCpuSecond, "");
                Print(r, "fetch beside churn, rows per s share", threads, driver,
                      beside.m_perSecond / solo.m_perSecond, "");
                Print(r, "churn beside fetch per second", threads, driver,
                      static_cast<double>(churned.load()) / (WallSeconds() - churnStart), "1/s");
            }
            Print(r, "refused frees (retried)", 0, driver, static_cast<double>(s_refusedFrees.exchange(0)),
                  "");
            std::fflush(stdout);
        }
    }
    builds.clear();
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return 0;
}
