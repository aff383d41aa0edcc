// The cycles of the soak runs (connect, query, fetch all, disconnect; statements on one connection)
// through the driver manager, and what the process holds meanwhile: resident memory, open
// descriptors and threads. Shared by the short no-growth test and the long soak in bench/.
#ifndef ZEVO_TESTS_INTEGRATION_SOAKCYCLE_H
#define ZEVO_TESTS_INTEGRATION_SOAKCYCLE_H

#include <sql.h>
#include <sqlext.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace ZevoSoak
{
struct ProcessCounts
{
    long m_residentKiB = 0;
    int m_descriptors = 0;
    int m_threads = 0;
};

// Entries of a /proc folder, without "." and "..".
inline int CountEntries(const char* in_folder)
{
    DIR* folder = opendir(in_folder);
    if (folder == nullptr)
    {
        return -1;
    }
    int count = 0;
    while (const dirent* entry = readdir(folder))
    {
        if (entry->d_name[0] != '.')
        {
            ++count;
        }
    }
    closedir(folder);
    return count;
}

inline ProcessCounts Measure()
{
    ProcessCounts counts;
    if (FILE* statm = std::fopen("/proc/self/statm", "r"))
    {
        long size = 0;
        long resident = 0;
        if (std::fscanf(statm, "%ld %ld", &size, &resident) == 2)
        {
            counts.m_residentKiB = resident * (sysconf(_SC_PAGESIZE) / 1024);
        }
        std::fclose(statm);
    }
    // The folder open while counting is one of the descriptors.
    counts.m_descriptors = CountEntries("/proc/self/fd") - 1;
    counts.m_threads = CountEntries("/proc/self/task");
    return counts;
}

// Measures again, for up to two seconds, while the process holds more threads than in_threads: a
// thread the driver joined may still be listed for a moment while the kernel finishes its exit
// (the joiner is woken before the task is reaped), which a loaded machine makes visible. A thread
// truly left behind stays and is counted.
inline ProcessCounts MeasureOnceThreadsEnd(int in_threads)
{
    ProcessCounts counts = Measure();
    for (int wait = 0; (wait < 200) && (counts.m_threads > in_threads); ++wait)
    {
        usleep(10 * 1000);
        counts = Measure();
    }
    return counts;
}

// The first diagnostic record of the handle as "SQLSTATE text", for a failed step.
inline std::string FirstDiagnostic(SQLSMALLINT in_type, SQLHANDLE in_handle, const char* in_step)
{
    SQLCHAR state[6] = {0};
    SQLCHAR message[1024] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(in_type, in_handle, 1, state, &native, message, sizeof(message), &length);
    return std::string(in_step) + ": " + reinterpret_cast<char*>(state) + " " +
           reinterpret_cast<char*>(message);
}

// Runs the query on a statement of its own and fetches every row, reading each column as text.
// Empty on success, else what failed.
inline std::string QueryAndFetchAll(SQLHDBC in_connection, const std::string& in_query)
{
    SQLHSTMT statement = nullptr;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, in_connection, &statement)))
    {
        return FirstDiagnostic(SQL_HANDLE_DBC, in_connection, "SQLAllocHandle");
    }
    std::string failure;
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)in_query.c_str(), SQL_NTS)) ||
        !SQL_SUCCEEDED(SQLNumResultCols(statement, &columns)))
    {
        failure = FirstDiagnostic(SQL_HANDLE_STMT, statement, "SQLExecDirect");
    }
    SQLRETURN result = SQL_SUCCESS;
    while (failure.empty() && SQL_SUCCEEDED(result = SQLFetch(statement)))
    {
        for (SQLUSMALLINT column = 1; column <= static_cast<SQLUSMALLINT>(columns); ++column)
        {
            char buffer[256];
            SQLLEN indicator = 0;
            SQLGetData(statement, column, SQL_C_CHAR, buffer, sizeof(buffer), &indicator);
        }
    }
    if (failure.empty() && result != SQL_NO_DATA)
    {
        failure = FirstDiagnostic(SQL_HANDLE_STMT, statement, "SQLFetch");
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return failure;
}

// Connects with the connection string, runs the query to its end and disconnects. Empty on
// success, else what failed.
inline std::string ConnectQueryDisconnect(SQLHENV in_environment, const std::string& in_connectionString,
                                          const std::string& in_query)
{
    SQLHDBC connection = nullptr;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, in_environment, &connection)))
    {
        return FirstDiagnostic(SQL_HANDLE_ENV, in_environment, "SQLAllocHandle");
    }
    std::string failure;
    if (!SQL_SUCCEEDED(SQLDriverConnect(connection, nullptr, (SQLCHAR*)in_connectionString.c_str(), SQL_NTS,
                                        nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
    {
        failure = FirstDiagnostic(SQL_HANDLE_DBC, connection, "SQLDriverConnect");
    }
    else
    {
        failure = QueryAndFetchAll(connection, in_query);
        SQLDisconnect(connection);
    }
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
    return failure;
}
} // namespace ZevoSoak

#endif
