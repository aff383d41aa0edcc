// The ZevoServer1 client against the test ZevoServer1: the connect sequence, execution and its
// resending rules, rows split from text and converted, catalog calls.
#include "zevo/ZevoClient/ZevoServer1/DravoThriftZevoClient.h"
#include "DravoConnectionFixture.h"
#include "TypedValueText.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "support/ErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/ZevoClient/Rows/DravoResultSetCurrentRowContext.h"
#include "zevo/ZevoClient/Rows/DravoRowReader.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"

#include <gmock/gmock.h>

#include <sqlext.h>

#include <algorithm>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoRowSetBuffer;
using Korva::Dravo::DravoStatement;
using Korva::Dravo::IDravoZevoClient;
using Korva::Support::ErrorException;
using Korva::Support::SingletonWrapperT;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{
// The test server answers this query with two rows, "1\tone" and "2\ttwo"; the tests that fetch 10
// rows rely on there being fewer than that.
const char* const SELECT = "select * from sample";
const char* const INSERT = "insert into sample values (3, 'three')";

using DravoTest::NULL_TEXT;

// Counts entries equal to in_entry as a whole. The server's Summary() writes a statement as
// "execute:" plus its text, while Statements() gives the bare text, so in_entry must have the form
// of the list it is looked for in.
size_t Count(const std::vector<std::string>& in_summary, const std::string& in_entry)
{
    return static_cast<size_t>(std::count(in_summary.begin(), in_summary.end(), in_entry));
}
} // namespace

// Fixture for a ZevoServer1 client. Client() connects and gives the client of a new statement;
// Parse, Retrieve and ReadResult then drive its row reader on a split row, a single field and a
// whole result. Outcome turns a driver error into text, so that values and errors can be compared
// in one table.
class DravoThriftZevoClientTest : public DravoConnectionFixture
{
protected:
    int ServerType() const override { return 1; }

    void SetUp() override
    {
        // Retrieve and ReadResult go through the s_instance of the type and data factories, so
        // these have to be installed before a test body runs.
        DravoTest::InstallValueSingletons();
        DravoConnectionFixture::SetUp();
    }

    void TearDown() override
    {
        // The statement was created by m_connection, so it is destroyed before the base class
        // takes the connection down.
        m_statement.reset();
        DravoConnectionFixture::TearDown();
    }

    // Connects, then gives a statement's client with in_query stored.
    IDravoZevoClient* Client(const std::string& in_query = "", const Settings& in_settings = {})
    {
        // Connects m_connection, so a test that needs a second client first resets the statement
        // and puts a new connection in place, in that order.
        m_connection->Connect(Request(in_settings));
        m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
        m_statement->RegisterWarningListener(&m_listener);
        IDravoZevoClient* client = m_statement->GetClient();
        client->SetQuery(in_query);
        // Forgets what connecting sent. The records a test looks at therefore begin with the first
        // request made after this call, and a test can assert that none was made.
        m_server.ClearRecords();
        return client;
    }

    // The error key (and SQLSTATE key) of in_action, or "ok".
    template <typename Action> std::string Outcome(Action in_action)
    {
        // Only an ErrorException becomes text; an exception of another type leaves this function
        // and fails the test.
        try
        {
            in_action();
        }
        catch (const ErrorException& e)
        {
            // The state is written as the number of its DiagState enumerator, not as the SQLSTATE:
            // "DravoNumericValueOutOfRange/32" is a key and such a number. Renumbering the
            // enumeration would change the expected texts in the tables below.
            return e.GetMessageKeyOrText().GetAsUTF8() + "/" + std::to_string(e.GetStateKey());
        }
        return "ok";
    }

    // in_row split for in_count columns, each column as its text or "<null>" for the null marker
    // that stands for a missing column.
    std::vector<std::string> Parse(IDravoZevoClient* in_client, const std::string& in_row,
                                   korva_uint32 in_count, bool in_keyValue,
                                   korva_uint32 in_trailingValues = 0)
    {
        // The column starts that ParseCurrentRow leaves in the context are pointers, for a present
        // column into this row's own text. The buffer must stay alive and unchanged until the
        // fields have been copied out.
        DravoRowSetBuffer buffer;
        buffer.m_rows.assign(1, in_row);
        Korva::Dravo::DravoResultSetCurrentRowContext context;
        context.m_columnCount = in_count;
        context.m_trailingValues = in_trailingValues;
        context.m_currentBuffer = &buffer;
        context.m_currentRow = 0;
        in_client->GetRowReader().ParseCurrentRow(context, in_keyValue);
        std::vector<std::string> fields;
        for (korva_uint32 i = 0; i < in_count; ++i)
        {
            const char* start = context.m_columnStarts[i];
            // A start outside the row's text is the marker for a missing column. The end itself
            // counts as inside, since an empty last field starts there: in "a\t\t", of length 3,
            // the third field starts at offset 3.
            const bool inRow = start >= buffer.m_rows[0].data() &&
                               start <= buffer.m_rows[0].data() + buffer.m_rows[0].size();
            // The marker is shown with its own text, as "<marker NULL>", so it cannot be mistaken
            // for a field in which the server wrote something.
            fields.push_back(inRow ? std::string(start, context.m_columnLengths[i])
                                   : "<marker " + std::string(start, context.m_columnLengths[i]) + ">");
        }
        return fields;
    }

