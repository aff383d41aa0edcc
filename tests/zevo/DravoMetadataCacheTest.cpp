/*
 * Runs the metadata cache, the table and schema listings built on it, and the create and drop
 * statements against a fake client that counts requests and records executed SQL. Each test
 * scripts the fake's schemas, tables, columns or functions, asks through the cache, then compares
 * both the answer and the request counts, so a right answer fetched twice still fails. The cache
 * is built on the fixture's own client, so what a test scripts later is what the next uncached
 * question sees. Created tables pass through the same cache, which ties the SQL tests to the
 * lookup tests.
 */
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "support/ErrorException.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/WideStringConverter.h"
#include "zevo/DataEngine/DravoMetadataHelper.h"
#include "zevo/DataEngine/DravoSchemasMetadataSource.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/DataEngine/DravoTable.h"
#include "zevo/Settings/DravoSettings.h"

#include "DravoConnectionFixture.h"
#include "FakeZevoClient.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>

#include <memory>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoMetadataCache;
using Korva::Dravo::DravoMetadataHelper;

namespace
{
// Flattens a list so that order, duplicates and count are checked in one comparison: {"a", "b"}
// gives "a,b" and an empty list gives "".
std::string Joined(const std::vector<std::string>& in_names)
{
    std::string text;
    for (const std::string& name : in_names)
    {
        // The comma depends on the text so far, not on the position, so an empty first name leaves
        // no comma behind.
        text += (text.empty() ? "" : ",") + name;
    }
    return text;
}

class MetadataCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallTypeSingletons();
        m_client.m_schemas = {"default", "sales"};
        // The default list is unsorted and holds two names differing only in case, so sorting and
        // case handling both show. ZEVO_SYSTEM is absent from the schema list above, yet has a
        // table list of its own.
        m_client.m_tables = {
            {"default", {"t2", "T1", "t1"}}, {"sales", {"orders"}}, {"ZEVO_SYSTEM", {"extra"}}};
        m_client.m_functions = {"abs", "concat"};
    }

    FakeZevoClient m_client;
    // Declared after m_client because it is built from it: members are constructed in this order
    // and destroyed in reverse.
    DravoMetadataCache m_cache{m_client};
};

// Whether a table exists is asked as its columns, once, by its name: no schema's table list.
TEST_F(MetadataCacheTest, ATableIsKnownByItsColumnsAskedOnce)
{
    // The names differ only in case and each has its own columns; T2 gets none and so counts as
    // not existing.
    m_client.m_columns["default.t1"] = {"a"};
    m_client.m_columns["default.T1"] = {"b"};
    EXPECT_TRUE(m_cache.HasTable("default", "t1"));
    EXPECT_TRUE(m_cache.HasTable("default", "T1"));
    EXPECT_FALSE(m_cache.HasTable("default", "T2"));
    EXPECT_FALSE(m_cache.HasTable("nowhere", "t1"));
    EXPECT_TRUE(m_cache.HasTable("default", "t1"));
    EXPECT_FALSE(m_cache.HasTable("default", "T2"));
    EXPECT_EQ(0, m_client.m_tableRequests["default"]);
    EXPECT_EQ(1, m_client.m_columnRequests["default.t1"]);
    // The "no" for T2 is remembered too: two questions, one request.
    EXPECT_EQ(1, m_client.m_columnRequests["default.T2"]);
    EXPECT_EQ(0, m_client.m_schemaRequests);
}

TEST_F(MetadataCacheTest, TableListsAreAskedOnceAndSortedByteForByte)
{
    // The leftover entry shows that the list is replaced, not appended to.
    std::vector<std::string> tables = {"stale"};
    m_cache.GetTables("default", tables);
    // Upper case sorts before lower case in byte order, so T1 precedes t1.
    EXPECT_EQ("T1,t1,t2", Joined(tables));
    m_cache.GetTables("default", tables);
    EXPECT_EQ(1, m_client.m_tableRequests["default"]);
}

