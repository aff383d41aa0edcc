// Calls the test driver's exports directly, for what a driver manager hides or answers itself:
// start-up, handle values, invalid handles, the ANSI buffer rules and diagnostics reads.
#include "TestDriverLibrary.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Declares a local variable with the ODBC function's own name that holds the loaded driver's
// export, so calls after it in that scope go to the driver under test. The type comes from the
// header's declaration; the :: is needed because inside its own initializer the plain name already
// means the new local. Use it after Load(), which sets m_library.
#define DRIVER_FUNCTION(name) auto name = m_library->Function<decltype(::name)>(#name)

// Lets a test compare handles with small numbers: the driver's handles are counted values such as
// 1 or 2, not addresses to follow.
std::uintptr_t Value(SQLHANDLE in_handle)
{
    return reinterpret_cast<std::uintptr_t>(in_handle);
}

// ASCII text of a UTF-16 buffer.
std::string Narrow(const SQLWCHAR* in_text)
{
    std::string text;
    // There is no length argument, so the buffer must end in a zero unit. WideRecord makes sure of
    // that by zeroing its buffers before the call.
    for (; 0 != *in_text; ++in_text)
    {
        text += static_cast<char>(*in_text);
    }
    return text;
}

// Each test calls Load first, then scripts the store through Script(), and then makes the call
// that starts the driver. What the start-up reads must be set before that call.
class DriverExportsTest : public ::testing::Test
{
protected:
    // Writes the configuration and loads the driver; false when this process already started it.
    bool Load(std::map<std::string, std::string> in_settings = {})
    {
        // Fills in an encoding only where the test gave none, so a test can still pass a value of
        // its own, such as the unusable EBCDIC below. The map is a copy, so the caller's is
        // untouched.
        if (0 == in_settings.count("DriverManagerEncoding"))
        {
            in_settings["DriverManagerEncoding"] = "UTF-16";
        }
        // The configuration is made before the library is loaded, and so before the first call
        // into it, which is the one that starts the driver.
        m_configuration = std::make_unique<TestDriverConfiguration>(in_settings);
        m_library = std::make_unique<TestDriverLibrary>();
        // A library that does not load is recorded as a failure here. The caller then skips, but
        // googletest still reports the test as failed, not as skipped.
        EXPECT_TRUE(m_library->IsLoaded()) << dlerror();
        if (!m_library->IsLoaded())
        {
            return false;
        }
        // A factory call already counted means an earlier test in this process started the driver.
        // The count has to be looked at before Reset() below touches the script.
        if (0 != m_library->Script().m_factoryCalls)
        {
            // The driver starts once per process; ctest runs every test in a process of its own.
            return false;
        }
        m_library->Script().Reset();
        return true;
    }

    Korva::TestStore::TestStoreScript& Script() { return m_library->Script(); }

    SQLHENV AllocEnvironment(SQLRETURN in_expected = SQL_SUCCESS)
    {
        DRIVER_FUNCTION(SQLAllocHandle);
        SQLHANDLE environment = nullptr;
        // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and do
        // not compile in a function that returns one.
        EXPECT_EQ(in_expected, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment));
        return environment;
    }

    // The ASSERT leaves this helper only: after a failure the calling test goes on, with the
    // version not set.
    void SetVersion(SQLHENV in_environment, SQLINTEGER in_version)
    {
        DRIVER_FUNCTION(SQLSetEnvAttr);
        // ODBC passes an integer attribute in the pointer argument itself, not through it. The
        // step over intptr_t widens the 32-bit value to pointer size before the cast.
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetEnvAttr(in_environment, SQL_ATTR_ODBC_VERSION,
                                reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(in_version)), 0));
    }

    // SQLSTATE and message of one record, read with the wide function.
    std::pair<std::string, std::string> WideRecord(SQLSMALLINT in_type, SQLHANDLE in_handle,
                                                   SQLSMALLINT in_record)
    {
        DRIVER_FUNCTION(SQLGetDiagRecW);
        SQLWCHAR state[6] = {0};
        SQLWCHAR message[512] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        // A missing record fails the expectation below and gives two empty strings, as the buffers
        // start zeroed. A message of 512 characters or more would come back cut and still pass,
        // since SQL_SUCCESS_WITH_INFO counts as success.
        SQLRETURN result =
            SQLGetDiagRecW(in_type, in_handle, in_record, state, &native, message, 512, &length);
        EXPECT_TRUE(SQL_SUCCEEDED(result)) << result;
        return {Narrow(state), Narrow(message)};
    }

    // Members are destroyed in reverse order of declaration, so the library object goes first and
    // the configuration outlives it. Keep this order.
    std::unique_ptr<TestDriverConfiguration> m_configuration;
    std::unique_ptr<TestDriverLibrary> m_library;
};
} // namespace

