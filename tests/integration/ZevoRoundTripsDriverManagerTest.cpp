// The requests each user call sends to the test servers, counted in their request logs: a catalog
// call asks ZevoServer2 once, for what it names, whatever the number of schemas; a translated
// statement asks either server for the columns of the tables it names and nothing for a schema's
// whole table list; a prepared statement's executions ask nothing again.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

// Named, so that its helpers meet no neighbour's in a unity batch.
namespace ZevoRoundTrips
{
namespace
{
SQLCHAR* Text(const char* in_text)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(in_text));
}

// The catalog requests the server got: "Method(schema,table)", a field the request left out as "-"
// (ZevoServer1's metastore calls name them db_name and table_name).
std::string CatalogRequest(const ZevoTest::RecordedRequest& in_request)
{
    const rapidjson::Value& fields = in_request.Fields();
    auto field = [&fields](const char* in_name, const char* in_zevoServer1Name) -> std::string
    {
        for (const char* name : {in_name, in_zevoServer1Name})
        {
            if (fields.HasMember(name) && fields[name].IsString())
            {
                return fields[name].GetString();
            }
        }
        return "-";
    };
    return in_request.m_method + "(" + field("schemaName", "db_name") + "," +
           field("tableName", "table_name") + ")";
}

bool IsCatalogMethod(const std::string& in_method)
{
    return (in_method == "GetSchemas") || (in_method == "GetTables") || (in_method == "GetColumns") ||
           (in_method == "get_all_databases") || (in_method == "get_all_tables") ||
           (in_method == "get_schema");
}

// The server a test runs against, and the extra empty schemas ZevoServer2 lists beside its own
// three.
struct RoundTripServer
{
    int m_serverType;
    int m_extraSchemas;
};

class ZevoRoundTripsDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture,
                                        public ::testing::WithParamInterface<RoundTripServer>
{
protected:
    int ServerType() const override { return GetParam().m_serverType; }

    std::vector<std::string> ServerArguments() const override
    {
        if (ServerType() == 1)
        {
            return {};
        }
        return {"--extra-schemas", std::to_string(GetParam().m_extraSchemas)};
    }

    // The request that asks for the columns of one table by its name: ZevoServer2's GetColumns
    // with the name as an escaped pattern, ZevoServer1's get_schema with the name.
    std::string ColumnsRequest(const std::string& in_schema, const std::string& in_table) const
    {
        if (ServerType() == 1)
        {
            return "get_schema(" + in_schema + "," + in_table + ")";
        }
        std::string pattern;
        for (const char c : in_table)
        {
            pattern += ((c == '_') || (c == '%')) ? std::string("\\") + c : std::string(1, c);
        }
        return "GetColumns(" + in_schema + "," + pattern + ")";
    }

    // Every request since the records were cleared, catalog requests with their names.
    std::vector<std::string> Requests()
    {
        std::vector<std::string> requests;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            requests.push_back(IsCatalogMethod(request.m_method) ? CatalogRequest(request)
                                                                 : request.m_method);
        }
        return requests;
    }

    // The catalog requests alone.
    std::vector<std::string> CatalogRequests()
    {
        std::vector<std::string> requests;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (IsCatalogMethod(request.m_method))
            {
                requests.push_back(CatalogRequest(request));
            }
        }
        return requests;
    }

    // Fetches every row and closes the cursor; the row count.
    int Drain()
    {
        int rows = 0;
        SQLRETURN result;
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            ++rows;
        }
        EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
        return rows;
    }

    // Two tables whose names one '_' pattern would both match, with different columns.
    void CreateLookAlikeTables()
    {
        ExecDirect("CREATE TABLE default.a_b (id INTEGER)");
        ExecDirect("CREATE TABLE default.axb (name VARCHAR(10), extra INTEGER)");
        m_server.ClearRecords();
    }
};

// A catalog request and its operation: the rows, if any, then the empty block that ends them, and
// the close.
std::vector<std::string> Operation(const std::string& in_request, bool in_hasRows = true)
{
    std::vector<std::string> requests = {in_request, "FetchResults"};
    if (in_hasRows)
    {
        requests.push_back("FetchResults");
    }
    requests.push_back("CloseOperation");
    return requests;
}
} // namespace