    // The field as the only column of a row, read into a value of the SQL type.
    std::string Retrieve(IDravoZevoClient* in_client, korva_int16 in_sqlType, const std::string& in_field,
                         korva_int32 in_offset = 0, korva_int32 in_maxSize = -1, bool* out_more = nullptr,
                         bool in_isUnsigned = false)
    {
        // Declared before the data made from it, so it is destroyed after it.
        Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata> type(
            SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                in_sqlType, in_isUnsigned, Korva::Support::TDW_BUFFER_OWNED));
        Korva::Support::AutoPtr<Korva::Support::SqlData> data(
            SingletonWrapperT<Korva::Support::SqlDataFactory>::s_instance->CreateNewSqlData(type.Get()));
        // The member buffer and context are used again by each call. Assigning one row and one
        // type replaces what the call before left, so a text read in pieces is set up and split
        // afresh for each piece.
        m_buffer.m_rows.assign(1, in_field);
        m_context.m_columnCount = 1;
        m_context.m_columnTypes.assign(1, type->GetTDWType());
        m_context.m_currentBuffer = &m_buffer;
        m_context.m_currentRow = 0;
        in_client->GetRowReader().ParseCurrentRow(m_context, false);
        // Only the reading is wrapped: an error raised while splitting the field leaves Retrieve
        // as an exception instead of becoming its result.
        std::string outcome = Outcome(
            [&]
            {
                // 5 is the row number handed to the reader for its messages, and differs on
                // purpose from the context's current row 0: the test of the decimal warning looks
                // for 5. The 0 after it is the column.
                const bool more = in_client->GetRowReader().RetrieveData(5, 0, data.Get(), in_offset,
                                                                         in_maxSize, m_context);
                // Left untouched when the reading throws, as control then leaves the lambda before
                // this point.
                if (out_more != nullptr)
                {
                    *out_more = more;
                }
            });
        // Gives the error's key and state in place of a value, so a table's expected text can name
        // either.
        return (outcome == "ok") ? DravoTest::TypedValueText(*data, 0) : outcome;
    }

    // Runs in_query and reads its result as a statement does: the column types from the result's
    // schema, every row fetched, split and each of its cells read. A row's cells are read last to
    // first, then first to last, and must read alike: no cell's reading may depend on its
    // neighbours' or on the order of the calls. Gives each row's texts; out_columns gets each
    // column's name and SQL type.
    std::vector<std::vector<std::string>> ReadResult(IDravoZevoClient* in_client, const std::string& in_query,
                                                     korva_uint16 in_timestampPrecision,
                                                     std::vector<std::pair<std::string, int>>& out_columns)
    {
        in_client->SetQuery(in_query);
        in_client->ExecuteAtMostOnce();
        Korva::DSI::DSIResultSetColumns columns;
        // Asked for after the execution: before it, the client describes no columns, and the loops
        // below would have nothing to read.
        in_client->GetResultSetSchema(columns);
        const korva_uint16 count = columns.GetColumnCount();
        // One value object for each column, used again for every row. A reading that left
        // something behind in it would show when the row's cells are read a second time.
        std::vector<Korva::Support::AutoPtr<Korva::Support::SqlData>> values;
        Korva::Dravo::DravoResultSetCurrentRowContext context;
        out_columns.clear();
        for (korva_uint16 c = 0; c < count; ++c)
        {
            Korva::Support::korva_wstring name;
            columns.GetColumn(c)->GetName(name);
            Korva::Support::SqlTypeMetadata* type = columns.GetColumn(c)->GetMetadata();
            out_columns.emplace_back(name.GetAsUTF8(), type->GetSqlType());
            values.emplace_back(
                SingletonWrapperT<Korva::Support::SqlDataFactory>::s_instance->CreateNewSqlData(type));
            // Pushed in column order, so that the type at index c belongs to column c, like the
            // entries of values and out_columns.
            context.m_columnTypes.push_back(type->GetTDWType());
        }
        context.m_columnCount = count;
        DravoRowSetBuffer buffer;
        // A single fetch of at most 100 rows is made, so this helper suits results that fit into
        // it.
        in_client->FetchNRows(buffer, 100);
        // FetchNRows keeps a failure in the buffer instead of throwing it. Without this call a
        // failed fetch would look like a result with fewer rows.
        buffer.ThrowFailure();
        context.m_currentBuffer = &buffer;
        std::vector<std::vector<std::string>> rows;
        for (korva_int32 r = 0; r < buffer.m_numRows; ++r)
        {
            context.m_currentRow = r;
            // The row is split once, before the two passes; both read their cells from the same
            // column starts.
            in_client->GetRowReader().ParseCurrentRow(context, false);
            std::vector<std::string> texts(count);
            // The first pass fills texts and the second compares with it. With three columns the
            // cells are read in the order 2, 1, 0 and then 0, 1, 2.
            for (bool backwards : {true, false})
            {
                for (korva_uint16 i = 0; i < count; ++i)
                {
                    const korva_uint16 c = backwards ? static_cast<korva_uint16>(count - 1 - i) : i;
                    const std::string outcome = Outcome(
                        [&]
                        {
                            // The whole value is asked for, with no size limit, so the reader must
                            // not say that more is to come.
                            EXPECT_FALSE(in_client->GetRowReader().RetrieveData(
                                r, static_cast<korva_int16>(c), values[c].Get(), 0, -1, context))
                                << out_columns[c].first;
                        });
                    // A cell that fails gives its error as text, so a failure too has to be the
                    // same in both passes.
                    const std::string text =
                        (outcome == "ok") ? DravoTest::TypedValueText(*values[c], in_timestampPrecision)
                                          : outcome;
                    // In the first pass texts[c] is still empty and there is nothing to compare it
                    // with.
                    if (!backwards)
                    {
                        EXPECT_EQ(texts[c], text) << out_columns[c].first << " row " << r << " read again";
                    }
                    texts[c] = text;
                }
            }
            rows.push_back(texts);
        }
        return rows;
    }

    // The statements sent, in order, on every TCP connection.
    std::vector<std::string> Statements()
    {
        // Keeps the "execute" requests and drops fetches, schema and catalog calls. A statement
        // sent twice appears twice, which the tests of the resending rules depend on.
        std::vector<std::string> statements;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == "execute")
            {
                statements.push_back(request.Statement());
            }
        }
        return statements;
    }

    std::unique_ptr<DravoStatement> m_statement;
    // Retrieve's row and context. They are members because the context points at the buffer, and
    // both must live as long as the reading that uses them.
    DravoRowSetBuffer m_buffer;
    Korva::Dravo::DravoResultSetCurrentRowContext m_context;
};

