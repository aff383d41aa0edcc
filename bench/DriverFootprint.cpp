// What a connection costs the application's process: connects through unixODBC and the driver, runs a
// query and fetches its rows, then prints the time to connect (the driver's load included), the peak
// resident memory, the number of shared libraries mapped and whether the HTTP library is among them.
// The driver-manager files are the caller's (ODBCSYSINI/ODBCINI), with the driver registered as
// "Zevo"; extra connection keys (a transport's) follow the query. Usage:
//   DriverFootprint <port> <query> [keys]
#include "OdbcCheck.h"

#include <sql.h>
#include <sqlext.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace
{
using OdbcBench::Check;

// The distinct shared objects the process maps.
std::set<std::string> MappedLibraries()
{
    std::set<std::string> libraries;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
    {
        const size_t path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos)
        {
            libraries.insert(line.substr(path));
        }
    }
    return libraries;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s <port> <query> [keys]\n", argv[0]);
        return 2;
    }
    const std::string port = argv[1];
    const std::string query = argv[2];
    const std::string keys = argc > 3 ? argv[3] : "";

    const auto start = std::chrono::steady_clock::now();
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment);
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    std::string settings =
        "DRIVER={Zevo};Host=127.0.0.1;Port=" + port + ";ZevoServerType=2;UseNativeQuery=1;" + keys;
    Check(SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(settings.data()), SQL_NTS, nullptr,
                           0, nullptr, SQL_DRIVER_NOPROMPT),
          SQL_HANDLE_DBC, connection, "SQLDriverConnect");
    const double connectSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
    Check(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(query.c_str())), SQL_NTS),
          SQL_HANDLE_STMT, statement, "SQLExecDirect");
    unsigned long long rows = 0;
    SQLRETURN result = SQL_SUCCESS;
    while (SQL_SUCCEEDED(result = SQLFetch(statement)))
    {
        ++rows;
    }
    if (SQL_NO_DATA != result)
    {
        Check(result, SQL_HANDLE_STMT, statement, "SQLFetch");
    }

    const std::set<std::string> libraries = MappedLibraries();
    bool httpLibrary = false;
    for (const std::string& library : libraries)
    {
        httpLibrary = httpLibrary || library.find("/libcurl") != std::string::npos;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("driver: %llu rows, connect %.1f ms, peak RSS %ld KiB, %zu libraries mapped, libcurl %s\n",
                rows, connectSeconds * 1000, usage.ru_maxrss, libraries.size(),
                httpLibrary ? "mapped" : "not mapped");
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    SQLDisconnect(connection);
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return 0;
}
