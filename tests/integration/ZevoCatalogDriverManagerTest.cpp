// Catalog functions through unixODBC against the test ZevoServer2: the Zevo tables and types.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using ZevoDriverManager::NULL_TEXT;

// A text argument of a catalog function: null stands for a null pointer.
SQLCHAR* Text(const char* in_text)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(in_text));
}

class ZevoCatalogDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    // Disconnects when connected, sets the server's script and connects again with the settings.
    void Reconnect(const std::string& in_script, const std::string& in_settings = "")
    {
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            SQLDisconnect(m_connection);
        }
        m_server.WriteScript(in_script);
        Connect(in_settings);
    }

    // The result's column count.
    SQLSMALLINT ColumnCount()
    {
        SQLSMALLINT count = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
        return count;
    }

    std::vector<std::string> Tables(const char* in_catalog, const char* in_schema, const char* in_table,
                                    const char* in_types)
    {
        const SQLRETURN result = SQLTables(m_statement, Text(in_catalog), SQL_NTS, Text(in_schema), SQL_NTS,
                                           Text(in_table), SQL_NTS, Text(in_types), SQL_NTS);
        EXPECT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        return SQL_SUCCEEDED(result) ? JoinedRows(5) : std::vector<std::string>{"failed"};
    }

    std::vector<std::string> Columns(const char* in_catalog, const char* in_schema, const char* in_table,
                                     const char* in_column)
    {
        const SQLRETURN result = SQLColumns(m_statement, Text(in_catalog), SQL_NTS, Text(in_schema), SQL_NTS,
                                            Text(in_table), SQL_NTS, Text(in_column), SQL_NTS);
        EXPECT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        if (!SQL_SUCCEEDED(result))
        {
            return {"failed"};
        }
        EXPECT_EQ(19, ColumnCount());
        return JoinedRows(18);
    }

    // Tables a pattern read wrongly would mix up: a backslash before a letter, an underscore, and
    // the names either would be read as. Then SQLTables and SQLColumns in schema default, with
    // SQL_ATTR_METADATA_ID off and on: the escape stands before '%', '_' or itself only, before
    // anything else it is a character of the name; a quote is a character like any other.
    void ExpectPatternsAreReadWhole()
    {
        // The tables are made as the server itself names them.
        Connect("UseNativeQuery=1;");
        for (const char* name : {"it\\ems", "items", "it_ems", "itxems"})
        {
            ExecDirect(std::string("CREATE TABLE `") + name + "` (id INT)");
        }
        struct Case
        {
            bool m_isMetadataId;
            const char* m_table;
            std::vector<std::string> m_names;
        };
        const Case cases[] = {
            {false, "it\\ems", {"it\\ems"}},
            {false, "it\\_ems", {"it_ems"}},
            {false, "it_ems", {"it\\ems", "it_ems", "itxems"}},
            {false, "it\\\\ems", {"it\\ems"}},
            {false, "%' OR '1'='1", {}},
            {false, "it%", {"it\\ems", "it_ems", "items", "itxems"}},
            {true, "IT\\EMS", {"it\\ems"}},
            {true, "it_ems", {"it_ems"}},
            {true, "%' OR '1'='1", {}},
            {true, "it%", {}},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.m_isMetadataId ? "identifier " : "pattern ") + c.m_table);
            ASSERT_EQ(SQL_SUCCESS,
                      SQLSetStmtAttr(m_statement, SQL_ATTR_METADATA_ID,
                                     reinterpret_cast<SQLPOINTER>(c.m_isMetadataId ? SQL_TRUE : SQL_FALSE),
                                     0));
            // Under SQL_ATTR_METADATA_ID a null catalog or column name is refused.
            const char* catalog = c.m_isMetadataId ? "ZEVO" : nullptr;
            std::vector<std::string> expected;
            for (const std::string& name : c.m_names)
            {
                expected.push_back("ZEVO|default|" + name + "|TABLE|" + NULL_TEXT);
            }
            EXPECT_EQ(expected, Tables(catalog, "default", c.m_table, nullptr));
            // The same names in wide text.
            std::u16string wideCatalog = ZevoDriverManager::U(catalog ? catalog : "");
            std::u16string wideSchema = ZevoDriverManager::U("default");
            std::u16string wideTable = ZevoDriverManager::U(c.m_table);
            ASSERT_EQ(SQL_SUCCESS,
                      SQLTablesW(m_statement,
                                 catalog ? reinterpret_cast<SQLWCHAR*>(wideCatalog.data()) : nullptr, SQL_NTS,
                                 reinterpret_cast<SQLWCHAR*>(wideSchema.data()), SQL_NTS,
                                 reinterpret_cast<SQLWCHAR*>(wideTable.data()), SQL_NTS, nullptr, 0))
                << Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_EQ(expected, JoinedRows(5)) << "wide";
            std::vector<std::string> columns;
            for (const std::string& row :
                 Columns(catalog, "default", c.m_table, c.m_isMetadataId ? "ID" : "%"))
            {
                columns.push_back(row.substr(0, row.find("|id|")));
            }
            std::vector<std::string> tables;
            for (const std::string& name : c.m_names)
            {
                tables.push_back("ZEVO|default|" + name);
            }
            EXPECT_EQ(tables, columns);
        }
    }

    // The remote calls of the server's record, without the statement's session set-up.
    std::vector<std::string> Methods()
    {
        std::vector<std::string> methods;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            methods.push_back(request.m_method);
        }
        return methods;
    }
};

