/*
 * Runs statements through a real DravoStatement's client against a scripted test server and checks
 * what was sent as well as what the caller sees. A test usually scripts the server, calls
 * StatementClient to connect and store a query, drives the client, then compares the server's
 * recorded requests with the expected ones. Those records are the evidence that a statement went
 * out exactly once, so a test that reads them depends on their being cleared after the connection
 * is made. Error tests capture the exception with ErrorOf and check its state, message key or
 * parameters. The last test needs no server: it classifies statement texts as queries or not.
 */
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceClient.h"
#include "DravoConnectionFixture.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"
#include "zevo/ZevoClient/Runner/DravoStatementText.h"

#include <gmock/gmock.h>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoStatement;
using Korva::Dravo::DravoStatementText;
using Korva::Dravo::IDravoZevoClient;
using ::testing::ElementsAre;

namespace
{
// The scripts' "match" and "async_match" values are words from these texts, and the expected
// summary entries are built from the whole text, so a changed text must still fit the scripts.
const char* const SELECT = "select * from sample";
const char* const INSERT = "insert into sample values (3, 'three')";

// Compares whole entries: an ExecuteStatement entry carries its text after a colon, while
// "OpenSession" stands bare.
size_t Count(const std::vector<std::string>& in_summary, const std::string& in_entry)
{
    // std::count gives a signed number; the cast lets the tests compare it with 1u without mixing
    // signs.
    return static_cast<size_t>(std::count(in_summary.begin(), in_summary.end(), in_entry));
}

// Status polls between the first request that is in_entry and the next statement.
size_t PollsAfter(const std::vector<std::string>& in_summary, const std::string& in_entry)
{
    auto it = std::find(in_summary.begin(), in_summary.end(), in_entry);
    size_t polls = 0;
    // rfind from position 0 is a prefix test, so the next ExecuteStatement ends the count whatever
    // its text. Other requests in between are passed over and add nothing.
    for (++it; it < in_summary.end() && it->rfind("ExecuteStatement", 0) != 0; ++it)
    {
        polls += (*it == "GetOperationStatus") ? 1 : 0;
    }
    return polls;
}
} // namespace

// Holds the statement under test next to the base fixture's connection and server. The client that
// StatementClient returns is obtained from m_statement, so the tests use it only while m_statement
// is still held.
class DravoExecutionTest : public DravoConnectionFixture
{
protected:
    // Connects (asynchronously when asked), then gives a statement's client with in_query stored.
    IDravoZevoClient* StatementClient(const std::string& in_query, bool in_async = false)
    {
        m_connection->Connect(in_async ? Request({{"EnableAsyncExec", "1"}, {"AsyncExecPollInterval", "1"}})
                                       : Request());
        // The cast is unchecked and relies on the connection creating DravoStatement objects. The
        // fixture takes ownership of the result here.
        m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
        IDravoZevoClient* client = m_statement->GetClient();
        client->SetQuery(in_query);
        // Drops what Connect sent. An "OpenSession" seen later therefore comes from running the
        // statement, which is why the expected summaries begin with it.
        m_server.ClearRecords();
        return client;
    }

    void TearDown() override
    {
        // The statement was created by the connection, so it goes before the base fixture tears
        // down. Left to the destructor, it would outlive that step.
        m_statement.reset();
        DravoConnectionFixture::TearDown();
    }

    std::unique_ptr<DravoStatement> m_statement;
};

TEST_F(DravoExecutionTest, SynchronousStatementRunsOnceWithoutPolling)
{
    IDravoZevoClient* client = StatementClient(SELECT);
    EXPECT_FALSE(client->IsExecuted());
    client->ExecuteAtMostOnce();
    // The second call must add nothing: the summary below still holds one ExecuteStatement.
    client->ExecuteAtMostOnce();
    EXPECT_TRUE(client->IsExecuted());
    EXPECT_THAT(m_server.Summary(), ElementsAre("OpenSession", std::string("ExecuteStatement:") + SELECT));
    // Storing a query makes the client ready to run again, even when the text is the same as
    // before.
    client->SetQuery(SELECT);
    EXPECT_FALSE(client->IsExecuted());
}

