// Index scans over a small data-store index: seeks whose values come from the outer row and are
// refreshed at each new one, ranges with every kind of end, seeks that cannot match and are never
// issued, the bookmarks of the rows an index finds screened by a predicate, and a table read row by
// row through those bookmarks.
#include "ETreeTestDoubles.h"
#include "ErrorExpect.h"
#include "IndexDoubles.h"
#include "tests/support/RecordingWarningListener.h"

#include "dsi/Data/IColumn.h"
#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Relational/ETConvertingSeekConditionDataSource.h"
#include "sqlengine/ETree/Relational/ETIndex.h"
#include "sqlengine/ETree/Relational/ETIndexBookmarkSource.h"
#include "sqlengine/ETree/Relational/ETIndexedTable.h"
#include "sqlengine/ETree/Relational/ETSortedBookmarkSource.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using namespace Korva::SQLEngine;
using Korva::ETreeTest::Cell;
using Korva::ETreeTest::MemoryResultSet;
using Korva::IndexTest::BytesOf;
using Korva::IndexTest::FakeIndex;
using Korva::IndexTest::FakeIndexMetadata;
using Korva::IndexTest::HeldValue;
using Korva::IndexTest::IndexRow;
using Support::AutoPtr;
using Support::AutoVector;
using Support::SharedPtr;

const korva_int16 INDEX_TEST_INTEGER = 4;
const korva_int16 INDEX_TEST_DOUBLE = 8;
const double INDEX_TEST_BEYOND = 1e12;

// The index operator as a data store would make it concrete: its own bookmarks are not read here.
class IndexNode : public ETIndex
{
public:
    using ETIndex::ETIndex;
    korva_uint16 GetBookmarkSize() override { return 0; }
    void GetBookmark(unsigned char*) override {}
    bool GotoBookmark(const unsigned char*) override { return false; }
};

// The current row's column 0 of an operator, as a column reference to the outer row reads it.
class OuterCell : public ETValueExpr
{
public:
    explicit OuterCell(ETRelationalExpr& in_outer) : m_outer(in_outer) {}
    void AcceptVisitor(ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    ETNodeType GetNodeType() const override { return ET_NT_COLUMN_REF; }
    korva_uint32 GetChildCount() const override { return 0; }
    ETNode* GetChild(korva_uint32) override { return nullptr; }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("OuterCell"); }
    void Open() override {}
    void Close() override {}
    bool IsOpen() const override { return true; }
    void Reset() override {}
    bool RetrieveData(ETDataRequest& io_request) override { return m_outer.RetrieveData(0, io_request); }

private:
    ETRelationalExpr& m_outer;
};

// A screening condition over the index's current key: keeps the keys the test's function keeps.
class KeyCondition : public ETBooleanExpr
{
public:
    KeyCondition(ETRelationalExpr& in_index, std::function<bool(korva_int32)> in_keep)
        : m_index(in_index), m_keep(in_keep), m_request(INDEX_TEST_INTEGER, false)
    {
    }
    void AcceptVisitor(ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    ETNodeType GetNodeType() const override { return ET_NT_COMPARISON; }
    korva_uint32 GetChildCount() const override { return 0; }
    ETNode* GetChild(korva_uint32) override { return nullptr; }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("KeyCondition"); }
    void Open() override { m_isOpen = true; }
    void Close() override { m_isOpen = false; }
    bool IsOpen() const override { return m_isOpen; }
    void Reset() override { ++m_resets; }
    bool Evaluate() override
    {
        m_index.RetrieveData(0, m_request);
        korva_int32 key = 0;
        std::memcpy(&key, m_request.GetSqlData()->GetBuffer(), sizeof(key));
        return m_keep(key);
    }

    bool m_isOpen = false;
    int m_resets = 0;

private:
    ETRelationalExpr& m_index;
    std::function<bool(korva_int32)> m_keep;
    ETDataRequest m_request;
};

