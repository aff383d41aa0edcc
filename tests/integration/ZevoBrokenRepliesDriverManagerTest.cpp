// Through unixODBC against the test Zevo servers answering in ways the protocol forbids: each such
// reply fails its call at once with the state that says what the application can count on, never
// read as data, a session or a wait.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

namespace
{
struct BrokenReplyCase
{
    const char* m_name;
    int m_serverType;
    std::vector<std::string> m_server;
    // Connection string keywords before the fixture's own (the first of a key counts).
    const char* m_settings;
    const char* m_script;
    // Where it fails: "connect", "execute" (or "tables": SQLTables) or "fetch".
    const char* m_call;
    const char* m_state;
    const char* m_text;
};

class ZevoBrokenRepliesDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture,
                                           public ::testing::WithParamInterface<BrokenReplyCase>
{
protected:
    int ServerType() const override { return GetParam().m_serverType; }
    std::vector<std::string> ServerArguments() const override { return GetParam().m_server; }

    // The first record of the handle: its SQLSTATE, a blank and its text.
    static std::string FirstRecord(SQLSMALLINT in_type, SQLHANDLE in_handle)
    {
        SQLCHAR state[6] = {0};
        SQLCHAR message[2048] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(
                SQLGetDiagRec(in_type, in_handle, 1, state, &native, message, sizeof(message), &length)))
        {
            return "(no record)";
        }
        return std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message);
    }
};