TEST_F(DravoThriftZevoClientTest, ConnectSetsThePropertiesThenUsesTheSchemaWithoutFetching)
{
    // Given as b before a but sent as a before b: the order is that of the names, not that of the
    // request. The SSP_ prefix is not part of the property's name, and the "use" comes after the
    // properties. A fetch would show as a further entry in the summary.
    m_connection->Connect(Request({{"SSP_zevo.b", "2"}, {"SSP_zevo.a", "1"}}));
    EXPECT_THAT(FirstConnectionSummary(),
                ElementsAre("execute:set zevo.a=1", "execute:set zevo.b=2", "execute:use `default`"));
    EXPECT_EQ(m_connection->GetSettings().m_zevoServerType, Korva::Dravo::DravoServerType::ZEVO_SERVER_1);
    EXPECT_FALSE(m_connection->GetSettings().m_asyncExecEnabled);
}

TEST_F(DravoThriftZevoClientTest, EveryTransportUsesTheSchemaOnceAndTheEnvironmentSchemaNever)
{
    // The records were cleared after the connect, so the "use" found below belongs to the
    // connection on which the statement's client executes. The second query goes out on it without
    // another "use".
    IDravoZevoClient* client = Client(SELECT);
    client->ExecuteAtMostOnce();
    client->SetQuery("select * from numbers");
    client->ExecuteAtMostOnce();
    EXPECT_THAT(m_server.Summary(), ElementsAre("execute:use `default`", std::string("execute:") + SELECT,
                                                "execute:select * from numbers"));

    // Two spellings, as the environment schema is recognised whatever the case of its letters.
    for (const char* schema : {"ZEVO_SYSTEM", "zevo_System"})
    {
        // The statement goes before the connection that created it. The new connection is needed
        // because Client() connects m_connection again.
        m_statement.reset();
        m_connection.reset(NewConnection());
        m_server.ClearRecords();
        IDravoZevoClient* other = Client(SELECT, {{"Schema", schema}});
        other->ExecuteAtMostOnce();
        for (const std::string& statement : Statements())
        {
            // rfind with position 0 can match only at the very start, so it asks whether the
            // statement begins with "use"; a "use" further inside would not count.
            EXPECT_EQ(statement.rfind("use", 0), std::string::npos) << schema;
        }
    }
}

TEST_F(DravoThriftZevoClientTest, SchemaIsBackquotedAndTheServersExceptionIsTheErrorText)
{
    // The schema is put into lower case and its backquote doubled inside the quotes, so Odd`Name
    // is sent as `odd``name`. The server reads it back as odd`name, which is the name in its error
    // text.
    std::unique_ptr<ErrorException> error = ErrorOf(
        [&] {
            m_connection->Connect(Request({{"Schema", "Odd`Name"}}));
        });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "DravoThriftZevoClientError");
    EXPECT_THAT(FirstConnectionSummary(), ElementsAre("execute:use `odd``name`"));
    EXPECT_EQ(MessageText(*error),
              "[Korva][Zevo] (100114) Error from the Zevo server: Database does not exist: odd`name");
    // The server was reached and refused the schema; the connection must still not count as
    // connected.
    EXPECT_FALSE(m_connection->IsConnected());
}

TEST_F(DravoThriftZevoClientTest, UnreachableServerFailsTheConnectWhateverTheSchema)
{
    // Built while the server still runs, then copied for each schema, so the two connects differ
    // in nothing but the schema.
    const Korva::DSI::DSIConnSettingRequestMap request = Request();
    m_server.Stop();
    // For the environment schema no "use" is sent, so the failure cannot come from that statement:
    // connecting has to notice the missing server by itself.
    for (const char* schema : {"default", "ZEVO_SYSTEM"})
    {
        std::unique_ptr<Korva::Dravo::DravoConnection> connection(NewConnection());
        Korva::DSI::DSIConnSettingRequestMap withSchema = request;
        withSchema[Korva::Support::korva_wstring("Schema")] =
            Korva::Support::Variant(Korva::Support::korva_wstring(schema));
        std::unique_ptr<ErrorException> error = ErrorOf([&] { connection->Connect(withSchema); });
        ASSERT_TRUE(error) << schema;
        // No TCP connection: 08001 naming the server.
        EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "ConnectNoTcp") << schema;
        EXPECT_EQ(error->GetStateKey(), Korva::Support::DIAG_08001) << schema;
        EXPECT_FALSE(connection->IsConnected());
    }
}