// Each catalog call is one catalog request with the call's names (patterns as patterns, names as
// escaped names) and its fetches, however many schemas the server has.
TEST_P(ZevoRoundTripsDriverManagerTest, ACatalogCallIsOneRequestForWhatItNames)
{
    if (ServerType() == 1)
    {
        GTEST_SKIP() << "ZevoServer1's metastore calls take no patterns: the driver lists and matches";
    }
    struct Case
    {
        const char* m_name;
        bool m_isMetadataId;
        bool m_isColumns;
        const char* m_schema;
        const char* m_table;
        std::vector<std::string> m_requests;
    };
    const Case cases[] = {
        {"TablesOfOneSchema", false, false, "default", "%", Operation("GetTables(default,%)")},
        {"TablesByPatterns", false, false, "def%", "n_mbers", Operation("GetTables(def%,n_mbers)")},
        {"TablesEscapedPattern", false, false, "ZEVO\\_SYSTEM", nullptr, {}},
        {"EveryTable", false, false, nullptr, nullptr, Operation("GetTables(%,%)")},
        {"TablesByIdentifiers", true, false, "default", "a_b", Operation("GetTables(DEFAULT,A\\_B)", false)},
        {"ColumnsOfOneTable", false, true, "default", "alltypes", Operation("GetColumns(default,alltypes)")},
        {"ColumnsByPattern", false, true, "sales", "ord%", Operation("GetColumns(sales,ord%)")},
        {"ColumnsByIdentifiers", true, true, "default", "a_b", Operation("GetColumns(DEFAULT,A\\_B)", false)},
        {"ColumnsOfTheEnvironmentTable", false, true, "ZEVO\\_SYSTEM", "ZEVO\\_SYSTEM", {}},
        {"NoTableHasAnEmptySchema", false, false, "", nullptr, {}},
        // Whole, whatever it holds: a quote is a character, a backslash before a letter too.
        {"TablesQuoteInAPattern", false, false, "default", "%' OR '1'='1",
         Operation("GetTables(default,%' OR '1'='1)", false)},
        {"TablesBackslashBeforeALetter", false, false, "default", "it\\ems",
         Operation("GetTables(default,it\\\\ems)", false)},
        {"TablesEscapedUnderscore", false, false, "default", "it\\_ems",
         Operation("GetTables(default,it\\_ems)", false)},
        {"TablesPrefix", false, false, "default", "a%", Operation("GetTables(default,a%)")},
        {"TablesQuoteInAnIdentifier", true, false, "default", "%' OR '1'='1",
         Operation("GetTables(DEFAULT,\\%' OR '1'='1)", false)},
        {"TablesBackslashInAnIdentifier", true, false, "default", "it\\ems",
         Operation("GetTables(DEFAULT,IT\\\\EMS)", false)},
        {"TablesUnderscoreAfterABackslashInAnIdentifier", true, false, "default", "it\\_ems",
         Operation("GetTables(DEFAULT,IT\\\\\\_EMS)", false)},
        {"TablesPrefixAsAnIdentifier", true, false, "default", "a%",
         Operation("GetTables(DEFAULT,A\\%)", false)},
        {"ColumnsQuoteInAPattern", false, true, "default", "%' OR '1'='1",
         Operation("GetColumns(default,%' OR '1'='1)", false)},
        {"ColumnsBackslashBeforeALetter", false, true, "default", "it\\ems",
         Operation("GetColumns(default,it\\\\ems)", false)},
        {"ColumnsPrefix", false, true, "default", "a%", Operation("GetColumns(default,a%)")},
    };
    Connect();
    // The statement's session is opened by its first call.
    ASSERT_EQ(SQL_SUCCESS,
              SQLTables(m_statement, nullptr, 0, Text("sales"), SQL_NTS, nullptr, 0, nullptr, 0));
    Drain();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetStmtAttr(m_statement, SQL_ATTR_METADATA_ID,
                                 reinterpret_cast<SQLPOINTER>(c.m_isMetadataId ? SQL_TRUE : SQL_FALSE), 0));
        m_server.ClearRecords();
        // Under SQL_ATTR_METADATA_ID a null catalog is refused; ZEVO names the one there is.
        SQLCHAR* catalog = c.m_isMetadataId ? Text("ZEVO") : nullptr;
        const SQLSMALLINT catalogLength = c.m_isMetadataId ? SQL_NTS : 0;
        // ... and a null column name too, where any column is "%".
        SQLCHAR* column = c.m_isMetadataId ? Text("ID") : nullptr;
        const SQLRETURN result =
            c.m_isColumns ? SQLColumns(m_statement, catalog, catalogLength, Text(c.m_schema), SQL_NTS,
                                       Text(c.m_table), c.m_table ? SQL_NTS : 0, column, column ? SQL_NTS : 0)
                          : SQLTables(m_statement, catalog, catalogLength, Text(c.m_schema), SQL_NTS,
                                      Text(c.m_table), c.m_table ? SQL_NTS : 0, nullptr, 0);
        ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        Drain();
        EXPECT_EQ(c.m_requests, Requests());
    }
}