// One SQLColumns row as the driver describes a column: the names, then DATA_TYPE, TYPE_NAME,
// COLUMN_SIZE, BUFFER_LENGTH, DECIMAL_DIGITS, NUM_PREC_RADIX, NULLABLE 1, REMARKS and COLUMN_DEF
// NULL, SQL_DATA_TYPE, SQL_DATETIME_SUB, CHAR_OCTET_LENGTH, ORDINAL_POSITION, IS_NULLABLE "YES".
struct ColumnRow
{
    std::string m_table;
    std::string m_column;
    std::string m_type;
    std::string m_typeName;
    std::string m_size;
    std::string m_bufferLength;
    std::string m_digits;
    std::string m_radix;
    std::string m_sqlDataType;
    std::string m_datetimeSub;
    std::string m_octetLength;
    int m_position;

    std::string Text() const
    {
        return "ZEVO|" + m_table + "|" + m_column + "|" + m_type + "|" + m_typeName + "|" + m_size + "|" +
               m_bufferLength + "|" + m_digits + "|" + m_radix + "|1|" + NULL_TEXT + "|" + NULL_TEXT + "|" +
               m_sqlDataType + "|" + m_datetimeSub + "|" + m_octetLength + "|" + std::to_string(m_position) +
               "|YES";
    }
};

std::vector<std::string> Texts(const std::vector<ColumnRow>& in_rows)
{
    std::vector<std::string> texts;
    for (const ColumnRow& row : in_rows)
    {
        texts.push_back(row.Text());
    }
    return texts;
}

// The columns of default.alltypes as the driver describes them with the sizes given.
std::vector<ColumnRow> AllTypesColumns(const std::string& in_stringLength, const std::string& in_binaryLength,
                                       const std::string& in_decimalScale)
{
    const std::string t = "default|alltypes";
    const std::string n = NULL_TEXT;
    const std::string& s = in_stringLength;
    return {
        {t, "c_boolean", "-7", "BOOLEAN", "1", "1", n, n, "-7", n, n, 1},
        {t, "c_tinyint", "-6", "TINYINT", "3", "1", "0", "10", "-6", n, n, 2},
        {t, "c_smallint", "5", "SMALLINT", "5", "2", "0", "10", "5", n, n, 3},
        {t, "c_int", "4", "INT", "10", "4", "0", "10", "4", n, n, 4},
        {t, "c_bigint", "-5", "BIGINT", "19", "20", "0", "10", "-5", n, n, 5},
        {t, "c_float", "7", "FLOAT", "7", "4", n, "10", "7", n, n, 6},
        {t, "c_double", "8", "DOUBLE", "15", "8", n, "10", "8", n, n, 7},
        {t, "c_string", "12", "STRING", s, s, n, n, "12", n, s, 8},
        {t, "c_varchar", "12", "STRING", s, s, n, n, "12", n, s, 9},
        {t, "c_char", "12", "STRING", s, s, n, n, "12", n, s, 10},
        {t, "c_decimal", "3", "DECIMAL", "38", "40", in_decimalScale, "10", "3", n, n, 11},
        {t, "c_date", "93", "TIMESTAMP", "26", "16", "6", n, "9", "3", n, 12},
        {t, "c_timestamp", "93", "TIMESTAMP", "26", "16", "6", n, "9", "3", n, 13},
        {t, "c_binary", "-3", "BINARY", in_binaryLength, in_binaryLength, n, n, "-3", n, in_binaryLength, 14},
    };
}
} // namespace

// SQLTables gives the whole rows of every Zevo table in catalog ZEVO, the environment table
// ZEVO_SYSTEM.ZEVO_SYSTEM included, sorted by type, catalog, schema and name.
TEST_F(ZevoCatalogDriverManagerTest, TablesListsTheZevoTablesOfEverySchema)
{
    Connect();
    const std::string n = NULL_TEXT;
    EXPECT_EQ((std::vector<std::string>{"ZEVO|ZEVO_SYSTEM|ZEVO_SYSTEM|TABLE|" + n,
                                        "ZEVO|default|alltypes|TABLE|" + n, "ZEVO|default|numbers|TABLE|" + n,
                                        "ZEVO|default|sample|TABLE|" + n, "ZEVO|sales|orders|TABLE|" + n}),
              Tables(nullptr, nullptr, nullptr, nullptr));
}