TEST_F(DravoThriftZevoClientTest, StatementRunsOnceUntilTheNextQueryAndFailsWithTheServersText)
{
    IDravoZevoClient* client = Client(SELECT);
    EXPECT_FALSE(client->IsExecuted());
    client->ExecuteAtMostOnce();
    // Does nothing, as the query has already run; the count of 1 below proves it.
    client->ExecuteAtMostOnce();
    EXPECT_TRUE(client->IsExecuted());
    // Setting a query clears the executed state even when the text is the same. The count is still
    // 1 because nothing executes it between here and the check.
    client->SetQuery(SELECT);
    EXPECT_FALSE(client->IsExecuted());
    EXPECT_EQ(Count(m_server.Summary(), std::string("execute:") + SELECT), 1u);

    // A statement that the server refuses does not count as executed.
    client->SetQuery("select * from nowhere");
    std::unique_ptr<ErrorException> error = ErrorOf([&] { client->ExecuteAtMostOnce(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "DravoThriftZevoClientError");
    EXPECT_THAT(MessageText(*error), HasSubstr("no such table: nowhere"));
    EXPECT_FALSE(client->IsExecuted());

    // An empty query has an error key of its own, not that of a server's refusal.
    client->SetQuery("");
    EXPECT_EQ(Outcome([&] { client->ExecuteAtMostOnce(); }), "DravoExecuteNullQueryError/63");
}

// A statement that reached the server is never sent again, whatever its kind: the server may have
// run it. The next statement opens a new connection, set up as the first was.
TEST_F(DravoThriftZevoClientTest, NoStatementThatReachedTheServerIsSentAgain)
{
    // Starts with "with" like a query but inserts rows, so the first word does not tell whether
    // running it twice would do harm.
    const char* const WITH_INSERT = "with q as (select 4 as n) insert into numbers select n from q";
    IDravoZevoClient* client = Client("", {{"SSP_zevo.a", "1"}});
    // Number of the connection that the last round lost; -1 stands for none before the first
    // round.
    int lost = -1;
    for (const char* statement : {SELECT, INSERT, WITH_INSERT})
    {
        SCOPED_TRACE(statement);
        client->SetQuery(statement);
        // The fault matches this statement alone, so the "set" and "use" before it go through. It
        // has no "times", so a second sending would be recorded and dropped as well. The text is
        // placed in the JSON unescaped and must hold no double quote or backslash.
        m_server.WriteScript(std::string(R"({"faults": [{"method": "execute", "match": ")") + statement +
                             R"(", "action": "drop"}]})");
        m_server.ClearRecords();
        std::unique_ptr<ErrorException> error = ErrorOf([&] { client->ExecuteAtMostOnce(); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->GetStateKey(), Korva::Support::DIAG_08S01);
        EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "DravoConnectionLost");
        // The client cannot know whether the statement ran, and it does not count as executed.
        EXPECT_FALSE(client->IsExecuted());
        EXPECT_THAT(Statements(), ElementsAre("set zevo.a=1", "use `default`", statement));
        // The last record is the dropped statement; its connection must differ from the one that
        // the round before lost.
        EXPECT_NE(lost, m_server.Records().back().m_connection) << "every statement went on a new connection";
        lost = m_server.Records().back().m_connection;
    }
    // Takes the fault away, so that the client shows it can recover after three lost connections,
    // with the properties and the schema set again.
    m_server.WriteScript("{}");
    m_server.ClearRecords();
    client->SetQuery(SELECT);
    client->ExecuteAtMostOnce();
    EXPECT_TRUE(client->IsExecuted());
    EXPECT_THAT(Statements(), ElementsAre("set zevo.a=1", "use `default`", SELECT));
    EXPECT_NE(lost, m_server.Records().back().m_connection);
}

// A connection the server closed between statements is opened anew before the next statement is
// written: that statement never reached the closed one, and is sent once.
TEST_F(DravoThriftZevoClientTest, AConnectionClosedBetweenStatementsIsOpenedAgainBeforeWriting)
{
    IDravoZevoClient* client = Client(SELECT);
    // The server answers the query and closes the connection only afterwards, so this execution
    // succeeds and the loss is there to be found by the next statement.
    m_server.WriteScript(
        R"({"faults": [{"method": "execute", "match": "select", "action": "drop_after_reply"}]})");
    client->ExecuteAtMostOnce();
    // Removed before the next statement, so that the fault plays no part in what follows.
    m_server.WriteScript("{}");
    // The close has reached the driver's side once the server recorded it.
    ASSERT_TRUE(m_server.WaitForRequest("ConnectionDropped"));
    client->SetQuery(INSERT);
    client->ExecuteAtMostOnce();
    EXPECT_EQ(Count(Statements(), INSERT), 1u);
    const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
    // The records were not cleared in between: the first one comes from the connection that was
    // closed, the last one is the insert on its successor.
    EXPECT_NE(records.front().m_connection, records.back().m_connection);
}