// A created table joins a list already asked for; a list not asked for yet is not asked for it.
TEST_F(MetadataCacheTest, AnAddedTableTakesItsSortedPlace)
{
    // Adding to a schema whose list was never fetched must not trigger the fetch.
    m_cache.AddTable("sales", "returns");
    EXPECT_EQ(0, m_client.m_tableRequests["sales"]);
    std::vector<std::string> tables;
    m_cache.GetTables("default", tables);
    m_cache.AddTable("default", "t15");
    m_cache.GetTables("default", tables);
    // t15 lands between t1 and t2: t1 is its prefix, and at the second character '1' is below '2'.
    EXPECT_EQ("T1,t1,t15,t2", Joined(tables));
    EXPECT_EQ(1, m_client.m_tableRequests["default"]);
}

TEST_F(MetadataCacheTest, TheEnvironmentSchemaComesLastAndKeepsItsTable)
{
    EXPECT_EQ("default,sales,ZEVO_SYSTEM", Joined(m_cache.GetSchemas()));
    m_cache.GetSchemas();
    EXPECT_EQ(1, m_client.m_schemaRequests);
    std::vector<std::string> tables;
    m_cache.GetTables("ZEVO_SYSTEM", tables);
    // The client replaces the list it is given; the cache still keeps ZEVO_SYSTEM.
    EXPECT_EQ("ZEVO_SYSTEM,extra", Joined(tables));
    // No columns are scripted for this table, so the answer cannot come from a column description
    // by the client.
    EXPECT_TRUE(m_cache.HasTable("ZEVO_SYSTEM", "ZEVO_SYSTEM"));
}

TEST_F(MetadataCacheTest, AFailedSchemaRequestIsAskedAgain)
{
    m_client.m_failSchemas = true;
    EXPECT_THROW(m_cache.GetSchemas(), std::runtime_error);
    m_client.m_failSchemas = false;
    EXPECT_EQ("default,sales,ZEVO_SYSTEM", Joined(m_cache.GetSchemas()));
    // The failed request counts as well, and its failure was not kept as an answer.
    EXPECT_EQ(2, m_client.m_schemaRequests);
}

TEST_F(MetadataCacheTest, ColumnsAreAskedOnceEvenForAnUnknownTable)
{
    m_client.m_columns["default.t1"] = {"a", "b"};
    EXPECT_EQ(2, m_cache.GetTableColumns("ZEVO", "default", "t1")->GetColumnCount());
    // Both calls return the same object, not two equal copies.
    EXPECT_EQ(m_cache.GetTableColumns("ZEVO", "default", "t1"),
              m_cache.GetTableColumns("ZEVO", "default", "t1"));
    // An unknown table yields an empty column set rather than null, so the count can be read
    // directly.
    EXPECT_EQ(0, m_cache.GetTableColumns("ZEVO", "default", "ghost")->GetColumnCount());
    EXPECT_EQ(0, m_cache.GetTableColumns("ZEVO", "default", "ghost")->GetColumnCount());
    EXPECT_EQ(1, m_client.m_columnRequests["default.t1"]);
    EXPECT_EQ(1, m_client.m_columnRequests["default.ghost"]);
}

TEST_F(MetadataCacheTest, ProceduresAreTheSortedFunctionList)
{
    EXPECT_TRUE(m_cache.HasProcedure("concat"));
    // Procedure names match exactly, case included.
    EXPECT_FALSE(m_cache.HasProcedure("CONCAT"));
    EXPECT_FALSE(m_cache.HasProcedure("nothing"));
}

// The helper needs a statement for its log; the statement needs a connection.
class MetadataHelperTest : public DravoConnectionFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the statement below is created from its connection.
        DravoConnectionFixture::SetUp();
        InstallTypeSingletons();
        m_client.m_schemas = {"default", "empty", "sales"};
        // The schema "empty" has no entry here, so it must add no rows to the table walk.
        m_client.m_tables = {{"default", {"b", "a"}}, {"sales", {"orders"}}};
        m_client.m_functions = {"abs", "concat"};
        m_statement.reset(static_cast<Korva::Dravo::DravoStatement*>(m_connection->CreateStatement()));
    }

    void TearDown() override
    {
        // The statement is released while the connection it came from still exists.
        m_statement.reset();
        DravoConnectionFixture::TearDown();
    }

    FakeZevoClient m_client;
    DravoMetadataCache m_cache{m_client};
    std::unique_ptr<Korva::Dravo::DravoStatement> m_statement;
};

