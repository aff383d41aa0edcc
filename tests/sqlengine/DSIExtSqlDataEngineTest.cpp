/*
 * Checks the SQL data engine base class by driving a small scripted subclass of it. The tests read
 * and set engine properties, ask for default catalog sources and their sort orders, and prepare
 * statements to reach the context that holds the prepare's state. Since the scripted engine opens
 * no table, a prepare of well-formed SQL still ends in an error, but it leaves a context behind,
 * and the later tests work on that context. From there they cover which values are frozen and
 * when, the type name lookup, the customisation provider and the column factory. Fixtures build on
 * each other, so the statement and connection doubles are in place before an engine is made on
 * them.
 */
#include "SQLEngine/DSIExtSqlDataEngine.h"

#include "SQLEngine/DSIExtColumnFactory.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "sqlengine/DSIExtCellComparatorFactory.h"
#include "sqlengine/DSIExtCoercionHandler.h"
#include "sqlengine/DSIExtCollatorFactory.h"
#include "sqlengine/DSIExtFunctorFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "SQLEngine/SEInvalidOperationException.h"
#include "dsi/Catalog/BasicFilteredMetadataResult.h"
#include "dsi/Catalog/DSIEmptyMetadataSource.h"
#include "dsi/Catalog/DSITableTypeOnlyMetadataSource.h"
#include "dsi/Data/IResult.h"
#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Handles/DSIPropertyUtilities.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"

#include "EngineTestDoubles.h"
#include "tests/dsi/DSITestSupport.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::DSI;
using Korva::Support::AttributeData;
using Korva::Support::korva_wstring;

namespace
{
// Gives a scripted type-information source and a helper on request; counts the helper requests.
class TestEngine : public DSIExtSqlDataEngine
{
public:
    // Passing false starts the engine with an empty property map, so a read of a key that was
    // never set throws instead of giving a default.
    TestEngine(IStatement* in_statement, bool in_setDefaults = true)
        : DSIExtSqlDataEngine(in_statement, in_setDefaults)
    {
    }

    // Null means that this engine has no source of its own for the id. A full metadata request
    // then falls back to the default implementation, which is how the table type test gets its
    // rows.
    DSIMetadataSource* MakeNewMetadataTable(DSIMetadataTableID in_tableId, DSIMetadataRestrictions&,
                                            const korva_wstring&, const korva_wstring&, bool) override
    {
        // With m_offerTypes off, type information is also refused, and the type list a context
        // sees is empty.
        if ((DSI_TYPE_INFO_METADATA == in_tableId) && m_offerTypes)
        {
            return new EngineTest::ScriptedSource(m_types);
        }
        return nullptr;
    }

    // The empty pointer stands for a table that does not exist. It makes each otherwise valid
    // SELECT in these tests fail with TableOrViewNotFound, after the context has been made.
    Support::SharedPtr<DSIExtResultSet> OpenTable(const korva_wstring&, const korva_wstring&,
                                                  const korva_wstring&, DSIExtTableOpenType) override
    {
        return Support::SharedPtr<DSIExtResultSet>();
    }

    Support::AutoPtr<DSIExtMetadataHelper> CreateMetadataHelper() override
    {
        // Counted before the null helper is returned, so a test can tell a refusal that came
        // before the request from one caused by the missing helper.
        ++m_helperRequests;
        return Support::AutoPtr<DSIExtMetadataHelper>();
    }