TEST_F(DravoExecutionTest, FetchingReadsRowsThenClosesTheOperation)
{
    IDravoZevoClient* client = StatementClient(SELECT);
    client->ExecuteAtMostOnce();
    Korva::Dravo::DravoRowSetBuffer buffer;
    // A fresh buffer already claims to have rows, so a loop on m_hasRows enters for its first
    // fetch.
    EXPECT_TRUE(buffer.m_hasRows);
    client->FetchNRows(buffer, 10);
    buffer.ThrowFailure();
    EXPECT_EQ(buffer.m_numRows, 2);
    // The first block brought 2 of the 10 rows asked for, yet the end is established only by this
    // second fetch, which clears m_hasRows.
    client->FetchNRows(buffer, 10);
    EXPECT_FALSE(buffer.m_hasRows);
    // The close waits until the reader has the end (the fetch thread calls AfterLastBlock then).
    EXPECT_EQ(m_server.Summary().back(), "FetchResults");
    client->AfterLastBlock();
    EXPECT_EQ(m_server.Summary().back(), "CloseOperation");
    // The query is over only when the reader takes the end: the fetch alone leaves it executed,
    // so that a reader still on the last block does not run it again.
    EXPECT_TRUE(client->IsExecuted());
    // Still counted as executed, so this sends nothing and CloseOperation stays the last request.
    client->ExecuteAtMostOnce();
    EXPECT_EQ(m_server.Summary().back(), "CloseOperation");
    client->OnEndOfData();
    EXPECT_FALSE(client->IsExecuted());
}

TEST_F(DravoExecutionTest, EmptyQueryIsRefused)
{
    IDravoZevoClient* client = StatementClient("");
    std::unique_ptr<Korva::Support::ErrorException> error = ErrorOf([&] { client->ExecuteAtMostOnce(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "DravoExecuteNullQueryError");
    // The refusal comes before any traffic: not even a session is opened for an empty query.
    EXPECT_TRUE(m_server.Records().empty());
}

TEST_F(DravoExecutionTest, AsynchronousStatementPollsUntilFinished)
{
    m_server.WriteScript(R"({"version": "0.12.0", "async_match": "select", "running_polls": 3})");
    IDravoZevoClient* client = StatementClient(SELECT, true);
    client->ExecuteAtMostOnce();
    const std::vector<std::string> summary = m_server.Summary();
    // Three polls find the statement running and one more finds it finished: 3 + 1 = 4.
    EXPECT_EQ(PollsAfter(summary, std::string("ExecuteStatement:") + SELECT), 4u);
    // Looks at each recorded ExecuteStatement, not just the select, so any statement sent along
    // with it must be asynchronous too.
    for (const ZevoTest::RecordedRequest& request : m_server.Records())
    {
        if (request.m_method == "ExecuteStatement")
        {
            EXPECT_TRUE(request.Fields()["runAsync"].GetBool()) << request.Statement();
        }
    }
}

TEST_F(DravoExecutionTest, AsynchronousStatementEndingBadlyFailsWithItsState)
{
    for (const char* state : {"CANCELED_STATE", "ERROR_STATE", "CLOSED_STATE"})
    {
        m_server.WriteScript(std::string(R"({"version": "0.12.0", "async_match": "select", "running_polls": 1,
                                              "final_state": ")") +
                             state + "\"}");
        // Each state gets its own connection, made after its script is written, so nothing carries
        // over from the previous pass.
        m_connection.reset(NewConnection());
        IDravoZevoClient* client = StatementClient(SELECT, true);
        std::unique_ptr<Korva::Support::ErrorException> error = ErrorOf([&] { client->ExecuteAtMostOnce(); });
        ASSERT_TRUE(error) << state;
        EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "DravoTCLIServiceClientStatusError");
        ASSERT_EQ(error->GetMessageParams().size(), 2u);
        EXPECT_EQ(error->GetMessageParams()[1].GetAsUTF8(),
                  std::string("ExecuteStatement finished with operation state: ") + state);
        const std::vector<std::string> summary = m_server.Summary();
        // An answer about the statement itself: it is never sent again.
        EXPECT_EQ(Count(summary, std::string("ExecuteStatement:") + SELECT), 1u) << state;
        // One session as well: a bad final state must not be taken for a lost session or
        // connection and lead to a new one.
        EXPECT_EQ(Count(summary, "OpenSession"), 1u) << state;
        // Released before the next pass replaces the connection that created it.
        m_statement.reset();
    }
}

TEST_F(DravoExecutionTest, FinalStateEndsPollingWhateverItsStatus)
{
    // The fault answers the first poll with FINISHED_STATE along with a status code of its own.
    // Were the state ignored, polling would go on; with running_polls at 1 and no fault, the count
    // would be 1 + 1 = 2 instead of 1.
    m_server.WriteScript(R"({"version": "0.12.0", "async_match": "select", "running_polls": 1,
        "faults": [{"method": "GetOperationStatus", "action": "state_status", "status_code": 1,
                    "state": "FINISHED_STATE", "times": 1}]})");
    IDravoZevoClient* client = StatementClient(SELECT, true);
    client->ExecuteAtMostOnce();
    EXPECT_EQ(PollsAfter(m_server.Summary(), std::string("ExecuteStatement:") + SELECT), 1u);
}