// Catalog, schema and table arguments are search patterns (case-sensitive, with the backslash as
// escape); the table types are a list of names, quoted or not, compared without case.
TEST_F(ZevoCatalogDriverManagerTest, TablesFiltersByPatternsAndTableTypes)
{
    struct Case
    {
        const char* m_catalog;
        const char* m_schema;
        const char* m_table;
        const char* m_types;
        std::vector<std::string> m_tables;
    };
    const std::vector<std::string> all = {"ZEVO_SYSTEM.ZEVO_SYSTEM", "default.alltypes", "default.numbers",
                                          "default.sample", "sales.orders"};
    const Case cases[] = {
        {"ZEVO", "%", "%", nullptr, all},
        {"Z%", nullptr, nullptr, nullptr, all},
        {"zevo", nullptr, nullptr, nullptr, {}},
        {"OTHER", nullptr, nullptr, nullptr, {}},
        {nullptr, "def%", "%m%", nullptr, {"default.numbers", "default.sample"}},
        {nullptr, "sales", nullptr, nullptr, {"sales.orders"}},
        {nullptr, "SALES", nullptr, nullptr, {}},
        {nullptr, nullptr, "n_mbers", nullptr, {"default.numbers"}},
        {nullptr, nullptr, "orders", nullptr, {"sales.orders"}},
        {nullptr, "ZEVO\\_SYSTEM", nullptr, nullptr, {"ZEVO_SYSTEM.ZEVO_SYSTEM"}},
        {nullptr, "ZEVO\\%", nullptr, nullptr, {}},
        {nullptr, nullptr, nullptr, "TABLE", all},
        {nullptr, nullptr, nullptr, "'TABLE'", all},
        {nullptr, nullptr, nullptr, "table", all},
        {nullptr, nullptr, nullptr, "TABLE,VIEW", all},
        {nullptr, nullptr, nullptr, "'VIEW', 'TABLE'", all},
        {nullptr, nullptr, nullptr, "%", all},
        {nullptr, nullptr, nullptr, "VIEW", {}},
        {nullptr, nullptr, nullptr, "'SYSTEM TABLE'", {}},
        {nullptr, "sales", nullptr, "VIEW,TABLE", {"sales.orders"}},
    };
    Connect();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_catalog ? c.m_catalog : "<null>") + " " +
                     (c.m_schema ? c.m_schema : "<null>") + " " + (c.m_table ? c.m_table : "<null>") + " " +
                     (c.m_types ? c.m_types : "<null>"));
        std::vector<std::string> tables;
        for (const std::string& row : Tables(c.m_catalog, c.m_schema, c.m_table, c.m_types))
        {
            // catalog|schema|table|type|remarks -> schema.table
            const std::size_t first = row.find('|');
            const std::size_t second = row.find('|', first + 1);
            const std::size_t third = row.find('|', second + 1);
            tables.push_back(row.substr(first + 1, second - first - 1) + "." +
                             row.substr(second + 1, third - second - 1));
        }
        EXPECT_EQ(c.m_tables, tables);
    }
}

// The three enumerations of SQLTables: every catalog, every schema, every table type; the other
// columns are NULL and the rows are sorted by the enumerated column.
TEST_F(ZevoCatalogDriverManagerTest, TablesEnumeratesCatalogsSchemasAndTableTypes)
{
    struct Case
    {
        const char* m_catalog;
        const char* m_schema;
        const char* m_types;
        std::vector<std::string> m_rows;
    };
    const std::string n = NULL_TEXT;
    const std::string nulls = n + "|" + n;
    const Case cases[] = {
        {SQL_ALL_CATALOGS, "", nullptr, {"ZEVO|" + n + "|" + nulls + "|" + n}},
        {"",
         SQL_ALL_SCHEMAS,
         nullptr,
         {n + "|ZEVO_SYSTEM|" + nulls + "|" + n, n + "|default|" + nulls + "|" + n,
          n + "|sales|" + nulls + "|" + n}},
        {"",
         "",
         SQL_ALL_TABLE_TYPES,
         {nulls + "|" + n + "|SYSTEM TABLE|" + n, nulls + "|" + n + "|TABLE|" + n,
          nulls + "|" + n + "|VIEW|" + n}},
    };
    Connect();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_catalog) + " " + c.m_schema);
        EXPECT_EQ(c.m_rows, Tables(c.m_catalog, c.m_schema, "", c.m_types));
    }
}

// SQLColumns describes every Zevo type of default.alltypes from the JDBC codes the server reports,
// with the sizes of the connection's settings, in ordinal order.
TEST_F(ZevoCatalogDriverManagerTest, ColumnsDescribesEveryZevoType)
{
    struct Case
    {
        const char* m_settings;
        const char* m_stringLength;
        const char* m_binaryLength;
        const char* m_decimalScale;
    };
    for (const Case& c :
         {Case{"", "255", "32767", "10"},
          Case{"DefaultStringColumnLength=100;BinaryColumnLength=50;DecimalColumnScale=4", "100", "50", "4"}})
    {
        SCOPED_TRACE(c.m_settings);
        Reconnect(R"({"version": "0.12.0"})", c.m_settings);
        EXPECT_EQ(Texts(AllTypesColumns(c.m_stringLength, c.m_binaryLength, c.m_decimalScale)),
                  Columns(nullptr, "default", "alltypes", nullptr));
    }
}

