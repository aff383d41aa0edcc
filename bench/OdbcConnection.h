// A driver connection with one statement, through the driver manager, and the reading of a
// statement's whole result: what the benchmarks that time user calls share.
#ifndef ZEVO_BENCH_ODBCCONNECTION_H
#define ZEVO_BENCH_ODBCCONNECTION_H

#include "OdbcCheck.h"

#include <sql.h>
#include <sqlext.h>

#include <cstddef>
#include <string>

namespace OdbcBench
{
// An environment of ODBC 3 behaviour, for the caller to free.
inline SQLHENV NewOdbc3Environment()
{
    SQLHENV environment = nullptr;
    SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment);
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return environment;
}

// The keys that reach the test ZevoServer2 on in_port through the driver named in_driver, without
// authentication; further keys may follow.
inline std::string ZevoServer2Keys(const std::string& in_driver, const std::string& in_port)
{
    return "DRIVER={" + in_driver + "};Host=127.0.0.1;Port=" + in_port + ";ZevoServerType=2;AuthMech=0;";
}

// Connected with in_settings, one statement allocated; both freed and disconnected at the end.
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

// Reads every row (each column as text), closes the cursor and returns how many rows came.
inline size_t Drain(SQLHSTMT in_statement)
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
    SQLFreeStmt(in_statement, SQL_CLOSE);
    return rows;
}
} // namespace OdbcBench

#endif
