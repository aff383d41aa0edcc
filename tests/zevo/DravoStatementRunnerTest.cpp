// The statement runner's own rules, over a wire that answers as a table says: a statement is sent
// again only when it provably never reached the server (refused before it was written) and only
// when it just reads, on a bounded number of new connections and never past the call's bound; a
// session the server no longer knows is renewed once, and only a read is sent again in it; a
// connection lost after the request went out (dropped, reply lost, reply cut) is never a resend.
// Each case says what the wire does at each send, which statement runs, and what comes of it.
#include "zevo/ZevoClient/Runner/DravoStatementRunner.h"
#include "support/ErrorException.h"
#include "tests/support/RecordingWarningListener.h"
#include "tests/zevo/CapturingLogger.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/Runner/DravoClientWaits.h"
#include "zevo/ZevoClient/Runner/DravoLostBeforeSent.h"

#include <gtest/gtest.h>
#include <thrift/transport/TTransportException.h>

#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using apache::thrift::transport::TTransportException;
using Korva::Dravo::DravoClientWaits;
using Korva::Dravo::DravoSettings;
using Korva::Dravo::DravoStatementRunner;
using Korva::Dravo::DravoWaitBound;
using Korva::Dravo::DravoWireOperation;
using Korva::Dravo::DravoZevoClientFactory;
using Korva::Dravo::IDravoZevoWire;
using Korva::Support::ErrorException;
using Korva::Support::korva_wstring;

// What the wire does with one send.
enum class Outcome
{
    ANSWERED,             // the server ran the statement and answered
    REFUSED,              // the connection was gone before the request was written
    REFUSED_AND_CANCELED, // likewise, and the call's bound ended meanwhile (SQLCancel)
    DROPPED_AFTER_WRITE,  // the request went out, then the connection closed
    REPLY_LOST,           // the server ran it; its reply never came
    REPLY_CUT,            // part of the reply came, then the connection closed
    SESSION_LOST          // the server answered that it no longer knows the session
};

class ScriptedWire : public IDravoZevoWire
{
public:
    ScriptedWire(DravoZevoClientFactory& in_factory, std::deque<Outcome> in_script)
        : m_waits(in_factory), m_script(std::move(in_script))
    {
    }

    std::vector<std::string> m_sent;
    int m_renewedSessions = 0;

    std::unique_ptr<IDravoZevoWire> CreateOperationWire() override { return nullptr; }
    DravoClientWaits& Waits() override { return m_waits; }
    bool InterruptWait() override { return false; }
    void EndOwnWaits() override {}
    [[noreturn]] void ThrowError(const apache::thrift::TException& in_exception) override
    {
        throw ErrorException(Korva::Support::DIAG_HY000, 0, korva_wstring("WireError"),
                             {korva_wstring(in_exception.what())}, -1, -1);
    }
    bool HasOneResultPerConnection() const override { return false; }
    void Open() override {}
    bool IsInSchema(const std::string& in_schema) override { return m_inSchema == in_schema; }
    void SetInSchema(const std::string& in_schema) override { m_inSchema = in_schema; }

    std::unique_ptr<DravoWireOperation> Send(const std::string& in_statement, bool, SendFate& io_fate,
                                             bool& out_isSessionLost) override
    {
        m_sent.push_back(in_statement);
        const Outcome outcome = m_script.empty() ? Outcome::ANSWERED : m_script.front();
        if (!m_script.empty())
        {
            m_script.pop_front();
        }
        out_isSessionLost = false;
        io_fate = SEND_NOT_SENT;
        switch (outcome)
        {
        case Outcome::REFUSED_AND_CANCELED:
            m_waits.GetBound().EndWaits(DravoWaitBound::CANCELED);
            [[fallthrough]];
        case Outcome::REFUSED:
            // A new connection is in no schema the driver told it.
            m_inSchema.clear();
            throw TTransportException(TTransportException::NOT_OPEN, "refused");
        case Outcome::DROPPED_AFTER_WRITE:
            io_fate = SEND_WRITTEN;
            throw TTransportException(TTransportException::END_OF_FILE, "closed after the request");
        case Outcome::REPLY_LOST:
            io_fate = SEND_WRITTEN;
            throw TTransportException(TTransportException::TIMED_OUT, "no reply");
        case Outcome::REPLY_CUT:
            io_fate = SEND_WRITTEN;
            throw TTransportException(TTransportException::END_OF_FILE, "reply cut");
        case Outcome::SESSION_LOST:
            io_fate = SEND_ANSWERED;
            out_isSessionLost = true;
            return std::make_unique<Answer>(true);
        case Outcome::ANSWERED:
            break;
        }
        io_fate = SEND_ANSWERED;
        return std::make_unique<Answer>(false);
    }