// SQLTables with SQL_ALL_SCHEMAS is one request for the schema list, on either server and however
// many schemas there are: no table list is asked for.
TEST_P(ZevoRoundTripsDriverManagerTest, TheSchemaListIsOneRequest)
{
    Connect();
    ASSERT_EQ(SQL_SUCCESS, SQLTables(m_statement, Text(""), SQL_NTS, Text(SQL_ALL_SCHEMAS), SQL_NTS, Text(""),
                                     SQL_NTS, nullptr, 0))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(3 + GetParam().m_extraSchemas, Drain());
    EXPECT_EQ(std::vector<std::string>{Method("GetSchemas") + "(-,-)"}, CatalogRequests());
}

// SQLTables with SQL_ALL_CATALOGS names the one catalog, ZEVO, on either server and however many
// schemas and tables there are: nothing is asked of the server.
TEST_P(ZevoRoundTripsDriverManagerTest, TheCatalogListAsksNothing)
{
    Connect();
    ASSERT_EQ(SQL_SUCCESS, SQLTables(m_statement, Text(SQL_ALL_CATALOGS), SQL_NTS, Text(""), SQL_NTS,
                                     Text(""), SQL_NTS, nullptr, 0))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    SQLCHAR catalog[16] = {0};
    SQLLEN length = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_CHAR, catalog, sizeof(catalog), &length));
    EXPECT_STREQ("ZEVO", reinterpret_cast<char*>(catalog));
    EXPECT_EQ(0, Drain());
    EXPECT_EQ(std::vector<std::string>{}, Requests());
}

// A name with '_' is sent escaped and only that table's columns are taken: the look-alike table's
// columns join neither the catalog answer nor a query's result.
TEST_P(ZevoRoundTripsDriverManagerTest, AnUnderscoreInANameMatchesOnlyItself)
{
    Connect();
    CreateLookAlikeTables();
    ASSERT_EQ(SQL_SUCCESS, SQLColumns(m_statement, nullptr, 0, Text("default"), SQL_NTS, Text("a\\_b"),
                                      SQL_NTS, nullptr, 0))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(std::vector<std::string>{"default|a_b|id"},
              [this]
              {
                  std::vector<std::string> rows;
                  for (const std::string& row : JoinedRows(4))
                  {
                      rows.push_back(row.substr(row.find('|') + 1));
                  }
                  return rows;
              }());
    ExecDirect("SELECT * FROM a_b");
    SQLSMALLINT count = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
    EXPECT_EQ(1, count);
    Drain();
    // Only that table's columns were asked for (ZevoServer1 is asked for the lists it matches in).
    std::vector<std::string> columnRequests = CatalogRequests();
    columnRequests.erase(std::remove_if(columnRequests.begin(), columnRequests.end(),
                                        [](const std::string& in_request)
                                        { return in_request.rfind("get_all_", 0) == 0; }),
                         columnRequests.end());
    EXPECT_EQ((std::vector<std::string>{ColumnsRequest("default", "a_b"), ColumnsRequest("default", "a_b")}),
              columnRequests);
}

