// The cost of unknown keys in a connection string: SQLDriverConnect with 0, 1,000, 3,000 and
// 10,000 of them, called on the driver's own export (the library loaded with dlopen, no driver
// manager) and through unixODBC, in interleaved rounds; prints the median of each and the keys'
// share (the time less the median without keys) as a ratio to the share of 1,000 keys. Linear
// handling gives about 3 and 10; a step that grows with the square gives 9 and 100. The driver
// manager's own handling of the string is what its road adds over the export. Usage:
//   ConnectKeysBench <driver library> <port> [rounds]
// with the driver-manager files the caller's (ODBCSYSINI/ODBCINI), the driver registered as "Zevo".
#include "OdbcCheck.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
struct Api
{
    decltype(&::SQLAllocHandle) m_allocHandle;
    decltype(&::SQLFreeHandle) m_freeHandle;
    decltype(&::SQLSetEnvAttr) m_setEnvAttr;
    decltype(&::SQLDriverConnect) m_driverConnect;
    decltype(&::SQLDisconnect) m_disconnect;
};

using OdbcBench::Symbol;

// Seconds of one connect and disconnect; exits on a failed connect.
double TimeConnect(const Api& in_api, SQLHENV in_environment, const std::string& in_text)
{
    SQLHDBC connection = nullptr;
    in_api.m_allocHandle(SQL_HANDLE_DBC, in_environment, &connection);
    const auto start = std::chrono::steady_clock::now();
    const SQLRETURN result = in_api.m_driverConnect(
        connection, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(in_text.c_str())), SQL_NTS, nullptr,
        0, nullptr, SQL_DRIVER_NOPROMPT);
    const auto end = std::chrono::steady_clock::now();
    if (!SQL_SUCCEEDED(result))
    {
        std::fprintf(stderr, "the connect failed (%d)\n", result);
        std::exit(1);
    }
    in_api.m_disconnect(connection);
    in_api.m_freeHandle(SQL_HANDLE_DBC, connection);
    return std::chrono::duration<double>(end - start).count();
}

double Median(std::vector<double> in_values)
{
    std::sort(in_values.begin(), in_values.end());
    return in_values[in_values.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s <driver library> <port> [rounds]\n", argv[0]);
        return 2;
    }
    const int rounds = (argc > 3) ? std::atoi(argv[3]) : 5;
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (nullptr == library)
    {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const Api exports{Symbol<decltype(&::SQLAllocHandle)>(library, "SQLAllocHandle"),
                      Symbol<decltype(&::SQLFreeHandle)>(library, "SQLFreeHandle"),
                      Symbol<decltype(&::SQLSetEnvAttr)>(library, "SQLSetEnvAttr"),
                      Symbol<decltype(&::SQLDriverConnect)>(library, "SQLDriverConnect"),
                      Symbol<decltype(&::SQLDisconnect)>(library, "SQLDisconnect")};
    const Api driverManager{&::SQLAllocHandle, &::SQLFreeHandle, &::SQLSetEnvAttr, &::SQLDriverConnect,
                            &::SQLDisconnect};
    const std::string base =
        std::string("DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=") + argv[2] + ";";
    const int counts[] = {0, 1000, 3000, 10000};
    struct Road
    {
        const char* m_name;
        const Api* m_api;
        SQLHENV m_environment;
        std::map<int, std::vector<double>> m_times;
    };
    Road roads[] = {{"driver export", &exports, nullptr, {}}, {"unixODBC", &driverManager, nullptr, {}}};
    for (Road& road : roads)
    {
        road.m_api->m_allocHandle(SQL_HANDLE_ENV, nullptr, &road.m_environment);
        road.m_api->m_setEnvAttr(road.m_environment, SQL_ATTR_ODBC_VERSION,
                                 reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    }
    for (int round = 0; round < rounds; ++round)
    {
        for (const int count : counts)
        {
            std::string text = base;
            for (int key = 0; key < count; ++key)
            {
                text += "UnknownKey" + std::to_string(key) + "=v;";
            }
            for (Road& road : roads)
            {
                road.m_times[count].push_back(TimeConnect(*road.m_api, road.m_environment, text));
            }
        }
    }
    std::printf("%-14s %7s %12s %14s\n", "road", "keys", "median s", "keys' share x");
    for (Road& road : roads)
    {
        const double none = Median(road.m_times[0]);
        const double thousand = Median(road.m_times[1000]) - none;
        for (const int count : counts)
        {
            const double median = Median(road.m_times[count]);
            std::printf("%-14s %7d %12.4f %14.1f\n", road.m_name, count, median,
                        (count == 0) ? 0.0 : (median - none) / thousand);
        }
    }
    return 0;
}