    bool m_offerTypes = false;
    // Rows served for type information. They may be listed in any order, because the result sorts
    // them.
    std::vector<EngineTest::Row> m_types;
    int m_helperRequests = 0;
};

// The attribute must hold a wide string. The integer-valued property has to be read with
// GetUInt32Value instead.
std::string Text(const AttributeData* in_value)
{
    return in_value->GetWStringValue()->GetAsUTF8();
}

// The tests give the result to SetProperty or store it in a property map, and do not delete it
// themselves afterwards.
AttributeData* NewText(const char* in_value)
{
    return AttributeData::MakeNewWStringAttributeData(new korva_wstring(in_value));
}

// The tests build their engines as locals on m_chain.m_statement, so an engine is destroyed before
// the statement it points to.
class SqlDataEngineTest : public ::testing::Test
{
protected:
    // Declared ahead of m_chain so that it is constructed first and destroyed last.
    EngineTest::TypedDataWorld m_world;
    EngineTest::Chain m_chain;
};

TEST_F(SqlDataEngineTest, DefaultsOfTheNineProperties)
{
    TestEngine engine(&m_chain.m_statement);
    // The index is the numeric value of the property key. The null entry at index 4 marks the one
    // property that holds an unsigned integer and not a string; its default is 0.
    const char* expected[] = {"N", "Y", "N", "Y", nullptr, "Y", "N", "N", "N"};
    for (korva_int32 key = 0; key <= 8; ++key)
    {
        AttributeData* value = engine.GetProperty(static_cast<DSIExtDataEnginePropertyKey>(key));
        if (nullptr == expected[key])
        {
            EXPECT_EQ(0u, value->GetUInt32Value()) << key;
        }
        else
        {
            EXPECT_EQ(expected[key], Text(value)) << key;
        }
    }
    // The loop looks at keys 0 to 8 only, so the size is what would reveal an additional default.
    EXPECT_EQ(9u, engine.GetPropertyMap().size());
}

// The error names the key by its number: DSIEXT_PROP_LOG_PARSE_TREE is key 7, hence the parameter
// "7".
TEST_F(SqlDataEngineTest, WithoutDefaultsEveryKeyIsUnknownUntilSet)
{
    TestEngine engine(&m_chain.m_statement, false);
    DSITest::ExpectThrows<SESqlErrorException>([&] { engine.GetProperty(DSIEXT_PROP_LOG_PARSE_TREE); },
                                               Support::DIAG_HY000, 4, "InvalidDataEngineProp", {"7"});
    engine.SetProperty(DSIEXT_PROP_LOG_PARSE_TREE, NewText("Y"));
    // Setting the same key again must replace the value, not add an entry, so the map size below
    // stays 1.
    engine.SetProperty(DSIEXT_PROP_LOG_PARSE_TREE, NewText("N"));
    EXPECT_EQ("N", Text(engine.GetProperty(DSIEXT_PROP_LOG_PARSE_TREE)));
    EXPECT_EQ(1u, engine.GetPropertyMap().size());
}

TEST_F(SqlDataEngineTest, ANullStatementIsAnInvalidArgument)
{
    // A plain EXPECT_THROW could not look at the message parameters. FAIL returns from the test
    // and throws nothing, so the handler below cannot swallow it.
    try
    {
        TestEngine engine(nullptr);
        FAIL() << "no exception";
    }
    catch (const SEInvalidArgumentException& e)
    {
        EXPECT_EQ("InvalidArgument", e.GetMessageKeyOrText().GetAsUTF8());
        // ASSERT and not EXPECT, because the next line indexes the list and must not run if it is
        // too short.
        ASSERT_EQ(2u, e.GetMessageParams().size());
        EXPECT_EQ("DSIExtSqlDataEngine", e.GetMessageParams()[0].GetAsUTF8());
    }
}

// An engine starts without a context, and asking for one is reported as an invalid operation
// naming the method and the class, not as a null pointer.
TEST_F(SqlDataEngineTest, NoContextBeforeTheFirstPrepare)
{
    TestEngine engine(&m_chain.m_statement);
    try
    {
        engine.GetContext();
        FAIL() << "no exception";
    }
    catch (const SEInvalidOperationException& e)
    {
        EXPECT_EQ("InvalidOperation", e.GetMessageKeyOrText().GetAsUTF8());
        ASSERT_EQ(3u, e.GetMessageParams().size());
        EXPECT_EQ("GetContext", e.GetMessageParams()[0].GetAsUTF8());
        EXPECT_EQ("DSIExtSqlDataEngine", e.GetMessageParams()[1].GetAsUTF8());
    }
}

// The statement parses, so a context is made, and the failure comes later, while the tree is built
// and table t is looked up. The error must reach the caller unchanged, and the context must still
// be there afterwards.
TEST_F(SqlDataEngineTest, PrepareBuildsInTheNewContextAndLetsBuildErrorsThrough)
{
    TestEngine engine(&m_chain.m_statement);
    DSITest::ExpectThrows<SESqlErrorException>([&] { engine.Prepare(korva_wstring("SELECT a FROM t"), {}); },
                                               Support::DIAG_42S02, 4, "TableOrViewNotFound", {"t"});
    EXPECT_NE(nullptr, engine.GetContext());
}

// A parser error has to arrive as it is, not turned into the engine's own SQL error. The handler
// for SESqlErrorException stands first, because an exception matching both handlers is taken by
// the first one.
TEST_F(SqlDataEngineTest, PrepareLetsParseErrorsThrough)
{
    TestEngine engine(&m_chain.m_statement);
    try
    {
        engine.Prepare(korva_wstring("SELEKT FROM"), {});
        FAIL() << "no exception";
    }
    catch (const SESqlErrorException&)
    {
        FAIL() << "a parse error became the engine's refusal";
    }
    catch (const Support::ErrorException&)
    {
    }
    // The text never reached the point where a context is made.
    EXPECT_THROW(engine.GetContext(), SEInvalidOperationException);
}

// A null helper is reported as a feature that is not supported, and the engine asks for it once in
// doing so.
TEST_F(SqlDataEngineTest, MissingHelperIsAnOptionalFeature)
{
    TestEngine engine(&m_chain.m_statement);
    DSITest::ExpectThrows<DSIException>([&] { engine.GetMetadataHelper(); }, Support::DIAG_HYC00, 2,
                                        "FuncNotSupported");
    EXPECT_EQ(1, engine.m_helperRequests);
}

// Pairs a catalog function with the connection setting that disables it. The lambdas in the table
// capture nothing, which is what lets them convert to a plain function pointer.
struct SupportCase
{
    DSIMetadataTableID m_id;
    void (*m_switchOff)(IConnection*);
};

TEST_F(SqlDataEngineTest, UnsupportedCatalogFunctionsFailBeforeTheHelperIsAsked)
{
    const SupportCase cases[] = {
        {DSI_CATALOGONLY_METADATA, [](IConnection* c) { DSIPropertyUtilities::SetCatalogSupport(c, false); }},
        {DSI_SCHEMAONLY_METADATA, [](IConnection* c) { DSIPropertyUtilities::SetSchemaSupport(c, false); }},
        {DSI_PROCEDURES_METADATA,
         [](IConnection* c) { DSIPropertyUtilities::SetStoredProcedureSupport(c, false); }},
        {DSI_PROCEDURE_COLUMNS_METADATA,
         [](IConnection* c) { DSIPropertyUtilities::SetStoredProcedureSupport(c, false); }},
    };
    for (const SupportCase& c : cases)
    {
        // A fresh chain for each case, so that support switched off for one function cannot be the
        // reason why the next one is refused.
        EngineTest::Chain chain;
        c.m_switchOff(&chain.m_connection);
        TestEngine engine(&chain.m_statement);
        DSIMetadataRestrictions restrictions;
        DSITest::ExpectThrows<DSIException>(
            [&] { delete engine.CreateDefaultMetadataImplementation(c.m_id, restrictions); },
            Support::DIAG_HYC00, 2, "FuncNotSupported");
        // A missing helper yields the same state and message as a disabled function, so the
        // exception alone proves nothing. A count of 0 shows that the refusal came from the
        // connection's settings.
        EXPECT_EQ(0, engine.m_helperRequests) << c.m_id;
    }
}

// These ids can be answered without a helper. Table types get a source of their own and the others
// in the list get an empty source, so the application sees a result without rows instead of an
// error.
TEST_F(SqlDataEngineTest, DefaultSourcesWithoutHelper)
{
    TestEngine engine(&m_chain.m_statement);
    DSIMetadataRestrictions restrictions;
    std::unique_ptr<DSIMetadataSource> types(
        engine.CreateDefaultMetadataImplementation(DSI_TABLETYPEONLY_METADATA, restrictions));
    EXPECT_NE(nullptr, dynamic_cast<DSITableTypeOnlyMetadataSource*>(types.get()));
    for (DSIMetadataTableID id :
         {DSI_TABLE_PRIVILEGES_METADATA, DSI_COLUMN_PRIVILEGES_METADATA, DSI_FOREIGN_KEYS_METADATA,
          DSI_SPECIAL_COLUMNS_METADATA, DSI_TYPE_INFO_METADATA})
    {
        std::unique_ptr<DSIMetadataSource> source(
            engine.CreateDefaultMetadataImplementation(id, restrictions));
        EXPECT_NE(nullptr, dynamic_cast<DSIEmptyMetadataSource*>(source.get())) << id;
    }
    // Ids 14 and 15 have no default implementation. The message carries the id in decimal, so 14
    // gives the parameter "14".
    for (korva_int32 id : {14, 15})
    {
        DSITest::ExpectThrows<DSIException>(
            [&] {
                delete engine.CreateDefaultMetadataImplementation(static_cast<DSIMetadataTableID>(id),
                                                                  restrictions);
            },
            Support::DIAG_HY000, 2, "InvalidMetadataTableID", {std::to_string(id)});
    }
}

// One expected ordering. m_restricted lists the columns that get a restriction value, and
// m_columns the column numbers in order of sort priority, counted from 0.
struct SortCase
{
    DSIMetadataTableID m_id;
    std::vector<DSIOutputMetadataColumnTag> m_restricted;
    std::vector<korva_uint16> m_columns;
};

// The orders follow the ODBC catalog functions, with columns counted from 0. For tables, {3, 0, 1,
// 2} means table type first, then catalog, schema and name. Foreign keys depend on the
// restrictions: naming the primary key table sorts by the foreign key side (4, 5, 6, 8), naming
// only the foreign key table sorts by the primary key side (0, 1, 2, 8), and naming neither gives
// no sort. With both named, the primary key restriction decides.
TEST_F(SqlDataEngineTest, CatalogSortOrders)
{
    const SortCase cases[] = {
        {DSI_TABLES_METADATA, {}, {3, 0, 1, 2}},
        {DSI_CATALOGONLY_METADATA, {}, {0}},
        {DSI_SCHEMAONLY_METADATA, {}, {1}},
        {DSI_TABLETYPEONLY_METADATA, {}, {3}},
        {DSI_TABLE_PRIVILEGES_METADATA, {}, {0, 1, 2, 5, 4}},
        {DSI_COLUMNS_METADATA, {}, {0, 1, 2, 16}},
        {DSI_COLUMN_PRIVILEGES_METADATA, {}, {0, 1, 2, 3, 6}},
        {DSI_FOREIGN_KEYS_METADATA, {}, {}},
        {DSI_FOREIGN_KEYS_METADATA, {DSI_PK_TABLE_NAME_COLUMN_TAG}, {4, 5, 6, 8}},
        {DSI_FOREIGN_KEYS_METADATA, {DSI_FK_TABLE_NAME_COLUMN_TAG}, {0, 1, 2, 8}},
        {DSI_FOREIGN_KEYS_METADATA,
         {DSI_PK_TABLE_NAME_COLUMN_TAG, DSI_FK_TABLE_NAME_COLUMN_TAG},
         {4, 5, 6, 8}},
        {DSI_PRIMARY_KEYS_METADATA, {}, {0, 1, 2, 4}},
        {DSI_SPECIAL_COLUMNS_METADATA, {}, {0}},
        {DSI_STATISTICS_METADATA, {}, {0, 1, 2, 3, 6, 4, 5, 7}},
        {DSI_PROCEDURES_METADATA, {}, {0, 1, 2}},
        {DSI_PROCEDURE_COLUMNS_METADATA, {}, {0, 1, 2, 19, 17}},
        {DSI_TYPE_INFO_METADATA, {}, {1, 0}},
        {DSI_CATALOGSCHEMAONLY_METADATA, {}, {0, 1}},
    };
    TestEngine engine(&m_chain.m_statement);
    for (const SortCase& c : cases)
    {
        // Restrictions and specs are made anew for each case, so neither a tag nor a sort column
        // carries over from the case before.
        DSIMetadataRestrictions restrictions;
        for (DSIOutputMetadataColumnTag tag : c.m_restricted)
        {
            restrictions[tag] = korva_wstring("T");
        }
        std::vector<SESortSpec> specs;
        engine.BuildMetadataSortSpecs(c.m_id, restrictions, specs);
        std::vector<korva_uint16> columns;
        for (const SESortSpec& spec : specs)
        {
            // The direction is checked for each column on its own, as the comparison below covers
            // the column numbers alone.
            EXPECT_TRUE(spec.m_isAscending);
            columns.push_back(spec.m_column);
        }
        // The foreign key id occurs in several cases, so the number of restrictions is printed to
        // tell them apart.
        EXPECT_EQ(c.m_columns, columns) << c.m_id << " with " << c.m_restricted.size() << " restrictions";
    }
}

// Presence of the key in the map is not enough; the restriction must hold a string. Here the
// primary key entry holds none, so the foreign key table decides and the order is 0, 1, 2, 8.
TEST_F(SqlDataEngineTest, AForeignKeyRestrictionHoldingNoStringDoesNotCount)
{
    TestEngine engine(&m_chain.m_statement);
    DSIMetadataRestrictions restrictions;
    restrictions[DSI_PK_TABLE_NAME_COLUMN_TAG] = korva_wstring();
    restrictions[DSI_FK_TABLE_NAME_COLUMN_TAG] = korva_wstring("orders");
    std::vector<SESortSpec> specs;
    engine.BuildMetadataSortSpecs(DSI_FOREIGN_KEYS_METADATA, restrictions, specs);
    ASSERT_EQ(4u, specs.size());
    // Both foreign key orders have four columns, so the size cannot tell them apart. The first
    // column can: 0 here, 4 if the primary key entry had counted.
    EXPECT_EQ(0, specs[0].m_column);
}

// Id 15 must give the same error whether the caller asks for the sort order or for the result, so
// neither path can accept an id that the other rejects.
TEST_F(SqlDataEngineTest, UnknownIdsFailInResultAndSortAlike)
{
    TestEngine engine(&m_chain.m_statement);
    DSIMetadataRestrictions restrictions;
    std::vector<SESortSpec> specs;
    DSITest::ExpectThrows<DSIException>(
        [&] { engine.BuildMetadataSortSpecs(static_cast<DSIMetadataTableID>(15), restrictions, specs); },
        Support::DIAG_HY000, 2, "InvalidMetadataTableID", {"15"});
    std::vector<DSIOutputMetadataColumn*> columns;
    std::vector<DSIMetadataFilter*> filters;
    // The source handed in is released on the failure (the sanitizer run would see a leak).
    DSITest::ExpectThrows<DSIException>(
        [&]
        {
            delete engine.GetMetadataResultImplementation(static_cast<DSIMetadataTableID>(15), restrictions,
                                                          new DSIEmptyMetadataSource(restrictions), columns,
                                                          filters);
        },
        Support::DIAG_HY000, 2, "InvalidMetadataTableID", {"15"});
}

// The scripted engine returns null for this id, so the rows have to come from the default source.
// The restriction "%" in the fourth place is the ODBC way to ask for the list of table types.
TEST_F(SqlDataEngineTest, TheTableTypesComeThroughTheDefaultSource)
{
    TestEngine engine(&m_chain.m_statement);
    std::unique_ptr<IResult> result(engine.MakeNewMetadataResult(
        DSI_TABLETYPEONLY_METADATA,
        {Support::Variant(korva_wstring()), Support::Variant(korva_wstring()),
         Support::Variant(korva_wstring()), Support::Variant(korva_wstring("%"))},
        korva_wstring("\\"), korva_wstring("\""), false));
    int rows = 0;
    while (result->Move(DSI_DIR_NEXT, 0))
    {
        ++rows;
    }
    // Any positive number will do; the test does not fix how many table types the default source
    // lists.
    EXPECT_GT(rows, 0);
}

// --- the prepare context ---

class DataEngineContextTest : public SqlDataEngineTest
{
protected:
    // Prepares a valid statement whose table cannot be opened, expects that failure, and returns
    // the context made before it. The pointer is borrowed from the engine and should not be used
    // after the next prepare; a test that needs the context for longer takes GetContextReference.
    DSIExtDataEngineContext* Prepare(TestEngine& io_engine)
    {
        EXPECT_THROW(io_engine.Prepare(korva_wstring("SELECT 1 FROM t"), {}), SESqlErrorException);
        return io_engine.GetContext();
    }
};

TEST_F(DataEngineContextTest, ANullStatementIsAnInvalidArgument)
{
    TestEngine engine(&m_chain.m_statement);
    // The engine argument is valid, so the null statement is the only thing the constructor can
    // object to.
    EXPECT_THROW(DSIExtDataEngineContext(nullptr, &engine), SEInvalidArgumentException);
}

// The context keeps the value that was current at its prepare, while a later prepare picks up the
// new one.
TEST_F(DataEngineContextTest, EnginePropertiesAreFrozenAtPrepare)
{
    TestEngine engine(&m_chain.m_statement);
    engine.SetProperty(DSIEXT_PROP_CACHE_TABLE_LEAVES, NewText("Y"));
    DSIExtDataEngineContext* first = Prepare(engine);
    engine.SetProperty(DSIEXT_PROP_CACHE_TABLE_LEAVES, NewText("N"));
    // Read before the second prepare below, which gives the engine another context.
    EXPECT_EQ("Y", Text(first->GetProperty(DSIEXT_PROP_CACHE_TABLE_LEAVES)));
    EXPECT_EQ("N", Text(Prepare(engine)->GetProperty(DSIEXT_PROP_CACHE_TABLE_LEAVES)));
}

// A context reads the engine's values in place until they would change or go: each way they can
// is met while the context lives (a context made by hand, one an executor keeps beyond the next
// prepare, one that outlives its engine).
TEST_F(DataEngineContextTest, EnginePropertiesStayAsAtPrepareWhicheverWayTheEngineChanges)
{
    // Each change is a label for failure messages and an action. The action takes the unique_ptr
    // by reference, so that the last one can destroy the engine and leave the pointer null for the
    // loop to see.
    const std::vector<std::pair<const char*, std::function<void(std::unique_ptr<TestEngine>&)>>> changes = {
        {"SetProperty", [](std::unique_ptr<TestEngine>& io_engine)
         { io_engine->SetProperty(DSIEXT_PROP_LOG_PARSE_TREE, NewText("N")); }},
        {"a value replaced through GetPropertyMap",
         [](std::unique_ptr<TestEngine>& io_engine)
         {
             // A reference to the map's slot, so that the assignment below lands in the map. The
             // map holds raw pointers, so the old value is deleted by hand. Nothing tells the
             // engine of that delete; the GetPropertyMap call is the last moment at which contexts
             // reading its values in place can be given their own.
             AttributeData*& value = io_engine->GetPropertyMap()[DSIEXT_PROP_LOG_PARSE_TREE];
             delete value;
             value = NewText("N");
         }},
        {"a second prepare, then SetProperty",
         [this](std::unique_ptr<TestEngine>& io_engine)
         {
             // The second prepare makes another context the engine's current one. The first must
             // still be protected from the SetProperty that follows, although the engine no longer
             // returns it from GetContext.
             Prepare(*io_engine);
             io_engine->SetProperty(DSIEXT_PROP_LOG_PARSE_TREE, NewText("N"));
         }},
        {"the engine deleted", [](std::unique_ptr<TestEngine>& io_engine) { io_engine.reset(); }},
    };
    // The parse tree the prepares log goes to a folder of the test's own, not the working folder.
    Korva::DSITest::SettingsScope settings;
    Korva::DSITest::TempFolder folder;
    Korva::Support::KorvaSettingReader::SetLogPath(folder.Path());
    for (const auto& change : changes)
    {
        std::unique_ptr<TestEngine> engine(new TestEngine(&m_chain.m_statement));
        engine->SetProperty(DSIEXT_PROP_LOG_PARSE_TREE, NewText("Y"));
        Prepare(*engine);
        // A shared reference keeps this context alive when the engine prepares again or is
        // deleted.
        Support::SharedPtr<DSIExtDataEngineContext> prepared = engine->GetContextReference();
        // This context was never the engine's current one, so it shows that the protection does
        // not depend on having been made by Prepare.
        std::unique_ptr<DSIExtDataEngineContext> byHand(
            new DSIExtDataEngineContext(&m_chain.m_statement, engine.get()));
        change.second(engine);
        EXPECT_EQ("Y", Text(prepared->GetProperty(DSIEXT_PROP_LOG_PARSE_TREE))) << change.first;
        EXPECT_EQ("Y", Text(byHand->GetProperty(DSIEXT_PROP_LOG_PARSE_TREE))) << change.first;
        // A property that the change did not touch must stay readable too, also once the engine
        // that supplied its default is gone.
        EXPECT_EQ("N", Text(prepared->GetProperty(DSIEXT_PROP_EMPTY_STRING_IS_NULL))) << change.first;
        // Empty only after the deleting case. In the others, the engine itself and a context
        // prepared now must both show "N", which proves that the change took effect and that the
        // older contexts kept "Y" on their own.
        if (engine)
        {
            EXPECT_EQ("N", Text(engine->GetProperty(DSIEXT_PROP_LOG_PARSE_TREE))) << change.first;
            EXPECT_EQ("N", Text(Prepare(*engine)->GetProperty(DSIEXT_PROP_LOG_PARSE_TREE))) << change.first;
        }
        // The hand-made context goes before its engine here, after it in the last case.
        byHand.reset();
    }
}

// Here the engine holds a single property, and the prepare copes with the absent ones. Reading an
// absent key through the context gives the same error as on the engine, with the key's number, 4,
// as the parameter.
TEST_F(DataEngineContextTest, AKeyTheEngineLacksIsUnknownInTheContext)
{
    TestEngine engine(&m_chain.m_statement, false);
    engine.SetProperty(DSIEXT_PROP_NO_PARSER_LIMITS, NewText("N"));
    DSIExtDataEngineContext* context = Prepare(engine);
    DSITest::ExpectThrows<SESqlErrorException>([&] { context->GetProperty(DSIEXT_PROP_AETREE_LOG_FLAGS); },
                                               Support::DIAG_HY000, 4, "InvalidDataEngineProp", {"4"});
}

// The whole value is compared with "Y", ignoring case: "y" counts, while "yes" does not, although
// it starts with the same letter.
TEST_F(DataEngineContextTest, EmptyStringIsNullReadsYInAnyCaseButNothingElse)
{
    const std::pair<const char*, bool> cases[] = {{"Y", true}, {"y", true}, {"yes", false}, {"N", false}};
    for (const auto& c : cases)
    {
        TestEngine engine(&m_chain.m_statement);
        engine.SetProperty(DSIEXT_PROP_EMPTY_STRING_IS_NULL, NewText(c.first));
        EXPECT_EQ(c.second, Prepare(engine)->IsEmptyStringNull()) << c.first;
    }
}

// Unlike an engine property, this one is fixed when the context first reads it, not at prepare.
// "before" is set after the prepare and is still seen; "after" comes once the value has been read,
// and is not.
TEST_F(DataEngineContextTest, ConnectionPropertiesKeepTheirFirstValue)
{
    TestEngine engine(&m_chain.m_statement);
    DSIExtDataEngineContext* context = Prepare(engine);
    m_chain.m_connection.SetProperty(DSI_DBMS_NAME, NewText("before"));
    EXPECT_EQ("before", Text(context->GetProperty(DSI_DBMS_NAME)));
    m_chain.m_connection.SetProperty(DSI_DBMS_NAME, NewText("after"));
    EXPECT_EQ("before", Text(context->GetProperty(DSI_DBMS_NAME)));
}

// With catalog support the current catalog is taken at prepare, so "first" is returned even though
// the first explicit read happens after the change. Without support nothing is taken at prepare,
// and the read finds "second".
TEST_F(DataEngineContextTest, TheCurrentCatalogIsFrozenOnlyWithCatalogSupport)
{
    for (bool catalogs : {true, false})
    {
        EngineTest::Chain chain;
        DSIPropertyUtilities::SetCatalogSupport(&chain.m_connection, catalogs);
        chain.m_connection.SetProperty(DSI_CONN_CURRENT_CATALOG, NewText("first"));
        TestEngine engine(&chain.m_statement);
        DSIExtDataEngineContext* context = Prepare(engine);
        chain.m_connection.SetProperty(DSI_CONN_CURRENT_CATALOG, NewText("second"));
        EXPECT_EQ(catalogs ? "first" : "second", Text(context->GetProperty(DSI_CONN_CURRENT_CATALOG)))
            << catalogs;
    }
}

// An attribute value of 0 means that the application is not an ANSI one, and the driver then
// counts as Unicode; 1 gives the opposite.
TEST_F(DataEngineContextTest, UnicodeFollowsTheAnsiAppAttribute)
{
    for (korva_int32 ansi : {0, 1})
    {
        EngineTest::Chain chain;
        chain.m_connection.SetProperty(DSI_CONN_ANSI_APP, AttributeData::MakeNewInt32AttributeData(ansi));
        TestEngine engine(&chain.m_statement);
        EXPECT_EQ(0 == ansi, Prepare(engine)->IsDriverUnicode()) << ansi;
    }
}

// Names are matched without regard to case and the first matching row wins. "string" has codes 93
// and 12; sorting puts 12 first, so both spellings give 12. The rows are scripted with 93 ahead of
// 12, so a lookup on unsorted rows would give 93 and fail the test. A name that is not listed
// gives 0.
TEST_F(DataEngineContextTest, TypeNamesComeFromTheTypeInformationResult)
{
    TestEngine engine(&m_chain.m_statement);
    engine.m_offerTypes = true;
    // The result is sorted by DATA_TYPE, so the lower code is the first row of a name.
    engine.m_types = {
        {{DSI_DATA_TYPE_NAME_COLUMN_TAG, std::string("string")}, {DSI_DATA_TYPE_COLUMN_TAG, korva_int16(93)}},
        {{DSI_DATA_TYPE_NAME_COLUMN_TAG, std::string("STRING")}, {DSI_DATA_TYPE_COLUMN_TAG, korva_int16(12)}},
        {{DSI_DATA_TYPE_NAME_COLUMN_TAG, std::string("INT")}, {DSI_DATA_TYPE_COLUMN_TAG, korva_int16(4)}},
    };
    DSIExtDataEngineContext* context = Prepare(engine);
    EXPECT_EQ(12, context->GetSqlTypeForTypeName(korva_wstring("string")));
    EXPECT_EQ(12, context->GetSqlTypeForTypeName(korva_wstring("STRING")));
    EXPECT_EQ(4, context->GetSqlTypeForTypeName(korva_wstring("Int")));
    EXPECT_EQ(0, context->GetSqlTypeForTypeName(korva_wstring("BLOB")));
}

// The scripted engine offers no types here, so the list comes out empty. The lookup then returns
// 0, as for an unknown name, and does not throw.
TEST_F(DataEngineContextTest, AnEmptyTypeListKnowsNoName)
{
    TestEngine engine(&m_chain.m_statement);
    EXPECT_EQ(0, Prepare(engine)->GetSqlTypeForTypeName(korva_wstring("STRING")));
}
// --- the customisation provider and the column factory ---

// Counts the objects it installs and those deleted, and records the order of the installs.
class CountingProvider : public DSIExtCustomBehaviorProvider
{
public:
    // Reports its own destruction through the pointer, which lets a test see that a replaced
    // handler was really deleted.
    struct Handler : DSIExtCoercionHandler
    {
        explicit Handler(int* io_deleted) : m_deleted(io_deleted) {}
        ~Handler() override { ++*m_deleted; }
        int* m_deleted;
    };

