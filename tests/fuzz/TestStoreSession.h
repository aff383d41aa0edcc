// The ODBC layer over the scripted test data store, in the harness's own process and through the
// driver's exported functions, as a driver manager calls them: no network, no driver manager. The
// driver-wide file sets the wide encoding unixODBC uses (UTF-16). A watchdog cancels a statement
// whose call runs longer than its bound, so that an input that makes much work ends instead of
// stopping the fuzzer.
#ifndef KORVA_TESTS_FUZZ_TESTSTORESESSION_H
#define KORVA_TESTS_FUZZ_TESTSTORESESSION_H

#include "FuzzSupport.h"
#include "TestStoreScript.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace ZevoFuzz
{
class TestStoreSession
{
public:
    // in_prepare sets the script before the driver starts and connects.
    template <typename Prepare> explicit TestStoreSession(Prepare in_prepare)
    {
        const std::string ini = ScratchFolder() + "/korva.ini";
        std::ofstream file(ini);
        file << "[Driver]\nErrorMessagesPath=" << ZEVO_SOURCE_DIR << "/resources/messages\n"
             << "DriverManagerEncoding=UTF-16\nLogLevel=0\nLogPath=" << ScratchFolder() << "\n";
        file.close();
        setenv("KORVAINI", ini.c_str(), 1);
        Korva::TestStore::GetScript().Reset();
        in_prepare(Korva::TestStore::GetScript());
        SQLCHAR text[] = "DRIVER={ZevoTest};HOST=h;PORT=1";
        if (SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_environment) != SQL_SUCCESS ||
            SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3),
                          0) != SQL_SUCCESS ||
            SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection) != SQL_SUCCESS ||
            !SQL_SUCCEEDED(SQLDriverConnect(m_connection, nullptr, text, SQL_NTS, nullptr, 0, nullptr,
                                            SQL_DRIVER_NOPROMPT)))
        {
            std::fputs("the test store did not connect\n", stderr);
            std::abort();
        }
        std::thread([this] { Watch(); }).detach();
    }

    SQLHENV Environment() const { return m_environment; }
    SQLHDBC Connection() const { return m_connection; }

    // A new statement of the connection; aborts when none can be made.
    SQLHSTMT NewStatement()
    {
        SQLHSTMT statement = SQL_NULL_HSTMT;
        if (SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement) != SQL_SUCCESS)
        {
            std::abort();
        }
        return statement;
    }

    // From now on the statement is cancelled once in_milliseconds have passed, until Disarm.
    void Arm(SQLHSTMT in_statement, int in_milliseconds)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_statement = in_statement;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(in_milliseconds);
        m_changed.notify_all();
    }

    void Disarm()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_statement = SQL_NULL_HSTMT;
        m_changed.notify_all();
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            if (m_statement == SQL_NULL_HSTMT)
            {
                m_changed.wait(lock);
                continue;
            }
            if (m_changed.wait_until(lock, m_deadline) == std::cv_status::timeout &&
                m_statement != SQL_NULL_HSTMT && std::chrono::steady_clock::now() >= m_deadline)
            {
                // Held under the mutex, so that the statement cannot be freed meanwhile: the
                // harness disarms before it frees.
                SQLCancel(m_statement);
                m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
            }
        }
    }

    SQLHENV m_environment = SQL_NULL_HENV;
    SQLHDBC m_connection = SQL_NULL_HDBC;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    SQLHSTMT m_statement = SQL_NULL_HSTMT;
    std::chrono::steady_clock::time_point m_deadline;
};

// The two small tables the engine harnesses run over, set afresh for every input: what one input's
// INSERT, UPDATE, DELETE, CREATE or DROP did is gone.
inline void SetEngineTables(Korva::TestStore::TestStoreScript& io_script)
{
    using Korva::TestStore::EngineColumn;
    using Korva::TestStore::EngineTable;
    EngineTable t;
    t.m_columns = {EngineColumn{"a", SQL_INTEGER},      EngineColumn{"b", SQL_VARCHAR, 20},
                   EngineColumn{"c", SQL_DOUBLE},       EngineColumn{"d", SQL_DECIMAL, 0, 10, 2},
                   EngineColumn{"e", SQL_TYPE_DATE},    EngineColumn{"f", SQL_TYPE_TIMESTAMP},
                   EngineColumn{"g", SQL_WVARCHAR, 10}, EngineColumn{"h", SQL_BIGINT}};
    t.m_rows = {
        {"1", "one", "0.5", "12.25", "2024-02-29", "2024-02-29 13:45:30.125", "\xC3\xA9t\xC3\xA9", "-9"},
        {"2", "two", "-1e300", "-0.01", "1970-01-01", "1999-12-31 23:59:59", "x", "9223372036854775807"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         std::nullopt}};
    EngineTable u;
    u.m_columns = {EngineColumn{"a", SQL_INTEGER}, EngineColumn{"b", SQL_VARCHAR, 10}};
    u.m_rows = {{"1", "uno"}, {"3", "tres"}};
    io_script.m_engineTables.clear();
    io_script.m_engineTables["t"] = t;
    io_script.m_engineTables["u"] = u;
    io_script.m_engineCalls.clear();
}

// Disarms the watchdog when the scope ends.
class WatchScope
{
public:
    WatchScope(TestStoreSession& io_session, SQLHSTMT in_statement, int in_milliseconds)
        : m_session(io_session)
    {
        m_session.Arm(in_statement, in_milliseconds);
    }
    ~WatchScope() { m_session.Disarm(); }
    WatchScope(const WatchScope&) = delete;
    WatchScope& operator=(const WatchScope&) = delete;

private:
    TestStoreSession& m_session;
};
} // namespace ZevoFuzz

#endif
