// The data-store temporary table: cursor moves, cell access, long values kept in the row, and
// the long-data cache table with its records, pieces and bookmarks.
#include "dsi/RowStore/LongDataCacheTable.h"
#include "dsi/RowStore/RoundRobinSwapAssistant.h"
#include "dsi/RowStore/SwapManager.h"
#include "dsi/RowStore/TemporaryTableFactory.h"
#include "dsi/RowStore/TemporaryTableInfo.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include "RowStoreTestSupport.h"

#include <cstring>
#include <map>
#include <string>

using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::RowStoreTest;

namespace
{
// Gives each test a fresh two-column table: an integer in column 0 and long text in column 1. The
// info built for this table sets no long-data flags, so a test that needs column 1 handled as a
// long value replaces m_table with its own. Errors are checked through KeyOf, which yields the key
// of the error that the given call raises.
class TemporaryTableTest : public ::testing::Test
{
protected:
    TemporaryTableTest()
        : m_memory(1 << 22), m_columns(MakeColumns({{SQL_INTEGER, 0}, {SQL_LONGVARCHAR, 100000}})),
          m_table(TemporaryTableFactory::MakeNewTemporaryTable(
              Support::AutoPtr<TemporaryTableInfo>(new TemporaryTableInfo(m_columns.get())), 256, 2, 4096,
              nullptr))
    {
    }

    // Row i of the added rows gets the value i in column 0, so a test can tell from the value
    // which row the cursor is on. Column 1 is left unwritten. When rows already exist the value
    // lags the row number: after one earlier row, row 4 holds 3.
    void AddRows(korva_int32 in_count)
    {
        for (korva_int32 i = 0; i < in_count; ++i)
        {
            // Passing true takes the cursor along, so the WriteData below reaches the new row
            // without a Move.
            m_table->AppendRow(true);
            Support::SqlFixedLengthType<korva_int32> value(m_columns->GetColumn(0)->GetMetadata());
            *static_cast<korva_int32*>(value.GetBuffer()) = i;
            m_table->WriteData(0, &value, 0);
        }
    }

    // Reads column 0 from offset 0 with a maximum of -1, which asks for the whole value. It needs
    // a cursor on a row and a cell that AddRows has written.
    korva_int32 CurrentValue()
    {
        Support::SqlFixedLengthType<korva_int32> value(m_columns->GetColumn(0)->GetMetadata());
        m_table->RetrieveData(0, &value, 0, -1);
        return *static_cast<korva_int32*>(value.GetBuffer());
    }

