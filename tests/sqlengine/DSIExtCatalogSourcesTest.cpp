/*
 * Checks the metadata sources that list tables, catalogs and schemas from a helper's identifiers,
 * and the engine that serves the table list as a sorted result. Most tests hand a list of
 * identifiers to a source, drain it through Rows and compare the joined texts. The tables source
 * is built through the fixture's Tables, the other two directly in the tests. The last test goes
 * through m_engine instead: it fills m_tables, sets a connection property, asks for a result and
 * reads that by column number with TableRows.
 */
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/DSIExtTablesMetadataSource.h"
#include "SQLEngine/SEInvalidArgumentException.h"
#include "dsi/Data/IResult.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "dsi/Diagnostics/DSIException.h"
#include "sqlengine/DSIExtCatalogsOnlyMetadataSource.h"
#include "sqlengine/DSIExtSchemasOnlyMetadataSource.h"
#include "support/AttributeData.h"

#include "CatalogSourceDoubles.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::DSI;
using namespace Korva::EngineTest;
using Korva::Support::korva_wstring;

namespace
{
// Engine double whose metadata helper lists what m_tables holds at the moment the helper is made,
// so a test must fill m_tables before it asks for a metadata result.
class NoStoreEngine : public ScriptedEngine
{
public:
    using ScriptedEngine::ScriptedEngine;

    // Each call makes a new helper and hands its ownership to the caller, so two results do not
    // share one helper.
    Support::AutoPtr<DSIExtMetadataHelper> CreateMetadataHelper() override
    {
        return Support::AutoPtr<DSIExtMetadataHelper>(new ListHelper(m_tables));
    }

    std::vector<_Identifier> m_tables;
};

class CatalogSourcesTest : public EngineFixture<NoStoreEngine>
{
protected:
    // Every row of the source as the texts of the tags asked for, joined by '|'.
    std::vector<std::string> Rows(DSIMetadataSource& io_source,
                                  std::vector<DSIOutputMetadataColumnTag> in_tags)
    {
        std::vector<std::string> rows;
        // One cell serves all tags and rows, so its text must be read before the next GetMetadata
        // writes into it.
        EngineTest::Cell cell(-9);
        // The loop leaves the source behind its last row, so each check builds a new source rather
        // than calling Rows twice on one.
        while (io_source.Move(DSI_DIR_NEXT, 0))
        {
            std::string row;
            for (DSIOutputMetadataColumnTag tag : in_tags)
            {
                io_source.GetMetadata(tag, cell.Get(), 0, -1);
                // No separator is added while the row is still empty, so the first tag gets none.
                // A NULL still adds the text "<null>" and keeps its place, as in
                // "<null>|<null>|t0|TABLE|<null>".
                row += (row.empty() ? "" : "|") + ReadText(cell.Get());
            }
            rows.push_back(row);
        }
        return rows;
    }