// A lost connection during a fetch fails the fetch, before or after the first rows: the query is
// never run again for it, as the server may have moved past the rows of the lost reply.
TEST_F(DravoThriftZevoClientTest, ADropDuringAFetchFailsItAndTheQueryIsNotRunAgain)
{
    struct Case
    {
        const char* m_script;
        korva_int32 m_rowsBefore; // rows read before the failing fetch
    };
    // The first script drops the first fetch, the second lets one fetch of 4 rows through before
    // it drops. With "times": 1 a repeated fetch would succeed, so a client that tried again would
    // be caught by the expected failure.
    const Case cases[] = {{R"({"faults": [{"method": "fetchN", "action": "drop", "times": 1}]})", 0},
                          {R"({"faults": [{"method": "fetchN", "action": "drop", "after": 1}]})", 4}};
    IDravoZevoClient* client = Client();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_script);
        client->SetQuery("select n from numbers");
        m_server.WriteScript(c.m_script);
        m_server.ClearRecords();
        client->ExecuteAtMostOnce();
        DravoRowSetBuffer buffer;
        if (c.m_rowsBefore > 0)
        {
            client->FetchNRows(buffer, 4);
            buffer.ThrowFailure();
            EXPECT_EQ(buffer.m_numRows, c.m_rowsBefore);
        }
        // Returns normally although the connection drops; the failure comes out of ThrowFailure
        // below. Which error it is stays open, the test asks only for one.
        client->FetchNRows(buffer, 4);
        EXPECT_NE(Outcome([&] { buffer.ThrowFailure(); }), "ok");
        EXPECT_EQ(Count(Statements(), "select n from numbers"), 1u);
    }
}

TEST_F(DravoThriftZevoClientTest, EmptyBlockEndsTheData)
{
    IDravoZevoClient* client = Client(SELECT);
    client->ExecuteAtMostOnce();
    DravoRowSetBuffer buffer;
    // The first fetch asks for 10 rows and takes the two there are, so the second finds none. The
    // same buffer is used, so the empty block also has to replace the rows and the count of the
    // first.
    client->FetchNRows(buffer, 10);
    client->FetchNRows(buffer, 10);
    buffer.ThrowFailure();
    EXPECT_FALSE(buffer.m_hasRows);
    EXPECT_EQ(buffer.m_numRows, 0);
}

TEST_F(DravoThriftZevoClientTest, RowsSplitAtTabsOrAtEqualsSigns)
{
    struct Case
    {
        std::string m_row;
        korva_uint32 m_count;
        bool m_keyValue;
        std::vector<std::string> m_fields;
    };
    const std::string marker = "<marker NULL>";
    // In key-value mode only the first equals sign splits: "k=a=b" gives "k" and "a=b", and a tab
    // is ordinary text. A row without an equals sign is all key, and the value column gets the
    // marker instead of an error.
    const Case cases[] = {
        {"a\tb", 2, false, {"a", "b"}},        {"a\t\t", 3, false, {"a", "", ""}},
        {"k=v", 2, true, {"k", "v"}},          {"k=a=b", 2, true, {"k", "a=b"}},
        {"plain", 2, true, {"plain", marker}}, {"a\tb=c", 2, true, {"a\tb", "c"}},
    };
    IDravoZevoClient* client = Client();
    for (const Case& c : cases)
    {
        EXPECT_EQ(Parse(client, c.m_row, c.m_count, c.m_keyValue), c.m_fields) << c.m_row;
    }
    // The translated road's text may end its select list in sort keys past the result's columns:
    // they are not read.
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Parse(client, "a\tb\t7", 2, false, 1));
    // Two columns and two trailing sort keys make four values: "a", an empty text, "7" and "8".
    // The empty second column must stay an empty text and not take the 7.
    EXPECT_EQ((std::vector<std::string>{"a", ""}), Parse(client, "a\t\t7\t8", 2, false, 2));
    // The server writes every value once (NULL as its text): a row of fewer is broken, never
    // NULLs, and a row of more cannot say which values are whose, never its first ones, with or
    // without sort keys after the columns. The refusal names the count sent and the count expected.
    struct Broken
    {
        std::string m_row;
        korva_uint32 m_count;
        korva_uint32 m_trailing;
        const char* m_values;
        const char* m_expected;
    };
    // The values of a row are its tabs plus one, so an empty row counts as one empty value. The
    // number expected is the columns plus the trailing keys: "a\t\tb\t7\t8" has 5 values where 3 +
    // 1 = 4 are expected.
    for (const Broken& b : {Broken{"a\tb", 3, 0, "2", "3"}, Broken{"", 2, 0, "1", "2"},
                            Broken{"a\tb\tc\td", 2, 0, "4", "2"}, Broken{"a\tb\t", 2, 0, "3", "2"},
                            Broken{"\t", 1, 0, "2", "1"}, Broken{"a\tb\tc\td", 2, 1, "4", "3"},
                            Broken{"a\tb", 2, 1, "2", "3"}, Broken{"a\t\tb\t7\t8", 3, 1, "5", "4"}})
    {
        try
        {
            Parse(client, b.m_row, b.m_count, false, b.m_trailing);
            ADD_FAILURE() << "a row of another count of values was read: " << b.m_row;
        }
        catch (const Korva::Support::ErrorException& e)
        {
            EXPECT_EQ("DravoRowValueCount", e.GetMessageKeyOrText().GetAsUTF8()) << b.m_row;
            // Fatal, as the next two lines index both parameters.
            ASSERT_EQ(2u, e.GetMessageParams().size());
            EXPECT_EQ(b.m_values, e.GetMessageParams()[0].GetAsUTF8()) << b.m_row;
            EXPECT_EQ(b.m_expected, e.GetMessageParams()[1].GetAsUTF8()) << b.m_row;
        }
    }
}