    // Members are destroyed in reverse order, so the table goes first, then the columns its info
    // was built from, and the swap and memory scopes last. Keep the table below the others when
    // adding members.
    SwapScope m_swap;
    MemoryScope m_memory;
    std::unique_ptr<DSIResultSetColumns> m_columns;
    std::unique_ptr<TemporaryTable> m_table;
};

TEST_F(TemporaryTableTest, EmptyTableHasNoCursorRow)
{
    EXPECT_FALSE(m_table->Move(DSI_DIR_FIRST, 0));
    EXPECT_FALSE(m_table->Move(DSI_DIR_LAST, 0));
    EXPECT_FALSE(m_table->Move(DSI_DIR_NEXT, 0));
    Support::SqlFixedLengthType<korva_int32> value(m_columns->GetColumn(0)->GetMetadata());
    // With no row under the cursor, reading and writing raise the same error; neither returns
    // quietly.
    EXPECT_EQ("CannotAccessDataWithCursor", KeyOf([&] { m_table->RetrieveData(0, &value, 0, -1); }));
    EXPECT_EQ("CannotAccessDataWithCursor", KeyOf([&] { m_table->WriteData(0, &value, 0); }));
    EXPECT_EQ(DSI_RESULT_SET, m_table->GetResultType());
    EXPECT_TRUE(m_table->HasRowCount());
    // The answers from here on depend on the table's setup and not on a row, so they hold for an
    // empty table too.
    EXPECT_TRUE(m_table->GetDataNeeded(1));
    EXPECT_EQ(m_columns.get(), m_table->GetSelectColumns());
}

// One move from a given start row of a three-row table: the result, the row it stands on
// afterwards, or the error it raises.
struct MoveCase
{
    // Becomes the suffix of the generated test's name, so it must be unique and made of characters
    // the test framework accepts in a name.
    const char* m_name;
    korva_int32 m_startRow; // -1: a fresh cursor
    DSIDirection m_direction;
    korva_int32 m_offset;
    // This field and m_rowAfter are compared only when m_error is null; in the error cases their
    // values are fillers.
    bool m_result;
    korva_int32 m_rowAfter;
    const char* m_error;
};

// Takes over the fixture's table and adds the parameter, so each MoveCase runs against a table of
// its own.
class TemporaryTableMoveTest : public TemporaryTableTest, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(TemporaryTableMoveTest, Moves)
{
    const MoveCase& c = GetParam();
    // A start row of 0 or more needs rows with values and a cursor placed on that row; the move to
    // it is asserted, as the rest of the case means nothing without it.
    if (0 <= c.m_startRow)
    {
        AddRows(3);
        ASSERT_TRUE(m_table->Move(DSI_DIR_ABSOLUTE, c.m_startRow));
    }
    else
    {
        // Rows appended without moving the cursor leave it fresh.
        for (int i = 0; i < 3; ++i)
        {
            m_table->AppendRow(false);
        }
    }
    // Error cases end here: the row the cursor stands on after a raised error is not checked.
    if (nullptr != c.m_error)
    {
        EXPECT_EQ(c.m_error, KeyOf([&] { m_table->Move(c.m_direction, c.m_offset); }));
        return;
    }
    EXPECT_EQ(c.m_result, m_table->Move(c.m_direction, c.m_offset));
    EXPECT_EQ(static_cast<korva_uint32>(c.m_rowAfter), m_table->GetCurrentRow());
    // The fresh-cursor branch appended rows without writing cells, so there is no value to compare
    // in that case.
    if (0 <= c.m_startRow)
    {
        EXPECT_EQ(c.m_rowAfter, CurrentValue());
    }
}

// A move that overshoots returns false and stops on the nearest row. With rows 0 to 2, absolute 3
// ends on row 2, and relative -5 from row 2 ends on row 0. A negative absolute position and an
// unknown direction raise an error instead.
INSTANTIATE_TEST_SUITE_P(
    Directions, TemporaryTableMoveTest,
    ::testing::Values(MoveCase{"NextFromFresh", -1, DSI_DIR_NEXT, 0, true, 0, nullptr},
                      MoveCase{"NextOnLast", 2, DSI_DIR_NEXT, 0, false, 2, nullptr},
                      MoveCase{"PriorFromFirst", 0, DSI_DIR_PRIOR, 0, false, 0, nullptr},
                      MoveCase{"PriorOnFresh", -1, DSI_DIR_PRIOR, 0, false, 0, nullptr},
                      MoveCase{"First", 2, DSI_DIR_FIRST, 0, true, 0, nullptr},
                      MoveCase{"Last", 0, DSI_DIR_LAST, 0, true, 2, nullptr},
                      MoveCase{"AbsoluteInside", 0, DSI_DIR_ABSOLUTE, 1, true, 1, nullptr},
                      MoveCase{"AbsolutePastEnd", 0, DSI_DIR_ABSOLUTE, 3, false, 2, nullptr},
                      MoveCase{"AbsoluteNegative", 0, DSI_DIR_ABSOLUTE, -1, false, 0,
                               "TempTableTraverseDirNotSupported"},
                      MoveCase{"RelativeBack", 2, DSI_DIR_RELATIVE, -1, true, 1, nullptr},
                      MoveCase{"RelativeZero", 1, DSI_DIR_RELATIVE, 0, true, 1, nullptr},
                      MoveCase{"RelativeForwardTooFar", 0, DSI_DIR_RELATIVE, 5, false, 2, nullptr},
                      MoveCase{"RelativeBackTooFar", 2, DSI_DIR_RELATIVE, -5, false, 0, nullptr},
                      MoveCase{"UnknownDirection", 0, static_cast<DSIDirection>(0), 0, false, 0,
                               "TempTableTraverseDirNotSupported"}),
    [](const ::testing::TestParamInfo<MoveCase>& in_info) { return std::string(in_info.param.m_name); });

// The cursor's row number after an append with true is 1 for a single row numbered 0, so NEXT
// finds nothing and PRIOR is what lands on the new row.
TEST_F(TemporaryTableTest, AppendWithCursorLeavesItPastTheNewRow)
{
    m_table->AppendRow(true);
    EXPECT_EQ(1u, m_table->GetCurrentRow());
    EXPECT_FALSE(m_table->Move(DSI_DIR_NEXT, 0));
    EXPECT_TRUE(m_table->Move(DSI_DIR_PRIOR, 0));
    EXPECT_EQ(0u, m_table->GetCurrentRow());

    // Appending after reading started is allowed.
    AddRows(4);
    EXPECT_EQ(5u, m_table->GetRowCount());
    // Row 0 was appended without a value and AddRows(4) filled rows 1 to 4 with 0 to 3, hence the
    // 3 expected in row 4.
    EXPECT_TRUE(m_table->Move(DSI_DIR_ABSOLUTE, 4));
    EXPECT_EQ(3, CurrentValue());

    Support::SqlFixedLengthType<korva_int32> value(m_columns->GetColumn(0)->GetMetadata());
    // Valid columns are 0 and 1. The cursor is on a row here, so the error comes from the column
    // number alone.
    EXPECT_EQ("InvalidArgument", KeyOf([&] { m_table->RetrieveData(2, &value, 0, -1); }));

    // Closing the cursor drops the rows as well: the count falls to 0 and reading fails as it does
    // on an empty table.
    m_table->CloseCursor();
    EXPECT_EQ(0u, m_table->GetRowCount());
    EXPECT_EQ("CannotAccessDataWithCursor", KeyOf([&] { m_table->RetrieveData(0, &value, 0, -1); }));
}

// The integers alone take 20000 bytes, well above the 4096 the table was made with, so the walk
// covers far more than that amount of data in both directions.
TEST_F(TemporaryTableTest, ManyRowsScrollBothWays)
{
    AddRows(5000);
    EXPECT_TRUE(m_table->Move(DSI_DIR_FIRST, 0));
    for (korva_int32 i = 0; i < 5000; ++i)
    {
        ASSERT_EQ(i, CurrentValue());
        // NEXT must succeed on rows 0 to 4998 and fail on 4999. The failed move leaves the cursor
        // on the last row, which is why the backward loop can start there without a Move.
        ASSERT_EQ(i < 4999, m_table->Move(DSI_DIR_NEXT, 0));
    }
    for (korva_int32 i = 4999; i >= 0; --i)
    {
        ASSERT_EQ(i, CurrentValue());
        ASSERT_EQ(i > 0, m_table->Move(DSI_DIR_PRIOR, 0));
    }
}

// Makes repeatable text from a length and a seed. Each letter is 7 places on from the one before,
// modulo 26: seed 1 gives B, I, P and so on. The pattern repeats after 26 characters, so data read
// at a wrong offset shows up unless the error is a multiple of 26; 600, for one, leaves a
// remainder of 2.
std::string Text(size_t in_length, int in_seed)
{
    std::string text(in_length, ' ');
    for (size_t i = 0; i < in_length; ++i)
    {
        text[i] = static_cast<char>('A' + (i * 7 + in_seed) % 26);
    }
    return text;
}

TEST_F(TemporaryTableTest, LongValueWithoutSourceKeepsItsPrefix)
{
    // The flags have to be in the info before the factory takes it, so a lambda fills them in
    // within the argument. The 1 marks column 1 as long data. The new table is complete before
    // reset destroys the fixture's one.
    m_table.reset(TemporaryTableFactory::MakeNewTemporaryTable(Support::AutoPtr<TemporaryTableInfo>(
                                                                   [this]
                                                                   {
                                                                       auto* info = new TemporaryTableInfo(
                                                                           m_columns.get());
                                                                       info->m_longDataFlags = {0, 1};
                                                                       return info;
                                                                   }()),
                                                               256, 2, 4096, nullptr));
    Support::SqlVarLengthOwnedType value(m_columns->GetColumn(1)->GetMetadata());
    const std::string shortText = Text(100, 1);
    const std::string longText = Text(1000, 2);
    for (const std::string* text : {&shortText, &longText})
    {
        m_table->AppendRow(true);
        // The length is set before the buffer is asked for, so the copy uses the pointer that is
        // valid for that length.
        value.SetLength(static_cast<korva_uint32>(text->size()));
        std::memcpy(value.GetBuffer(), text->data(), text->size());
        // The result is false for the 1000-byte text too, although only its first 256 bytes are
        // kept.
        EXPECT_FALSE(m_table->WriteData(1, &value, 0));
    }
    // Returns the bytes of one read and passes the call's result out as the flag for more data.
    // All reads share the variable value, so its null state below is that of the latest read.
    auto read = [&](korva_int32 in_offset, korva_int32 in_max, bool& out_more)
    {
        out_more = m_table->RetrieveData(1, &value, in_offset, in_max);
        return std::string(static_cast<const char*>(value.GetBuffer()), value.GetLength());
    };
    bool more = false;
    m_table->Move(DSI_DIR_FIRST, 0);
    EXPECT_EQ(shortText, read(0, -1, more));
    EXPECT_FALSE(more);
    m_table->Move(DSI_DIR_NEXT, 0);
    EXPECT_EQ(longText.substr(0, 100), read(0, 100, more));
    // The flag counts stored bytes: 100 of 256 were returned, so more remain. The next read takes
    // all 256 and reports none left, though 1000 were written.
    EXPECT_TRUE(more);
    // Without a source the row's 256 bytes are all there is; nothing is invented past them.
    EXPECT_EQ(longText.substr(0, 256), read(0, -1, more));
    EXPECT_FALSE(more);
    // Offset 300 lies past the 256 stored bytes. The answer is an empty value and not a null one.
    EXPECT_EQ("", read(300, -1, more));
    EXPECT_FALSE(value.IsNull());
}

// A cache table whose source is a list of values handed out in pieces of at most 300 bytes.
class TestCacheTable : public LongDataCacheTable
{
public:
    TestCacheTable(Support::AutoPtr<LongDataCacheInfo> in_cacheInfo,
                   Support::AutoPtr<TemporaryTableInfo> in_info)
        : LongDataCacheTable(in_cacheInfo, in_info, 2, 16384, new RoundRobinSwapAssistant(0))
    {
    }

