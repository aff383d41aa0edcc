// Statements on a connection of the test store, through the exports: the states that follow
// allocating and freeing them, disconnecting with statements, transactions that statement calls
// begin, and cursor names checked across the connection's statements.
#include "ConnectionTestSupport.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "odbc/CatalogFunctionInfo.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCExports.h"
#include "odbc/StatementHandleMap.h"

using namespace Korva;
using namespace Korva::ODBCTest;

namespace
{
// Exercises the statement side of a connection against a scripted store: each fixture test
// allocates statements through the exported ODBC functions and then reads the outcome from the
// SQLSTATEs, from the connection object and from the script's counters. A test that needs a store
// property puts it into the script first, then allocates and connects a new connection, and
// allocates its statements last. With autocommit off, a statement call moves the connection into
// the transaction state, which refuses a disconnect until the transaction is ended. The catalog
// table test at the end needs neither connection nor fixture.
class ConnectionStatementTest : public ConnectionTestBase
{
protected:
    // Checks with EXPECT because ASSERT macros can't be used in a function that returns a value.
    // If the allocation fails, the caller still gets whatever the call left in the handle, which
    // starts as null.
    SQLHANDLE AllocStatement()
    {
        SQLHANDLE statement = nullptr;
        EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_handle, &statement));
        return statement;
    }

    // Connects a new connection whose store supports transactions, with autocommit off.
    void ConnectWithoutAutocommit()
    {
        // The capability goes in before the connection is allocated. A store without transactions
        // keeps autocommit on when asked to switch it off, and then no statement call below would
        // begin a transaction.
        TestStore::GetScript().m_uint16Properties[DSI::DSI_TXN_CAPABLE] = SQL_TC_ALL;
        m_connection = Allocate();
        ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
        ASSERT_EQ(SQL_SUCCESS, SetAttribute(SQL_ATTR_AUTOCOMMIT, SQL_AUTOCOMMIT_OFF));
    }

    // Returns the result unchecked, so that a caller can ignore it where just the side effect on
    // the transaction matters. The text is a local array because SQLPrepare takes a pointer to
    // non-const characters.
    static SQLRETURN Prepare(SQLHANDLE in_statement)
    {
        SQLCHAR text[] = "select 1";
        return SQLPrepare(in_statement, text, SQL_NTS);
    }

    static SQLRETURN SetCursorName(SQLHANDLE in_statement, const char* in_name)
    {
        return SQLSetCursorName(in_statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(in_name)),
                                SQL_NTS);
    }

    // Gives the SQLSTATE of the statement's first record, or an empty text when there is no record
    // or the handle is not valid. Six characters hold the five of the state and its terminator.
    static std::string StatementState(SQLHANDLE in_statement)
    {
        SQLCHAR state[6] = {0};
        if (!SQL_SUCCEEDED(
                SQLGetDiagRec(SQL_HANDLE_STMT, in_statement, 1, state, nullptr, nullptr, 0, nullptr)))
        {
            return "";
        }
        return reinterpret_cast<char*>(state);
    }
};
} // namespace

// Follows the connection from unconnected, where a statement is refused with 08003, to connected
// with two statements and back to connected with none. HasStatements turns false when the last of
// them is freed.
TEST_F(ConnectionStatementTest, StatementsNeedAConnectionAndTheLastOneFreedLeavesNoneBehind)
{
    SQLHANDLE statement = nullptr;
    EXPECT_EQ(SQL_ERROR, SQLAllocHandle(SQL_HANDLE_STMT, m_handle, &statement));
    EXPECT_EQ(nullptr, statement);
    EXPECT_EQ("08003", State());
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
    SQLHANDLE first = AllocStatement();
    SQLHANDLE second = AllocStatement();
    EXPECT_TRUE(m_connection->HasStatements());
    EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_STMT, first));
    EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_STMT, second));
    EXPECT_FALSE(m_connection->HasStatements());
    // Back in C4: freeing a statement now is refused by the connection.
    EXPECT_EQ(SQL_ERROR,
              Korva::ODBCTest::Framed([&](Korva::ODBC::CallFrame& f)
                                      { return m_connection->SQLFreeHandle(f, SQL_HANDLE_STMT, second); }));
    // The refused call goes to the connection object itself, because the export answers
    // SQL_INVALID_HANDLE for a handle that is gone, as the disconnect test shows, and would not
    // get as far as the connection's state.
    EXPECT_EQ("HY000", State());
}

TEST_F(ConnectionStatementTest, DisconnectDeletesTheStatementsAndTheirHandles)
{
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
    SQLHANDLE statement = AllocStatement();
    EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_handle));
    EXPECT_FALSE(m_connection->HasStatements());
    // The handle went with its statement.
    EXPECT_EQ(SQL_INVALID_HANDLE, Prepare(statement));
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLFreeHandle(SQL_HANDLE_STMT, statement));
    EXPECT_EQ(1, TestStore::GetScript().m_disconnects);
}

