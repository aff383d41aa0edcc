// Fetching a million rows of (INTEGER, DOUBLE, VARCHAR(50)) from the scripted test data store
// through the test driver library's exported SQL functions: bound columns with a rowset of 1 and of
// 1000 rows, and SQLGetData of each column row by row; beside a plain memcpy of the same bytes into
// the same buffers. Each case runs twice: calling the library's exports directly (loaded with
// dlopen) and through unixODBC's driver manager. The store makes each row's values from the row
// number, so the figures are the driver's cost over a data store that costs almost nothing. A
// further case times the call frame alone: SQLFreeStmt(SQL_CLOSE) on a statement without a cursor.
// ZEVO_BENCH_DRIVER names another build of the test driver library (a reference to compare with).
#include "ColumnWiseRows.h"
#include "OdbcCheck.h"
#include "TestStoreScript.h"

#include <benchmark/benchmark.h>

#include <sql.h>
#include <sqlext.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace TS = Korva::TestStore;

constexpr std::uint64_t ROW_COUNT = 1000000;
constexpr std::size_t MAX_ROWSET = 1000;
using FetchBench::TEXT_BUFFER;
using FetchBench::TEXT_LENGTH;
char QUERY[] = "SELECT i, d, v FROM t";
constexpr int FRAME_CALLS = 2000000;

// The test driver library to load: this build's unless ZEVO_BENCH_DRIVER names another.
const char* DriverPath()
{
    const char* path = std::getenv("ZEVO_BENCH_DRIVER");
    return ((nullptr != path) && ('\0' != path[0])) ? path : ZEVO_TEST_DRIVER_PATH;
}

// The ODBC functions the benchmark calls, from the driver library itself or from the driver manager.
struct Api
{
    decltype(&::SQLAllocHandle) m_allocHandle;
    decltype(&::SQLFreeHandle) m_freeHandle;
    decltype(&::SQLSetEnvAttr) m_setEnvAttr;
    decltype(&::SQLDriverConnect) m_driverConnect;
    decltype(&::SQLDisconnect) m_disconnect;
    decltype(&::SQLExecDirect) m_execDirect;
    decltype(&::SQLSetStmtAttr) m_setStmtAttr;
    decltype(&::SQLBindCol) m_bindCol;
    decltype(&::SQLFetch) m_fetch;
    decltype(&::SQLGetData) m_getData;
    decltype(&::SQLFreeStmt) m_freeStmt;
    decltype(&::SQLGetDiagRec) m_getDiagRec;
};

// The private configuration of the driver and of the driver manager, in a scratch folder.
std::string WriteConfiguration()
{
    char pattern[] = "/tmp/zevo-bench-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    std::ofstream(folder + "/korva.ini")
        << "[Driver]\nErrorMessagesPath=" << ZEVO_SOURCE_DIR << "/resources/messages\nLogPath=" << folder
        << "\nLogLevel=0\nDriverManagerEncoding=UTF-16\n"
           "ODBCInstLib=libodbcinst.so.2\n";
    std::ofstream(folder + "/odbcinst.ini") << "[ZevoTest]\nDriver=" << DriverPath() << "\n";
    std::ofstream(folder + "/odbc.ini") << "[ZevoBench]\nDriver=ZevoTest\nHOST=h\nPORT=1\n";
    setenv("KORVAINI", (folder + "/korva.ini").c_str(), 1);
    setenv("ODBCSYSINI", folder.c_str(), 1);
    setenv("ODBCINSTINI", "odbcinst.ini", 1);
    setenv("ODBCINI", (folder + "/odbc.ini").c_str(), 1);
    return folder;
}

using OdbcBench::Symbol;

#define DRIVER_SYMBOL(name) Symbol<decltype(&::name)>(library, #name)