    static TestCacheTable* Make(IColumns* in_columns)
    {
        Support::AutoPtr<LongDataCacheInfo> cacheInfo(Prepare(in_columns));
        // The info takes the address of the column set inside cacheInfo, so it is made while
        // cacheInfo still holds that object, before both are handed to the constructor.
        Support::AutoPtr<TemporaryTableInfo> info(new TemporaryTableInfo(&cacheInfo->m_columns));
        return new TestCacheTable(cacheInfo, info);
    }

    // Plays the source that the cache pulls a value from, piece by piece, true meaning that more
    // follows. A value of 1000 bytes comes as 300, 300, 300 and 100, with false on the fourth
    // call. The offset is ignored, as m_position alone says where to go on, so one value must be
    // read to its end before another is begun.
    bool RetrieveSourceDataToCache(korva_uint16 in_sourceColumn, Support::SqlData* io_value, korva_int32,
                                   korva_int32 in_maxSize) override
    {
        m_askedSizes.push_back(in_maxSize);
        const std::string& value = m_values[in_sourceColumn];
        // Taking the smaller of 300 and the remainder keeps the copy inside the value. An empty
        // value gives a piece of length 0 and false at once.
        const size_t piece = std::min<size_t>(300, value.size() - m_position);
        io_value->SetLength(static_cast<korva_uint32>(piece));
        std::memcpy(io_value->GetBuffer(), value.data() + m_position, piece);
        m_position += piece;
        if (m_position < value.size())
        {
            return true;
        }
        // Back to the start, since the next call is for another value.
        m_position = 0;
        return false;
    }