// Every JDBC code maps onto the ODBC type the client's table gives; a code outside it is a string.
TEST_F(ZevoCatalogDriverManagerTest, ColumnsMapsTheServersJdbcCodes)
{
    struct Case
    {
        int m_jdbc;
        const char* m_type;
        const char* m_typeName;
    };
    const Case cases[] = {
        {2004, "-3", "BINARY"},  {-4, "-3", "BINARY"},    {-3, "-3", "BINARY"},    {-2, "-3", "BINARY"},
        {91, "93", "TIMESTAMP"}, {92, "93", "TIMESTAMP"}, {93, "93", "TIMESTAMP"}, {6, "7", "FLOAT"},
        {7, "7", "FLOAT"},       {16, "-7", "BOOLEAN"},   {-7, "-7", "BOOLEAN"},   {2, "12", "STRING"},
        {1, "12", "STRING"},     {2003, "12", "STRING"},  {1111, "12", "STRING"},  {12345, "12", "STRING"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_jdbc);
        Reconnect(R"({"version": "0.12.0", "column_codes": {"c_binary": )" + std::to_string(c.m_jdbc) + "}}");
        const std::vector<std::string> rows = Columns(nullptr, "default", "alltypes", "c\\_binary");
        ASSERT_EQ(1u, rows.size());
        EXPECT_THAT(rows[0], ::testing::StartsWith(std::string("ZEVO|default|alltypes|c_binary|") + c.m_type +
                                                   "|" + c.m_typeName + "|"));
    }
}

// Table and column patterns choose the columns; the rows come sorted by table, then position.
TEST_F(ZevoCatalogDriverManagerTest, ColumnsFiltersByPatterns)
{
    Connect();
    const std::string n = NULL_TEXT;
    std::vector<ColumnRow> all = AllTypesColumns("255", "32767", "10");
    EXPECT_EQ(Texts({all[0], all[4], all[13]}), Columns(nullptr, "def%", "all%", "c\\_b%"));
    EXPECT_EQ(
        (std::vector<std::string>{
            ColumnRow{"default|numbers", "n", "-5", "BIGINT", "19", "20", "0", "10", "-5", n, n, 1}.Text(),
            ColumnRow{"default|sample", "name", "12", "STRING", "255", "255", n, n, "12", n, "255", 2}
                .Text()}),
        Columns(nullptr, nullptr, "%", "n%"));
    EXPECT_EQ(std::vector<std::string>{}, Columns(nullptr, "default", "ALLTYPES", nullptr));
    EXPECT_EQ(std::vector<std::string>{}, Columns("OTHER", "default", "alltypes", nullptr));
}

// The environment table's two columns come from the driver itself: named without a wildcard, no
// GetColumns reaches the server; as a pattern ('_' matches any character, so other schemas may
// match) the server is asked for the others, and the environment table's rows are the same.
TEST_F(ZevoCatalogDriverManagerTest, ColumnsOfTheEnvironmentTableNeedNoServer)
{
    Connect();
    const std::string n = NULL_TEXT;
    const std::string t = "ZEVO_SYSTEM|ZEVO_SYSTEM";
    const std::vector<std::string> rows = {
        ColumnRow{t, "ENVKEY", "12", "STRING", "255", "255", n, n, "12", n, "255", 1}.Text(),
        ColumnRow{t, "ENVVALUE", "12", "STRING", "255", "255", n, n, "12", n, "255", 2}.Text()};
    EXPECT_EQ(rows, Columns(nullptr, "ZEVO\\_SYSTEM", "ZEVO\\_SYSTEM", nullptr));
    EXPECT_THAT(Methods(), ::testing::Not(::testing::Contains("GetColumns")));
    EXPECT_EQ(rows, Columns(nullptr, "ZEVO_SYSTEM", "ZEVO_SYSTEM", nullptr));
}

// Zevo tables have neither primary keys nor indexes nor a row count: SQLPrimaryKeys and
// SQLStatistics give their columns and no rows without a request to the server (a table that does
// not exist has none either). A table of another catalog, or of none, gives no rows, not an error.
TEST_F(ZevoCatalogDriverManagerTest, PrimaryKeysAndStatisticsOfZevoTablesAreEmpty)
{
    struct Case
    {
        const char* m_catalog;
        const char* m_schema;
        const char* m_table;
    };
    const Case cases[] = {
        {nullptr, "default", "alltypes"}, {"zevo", "ZEVO_SYSTEM", "ZEVO_SYSTEM"},
        {nullptr, "default", "ghost"},    {"OTHER", "default", "alltypes"},
        {"", "default", "alltypes"},
    };
    Connect();
    const std::vector<std::string> connected = Methods();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_catalog ? c.m_catalog : "<null>") + " " + c.m_schema + " " + c.m_table);
        ASSERT_EQ(SQL_SUCCESS, SQLPrimaryKeys(m_statement, Text(c.m_catalog), SQL_NTS, Text(c.m_schema),
                                              SQL_NTS, Text(c.m_table), SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(6, ColumnCount());
        EXPECT_EQ(std::vector<std::string>{}, JoinedRows(6));
        for (SQLUSMALLINT unique : {SQL_INDEX_ALL, SQL_INDEX_UNIQUE})
        {
            ASSERT_EQ(SQL_SUCCESS, SQLStatistics(m_statement, Text(c.m_catalog), SQL_NTS, Text(c.m_schema),
                                                 SQL_NTS, Text(c.m_table), SQL_NTS, unique, SQL_QUICK))
                << Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_EQ(13, ColumnCount());
            EXPECT_EQ(std::vector<std::string>{}, JoinedRows(13));
        }
    }
    EXPECT_EQ(connected, Methods());

    // Both need a table name.
    EXPECT_EQ(SQL_ERROR, SQLPrimaryKeys(m_statement, nullptr, 0, Text("default"), SQL_NTS, nullptr, 0));
    EXPECT_EQ("HY009", State());
    EXPECT_EQ(SQL_ERROR, SQLStatistics(m_statement, nullptr, 0, Text("default"), SQL_NTS, nullptr, 0,
                                       SQL_INDEX_ALL, SQL_QUICK));
    EXPECT_EQ("HY009", State());
}