TEST_P(ZevoBrokenRepliesDriverManagerTest, FailsTheCallWithTheStateThatSaysWhatHappened)
{
    const BrokenReplyCase& c = GetParam();
    const std::string call = c.m_call;
    const std::string text = "DRIVER={Zevo};ZevoServerType=" + std::to_string(c.m_serverType) + ";" +
                             c.m_settings +
                             ";AuthMech=0;Host=127.0.0.1;Port=" + std::to_string(m_server.Port());
    if (call == "connect")
    {
        m_server.WriteScript(c.m_script);
        ASSERT_EQ(SQL_ERROR, SQLDriverConnect(m_connection, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS, nullptr,
                                              0, nullptr, SQL_DRIVER_NOPROMPT));
        const std::string record = FirstRecord(SQL_HANDLE_DBC, m_connection);
        EXPECT_EQ(c.m_state, record.substr(0, 5)) << record;
        EXPECT_NE(std::string::npos, record.find(c.m_text)) << record;
        return;
    }
    ASSERT_TRUE(SQL_SUCCEEDED(SQLDriverConnect(m_connection, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS,
                                               nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
        << Diagnostic(SQL_HANDLE_DBC, m_connection);
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
    // Bounded: a reply waited on instead of refused ends here with HYT00.
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(15), 0));
    m_server.WriteScript(c.m_script);
    const SQLRETURN executed =
        call == "tables"
            ? SQLTables(m_statement, nullptr, 0, nullptr, 0, (SQLCHAR*)"sample", SQL_NTS, nullptr, 0)
            : SQLExecDirect(m_statement, (SQLCHAR*)"SELECT id, name FROM sample", SQL_NTS);
    if (call == "execute" || call == "tables")
    {
        ASSERT_EQ(SQL_ERROR, executed);
    }
    else
    {
        ASSERT_TRUE(SQL_SUCCEEDED(executed)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLINTEGER id = 0;
        SQLLEN indicator = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 1, SQL_C_SLONG, &id, 0, &indicator));
        ASSERT_EQ(SQL_ERROR, SQLFetch(m_statement)) << "id " << id << " indicator " << indicator;
    }
    const std::string record = FirstRecord(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(c.m_state, record.substr(0, 5)) << record;
    EXPECT_NE(std::string::npos, record.find(c.m_text)) << record;
    m_server.WriteScript("{}");
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ZevoBrokenRepliesDriverManagerTest,
    ::testing::Values(
        // A real ZevoServer1 writes every value, NULL as its text.
        BrokenReplyCase{"ZevoServer1RowOfTooFewValues",
                        1,
                        {},
                        "UseNativeQuery=1",
                        R"({"faults": [{"method": "fetchN", "action": "short_rows", "fields": 1}]})",
                        "fetch",
                        "HY000",
                        "a row of 1 values where 2 were expected"},
        // A value holding a tab is one of the ways: which values are whose cannot be told.
        BrokenReplyCase{"ZevoServer1RowOfTooManyValues",
                        1,
                        {},
                        "UseNativeQuery=1",
                        R"({"faults": [{"method": "fetchN", "action": "long_rows", "fields": 1}]})",
                        "fetch",
                        "HY000",
                        "a row of 3 values where 2 were expected"},
        // A result without columns has an empty schema; none at all is no answer.
        BrokenReplyCase{
            "ResultSetMetadataWithoutSchema",
            2,
            {},
            "UseNativeQuery=1",
            R"({"faults": [{"method": "GetResultSetMetadata", "match": "sample", "action": "omit",)"
            R"( "fields": ["schema"]}]})",
            "execute",
            "HY000",
            "GetResultSetMetadata reply says success but lacks its schema"},
        // ZevoServer1 has no sessions. The session GUID is 16 bytes: one of another length names
        // no session any later request could use.
        BrokenReplyCase{"OpenSessionWithAnEmptySessionGuid",
                        2,
                        {},
                        "",
                        R"({"faults": [{"method": "OpenSession", "action": "rewrite",)"
                        R"( "values": {"session_guid": ""}}]})",
                        "connect",
                        "08S01",
                        "OpenSession reply says success but carries no session handle"},
        BrokenReplyCase{"OpenSessionWithAThreeByteSessionGuid",
                        2,
                        {},
                        "",
                        R"({"faults": [{"method": "OpenSession", "action": "rewrite",)"
                        R"( "values": {"session_guid": "abc"}}]})",
                        "connect",
                        "08S01",
                        "OpenSession reply says success but carries no session handle"},
        BrokenReplyCase{
            "OpenSessionWithoutSessionHandle",
            2,
            {},
            "",
            R"({"faults": [{"method": "OpenSession", "action": "omit", "fields": ["sessionHandle"]}]})",
            "connect",
            "08S01",
            "OpenSession reply says success but carries no session handle"},
        // A catalog request is sent again once on a new connection; when that is lost too, the
        // message says so.
        BrokenReplyCase{"CatalogRequestLostTwice",
                        2,
                        {},
                        "",
                        R"({"faults": [{"method": "GetTables", "action": "drop", "times": 2}]})",
                        "tables",
                        "08S01",
                        "it was sent again once on a new connection, and that connection was lost too"},
        BrokenReplyCase{"ZevoServer1CatalogRequestLostTwice",
                        1,
                        {},
                        "",
                        R"({"faults": [{"method": "get_all_tables", "action": "drop", "times": 2}]})",
                        "tables",
                        "08S01",
                        "it was sent again once on a new connection, and that connection was lost too"},
        // ZevoServer1 has no HTTP transport: the cases below are ZevoServer2's.
        BrokenReplyCase{
            "HttpGarbageBodyForExecuteStatement",
            2,
            {"--transport", "http", "--http-path", "/cli"},
            "AuthMech=7;HTTPPath=cli",
            R"({"faults": [{"method": "ExecuteStatement", "match": "sample", "action": "http_body",)"
            R"( "body": "garbage"}]})",
            "execute",
            "08S01",
            "lost while the statement may have been running"},
        BrokenReplyCase{
            "HttpInvalidChunkSizeForExecuteStatement",
            2,
            {"--transport", "http", "--http-path", "/cli"},
            "AuthMech=7;HTTPPath=cli",
            R"({"faults": [{"method": "ExecuteStatement", "match": "sample", "action": "http_body",)"
            R"( "body": "bad_chunk_size"}]})",
            "execute",
            "08S01",
            "chunk-size line that is not a hexadecimal size"}),
    [](const ::testing::TestParamInfo<BrokenReplyCase>& in_info)
    { return std::string(in_info.param.m_name); });
} // namespace