// A memory table whose bookmarks are its 32-bit row numbers.
class BookmarkedResultSet : public MemoryResultSet
{
public:
    using MemoryResultSet::MemoryResultSet;
    korva_uint16 GetBookmarkSize() override { return sizeof(korva_int32); }
    void GetBookmark(unsigned char* out_bookmark) override
    {
        const korva_int32 row = GetCurrentRow();
        std::memcpy(out_bookmark, &row, sizeof(row));
    }
    bool GotoBookmark(const unsigned char* in_bookmark) override
    {
        korva_int32 row = 0;
        std::memcpy(&row, in_bookmark, sizeof(row));
        SetCurrentRow(row);
        return (0 <= row) && (static_cast<std::size_t>(row) < m_rows.size());
    }
};

class ETIndexTest : public ::testing::Test
{
protected:
    ETIndexTest()
        : m_metadata((IndexTest::InstallIndexTestSingletons(),
                      std::vector<RowStoreTest::ColumnSpec>{{INDEX_TEST_INTEGER, 0}})),
          m_doubleColumn(RowStoreTest::MakeColumn({INDEX_TEST_DOUBLE, 0}))
    {
    }

    // Keys 1, 3, 3, 5, 7 over table rows 0 to 4 (bookmarks in order unless the test says not).
    FakeIndex* NewIndex(const std::vector<IndexRow>& in_rows = {
                            {{1}, 0}, {{3}, 1}, {{3}, 2}, {{5}, 3}, {{7}, 4}})
    {
        return new FakeIndex(m_metadata, in_rows);
    }

    AutoPtr<ETSeekConditionDataSource> Converting(SharedPtr<ETValueExpr> in_value)
    {
        return AutoPtr<ETSeekConditionDataSource>(new ETConvertingSeekConditionDataSource(
            in_value, m_doubleColumn.get(), m_metadata.GetIndexColumns()[0]->GetMetadata(), &m_listener));
    }

    AutoPtr<ETSeekConditionDataSource> Constant(const std::optional<double>& in_value)
    {
        return Converting(SharedPtr<ETValueExpr>(
            new HeldValue(in_value ? std::optional<std::string>(BytesOf(*in_value)) : std::nullopt)));
    }

    // Every key the index delivers from here on.
    static std::vector<korva_int32> Keys(ETRelationalExpr& io_index)
    {
        std::vector<korva_int32> keys;
        ETDataRequest request(INDEX_TEST_INTEGER, false);
        while (io_index.Move(ETMoveRequest()))
        {
            io_index.RetrieveData(0, request);
            korva_int32 key = 0;
            std::memcpy(&key, request.GetSqlData()->GetBuffer(), sizeof(key));
            keys.push_back(key);
        }
        return keys;
    }

    static std::vector<korva_int32> Bookmarks(ETBookmarkSource& io_source)
    {
        std::vector<korva_int32> bookmarks;
        while (io_source.MoveNext())
        {
            korva_int32 bookmark = 0;
            std::memcpy(&bookmark, io_source.GetBookmark(), sizeof(bookmark));
            bookmarks.push_back(bookmark);
        }
        return bookmarks;
    }

    FakeIndexMetadata m_metadata;
    std::unique_ptr<DSI::IColumn> m_doubleColumn;
    RecordingWarningListener m_listener;
};

