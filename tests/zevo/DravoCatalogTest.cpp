/*
 * Runs catalog calls and reads of the ZEVO_SYSTEM table through a real connection, statement and
 * data engine, with a scripted test server at the other end. A test opens the engine with a server
 * version and optional script text, then flattens the rows it gets into strings, so that one
 * vector comparison checks content, order and row count together. Metadata results and the
 * environment table have separate readers, because the first come from MakeNewMetadataResult and
 * the second from OpenTable. The engine depends on its statement and the statement on its
 * connection, so they are built in that order and released in reverse. The last tests repeat the
 * environment table checks with server type 1.
 */
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "dsi/DataEngine/IDataEngine.h"
#include "support/Platform.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/WideStringConverter.h"
#include "zevo/DataEngine/DravoDataEngine.h"
#include "zevo/DataEngine/DravoStatement.h"

#include "DravoConnectionFixture.h"
#include "tests/sqlengine/EngineTestDoubles.h"
#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>

#include <memory>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using Korva::Support::korva_wstring;
using Korva::Support::Variant;

namespace
{
// Catalog calls of a Zevo statement's data engine against the test server, as SQLTables,
// SQLColumns and SQLGetTypeInfo make them.
class DravoCatalogTest : public DravoConnectionFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because Open uses its m_server and m_connection.
        DravoConnectionFixture::SetUp();
        InstallTypeSingletons();
        if (nullptr == Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance)
        {
            // The factory is installed only when none is there, and TearDown leaves it in place,
            // so later tests in the same process reuse it.
            Support::SingletonWrapperT<Support::SqlDataFactory>::SetInstance(new Support::SqlDataFactory());
        }
        // Catalog text cells are written through the published platform's converter.
        if (nullptr == Support::Platform::s_platform)
        {
            // The fixture owns this platform while s_platform holds just a raw pointer to it. When
            // another platform is already published, m_platform stays null and that one is used.
            m_platform.reset(new Support::Platform(false));
            Support::Platform::s_platform = m_platform.get();
        }
    }

    // Connects to a server of that Zevo version and makes a statement's data engine.
    void Open(const char* in_version = "0.12.0", const std::string& in_extra = "",
              const Settings& in_settings = {})
    {
        // in_extra is pasted in straight after the version value, so it must be empty or begin
        // with a comma: "0.7.0" with `, "env_rows": ["a=1"]` gives `{"version": "0.7.0",
        // "env_rows": ["a=1"]}`. The script is written before Connect so that the connect already
        // meets this version.
        m_server.WriteScript(std::string(R"({"version": ")") + in_version + "\"" + in_extra + "}");
        m_connection->Connect(Request(in_settings));
        // The unique_ptrs take over the raw pointers returned. The engine is made from the
        // statement, so a test that calls Open again must first reset the engine, then the
        // statement, then the connection.
        m_statement.reset(static_cast<Dravo::DravoStatement*>(m_connection->CreateStatement()));
        m_engine.reset(static_cast<Dravo::DravoDataEngine*>(m_statement->CreateDataEngine()));
    }

    void TearDown() override
    {
        // Engine and statement go before the base TearDown, while the connection they were made
        // from still exists.
        m_engine.reset();
        m_statement.reset();
        DravoConnectionFixture::TearDown();
        if (Support::Platform::s_platform == m_platform.get())
        {
            // Without this the static would point at a destroyed platform after the test, and the
            // next SetUp would find it non-null and not publish a new one. A platform published by
            // someone else is left alone.
            Support::Platform::s_platform = nullptr;
        }
    }

    // Every row, the columns given joined by '|'.
    std::vector<std::string> Rows(DSI::DSIMetadataTableID in_id, const std::vector<Variant>& in_arguments,
                                  const std::vector<korva_uint16>& in_columns)
    {
        std::unique_ptr<DSI::IResult> result(m_engine->MakeNewMetadataResult(
            in_id, in_arguments, korva_wstring("\\"), korva_wstring("\""), false));
        DSI::IColumns* columns = result->GetSelectColumns();
        std::vector<std::string> rows;
        // The first Move steps onto the first row, so an empty result skips the loop and gives an
        // empty vector.
        while (result->Move(DSI::DSI_DIR_NEXT, 0))
        {
            std::string row;
            for (korva_uint16 column : in_columns)
            {
                // The cell is created from the column's own metadata, so numeric and text columns
                // go through the same loop. Column numbers count from 0 and appear in the order
                // the caller lists them, not the order of the result.
                Support::SqlTypeMetadata* type = columns->GetColumn(column)->GetMetadata();
                Support::AutoPtr<Support::SqlData> cell =
                    Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(type);
                cell->SetNull(false);
                result->RetrieveData(column, cell.Get(), 0, -1);
                row += (row.empty() ? "" : "|") + EngineTest::ReadCell(cell.Get());
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Builds the positional arguments of a catalog call. A nullptr entry becomes a
    // default-constructed korva_wstring and keeps its place, so a filter can be left open without
    // shifting the ones after it.
    static std::vector<Variant> Texts(std::vector<const char*> in_values)
    {
        std::vector<Variant> arguments;
        for (const char* value : in_values)
        {
            arguments.push_back(Variant(nullptr == value ? korva_wstring() : korva_wstring(value)));
        }
        return arguments;
    }

    std::unique_ptr<Support::Platform> m_platform;
    std::unique_ptr<Dravo::DravoStatement> m_statement;
    // A server whose settings name a version and a vendor: its rows, then the driver's two.
    void ExpectTheServerSettingsThenTheDriversRows();

    // Declared after m_statement, so that member destruction, which runs in reverse, also releases
    // the engine first.
    std::unique_ptr<Dravo::DravoDataEngine> m_engine;
};

TEST_F(DravoCatalogTest, TablesAreListedSortedWithTheEnvironmentTable)
{
    // The sort is case-sensitive: ZEVO_SYSTEM comes before default because capitals precede small
    // letters in ASCII. With every filter left open, the tables of all schemas are listed.
    Open();
    EXPECT_EQ((std::vector<std::string>{"ZEVO|ZEVO_SYSTEM|ZEVO_SYSTEM|TABLE", "ZEVO|default|alltypes|TABLE",
                                        "ZEVO|default|numbers|TABLE", "ZEVO|default|sample|TABLE",
                                        "ZEVO|sales|orders|TABLE"}),
              Rows(DSI::DSI_TABLES_METADATA, Texts({nullptr, nullptr, nullptr, nullptr}), {0, 1, 2, 3}));
}

TEST_F(DravoCatalogTest, TablePatternsFilter)
{
    Open();
    // "def%" keeps only schema default, and "%m%" then keeps numbers and sample but drops
    // alltypes, which has no m. ZEVO_SYSTEM does contain an M but already fails the schema
    // pattern.
    EXPECT_EQ((std::vector<std::string>{"default|numbers", "default|sample"}),
              Rows(DSI::DSI_TABLES_METADATA, Texts({nullptr, "def%", "%m%", "TABLE"}), {1, 2}));
    // A table type that no table has gives an empty result, not an error.
    EXPECT_EQ((std::vector<std::string>{}),
              Rows(DSI::DSI_TABLES_METADATA, Texts({nullptr, nullptr, nullptr, "VIEW"}), {1, 2}));
}

TEST_F(DravoCatalogTest, ColumnsOfATableWithZevoTypeNames)
{
    Open();
    // The columns read are table name, column name, SQL type code, type name and ordinal position,
    // which counts from 1. STRING is reported as 12, SQL_VARCHAR in ODBC.
    EXPECT_EQ(
        (std::vector<std::string>{"sample|id|-5|BIGINT|1", "sample|name|12|STRING|2"}),
        Rows(DSI::DSI_COLUMNS_METADATA, Texts({nullptr, "default", "sample", nullptr}), {2, 3, 4, 5, 16}));
}

TEST_F(DravoCatalogTest, TypeInformationOfAnOldServer)
{
    Open("0.7.0");
    // Type 0 is SQL_ALL_TYPES in ODBC. Rows are expected in ascending order of type code, and this
    // version offers no BINARY, DECIMAL or TIMESTAMP.
    EXPECT_EQ((std::vector<std::string>{"BOOLEAN|-7", "TINYINT|-6", "BIGINT|-5", "INT|4", "SMALLINT|5",
                                        "FLOAT|7", "DOUBLE|8", "STRING|12"}),
              Rows(DSI::DSI_TYPE_INFO_METADATA, {Variant(static_cast<short>(0))}, {0, 1}));
}

TEST_F(DravoCatalogTest, TypeInformationOfATwelveServer)
{
    Open("0.12.0");
    // The three types added since 0.7.0 take their places by code, BINARY at -3, DECIMAL at 3 and
    // TIMESTAMP at 93, and are not appended at the end.
    EXPECT_EQ(
        (std::vector<std::string>{"BOOLEAN|-7", "TINYINT|-6", "BIGINT|-5", "BINARY|-3", "DECIMAL|3", "INT|4",
                                  "SMALLINT|5", "FLOAT|7", "DOUBLE|8", "STRING|12", "TIMESTAMP|93"}),
        Rows(DSI::DSI_TYPE_INFO_METADATA, {Variant(static_cast<short>(0))}, {0, 1}));
}

TEST_F(DravoCatalogTest, TablesOpenOnlyInCatalogZevo)
{
    Open();
    // Catalog, schema and table names match whatever their case.
    EXPECT_FALSE(m_engine
                     ->OpenTable(korva_wstring("zevo"), korva_wstring("DEFAULT"), korva_wstring("Sample"),
                                 SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY)
                     .IsNull());
    // An unknown table in the right catalog gives a null pointer, whereas a foreign catalog,
    // below, throws.
    EXPECT_TRUE(m_engine
                    ->OpenTable(korva_wstring("ZEVO"), korva_wstring("default"), korva_wstring("ghost"),
                                SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY)
                    .IsNull());
    EXPECT_THROW(m_engine->OpenTable(korva_wstring("OTHER"), korva_wstring("default"),
                                     korva_wstring("sample"), SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY),
                 Support::ErrorException);
    auto error = ErrorOf(
        [&]
        {
            m_engine->OpenTable(korva_wstring("ZEVO"), korva_wstring(""), korva_wstring("sample"),
                                SQLEngine::DSIEXT_TABLE_OPEN_READ_WRITE);
        });
    ASSERT_NE(nullptr, error);
    // Opening for writing is refused with an error whose first parameter is the full table name.
    // The empty schema passed in appears there as default.
    EXPECT_EQ("InsertNotSupportedError", error->GetMessageKeyOrText().GetAsUTF8());
    EXPECT_EQ("ZEVO.default.sample", error->GetMessageParams().at(0).GetAsUTF8());
}

// All rows of a table as key=value texts.
std::vector<std::string> KeyValues(Dravo::DravoDataEngine& io_engine)
{
    Support::SharedPtr<SQLEngine::DSIExtResultSet> table =
        io_engine.OpenTable(korva_wstring("ZEVO"), korva_wstring("zevo_system"), korva_wstring("ZEVO_SYSTEM"),
                            SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
    // EXPECT is used because the fatal ASSERT macros need a function returning void. Errors thrown
    // while opening or reading pass through to the caller, which is how the failure tests catch
    // them with ErrorOf.
    EXPECT_FALSE(table.IsNull());
    DSI::IColumns* columns = table->GetSelectColumns();
    EXPECT_EQ(2, columns->GetColumnCount());
    std::vector<std::string> rows;
    while (table->Move(DSI::DSI_DIR_NEXT, 0))
    {
        std::string row;
        for (korva_uint16 column = 0; column < 2; ++column)
        {
            Support::AutoPtr<Support::SqlData> cell =
                Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(
                    columns->GetColumn(column)->GetMetadata());
            cell->SetNull(false);
            table->RetrieveData(column, cell.Get(), 0, -1);
            Support::WideStringConverter converter;
            korva_wstring text;
            // The cell holds raw bytes, so they are converted with the encoding and length the
            // cell itself reports.
            converter.ConvertToWString(cell->GetBuffer(), static_cast<korva_int32>(cell->GetLength()),
                                       cell->GetMetadata()->GetEncoding(), text);
            row += (0 == column) ? text.GetAsUTF8() + "=" : text.GetAsUTF8();
        }
        rows.push_back(row);
    }
    return rows;
}

void DravoCatalogTest::ExpectTheServerSettingsThenTheDriversRows()
{
    // The last two expected rows are the driver's. The vendor row is derived from the server's
    // zevo.vendor setting, with the number dropped and the name put in capitals; the row limit
    // test, which sets no vendor, expects UNKNOWN.
    Open("0.12.0", R"(, "vendor_key": "zevo.vendor=ArborWorks 2.1")");
    EXPECT_EQ((std::vector<std::string>{
                  "zevo.exec.jar=/opt/zevo/lib/zevo-exec-0.12.0.jar", "zevo.server2.thrift.port=10000",
                  "env:JAVA_HOME=/usr/lib/jvm/default", "zevo.vendor=ArborWorks 2.1",
                  "sys.env.zevo.version=0.12.0", "sys.env.zevo.distribution.vendor=ARBORWORKS"}),
              KeyValues(*m_engine));
}

TEST_F(DravoCatalogTest, TheEnvironmentTableHasTheServerSettingsThenTheDriversRows)
{
    ExpectTheServerSettingsThenTheDriversRows();
}

// The table with the driver's rows alone would be an answer with rows missing: a failed "set -v"
// fails the read, with the server's words or 08S01 for a lost connection, before or after the
// first rows. The connect's own look at the server is not failed by it.
TEST_F(DravoCatalogTest, AFailedSetFailsTheReadOfTheTable)
{
    struct Case
    {
        const char* m_fault;
        Support::DiagState m_state;
    };
    // A status answer maps to HY000 and a dropped connection to 08S01. The third case lets one
    // fetch through before the drop, so the failure comes after rows have already been delivered.
    const Case cases[] = {
        {R"({"method": "ExecuteStatement", "match": "set -v", "action": "status", "status_code": 3, "error_message": "no"})",
         Support::DIAG_HY000},
        {R"({"method": "ExecuteStatement", "match": "set -v", "action": "drop"})", Support::DIAG_08S01},
        {R"({"method": "FetchResults", "after": 1, "action": "drop"})", Support::DIAG_08S01},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_fault);
        // Each case needs a fresh connection, and the old engine and statement must be gone before
        // the connection they came from is replaced.
        m_engine.reset();
        m_statement.reset();
        m_connection.reset(NewConnection());
        const std::string rows = R"(, "env_rows": ["a=1", "b=2", "c=3"])";
        // One row per block spreads the three rows over several fetches; in a single block they
        // could all arrive before the third case's drop.
        Open("0.7.0", rows, {{"RowsFetchedPerBlock", "1"}});
        // The faults are added only after Open has connected, so they strike the table read. The
        // version and rows are repeated because the new script replaces the old one.
        m_server.WriteScript(std::string(R"({"version": "0.7.0")") + rows + R"(, "faults": [)" + c.m_fault +
                             "]}");
        std::unique_ptr<Support::ErrorException> error = ErrorOf([&] { KeyValues(*m_engine); });
        ASSERT_TRUE(error);
        EXPECT_EQ(c.m_state, error->GetStateKey()) << error->GetMessageKeyOrText().GetAsUTF8();
    }
}

// The same table over a ZevoServer1, whose "set -v" rows arrive as text.
class DravoZS1CatalogTest : public DravoCatalogTest
{
protected:
    // Makes the inherited helpers work against server type 1, so both server types are held to the
    // same expected rows.
    int ServerType() const override { return 1; }
};

TEST_F(DravoZS1CatalogTest, TheEnvironmentTableHasTheServerSettingsThenTheDriversRows)
{
    ExpectTheServerSettingsThenTheDriversRows();
}

TEST_F(DravoZS1CatalogTest, TheRowLimitGivesAtMostThatManyRowsLocalRowsIncluded)
{
    const std::vector<std::string> all = {"a=1", "b=2", "c=3", "sys.env.zevo.version=0.7.0",
                                          "sys.env.zevo.distribution.vendor=UNKNOWN"};
    // The limit counts server and driver rows together: 4 gives the three server rows plus the
    // version row. A limit of 0 means no rows, not unlimited, and 100 is capped at the five there
    // are.
    for (size_t limit : {0, 2, 3, 4, 5, 100})
    {
        SCOPED_TRACE(limit);
        m_engine.reset();
        m_statement.reset();
        m_connection.reset(NewConnection());
        Open("0.7.0", R"(, "env_rows": ["a=1", "b=2", "c=3"])", {{"SysTblRowLimit", std::to_string(limit)}});
        const std::vector<std::string> expected(all.begin(), all.begin() + std::min(limit, all.size()));
        EXPECT_EQ(expected, KeyValues(*m_engine));
    }
}

TEST_F(DravoZS1CatalogTest, ARefusedSetFailsTheReadOfTheTable)
{
    // Here the fault is in the script from the start, so "after": 1 lets the first matching "set
    // -v" pass. Open runs outside ErrorOf and has to succeed.
    Open(
        "0.7.0",
        R"(, "faults": [{"method": "execute", "match": "set -v", "after": 1, "times": 5, "message": "no"}])");
    std::unique_ptr<Support::ErrorException> error = ErrorOf([&] { KeyValues(*m_engine); });
    ASSERT_TRUE(error);
    EXPECT_EQ(Support::DIAG_HY000, error->GetStateKey());
}
} // namespace
} // namespace ZEVO_UNITY_ID
