// Fetches every row of a query through unixODBC and the driver, every column in its natural C type,
// until SQL_NO_DATA: either bound column arrays of a rowset of the given size ("bound"), or SQLFetch
// of one row and SQLGetData of each column ("getdata"). The driver fetches blocks of the given number
// of rows. The driver-manager files are the caller's (ODBCSYSINI/ODBCINI), with the driver registered
// as "Zevo"; extra connection keys (a transport's) follow the query. Usage:
//   ZevoOdbcFetchBench <port> <bound|getdata> <rowset size> <rows per block> <query> [keys] [threads]
// With threads, each reads the whole result on its own connection in one process; the rate is
// all their rows over the time from the first start to the last end.
#include "OdbcCheck.h"

#include <sql.h>
#include <sqlext.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{
using OdbcBench::Check;

// One bound column: a column-wise array of rowset elements and their lengths.
struct Binding
{
    SQLSMALLINT m_cType;
    SQLLEN m_elementSize;
    std::vector<char> m_data;
    std::vector<SQLLEN> m_lengths;
};

Binding ChooseBinding(SQLSMALLINT in_sqlType, SQLULEN in_rowsetSize)
{
    Binding binding;
    switch (in_sqlType)
    {
    case SQL_INTEGER:
        binding = Binding{SQL_C_SLONG, sizeof(SQLINTEGER), {}, {}};
        break;
    case SQL_BIGINT:
        binding = Binding{SQL_C_SBIGINT, sizeof(SQLBIGINT), {}, {}};
        break;
    case SQL_DOUBLE:
    case SQL_FLOAT:
        binding = Binding{SQL_C_DOUBLE, sizeof(double), {}, {}};
        break;
    case SQL_TYPE_TIMESTAMP:
        binding = Binding{SQL_C_TYPE_TIMESTAMP, sizeof(SQL_TIMESTAMP_STRUCT), {}, {}};
        break;
    case SQL_BIT:
        binding = Binding{SQL_C_BIT, sizeof(SQLCHAR), {}, {}};
        break;
    default:
        binding = Binding{SQL_C_CHAR, 256, {}, {}};
        break;
    }
    binding.m_data.resize(static_cast<std::size_t>(binding.m_elementSize) * in_rowsetSize);
    binding.m_lengths.resize(in_rowsetSize);
    return binding;
}
unsigned long long FetchBound(SQLHSTMT in_statement, std::vector<Binding>& io_bindings, SQLULEN in_rowsetSize)
{
    Check(
        SQLSetStmtAttr(in_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(in_rowsetSize), 0),
        SQL_HANDLE_STMT, in_statement, "SQL_ATTR_ROW_ARRAY_SIZE");
    SQLULEN fetched = 0;
    Check(SQLSetStmtAttr(in_statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0), SQL_HANDLE_STMT, in_statement,
          "SQL_ATTR_ROWS_FETCHED_PTR");
    for (SQLUSMALLINT c = 1; c <= io_bindings.size(); ++c)
    {
        Binding& binding = io_bindings[c - 1];
        Check(SQLBindCol(in_statement, c, binding.m_cType, binding.m_data.data(), binding.m_elementSize,
                         binding.m_lengths.data()),
              SQL_HANDLE_STMT, in_statement, "SQLBindCol");
    }
    unsigned long long rows = 0;
    for (;;)
    {
        const SQLRETURN result = SQLFetch(in_statement);
        if (SQL_NO_DATA == result)
        {
            break;
        }
        Check(result, SQL_HANDLE_STMT, in_statement, "SQLFetch");
        rows += fetched;
    }
    return rows;
}