// Loads the test driver, sets its store to answer every query with the generated rows, and gives
// both ways to call it.
struct Session
{
    Session() : m_folder(WriteConfiguration())
    {
        void* library = dlopen(DriverPath(), RTLD_NOW | RTLD_LOCAL);
        if (nullptr == library)
        {
            std::fprintf(stderr, "%s\n", dlerror());
            std::exit(1);
        }
        TS::TestStoreScript& script = *Symbol<TS::TestStoreScript* (*)()>(library, "KorvaTestStoreScript")();
        script.Reset();
        script.m_makeDataEngines = true;
        script.m_typedQueryColumns = {
            {"I", SQL_INTEGER}, {"D", SQL_DOUBLE}, {"V", SQL_VARCHAR, static_cast<int>(TEXT_LENGTH)}};
        script.m_generatedRowCount = ROW_COUNT;
        m_exports =
            Api{DRIVER_SYMBOL(SQLAllocHandle),   DRIVER_SYMBOL(SQLFreeHandle), DRIVER_SYMBOL(SQLSetEnvAttr),
                DRIVER_SYMBOL(SQLDriverConnect), DRIVER_SYMBOL(SQLDisconnect), DRIVER_SYMBOL(SQLExecDirect),
                DRIVER_SYMBOL(SQLSetStmtAttr),   DRIVER_SYMBOL(SQLBindCol),    DRIVER_SYMBOL(SQLFetch),
                DRIVER_SYMBOL(SQLGetData),       DRIVER_SYMBOL(SQLFreeStmt),   DRIVER_SYMBOL(SQLGetDiagRec)};
        m_driverManager = Api{&::SQLAllocHandle, &::SQLFreeHandle, &::SQLSetEnvAttr,  &::SQLDriverConnect,
                              &::SQLDisconnect,  &::SQLExecDirect, &::SQLSetStmtAttr, &::SQLBindCol,
                              &::SQLFetch,       &::SQLGetData,    &::SQLFreeStmt,    &::SQLGetDiagRec};
    }

    ~Session()
    {
        const std::string command = "rm -rf '" + m_folder + "'";
        if (0 != system(command.c_str()))
        {
            // A left-over scratch folder in /tmp is harmless.
        }
    }

    std::string m_folder;
    Api m_exports;
    Api m_driverManager;
};

Session& GetSession()
{
    static Session session;
    return session;
}

// An environment, a connection and a statement allocated through one Api; freed at the end.
class Statement
{
public:
    Statement(const Api& in_api, benchmark::State& io_state) : m_api(in_api), m_state(io_state)
    {
        Check(m_api.m_allocHandle(SQL_HANDLE_ENV, nullptr, &m_environment), SQL_HANDLE_ENV, m_environment,
              "SQLAllocHandle(ENV)");
        Check(m_api.m_setEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION,
                                 reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
              SQL_HANDLE_ENV, m_environment, "SQLSetEnvAttr");
        Check(m_api.m_allocHandle(SQL_HANDLE_DBC, m_environment, &m_connection), SQL_HANDLE_ENV,
              m_environment, "SQLAllocHandle(DBC)");
        SQLCHAR text[] = "DSN=ZevoBench";
        Check(m_api.m_driverConnect(m_connection, nullptr, text, SQL_NTS, nullptr, 0, nullptr,
                                    SQL_DRIVER_NOPROMPT),
              SQL_HANDLE_DBC, m_connection, "SQLDriverConnect");
        Check(m_api.m_allocHandle(SQL_HANDLE_STMT, m_connection, &m_statement), SQL_HANDLE_DBC, m_connection,
              "SQLAllocHandle(STMT)");
    }

    ~Statement()
    {
        m_api.m_freeHandle(SQL_HANDLE_STMT, m_statement);
        m_api.m_disconnect(m_connection);
        m_api.m_freeHandle(SQL_HANDLE_DBC, m_connection);
        m_api.m_freeHandle(SQL_HANDLE_ENV, m_environment);
    }

    // False (and the benchmark marked as failed) when the call did not succeed.
    bool Check(SQLRETURN in_result, SQLSMALLINT in_type, SQLHANDLE in_handle, const char* in_what)
    {
        if (SQL_SUCCEEDED(in_result))
        {
            return true;
        }
        SQLCHAR state[6] = {0};
        SQLCHAR message[512] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (nullptr != in_handle)
        {
            m_api.m_getDiagRec(in_type, in_handle, 1, state, &native, message, sizeof(message), &length);
        }
        m_state.SkipWithError((std::string(in_what) + " failed: " + reinterpret_cast<const char*>(state) +
                               " " + reinterpret_cast<const char*>(message))
                                  .c_str());
        return false;
    }

    bool Check(SQLRETURN in_result, const char* in_what)
    {
        return Check(in_result, SQL_HANDLE_STMT, m_statement, in_what);
    }

