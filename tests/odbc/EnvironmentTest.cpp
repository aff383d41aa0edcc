// The environment handle over the scripted test store: its state calls, the records they
// leave, and what it refuses.
#include "odbc/Environment.h"
#include "FramedCall.h"
#include "ODBCTestSupport.h"
#include "TestStoreDriver.h"
#include "TestStoreScript.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "support/KorvaSettingReader.h"

#include <gtest/gtest.h>

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <memory>
#include <string>

using namespace Korva::ODBC;
using Korva::Support::korva_wstring;

namespace
{
// Runs one environment handle, made by the scripted test driver, through its calls without a
// driver manager or a real data source. Each test starts from a newly built environment, passes
// most calls through Framed, which hands them the CallFrame they take, and then checks the return
// code together with the first diagnostic record. The script is reached through a global accessor
// and the settings reader through static calls, so both outlive a test and SetUp has to put them
// back to a known state.
class EnvironmentTest : public ::testing::Test
{
protected:
    // Wide texts of these tests are UTF-32, through the published platform's converter.
    Korva::ODBCTest::PlatformScope m_platform{Korva::Support::ENC_UTF32_LE};

    void SetUp() override
    {
        // Finalize comes before InitializeInstance so that the settings are set up anew here,
        // whatever ran earlier in the process.
        Korva::Support::KorvaSettingReader::Finalize();
        Korva::Support::KorvaSettingReader::InitializeInstance(korva_wstring("zevo-entry-absent.ini"),
                                                               korva_wstring("ZEVO_ENTRY_NO_SUCH_VARIABLE"),
                                                               korva_wstring("Driver"));
        // The reset has to precede the driver and the environment, so that counters such as
        // m_connectionsMade start afresh and are not carried over from another test.
        Korva::TestStore::GetScript().Reset();
        m_driver = std::make_unique<Korva::TestStore::TestStoreDriver>();
        m_environment = std::make_unique<Environment>(m_driver->CreateEnvironment());
    }

    void TearDown() override
    {
        // The environment goes first because it was built on what m_driver created; the driver has
        // to outlive it.
        m_environment.reset();
        m_driver.reset();
        Korva::Support::KorvaSettingReader::Finalize();
    }

    // The SQLSTATE of the first record, or "" when there is none.
    std::string FirstState()
    {
        // Room for the five characters of an SQLSTATE and its terminator, in 32-bit units because
        // the platform scope makes wide text UTF-32. The cast below is needed since SQLWCHAR may
        // be a narrower type.
        korva_uint32 state[6] = {0};
        if (SQL_SUCCESS != m_environment->GetDiagManager()->SQLGetDiagRecW(
                               1, reinterpret_cast<SQLWCHAR*>(state), nullptr, nullptr, 0, nullptr))
        {
            return "";
        }
        std::string text;
        // Stops after five units or at a terminator, whichever comes first. The narrowing cast
        // loses nothing, as SQLSTATEs are plain ASCII.
        for (int i = 0; i < 5 && 0 != state[i]; ++i)
        {
            text += static_cast<char>(state[i]);
        }
        return text;
    }

    std::unique_ptr<Korva::TestStore::TestStoreDriver> m_driver;
    // Declared after m_driver, so that even without TearDown it would be destroyed before it.
    std::unique_ptr<Environment> m_environment;
};
} // namespace

TEST_F(EnvironmentTest, OnlyConnectionsAreAllocatedOnAnEnvironment)
{
    SQLHANDLE output = nullptr;
    EXPECT_EQ(SQL_ERROR, Korva::ODBCTest::Framed(
                             [&](Korva::ODBC::CallFrame& f) {
                                 return m_environment->SQLAllocHandle(f, SQL_HANDLE_STMT, nullptr, &output);
                             }));
    // No ODBC version has been set on this environment, and the state comes in its ODBC 2 form,
    // S1000 and not HY000.
    EXPECT_EQ("S1000", FirstState());
    EXPECT_EQ(0, Korva::TestStore::GetScript().m_connectionsMade);
}

TEST_F(EnvironmentTest, TheAllocatedStateHasNoConnectionToFreeOrCommit)
{
    // The value 2 is not a real handle, so the refusal has to come without following the pointer.
    EXPECT_EQ(SQL_ERROR, Korva::ODBCTest::Framed(
                             [&](Korva::ODBC::CallFrame& f) {
                                 return m_environment->SQLFreeHandle(f, SQL_HANDLE_DBC,
                                                                     reinterpret_cast<SQLHANDLE>(2));
                             }));
    EXPECT_EQ("S1000", FirstState());
    // Ending transactions without connections fails without a record.
    EXPECT_EQ(SQL_ERROR, Korva::ODBCTest::Framed(
                             [&](Korva::ODBC::CallFrame& f)
                             { return m_environment->SQLEndTran(f, SQL_HANDLE_ENV, nullptr, SQL_COMMIT); }));
    // The refused SQLFreeHandle left S1000 behind; an empty answer here shows that SQLEndTran also
    // cleared that older record.
    EXPECT_EQ("", FirstState());
}