    bool CheckSent(DravoWireOperation& in_operation, SendFate) override
    {
        if (static_cast<Answer&>(in_operation).m_isSessionLost)
        {
            throw ErrorException(Korva::Support::DIAG_HY000, 0, korva_wstring("SessionGone"), -1, -1);
        }
        return false;
    }

    void RenewSession() override
    {
        ++m_renewedSessions;
        m_inSchema.clear();
    }

    void WaitForRun(DravoWireOperation&) override {}
    FetchOutcome FetchBlock(DravoWireOperation&, Korva::Dravo::DravoRowSetBuffer&, korva_int32) override
    {
        return FETCH_LAST;
    }
    void FetchFirstColumn(DravoWireOperation&, std::vector<std::string>&) override {}
    void ResultColumns(DravoWireOperation&, Korva::DSI::DSIResultSetColumns&) override {}
    void CloseQuietly(DravoWireOperation&) override {}
    void TidyUpEnded(DravoWireOperation&) override {}
    void CloseAtEnd(DravoWireOperation*) override {}
    void SchemaNames(std::vector<std::string>&) override {}
    void TableNames(std::vector<std::string>&, const std::string&) override {}
    void TableColumns(Korva::DSI::DSIResultSetColumns&, const std::string&, const std::string&,
                      const std::string&) override
    {
    }

private:
    struct Answer : DravoWireOperation
    {
        explicit Answer(bool in_isSessionLost) : m_isSessionLost(in_isSessionLost) {}
        bool m_isSessionLost;
    };

    DravoClientWaits m_waits;
    std::deque<Outcome> m_script;
    std::string m_inSchema;
};

struct Case
{
    const char* m_id;
    const char* m_statement;
    std::vector<Outcome> m_outcomes;
    // The statements the wire was given, in order.
    std::vector<std::string> m_expectedSent;
    int m_expectedRenewals;
    // The message key the run failed with; empty: it succeeded.
    std::string m_expectedKey;
};

// gtest prints a case by its name.
void PrintTo(const Case& in_case, std::ostream* out_stream)
{
    *out_stream << in_case.m_id;
}

const char* const READ = "SELECT 1";
const char* const WRITE = "INSERT INTO t VALUES (1)";
// The connection's schema is told to every new session before its first statement.
const char* const USE = "use `sales`";