TEST_F(ETIndexTest, EachOuterRowSeeksWithItsOwnValue)
{
    SharedPtr<MemoryResultSet> outerRows(
        new MemoryResultSet("c", "s", "outer", {{"v", INDEX_TEST_DOUBLE, 0}}));
    for (double value : {3.0, 2.5, INDEX_TEST_BEYOND, 5.0, 3.0})
    {
        outerRows->m_rows.push_back({Cell(BytesOf(value))});
    }
    ETTable outer(outerRows, false);
    AutoVector<ETSeekConditionDataSource> sources;
    sources.push_back(Converting(SharedPtr<ETValueExpr>(new OuterCell(outer))).Detach());
    outer.RegisterCacheInvalidationListener(sources[0]);
    AutoPtr<ETSeekConditionGenerator> generator(
        new ETSeekConditionGenerator(m_metadata, sources, DSIEXT_CC_NONE));
    FakeIndex* index = NewIndex();
    IndexNode inner(AutoPtr<DSIExtIndex>(index), generator, false);

    struct Expected
    {
        std::vector<korva_int32> m_keys;
        int m_seeks;
    };
    const Expected perOuterRow[] = {
        {{3, 3}, 1}, {{}, 1}, // 2.5 has no INTEGER key: nothing is sought
        {{}, 1},              // neither has a value beyond the type
        {{5}, 2},    {{3, 3}, 3},
    };
    outer.Open(DSI::DSI_FORWARD_ONLY);
    inner.Open(DSI::DSI_FORWARD_ONLY);
    for (const Expected& e : perOuterRow)
    {
        ASSERT_TRUE(outer.Move(ETMoveRequest()));
        inner.Reset();
        EXPECT_EQ(e.m_keys, Keys(inner));
        EXPECT_EQ(e.m_seeks, index->m_seeks);
    }
    EXPECT_FALSE(outer.Move(ETMoveRequest()));
    EXPECT_TRUE(m_listener.m_warnings.empty());
}

TEST_F(ETIndexTest, RangeEndsSelectTheKeysTheirConditionsHold)
{
    const DSIExtRangeEndpointType IN = DSIEXT_ENDPOINT_INCLUSIVE;
    const DSIExtRangeEndpointType EX = DSIEXT_ENDPOINT_EXCLUSIVE;
    const DSIExtRangeEndpointType NONE = DSIEXT_ENDPOINT_UNBOUNDED;
    struct Case
    {
        const char* m_what;
        DSIExtRangeEndpointType m_lowerType;
        std::optional<double> m_lower;
        DSIExtRangeEndpointType m_upperType;
        std::optional<double> m_upper;
        std::vector<korva_int32> m_keys;
        int m_seeks;
    };
    const Case cases[] = {
        {"k >= 3", IN, 3.0, NONE, {}, {3, 3, 5, 7}, 1},
        {"k > 3", EX, 3.0, NONE, {}, {5, 7}, 1},
        {"k >= 2.5", IN, 2.5, NONE, {}, {3, 3, 5, 7}, 1},
        {"k <= 3", NONE, {}, IN, 3.0, {1, 3, 3}, 1},
        {"k < 3", NONE, {}, EX, 3.0, {1}, 1},
        {"k < 3.5", NONE, {}, EX, 3.5, {1, 3, 3}, 1},
        {"3 <= k < 7", IN, 3.0, EX, 7.0, {3, 3, 5}, 1},
        {"k > -2.5", EX, -2.5, NONE, {}, {1, 3, 3, 5, 7}, 1},
        {"both ends beyond the type", IN, -INDEX_TEST_BEYOND, IN, INDEX_TEST_BEYOND, {1, 3, 3, 5, 7}, 1},
        {"k > a value above the type", EX, INDEX_TEST_BEYOND, NONE, {}, {}, 0},
        {"k between 5 and NULL", IN, 5.0, IN, std::nullopt, {}, 0},
        {"k > 7", EX, 7.0, NONE, {}, {}, 1},
    };
    for (const Case& c : cases)
    {
        AutoVector<ETSeekConditionDataSource> none;
        AutoPtr<ETSeekConditionGenerator> generator(new ETSeekConditionGenerator(
            m_metadata, none, c.m_lowerType,
            (NONE == c.m_lowerType) ? AutoPtr<ETSeekConditionDataSource>() : Constant(c.m_lower),
            c.m_upperType,
            (NONE == c.m_upperType) ? AutoPtr<ETSeekConditionDataSource>() : Constant(c.m_upper)));
        FakeIndex* index = NewIndex();
        IndexNode node(AutoPtr<DSIExtIndex>(index), generator, false);
        node.Open(DSI::DSI_FORWARD_ONLY);
        EXPECT_EQ(c.m_keys, Keys(node)) << c.m_what;
        EXPECT_EQ(c.m_seeks, index->m_seeks) << c.m_what;

        // A reset with the same values repeats the seek and finds the same keys.
        node.Reset();
        EXPECT_EQ(c.m_keys, Keys(node)) << c.m_what;
        EXPECT_EQ(c.m_seeks, index->m_seeks) << c.m_what;
        node.Close();
    }
}