TEST_F(DravoExecutionTest, FailedStatusIsReportedWithoutSendingTheStatementAgain)
{
    // The fault applies once, so a second send would succeed and hide the failure. The summary is
    // checked before the error so that such a resend shows up as an extra entry.
    m_server.WriteScript(R"({"faults": [{"id": "once", "method": "ExecuteStatement", "match": "select",
        "status_code": 3, "error_message": "table is locked", "error_code": 7, "times": 1}]})");
    IDravoZevoClient* client = StatementClient(SELECT);
    std::unique_ptr<Korva::Support::ErrorException> error = ErrorOf([&] { client->ExecuteAtMostOnce(); });
    EXPECT_THAT(m_server.Summary(), ElementsAre("OpenSession", std::string("ExecuteStatement:") + SELECT));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetStateKey(), Korva::Support::DIAG_HY000);
    EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "DravoTCLIServiceClientStatusError");
    ASSERT_EQ(error->GetMessageParams().size(), 2u);
    EXPECT_EQ(error->GetMessageParams()[0].GetAsUTF8(), "7");
    EXPECT_EQ(MessageText(*error), "[Korva][Zevo] (100109) Error from the Zevo server: error code: '7' error "
                                   "message: 'table is locked'.");
}

TEST_F(DravoExecutionTest, FailureWithoutMessageNamesTheOperationAndStatus)
{
    m_server.WriteScript(R"({"faults": [{"method": "OpenSession", "status_code": 3, "times": 5}]})");
    std::unique_ptr<Korva::Support::ErrorException> error =
        ErrorOf([&] { m_connection->Connect(Request()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "ErrorFromZevoWithEmptyErrorMsg");
    ASSERT_EQ(error->GetMessageParams().size(), 1u);
    // With no server message to show, the text spells out the whole status. The __isset flags
    // matter: errorCode=0 with its flag false means that no code was sent, not that the server
    // sent 0.
    EXPECT_EQ(error->GetMessageParams()[0].GetAsUTF8(),
              "OpenSession TStatus.statusCode=ERROR_STATUS TStatus.infoMessages= TStatus.sqlState= "
              "TStatus.errorCode=0 TStatus.errorMessage=\"\" TStatus.__isset.errorCode: false "
              "TStatus.__isset.errorMessage: false TStatus.__isset.infoMessages: false "
              "TStatus.__isset.sqlState: false");
}

// A connection lost once the request was written, or while its status is polled: the server may
// have run the statement, so it is never sent again, whatever it is.
TEST_F(DravoExecutionTest, AStatementWhoseConnectionDropsAfterWritingIsNotSentAgain)
{
    struct Case
    {
        const char* m_statement;
        const char* m_script;
        bool m_isAsync;
    };
    // The first two cases lose the reply to the statement itself, for a read and for a write. The
    // third loses a status poll, so it needs the asynchronous connection: a synchronous statement
    // sends no polls.
    const Case cases[] = {
        {SELECT, R"({"faults": [{"method": "ExecuteStatement", "match": "select", "action": "drop"}]})",
         false},
        {INSERT, R"({"faults": [{"method": "ExecuteStatement", "match": "insert", "action": "drop"}]})",
         false},
        {SELECT, R"({"version": "0.12.0", "async_match": "select", "running_polls": 1,
                     "faults": [{"method": "GetOperationStatus", "action": "drop", "after": 1}]})",
         true},
    };
    for (const Case& c : cases)
    {
        m_server.WriteScript(c.m_script);
        m_connection.reset(NewConnection());
        IDravoZevoClient* client = StatementClient(c.m_statement, c.m_isAsync);
        std::unique_ptr<Korva::Support::ErrorException> error = ErrorOf([&] { client->ExecuteAtMostOnce(); });
        ASSERT_TRUE(error) << c.m_script;
        // A lost connection is reported as 08S01, whereas a failure the server itself answered
        // with is HY000.
        EXPECT_EQ(error->GetStateKey(), Korva::Support::DIAG_08S01) << c.m_script;
        EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "DravoConnectionLost") << c.m_script;
        // Exactly one, not merely at most one: the request did reach the server before the
        // connection dropped.
        EXPECT_EQ(Count(m_server.Summary(), std::string("ExecuteStatement:") + c.m_statement), 1u)
            << c.m_script;
        m_statement.reset();
    }
}