// Goes through two whole transactions on one statement. The first is committed through the
// connection, after a refused disconnect and a refused completion type; the second is rolled back
// through the environment, which has to reach the transactions of its connections.
TEST_F(ConnectionStatementTest, AStatementCallBeginsTheTransactionThatEndTranEnds)
{
    ConnectWithoutAutocommit();
    SQLHANDLE statement = AllocStatement();
    // The begin comes before the statement's own work, whatever that answers.
    Prepare(statement);
    EXPECT_TRUE(m_connection->IsTransactionInProgress());
    EXPECT_EQ(1, TestStore::GetScript().m_begins);
    EXPECT_EQ(SQL_ERROR, SQLDisconnect(m_handle));
    EXPECT_EQ("25000", State());
    EXPECT_TRUE(m_connection->HasStatements());
    // SQL_COMMIT is 0 and SQL_ROLLBACK is 1, so 2 is the first value outside the range. The
    // refusal with HY012 must leave the transaction open, or the commit below would have nothing
    // to end.
    EXPECT_EQ(SQL_ERROR, SQLEndTran(SQL_HANDLE_DBC, m_handle, 2));
    EXPECT_EQ("HY012", State());
    EXPECT_TRUE(m_connection->IsTransactionInProgress());
    EXPECT_EQ(SQL_SUCCESS, SQLEndTran(SQL_HANDLE_DBC, m_handle, SQL_COMMIT));
    EXPECT_FALSE(m_connection->IsTransactionInProgress());
    EXPECT_EQ(1, TestStore::GetScript().m_commits);
    // The next statement call begins again; the environment ends it this time.
    Prepare(statement);
    EXPECT_TRUE(m_connection->IsTransactionInProgress());
    EXPECT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                               [&](Korva::ODBC::CallFrame& f) {
                                   return m_environment->SQLEndTran(f, SQL_HANDLE_ENV, nullptr, SQL_ROLLBACK);
                               }));
    EXPECT_EQ(1, TestStore::GetScript().m_rollbacks);
    EXPECT_FALSE(m_connection->IsTransactionInProgress());
    // The statement is still allocated here. What held up the earlier disconnect was the open
    // transaction, not the statement.
    EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_handle));
}

TEST_F(ConnectionStatementTest, AStatementCallLeavesTheConnectionsRecordsAlone)
{
    ConnectWithoutAutocommit();
    SQLHANDLE statement = AllocStatement();
    Prepare(statement);
    // An assertion, since the rest of the test is about the record that this refusal leaves on the
    // connection.
    ASSERT_EQ(SQL_ERROR, SQLDisconnect(m_handle));
    ASSERT_EQ("25000", State());
    // A call clears the records of its own handle only: the refused disconnect's record stays
    // for the application to read after the statement's next calls, whatever they answer.
    Prepare(statement);
    EXPECT_EQ(SQL_SUCCESS, SQLFreeStmt(statement, SQL_CLOSE));
    EXPECT_EQ("25000", State());
    EXPECT_EQ(SQL_SUCCESS, SQLEndTran(SQL_HANDLE_DBC, m_handle, SQL_ROLLBACK));
    EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_handle));
}

TEST_F(ConnectionStatementTest, AFailedBeginIsReportedOnTheStatement)
{
    ConnectWithoutAutocommit();
    SQLHANDLE statement = AllocStatement();
    // Set after connecting and allocating, so the begin that Prepare causes is the call that meets
    // the failure. The error must land on the statement's handle, where the application looks
    // after a failed statement call, and the connection must stay without a record.
    TestStore::GetScript().m_beginFails = true;
    EXPECT_EQ(SQL_ERROR, Prepare(statement));
    EXPECT_EQ("HY000", StatementState(statement));
    EXPECT_EQ("", State());
    EXPECT_FALSE(m_connection->IsTransactionInProgress());
}

TEST_F(ConnectionStatementTest, CursorNamesAreCheckedAcrossTheConnectionsStatements)
{
    // With a limit of 5, "abcde" just fits and the six characters of "abcdef" are refused with
    // 34000. The duplicate check then refuses "abcde" on the second statement with 3C000, because
    // the first one holds it.
    TestStore::GetScript().m_uint16Properties[DSI::DSI_MAX_CURSOR_NAME_LEN] = 5;
    m_connection = Allocate();
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
    SQLHANDLE first = AllocStatement();
    SQLHANDLE second = AllocStatement();
    EXPECT_EQ(SQL_SUCCESS, SetCursorName(first, "abcde"));
    EXPECT_EQ(SQL_ERROR, SetCursorName(second, "abcdef"));
    EXPECT_EQ("34000", StatementState(second));
    EXPECT_EQ(SQL_ERROR, SetCursorName(second, "abcde"));
    EXPECT_EQ("3C000", StatementState(second));
    // Names are compared exactly, and a statement may set its own name again.
    EXPECT_EQ(SQL_SUCCESS, SetCursorName(second, "ABCDE"));
    EXPECT_EQ(SQL_SUCCESS, SetCursorName(first, "abcde"));
}