    explicit CountingProvider(std::vector<std::string>* io_calls) : m_calls(io_calls) {}

    // Installs the counting handler in place of the default one. The other hooks only log their
    // name and leave the install to the base class, so the default factories are what the test
    // finds.
    void InitializeCoercionHandler() override
    {
        m_calls->push_back("coercion");
        SetCoercionHandler(new Handler(&m_deleted));
    }
    void InitializeCellComparatorFactory() override
    {
        m_calls->push_back("cells");
        DSIExtCustomBehaviorProvider::InitializeCellComparatorFactory();
    }
    void InitializeFunctorFactory() override
    {
        m_calls->push_back("functors");
        DSIExtCustomBehaviorProvider::InitializeFunctorFactory();
    }
    void InitializeCollatorFactory() override
    {
        m_calls->push_back("collators");
        DSIExtCustomBehaviorProvider::InitializeCollatorFactory();
    }
    void InitializeColumnFactory(DSIExtSqlDataEngine* in_engine) override
    {
        m_calls->push_back("columns");
        DSIExtCustomBehaviorProvider::InitializeColumnFactory(in_engine);
    }

    // Points to the list owned by ProviderEngine, through which the test reads the order of the
    // calls.
    std::vector<std::string>* m_calls;
    int m_deleted = 0;
};

// Hands out a counting provider and remembers it. The AutoPtr owns the object, so m_provider is
// only borrowed, and a further call overwrites it with the newest provider.
class ProviderEngine : public TestEngine
{
public:
    using TestEngine::TestEngine;

