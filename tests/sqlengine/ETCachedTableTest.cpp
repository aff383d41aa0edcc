// The cached table leaf: the store is read once, lazily, however often the leaf is scanned; a
// statement that reads no column only counts rows; a leaf that will never be read again reads the
// store directly, whether the store has bookmarks or not. The engine materializer builds it only when the
// data engine's switch is "Y".
#include "AETreeDoubles.h"
#include "EngineStoreDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/DSIExtDataEnginePropertyKey.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Materializer/ETKorvaMaterializer.h"
#include "sqlengine/ETree/Relational/ETCachedTable.h"
#include "support/AttributeData.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using namespace Korva::SQLEngine;
using ETreeTest::Bytes;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;

// Three rows of (INTEGER, VARCHAR(10)) that count the store's moves; with in_bookmarks the store
// says it has bookmarks.
class CachedTableStore : public ETreeTest::MemoryResultSet
{
public:
    explicit CachedTableStore(bool in_bookmarks = false)
        : MemoryResultSet("c", "s", "t", {{"a", SQL_INTEGER, 0}, {"b", SQL_VARCHAR, 10}}),
          m_bookmarks(in_bookmarks)
    {
        for (korva_int32 i = 1; i <= 3; ++i)
        {
            m_rows.push_back({Bytes<korva_int32>(i), std::string("v") + std::to_string(i)});
        }
    }
    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override
    {
        ++m_moves;
        return MemoryResultSet::Move(in_direction, in_offset);
    }
    korva_uint16 GetBookmarkSize() override { return m_bookmarks ? 4 : 0; }

    int m_moves = 0;

private:
    bool m_bookmarks;
};

// Column 1 of every row the leaf delivers.
std::vector<std::string> CachedTableScan(ETRelationalExpr& io_leaf)
{
    std::vector<std::string> rows;
    ETDataRequest text = ETreeTest::VarRequest(SQL_VARCHAR);
    while (io_leaf.Move(ETMoveRequest(DSI::DSI_DIR_NEXT, 1)))
    {
        io_leaf.RetrieveData(1, text);
        rows.push_back(ETreeTest::ValueBytes(text));
    }
    return rows;
}

TEST(ETCachedTableTest, ReadsTheStoreOnceHoweverOftenItIsScanned)
{
    CachedTableStore* store = new CachedTableStore();
    store->SetDataNeeded(0, true);
    store->SetDataNeeded(1, true);
    ETCachedTable leaf(SharedPtr<DSIExtResultSet>(store), false);
    leaf.SetCanBeReset(true);
    leaf.Open(DSI::DSI_FORWARD_ONLY);
    for (int scan = 0; scan < 3; ++scan)
    {
        EXPECT_EQ((std::vector<std::string>{"v1", "v2", "v3"}), CachedTableScan(leaf)) << "scan " << scan;
        leaf.Reset();
    }
    EXPECT_EQ(4, store->m_moves) << "three rows and the end";
    leaf.Close();
    EXPECT_FALSE(leaf.IsOpen());

    // Without the reopen permission the cache went with the close: the store is read again.
    leaf.Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ((std::vector<std::string>{"v1", "v2", "v3"}), CachedTableScan(leaf));
    EXPECT_EQ(8, store->m_moves);
}

TEST(ETCachedTableTest, WithoutNeededColumnsItOnlyCountsRows)
{
    CachedTableStore* store = new CachedTableStore();
    ETCachedTable leaf(SharedPtr<DSIExtResultSet>(store), false);
    leaf.SetCanBeReset(true);
    leaf.Open(DSI::DSI_FORWARD_ONLY);
    for (int scan = 0; scan < 2; ++scan)
    {
        int rows = 0;
        while (leaf.Move(ETMoveRequest(DSI::DSI_DIR_NEXT, 1)))
        {
            ++rows;
        }
        EXPECT_EQ(3, rows);
        leaf.Reset();
    }
    EXPECT_EQ(4, store->m_moves);
    ETDataRequest text = ETreeTest::VarRequest(SQL_VARCHAR);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { leaf.RetrieveData(1, text); }).m_key);
}

// A leaf read once reads the store directly (a column the statement did not mark is read from the
// store, where the cache would refuse it), and has the store's bookmarks, none when it has none.
TEST(ETCachedTableTest, ALeafReadOnceReadsTheStoreDirectlyWithOrWithoutBookmarks)
{
    for (const bool bookmarks : {true, false})
    {
        CachedTableStore* store = new CachedTableStore(bookmarks);
        ETCachedTable leaf(SharedPtr<DSIExtResultSet>(store), false);
        leaf.Open(DSI::DSI_FORWARD_ONLY);
        EXPECT_EQ((std::vector<std::string>{"v1", "v2", "v3"}), CachedTableScan(leaf)) << bookmarks;
        EXPECT_EQ(bookmarks ? 4 : 0, leaf.GetBookmarkSize()) << bookmarks;
    }
}

TEST(ETCachedTableTest, TheMaterializerCachesLeavesOnlyForAnUpperCaseY)
{
    InstallTypeSingletons();
    for (const char* value : {"Y", "y", "N"})
    {
        EngineStoreTest::EngineChain store;
        store.m_engine.SetProperty(
            DSIEXT_PROP_CACHE_TABLE_LEAVES,
            Support::AttributeData::MakeNewWStringAttributeData(new korva_wstring(value)));
        SharedPtr<DSIExtDataEngineContext> context(
            new DSIExtDataEngineContext(&store.m_chain.m_statement, &store.m_engine));
        DSIExtExecutorContext executorContext(context, nullptr);
        ETKorvaMaterializer materializer(&executorContext);
        AETable table(SharedPtr<DSIExtResultSet>(new CachedTableStore()));
        AutoPtr<ETRelationalExpr> leaf(materializer.MaterializeRelationalExpr(&table, nullptr));
        EXPECT_EQ(std::string("Y") == value ? ET_NT_CACHED_TABLE : ET_NT_TABLE, leaf->GetNodeType()) << value;
        EXPECT_EQ(leaf.Get(), table.GetMaterializedExpr());
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