TEST_F(DriverExportsTest, FirstCallStartsTheDriverOnceEvenWithAnInvalidHandle)
{
    if (!Load())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLFreeHandle);
    // The value 42 was not handed out, so the call must fail, yet it is the process's first call
    // and still runs the start-up: the factory count goes from 0 to 1. The allocation after it
    // must leave the count at 1.
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLFreeHandle(SQL_HANDLE_ENV, reinterpret_cast<SQLHANDLE>(42)));
    EXPECT_EQ(1, Script().m_factoryCalls);
    SQLHENV environment = AllocEnvironment();
    EXPECT_EQ(1, Script().m_factoryCalls);
    EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_ENV, environment));
    // The value stopped being a handle with the first free. The second free is refused before it
    // reaches an object, which the count of one deleted environment confirms.
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLFreeHandle(SQL_HANDLE_ENV, environment));
    EXPECT_EQ(1, Script().m_environmentsDeleted);
}

TEST_F(DriverExportsTest, HandlesAreNumberedFromOneAndFreedValuesComeBackOldestFirst)
{
    if (!Load())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLFreeHandle);
    SQLHENV first = AllocEnvironment();
    SQLHENV second = AllocEnvironment();
    SQLHENV third = AllocEnvironment();
    EXPECT_EQ(1u, Value(first));
    EXPECT_EQ(2u, Value(second));
    EXPECT_EQ(3u, Value(third));
    // Values 2 and 3 are freed in that order and come back in that order; a last-in, first-out
    // reuse would give 3 first. With no freed value left, the next allocation goes on counting at
    // 4.
    EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_ENV, second));
    EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_ENV, third));
    EXPECT_EQ(2u, Value(AllocEnvironment()));
    EXPECT_EQ(3u, Value(AllocEnvironment()));
    EXPECT_EQ(4u, Value(AllocEnvironment()));
}

TEST_F(DriverExportsTest, UnknownHandlesAnswerInvalidHandleAndPostNothing)
{
    if (!Load())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLAllocHandle);
    DRIVER_FUNCTION(SQLGetEnvAttr);
    DRIVER_FUNCTION(SQLSetEnvAttr);
    DRIVER_FUNCTION(SQLEndTran);
    DRIVER_FUNCTION(SQLGetDiagRecW);
    DRIVER_FUNCTION(SQLGetDiagFieldW);
    DRIVER_FUNCTION(SQLFetch);
    DRIVER_FUNCTION(SQLDisconnect);
    DRIVER_FUNCTION(SQLGetDescField);
    DRIVER_FUNCTION(SQLCopyDesc);
    SQLHENV environment = AllocEnvironment();
    SQLHANDLE unknown = reinterpret_cast<SQLHANDLE>(77);
    SQLINTEGER value = 0;
    // A marker value, not a handle: the failed connection allocation below must leave it at 5,
    // which shows that the output is not written on an invalid parent.
    SQLHANDLE output = reinterpret_cast<SQLHANDLE>(5);
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLGetEnvAttr(unknown, SQL_ATTR_ODBC_VERSION, &value, 0, nullptr));
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLSetEnvAttr(nullptr, SQL_ATTR_ODBC_VERSION, nullptr, 0));
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLAllocHandle(SQL_HANDLE_DBC, unknown, &output));
    EXPECT_EQ(reinterpret_cast<SQLHANDLE>(5), output);
    // An environment has no parent, so a handle given as its input is refused even though it is a
    // valid environment.
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLAllocHandle(SQL_HANDLE_ENV, environment, &output));
    // The ODBC handle types run from 1 to 4. Here the type is wrong and not the handle, and the
    // answer is SQL_ERROR; SQLEndTran and SQLGetDiagFieldW below answer a type they do not take
    // with SQL_INVALID_HANDLE instead.
    EXPECT_EQ(SQL_ERROR, SQLAllocHandle(5, environment, &output));
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLEndTran(SQL_HANDLE_STMT, environment, SQL_COMMIT));
    // The environment's handle is not a handle of another kind.
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLEndTran(SQL_HANDLE_DBC, environment, SQL_COMMIT));
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLFetch(environment));
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLDisconnect(environment));
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLGetDescField(environment, 1, SQL_DESC_NAME, nullptr, 0, nullptr));
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLCopyDesc(environment, environment));
    SQLWCHAR state[6];
    EXPECT_EQ(SQL_INVALID_HANDLE,
              SQLGetDiagRecW(SQL_HANDLE_ENV, unknown, 1, state, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(SQL_INVALID_HANDLE,
              SQLGetDiagRecW(SQL_HANDLE_STMT, environment, 1, state, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLGetDiagFieldW(7, environment, 0, SQL_DIAG_NUMBER, &value, 0, nullptr));
    // Nothing was posted on the environment by any of these.
    EXPECT_EQ(SQL_NO_DATA,
              SQLGetDiagRecW(SQL_HANDLE_ENV, environment, 1, state, nullptr, nullptr, 0, nullptr));
}

TEST_F(DriverExportsTest, EnvironmentAttributesNeedTheVersionFirstAndReportTheWideEncoding)
{
    if (!Load())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLGetEnvAttr);
    SQLHENV environment = AllocEnvironment();
    SQLUINTEGER value = 0;
    // No version is set yet, so even a valid attribute is refused as a call out of sequence. The
    // same read succeeds after SetVersion below.
    EXPECT_EQ(SQL_ERROR, SQLGetEnvAttr(environment, 1065, &value, 0, nullptr));
    // Until the application names its version, states come in their ODBC 2 form.
    EXPECT_EQ("S1010", WideRecord(SQL_HANDLE_ENV, environment, 1).first);
    SetVersion(environment, SQL_OV_ODBC3);
    SQLINTEGER length = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLGetEnvAttr(environment, 1065, &value, 0, &length));
    EXPECT_EQ(1u, value); // UTF-16
    SQLINTEGER version = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLGetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, &version, 0, nullptr));
    EXPECT_EQ(SQL_OV_ODBC3, version);
}

