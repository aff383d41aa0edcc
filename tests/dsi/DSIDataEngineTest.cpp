/*
 * Runs the data engine base against a test engine that stands in for the data store. A metadata
 * request goes through MakeNewMetadataResult, which checks the table id, turns the arguments into
 * restrictions, asks MakeNewMetadataTable for a source and wraps it in a result. The test engine
 * records the call and its restrictions, so the tests can see both what the store was asked and
 * which result type came back. ODBC version and filtering are set through the shared chain of
 * doubles.
 */
#include "dsi/DataEngine/DSIDataEngine.h"
#include "dsi/Catalog/BasicFilteredMetadataResult.h"
#include "dsi/Catalog/DSIEmptyMetadataSource.h"
#include "dsi/Catalog/NullColumnsMetadataResult.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Diagnostics/DSIException.h"
#include "support/AutoPtr.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"

#include "CatalogDoubles.h"
#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>

using namespace Korva;
using namespace Korva::DSI;
using Korva::Support::korva_wstring;
using Korva::Support::Variant;

namespace
{
// Offers an empty source for ids it is told to, else none; records what it was asked.
class TestEngine : public DSIDataEngine
{
public:
    explicit TestEngine(IStatement* in_statement) : DSIDataEngine(in_statement) {}

    // None of these tests runs a query, so there is no executor to hand out.
    IQueryExecutor* Prepare(const korva_wstring&, const DSIPrepareOptions&) override { return nullptr; }

    DSIMetadataSource* MakeNewMetadataTable(DSIMetadataTableID, DSIMetadataRestrictions& in_restrictions,
                                            const korva_wstring&, const korva_wstring&, bool) override
    {
        ++m_calls;
        // Stored by value, so the tests can inspect the restrictions after the call has ended.
        m_restrictions = in_restrictions;
        return m_offerSource ? new DSIEmptyMetadataSource(in_restrictions) : nullptr;
    }

    using DSIDataEngine::ProcessFilterValue;

    // Off by default, so an engine answers with a null source unless a test switches this on.
    bool m_offerSource = false;
    int m_calls = 0;
    // Replaced on each call and therefore describes the latest request alone.
    DSIMetadataRestrictions m_restrictions;
};

class DataEngineTest : public ::testing::Test
{
protected:
    // The singletons outlive a single test, so the factory is installed only when none is there
    // yet.
    void SetUp() override
    {
        InstallTypeSingletons();
        if (nullptr == Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance)
        {
            Support::SingletonWrapperT<Support::SqlDataFactory>::SetInstance(new Support::SqlDataFactory());
        }
    }

    // Stands for catalog arguments that are present but empty.
    static std::vector<Variant> Texts(int in_count)
    {
        return std::vector<Variant>(in_count, Variant(korva_wstring()));
    }