TEST_F(MetadataHelperTest, TablesSchemaBySchemaThenProceduresWithoutSchema)
{
    DravoMetadataHelper helper(*m_statement, m_cache);
    std::vector<std::string> rows;
    Korva::SQLEngine::_Identifier id;
    while (helper.GetNextTable(id))
    {
        rows.push_back(id.m_catalog.GetAsUTF8() + "." + id.m_schema.GetAsUTF8() + "." +
                       id.m_name.GetAsUTF8());
    }
    EXPECT_EQ("ZEVO.default.a,ZEVO.default.b,ZEVO.sales.orders,ZEVO.ZEVO_SYSTEM.ZEVO_SYSTEM", Joined(rows));
    // Once exhausted, the walk stays at its end instead of starting over.
    EXPECT_FALSE(helper.GetNextTable(id));

    rows.clear();
    while (helper.GetNextProcedure(id))
    {
        // A procedure has no schema, but the field must be an empty string and not null.
        EXPECT_NE(nullptr, id.m_schema.GetConstBuffer());
        rows.push_back(id.m_catalog.GetAsUTF8() + "." + id.m_schema.GetAsUTF8() + "." +
                       id.m_name.GetAsUTF8());
    }
    EXPECT_EQ("ZEVO..abs,ZEVO..concat", Joined(rows));
}

// Every schema the server lists, then ZEVO_SYSTEM, each once: the schema list alone, asked once,
// and nothing asked for a catalog other than ZEVO.
TEST_F(MetadataCacheTest, TheSchemaSourceListsEachSchemaOnceFromTheSchemaList)
{
    ScopedTestPlatform platform;
    // "sales" appears twice and ZEVO_SYSTEM is already listed: the first place of each is kept,
    // and ZEVO_SYSTEM is not appended again.
    m_client.m_schemas = {"sales", "default", "ZEVO_SYSTEM", "empty", "sales"};
    Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata> metadata(
        Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
            ->CreateNewSqlTypeMetadata(-9, false, Korva::Support::TDW_BUFFER_OWNED));
    Korva::Support::SqlDataFactory factory;
    Korva::Support::AutoPtr<Korva::Support::SqlData> cell(factory.CreateNewSqlData(metadata.Get()));
    // Walks a source to its end, reusing the one cell for each row, so the name is copied out
    // before the next move.
    const auto rows = [&cell](Korva::DSI::DSIMetadataSource& io_source)
    {
        std::vector<std::string> names;
        while (io_source.Move(Korva::DSI::DSI_DIR_NEXT, 0))
        {
            io_source.GetMetadata(Korva::DSI::DSI_SCHEMA_NAME_COLUMN_TAG, cell.Get(), 0, -1);
            Korva::Support::korva_wstring name;
            Korva::Support::WideStringConverter().ConvertToWString(
                cell->GetBuffer(), static_cast<korva_int32>(cell->GetLength()),
                cell->GetMetadata()->GetEncoding(), name);
            names.push_back(name.GetAsUTF8());
        }
        return names;
    };
    Korva::Dravo::DravoSchemasMetadataSource other(
        {{Korva::DSI::DSI_CATALOG_NAME_COLUMN_TAG, Korva::Support::korva_wstring("OTHER")}}, m_cache);
    EXPECT_EQ("", Joined(rows(other)));
    EXPECT_EQ(0, m_client.m_schemaRequests);
    // The lower-case catalog still matches ZEVO, so the comparison ignores case.
    Korva::Dravo::DravoSchemasMetadataSource zevo(
        {{Korva::DSI::DSI_CATALOG_NAME_COLUMN_TAG, Korva::Support::korva_wstring("zevo")}}, m_cache);
    EXPECT_EQ("sales,default,ZEVO_SYSTEM,empty", Joined(rows(zevo)));
    EXPECT_EQ(1, m_client.m_schemaRequests);
    EXPECT_TRUE(m_client.m_tableRequests.empty());
}
} // namespace