TEST_F(DriverExportsTest, AStoreErrorReachesTheDiagnosticsInOdbc3AndOdbc2Form)
{
    if (!Load())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLSetEnvAttr);
    // Scripted before the environments exist, so the store refuses this property for both versions
    // in the loop.
    Script().m_refusedEnvironmentProperty = 1; // SQL_ATTR_OUTPUT_NTS
    struct Case
    {
        SQLINTEGER m_version;
        const char* m_state;
    };
    // Each pass uses an environment of its own, because the version belongs to the environment.
    // The store's one refusal must come out as HY092 under ODBC 3 and as S1092 under ODBC 2, with
    // the same message text.
    for (const Case& c : {Case{SQL_OV_ODBC3, "HY092"}, Case{SQL_OV_ODBC2, "S1092"}})
    {
        SQLHENV environment = AllocEnvironment();
        SetVersion(environment, c.m_version);
        EXPECT_EQ(SQL_ERROR,
                  SQLSetEnvAttr(environment, SQL_ATTR_OUTPUT_NTS, reinterpret_cast<SQLPOINTER>(1), 0));
        std::pair<std::string, std::string> record = WideRecord(SQL_HANDLE_ENV, environment, 1);
        EXPECT_EQ(c.m_state, record.first);
        EXPECT_NE(std::string::npos, record.second.find("The environment property 1 does not exist."))
            << record.second;
    }
}

TEST_F(DriverExportsTest, AnsiDiagnosticsCutTextToTheBufferAndReportTheFullLength)
{
    if (!Load({{"LogLevel", "3"}}))
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLSetEnvAttr);
    DRIVER_FUNCTION(SQLGetDiagRec);
    DRIVER_FUNCTION(SQLGetDiagField);
    Script().m_refusedEnvironmentProperty = 1;
    SQLHENV environment = AllocEnvironment();
    SetVersion(environment, SQL_OV_ODBC3);
    EXPECT_EQ(SQL_ERROR, SQLSetEnvAttr(environment, SQL_ATTR_OUTPUT_NTS, reinterpret_cast<SQLPOINTER>(1), 0));
    // The wide read gives the reference text. It is ASCII, so its number of characters is also the
    // number of bytes the ANSI functions must report.
    const std::string full = WideRecord(SQL_HANDLE_ENV, environment, 1).second;
    // Makes sure that the case with a 10-byte buffer really cuts the text; with a message of nine
    // characters or fewer it would fit and answer SQL_SUCCESS.
    ASSERT_GT(full.size(), 12u);
    const SQLSMALLINT n = static_cast<SQLSMALLINT>(full.size());

    struct Case
    {
        SQLSMALLINT m_bufferLength;
        SQLRETURN m_result;
    };
    // One byte of the buffer goes to the terminator. So n + 1 bytes hold the whole text, n bytes
    // lose its last character, 10 bytes keep nine characters and 1 byte holds just the terminator.
    // With 0 bytes nothing may be written, and the result is still a cut, not an error.
    for (const Case& c :
         {Case{static_cast<SQLSMALLINT>(n + 1), SQL_SUCCESS}, Case{n, SQL_SUCCESS_WITH_INFO},
          Case{10, SQL_SUCCESS_WITH_INFO}, Case{1, SQL_SUCCESS_WITH_INFO}, Case{0, SQL_SUCCESS_WITH_INFO}})
    {
        SCOPED_TRACE(c.m_bufferLength);
        const std::string expected =
            (0 == c.m_bufferLength) ? std::string("#####") : full.substr(0, c.m_bufferLength - 1);
        // Guard bytes after the buffer must survive.
        char message[600];
        // The array holds the largest case with room to spare: WideRecord reads at most 511
        // characters, so n + 1 is at most 512 and the guard index at most 513.
        std::memset(message, '#', sizeof(message));
        SQLCHAR state[6] = {0};
        SQLSMALLINT length = 0;
        EXPECT_EQ(c.m_result, SQLGetDiagRec(SQL_HANDLE_ENV, environment, 1, state, nullptr,
                                            reinterpret_cast<SQLCHAR*>(message), c.m_bufferLength, &length));
        EXPECT_STREQ("HY092", reinterpret_cast<char*>(state));
        // The reported length is that of the whole text without the terminator, the same for each
        // buffer size, so an application can allocate n + 1 bytes and read again.
        EXPECT_EQ(n, length);
        if (0 == c.m_bufferLength)
        {
            EXPECT_EQ('#', message[0]);
        }
        else
        {
            EXPECT_EQ(expected, std::string(message));
        }
        EXPECT_EQ('#', message[c.m_bufferLength + 1]);

        // The buffer and the length are reset so that nothing left by SQLGetDiagRec can pass the
        // checks of SQLGetDiagField, which must follow the same rules.
        std::memset(message, '#', sizeof(message));
        length = 0;
        EXPECT_EQ(c.m_result, SQLGetDiagField(SQL_HANDLE_ENV, environment, 1, SQL_DIAG_MESSAGE_TEXT, message,
                                              c.m_bufferLength, &length));
        EXPECT_EQ(n, length);
        if (0 != c.m_bufferLength)
        {
            EXPECT_EQ(expected, std::string(message));
        }
        EXPECT_EQ('#', message[c.m_bufferLength + 1]);
    }
    // Reading never changed the records; the cuts were told in the log only.
    EXPECT_EQ("HY092", WideRecord(SQL_HANDLE_ENV, environment, 1).first);
    const std::string log = m_configuration->ReadDriverLog();
    EXPECT_NE(std::string::npos, log.find("CInterface::SQLGetDiagRec: ")) << log;
    EXPECT_NE(std::string::npos, log.find("CInterface::SQLGetDiagField: ")) << log;
}