// Zevo functions ("SHOW FUNCTIONS", asked once) are procedures of catalog ZEVO with an empty
// schema, sorted by name; they have neither parameters nor result columns.
TEST_F(ZevoCatalogDriverManagerTest, ProceduresAreTheZevoFunctions)
{
    struct Case
    {
        const char* m_schema;
        const char* m_name;
        std::vector<std::string> m_names;
    };
    const std::vector<std::string> all = {"abs", "concat", "count", "lower", "max",
                                          "min", "substr", "sum",   "upper"};
    const Case cases[] = {
        {nullptr, nullptr, all},   {"%", "%", all},      {"", "s%", {"substr", "sum"}},
        {nullptr, "m_n", {"min"}}, {nullptr, "MIN", {}}, {"default", "%", {}},
    };
    Connect();
    const std::string n = NULL_TEXT;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_schema ? c.m_schema : "<null>") + " " +
                     (c.m_name ? c.m_name : "<null>"));
        ASSERT_EQ(SQL_SUCCESS,
                  SQLProcedures(m_statement, nullptr, 0, Text(c.m_schema), SQL_NTS, Text(c.m_name), SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(8, ColumnCount());
        std::vector<std::string> expected;
        for (const std::string& name : c.m_names)
        {
            expected.push_back("ZEVO||" + name + "|-1|-1|-1|" + n + "|1");
        }
        EXPECT_EQ(expected, JoinedRows(8));
    }
    for (const char* column : {"%", static_cast<const char*>(nullptr)})
    {
        ASSERT_EQ(SQL_SUCCESS, SQLProcedureColumns(m_statement, nullptr, 0, nullptr, 0, Text("%"), SQL_NTS,
                                                   Text(column), SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(21, ColumnCount());
        EXPECT_EQ(std::vector<std::string>{}, JoinedRows(21));
    }
    int functionQueries = 0;
    for (const std::string& call : m_server.Summary())
    {
        functionQueries += (call == "ExecuteStatement:SHOW FUNCTIONS") ? 1 : 0;
    }
    EXPECT_EQ(1, functionQueries);
}

TEST_F(ZevoCatalogDriverManagerTest, TypeInfoListsTheZevoTypes)
{
    Connect();
    ASSERT_TRUE(SQL_SUCCEEDED(SQLGetTypeInfo(m_statement, SQL_ALL_TYPES)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    std::vector<std::string> names;
    while (SQL_SUCCEEDED(SQLFetch(m_statement)))
    {
        names.push_back(CharData(1));
    }
    EXPECT_THAT(names, ::testing::IsSupersetOf({"BOOLEAN", "INT", "STRING"}))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
}

// The server's version, read from its "set -v" settings at connect, decides SQL_DBMS_VER and which
// types SQLGetTypeInfo lists: BINARY, DECIMAL and TIMESTAMP only from 0.12 on; a version the driver
// cannot read counts as 0.7.0.
TEST_F(ZevoCatalogDriverManagerTest, TheServersVersionDecidesTheDbmsVersionAndTheTypes)
{
    struct Case
    {
        const char* m_jarVersion;
        const char* m_dbmsVersion;
        std::size_t m_types;
    };
    for (const Case& c : {Case{"0.12.0", "0.12.0", 11}, Case{"snapshot", "0.7.0", 8}})
    {
        SCOPED_TRACE(c.m_jarVersion);
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            SQLDisconnect(m_connection);
        }
        m_server.WriteScript(std::string(R"({"version": ")") + c.m_jarVersion + "\"}");
        Connect();
        SQLCHAR version[32] = {0};
        SQLSMALLINT length = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, SQL_DBMS_VER, version, sizeof(version), &length));
        EXPECT_EQ(c.m_dbmsVersion, std::string(reinterpret_cast<char*>(version)));

        ASSERT_TRUE(SQL_SUCCEEDED(SQLGetTypeInfo(m_statement, SQL_ALL_TYPES)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        std::vector<std::string> names;
        while (SQL_SUCCEEDED(SQLFetch(m_statement)))
        {
            names.push_back(CharData(1));
        }
        EXPECT_EQ(c.m_types, names.size()) << ::testing::PrintToString(names);
        const bool isTwelve = (11 == c.m_types);
        for (const char* newer : {"BINARY", "DECIMAL", "TIMESTAMP"})
        {
            EXPECT_EQ(isTwelve, std::find(names.begin(), names.end(), newer) != names.end()) << newer;
        }
        ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    }
}

// SQLGetTypeInfo: whole rows sorted by DATA_TYPE then TYPE_NAME, the string and binary sizes from
// the settings, the three newer types only from 0.12 on; the data-type argument chooses one type,
// an ODBC 2 timestamp code counting as the ODBC 3 one.
TEST_F(ZevoCatalogDriverManagerTest, TypeInfoGivesWholeRowsOfTheServersTypes)
{
    const std::string n = NULL_TEXT;
    // TYPE_NAME|DATA_TYPE|COLUMN_SIZE|LITERAL_PREFIX|LITERAL_SUFFIX|CREATE_PARAMS|NULLABLE|
    // CASE_SENSITIVE|SEARCHABLE|UNSIGNED_ATTRIBUTE|FIXED_PREC_SCALE|AUTO_UNIQUE_VALUE|LOCAL_TYPE_NAME|
    // MINIMUM_SCALE|MAXIMUM_SCALE|SQL_DATA_TYPE|SQL_DATETIME_SUB|NUM_PREC_RADIX|INTERVAL_PRECISION
    const std::string boolean = "BOOLEAN|-7|1|" + n + "|" + n + "|" + n + "|1|0|2|" + n + "|0|" + n +
                                "|BOOLEAN|0|0|-7|" + n + "|" + n + "|" + n;
    auto integer = [&](const std::string& in_name, const std::string& in_type, const std::string& in_size)
    {
        return in_name + "|" + in_type + "|" + in_size + "|" + n + "|" + n + "|" + n + "|1|0|2|0|0|" + n +
               "|" + in_name + "|0|0|" + in_type + "|" + n + "|10|" + n;
    };
    auto approximate = [&](const std::string& in_name, const std::string& in_type, const std::string& in_size)
    {
        return in_name + "|" + in_type + "|" + in_size + "|" + n + "|" + n + "|" + n + "|1|0|2|0|0|" + n +
               "|" + in_name + "|" + n + "|" + n + "|" + in_type + "|" + n + "|10|" + n;
    };
    const std::string binary = "BINARY|-3|50|0x|" + n + "|max length|1|0|0|" + n + "|0|" + n + "|BINARY|" +
                               n + "|" + n + "|-3|" + n + "|" + n + "|" + n;
    const std::string decimal = "DECIMAL|3|38|" + n + "|" + n + "|precision,scale|1|0|2|0|0|" + n +
                                "|DECIMAL|0|38|3|" + n + "|10|" + n;
    const std::string string = "STRING|12|100|'|'|max length|1|1|3|" + n + "|0|" + n + "|STRING|" + n + "|" +
                               n + "|12|" + n + "|" + n + "|" + n;
    const std::string timestamp =
        "TIMESTAMP|93|29|'|'|" + n + "|1|0|3|" + n + "|0|" + n + "|TIMESTAMP|0|0|9|3|" + n + "|" + n;
    const std::vector<std::string> old = {boolean,
                                          integer("TINYINT", "-6", "3"),
                                          integer("BIGINT", "-5", "19"),
                                          integer("INT", "4", "10"),
                                          integer("SMALLINT", "5", "5"),
                                          approximate("FLOAT", "7", "7"),
                                          approximate("DOUBLE", "8", "15"),
                                          string};
    const std::vector<std::string> twelve = {boolean,
                                             integer("TINYINT", "-6", "3"),
                                             integer("BIGINT", "-5", "19"),
                                             binary,
                                             decimal,
                                             integer("INT", "4", "10"),
                                             integer("SMALLINT", "5", "5"),
                                             approximate("FLOAT", "7", "7"),
                                             approximate("DOUBLE", "8", "15"),
                                             string,
                                             timestamp};
    struct Case
    {
        const char* m_version;
        SQLSMALLINT m_dataType;
        std::vector<std::string> m_rows;
    };
    const Case cases[] = {
        {"0.7.0", SQL_ALL_TYPES, old},
        {"0.7.0", SQL_TYPE_TIMESTAMP, {}},
        {"0.7.0", SQL_DECIMAL, {}},
        {"0.7.0", SQL_INTEGER, {integer("INT", "4", "10")}},
        {"0.12.0", SQL_ALL_TYPES, twelve},
        {"0.12.0", SQL_TYPE_TIMESTAMP, {timestamp}},
        {"0.12.0", SQL_TIMESTAMP, {timestamp}},
        {"0.12.0", SQL_VARBINARY, {binary}},
        {"0.12.0", SQL_BINARY, {}},
        {"0.12.0", SQL_WVARCHAR, {}},
        {"0.12.0", SQL_VARCHAR, {string}},
    };
    std::string connectedVersion;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_version) + " " + std::to_string(c.m_dataType));
        if (connectedVersion != c.m_version)
        {
            Reconnect(std::string(R"({"version": ")") + c.m_version + "\"}",
                      "DefaultStringColumnLength=100;BinaryColumnLength=50");
            connectedVersion = c.m_version;
        }
        ASSERT_EQ(SQL_SUCCESS, SQLGetTypeInfo(m_statement, c.m_dataType))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(c.m_rows, JoinedRows(19));
    }
}