TEST_F(ConnectionStatementTest, CatalogFunctionsBeginTheirTransaction)
{
    ConnectWithoutAutocommit();
    SQLHANDLE statement = AllocStatement();
    // The begin comes before the catalog function's own work, whatever that answers.
    SQLGetTypeInfo(statement, SQL_ALL_TYPES);
    EXPECT_TRUE(m_connection->IsTransactionInProgress());
    EXPECT_EQ(1, TestStore::GetScript().m_begins);
    // C6 while the transaction is open: a disconnect is refused until it ends.
    EXPECT_EQ(SQL_ERROR, SQLDisconnect(m_handle));
    EXPECT_EQ("25000", State());
}

TEST(CatalogFunctionInfoTest, EveryCatalogCallHasItsNameAndItsOwnMetadataTable)
{
    const ODBC::CatalogFunctionInfo& info = ODBC::CatalogFunctionInfo::GetInstance();
    // Indexed by the numeric value of CatalogFunctionId, so the order must match the enumeration:
    // id 5 is "SQLColumns" and id 13 is "SQLGetTypeInfo". The metadata table ids run in the same
    // order, and 14 is the first id outside, which must throw.
    const char* const names[] = {
        "SQLTables",           "SQLTables (catalogs)", "SQLTables (schemas)", "SQLTables (table types)",
        "SQLTablePrivileges",  "SQLColumns",           "SQLColumnPrivileges", "SQLForeignKeys",
        "SQLPrimaryKeys",      "SQLSpecialColumns",    "SQLStatistics",       "SQLProcedures",
        "SQLProcedureColumns", "SQLGetTypeInfo"};
    for (int id = 0; id < 14; ++id)
    {
        const ODBC::CatalogFunctionId function = static_cast<ODBC::CatalogFunctionId>(id);
        EXPECT_STREQ(names[id], info.GetString(function));
        EXPECT_EQ(id, static_cast<int>(info.GetDSIMetadataTableIdForCatalogFunctionId(function)));
    }
    EXPECT_THROW(info.GetDSIMetadataTableIdForCatalogFunctionId(static_cast<ODBC::CatalogFunctionId>(14)),
                 ODBC::ODBCInternalException);
}

// Allocates one statement before the attributes are set and one after, since the values reach them
// by two ways: a change is passed on to existing statements, and a new statement starts from what
// the connection has kept.
TEST_F(ConnectionStatementTest, StatementAttributesSetOnTheConnectionReachItsStatements)
{
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
    SQLHANDLE before = AllocStatement();
    EXPECT_EQ(SQL_SUCCESS, SetAttribute(SQL_ATTR_MAX_ROWS, 25));
    EXPECT_EQ(SQL_SUCCESS, SetAttribute(SQL_ATTR_METADATA_ID, SQL_TRUE));
    SQLHANDLE after = AllocStatement();
    // An existing statement hears of every change.
    SQLULEN rows = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLGetStmtAttr(before, SQL_ATTR_MAX_ROWS, &rows, 0, nullptr));
    EXPECT_EQ(25u, rows);
    // A later one takes what the connection keeps itself.
    for (SQLHANDLE statement : {before, after})
    {
        // Starts at 0, which is SQL_FALSE, so a call that succeeds without writing a value fails
        // the comparison.
        SQLULEN metadataId = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLGetStmtAttr(statement, SQL_ATTR_METADATA_ID, &metadataId, 0, nullptr));
        EXPECT_EQ(static_cast<SQLULEN>(SQL_TRUE), metadataId) << (statement == before ? "before" : "after");
    }
    // The statements take SQL_ATTR_ASYNC_ENABLE at its default, off, and refuse it on.
    EXPECT_EQ(SQL_SUCCESS, SetAttribute(SQL_ATTR_ASYNC_ENABLE, SQL_ASYNC_ENABLE_OFF));
    EXPECT_EQ(SQL_ERROR, SetAttribute(SQL_ATTR_ASYNC_ENABLE, SQL_ASYNC_ENABLE_ON));
    EXPECT_EQ("HYC00", State());
}

// Frees the connection without a disconnect before it, by calling the environment directly, as a
// driver manager would refuse that order itself. The free has to disconnect the store once and
// take the statement and the descriptor out of the driver's maps.
TEST_F(ConnectionStatementTest, FreeingAConnectedConnectionDisconnectsAndReleasesItsHandles)
{
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
    SQLHANDLE statement = AllocStatement();
    SQLHANDLE descriptor = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DESC, m_handle, &descriptor));
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed([&](Korva::ODBC::CallFrame& f)
                                      { return m_environment->SQLFreeHandle(f, SQL_HANDLE_DBC, m_handle); }));
    // The connection no longer exists at this point, so the checks go to the script's counters and
    // the driver's handle maps and not through m_connection.
    EXPECT_EQ(1, TestStore::GetScript().m_disconnects);
    EXPECT_EQ(1, TestStore::GetScript().m_connectionsDeleted);
    EXPECT_EQ(nullptr, ODBC::Driver::s_driver.GetStatementHandleMap().MapStatementHandle(statement));
    EXPECT_EQ(nullptr, ODBC::Driver::s_driver.GetAppDescriptor(descriptor));
}