TEST_F(DravoThriftZevoClientTest, TextValuesConvertIntoTheColumnType)
{
    struct Case
    {
        const char* m_name;
        korva_int16 m_sqlType;
        std::string m_field;
        std::string m_expected; // the value's text, "<null>", or the error key and state
    };
    // Each row is read alone, as the single column of its row, in a type given by its ODBC number.
    // For a bit only "true" in lower case is 1. A double takes the number at the start of the
    // text, so "2.5abc" is 2.5 and "abc" is 0, while Java's names for NaN and the infinities are
    // understood.
    const std::vector<Case> cases = {
        {"text", 12, "hello", "hello"},
        {"the text NULL is NULL", 12, "NULL", NULL_TEXT},
        {"NULL is NULL for any type", 4, "NULL", NULL_TEXT},
        {"null in lower case is text", 12, "null", "null"},
        {"binary", -3, "bin", "bin"},
        {"bit of true", -7, "true", "1"},
        {"bit of TRUE", -7, "TRUE", "0"},
        {"bit of 1", -7, "1", "0"},
        {"bit of false", -7, "false", "0"},
        {"tinyint", -6, "-128", "-128"},
        {"tinyint of 128", -6, "128", "DravoNumericValueOutOfRange/32"},
        {"smallint", 5, "32767", "32767"},
        {"integer", 4, "-2147483648", "-2147483648"},
        {"integer of a 20-digit text", 4, "99999999999999999999", "DravoNumericValueOutOfRange/32"},
        {"bigint", -5, "9223372036854775807", "9223372036854775807"},
        {"real", 7, "1.5", "1.5"},
        {"real of 1e300", 7, "1e300", "DravoNumericValueOutOfRange/32"},
        {"double as Java prints it", 8, "-1.0E300", "-1e+300"},
        {"double with trailing text", 8, "2.5abc", "2.5"},
        {"double without a number", 8, "abc", "0"},
        {"double of Java's NaN", 8, "NaN", "nan"},
        {"double of Java's negative infinity", 8, "-Infinity", "-inf"},
        {"real of Java's infinity", 7, "Infinity", "inf"},
        {"smallint below its range", 5, "-32769", "DravoNumericValueOutOfRange/32"},
        {"bigint above its range", -5, "9223372036854775808", "DravoNumericValueOutOfRange/32"},
        {"float", 6, "0.25", "0.25"},
        {"timestamp", 93, "2020-01-02 03:04:05", "2020-01-02 03:04:05"},
        {"timestamp of a leap day", 93, "2024-02-29 23:59:59", "2024-02-29 23:59:59"},
        {"timestamp of a date alone", 93, "2024-02-29", "2024-02-29 00:00:00"},
        {"timestamp with fields out of range", 93, "2024-13-45 25:61:61", "DravoInvalidTimestampValue/33"},
        {"timestamp of no leap day", 93, "2023-02-29 00:00:00", "DravoInvalidTimestampValue/33"},
        {"timestamp of a date alone out of range", 93, "2023-02-29", "DravoInvalidTimestampValue/33"},
        {"decimal within the scale", 3, "-1.5", "-1.5"},
        {"date is not a Zevo column type", 91, "2020-01-02", "DravoUnknownType/63"},
    };
    // With a scale of 2 the decimal "-1.5" fits, so nothing is cut and the check for warnings
    // after the loop holds.
    IDravoZevoClient* client = Client("", {{"DecimalColumnScale", "2"}});
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.m_expected, Retrieve(client, c.m_sqlType, c.m_field)) << c.m_name;
    }
    // An error is raised to the caller and must not leave a warning behind as well.
    EXPECT_TRUE(m_listener.m_warnings.empty());
}

// No Zevo column is unsigned, but the engine's columns may be: each integer width takes its whole
// unsigned range and refuses one more.
TEST_F(DravoThriftZevoClientTest, UnsignedIntegersTakeTheirWholeRange)
{
    struct Case
    {
        korva_int16 m_sqlType;
        std::string m_field;
        std::string m_expected;
    };
    const std::string outOfRange = "DravoNumericValueOutOfRange/32";
    // Each width is tried at 2 to the power of its bits less one and at one more: 255 and 256 for
    // 8 bits. The largest 64-bit value, 18446744073709551615, lies beyond the signed bigint limit
    // of 9223372036854775807, so it cannot be read through a signed number.
    const std::vector<Case> cases = {
        {SQL_TINYINT, "255", "255"},
        {SQL_TINYINT, "256", outOfRange},
        {SQL_SMALLINT, "65535", "65535"},
        {SQL_SMALLINT, "65536", outOfRange},
        {SQL_INTEGER, "4294967295", "4294967295"},
        {SQL_INTEGER, "4294967296", outOfRange},
        {SQL_BIGINT, "18446744073709551615", "18446744073709551615"},
        {SQL_BIGINT, "18446744073709551616", outOfRange},
        {SQL_BIGINT, "0", "0"},
        {SQL_INTEGER, "NULL", NULL_TEXT},
    };
    IDravoZevoClient* client = Client();
    for (const Case& c : cases)
    {
        // The arguments before the last are Retrieve's defaults, spelled out to reach
        // in_isUnsigned.
        EXPECT_EQ(c.m_expected, Retrieve(client, c.m_sqlType, c.m_field, 0, -1, nullptr, true))
            << c.m_sqlType << " " << c.m_field;
    }
}

TEST_F(DravoThriftZevoClientTest, InvalidNumbersFailAsTheConvertersSay)
{
    IDravoZevoClient* client = Client();
    // Texts that are no whole number, no number, empty, no decimal and no timestamp. Unlike a
    // double, an integer does not accept the number at the start: "12.9" is refused and not read
    // as 12.
    for (const auto& c : std::vector<std::pair<korva_int16, std::string>>{
             {4, "12.9"}, {4, "abc"}, {-5, ""}, {3, "1.2.3"}, {93, "yesterday"}})
    {
        const std::string outcome = Retrieve(client, c.first, c.second);
        // Outcome puts a slash between key and state, and no value converted from these texts
        // would hold one, so a slash means an error, whichever key it has.
        EXPECT_THAT(outcome, HasSubstr("/")) << c.second << " gave " << outcome;
    }
}

