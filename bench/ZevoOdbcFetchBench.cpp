// Fetches every row of a query through unixODBC and the driver: bound columns in their natural C
// types, a rowset of the given size, until SQL_NO_DATA. The driver-manager files are the caller's
// (ODBCSYSINI/ODBCINI), with the driver registered as "Zevo". Usage:
//   ZevoOdbcFetchBench <port> [rowset size] [query]
#include <sql.h>
#include <sqlext.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
void Fail(SQLSMALLINT in_type, SQLHANDLE in_handle, const char* in_what)
{
    SQLCHAR state[6] = {0};
    SQLCHAR message[1024] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(in_type, in_handle, 1, state, &native, message, sizeof(message), &length);
    std::fprintf(stderr, "%s failed: %s %s\n", in_what, state, message);
    std::exit(1);
}

void Check(SQLRETURN in_result, SQLSMALLINT in_type, SQLHANDLE in_handle, const char* in_what)
{
    if (!SQL_SUCCEEDED(in_result))
    {
        Fail(in_type, in_handle, in_what);
    }
}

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
    default:
        binding = Binding{SQL_C_CHAR, 256, {}, {}};
        break;
    }
    binding.m_data.resize(static_cast<std::size_t>(binding.m_elementSize) * in_rowsetSize);
    binding.m_lengths.resize(in_rowsetSize);
    return binding;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <port> [rowset size] [query]\n", argv[0]);
        return 2;
    }
    const std::string port = argv[1];
    const SQLULEN rowsetSize = (argc > 2) ? std::strtoul(argv[2], nullptr, 10) : 1000;
    const std::string query = (argc > 3) ? argv[3] : "select * from bench";

    SQLHENV environment = nullptr;
    SQLHDBC connection = nullptr;
    SQLHSTMT statement = nullptr;
    SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment);
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    std::string settings =
        "DRIVER={Zevo};Host=127.0.0.1;Port=" + port +
        ";ZevoServerType=2;AuthMech=0;UseNativeQuery=1;RowsFetchedPerBlock=" + std::to_string(rowsetSize) +
        ";";
    Check(SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(settings.data()), SQL_NTS, nullptr,
                           0, nullptr, SQL_DRIVER_NOPROMPT),
          SQL_HANDLE_DBC, connection, "SQLDriverConnect");
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);

    const auto start = std::chrono::steady_clock::now();
    Check(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(query.c_str())), SQL_NTS),
          SQL_HANDLE_STMT, statement, "SQLExecDirect");
    SQLSMALLINT columns = 0;
    Check(SQLNumResultCols(statement, &columns), SQL_HANDLE_STMT, statement, "SQLNumResultCols");
    std::vector<Binding> bindings;
    for (SQLUSMALLINT c = 1; c <= columns; ++c)
    {
        SQLSMALLINT type = 0;
        Check(SQLDescribeCol(statement, c, nullptr, 0, nullptr, &type, nullptr, nullptr, nullptr),
              SQL_HANDLE_STMT, statement, "SQLDescribeCol");
        bindings.push_back(ChooseBinding(type, rowsetSize));
    }
    Check(SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(rowsetSize), 0),
          SQL_HANDLE_STMT, statement, "SQL_ATTR_ROW_ARRAY_SIZE");
    SQLULEN fetched = 0;
    Check(SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0), SQL_HANDLE_STMT, statement,
          "SQL_ATTR_ROWS_FETCHED_PTR");
    for (SQLUSMALLINT c = 1; c <= columns; ++c)
    {
        Binding& binding = bindings[c - 1];
        Check(SQLBindCol(statement, c, binding.m_cType, binding.m_data.data(), binding.m_elementSize,
                         binding.m_lengths.data()),
              SQL_HANDLE_STMT, statement, "SQLBindCol");
    }
    unsigned long long rows = 0;
    for (;;)
    {
        const SQLRETURN result = SQLFetch(statement);
        if (SQL_NO_DATA == result)
        {
            break;
        }
        Check(result, SQL_HANDLE_STMT, statement, "SQLFetch");
        rows += fetched;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("driver through unixODBC: %llu rows in %.2f s, %.0f rows/s\n", rows, seconds,
                static_cast<double>(rows) / seconds);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    SQLDisconnect(connection);
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return 0;
}
