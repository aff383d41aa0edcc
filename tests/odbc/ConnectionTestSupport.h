// A connection over the scripted test store, allocated through its environment, with readers of
// its diagnostics and of UTF-32 wide text (the encoding the odbc tests run with).
#ifndef KORVA_TESTS_ODBC_CONNECTIONTESTSUPPORT_H
#define KORVA_TESTS_ODBC_CONNECTIONTESTSUPPORT_H

#include "FramedCall.h"
#include "ODBCTestSupport.h"
#include "SettingsDataStore.h"
#include "TestStoreDriver.h"
#include "TestStoreScript.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Driver.h"
#include "odbc/Environment.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/Statement/Statement.h"

#include <gtest/gtest.h>

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace ODBCTest
{
// Wide text in the tests' driver-manager encoding (UTF-32), NUL-terminated.
class WideText
{
public:
    explicit WideText(const std::string& in_text) : m_units(in_text.begin(), in_text.end())
    {
        m_units.push_back(0);
    }
    SQLWCHAR* Get() { return reinterpret_cast<SQLWCHAR*>(m_units.data()); }

private:
    std::vector<korva_uint32> m_units;
};

// A UTF-32 output buffer of a number of characters.
class WideBuffer
{
public:
    explicit WideBuffer(std::size_t in_characters) : m_units(in_characters + 8, 0xBEBEBEBE) {}
    SQLWCHAR* Get() { return reinterpret_cast<SQLWCHAR*>(m_units.data()); }
    std::string Text() const
    {
        std::string text;
        for (std::size_t i = 0; i < m_units.size() && 0 != m_units[i]; ++i)
        {
            text += static_cast<char>(m_units[i]);
        }
        return text;
    }
    korva_uint32 At(std::size_t in_index) const { return m_units[in_index]; }

private:
    std::vector<korva_uint32> m_units;
};

// The SQLSTATE of a record of the diagnostics, "" when there is none.
inline std::string StateOf(ODBC::DiagManager* in_diagnostics, SQLSMALLINT in_record = 1)
{
    korva_uint32 state[6] = {0};
    if (SQL_SUCCESS != in_diagnostics->SQLGetDiagRecW(in_record, reinterpret_cast<SQLWCHAR*>(state), nullptr,
                                                      nullptr, 0, nullptr))
    {
        return "";
    }
    std::string text;
    for (int i = 0; i < 5 && 0 != state[i]; ++i)
    {
        text += static_cast<char>(state[i]);
    }
    return text;
}

class ConnectionTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_ini = std::make_unique<IniScope>();
        m_platform = std::make_unique<PlatformScope>(Support::ENC_UTF32_LE);
        TestStore::GetScript().Reset();
        PrepareScript(TestStore::GetScript());
        m_driver = std::make_unique<TestStore::TestStoreDriver>();
        m_environment = std::make_unique<ODBC::Environment>(m_driver->CreateEnvironment());
        ASSERT_EQ(SQL_SUCCESS,
                  Korva::ODBCTest::Framed(
                      [&](Korva::ODBC::CallFrame& f)
                      {
                          return m_environment->SQLSetEnvAttr(f, SQL_ATTR_ODBC_VERSION,
                                                              reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
                      }));
        m_connection = Allocate();
        ASSERT_NE(nullptr, m_connection);
    }

    // What the store must do from its driver on; nothing beyond the reset by default.
    virtual void PrepareScript(TestStore::TestStoreScript&) {}

    void TearDown() override
    {
        m_environment.reset();
        m_driver.reset();
        m_platform.reset();
        m_ini.reset();
    }

    // A further connection of the environment.
    ODBC::Connection* Allocate()
    {
        SQLHANDLE handle = nullptr;
        if (SQL_SUCCESS != Korva::ODBCTest::Framed(
                               [&](Korva::ODBC::CallFrame& f) {
                                   return m_environment->SQLAllocHandle(f, SQL_HANDLE_DBC, nullptr, &handle);
                               }))
        {
            return nullptr;
        }
        m_handle = handle;
        return ODBC::Driver::s_driver.GetConnectionHandleMap().MapConnectionHandle(handle);
    }

    // The SQLSTATE of a record of the connection, "" when there is none.
    static std::string State(ODBC::Connection* in_connection, SQLSMALLINT in_record = 1)
    {
        return StateOf(in_connection->GetDiagManager(), in_record);
    }

    std::string State(SQLSMALLINT in_record = 1) { return State(m_connection, in_record); }

    // The message text of the first record.
    std::string Message()
    {
        std::vector<korva_uint32> text(512, 0);
        SQLSMALLINT length = 0;
        m_connection->GetDiagManager()->SQLGetDiagRecW(
            1, nullptr, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), 500, &length);
        std::string result;
        for (SQLSMALLINT i = 0; i < length && 0 != text[i]; ++i)
        {
            result += static_cast<char>(text[i]);
        }
        return result;
    }

    int RecordCount() { return m_connection->GetDiagManager()->GetNumberOfRecords(); }

    SQLRETURN DriverConnect(const std::string& in_text, SQLUSMALLINT in_completion = SQL_DRIVER_NOPROMPT,
                            WideBuffer* out_buffer = nullptr, SQLSMALLINT in_bufferLength = 0,
                            SQLSMALLINT* out_length = nullptr)
    {
        WideText text(in_text);
        return Framed(
            [&](Korva::ODBC::CallFrame& f)
            {
                return m_connection->SQLDriverConnectW(f, nullptr, text.Get(), SQL_NTS,
                                                       (nullptr != out_buffer) ? out_buffer->Get() : nullptr,
                                                       in_bufferLength, out_length, in_completion);
            });
    }

    SQLRETURN Browse(const std::string& in_text, std::string& out_result, SQLSMALLINT in_bufferLength = 256)
    {
        WideText text(in_text);
        WideBuffer buffer(300);
        SQLSMALLINT length = 0;
        const SQLRETURN result = Framed(
            [&](Korva::ODBC::CallFrame& f) {
                return m_connection->SQLBrowseConnectW(f, text.Get(), SQL_NTS, buffer.Get(), in_bufferLength,
                                                       &length);
            });
        out_result = buffer.Text();
        return result;
    }

    // SQLGetInfoW of a 16-bit or 32-bit answer: its value and reported length.
    template <typename T> SQLRETURN Info(SQLUSMALLINT in_infoType, T& out_value, SQLSMALLINT& out_length)
    {
        out_value = 0;
        out_length = -1;
        return Framed(
            [&](Korva::ODBC::CallFrame& f)
            { return m_connection->SQLGetInfoW(f, in_infoType, &out_value, sizeof(T), &out_length); });
    }

    std::string TextInfo(SQLUSMALLINT in_infoType)
    {
        WideBuffer buffer(100);
        SQLSMALLINT length = 0;
        if (SQL_SUCCESS !=
            Framed([&](Korva::ODBC::CallFrame& f)
                   { return m_connection->SQLGetInfoW(f, in_infoType, buffer.Get(), 400, &length); }))
        {
            return "<error>";
        }
        return buffer.Text();
    }

    SQLRETURN SetAttribute(SQLINTEGER in_attribute, std::uintptr_t in_value)
    {
        return Framed(
            [&](Korva::ODBC::CallFrame& f) {
                return m_connection->SQLSetConnectAttr(f, in_attribute,
                                                       reinterpret_cast<SQLPOINTER>(in_value), 0);
            });
    }

    std::unique_ptr<IniScope> m_ini;
    std::unique_ptr<PlatformScope> m_platform;
    std::unique_ptr<TestStore::TestStoreDriver> m_driver;
    std::unique_ptr<ODBC::Environment> m_environment;
    ODBC::Connection* m_connection = nullptr;
    SQLHANDLE m_handle = nullptr;
};