TEST_F(DravoThriftZevoClientTest, DecimalBeyondTheScaleIsCutWithAWarning)
{
    IDravoZevoClient* client = Client("", {{"DecimalColumnScale", "2"}});
    EXPECT_EQ("1.23", Retrieve(client, 3, "1.23456"));
    // Fatal, as the following lines read the first warning. One reading must give exactly one
    // warning.
    ASSERT_EQ(1u, m_listener.m_warnings.size());
    EXPECT_EQ("DravoDecimalRightTruncationWarning", m_listener.m_warnings[0].m_key);
    // Fractional truncation, as the conversion rules name a cut fraction.
    EXPECT_EQ(Korva::Support::DIAG_01S07, m_listener.m_warnings[0].m_state);
    // The row number that Retrieve hands to the reader, not the position 0 of the row in its
    // buffer.
    EXPECT_EQ(5, m_listener.m_warnings[0].m_row);
    // The warning carries the text as the server sent it, so the digits that were cut can still be
    // seen.
    EXPECT_EQ(std::vector<std::string>{"1.23456"}, m_listener.m_warnings[0].m_params);
}

TEST_F(DravoThriftZevoClientTest, LongTextComesInPieces)
{
    IDravoZevoClient* client = Client();
    bool more = false;
    // Ten characters in pieces of four: offsets 0 and 4 leave a rest, offset 8 gives the last two
    // and says there is no more. An offset of 10, the length itself, gives an empty text and no
    // error.
    EXPECT_EQ("abcd", Retrieve(client, 12, "abcdefghij", 0, 4, &more));
    EXPECT_TRUE(more);
    EXPECT_EQ("efgh", Retrieve(client, 12, "abcdefghij", 4, 4, &more));
    EXPECT_TRUE(more);
    EXPECT_EQ("ij", Retrieve(client, 12, "abcdefghij", 8, 4, &more));
    EXPECT_FALSE(more);
    EXPECT_EQ("", Retrieve(client, 12, "abcdefghij", 10, 4, &more));
    EXPECT_FALSE(more);
}

// Each column keeps a reader of its own: every cell of the server's table of all types (whose
// values the result set's tests check) reads alike whatever the order of a row's reads.
TEST_F(DravoThriftZevoClientTest, EachCellReadsAlikeWhateverTheOrderOfTheReads)
{
    // The scale is wide enough for the table's decimals, so the check below that no warning was
    // given holds.
    IDravoZevoClient* client = Client("", {{"DecimalColumnScale", "4"}});
    std::vector<std::pair<std::string, int>> described;
    // The comparison of the two reading orders happens inside ReadResult. The counts here make
    // sure that there were 3 rows of 14 columns to compare, since an empty result would pass
    // unnoticed.
    EXPECT_EQ(3u, ReadResult(client, "select * from alltypes", 3, described).size());
    EXPECT_EQ(14u, described.size());
    EXPECT_TRUE(m_listener.m_warnings.empty());
}

// REAL and DOUBLE columns at their largest, smallest positive (subnormal) and infinite values, as
// the server prints them (infinities as Java does).
TEST_F(DravoThriftZevoClientTest, FloatingPointColumnsReadTheirEdgeValues)
{
    // The texts show six significant digits: 5e-324 stands for the smallest positive double and
    // comes out as 4.94066e-324. 1e999 is too large for a double and so becomes infinity.
    const std::vector<std::vector<std::string>> expected = {
        {"3.40282e+38", "1.79769e+308"}, {"1.4013e-45", "4.94066e-324"}, {"inf", "inf"}, {"-inf", "-inf"}};
    IDravoZevoClient* client = Client();
    std::vector<std::pair<std::string, int>> described;
    EXPECT_EQ(expected,
              ReadResult(client,
                         "select 3.4028234663852886e38 as c_float, 1.7976931348623157e308 as c_double"
                         " union all select 1.401298464324817e-45, 5e-324"
                         " union all select 1e999, 1e999 union all select -1e999, -1e999",
                         0, described));
    // Checked as well so that the values are known to have passed through a REAL and a DOUBLE
    // column: in two DOUBLE columns the limits of REAL would not have been tried.
    EXPECT_EQ(described,
              (std::vector<std::pair<std::string, int>>{{"c_float", SQL_REAL}, {"c_double", SQL_DOUBLE}}));
}

TEST_F(DravoThriftZevoClientTest, ResultColumnsComeFromTheZevoTypeNames)
{
    IDravoZevoClient* client = Client("select * from alltypes", {{"DefaultStringColumnLength", "300"}});
    // Asking before the execution is no error: it gives no columns and sends nothing to the
    // server.
    Korva::DSI::DSIResultSetColumns before;
    client->GetResultSetSchema(before);
    EXPECT_EQ(0, before.GetColumnCount());
    EXPECT_TRUE(m_server.Records().empty());

    client->ExecuteAtMostOnce();
    Korva::DSI::DSIResultSetColumns columns;
    client->GetResultSetSchema(columns);
    std::vector<int> types;
    for (korva_uint16 i = 0; i < columns.GetColumnCount(); ++i)
    {
        types.push_back(columns.GetColumn(i)->GetMetadata()->GetSqlType());
    }
    // varchar, char and date are no names of the table: VARCHAR.
    EXPECT_THAT(types, ElementsAre(-7, -6, 5, 4, -5, 7, 8, 12, 12, 12, 3, 12, 93, -3));
    // The second call is answered from what the first one got: the server sees a single getSchema
    // for both.
    Korva::DSI::DSIResultSetColumns again;
    client->GetResultSetSchema(again);
    EXPECT_EQ(Count(m_server.Summary(), "getSchema"), 1u);
}