TEST_F(DriverExportsTest, DiagnosticsWithANegativeBufferLengthFailAndLeaveTheRecords)
{
    if (!Load())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLSetEnvAttr);
    DRIVER_FUNCTION(SQLGetDiagRec);
    DRIVER_FUNCTION(SQLGetDiagRecW);
    DRIVER_FUNCTION(SQLGetDiagField);
    DRIVER_FUNCTION(SQLGetDiagFieldW);
    SQLHENV environment = AllocEnvironment();
    // Leaves exactly one record to read: without a version the call is refused, and the S1010 at
    // the end of the test is that refusal.
    EXPECT_EQ(SQL_ERROR, SQLSetEnvAttr(environment, SQL_ATTR_CONNECTION_POOLING, nullptr, 0));
    SQLCHAR text[64];
    SQLWCHAR wide[64];
    SQLINTEGER number = 0;
    SQLHANDLE unknown = reinterpret_cast<SQLHANDLE>(99);
    EXPECT_EQ(SQL_ERROR, SQLGetDiagRec(SQL_HANDLE_ENV, environment, 1, text, nullptr, text, -1, nullptr));
    EXPECT_EQ(SQL_ERROR, SQLGetDiagRecW(SQL_HANDLE_ENV, environment, 1, wide, nullptr, wide, -1, nullptr));
    // An unknown handle with a negative length gives SQL_ERROR and not SQL_INVALID_HANDLE, so the
    // length is checked before the handle is looked up.
    EXPECT_EQ(SQL_ERROR, SQLGetDiagRecW(SQL_HANDLE_ENV, unknown, 1, wide, nullptr, wide, -1, nullptr));
    // SQL_DIAG_NUMBER is a header field, read with record number 0, and an integer that needs no
    // buffer length. A negative length is refused all the same; the read with length 0 below
    // succeeds.
    EXPECT_EQ(SQL_ERROR,
              SQLGetDiagField(SQL_HANDLE_ENV, environment, 0, SQL_DIAG_NUMBER, &number, -1, nullptr));
    EXPECT_EQ(SQL_ERROR,
              SQLGetDiagFieldW(SQL_HANDLE_ENV, environment, 0, SQL_DIAG_NUMBER, &number, -1, nullptr));
    EXPECT_EQ(SQL_ERROR, SQLGetDiagFieldW(SQL_HANDLE_ENV, unknown, 0, SQL_DIAG_NUMBER, &number, -1, nullptr));
    EXPECT_EQ(SQL_SUCCESS,
              SQLGetDiagFieldW(SQL_HANDLE_ENV, environment, 0, SQL_DIAG_NUMBER, &number, 0, nullptr));
    // Still one record: the refused reads above neither added records of their own nor cleared the
    // one that was there.
    EXPECT_EQ(1, number);
    EXPECT_EQ("S1010", WideRecord(SQL_HANDLE_ENV, environment, 1).first);
}