// A connection to the test data source "SectionSource" with one statement allocated.
class StatementTestBase : public ConnectionTestBase
{
protected:
    void SetUp() override
    {
        ConnectionTestBase::SetUp();
        ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
        m_statement = AllocateStatement(&m_statementHandle);
        ASSERT_NE(nullptr, m_statement);
    }

    // "<return code> <SQLSTATE of the statement's first record>", the state empty without a record.
    static std::string Outcome(ODBC::Statement* in_statement, SQLRETURN in_result)
    {
        return std::to_string(in_result) + " " + StateOf(in_statement->GetDiagManager());
    }

    // A further statement of the connection, and its handle when asked for.
    ODBC::Statement* AllocateStatement(SQLHANDLE* out_handle = nullptr)
    {
        SQLHANDLE handle = nullptr;
        if (SQL_SUCCESS !=
            Framed([&](Korva::ODBC::CallFrame& f)
                   { return m_connection->SQLAllocHandle(f, SQL_HANDLE_STMT, m_handle, &handle); }))
        {
            return nullptr;
        }
        if (nullptr != out_handle)
        {
            *out_handle = handle;
        }
        return ODBC::Driver::s_driver.GetStatementHandleMap().MapStatementHandle(handle);
    }

    ODBC::Statement* m_statement = nullptr;
    SQLHANDLE m_statementHandle = nullptr;
};
} // namespace ODBCTest
} // namespace Korva

#endif