// Under SQL_ATTR_METADATA_ID the arguments are identifiers: compared without case, quotes removed,
// "%" and "_" taken literally, and a null catalog is refused.
TEST_F(ZevoCatalogDriverManagerTest, TablesTakesIdentifiersUnderMetadataId)
{
    struct Case
    {
        const char* m_catalog;
        const char* m_schema;
        const char* m_table;
        std::vector<std::string> m_tables;
    };
    const std::string n = NULL_TEXT;
    const Case cases[] = {
        {"zevo", "SALES", "\"Orders\"", {"ZEVO|sales|orders|TABLE|" + n}},
        {"ZEVO", "default", "NUMBERS  ", {"ZEVO|default|numbers|TABLE|" + n}},
        {"ZEVO", "zevo_system", "Zevo_System", {"ZEVO|ZEVO_SYSTEM|ZEVO_SYSTEM|TABLE|" + n}},
        {"ZEVO", "%", "%", {}},
        {"ZEVO", "default", "n_mbers", {}},
    };
    Connect();
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_METADATA_ID, reinterpret_cast<SQLPOINTER>(SQL_TRUE), 0));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_catalog) + " " + c.m_schema + " " + c.m_table);
        EXPECT_EQ(c.m_tables, Tables(c.m_catalog, c.m_schema, c.m_table, nullptr));
    }
    EXPECT_EQ(SQL_ERROR, SQLTables(m_statement, nullptr, 0, Text("SALES"), SQL_NTS, Text("ORDERS"), SQL_NTS,
                                   nullptr, 0));
    EXPECT_EQ("HY009", State());
}