TEST_F(DriverExportsTest, AFailedStartUpFailsEveryCallUntilARetrySucceeds)
{
    if (!Load())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLAllocHandle);
    DRIVER_FUNCTION(SQLGetEnvAttr);
    // One failure of each kind spreads over two calls. Call 1: the factory fails and no driver is
    // made. Call 2: the factory makes a driver, the utility factory fails and that driver is
    // deleted again. Call 3 succeeds. That gives three factory calls, two drivers made and one
    // deleted.
    Script().m_factoryFailures = 1;
    Script().m_utilityFactoryFailures = 1;
    SQLHANDLE environment = nullptr;
    // The factory fails; then the driver exists but its utility factory fails.
    EXPECT_EQ(SQL_ERROR, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment));
    // The answer is SQL_ERROR although 1 is no handle yet: the start-up comes before the handle
    // lookup, and its failure decides the result.
    EXPECT_EQ(SQL_ERROR,
              SQLGetEnvAttr(reinterpret_cast<SQLHANDLE>(1), SQL_ATTR_ODBC_VERSION, nullptr, 0, nullptr));
    EXPECT_EQ(nullptr, environment);
    EXPECT_EQ(1, Script().m_driversMade);
    EXPECT_EQ(1, Script().m_driversDeleted);
    EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment));
    // The failed attempts used up no handle value, so the first environment is still number 1.
    EXPECT_EQ(1u, Value(environment));
    EXPECT_EQ(3, Script().m_factoryCalls);
    EXPECT_EQ(2, Script().m_driversMade);
    EXPECT_EQ(1, Script().m_driversDeleted);
}

// An encoding setting the driver cannot use is ignored, with a line in the driver's log: a warning
// of SQLAllocHandle(SQL_HANDLE_ENV) reaches no application (unixODBC fails every connect on it).
TEST_F(DriverExportsTest, AnUnusableEncodingSettingIsIgnoredWithALogLine)
{
    if (!Load(
            {{"DriverManagerEncoding", "EBCDIC"}, {"ANSIEncoding", "no-such-code-page"}, {"LogLevel", "3"}}))
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    // The first pass starts the driver and the second finds it running. Neither may return a
    // warning or leave a record on its environment.
    for (int i = 0; i < 2; ++i)
    {
        SQLHENV environment = AllocEnvironment(SQL_SUCCESS);
        ASSERT_NE(nullptr, environment);
        DRIVER_FUNCTION(SQLGetDiagRec);
        SQLCHAR state[6] = {0};
        EXPECT_EQ(SQL_NO_DATA,
                  SQLGetDiagRec(SQL_HANDLE_ENV, environment, 1, state, nullptr, nullptr, 0, nullptr));
    }
    std::string log;
    // A directory is listed in no fixed order, so the logs are joined and then searched for each
    // line, without relying on which file holds it or which line comes first.
    for (const auto& entry : std::filesystem::directory_iterator(m_configuration->Folder()))
    {
        if (entry.path().extension() == ".log")
        {
            std::ifstream in(entry.path());
            log.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    for (const char* line :
         {"The DriverManagerEncoding setting EBCDIC is not an encoding the driver can use",
          "The ANSIEncoding setting no-such-code-page is not an encoding the driver can use"})
    {
        EXPECT_NE(std::string::npos, log.find(line)) << log;
    }
}

TEST_F(DriverExportsTest, ConnectionsAreMadeOnTheEnvironmentAndANullPlaceIsRefused)
{
    if (!Load())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLAllocHandle);
    DRIVER_FUNCTION(SQLFreeHandle);
    SQLHENV environment = AllocEnvironment();
    SetVersion(environment, SQL_OV_ODBC3);
    SQLHANDLE connection = nullptr;
    EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection));
    EXPECT_NE(nullptr, connection);
    EXPECT_EQ(1, Script().m_connectionsMade);
    EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_DBC, connection));
    EXPECT_EQ(1, Script().m_connectionsDeleted);
    // The freed handle is gone.
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLFreeHandle(SQL_HANDLE_DBC, connection));

    // A null place for the handle is refused on the environment instead of written through.
    EXPECT_EQ(SQL_ERROR, SQLAllocHandle(SQL_HANDLE_DBC, environment, nullptr));
    // The connection was not made, so its parent, the environment, carries the record. For a new
    // environment, as in the next call, there is no parent to hold one, and the return value is
    // all there is to check.
    EXPECT_EQ("HY009", WideRecord(SQL_HANDLE_ENV, environment, 1).first);
    EXPECT_EQ(SQL_ERROR, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, nullptr));
}