TEST_F(ETIndexTest, WithoutAGeneratorTheWholeIndexIsRead)
{
    FakeIndex* index = NewIndex();
    IndexNode node(AutoPtr<DSIExtIndex>(index), AutoPtr<ETSeekConditionGenerator>(), true);
    EXPECT_EQ(0u, node.GetChildCount());
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { node.GetChild(0); }).m_key);
    EXPECT_EQ(ET_NT_INDEX, node.GetNodeType());
    EXPECT_EQ("ETIndex", node.GetLogString().GetAsUTF8());
    EXPECT_EQ(-1, node.GetRowCount());
    EXPECT_FALSE(node.IsOffsetSupported());
    EXPECT_EQ(1u, node.GetColumnCount());
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { node.GetColumn(1); }).m_key);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { node.Open(DSI::DSICursorType(1)); }).m_key);

    node.Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_TRUE(node.IsOpen());
    // Outer-join side before any row: NULL.
    ETDataRequest request(INDEX_TEST_INTEGER, false);
    node.RetrieveData(0, request);
    EXPECT_TRUE(request.GetSqlData()->IsNull());
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { node.RetrieveData(1, request); }).m_key);

    EXPECT_EQ((std::vector<korva_int32>{1, 3, 3, 5, 7}), Keys(node));
    node.RetrieveData(0, request);
    EXPECT_TRUE(request.GetSqlData()->IsNull()) << "past the last row";
    node.Reset();
    EXPECT_EQ((std::vector<korva_int32>{1, 3, 3, 5, 7}), Keys(node));
    EXPECT_EQ(1, index->m_seeks);
    EXPECT_EQ(1, index->m_repeats);
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { node.Move(ETMoveRequest(DSI::DSIDirection(0))); }).m_key);
    node.Close();
    EXPECT_FALSE(node.IsOpen());
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run(
                  []
                  { IndexNode missing(AutoPtr<DSIExtIndex>(), AutoPtr<ETSeekConditionGenerator>(), false); })
                  .m_key);
}

TEST_F(ETIndexTest, TheBookmarkSourceDeliversTheRowsThePredicateKeeps)
{
    struct Case
    {
        const char* m_what;
        std::function<bool(korva_int32)> m_keep;
        std::vector<korva_int32> m_bookmarks;
    };
    const Case cases[] = {
        {"no predicate", nullptr, {0, 1, 2, 3, 4}},
        {"keys above 2", [](korva_int32 k) { return k > 2; }, {1, 2, 3, 4}},
        {"keys other than 3", [](korva_int32 k) { return k != 3; }, {0, 3, 4}},
        {"no key", [](korva_int32) { return false; }, {}},
    };
    for (const Case& c : cases)
    {
        AutoPtr<ETIndex> node(
            new IndexNode(AutoPtr<DSIExtIndex>(NewIndex()), AutoPtr<ETSeekConditionGenerator>(), false));
        ETIndex* index = node.Get();
        AutoPtr<ETScreeningPredicate> predicate;
        KeyCondition* condition = nullptr;
        if (c.m_keep)
        {
            condition = new KeyCondition(*index, c.m_keep);
            predicate = new ETScreeningPredicate(AutoPtr<ETBooleanExpr>(condition));
        }
        ETIndexBookmarkSource source(node, predicate);
        EXPECT_EQ(c.m_keep ? 2u : 1u, source.GetChildCount());
        EXPECT_EQ(index, source.GetChild(0));
        if (condition)
        {
            EXPECT_EQ(condition, source.GetChild(1));
        }
        EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { source.GetChild(2); }).m_key);
        EXPECT_TRUE(source.IsSorted());

        source.Open();
        EXPECT_EQ(c.m_bookmarks, Bookmarks(source)) << c.m_what;
        EXPECT_FALSE(source.MoveNext()) << c.m_what;
        EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { source.GetBookmark(); }).m_key);

        // The predicate was stale from its construction; afterwards a reset with nothing changed
        // says the bookmarks stay the same.
        EXPECT_EQ(nullptr != condition, source.Reset()) << c.m_what;
        EXPECT_FALSE(source.Reset()) << c.m_what;
        EXPECT_EQ(c.m_bookmarks, Bookmarks(source)) << c.m_what;
        if (condition)
        {
            EXPECT_EQ(2, condition->m_resets);
            EXPECT_TRUE(condition->m_isOpen);
        }
        source.Close();
        EXPECT_FALSE(index->IsOpen());
    }
}