TEST_F(ZevoCatalogDriverManagerTest, APatternOrANameIsReadWholeAsOdbcDefinesIt)
{
    ExpectPatternsAreReadWhole();
}

// A catalog request the server refuses (also on the client's second try in a new session) fails the
// catalog function with the server's text; the statement stays usable and the next call asks again.
TEST_F(ZevoCatalogDriverManagerTest, ARefusedCatalogRequestFailsTheCallAndIsAskedAgainNextTime)
{
    // A catalog request is asked once more in a new session before the failure is reported; a
    // statement the server refused is never sent again.
    struct Case
    {
        const char* m_method;
        const char* m_match;
        std::function<SQLRETURN(SQLHSTMT)> m_call;
        std::size_t m_rows;
        const char* m_tries;
    };
    const Case cases[] = {
        {"GetTables", "",
         [](SQLHSTMT in_statement)
         { return SQLTables(in_statement, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0); },
         5, "2"},
        {"GetTables", "",
         [](SQLHSTMT in_statement)
         { return SQLTables(in_statement, nullptr, 0, Text("sales"), SQL_NTS, nullptr, 0, nullptr, 0); },
         1, "2"},
        {"GetColumns", "",
         [](SQLHSTMT in_statement) {
             return SQLColumns(in_statement, nullptr, 0, Text("sales"), SQL_NTS, Text("orders"), SQL_NTS,
                               nullptr, 0);
         },
         2, "2"},
        {"ExecuteStatement", "SHOW FUNCTIONS",
         [](SQLHSTMT in_statement)
         { return SQLProcedures(in_statement, nullptr, 0, nullptr, 0, Text("sum"), SQL_NTS); },
         1, "1"},
    };
    // The server counts a fault's uses by its text: each case's has an id of its own.
    int id = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_method);
        Reconnect(std::string(R"({"version": "0.12.0", "faults": [{"id": ")") + std::to_string(++id) +
                  R"(", "method": ")" + c.m_method + R"(", "match": ")" + c.m_match + R"(", "times": )" +
                  c.m_tries +
                  R"(, "action": "status", "status_code": 3, "error_message": "no catalog today"}]})");
        ASSERT_EQ(SQL_ERROR, c.m_call(m_statement));
        EXPECT_EQ("HY000", State());
        EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, m_statement), ::testing::HasSubstr("no catalog today"));
        ASSERT_EQ(SQL_SUCCESS, c.m_call(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(c.m_rows, JoinedRows(1).size());
    }
}

// An ODBC 2 application gets the timestamp code 11 from SQLColumns as from SQLGetTypeInfo, and so the
// Zevo type name TIMESTAMP.
TEST_F(ZevoCatalogDriverManagerTest, AnOdbc2ApplicationGetsTheOdbc2TimestampCode)
{
    SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    m_connection = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION,
                                         reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC2), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection));
    Reconnect(R"({"version": "0.12.0"})");
    const std::string n = NULL_TEXT;
    const std::string t = "default|alltypes";
    EXPECT_EQ(
        (std::vector<std::string>{
            ColumnRow{t, "c_date", "11", "TIMESTAMP", "26", "16", "6", n, "9", "3", n, 12}.Text(),
            ColumnRow{t, "c_timestamp", "11", "TIMESTAMP", "26", "16", "6", n, "9", "3", n, 13}.Text()}),
        Columns(nullptr, "default", "alltypes", "c\\_%t%e%"));
    ASSERT_EQ(SQL_SUCCESS, SQLGetTypeInfo(m_statement, SQL_TIMESTAMP))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(std::vector<std::string>{"TIMESTAMP|11"}, JoinedRows(2));
}

namespace
{
// The same catalog functions over a ZevoServer1, whose metastore calls give the names and whose
// Zevo type names give the column types.
class ZevoServer1CatalogDriverManagerTest : public ZevoCatalogDriverManagerTest
{
protected:
    int ServerType() const override { return 1; }
};
} // namespace