TEST_F(DriverExportsTest, IntegratedSecurityMakesConnectionAllocationFail)
{
    if (!Load())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLAllocHandle);
    // Must be set before the connection is allocated. The refusal comes before the store is asked
    // for a connection, so m_connectionsMade stays 0 and the record is read from the environment.
    Script().m_integratedSecurity = true;
    SQLHENV environment = AllocEnvironment();
    SetVersion(environment, SQL_OV_ODBC3);
    SQLHANDLE connection = nullptr;
    EXPECT_EQ(SQL_ERROR, SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection));
    EXPECT_EQ(0, Script().m_connectionsMade);
    std::pair<std::string, std::string> record = WideRecord(SQL_HANDLE_ENV, environment, 1);
    EXPECT_EQ("HY000", record.first);
    EXPECT_NE(std::string::npos, record.second.find("Integrated security is not supported")) << record.second;
}

TEST_F(DriverExportsTest, TheEventHookSeesEveryCallAfterStartUp)
{
    if (!Load())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLGetEnvAttr);
    DRIVER_FUNCTION(SQLGetDiagRecW);
    DRIVER_FUNCTION(SQLFetch);
    Script().m_recordEvents = true;
    // The call that starts the driver read the hook before it existed.
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLFetch(reinterpret_cast<SQLHANDLE>(3)));
    EXPECT_TRUE(Script().m_events.empty());
    SQLHENV environment = AllocEnvironment();
    SQLINTEGER version = 0;
    // The version can be read before it is set, unlike attribute 1065 in the test of the
    // environment attributes, which needs the version first.
    EXPECT_EQ(SQL_SUCCESS, SQLGetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, &version, 0, nullptr));
    EXPECT_EQ(SQL_NO_DATA,
              SQLGetDiagRecW(SQL_HANDLE_ENV, environment, 1, nullptr, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLFetch(environment));
    struct Expected
    {
        int m_code;
        std::uintptr_t m_value; // 0: any non-null object
    };
    // Each call gives an event with code 5 and its ODBC function number; allocating the
    // environment adds one with code 2 and some non-null value. The wide SQLGetDiagRecW is
    // reported under the number of SQLGetDiagRec. SQLFetch is reported although its handle is of
    // the wrong kind, so the event does not depend on a valid handle.
    const std::vector<Expected> expected = {{5, SQL_API_SQLALLOCHANDLE},
                                            {2, 0},
                                            {5, SQL_API_SQLGETENVATTR},
                                            {5, SQL_API_SQLGETDIAGREC},
                                            {5, SQL_API_SQLFETCH}};
    const auto& events = Script().m_events;
    // An ASSERT, because the loop below indexes both lists by the same number and must not run
    // past the shorter one.
    ASSERT_EQ(expected.size(), events.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(expected[i].m_code, events[i].m_code) << i;
        if (0 == expected[i].m_value)
        {
            EXPECT_NE(0u, events[i].m_value) << i;
        }
        else
        {
            EXPECT_EQ(expected[i].m_value, events[i].m_value) << i;
        }
    }
}

TEST_F(DriverExportsTest, StartUpLogsTheVersionsAndTheFourEncodings)
{
    if (!Load({{"LogLevel", "4"}}))
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    // Needed just for its effect: the first call starts the driver, and the start-up writes the
    // log read below.
    AllocEnvironment();
    const std::string log = m_configuration->ReadDriverLog();
    // The database and ANSI encodings are matched by their labels alone. The driver manager's is
    // matched with its value, because Load sets it to UTF-16 when the test gives no other.
    for (const char* line :
         {"SDK Version: 09.01.11.1017", "DSII Version: ", "Database CHAR Encoding: ",
          "Database WCHAR Encoding: ", "ANSI CHAR Encoding: ", "Driver Manager WCHAR Encoding: UTF-16"})
    {
        EXPECT_NE(std::string::npos, log.find(line)) << line << "\n" << log;
    }
}

TEST_F(DriverExportsTest, AtWarningLevelOnlyTheVersionLinesAreLogged)
{
    if (!Load({{"LogLevel", "3"}}))
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    AllocEnvironment();
    const std::string log = m_configuration->ReadDriverLog();
    EXPECT_NE(std::string::npos, log.find("SDK Version: 09.01.11.1017")) << log;
    // This text is common to the four encoding lines that the test above finds at level 4, so one
    // search shows that none of them is written at level 3.
    EXPECT_EQ(std::string::npos, log.find("Encoding: ")) << log;
}