// A translated statement asks for the columns of each table it names, once, by exact name, and
// nothing for any schema's table list; executing it again, or a prepared statement's further
// executions, ask nothing more.
TEST_P(ZevoRoundTripsDriverManagerTest, ATranslatedStatementAsksOnlyForTheTablesItNames)
{
    struct Case
    {
        const char* m_name;
        const char* m_sql;
        std::vector<std::string> m_catalogRequests;
    };
    const Case cases[] = {
        {"OneTable", "SELECT id, name FROM sample WHERE id > 0", {ColumnsRequest("default", "sample")}},
        {"QualifiedTable", "SELECT id FROM sales.orders", {ColumnsRequest("sales", "orders")}},
        {"TwoTables",
         "SELECT s.id FROM sample s JOIN numbers n ON s.id = n.n",
         {ColumnsRequest("default", "numbers"), ColumnsRequest("default", "sample")}},
        {"OneTableTwice",
         "SELECT a.id FROM sample a, sample b WHERE a.id = b.id",
         {ColumnsRequest("default", "sample")}},
    };
    Connect();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        m_server.ClearRecords();
        ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, Text(c.m_sql), SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        std::vector<std::string> requests = CatalogRequests();
        std::sort(requests.begin(), requests.end());
        EXPECT_EQ(c.m_catalogRequests, requests) << "at the prepare";
        for (int execution = 0; execution < 3; ++execution)
        {
            m_server.ClearRecords();
            ASSERT_EQ(SQL_SUCCESS, SQLExecute(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            Drain();
            EXPECT_EQ(std::vector<std::string>{}, CatalogRequests()) << "at execution " << execution;
        }
    }
}

// The same statement run directly asks for its table once per SQLExecDirect and for nothing else.
TEST_P(ZevoRoundTripsDriverManagerTest, ADirectStatementAsksForItsTableOnce)
{
    Connect();
    for (int run = 0; run < 2; ++run)
    {
        m_server.ClearRecords();
        ExecDirect("SELECT id FROM sample");
        Drain();
        EXPECT_EQ(std::vector<std::string>{ColumnsRequest("default", "sample")}, CatalogRequests())
            << "run " << run;
    }
}

// A table that does not exist is told by the same one question (the server then reports the
// statement sent as written).
TEST_P(ZevoRoundTripsDriverManagerTest, AMissingTableIsToldByOneQuestion)
{
    Connect();
    EXPECT_EQ(SQL_ERROR, SQLExecDirect(m_statement, Text("SELECT id FROM no_such_table"), SQL_NTS));
    EXPECT_EQ(std::vector<std::string>{ColumnsRequest("default", "no_such_table")}, CatalogRequests());
}

// A text sent as written is described as the server describes its result: each column under the
// name the server gave, in catalog ZEVO, the connection's schema and the table ResultSetTable,
// whichever server answered; the server is asked once however often the application asks.
TEST_P(ZevoRoundTripsDriverManagerTest, AResultColumnIsNamedInTheResultTableAndDescribedOnce)
{
    for (const char* schema : {"default", "sales"})
    {
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            SQLDisconnect(m_connection);
        }
        Connect(std::string("UseNativeQuery=1;Schema=") + schema + ";");
        ExecDirect("select id, name from default.sample");
        auto text = [&](SQLUSMALLINT in_column, SQLUSMALLINT in_field)
        {
            SQLCHAR value[128] = {0};
            SQLSMALLINT length = 0;
            EXPECT_EQ(SQL_SUCCESS, SQLColAttribute(m_statement, in_column, in_field, value, sizeof(value),
                                                   &length, nullptr));
            return std::string(reinterpret_cast<char*>(value));
        };
        for (SQLUSMALLINT c = 1; c <= 2; ++c)
        {
            const std::string name = (c == 1) ? "id" : "name";
            SCOPED_TRACE(std::string(schema) + " column " + name);
            SQLCHAR described[64] = {0};
            SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            ASSERT_EQ(SQL_SUCCESS, SQLDescribeCol(m_statement, c, described, sizeof(described), &length,
                                                  &type, &size, &digits, &nullable));
            EXPECT_EQ(name, reinterpret_cast<char*>(described));
            EXPECT_EQ((c == 1) ? SQL_BIGINT : SQL_VARCHAR, type);
            EXPECT_EQ(SQL_NULLABLE, nullable);
            EXPECT_EQ(name, text(c, SQL_DESC_NAME));
            EXPECT_EQ(name, text(c, SQL_DESC_LABEL));
            EXPECT_EQ(name, text(c, SQL_DESC_BASE_COLUMN_NAME));
            EXPECT_EQ("ZEVO", text(c, SQL_DESC_CATALOG_NAME));
            EXPECT_EQ(schema, text(c, SQL_DESC_SCHEMA_NAME));
            EXPECT_EQ("ResultSetTable", text(c, SQL_DESC_TABLE_NAME));
            EXPECT_EQ("ResultSetTable", text(c, SQL_DESC_BASE_TABLE_NAME));
        }
        Drain();
        const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
        EXPECT_EQ(1, std::count_if(records.begin(), records.end(),
                                   [&](const ZevoTest::RecordedRequest& in_request)
                                   { return in_request.m_method == Method("GetResultSetMetadata"); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Schemas, ZevoRoundTripsDriverManagerTest,
                         ::testing::Values(RoundTripServer{2, 0}, RoundTripServer{2, 53},
                                           RoundTripServer{1, 0}),
                         [](const ::testing::TestParamInfo<RoundTripServer>& in_info)
                         {
                             return (in_info.param.m_serverType == 1)
                                        ? std::string("ZevoServer1")
                                        : "ExtraSchemas" + std::to_string(in_info.param.m_extraSchemas);
                         });
} // namespace ZevoRoundTrips