TEST_F(ETIndexTest, ABookmarkSourceResetSaysWhetherItsSeekChanged)
{
    HeldValue* value = new HeldValue(BytesOf(3.0));
    AutoVector<ETSeekConditionDataSource> sources;
    sources.push_back(Converting(SharedPtr<ETValueExpr>(value)).Detach());
    ETSeekConditionDataSource* equality = sources[0];
    AutoPtr<ETSeekConditionGenerator> generator(
        new ETSeekConditionGenerator(m_metadata, sources, DSIEXT_CC_NONE));
    ETIndexBookmarkSource source(
        AutoPtr<ETIndex>(new IndexNode(AutoPtr<DSIExtIndex>(NewIndex()), generator, false)),
        AutoPtr<ETScreeningPredicate>());
    source.Open();
    EXPECT_EQ((std::vector<korva_int32>{1, 2}), Bookmarks(source));
    EXPECT_FALSE(source.Reset()) << "same value: same bookmarks";
    EXPECT_EQ((std::vector<korva_int32>{1, 2}), Bookmarks(source));

    value->m_value = BytesOf(7.0);
    equality->SetStale(true);
    EXPECT_TRUE(source.Reset());
    EXPECT_EQ((std::vector<korva_int32>{4}), Bookmarks(source));

    value->m_value = BytesOf(6.5);
    equality->SetStale(true);
    EXPECT_TRUE(source.Reset()) << "no row can match now";
    EXPECT_EQ((std::vector<korva_int32>{}), Bookmarks(source));
    equality->SetStale(true);
    EXPECT_FALSE(source.Reset()) << "still none";

    value->m_value = BytesOf(5.0);
    equality->SetStale(true);
    EXPECT_TRUE(source.Reset());
    EXPECT_EQ((std::vector<korva_int32>{3}), Bookmarks(source));
    source.Close();
}

TEST_F(ETIndexTest, AnIndexWhoseBookmarksAreOutOfOrderIsSortedByItsConsumer)
{
    RowStoreTest::SwapScope swap;
    RowStoreTest::MemoryScope memory(256u << 20);
    struct Case
    {
        bool m_indexInOrder;
        bool m_metadataInOrder;
    };
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}})
    {
        FakeIndex* index = NewIndex({{{1}, 4}, {{2}, 0}, {{3}, 3}, {{4}, 1}});
        index->m_areBookmarksInOrder = c.m_indexInOrder;
        m_metadata.m_areBookmarksInOrder = c.m_metadataInOrder;
        AutoPtr<ETBookmarkSource> source(new ETIndexBookmarkSource(
            AutoPtr<ETIndex>(
                new IndexNode(AutoPtr<DSIExtIndex>(index), AutoPtr<ETSeekConditionGenerator>(), false)),
            AutoPtr<ETScreeningPredicate>()));
        const bool isSorted = c.m_indexInOrder && c.m_metadataInOrder;
        EXPECT_EQ(isSorted, source->IsSorted());
        if (isSorted)
        {
            continue;
        }
        std::atomic<bool> cancel{false};
        ETSortedBookmarkSource sorted(source, cancel);
        sorted.Open();
        EXPECT_EQ((std::vector<korva_int32>{0, 1, 3, 4}), Bookmarks(sorted));
        sorted.Close();
    }
    m_metadata.m_areBookmarksInOrder = true;
}