TEST_F(DriverExportsTest, AnsiConnectionCallsConvertTheirTextByteExactly)
{
    if (!Load({{"ODBCInstLib", "libodbcinst.so.2"}}))
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLAllocHandle);
    DRIVER_FUNCTION(SQLDriverConnect);
    DRIVER_FUNCTION(SQLGetInfo);
    DRIVER_FUNCTION(SQLGetInfoW);
    DRIVER_FUNCTION(SQLSetConnectAttr);
    DRIVER_FUNCTION(SQLGetConnectAttr);
    DRIVER_FUNCTION(SQLEndTran);
    Script().m_textProperties[41] = "Test Store"; // the DBMS name
    SQLHENV environment = AllocEnvironment();
    SetVersion(environment, SQL_OV_ODBC3);
    SQLHANDLE connection = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection));

    // The completed string cut to BufferLength - 1 bytes, its whole length reported.
    SQLCHAR input[] = "DSN=Nowhere;HOST={a;b}";
    SQLCHAR output[64];
    std::memset(output, 'x', sizeof(output));
    SQLSMALLINT length = 0;
    // The 10-byte buffer takes nine characters and the terminator, at indexes 0 to 9; the marker
    // at index 10 must survive. A cut output string is a warning and not a failure: the connection
    // is made.
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, SQLDriverConnect(connection, nullptr, input, SQL_NTS, output, 10,
                                                      &length, SQL_DRIVER_NOPROMPT));
    EXPECT_STREQ("DSN=Nowhe", reinterpret_cast<char*>(output));
    EXPECT_EQ('x', output[10]);
    // The input is 22 bytes long, so 23 is the length of the completed string, not that of the
    // input and not that of the cut copy.
    EXPECT_EQ(23, length);
    EXPECT_EQ("01004", WideRecord(SQL_HANDLE_DBC, connection, 1).first);

    // A string longer than a short length can say, given as SQL_NTS, is read whole, not cut at
    // 32,767 characters (which left this brace open).
    SQLHANDLE longer = nullptr;
    // A second connection is needed because the first is already connected. No output buffer is
    // given this time, so nothing can be cut and the result is a plain success.
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, environment, &longer));
    std::string longText = "DSN=Nowhere;HOST={" + std::string(40000, 'h') + "}";
    EXPECT_EQ(SQL_SUCCESS, SQLDriverConnect(longer, nullptr, reinterpret_cast<SQLCHAR*>(longText.data()),
                                            SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT))
        << WideRecord(SQL_HANDLE_DBC, longer, 1).second;

    // Text answers in bytes of the application's encoding, cut byte-exactly at an odd length.
    char text[32];
    std::memset(text, 'x', sizeof(text));
    // Five bytes hold "Test" and the terminator, the byte at index 5 stays untouched, and the
    // length reported is the whole ten bytes of "Test Store".
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, SQLGetInfo(connection, SQL_DBMS_NAME, text, 5, &length));
    EXPECT_STREQ("Test", text);
    EXPECT_EQ('x', text[5]);
    EXPECT_EQ(10, length);
    EXPECT_EQ(SQL_SUCCESS, SQLGetInfo(connection, SQL_DBMS_NAME, text, sizeof(text), &length));
    EXPECT_STREQ("Test Store", text);
    EXPECT_EQ(10, length);
    // Numbers exactly as the wide form writes them.
    SQLUSMALLINT maximum = 7;
    // A number's size is fixed by its info type, so a buffer length of 0 is accepted and the
    // length comes back as the two bytes of an SQLUSMALLINT.
    EXPECT_EQ(SQL_SUCCESS, SQLGetInfo(connection, SQL_MAX_DRIVER_CONNECTIONS, &maximum, 0, &length));
    EXPECT_EQ(2, length);
    // An info type outside the table: both forms give the connection's answer, none.
    EXPECT_EQ(SQL_ERROR, SQLGetInfo(connection, 30000, text, sizeof(text), &length));
    EXPECT_EQ("HY096", WideRecord(SQL_HANDLE_DBC, connection, 1).first);
    EXPECT_EQ(SQL_ERROR, SQLGetInfoW(connection, 30000, text, sizeof(text), &length));
    EXPECT_EQ("HY096", WideRecord(SQL_HANDLE_DBC, connection, 1).first);

    // Text attributes in the application's encoding; an unknown attribute names itself.
    SQLCHAR catalog[] = "sales";
    EXPECT_EQ(SQL_SUCCESS, SQLSetConnectAttr(connection, SQL_ATTR_CURRENT_CATALOG, catalog, SQL_NTS));
    SQLINTEGER attributeLength = 0;
    // Four bytes keep "sal" and the terminator, while the length reported is the five bytes of
    // "sales".
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO,
              SQLGetConnectAttr(connection, SQL_ATTR_CURRENT_CATALOG, text, 4, &attributeLength));
    EXPECT_STREQ("sal", text);
    EXPECT_EQ(5, attributeLength);
    // A statement attribute set the ODBC 2 way is not text: passed on and kept by the connection.
    EXPECT_EQ(SQL_SUCCESS,
              SQLSetConnectAttr(connection, SQL_ATTR_MAX_ROWS, reinterpret_cast<SQLPOINTER>(25), 0));
    SQLULEN rows = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLGetConnectAttr(connection, SQL_ATTR_MAX_ROWS, &rows, 0, nullptr));
    EXPECT_EQ(25u, rows);
    SQLUINTEGER value = 0;
    EXPECT_EQ(SQL_ERROR, SQLGetConnectAttr(connection, 12345, &value, 0, nullptr));
    const std::pair<std::string, std::string> record = WideRecord(SQL_HANDLE_DBC, connection, 1);
    EXPECT_EQ("HY092", record.first);
    EXPECT_NE(std::string::npos, record.second.find("12345")) << record.second;

    // The type and the handle must agree: a statement type is not accepted here, and a
    // connection's handle is not found among the environments. Just the matching pair commits.
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLEndTran(SQL_HANDLE_STMT, connection, SQL_COMMIT));
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLEndTran(SQL_HANDLE_ENV, connection, SQL_COMMIT));
    EXPECT_EQ(SQL_SUCCESS, SQLEndTran(SQL_HANDLE_DBC, connection, SQL_COMMIT));
}

