// A fixture for tests of the built driver against the test ZevoServer2 that take two roads: through
// unixODBC for the calls it passes to the driver, and straight into the driver's exports for those
// it answers itself, on the driver's own handles of the same environment, connection, statement and
// descriptors (SQL_DRIVER_HENV, SQL_DRIVER_HDBC, SQL_DRIVER_HSTMT, SQL_DRIVER_HDESC), as a program
// that loads the driver directly calls them.
#ifndef ZEVO_TESTS_INTEGRATION_ZEVODRIVERROADFIXTURE_H
#define ZEVO_TESTS_INTEGRATION_ZEVODRIVERROADFIXTURE_H

#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <dlfcn.h>

#include <functional>
#include <string>

namespace ZevoDriverManager
{
// Which way a call goes: through the driver manager, or into the driver's export.
enum Road
{
    MANAGER,
    DRIVER
};

inline const char* RoadName(Road in_road)
{
    return (MANAGER == in_road) ? "manager" : "driver";
}

// One call of a table of calls into the driver's exports: the handle its records are read on and
// the outcome it must have (as ZevoDriverRoadFixture::Outcome writes it).
struct DriverCallCase
{
    const char* m_name;
    SQLSMALLINT m_type;
    SQLHANDLE m_handle;
    std::function<SQLRETURN()> m_call;
    const char* m_outcome;
};

class ZevoDriverRoadFixture : public ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ZevoDriverManagerFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(Connect());
        // The driver manager loaded the driver at the connect: its exports are this copy's.
        m_library = dlopen(ZEVO_DRIVER_PATH, RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(nullptr, m_library) << ZEVO_DRIVER_PATH;
        m_driverStatement = m_statement;
        ASSERT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, SQL_DRIVER_HSTMT, &m_driverStatement, 0, nullptr));
        ASSERT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, SQL_DRIVER_HDBC, &m_driverConnection, 0, nullptr));
        ASSERT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, SQL_DRIVER_HENV, &m_driverEnvironment, 0, nullptr));
    }

    void TearDown() override
    {
        if (nullptr != m_library)
        {
            dlclose(m_library);
        }
        ZevoDriverManagerFixture::TearDown();
    }

    template <typename F> F* Export(const char* in_name)
    {
        F* function = reinterpret_cast<F*>(dlsym(m_library, in_name));
        EXPECT_NE(nullptr, function) << in_name;
        return function;
    }

    // The statement's handle on the road: the driver manager's or the driver's own.
    SQLHSTMT StatementOn(Road in_road) const
    {
        return (MANAGER == in_road) ? m_statement : m_driverStatement;
    }

    // The driver's own handle of one of the driver manager's descriptor handles.
    SQLHDESC DriverDescriptor(SQLHDESC in_descriptor)
    {
        SQLHANDLE handle = in_descriptor;
        EXPECT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, SQL_DRIVER_HDESC, &handle, sizeof(handle), nullptr));
        return handle;
    }

    // One of the statement's descriptors (SQL_ATTR_APP_ROW_DESC and the others) on the road.
    SQLHDESC DescriptorOn(Road in_road, SQLINTEGER in_attribute)
    {
        SQLHDESC descriptor = nullptr;
        EXPECT_EQ(SQL_SUCCESS, SQLGetStmtAttr(m_statement, in_attribute, &descriptor, 0, nullptr));
        return (MANAGER == in_road) ? descriptor : DriverDescriptor(descriptor);
    }

    // "<return code> <SQLSTATEs of the handle's records>" of a call on a handle, read on the road
    // it went; the records' texts go to out_messages when it is given.
    std::string Outcome(Road in_road, SQLSMALLINT in_type, SQLHANDLE in_handle, SQLRETURN in_result,
                        std::string* out_messages = nullptr)
    {
        auto getDiagRec =
            (MANAGER == in_road) ? &::SQLGetDiagRecW : Export<decltype(::SQLGetDiagRecW)>("SQLGetDiagRecW");
        std::string text = std::to_string(in_result);
        for (SQLSMALLINT record = 1;; ++record)
        {
            SQLWCHAR state[6] = {0};
            SQLWCHAR message[512] = {0};
            SQLINTEGER native = 0;
            SQLSMALLINT length = 0;
            if (!SQL_SUCCEEDED(getDiagRec(in_type, in_handle, record, state, &native, message, 512, &length)))
            {
                return text;
            }
            text += " ";
            for (int i = 0; i < 5; ++i)
            {
                text += static_cast<char>(state[i]);
            }
            for (SQLSMALLINT i = 0; (nullptr != out_messages) && (i < length) && (i < 511); ++i)
            {
                *out_messages += static_cast<char>(message[i]);
            }
        }
    }

    void* m_library = nullptr;
    SQLHENV m_driverEnvironment = nullptr;
    SQLHDBC m_driverConnection = nullptr;
    SQLHSTMT m_driverStatement = nullptr;
};
} // namespace ZevoDriverManager

#endif