TEST_F(ETIndexTest, AnIndexWithoutTableBookmarksGivesNoBookmarkSource)
{
    FakeIndex* index = NewIndex();
    index->m_canReturnTableBookmarks = false;
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run(
                  [&]
                  {
                      ETIndexBookmarkSource source(
                          AutoPtr<ETIndex>(new IndexNode(AutoPtr<DSIExtIndex>(index),
                                                         AutoPtr<ETSeekConditionGenerator>(), false)),
                          AutoPtr<ETScreeningPredicate>());
                  })
                  .m_key);
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run(
                  [] {
                      ETIndexBookmarkSource source{AutoPtr<ETIndex>(), AutoPtr<ETScreeningPredicate>()};
                  })
                  .m_key);
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([] { ETScreeningPredicate predicate((AutoPtr<ETBooleanExpr>())); }).m_key);
}

TEST_F(ETIndexTest, AnIndexedTableIsReadThroughTheBookmarksOfItsSource)
{
    SharedPtr<BookmarkedResultSet> rows(new BookmarkedResultSet("c", "s", "t", {{"name", 12, 10}}));
    for (const char* name : {"ann", "bob", "cy", "dee", "eve"})
    {
        rows->m_rows.push_back({Cell(std::string(name))});
    }
    AutoPtr<ETIndex> node(
        new IndexNode(AutoPtr<DSIExtIndex>(NewIndex()), AutoPtr<ETSeekConditionGenerator>(), false));
    ETIndex* index = node.Get();
    AutoPtr<ETScreeningPredicate> predicate(new ETScreeningPredicate(
        AutoPtr<ETBooleanExpr>(new KeyCondition(*index, [](korva_int32 k) { return k != 1; }))));
    ETIndexedTable table(rows, AutoPtr<ETBookmarkSource>(new ETIndexBookmarkSource(node, predicate)), false);
    EXPECT_EQ(ET_NT_INDEXED_TABLE, table.GetNodeType());
    EXPECT_EQ("ETIndexedTable", table.GetLogString().GetAsUTF8());
    EXPECT_EQ(1u, table.GetChildCount());
    EXPECT_EQ(&table.GetBookmarkSource(), table.GetChild(0));
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { table.GetChild(1); }).m_key);
    EXPECT_EQ(-1, table.GetRowCount());
    EXPECT_FALSE(table.IsOffsetSupported());
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { table.Open(DSI::DSICursorType(1)); }).m_key);

    table.Open(DSI::DSI_FORWARD_ONLY);
    ETBookmarkSource& bookmarks = table.GetBookmarkSource();
    bookmarks.Open();
    std::vector<std::string> names;
    Support::AutoPtr<Support::SqlTypeMetadata> text(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            12, false, Support::TDW_BUFFER_OWNED));
    text->SetLengthOrIntervalPrecision(10);
    ETDataRequest request(text.Get(), true);
    request.SetMaxSize(-1);
    while (bookmarks.MoveNext())
    {
        ASSERT_TRUE(table.GotoBookmark(bookmarks.GetBookmark()));
        table.RetrieveData(0, request);
        names.push_back(std::string(static_cast<const char*>(request.GetSqlData()->GetBuffer()),
                                    request.GetSqlData()->GetLength()));
    }
    EXPECT_EQ((std::vector<std::string>{"bob", "cy", "dee", "eve"}), names);

    struct Refused
    {
        const char* m_what;
        std::function<void()> m_call;
    };
    const Refused refused[] = {
        {"move", [&] { table.Move(ETMoveRequest()); }},
        {"close", [&] { table.Close(); }},
        {"append", [&] { table.AppendRow(); }},
    };
    for (const Refused& r : refused)
    {
        EXPECT_EQ("InvalidOperation", ErrorExpect::Run(r.m_call).m_key) << r.m_what;
    }
    bookmarks.Close();
    EXPECT_EQ(
        "InvalidArgument",
        ErrorExpect::Run([&] { ETIndexedTable missing(rows, AutoPtr<ETBookmarkSource>(), false); }).m_key);
}
} // namespace
} // namespace ZEVO_UNITY_ID