    const Api& m_api;
    benchmark::State& m_state;
    SQLHENV m_environment = nullptr;
    SQLHDBC m_connection = nullptr;
    SQLHSTMT m_statement = nullptr;
};

// Column-wise arrays of one rowset.
struct RowsetBuffers : FetchBench::RowsetBuffers
{
    RowsetBuffers() : FetchBench::RowsetBuffers(MAX_ROWSET) {}

    // Whether element i holds the values of row r.
    bool Holds(std::size_t in_element, std::uint64_t in_row) const
    {
        char text[64] = {0};
        const std::size_t length = TS::GeneratedText(in_row, TEXT_LENGTH, text);
        return (TS::GeneratedInteger(in_row) == m_integers[in_element]) &&
               (TS::GeneratedDouble(in_row) == m_doubles[in_element]) &&
               (static_cast<SQLLEN>(length) == m_textLengths[in_element]) &&
               (0 == std::memcmp(text, &m_texts[in_element * TEXT_BUFFER], length + 1));
    }
};

// Executes the query and fetches every row; false after a failure.
bool FetchAll(Statement& io_statement, SQLULEN& io_fetched, std::uint64_t& io_rows)
{
    const Api& api = io_statement.m_api;
    if (!io_statement.Check(
            api.m_execDirect(io_statement.m_statement, reinterpret_cast<SQLCHAR*>(QUERY), SQL_NTS),
            "SQLExecDirect"))
    {
        return false;
    }
    SQLRETURN result = SQL_SUCCESS;
    while (SQL_SUCCESS == (result = api.m_fetch(io_statement.m_statement)))
    {
        io_rows += io_fetched;
    }
    return io_statement.Check((SQL_NO_DATA == result) ? SQL_SUCCESS : result, "SQLFetch") &&
           io_statement.Check(api.m_freeStmt(io_statement.m_statement, SQL_CLOSE), "SQLFreeStmt");
}

void BoundColumns(benchmark::State& state, const Api& in_api)
{
    const SQLULEN rowset = static_cast<SQLULEN>(state.range(0));
    Statement statement(in_api, state);
    RowsetBuffers buffers;
    SQLULEN fetched = 0;
    SQLHSTMT handle = statement.m_statement;
    if (!statement.Check(
            in_api.m_setStmtAttr(handle, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(rowset), 0),
            "SQLSetStmtAttr") ||
        !statement.Check(in_api.m_setStmtAttr(handle, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0),
                         "SQLSetStmtAttr") ||
        !statement.Check(in_api.m_bindCol(handle, 1, SQL_C_SLONG, buffers.m_integers.data(), 0,
                                          buffers.m_integerLengths.data()),
                         "SQLBindCol") ||
        !statement.Check(in_api.m_bindCol(handle, 2, SQL_C_DOUBLE, buffers.m_doubles.data(), 0,
                                          buffers.m_doubleLengths.data()),
                         "SQLBindCol") ||
        !statement.Check(in_api.m_bindCol(handle, 3, SQL_C_CHAR, buffers.m_texts.data(), TEXT_BUFFER,
                                          buffers.m_textLengths.data()),
                         "SQLBindCol"))
    {
        return;
    }
    std::uint64_t rows = 0;
    for (auto _ : state)
    {
        if (!FetchAll(statement, fetched, rows))
        {
            return;
        }
        benchmark::DoNotOptimize(buffers.m_texts.data());
    }
    // The last rowset ends with the last row.
    if ((rows != ROW_COUNT * state.iterations()) || !buffers.Holds(rowset - 1, ROW_COUNT))
    {
        state.SkipWithError("the fetched rows are not the generated ones");
    }
    state.SetItemsProcessed(static_cast<int64_t>(rows));
}