    // Keyed by the column number in the main table, not in the cache table.
    std::map<korva_uint16, std::string> m_values;
    std::vector<korva_int32> m_askedSizes;
    size_t m_position = 0;
};

// The main table has an integer, a long text, a ten-character text and a long binary column,
// numbered 0 to 3. Tests address the cache by these main numbers. The driver is registered before
// any cache is made because the retrieve size comes from a property that is set on it.
class LongDataCacheTableTest : public ::testing::Test
{
protected:
    LongDataCacheTableTest()
        : m_memory(1 << 22),
          m_columns(MakeColumns(
              {{SQL_INTEGER, 0}, {SQL_LONGVARCHAR, 100000}, {SQL_VARCHAR, 10}, {SQL_LONGVARBINARY, 100000}})),
          m_buffer(m_columns->GetColumn(1)->GetMetadata())
    {
        m_driver.Register();
    }

    // Appends a cache row holding the values of main columns 1 and 3.
    void AddRow(TestCacheTable& io_cache, const std::string& in_first, const std::string& in_second)
    {
        // The source values must be in place before WriteAllData, which fetches them through
        // RetrieveSourceDataToCache. The row is appended with the cursor on it, so that both
        // writes go to it.
        io_cache.m_values[1] = in_first;
        io_cache.m_values[3] = in_second;
        io_cache.AppendRow(true);
        io_cache.WriteAllData(1, 1, &m_buffer);
        io_cache.WriteAllData(3, 3, &m_buffer);
    }