TEST_F(DriverExportsTest, TheStateMachineRefusesWhatTheDriverManagerWouldAnswerItself)
{
    if (!Load({{"ODBCInstLib", "libodbcinst.so.2"}}))
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLAllocHandle);
    DRIVER_FUNCTION(SQLBrowseConnectW);
    DRIVER_FUNCTION(SQLGetFunctions);
    DRIVER_FUNCTION(SQLGetConnectAttrW);
    DRIVER_FUNCTION(SQLSetConnectAttrW);
    DRIVER_FUNCTION(SQLNativeSqlW);
    DRIVER_FUNCTION(SQLDisconnect);
    DRIVER_FUNCTION(SQLFreeHandle);
    // The one setting the store still asks for. The browse below returns it as name, label and a
    // question mark for any value: "A:L=?;".
    Script().m_settings = {{"A", 1, "L", {"?"}}};
    SQLHENV environment = AllocEnvironment();
    SetVersion(environment, SQL_OV_ODBC3);
    SQLHANDLE connection = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection));
    SQLUSMALLINT supported = 0;
    SQLUINTEGER value = 0;
    SQLWCHAR text[32] = {0};
    SQLINTEGER length = 0;
    struct Case
    {
        const char* m_name;
        // Kept as a callable so that the call runs inside check(), with the connection in the
        // state it has by then, and not while the table is being built.
        std::function<SQLRETURN()> m_call;
        SQLRETURN m_result;
        const char* m_state;
    };
    auto check = [&](const std::vector<Case>& in_cases)
    {
        for (const Case& c : in_cases)
        {
            EXPECT_EQ(c.m_result, c.m_call()) << c.m_name;
            if (SQL_ERROR == c.m_result)
            {
                // Read straight after the call, because the next call on the connection may clear
                // its records. Only a case that expects SQL_ERROR has a state to compare.
                EXPECT_EQ(c.m_state, WideRecord(SQL_HANDLE_DBC, connection, 1).first) << c.m_name;
            }
        }
    };
    std::u16string sql = u"select 1";
    check({{"functions before connecting",
            [&] { return SQLGetFunctions(connection, SQL_API_SQLFETCH, &supported); }, SQL_ERROR, "HY010"},
           {"native SQL before connecting",
            [&] {
                return SQLNativeSqlW(connection, reinterpret_cast<SQLWCHAR*>(sql.data()), SQL_NTS, text, 32,
                                     &length);
            },
            SQL_ERROR, "08003"},
           {"disconnect before connecting", [&] { return SQLDisconnect(connection); }, SQL_ERROR, "08003"}});

    // A browse that needs data: attributes wait for it to finish.
    std::u16string browse = u"DSN=Nowhere";
    SQLSMALLINT outLength = 0;
    // SQL_NEED_DATA leaves the connection between the two states: neither unconnected nor
    // connected. The cases below depend on that, so the test stops here if the browse gives
    // another answer.
    ASSERT_EQ(SQL_NEED_DATA, SQLBrowseConnectW(connection, reinterpret_cast<SQLWCHAR*>(browse.data()),
                                               SQL_NTS, text, 32, &outLength));
    EXPECT_EQ("A:L=?;", Narrow(text));
    check(
        {{"read in a browse",
          [&] { return SQLGetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, &value, 0, nullptr); }, SQL_ERROR,
          "HY010"},
         {"set in a browse",
          [&]
          { return SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(1), 0); },
          SQL_ERROR, "HY010"},
         {"functions in a browse", [&] { return SQLGetFunctions(connection, SQL_API_SQLFETCH, &supported); },
          SQL_ERROR, "HY010"},
         {"statement in a browse",
          [&]
          {
              SQLHANDLE statement = nullptr;
              return SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
          },
          SQL_ERROR, "08003"}});
    // Disconnecting abandons the browse.
    EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(connection));
    // The store sees a disconnect although no connect was completed, so that it can drop what the
    // browse began. The count of 1 also shows that the refused SQLDisconnect before the browse did
    // not reach it.
    EXPECT_EQ(1, Script().m_disconnects);
    EXPECT_EQ(0, Script().m_connects);
    // The connection is back in its unconnected state after the abandoned browse, so it can be
    // freed.
    EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_DBC, connection));
}