    // The source receives the address of the fixture's m_engine and must not be used after the
    // fixture is gone. Without restrictions it lists all the tables given.
    std::unique_ptr<DSIExtTablesMetadataSource> Tables(std::vector<_Identifier> in_tables,
                                                       const DSIMetadataRestrictions& in_restrictions = {})
    {
        return std::make_unique<DSIExtTablesMetadataSource>(in_restrictions, Helper(in_tables), &m_engine);
    }
};

// An identifier supplies only the first three of these. The type and the remarks come from the
// source itself, which is expected to give TABLE and NULL.
const std::vector<DSIOutputMetadataColumnTag> TABLE_TAGS = {
    DSI_CATALOG_NAME_COLUMN_TAG, DSI_SCHEMA_NAME_COLUMN_TAG, DSI_TABLE_NAME_COLUMN_TAG,
    DSI_TABLE_TYPE_COLUMN_TAG, DSI_REMARKS_COLUMN_TAG};

TEST_F(CatalogSourcesTest, TablesComeInTheHelpersOrderAsTables)
{
    // The names run backwards, t2, t1, t0, so a source that sorted them would be noticed. The last
    // has neither catalog nor schema and must still be listed.
    auto source =
        Tables({Id("ZEVO", "default", "t2"), Id("ZEVO", "default", "t1"), Id(nullptr, nullptr, "t0")});
    EXPECT_EQ((std::vector<std::string>{"ZEVO|default|t2|TABLE|<null>", "ZEVO|default|t1|TABLE|<null>",
                                        "<null>|<null>|t0|TABLE|<null>"}),
              Rows(*source, TABLE_TAGS));
}

// One set of restrictions and the rows it must leave, in the helper's order. m_name only labels a
// failure.
struct RestrictionCase
{
    const char* m_name;
    DSIMetadataRestrictions m_restrictions;
    std::vector<std::string> m_rows;
};

TEST_F(CatalogSourcesTest, RestrictionsIgnoreCaseAndNeverMatchANullName)
{
    // The tables differ in letter case, and two lack a schema or a catalog. Under all three
    // restrictions only the first is left: the second drops out for its NULL schema, the third for
    // the catalog OTHER, the fourth for its NULL catalog and its name.
    const std::vector<_Identifier> tables = {Id("ZEVO", "sales", "Orders"), Id("ZEVO", nullptr, "orders"),
                                             Id("OTHER", "SALES", "orders"), Id(nullptr, "sales", "x")};
    // A NULL name costs a table its place only when that very column is restricted:
    // "<null>|sales|x" passes the schema case but not the catalog case. The rows keep the spelling
    // of the table, not that of the restriction.
    const RestrictionCase cases[] = {
        {"none", {}, {"ZEVO|sales|Orders", "ZEVO|<null>|orders", "OTHER|SALES|orders", "<null>|sales|x"}},
        {"catalog",
         {{DSI_CATALOG_NAME_COLUMN_TAG, korva_wstring("zevo")}},
         {"ZEVO|sales|Orders", "ZEVO|<null>|orders"}},
        {"schema",
         {{DSI_SCHEMA_NAME_COLUMN_TAG, korva_wstring("Sales")}},
         {"ZEVO|sales|Orders", "OTHER|SALES|orders", "<null>|sales|x"}},
        {"name",
         {{DSI_TABLE_NAME_COLUMN_TAG, korva_wstring("ORDERS")}},
         {"ZEVO|sales|Orders", "ZEVO|<null>|orders", "OTHER|SALES|orders"}},
        {"all three",
         {{DSI_CATALOG_NAME_COLUMN_TAG, korva_wstring("ZEVO")},
          {DSI_SCHEMA_NAME_COLUMN_TAG, korva_wstring("sales")},
          {DSI_TABLE_NAME_COLUMN_TAG, korva_wstring("orders")}},
         {"ZEVO|sales|Orders"}},
    };
    for (const RestrictionCase& c : cases)
    {
        auto source = Tables(tables, c.m_restrictions);
        EXPECT_EQ(c.m_rows, Rows(*source, {DSI_CATALOG_NAME_COLUMN_TAG, DSI_SCHEMA_NAME_COLUMN_TAG,
                                           DSI_TABLE_NAME_COLUMN_TAG}))
            << c.m_name;
    }
}

// PassdownFilters takes the filters on catalog, schema and table name out of the caller's vector
// and leaves the others there in their order. Ownership follows the vector: what is taken belongs
// to the source, what is left stays with the caller.
TEST_F(CatalogSourcesTest, TheSourceTakesOnlyTheNameFilters)
{
    auto source = Tables({Id("ZEVO", nullptr, "a"), Id("ZEVO", "s", "b"), Id("ZEVO", "s", "c")});
    // Ends with three entries, one for each table, so the schema filter is asked about b as well,
    // which the name filter refuses.
    std::vector<std::string> schemasSeen;
    DSIMetadataFilter* type =
        new RecordingFilter(DSI_TABLE_TYPE_COLUMN_TAG, [](const std::string&) { return true; });
    DSIMetadataFilter* remarks =
        new RecordingFilter(DSI_REMARKS_COLUMN_TAG, [](const std::string&) { return true; });
    std::vector<DSIMetadataFilter*> filters = {
        type,
        new RecordingFilter(
            DSI_SCHEMA_NAME_COLUMN_TAG, [](const std::string&) { return true; }, &schemasSeen),
        new RecordingFilter(DSI_TABLE_NAME_COLUMN_TAG,
                            [](const std::string& in_name) { return "b" != in_name; }),
        remarks,
        new RecordingFilter(DSI_CATALOG_NAME_COLUMN_TAG,
                            [](const std::string& in_cat) { return "ZEVO" == in_cat; }),
    };
    // The filters go in before the first row is read, so that they apply to the whole list.
    source->PassdownFilters(filters);
    EXPECT_EQ((std::vector<DSIMetadataFilter*>{type, remarks}), filters);
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), Rows(*source, {DSI_TABLE_NAME_COLUMN_TAG}));
    // A NULL schema reaches the schema filter as a NULL cell.
    EXPECT_EQ((std::vector<std::string>{"<null>", "s", "s"}), schemasSeen);
    // These two were left in the vector, so the test still owns them. The other three must not be
    // deleted here.
    delete type;
    delete remarks;

    // An empty list is a valid argument, even after the source has been read to its end.
    std::vector<DSIMetadataFilter*> none;
    source->PassdownFilters(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(CatalogSourcesTest, UnservedTagsAndOtherDirectionsFail)
{
    auto source = Tables({});
    // The message parameter tells the refused directions apart: "1" for DSI_DIR_FIRST here, "4"
    // for DSI_DIR_LAST below. No row is needed for either failure.
    DSITest::ExpectThrows<DSIException>([&] { source->Move(DSI_DIR_FIRST, 0); }, Support::DIAG_HY000, 2,
                                        "ResultSetTraverseDirNotSupported", {"1"});
    EngineTest::Cell cell(-9);
    DSITest::ExpectThrows<BadColumnException>(
        [&] { source->GetMetadata(DSI_COLUMN_NAME_COLUMN_TAG, cell.Get(), 0, -1); }, Support::DIAG_HY000, 2,
        "InvalidColumnNum", {"10"});
    // Which tags are served depends on the source: the schema name, which the tables source
    // delivers, is refused by the source that lists only catalogs.
    DSIExtCatalogsOnlyMetadataSource catalogs({}, Helper({}));
    DSITest::ExpectThrows<BadColumnException>(
        [&] { catalogs.GetMetadata(DSI_SCHEMA_NAME_COLUMN_TAG, cell.Get(), 0, -1); }, Support::DIAG_HY000, 2,
        "InvalidColumnNum", {"1"});
    DSITest::ExpectThrows<DSIException>([&] { catalogs.Move(DSI_DIR_LAST, 0); }, Support::DIAG_HY000, 2,
                                        "ResultSetTraverseDirNotSupported", {"4"});
}

TEST_F(CatalogSourcesTest, MissingHelperOrEngineIsAnInvalidArgument)
{
    // The engine is valid here, so the empty helper pointer alone must cause the exception.
    EXPECT_THROW(DSIExtTablesMetadataSource({}, Support::AutoPtr<DSIExtMetadataHelper>(), &m_engine),
                 SEInvalidArgumentException);
    // The reverse case: a helper with an empty list counts as present, and only the engine is
    // missing.
    EXPECT_THROW(DSIExtTablesMetadataSource({}, Helper({}), nullptr), SEInvalidArgumentException);
    EXPECT_THROW(DSIExtCatalogsOnlyMetadataSource({}, Support::AutoPtr<DSIExtMetadataHelper>()),
                 SEInvalidArgumentException);
    EXPECT_THROW(DSIExtSchemasOnlyMetadataSource({}, Support::AutoPtr<DSIExtMetadataHelper>()),
                 SEInvalidArgumentException);
}

TEST_F(CatalogSourcesTest, CatalogsOnceEachInTheOrderFirstSeen)
{
    // No table has the catalog "nothing", so applying the restriction would leave no row. The
    // repeats of ZEVO are split by zevo, so comparing each name with just the one before would
    // list ZEVO twice.
    DSIExtCatalogsOnlyMetadataSource source(
        {{DSI_CATALOG_NAME_COLUMN_TAG, korva_wstring("nothing")}},
        Helper({Id("ZEVO", "a", "t"), Id("ZEVO", "b", "t"), Id("zevo", "a", "t"), Id("ZEVO", "c", "t")}));
    // Names differing in case are different catalogs; restrictions are not this source's business.
    EXPECT_EQ((std::vector<std::string>{"ZEVO", "zevo"}), Rows(source, {DSI_CATALOG_NAME_COLUMN_TAG}));
}

TEST_F(CatalogSourcesTest, SchemasOnceEachWithinTheRestrictedCatalog)
{
    const std::vector<_Identifier> tables = {Id("ZEVO", "default", "t"), Id("OTHER", "default", "t"),
                                             Id("ZEVO", "sales", "t"),   Id("OTHER", "hidden", "t"),
                                             Id("ZEVO", "default", "u"), Id(nullptr, "nocat", "t")};
    // The restriction matches without regard to case. Of the ZEVO tables, the first gives default,
    // the third sales, and the fifth repeats default and is dropped. hidden belongs to OTHER and
    // nocat to a NULL catalog, so neither appears.
    DSIExtSchemasOnlyMetadataSource restricted({{DSI_CATALOG_NAME_COLUMN_TAG, korva_wstring("zevo")}},
                                               Helper(tables));
    EXPECT_EQ((std::vector<std::string>{"default", "sales"}), Rows(restricted, {DSI_SCHEMA_NAME_COLUMN_TAG}));
    // Without a restriction schemas are merged by name across catalogs: the default of OTHER adds
    // no second entry, and the schema under a NULL catalog is listed too.
    DSIExtSchemasOnlyMetadataSource all({}, Helper(tables));
    EXPECT_EQ((std::vector<std::string>{"default", "sales", "hidden", "nocat"}),
              Rows(all, {DSI_SCHEMA_NAME_COLUMN_TAG}));
}

// Counterpart of Rows for an engine result, which is read by column number. Columns 0 to 3 are
// catalog, schema, table name and type; the remarks are left out.
std::vector<std::string> TableRows(IResult& io_result)
{
    EngineTest::Cell cell(-9);
    std::vector<std::string> rows;
    while (io_result.Move(DSI_DIR_NEXT, 0))
    {
        std::string row;
        for (korva_uint16 column = 0; column < 4; ++column)
        {
            // A retrieval leaves the null flag alone when there is a value.
            cell.Get()->SetNull(false);
            io_result.RetrieveData(column, cell.Get(), 0, -1);
            row += (row.empty() ? "" : "|") + ReadText(cell.Get());
        }
        rows.push_back(row);
    }
    return rows;
}

TEST_F(CatalogSourcesTest, TheEngineServesTablesSortedWithNullsAsTheConnectionSays)
{
    // Unsorted on purpose, with the NULL catalog third, so that it has to move to the front or to
    // the end under each setting.
    m_engine.m_tables = {Id("ZEVO", "sales", "b"), Id("ZEVO", "default", "z"), Id(nullptr, "x", "y"),
                         Id("ZEVO", "default", "a")};
    const std::vector<Support::Variant> arguments = {
        Support::Variant(korva_wstring()), Support::Variant(korva_wstring()),
        Support::Variant(korva_wstring()), Support::Variant(korva_wstring())};
    struct Case
    {
        korva_uint16 m_nullCollation;
        std::vector<std::string> m_rows;
    };
    // Only the place of the NULL row depends on the setting. The other rows keep one order, by
    // catalog, then schema, then table name.
    const Case cases[] = {
        // SQL_NC_LOW: NULL below every value.
        {1, {"<null>|x|y|TABLE", "ZEVO|default|a|TABLE", "ZEVO|default|z|TABLE", "ZEVO|sales|b|TABLE"}},
        // SQL_NC_HIGH: NULL above every value.
        {0, {"ZEVO|default|a|TABLE", "ZEVO|default|z|TABLE", "ZEVO|sales|b|TABLE", "<null>|x|y|TABLE"}},
        {4, {"ZEVO|default|a|TABLE", "ZEVO|default|z|TABLE", "ZEVO|sales|b|TABLE", "<null>|x|y|TABLE"}},
        {2, {"<null>|x|y|TABLE", "ZEVO|default|a|TABLE", "ZEVO|default|z|TABLE", "ZEVO|sales|b|TABLE"}},
    };
    for (const Case& c : cases)
    {
        // Must be set before the result is made. One engine serves all the cases, so this also
        // shows that a later result follows the new value and not the first one.
        m_chain.m_connection.SetProperty(
            DSI_NULL_COLLATION, Support::AttributeData::MakeNewUInt16AttributeData(c.m_nullCollation));
        std::unique_ptr<IResult> result(m_engine.MakeNewMetadataResult(
            DSI_TABLES_METADATA, arguments, korva_wstring("\\"), korva_wstring("\""), false));
        EXPECT_EQ(c.m_rows, TableRows(*result)) << c.m_nullCollation;
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