    // Reads through m_buffer, so each call replaces the value before it, and a later IsNull check
    // speaks of the last read only.
    std::string Read(TestCacheTable& io_cache, korva_uint16 in_column, korva_int32 in_offset,
                     korva_int32 in_max, bool& out_more)
    {
        out_more = io_cache.RetrieveData(in_column, &m_buffer, in_offset, in_max);
        return std::string(static_cast<const char*>(m_buffer.GetBuffer()), m_buffer.GetLength());
    }

    SwapScope m_swap;
    MemoryScope m_memory;
    PropertyDriver m_driver;
    std::unique_ptr<DSIResultSetColumns> m_columns;
    Support::SqlVarLengthOwnedType m_buffer;
};

TEST_F(LongDataCacheTableTest, PrepareMapsTheLongColumns)
{
    // The text column too: a value longer than its cell is kept whole in the cache; its record
    // column holds the record alone, whatever the text's size.
    std::unique_ptr<LongDataCacheInfo> info(LongDataCacheTable::Prepare(m_columns.get()));
    EXPECT_EQ(3u, info->m_columns.GetColumnCount());
    // Main column 0, the integer, has no entry; main columns 1, 2 and 3 become cache columns 0, 1
    // and 2.
    EXPECT_EQ((std::map<korva_uint16, korva_uint16>{{1, 0}, {2, 1}, {3, 2}}), info->m_columnMap);
    EXPECT_EQ(SQL_BINARY, info->m_columns.GetColumn(1)->GetMetadata()->GetSqlType());
    // Eight bytes are the two 32-bit fields of a record, its length and its position.
    EXPECT_EQ(8u, info->m_columns.GetColumn(1)->GetColumnSize());
    EXPECT_EQ(SQL_LONGVARBINARY, info->m_columns.GetColumn(2)->GetMetadata()->GetSqlType());
}

TEST_F(LongDataCacheTableTest, ValuesComeBackWholeAndInPieces)
{
    std::unique_ptr<TestCacheTable> cache(TestCacheTable::Make(m_columns.get()));
    // The cache file is made with the first value.
    EXPECT_EQ(0u, m_swap.FileCount());
    EXPECT_EQ(65532, cache->GetCacheRetrieveSize());
    const std::string big = Text(1000, 3);
    AddRow(*cache, Text(10, 1), Text(20, 2));
    EXPECT_EQ(1u, m_swap.FileCount());
    AddRow(*cache, big, "");
    unsigned char bookmark[4];
    // Taken while the second row is the newest, so it must lead back to row 1 after a third row
    // has been added.
    cache->GetBookmark(bookmark);
    AddRow(*cache, Text(70000, 4), Text(5, 5));
    EXPECT_EQ(4u, cache->GetBookmarkSize());

    bool more = false;
    ASSERT_TRUE(cache->GotoBookmark(bookmark));
    EXPECT_EQ(1u, cache->GetCurrentRow());
    EXPECT_EQ(big, Read(*cache, 1, 0, -1, more));
    EXPECT_FALSE(more);
    // From offset 600 only 400 bytes remain, fewer than the 500 asked for, so nothing more is
    // left. The read of 100 below leaves 300.
    EXPECT_EQ(big.substr(600), Read(*cache, 1, 600, 500, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(big.substr(600, 100), Read(*cache, 1, 600, 100, more));
    EXPECT_TRUE(more);
    EXPECT_EQ("", Read(*cache, 3, 0, -1, more));
    EXPECT_FALSE(more);
    EXPECT_FALSE(m_buffer.IsNull());
    // Column 0 is not in the column map, so the cache refuses it.
    EXPECT_EQ("InvalidArgument", KeyOf([&] { Read(*cache, 0, 0, -1, more); }));

    cache->Move(DSI_DIR_FIRST, 0);
    EXPECT_EQ(Text(10, 1), Read(*cache, 1, 0, -1, more));
    EXPECT_EQ(Text(20, 2), Read(*cache, 3, 0, -1, more));
    cache->Move(DSI_DIR_LAST, 0);
    // At 70000 bytes this value is longer than one retrieve size of 65532.
    EXPECT_EQ(Text(70000, 4), Read(*cache, 1, 0, -1, more));

    // Records: (length, position) in writing order.
    Support::SqlVarLengthOwnedType record(m_columns->GetColumn(1)->GetMetadata());
    cache->Move(DSI_DIR_FIRST, 0);
    // The qualified call goes past the cache's own RetrieveData to the raw cell, so the number is
    // a cache column: 2 is main column 3. The 20-byte value was written after the 10-byte one,
    // hence length 20 at position 10.
    cache->TemporaryTable::RetrieveData(2, &record, 0, -1);
    korva_uint32 fields[2];
    ASSERT_EQ(8u, record.GetLength());
    std::memcpy(fields, record.GetBuffer(), 8);
    EXPECT_EQ(20u, fields[0]);
    EXPECT_EQ(10u, fields[1]);

    // A value the caller has whole is copied as it is; a row without one has none.
    EXPECT_FALSE(cache->HasCachedValue(2));
    Support::SqlVarLengthOwnedType text(m_columns->GetColumn(2)->GetMetadata());
    // Forty characters are four times the declared size of column 2. The source has no entry for
    // that column, so the text read back can only be what WriteValue was given.
    const std::string beyond = Text(40, 6);
    text.SetNull(false);
    text.SetLength(static_cast<korva_uint32>(beyond.size()));
    std::memcpy(text.GetBuffer(), beyond.data(), beyond.size());
    cache->Move(DSI_DIR_LAST, 0);
    cache->WriteValue(2, &text);
    EXPECT_TRUE(cache->HasCachedValue(2));
    EXPECT_EQ(beyond, Read(*cache, 2, 0, -1, more));
    EXPECT_EQ(beyond.substr(30), Read(*cache, 2, 30, -1, more));
    cache->Move(DSI_DIR_FIRST, 0);
    // The value was written to the last row, and the first row still has none.
    EXPECT_FALSE(cache->HasCachedValue(2));

    // Pieces were asked in the retrieve size.
    for (korva_int32 size : cache->m_askedSizes)
    {
        EXPECT_EQ(65532, size);
    }
    // Destroyed by hand so that the removal of its file can be checked while the swap scope is
    // alive.
    cache.reset();
    EXPECT_EQ(0u, m_swap.FileCount());
}

TEST_F(LongDataCacheTableTest, RetrieveSizeDefaultsToOneMebibyte)
{
    // A property of 0 gives the default of 1048576 bytes; a positive one such as 4096 is taken as
    // it is.
    m_driver.Set(DSI_MAX_RETRIEVE_DATA_CHUNK_SIZE, Support::AttributeData::MakeNewInt32AttributeData(0));
    EXPECT_EQ(1048576, LongDataCacheTable::GetRetrieveSize());
    m_driver.Set(DSI_MAX_RETRIEVE_DATA_CHUNK_SIZE, Support::AttributeData::MakeNewInt32AttributeData(4096));
    EXPECT_EQ(4096, LongDataCacheTable::GetRetrieveSize());
}

TEST_F(LongDataCacheTableTest, MemoryOnlyStrategyCachesInMemory)
{
    // Declared before the cache, so it is still in force when the cache is destroyed.
    MemoryScope memory(1 << 22, MEMORY_STRATEGY_MEMORY_ONLY);
    std::unique_ptr<TestCacheTable> cache(TestCacheTable::Make(m_columns.get()));
    const std::string big = Text(40000, 6);
    AddRow(*cache, big, Text(3, 7));
    // Even a value of 40000 bytes creates no file under this strategy.
    EXPECT_EQ(0u, m_swap.FileCount());
    bool more = false;
    cache->Move(DSI_DIR_FIRST, 0);
    EXPECT_EQ(big, Read(*cache, 1, 0, -1, more));
    EXPECT_EQ(Text(3, 7), Read(*cache, 3, 0, -1, more));
}
} // namespace