namespace
{
TEST_F(MetadataCacheTest, CreatedTablesAreQuotedAndJoinTheCache)
{
    Korva::DSI::DSIResultSetColumns columns;
    columns.AddColumn(MakeFakeColumn("a", 4));
    columns.AddColumn(MakeFakeColumn("b`c", 12));
    columns.AddColumn(MakeFakeColumn("t", 93));
    // Precision and scale are set through the column's metadata and come out as DECIMAL(20,4)
    // below.
    Korva::DSI::DSIResultSetColumn* decimal = MakeFakeColumn("d", 3);
    decimal->GetMetadata()->SetPrecision(20);
    decimal->GetMetadata()->SetScale(4);
    columns.AddColumn(decimal);
    Korva::Dravo::DravoSettings settings;
    // Asked before it exists, the table is unknown; once created (the server then describes it)
    // it is asked for again.
    EXPECT_FALSE(m_cache.HasTable("default", "new`t"));
    // The cache has already remembered "unknown" for this name, so the later true answer requires
    // that CreateTable made it ask again.
    m_client.m_columns["default.new`t"] = {"a", "b`c", "t", "d"};
    Korva::Dravo::DravoTable::CreateTable("default", "new`t", &columns, settings, m_client, m_cache);
    ASSERT_EQ(1u, m_client.m_executed.size());
    // A backtick inside a name is doubled. After C++ unescaping, the statement holds a real tab
    // and a real newline, two backslashes for the escape character, and \N for null.
    EXPECT_EQ(
        "CREATE TABLE `default`.`new``t` (`a` INT, `b``c` STRING, `t` TIMESTAMP, `d` DECIMAL(20,4)) ROW "
        "FORMAT DELIMITED FIELDS TERMINATED BY '\t' ESCAPED BY '\\\\' LINES TERMINATED BY '\n' NULL "
        "DEFINED AS '\\N'",
        m_client.m_executed[0]);
    EXPECT_TRUE(m_cache.HasTable("default", "new`t"));

    Korva::Dravo::DravoTable::DropTable("default", "x` ; DROP TABLE y", m_client);
    // With its backtick doubled, the whole text stays one quoted identifier in a single statement.
    EXPECT_EQ("DROP TABLE IF EXISTS `default`.`x`` ; DROP TABLE y`", m_client.m_executed.at(1));
    // Dropping leaves the cache as it was.
    EXPECT_TRUE(m_cache.HasTable("default", "new`t"));
}
// A column type without a Zevo type is refused before anything is sent.
TEST_F(MetadataCacheTest, CreateTableRefusesAColumnTypeWithoutZevoType)
{
    Korva::DSI::DSIResultSetColumns columns;
    // A supported column comes first, so the refusal happens midway through the list and still
    // nothing may be sent.
    columns.AddColumn(MakeFakeColumn("a", 4));
    // TIME: Zevo has no time-of-day column type (wide text is STRING, a date DATE).
    columns.AddColumn(MakeFakeColumn("w", 92));
    Korva::Dravo::DravoSettings settings;
    try
    {
        Korva::Dravo::DravoTable::CreateTable("default", "t", &columns, settings, m_client, m_cache);
        // Reached only when nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "no error";
    }
    catch (const Korva::Support::ErrorException& e)
    {
        EXPECT_EQ("DravoCreateTableTypeNotSupported", e.GetMessageKeyOrText().GetAsUTF8());
        EXPECT_EQ(Korva::Support::DIAG_HYC00, e.GetStateKey());
        // The message parameter names the refused column, not the table.
        EXPECT_EQ("w", e.GetMessageParams().at(0).GetAsUTF8());
    }
    EXPECT_TRUE(m_client.m_executed.empty());
}
} // namespace
} // namespace ZEVO_UNITY_ID