const Case CASES[] = {
    {"ReadAnswered", READ, {Outcome::ANSWERED}, {USE, READ}, 0, ""},
    // Refused before it was written: a read goes on a new connection, at most three in all.
    {"ReadRefusedOnce",
     READ,
     {Outcome::ANSWERED, Outcome::REFUSED, Outcome::ANSWERED, Outcome::ANSWERED},
     {USE, READ, USE, READ},
     0,
     ""},
    {"ReadRefusedOnEveryConnection",
     READ,
     {Outcome::ANSWERED, Outcome::REFUSED, Outcome::ANSWERED, Outcome::REFUSED, Outcome::ANSWERED,
      Outcome::REFUSED},
     {USE, READ, USE, READ, USE, READ},
     0,
     "DravoConnectionLostNotSentOnEach"},
    {"ReadRefusedOnceTheBoundHasEnded",
     READ,
     {Outcome::ANSWERED, Outcome::REFUSED_AND_CANCELED},
     {USE, READ},
     0,
     "DravoConnectionLostNotSent"},
    {"WriteRefused",
     WRITE,
     {Outcome::ANSWERED, Outcome::REFUSED},
     {USE, WRITE},
     0,
     "DravoConnectionLostNotSent"},
    // Lost once the request went out: the server may have run it, whatever it does.
    {"ReadDroppedAfterWrite",
     READ,
     {Outcome::ANSWERED, Outcome::DROPPED_AFTER_WRITE},
     {USE, READ},
     0,
     "DravoConnectionLost"},
    {"ReadReplyLost", READ, {Outcome::ANSWERED, Outcome::REPLY_LOST}, {USE, READ}, 0, "DravoConnectionLost"},
    {"ReadReplyCut", READ, {Outcome::ANSWERED, Outcome::REPLY_CUT}, {USE, READ}, 0, "DravoConnectionLost"},
    {"WriteDroppedAfterWrite",
     WRITE,
     {Outcome::ANSWERED, Outcome::DROPPED_AFTER_WRITE},
     {USE, WRITE},
     0,
     "DravoConnectionLost"},
    {"WriteReplyLost",
     WRITE,
     {Outcome::ANSWERED, Outcome::REPLY_LOST},
     {USE, WRITE},
     0,
     "DravoConnectionLost"},
    {"WriteReplyCut", WRITE, {Outcome::ANSWERED, Outcome::REPLY_CUT}, {USE, WRITE}, 0, "DravoConnectionLost"},
    // The server no longer knows the session: renewed once; only a read runs in the new one.
    {"ReadSessionLost",
     READ,
     {Outcome::ANSWERED, Outcome::SESSION_LOST, Outcome::ANSWERED, Outcome::ANSWERED},
     {USE, READ, USE, READ},
     1,
     ""},
    {"WriteSessionLost", WRITE, {Outcome::ANSWERED, Outcome::SESSION_LOST}, {USE, WRITE}, 1, "SessionGone"},
    {"ReadSessionLostTwice",
     READ,
     {Outcome::ANSWERED, Outcome::SESSION_LOST, Outcome::ANSWERED, Outcome::SESSION_LOST},
     {USE, READ, USE, READ},
     1,
     "SessionGone"},
    // The schema's use only reads: refused, it is itself written on a new connection.
    {"UseRefused", READ, {Outcome::REFUSED, Outcome::ANSWERED, Outcome::ANSWERED}, {USE, USE, READ}, 0, ""},
};

class DravoStatementRunnerTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(DravoStatementRunnerTest, SendsAgainOnlyWhatProvablyNeverReachedTheServer)
{
    const Case& c = GetParam();
    DravoSettings settings;
    settings.m_zevoServerType = Korva::Dravo::DravoServerType::ZEVO_SERVER_2;
    settings.m_host = "localhost";
    settings.m_port = 1;
    settings.m_schema = "sales";
    CapturingLogger log;
    RecordingWarningListener listener;
    DravoZevoClientFactory factory(settings, log, listener);
    auto owned = std::make_unique<ScriptedWire>(
        factory, std::deque<Outcome>(c.m_outcomes.begin(), c.m_outcomes.end()));
    ScriptedWire& wire = *owned;
    DravoStatementRunner runner(log, settings, listener, &listener, false, std::move(owned));
    runner.SetQuery(c.m_statement);
    std::string key;
    try
    {
        runner.ExecuteAtMostOnce();
    }
    catch (const ErrorException& e)
    {
        key = korva_wstring(e.GetMessageKeyOrText()).GetAsUTF8();
    }
    EXPECT_EQ(c.m_expectedKey, key);
    EXPECT_EQ(c.m_expectedSent, wire.m_sent);
    EXPECT_EQ(c.m_expectedRenewals, wire.m_renewedSessions);
    EXPECT_EQ(key.empty(), runner.IsExecuted()) << "a failed run counts as executed, or a good one not";
}

INSTANTIATE_TEST_SUITE_P(EveryOutcome, DravoStatementRunnerTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& in_info) { return in_info.param.m_id; });
} // namespace ZEVO_UNITY_ID