    Support::AutoPtr<DSIExtCustomBehaviorProvider> CreateCustomBehaviorProvider() override
    {
        m_provider = new CountingProvider(&m_calls);
        return Support::AutoPtr<DSIExtCustomBehaviorProvider>(m_provider);
    }

    std::vector<std::string> m_calls;
    CountingProvider* m_provider = nullptr;
};

// One prepare must run the five hooks once each, in this order, and the context must expose the
// very provider that the engine created. The coercion handler read from the context has to be the
// provider's own.
TEST_F(DataEngineContextTest, EveryContextGetsTheStoresProviderWithItsFiveHooksInOrder)
{
    ProviderEngine engine(&m_chain.m_statement);
    DSIExtDataEngineContext* context = Prepare(engine);
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    EXPECT_EQ((std::vector<std::string>{"coercion", "cells", "functors", "collators", "columns"}),
              engine.m_calls);
    DSIExtCustomBehaviorProvider* provider = context->GetCustomBehaviorProvider();
    ASSERT_EQ(engine.m_provider, provider);
    EXPECT_EQ(provider->GetCoercionHandler(), context->GetCoercionHandler());
    EXPECT_NE(nullptr, dynamic_cast<DSIExtCellComparatorFactory*>(provider->GetCellComparatorFactory()));
    EXPECT_NE(nullptr, dynamic_cast<DSIExtFunctorFactory*>(provider->GetFunctorFactory()));
    EXPECT_NE(nullptr, dynamic_cast<DSIExtCollatorFactory*>(provider->GetCollatorFactory()));
    EXPECT_NE(nullptr, dynamic_cast<DSIExtColumnFactory*>(provider->GetColumnFactory()));
    // The default functor factory supplies nothing, so the engine uses its own nodes.
    EXPECT_TRUE(provider->GetFunctorFactory()->CreateInFunctor(nullptr).IsNull());
    EXPECT_TRUE(provider->GetFunctorFactory()->CreateNegationFunctor(nullptr).IsNull());

    // Installing again replaces the object and deletes the one before.
    CountingProvider* counting = engine.m_provider;
    ICoercionHandler* first = provider->GetCoercionHandler();
    counting->InitializeCoercionHandler();
    // The new handler is allocated before the old one is deleted, so the two addresses cannot
    // coincide by reuse of memory.
    EXPECT_NE(first, provider->GetCoercionHandler());
    EXPECT_EQ(1, counting->m_deleted);
}

// Supplies a column factory whose engine knows four type names. m_factory is borrowed from the
// provider of the engine's current context, so tests using it must not prepare m_engine again.
class ColumnFactoryTest : public DataEngineContextTest
{
protected:
    void SetUp() override
    {
        // The type rows are in place before the prepare at the end, so the context behind the
        // factory can resolve these names.
        m_engine.m_offerTypes = true;
        const std::pair<const char*, korva_int16> types[] = {{"VARCHAR", SQL_VARCHAR},
                                                             {"DECIMAL", SQL_DECIMAL},
                                                             {"INTEGER", SQL_INTEGER},
                                                             {"INTERVAL SECOND", SQL_INTERVAL_SECOND}};
        for (const auto& type : types)
        {
            m_engine.m_types.push_back({{DSI_DATA_TYPE_NAME_COLUMN_TAG, std::string(type.first)},
                                        {DSI_DATA_TYPE_COLUMN_TAG, type.second}});
        }
        m_factory = Prepare(m_engine)->GetCustomBehaviorProvider()->GetColumnFactory();
    }