TEST_F(DravoThriftZevoClientTest, CatalogCallsListDatabasesTablesAndColumns)
{
    IDravoZevoClient* client = Client();
    // Holds an entry beforehand to show that GetSchemaNames replaces the list, in contrast to
    // GetTableNames below.
    std::vector<std::string> names{"stale"};
    client->GetSchemaNames(names);
    EXPECT_THAT(names, ElementsAre("default", "sales"));
    // Table names are appended to what the list holds.
    client->GetTableNames(names, "sales");
    EXPECT_THAT(names, ElementsAre("default", "sales", "orders"));

    Korva::DSI::DSIResultSetColumns columns;
    client->GetTableSchema(columns, "ZEVO", "sales", "orders");
    // Fatal, as column 1 is read next.
    ASSERT_EQ(2, columns.GetColumnCount());
    Korva::Support::korva_wstring name;
    columns.GetColumn(1)->GetName(name);
    EXPECT_EQ("amount", name.GetAsUTF8());
    EXPECT_EQ(8, columns.GetColumn(1)->GetMetadata()->GetSqlType());
    // Nothing but the catalog requests: no "set" or "use" goes with them, and each of the calls is
    // made once.
    EXPECT_THAT(m_server.Summary(), ElementsAre("get_all_databases", "get_all_tables", "get_schema"));

    // A table or database the server does not know has no columns; only failures are errors.
    for (const char* schema : {"default", "nowhere"})
    {
        // A new object for each schema, so that columns found for one could not hide behind the
        // other. "default" is a database without the table, "nowhere" is no database at all.
        Korva::DSI::DSIResultSetColumns unknown;
        EXPECT_NO_THROW(client->GetTableSchema(unknown, "ZEVO", schema, "ghost")) << schema;
        EXPECT_EQ(0, unknown.GetColumnCount()) << schema;
    }
}

TEST_F(DravoThriftZevoClientTest, EnvironmentTableColumnsNeedNoServer)
{
    IDravoZevoClient* client = Client();
    Korva::DSI::DSIResultSetColumns columns;
    // Schema and table are both given in mixed spellings and are still recognised as the
    // environment table.
    client->GetTableSchema(columns, "ZEVO", "zevo_system", "ZEVO_System");
    ASSERT_EQ(2, columns.GetColumnCount());
    Korva::Support::korva_wstring name;
    columns.GetColumn(0)->GetName(name);
    EXPECT_EQ("ENVKEY", name.GetAsUTF8());
    EXPECT_EQ(12, columns.GetColumn(1)->GetMetadata()->GetSqlType());
    // The columns are known to the driver itself, so the call leaves no record at the server.
    EXPECT_TRUE(m_server.Records().empty());
}

TEST_F(DravoThriftZevoClientTest, CatalogCallIsMadeOnceMoreOnANewConnectionAfterADrop)
{
    IDravoZevoClient* client = Client();
    // Drops the first request only, so the repeated one succeeds. Unlike a statement, a call that
    // lists tables changes nothing when it reaches the server twice.
    m_server.WriteScript(R"({"faults": [{"method": "get_all_tables", "action": "drop", "times": 1}]})");
    std::vector<std::string> names;
    client->GetTableNames(names, "sales");
    EXPECT_THAT(names, ElementsAre("orders"));
    EXPECT_THAT(m_server.Summary(), ElementsAre("get_all_tables", "get_all_tables"));

    // Here the server answers with an exception instead of dropping the connection. With "times":
    // 1 a repeated call would succeed and give no error, so the error shows that a refusal is not
    // tried again.
    m_server.WriteScript(R"({"faults": [{"method": "get_all_databases", "message": "metastore is down",
                                         "times": 1}]})");
    std::unique_ptr<ErrorException> error = ErrorOf([&] { client->GetSchemaNames(names); });
    ASSERT_TRUE(error);
    EXPECT_THAT(MessageText(*error), HasSubstr("Error from the Zevo server: metastore is down"));
}

TEST_F(DravoThriftZevoClientTest, FunctionsAreAskedForOnceAndTheStoredQueryRunsAgainAfterThem)
{
    IDravoZevoClient* client = Client(SELECT);
    client->ExecuteAtMostOnce();
    const std::vector<std::string> functions = client->GetFunctions();
    EXPECT_TRUE(std::is_sorted(functions.begin(), functions.end()));
    EXPECT_THAT(functions, ::testing::Contains("concat"));
    // The second call gives the same list without asking the server, as the count of one "SHOW
    // FUNCTIONS" below shows.
    EXPECT_EQ(functions, client->GetFunctions());
    EXPECT_EQ(Count(Statements(), "SHOW FUNCTIONS"), 1u);

    // The function list took the server's cursor: the stored query runs again for its rows.
    EXPECT_FALSE(client->IsExecuted());
    // Runs the stored query without a new SetQuery, since the client no longer counts it as
    // executed. The fetch then has to give the rows of the sample table from the first one on, and
    // no function names.
    client->ExecuteAtMostOnce();
    DravoRowSetBuffer buffer;
    client->FetchNRows(buffer, 10);
    EXPECT_THAT(buffer.m_rows, ElementsAre("1\tone", "2\ttwo"));
}
} // namespace ZEVO_UNITY_ID