TEST(DravoStatementKindTest, QueriesAreTheReadingStatements)
{
    struct Case
    {
        const char* m_text;
        bool m_query;
    };
    // Leading blanks, an opening parenthesis and letter case don't matter, but the keyword must be
    // a whole word, so "selectx" is no query. A "set" further on, as in "update t set a=1",
    // doesn't count. After WITH, the statement that follows the named subqueries decides. Words
    // inside quotes or backquotes are skipped, and an escaped quote doesn't end a string: in
    // 'it\'s; insert' the insert is still text. "inserted" is a name, not the verb.
    const Case cases[] = {{"SELECT 1", true},
                          {"  select\n1", true},
                          {"(select 1)", true},
                          {"with t as (select 1) select * from t", true},
                          {"SHOW TABLES", true},
                          {"describe t", true},
                          {"EXPLAIN select 1", true},
                          {"set a=1", true},
                          {"use `db`", true},
                          {"insert into t values (1)", false},
                          {"selectx from t", false},
                          {"drop table t", false},
                          {"", false},
                          {"create table settings (a int)", false},
                          {"update t set a=1", false},
                          // A WITH clause leads a write as well as a read.
                          {"WITH q AS (SELECT 1 AS n) INSERT INTO t SELECT n FROM q", false},
                          {"with q as (select 1) insert overwrite table t select * from q", false},
                          {"with q as (select 1) delete from t", false},
                          {"with q as (select 'insert' as w, `drop` from t) select * from q", true},
                          {"with q as (select 'it\\'s; insert' from t) select * from q", true},
                          {"with inserted as (select 1) select * from inserted", true}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(DravoStatementText::IsQuery(c.m_text), c.m_query) << c.m_text;
    }
}
} // namespace ZEVO_UNITY_ID