    // Creates a column with fixed catalog, schema, table and column names, so that tests vary only
    // the type name and its parameters. The parameters are passed as text, as in {"10", "2"}. A
    // null in_factory selects the fixture's factory.
    Support::AutoPtr<DSIResultSetColumn> Make(const std::string& in_type,
                                              const std::vector<std::string>& in_parameters,
                                              IColumnFactory* in_factory = nullptr)
    {
        std::vector<korva_wstring> parameters;
        for (const std::string& parameter : in_parameters)
        {
            parameters.push_back(korva_wstring(parameter));
        }
        return ((nullptr == in_factory) ? m_factory : in_factory)
            ->CreateColumn(korva_wstring("cat"), korva_wstring("sch"), korva_wstring("tab"),
                           korva_wstring("col"), korva_wstring(in_type), parameters, DSI_NO_NULLS);
    }

    // Base class members are constructed first, so m_chain already exists when its statement is
    // passed here.
    TestEngine m_engine{&m_chain.m_statement};
    IColumnFactory* m_factory = nullptr;
};

// What a parameter means depends on the type. VARCHAR takes a length. DECIMAL takes precision,
// then scale, so {"10", "2"} gives 10 and 2. An interval takes its leading precision, kept in the
// length field, then its seconds precision, so {"5", "3"} gives length 5 and precision 3. Whatever
// is left out keeps the type's default.
TEST_F(ColumnFactoryTest, TypeParametersFollowTheTypesCategory)
{
    struct ColumnCase
    {
        std::string m_type;
        std::vector<std::string> m_parameters;
        korva_uint32 m_length;
        korva_int16 m_precision;
        korva_int16 m_scale;
    };
    // Freshly created metadata for each type supplies the expected defaults, so the table below
    // does not repeat them as numbers.
    Support::AutoPtr<Support::SqlTypeMetadata> varchar(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            SQL_VARCHAR, false, Support::TDW_BUFFER_OWNED));
    Support::AutoPtr<Support::SqlTypeMetadata> decimal(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            SQL_DECIMAL, false, Support::TDW_BUFFER_OWNED));
    Support::AutoPtr<Support::SqlTypeMetadata> seconds(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            SQL_INTERVAL_SECOND, false, Support::TDW_BUFFER_OWNED));
    // The lower-case "varchar" also checks that the factory resolves type names without regard to
    // case.
    const ColumnCase cases[] = {
        {"varchar", {"20"}, 20, varchar->GetPrecision(), varchar->GetScale()},
        {"VARCHAR",
         {},
         varchar->GetLengthOrIntervalPrecision(),
         varchar->GetPrecision(),
         varchar->GetScale()},
        {"DECIMAL", {"10", "2"}, decimal->GetLengthOrIntervalPrecision(), 10, 2},
        {"DECIMAL", {"10"}, decimal->GetLengthOrIntervalPrecision(), 10, decimal->GetScale()},
        {"INTERVAL SECOND", {"5"}, 5, seconds->GetPrecision(), seconds->GetScale()},
        {"INTERVAL SECOND", {"5", "3"}, 5, 3, seconds->GetScale()},
    };
    for (const ColumnCase& c : cases)
    {
        Support::AutoPtr<DSIResultSetColumn> column(Make(c.m_type, c.m_parameters));
        Support::SqlTypeMetadata* type = column->GetMetadata();
        EXPECT_EQ(c.m_length, type->GetLengthOrIntervalPrecision()) << c.m_type << c.m_parameters.size();
        EXPECT_EQ(c.m_precision, type->GetPrecision()) << c.m_type << c.m_parameters.size();
        EXPECT_EQ(c.m_scale, type->GetScale()) << c.m_type << c.m_parameters.size();
        EXPECT_EQ("col", column->GetColumnMetadata()->m_name.GetAsUTF8());
        EXPECT_EQ("col", column->GetColumnMetadata()->m_label.GetAsUTF8());
        EXPECT_EQ("tab", column->GetColumnMetadata()->m_tableName.GetAsUTF8());
        EXPECT_EQ(DSI_NO_NULLS, column->GetColumnMetadata()->m_nullable);
    }
    // The length has to reach the column metadata as well as the type metadata checked in the
    // loop. The temporary column lives until the end of this statement, so reading through it is
    // valid.
    EXPECT_EQ(20u, Make("VARCHAR", {"20"})->GetColumnMetadata()->m_columnLength);
}