TEST_F(EnvironmentTest, AnAttributeWithoutAValueIsNoDataWithoutARecord)
{
    ASSERT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed(
                  [&](Korva::ODBC::CallFrame& f)
                  {
                      return m_environment->SQLSetEnvAttr(f, SQL_ATTR_ODBC_VERSION,
                                                          reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
                  }));
    SQLINTEGER value = 0;
    // Reading the unknown attribute 12345 gives SQL_NO_DATA and no record, whereas setting the
    // same number is an error with a record, as the last test checks.
    EXPECT_EQ(SQL_NO_DATA, Korva::ODBCTest::Framed(
                               [&](Korva::ODBC::CallFrame& f)
                               { return m_environment->SQLGetEnvAttr(f, 12345, &value, 0, nullptr); }));
    EXPECT_EQ("", FirstState());
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed(
                  [&](Korva::ODBC::CallFrame& f)
                  { return m_environment->SQLGetEnvAttr(f, SQL_ATTR_ODBC_VERSION, &value, 0, nullptr); }));
    EXPECT_EQ(SQL_OV_ODBC3, value);
}

TEST_F(EnvironmentTest, TransactionsAreCountedPerEnvironmentAndNeverBelowZero)
{
    // Finishes a transaction when none was begun. The two calls after it must still find nothing
    // to do and succeed.
    m_environment->FinishTransaction();
    EXPECT_EQ(SQL_SUCCESS, m_environment->CommitAllTransactions(nullptr));
    EXPECT_EQ(SQL_SUCCESS, m_environment->RollbackAllTransactions(nullptr));
}

TEST_F(EnvironmentTest, KeptAttributesAreSetAndReadAndTheEncodingCannotBeSet)
{
    ASSERT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed(
                  [&](Korva::ODBC::CallFrame& f)
                  {
                      return m_environment->SQLSetEnvAttr(f, SQL_ATTR_ODBC_VERSION,
                                                          reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
                  }));
    EXPECT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                               [&](Korva::ODBC::CallFrame& f) {
                                   return m_environment->SQLSetEnvAttr(f, SQL_ATTR_CP_MATCH,
                                                                       reinterpret_cast<SQLPOINTER>(1), 0);
                               }));
    // Starts at 7 so that reading back 1 proves the call wrote the value. The length of 4 is the
    // size in bytes of an SQLUINTEGER.
    SQLUINTEGER value = 7;
    SQLINTEGER length = 0;
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed(
                  [&](Korva::ODBC::CallFrame& f)
                  { return m_environment->SQLGetEnvAttr(f, SQL_ATTR_CP_MATCH, &value, 0, &length); }));
    EXPECT_EQ(1u, value);
    EXPECT_EQ(4, length);
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed([&](Korva::ODBC::CallFrame& f)
                                      { return m_environment->SQLGetEnvAttr(f, 1065, &value, 0, nullptr); }));
    EXPECT_EQ(3u, value); // UTF-32
    EXPECT_EQ(SQL_ERROR,
              Korva::ODBCTest::Framed(
                  [&](Korva::ODBC::CallFrame& f)
                  { return m_environment->SQLSetEnvAttr(f, 1065, reinterpret_cast<SQLPOINTER>(1), 0); }));
    EXPECT_EQ("HY000", FirstState());
}

TEST_F(EnvironmentTest, VersionTwoSwitchesTheDiagnosticsToOdbc2States)
{
    // Both passes use the same environment, so the second also shows that the version can be
    // changed again, and that the S1000 record of the first pass is gone by the time HY000 is
    // read.
    for (const auto& c : {std::make_pair(SQL_OV_ODBC2, "S1000"), std::make_pair(SQL_OV_ODBC3, "HY000")})
    {
        ASSERT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                                   [&](Korva::ODBC::CallFrame& f)
                                   {
                                       // The version travels in the pointer argument itself, not
                                       // in memory it points to, so it is widened to pointer size
                                       // before the cast.
                                       return m_environment->SQLSetEnvAttr(
                                           f, SQL_ATTR_ODBC_VERSION,
                                           reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(c.first)),
                                           0);
                                   }));
        EXPECT_EQ(SQL_ERROR,
                  Korva::ODBCTest::Framed([&](Korva::ODBC::CallFrame& f)
                                          { return m_environment->SQLSetEnvAttr(f, 12345, nullptr, 0); }));
        EXPECT_EQ(c.second, FirstState());
    }
}