unsigned long long FetchGetData(SQLHSTMT in_statement, std::vector<Binding>& io_bindings)
{
    unsigned long long rows = 0;
    for (;;)
    {
        const SQLRETURN result = SQLFetch(in_statement);
        if (SQL_NO_DATA == result)
        {
            break;
        }
        Check(result, SQL_HANDLE_STMT, in_statement, "SQLFetch");
        for (SQLUSMALLINT c = 1; c <= io_bindings.size(); ++c)
        {
            Binding& binding = io_bindings[c - 1];
            Check(SQLGetData(in_statement, c, binding.m_cType, binding.m_data.data(), binding.m_elementSize,
                             binding.m_lengths.data()),
                  SQL_HANDLE_STMT, in_statement, "SQLGetData");
        }
        ++rows;
    }
    return rows;
}
// One thread's run: its own connection and statement, every row of the query.
unsigned long long RunOne(SQLHENV in_environment, const std::string& in_settings, const std::string& in_query,
                          bool in_bound, SQLULEN in_rowsetSize)
{
    SQLHDBC connection = nullptr;
    SQLHSTMT statement = nullptr;
    SQLAllocHandle(SQL_HANDLE_DBC, in_environment, &connection);
    std::string settings = in_settings;
    Check(SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(settings.data()), SQL_NTS, nullptr,
                           0, nullptr, SQL_DRIVER_NOPROMPT),
          SQL_HANDLE_DBC, connection, "SQLDriverConnect");
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
    Check(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(in_query.c_str())), SQL_NTS),
          SQL_HANDLE_STMT, statement, "SQLExecDirect");
    SQLSMALLINT columns = 0;
    Check(SQLNumResultCols(statement, &columns), SQL_HANDLE_STMT, statement, "SQLNumResultCols");
    std::vector<Binding> bindings;
    for (SQLUSMALLINT c = 1; c <= columns; ++c)
    {
        SQLSMALLINT type = 0;
        Check(SQLDescribeCol(statement, c, nullptr, 0, nullptr, &type, nullptr, nullptr, nullptr),
              SQL_HANDLE_STMT, statement, "SQLDescribeCol");
        bindings.push_back(ChooseBinding(type, in_rowsetSize));
    }
    const unsigned long long rows =
        in_bound ? FetchBound(statement, bindings, in_rowsetSize) : FetchGetData(statement, bindings);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    SQLDisconnect(connection);
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
    return rows;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 6)
    {
        std::fprintf(
            stderr,
            "usage: %s <port> <bound|getdata> <rowset size> <rows per block> <query> [keys] [threads]\n",
            argv[0]);
        return 2;
    }
    const std::string port = argv[1];
    const std::string mode = argv[2];
    const bool bound = (mode == "bound");
    const SQLULEN rowsetSize = bound ? std::strtoul(argv[3], nullptr, 10) : 1;
    const std::string rowsPerBlock = argv[4];
    const std::string query = argv[5];
    const std::string keys = (argc > 6) ? argv[6] : "AuthMech=0;";
    const int threads = (argc > 7) ? std::max(1, std::atoi(argv[7])) : 1;

    SQLHENV environment = nullptr;
    SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment);
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    const std::string settings = "DRIVER={Zevo};Host=127.0.0.1;Port=" + port +
                                 ";ZevoServerType=2;UseNativeQuery=1;RowsFetchedPerBlock=" + rowsPerBlock +
                                 ";" + keys;

    // Each thread reads the whole result on its own connection; the time runs from the start of
    // the first to the end of the last (connects included, as for one thread).
    std::vector<unsigned long long> rows(static_cast<size_t>(threads), 0);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
    {
        workers.emplace_back(
            [&, t]
            { rows[static_cast<size_t>(t)] = RunOne(environment, settings, query, bound, rowsetSize); });
    }
    for (std::thread& worker : workers)
    {
        worker.join();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    unsigned long long total = 0;
    for (unsigned long long count : rows)
    {
        total += count;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("driver (%s, %d threads): %llu rows in %.3f s: %.0f rows/s, peak RSS %ld KiB, CPU %.3f s\n",
                mode.c_str(), threads, total, seconds, static_cast<double>(total) / seconds, usage.ru_maxrss,
                cpu);
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return 0;
}