TEST_F(ZevoServer1CatalogDriverManagerTest, TablesColumnsAndTypesComeFromTheMetastore)
{
    Reconnect(R"({"version": "0.12.0"})",
              "DefaultStringColumnLength=100;BinaryColumnLength=50;DecimalColumnScale=4");
    const std::string n = NULL_TEXT;
    EXPECT_EQ((std::vector<std::string>{"ZEVO|ZEVO_SYSTEM|ZEVO_SYSTEM|TABLE|" + n,
                                        "ZEVO|default|alltypes|TABLE|" + n, "ZEVO|default|numbers|TABLE|" + n,
                                        "ZEVO|default|sample|TABLE|" + n, "ZEVO|sales|orders|TABLE|" + n}),
              Tables(nullptr, nullptr, nullptr, nullptr));

    // A date is no type name of the client's table: a string.
    std::vector<ColumnRow> expected = AllTypesColumns("100", "50", "4");
    expected[11] = {"default|alltypes", "c_date", "12", "STRING", "100", "100", n, n, "12", n, "100", 12};
    EXPECT_EQ(Texts(expected), Columns(nullptr, "default", "alltypes", nullptr));
    const std::vector<std::string> environment = Columns("ZEVO", "ZEVO_SYSTEM", "ZEVO_SYSTEM", nullptr);
    ASSERT_EQ(2u, environment.size());
    EXPECT_THAT(environment[0], ::testing::StartsWith("ZEVO|ZEVO_SYSTEM|ZEVO_SYSTEM|ENVKEY|12|"));
    EXPECT_THAT(environment[1], ::testing::StartsWith("ZEVO|ZEVO_SYSTEM|ZEVO_SYSTEM|ENVVALUE|12|"));

    ASSERT_TRUE(SQL_SUCCEEDED(SQLGetTypeInfo(m_statement, SQL_ALL_TYPES)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    std::vector<std::string> names;
    while (SQL_SUCCEEDED(SQLFetch(m_statement)))
    {
        names.push_back(CharData(1));
    }
    EXPECT_THAT(names,
                ::testing::IsSupersetOf({"BOOLEAN", "INT", "STRING", "TIMESTAMP", "BINARY", "DECIMAL"}));
    std::vector<std::string> methods = Methods();
    EXPECT_THAT(methods, ::testing::IsSupersetOf({"get_all_databases", "get_all_tables", "get_schema"}));
}

// ZevoServer1 lists a schema's tables whole: the driver matches them by the same rule.
TEST_F(ZevoServer1CatalogDriverManagerTest, APatternOrANameIsReadWholeAsOdbcDefinesIt)
{
    ExpectPatternsAreReadWhole();
}

namespace
{
// Either server with a database that holds no table yet, as one just created.
class ZevoEmptySchemaDriverManagerTest
    : public ZevoDriverManager::OnEitherServer<ZevoCatalogDriverManagerTest>
{
protected:
    std::vector<std::string> ServerArguments() const override { return {"--empty-schema", "fresh"}; }

    // The catalog requests of the server's record (a session's own set-up left out).
    std::vector<std::string> CatalogMethods()
    {
        std::vector<std::string> methods;
        for (const std::string& method : Methods())
        {
            for (const char* catalog : {"GetSchemas", "GetTables", "GetColumns"})
            {
                if (method == Method(catalog))
                {
                    methods.push_back(method);
                }
            }
        }
        return methods;
    }
};
} // namespace

// SQLTables with SQL_ALL_SCHEMAS lists the schemas the server has, one without tables too, with
// the environment schema: from the server's schema list, one request, no table list asked for.
TEST_P(ZevoEmptySchemaDriverManagerTest, AllSchemasListsEverySchemaFromOneRequest)
{
    Connect();
    const std::string n = NULL_TEXT;
    std::vector<std::string> expected;
    for (const char* schema : {"ZEVO_SYSTEM", "default", "fresh", "sales"})
    {
        expected.push_back(n + "|" + schema + "|" + n + "|" + n + "|" + n);
    }
    const std::vector<std::string> oneRequest = {Method("GetSchemas")};
    m_server.ClearRecords();
    EXPECT_EQ(expected, Tables("", SQL_ALL_SCHEMAS, "", nullptr));
    EXPECT_EQ(oneRequest, CatalogMethods());

    m_server.ClearRecords();
    std::u16string empty;
    std::u16string all = ZevoDriverManager::U(SQL_ALL_SCHEMAS);
    ASSERT_EQ(SQL_SUCCESS, SQLTablesW(m_statement, reinterpret_cast<SQLWCHAR*>(empty.data()), SQL_NTS,
                                      reinterpret_cast<SQLWCHAR*>(all.data()), SQL_NTS,
                                      reinterpret_cast<SQLWCHAR*>(empty.data()), SQL_NTS, nullptr, 0))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    std::vector<std::string> wide;
    while (SQL_SUCCEEDED(SQLFetch(m_statement)))
    {
        std::string row;
        for (SQLUSMALLINT column = 1; column <= 5; ++column)
        {
            row += (1 == column ? "" : "|") + WideData(column);
        }
        wide.push_back(row);
    }
    EXPECT_EQ(expected, wide) << "wide";
    EXPECT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    EXPECT_EQ(oneRequest, CatalogMethods()) << "wide";

    // The empty schema has no table to list.
    EXPECT_EQ(std::vector<std::string>{}, Tables(nullptr, "fresh", nullptr, nullptr));
}

BOTH_SERVER_TYPES(ZevoEmptySchemaDriverManagerTest);