// VARCHAR takes at most one parameter, DECIMAL at most two and INTEGER none; one more than that is
// refused with the type's name.
TEST_F(ColumnFactoryTest, UnknownNamesAndMisplacedParametersAreRefused)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {{"VARCHAR", {"20", "2"}},
                                                                      {"INTEGER", {"5"}},
                                                                      {"DECIMAL", {"10", "2", "1"}},
                                                                      {"BLOB", {"1", "2", "3"}}};
    for (const auto& c : cases)
    {
        // BLOB is not among the fixture's types. It also comes with three parameters, so the
        // different error shows that the unknown name is reported ahead of the parameter count.
        const bool unknown = ("BLOB" == c.first);
        DSITest::ExpectThrows<SESqlErrorException>(
            [&] { Make(c.first, c.second); }, unknown ? Support::DIAG_42000 : Support::DIAG_HY000, 4,
            unknown ? "InvalidSqlDataTypeSpecified" : "InvalidNumberTypeParameters", {c.first});
    }
}

// A column returned by the CreateCustomColumn hook is used as it is. The same name and parameters
// are refused in the test above, yet here they yield the hook's SQL_BIT column, so neither the
// type lookup nor the parameter count stood in the way.
TEST_F(ColumnFactoryTest, AStoresOwnColumnBypassesEveryCheck)
{
    struct Custom : DSIExtColumnFactory
    {
        using DSIExtColumnFactory::DSIExtColumnFactory;
        Support::AutoPtr<DSIResultSetColumn> CreateCustomColumn(const korva_wstring&, const korva_wstring&,
                                                                const korva_wstring&, const korva_wstring&,
                                                                const korva_wstring&,
                                                                const std::vector<korva_wstring>&,
                                                                DSINullable) override
        {
            return Support::AutoPtr<DSIResultSetColumn>(new DSIResultSetColumn(
                Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance
                    ->CreateNewSqlTypeMetadata(SQL_BIT, false, Support::TDW_BUFFER_OWNED),
                new DSIColumnMetadata()));
        }
    } custom(&m_engine);
    EXPECT_EQ(SQL_BIT, Make("BLOB", {"1", "2", "3"}, &custom)->GetMetadata()->GetSqlType());
}
} // namespace
} // namespace ZEVO_UNITY_ID