void GetData(benchmark::State& state, const Api& in_api)
{
    Statement statement(in_api, state);
    RowsetBuffers buffers;
    SQLHSTMT handle = statement.m_statement;
    std::uint64_t rows = 0;
    for (auto _ : state)
    {
        if (!statement.Check(in_api.m_execDirect(handle, reinterpret_cast<SQLCHAR*>(QUERY), SQL_NTS),
                             "SQLExecDirect"))
        {
            return;
        }
        SQLRETURN result = SQL_SUCCESS;
        while (SQL_SUCCESS == (result = in_api.m_fetch(handle)))
        {
            // Buffer lengths as the application knows them: a length of 0 would make each call
            // a probe that checks the conversion again.
            in_api.m_getData(handle, 1, SQL_C_SLONG, buffers.m_integers.data(), sizeof(SQLINTEGER),
                             buffers.m_integerLengths.data());
            in_api.m_getData(handle, 2, SQL_C_DOUBLE, buffers.m_doubles.data(), sizeof(double),
                             buffers.m_doubleLengths.data());
            in_api.m_getData(handle, 3, SQL_C_CHAR, buffers.m_texts.data(), TEXT_BUFFER,
                             buffers.m_textLengths.data());
            ++rows;
        }
        if (!statement.Check((SQL_NO_DATA == result) ? SQL_SUCCESS : result, "SQLFetch") ||
            !statement.Check(in_api.m_freeStmt(handle, SQL_CLOSE), "SQLFreeStmt"))
        {
            return;
        }
        benchmark::DoNotOptimize(buffers.m_texts.data());
    }
    if ((rows != ROW_COUNT * state.iterations()) || !buffers.Holds(0, ROW_COUNT))
    {
        state.SkipWithError("the fetched rows are not the generated ones");
    }
    state.SetItemsProcessed(static_cast<int64_t>(rows));
}

// SQLFreeStmt(SQL_CLOSE) on a statement without a cursor, FRAME_CALLS times: the frame every call
// passes (look-up, hold, locks, cleared records) with almost nothing inside it.
void FreeStmtClose(benchmark::State& state, const Api& in_api)
{
    Statement statement(in_api, state);
    SQLHSTMT handle = statement.m_statement;
    for (auto _ : state)
    {
        for (int i = 0; i < FRAME_CALLS; ++i)
        {
            if (SQL_SUCCESS != in_api.m_freeStmt(handle, SQL_CLOSE))
            {
                statement.Check(SQL_ERROR, "SQLFreeStmt");
                return;
            }
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * FRAME_CALLS);
}

// The generated rows, for the copy below.
FetchBench::SourceRows MakeRows()
{
    FetchBench::SourceRows rows;
    rows.m_integers.reserve(ROW_COUNT);
    rows.m_doubles.reserve(ROW_COUNT);
    rows.m_texts.reserve(ROW_COUNT);
    for (std::uint64_t row = 1; row <= ROW_COUNT; ++row)
    {
        char text[64];
        rows.m_integers.push_back(TS::GeneratedInteger(row));
        rows.m_doubles.push_back(TS::GeneratedDouble(row));
        rows.m_texts.emplace_back(text, TS::GeneratedText(row, TEXT_LENGTH, text));
    }
    return rows;
}

// The same bytes copied into the same column-wise buffers, with their lengths and terminators.
void BM_Memcpy(benchmark::State& state)
{
    static const FetchBench::SourceRows source = MakeRows();
    RowsetBuffers buffers;
    std::uint64_t rows = 0;
    for (auto _ : state)
    {
        rows += FetchBench::CopyAllRows(source, buffers);
    }
    if (!buffers.Holds(MAX_ROWSET - 1, ROW_COUNT))
    {
        state.SkipWithError("the copied rows are not the generated ones");
    }
    state.SetItemsProcessed(static_cast<int64_t>(rows));
}

void BM_BoundColumns_Exports(benchmark::State& state)
{
    BoundColumns(state, GetSession().m_exports);
}

void BM_BoundColumns_DriverManager(benchmark::State& state)
{
    BoundColumns(state, GetSession().m_driverManager);
}

void BM_GetData_Exports(benchmark::State& state)
{
    GetData(state, GetSession().m_exports);
}

void BM_FreeStmtClose_Exports(benchmark::State& state)
{
    FreeStmtClose(state, GetSession().m_exports);
}

void BM_GetData_DriverManager(benchmark::State& state)
{
    GetData(state, GetSession().m_driverManager);
}
} // namespace

BENCHMARK(BM_BoundColumns_Exports)->Arg(1)->Arg(MAX_ROWSET)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GetData_Exports)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FreeStmtClose_Exports)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoundColumns_DriverManager)
    ->Arg(1)
    ->Arg(MAX_ROWSET)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_GetData_DriverManager)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->Iterations(3);
