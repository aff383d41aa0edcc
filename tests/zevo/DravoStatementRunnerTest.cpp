// The statement runner's own rules, over a wire that answers as a table says: a statement is sent
// again only when it provably never reached the server (refused before it was written) and only
// when it just reads, on a bounded number of new connections and never past the call's bound; a
// session the server no longer knows is renewed once, and only a read is sent again in it; a
// connection lost after the request went out (dropped, reply lost, reply cut) is never a resend.
// Each case says what the wire does at each send, which statement runs, and what comes of it.
// The runner also names the result columns: whichever server described them, each is a column of
// catalog ZEVO, the connection's schema and table ResultSetTable, under the name the server gave,
// asked of the server once per operation.
#include "zevo/ZevoClient/Runner/DravoStatementRunner.h"
#include "TCLIService_constants.h"
#include "TCLIService_types.h"
#include "ThriftZevo_types.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/ErrorException.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "tests/support/RecordingWarningListener.h"
#include "tests/support/TypeSingletons.h"
#include "tests/zevo/CapturingLogger.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/Runner/DravoClientWaits.h"
#include "zevo/ZevoClient/Runner/DravoLostBeforeSent.h"
#include "zevo/ZevoClient/Runner/DravoStatementText.h"
#include "zevo/ZevoClient/ZevoServer1/DravoThriftZevoClient.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceClient.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <thrift/transport/TTransportException.h>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace ZEVO_UNITY_ID
{
using apache::thrift::transport::TTransportException;
using Korva::Dravo::DravoClientWaits;
using Korva::Dravo::DravoColumnDescription;
using Korva::Dravo::DravoSettings;
using Korva::Dravo::DravoStatementRunner;
using Korva::Dravo::DravoStatementText;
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

    // What the server describes the result columns as; the run asks it each time.
    std::function<void(std::vector<DravoColumnDescription>&)> m_describe;
    int m_describeCalls = 0;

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
    void ResultColumns(DravoWireOperation&, std::vector<DravoColumnDescription>& out_columns) override
    {
        ++m_describeCalls;
        out_columns.clear();
        if (m_describe)
        {
            m_describe(out_columns);
        }
    }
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

// One column as a server describes it; each server's wire reads its own shape of it.
struct ServerColumn
{
    std::string m_name;
    const char* m_zs1Type;                      // the ZevoServer1 schema's type name
    Korva::Dravo::CLI::TTypeId::type m_zs2Type; // the ZevoServer2 primitive type
    int m_precision;                            // the ZevoServer2 qualifiers; -1: none sent
    int m_scale;
};

// The column as the application reads it.
struct DescribedColumn
{
    korva_int16 m_sqlType;
    korva_int16 m_precision; // decimals only
    korva_int16 m_scale;
};

enum class Shape
{
    ZEVO_SERVER_2, // a type id with precision and scale qualifiers
    ZEVO_SERVER_1  // a type name, "decimal(p,s)" with its sizes
};

// Through the wire's own reader, as each server's answer reaches the runner.
void Describe(Shape in_shape, const std::vector<ServerColumn>& in_columns,
              std::vector<DravoColumnDescription>& out_columns)
{
    namespace CLI = Korva::Dravo::CLI;
    if (in_shape == Shape::ZEVO_SERVER_1)
    {
        for (const ServerColumn& column : in_columns)
        {
            Korva::Dravo::ZS1::FieldSchema field;
            field.name = column.m_name;
            field.type = column.m_zs1Type;
            out_columns.push_back(Korva::Dravo::DravoThriftZevoClient::DescribeField(field));
        }
        return;
    }
    CLI::TTableSchema schema;
    for (const ServerColumn& column : in_columns)
    {
        CLI::TColumnDesc desc;
        desc.columnName = column.m_name;
        CLI::TTypeEntry entry;
        entry.primitiveEntry.type = column.m_zs2Type;
        if (column.m_precision >= 0)
        {
            CLI::TTypeQualifierValue precision;
            precision.__set_i32Value(column.m_precision);
            CLI::TTypeQualifierValue scale;
            scale.__set_i32Value(column.m_scale);
            entry.primitiveEntry.typeQualifiers.qualifiers[CLI::g_TCLIService_constants.PRECISION] =
                precision;
            entry.primitiveEntry.typeQualifiers.qualifiers[CLI::g_TCLIService_constants.SCALE] = scale;
            entry.primitiveEntry.__isset.typeQualifiers = true;
        }
        entry.__isset.primitiveEntry = true;
        desc.typeDesc.types.push_back(entry);
        schema.columns.push_back(desc);
    }
    Korva::Dravo::DravoTCLIServiceClient::DescribeResultColumns(schema, out_columns);
}

// Every type rule at once: a type mapped as it is, a decimal with the server's sizes, one without
// (the settings' scale, the driver's precision), a type the driver has no SQL type for.
const std::vector<std::pair<ServerColumn, DescribedColumn>> COLUMNS = {
    {{"n", "int", Korva::Dravo::CLI::TTypeId::INT_TYPE, -1, -1}, {SQL_INTEGER, 0, 0}},
    {{"s", "string", Korva::Dravo::CLI::TTypeId::STRING_TYPE, -1, -1}, {SQL_VARCHAR, 0, 0}},
    {{"d", "decimal(10,2)", Korva::Dravo::CLI::TTypeId::DECIMAL_TYPE, 10, 2}, {SQL_DECIMAL, 10, 2}},
    {{"e", "decimal", Korva::Dravo::CLI::TTypeId::DECIMAL_TYPE, -1, -1}, {SQL_DECIMAL, 38, 5}},
    {{"v", "varchar(5)", Korva::Dravo::CLI::TTypeId::VARCHAR_TYPE, -1, -1}, {SQL_VARCHAR, 0, 0}},
};

class DravoStatementRunnerNamingTest
    : public ::testing::TestWithParam<std::tuple<Shape, const char*, const char*>>
{
protected:
    DravoStatementRunnerNamingTest() : m_factory(Settings(), m_log, m_listener) { InstallTypeSingletons(); }

    DravoSettings& Settings()
    {
        m_settings.m_zevoServerType = Korva::Dravo::DravoServerType::ZEVO_SERVER_2;
        m_settings.m_host = "localhost";
        m_settings.m_port = 1;
        m_settings.m_decimalColumnScale = 5;
        m_settings.m_defaultStringColumnLength = 255;
        return m_settings;
    }

    // A runner whose wire answers every statement and describes the columns with in_describe.
    std::unique_ptr<DravoStatementRunner>
    Runner(std::function<void(std::vector<DravoColumnDescription>&)> in_describe)
    {
        auto owned = std::make_unique<ScriptedWire>(m_factory, std::deque<Outcome>());
        m_wire = owned.get();
        m_wire->m_describe = std::move(in_describe);
        auto runner = std::make_unique<DravoStatementRunner>(m_log, m_settings, m_listener, &m_listener,
                                                             false, std::move(owned));
        runner->SetQuery(READ);
        return runner;
    }

    DravoSettings m_settings;
    CapturingLogger m_log;
    RecordingWarningListener m_listener;
    DravoZevoClientFactory m_factory;
    ScriptedWire* m_wire = nullptr;
};

std::string Text(void (Korva::DSI::IColumn::*in_get)(korva_wstring&), Korva::DSI::IColumn& in_column)
{
    korva_wstring text;
    (in_column.*in_get)(text);
    return text.GetAsUTF8();
}

TEST_P(DravoStatementRunnerNamingTest, NamesEveryResultColumnInTheResultTable)
{
    const Shape shape = std::get<0>(GetParam());
    const std::string prefix = std::get<1>(GetParam());
    m_settings.m_schema = std::get<2>(GetParam());
    std::vector<ServerColumn> server;
    for (const auto& column : COLUMNS)
    {
        server.push_back(column.first);
        // A server may name a column after its table ("t.n"): the name stays as it sent it.
        server.back().m_name = prefix + server.back().m_name;
    }
    auto runner = Runner([&](std::vector<DravoColumnDescription>& out_columns)
                         { Describe(shape, server, out_columns); });
    runner->ExecuteAtMostOnce();
    Korva::DSI::DSIResultSetColumns columns;
    runner->GetResultSetSchema(columns);
    ASSERT_EQ(COLUMNS.size(), columns.GetColumnCount());
    for (korva_uint16 i = 0; i < columns.GetColumnCount(); ++i)
    {
        Korva::DSI::IColumn& column = *columns.GetColumn(i);
        const DescribedColumn& expected = COLUMNS[i].second;
        SCOPED_TRACE(server[i].m_name);
        EXPECT_EQ(server[i].m_name, Text(&Korva::DSI::IColumn::GetName, column));
        EXPECT_EQ(server[i].m_name, Text(&Korva::DSI::IColumn::GetLabel, column));
        EXPECT_EQ("ZEVO", Text(&Korva::DSI::IColumn::GetCatalogName, column));
        EXPECT_EQ(m_settings.m_schema, Text(&Korva::DSI::IColumn::GetSchemaName, column));
        EXPECT_EQ("ResultSetTable", Text(&Korva::DSI::IColumn::GetTableName, column));
        EXPECT_EQ(expected.m_sqlType, column.GetMetadata()->GetSqlType());
        if (expected.m_sqlType == SQL_DECIMAL)
        {
            EXPECT_EQ(expected.m_precision, column.GetMetadata()->GetPrecision());
            EXPECT_EQ(expected.m_scale, column.GetMetadata()->GetScale());
        }
        if (expected.m_sqlType == SQL_VARCHAR)
        {
            EXPECT_EQ(255u, column.GetColumnSize());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothServers, DravoStatementRunnerNamingTest,
    ::testing::Combine(::testing::Values(Shape::ZEVO_SERVER_2, Shape::ZEVO_SERVER_1),
                       ::testing::Values("", "t."),
                       ::testing::Values("default", "Sales_2", "\xc3\xa9t\xc3\xa9")),
    [](const ::testing::TestParamInfo<DravoStatementRunnerNamingTest::ParamType>& in_info)
    {
        const std::string schema = std::get<2>(in_info.param);
        return std::string(std::get<0>(in_info.param) == Shape::ZEVO_SERVER_2 ? "ZevoServer2"
                                                                              : "ZevoServer1") +
               (std::string(std::get<1>(in_info.param)).empty() ? "Bare" : "TablePrefixed") +
               (schema == "default" ? "DefaultSchema" : (schema == "Sales_2" ? "NamedSchema" : "Utf8Schema"));
    });

TEST_F(DravoStatementRunnerNamingTest, AsksTheServerOncePerOperationAndKeepsNoFailedAnswer)
{
    bool fails = true;
    auto runner = Runner(
        [&](std::vector<DravoColumnDescription>& out_columns)
        {
            out_columns.push_back(DravoColumnDescription{"half"});
            if (fails)
            {
                fails = false;
                throw ErrorException(Korva::Support::DIAG_08S01, 0, korva_wstring("ReplyCut"), -1, -1);
            }
        });
    Korva::DSI::DSIResultSetColumns before;
    runner->GetResultSetSchema(before);
    EXPECT_EQ(0, before.GetColumnCount()) << "not executed yet";
    EXPECT_EQ(0, m_wire->m_describeCalls);

    runner->ExecuteAtMostOnce();
    Korva::DSI::DSIResultSetColumns failed;
    EXPECT_THROW(runner->GetResultSetSchema(failed), ErrorException);
    EXPECT_EQ(0, failed.GetColumnCount());
    for (int i = 0; i < 2; ++i)
    {
        Korva::DSI::DSIResultSetColumns columns;
        runner->GetResultSetSchema(columns);
        EXPECT_EQ(1, columns.GetColumnCount()) << "a failed answer is no result without columns";
    }
    EXPECT_EQ(2, m_wire->m_describeCalls);

    // A new run is a new operation, described anew.
    runner->SetQuery(READ);
    runner->ExecuteAtMostOnce();
    Korva::DSI::DSIResultSetColumns again;
    runner->GetResultSetSchema(again);
    EXPECT_EQ(1, again.GetColumnCount());
    EXPECT_EQ(3, m_wire->m_describeCalls);
}

// The server-side properties go as "set" statements, which the runner sends in no schema.
TEST(DravoStatementTextTest, APropertysSetStatementIsASet)
{
    EXPECT_EQ("set zevo.a=1", DravoStatementText::SetStatement("zevo.a", "1"));
    EXPECT_TRUE(DravoStatementText::IsSetStatement(DravoStatementText::SetStatement("zevo.a", "1")));
}
} // namespace ZEVO_UNITY_ID