    // Rebuilt with the fixture, so a changed version or filter switch does not carry over to the
    // next test.
    DSITest::CatalogChain m_chain;
};

TEST_F(DataEngineTest, ANullSourceGivesAnEmptyBasicResultWithTheColumns)
{
    TestEngine engine(&m_chain.m_statement);
    // Id 5 has 19 columns and the others have 5. Columns must exist even without a source, while
    // the first Move already finds no row.
    for (korva_int32 id : {0, 1, 2, 3, 5, 14})
    {
        Support::AutoPtr<IResult> result(engine.MakeNewMetadataResult(
            static_cast<DSIMetadataTableID>(id), Texts(6), korva_wstring("\\"), korva_wstring("\""), false));
        EXPECT_NE(nullptr, dynamic_cast<BasicFilteredMetadataResult*>(result.Get())) << id;
        EXPECT_EQ((5 == id) ? 19 : 5, result->GetSelectColumns()->GetColumnCount());
        EXPECT_FALSE(result->Move(DSI_DIR_NEXT, 0));
    }
}

// Both requests get the same kind of source, so the differing result types follow from the table
// id alone.
TEST_F(DataEngineTest, TheEnumerationsGetTheNullColumnsResult)
{
    TestEngine engine(&m_chain.m_statement);
    engine.m_offerSource = true;
    Support::AutoPtr<IResult> schemas(engine.MakeNewMetadataResult(
        DSI_SCHEMAONLY_METADATA, Texts(4), korva_wstring("\\"), korva_wstring("\""), false));
    EXPECT_NE(nullptr, dynamic_cast<NullColumnsMetadataResult*>(schemas.Get()));
    Support::AutoPtr<IResult> tables(engine.MakeNewMetadataResult(
        DSI_TABLES_METADATA, Texts(4), korva_wstring("\\"), korva_wstring("\""), false));
    EXPECT_NE(nullptr, dynamic_cast<BasicFilteredMetadataResult*>(tables.Get()));
}

TEST_F(DataEngineTest, AnUnknownIdFailsBeforeTheStoreIsAsked)
{
    TestEngine engine(&m_chain.m_statement);
    // With a source on offer, the failure can only come from the id.
    engine.m_offerSource = true;
    try
    {
        engine.MakeNewMetadataResult(static_cast<DSIMetadataTableID>(15), Texts(4), korva_wstring("\\"),
                                     korva_wstring("\""), false);
        FAIL() << "no exception";
    }
    catch (const DSIException& e)
    {
        EXPECT_EQ(korva_wstring("InvalidMetadataTableID"), e.GetMessageKeyOrText());
        EXPECT_EQ(korva_wstring("15"), e.GetMessageParams().at(0));
    }
    // The id is rejected before the store is involved.
    EXPECT_EQ(0, engine.m_calls);
}

// Under version 3 the code 9 becomes 91; under version 2 the mapping runs the other way. Codes
// such as 0 and 11 pass unchanged.
TEST_F(DataEngineTest, TypeCodesFollowTheApplicationVersion)
{
    TestEngine v3(&m_chain.m_statement);
    EXPECT_EQ(91, v3.ProcessFilterValue(9));
    EXPECT_EQ(91, v3.ProcessFilterValue(91));
    EXPECT_EQ(0, v3.ProcessFilterValue(0));
    m_chain.m_environment.m_odbcVersion = 380;
    EXPECT_TRUE(TestEngine(&m_chain.m_statement).IsODBCVersion3());
    m_chain.m_environment.m_odbcVersion = 2;
    // A new engine is created after the version changed, so the test does not depend on when an
    // engine reads it.
    TestEngine v2(&m_chain.m_statement);
    EXPECT_FALSE(v2.IsODBCVersion3());
    EXPECT_EQ(9, v2.ProcessFilterValue(91));
    EXPECT_EQ(11, v2.ProcessFilterValue(11));

    // SQLGetTypeInfo's data type reaches the store mapped.
    v2.m_offerSource = true;
    Support::AutoPtr<IResult> result(
        v2.MakeNewMetadataResult(DSI_TYPE_INFO_METADATA, {Variant(static_cast<short>(91))},
                                 korva_wstring("\\"), korva_wstring("\""), false));
    EXPECT_EQ(korva_wstring("9"), v2.m_restrictions[DSI_DATA_TYPE_COLUMN_TAG]);
}

TEST_F(DataEngineTest, TheFilteringSwitchDecidesWhatTheStoreReceives)
{
    // Two of the four arguments are empty, and those add no restriction.
    std::vector<Variant> arguments = {Variant(korva_wstring()), Variant(korva_wstring("SALES%")),
                                      Variant(korva_wstring()), Variant(korva_wstring("TABLE"))};
    TestEngine engine(&m_chain.m_statement);
    engine.m_offerSource = true;
    // The temporary owner frees the result at once, since only the recorded restrictions matter.
    Support::AutoPtr<IResult>(engine.MakeNewMetadataResult(DSI_TABLES_METADATA, arguments,
                                                           korva_wstring("\\"), korva_wstring("\""), false));
    EXPECT_TRUE(engine.m_restrictions.empty());
    // The same engine is used again, so the switch must take effect per request and not at
    // construction.
    m_chain.m_driver.m_filterMetadata = 0;
    Support::AutoPtr<IResult>(engine.MakeNewMetadataResult(DSI_TABLES_METADATA, arguments,
                                                           korva_wstring("\\"), korva_wstring("\""), false));
    EXPECT_EQ(2u, engine.m_restrictions.size());
}
} // namespace
