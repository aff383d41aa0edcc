/*
 * Checks that a result can be wrapped in a set that gives its rows back in sorted order. Scripted
 * rows pass through a catalog result, the sorted set reads that result, and the tests move forward
 * through the set and collect one column as text. The cases cover plain order, values longer than
 * the column's declared size, enough rows to need several blocks, an empty source, and the refusal
 * of other cursors and of a missing source.
 */
#include "sqlengine/DSIExtSortedResultSet.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "dsi/Catalog/BasicFilteredMetadataResult.h"
#include "dsi/Catalog/DSIOutputMetadataColumnFactory.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Diagnostics/DSIException.h"

#include "CatalogSourceDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::DSI;
using namespace Korva::EngineTest;
using Korva::Support::AutoPtr;

namespace
{
class SortedResultSetTest : public ::testing::Test
{
protected:
    // A table-types result over the rows, as the catalog framework builds it.
    AutoPtr<IResult> TypesResult(std::vector<Row> in_rows)
    {
        std::vector<DSIOutputMetadataColumn*> columns;
        DSIOutputMetadataColumnFactory::PopulateDSIOutputMetadataColumnList(&m_chain.m_statement,
                                                                            DSI_TABLES_METADATA, columns);
        // The filter list stays empty, so every scripted row reaches the sorted set.
        std::vector<DSIMetadataFilter*> filters;
        return AutoPtr<IResult>(new BasicFilteredMetadataResult(new ScriptedSource(std::move(in_rows)),
                                                                columns, filters, nullptr, false));
    }

    // Columns are numbered from 0: 2 is the table name and 4 the remarks. The result is read to
    // its end, so a second call without a rewind would find nothing more.
    std::vector<std::string> Names(IResult& io_result, DSIDirection in_direction, korva_uint16 in_column = 2)
    {
        Cell cell(-9);
        std::vector<std::string> names;
        while (io_result.Move(in_direction, 0))
        {
            // One cell serves all rows, so its null flag is cleared before each read and cannot
            // carry over from the row before.
            cell.Get()->SetNull(false);
            // With these last two arguments a value comes whole in one call, even a remark of 601
            // characters.
            io_result.RetrieveData(in_column, cell.Get(), 0, -1);
            names.push_back(ReadText(cell.Get()));
        }
        return names;
    }

    // Declared before the chain, so it is built first and destroyed last.
    TypedDataWorld m_world;
    Chain m_chain;
};

TEST_F(SortedResultSetTest, RowsComeSortedFromTheFirstMoveOn)
{
    // The sort names column 2, the table name, and true stands for ascending: c, a, b comes back
    // as a, b, c.
    DSIExtSortedResultSet sorted(TypesResult({{{DSI_TABLE_NAME_COLUMN_TAG, std::string("c")}},
                                              {{DSI_TABLE_NAME_COLUMN_TAG, std::string("a")}},
                                              {{DSI_TABLE_NAME_COLUMN_TAG, std::string("b")}}}),
                                 {SESortSpec{2, true}}, nullptr, 1);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), Names(sorted, DSI_DIR_NEXT));
    EXPECT_EQ(5, sorted.GetSelectColumns()->GetColumnCount());
    EXPECT_EQ(DSI_RESULT_SET, sorted.GetResultType());
}

// Remarks longer than the column's 254 characters are sorted and read back whole.
TEST_F(SortedResultSetTest, ValuesLongerThanTheColumnSizeAreSortedWhole)
{
    // The long remarks differ only in character 601. Compared by their first 254 characters they
    // would be equal and could keep the order c, a, b. The short "m" sorts before them all, since
    // 'm' comes before 'n'.
    const std::string prefix(600, 'n');
    std::vector<Row> rows;
    for (const std::string& remark : {prefix + "c", prefix + "a", std::string("m"), prefix + "b"})
    {
        rows.push_back({{DSI_TABLE_NAME_COLUMN_TAG, std::string("t")}, {DSI_REMARKS_COLUMN_TAG, remark}});
    }
    DSIExtSortedResultSet sorted(TypesResult(std::move(rows)), {SESortSpec{4, true}}, nullptr, 1);
    EXPECT_EQ((std::vector<std::string>{"m", prefix + "a", prefix + "b", prefix + "c"}),
              Names(sorted, DSI_DIR_NEXT, 4));
}

// Rows enough for several blocks of the table are merged across blocks, and the merge reads the
// set's cancel flag all along: the flag must live as long as the set, not only while the table is
// made (AddressSanitizer reports the read otherwise).
TEST_F(SortedResultSetTest, RowsOfSeveralBlocksAreMergedInOrder)
{
    const int count = 3000;
    std::vector<Row> rows;
    // The rows are made from 3000 down to 1, so the input is in exactly the reverse of the
    // expected order.
    for (int i = count; i > 0; --i)
    {
        const std::string number = std::to_string(i);
        // Zeros pad each number to six digits, 7 becoming "000007", so that text order equals
        // number order; unpadded, "10" would sort before "9". The remarks of 200 characters only
        // add to the size of the rows.
        rows.push_back({{DSI_TABLE_NAME_COLUMN_TAG, std::string(6 - number.size(), '0') + number},
                        {DSI_REMARKS_COLUMN_TAG, std::string(200, 'r')}});
    }
    DSIExtSortedResultSet sorted(TypesResult(std::move(rows)), {SESortSpec{2, true}}, nullptr, 1);
    const std::vector<std::string> names = Names(sorted, DSI_DIR_NEXT);
    // This check ends the test on failure, because front and back below must not be called on an
    // empty vector.
    ASSERT_EQ(static_cast<std::size_t>(count), names.size());
    EXPECT_EQ("000001", names.front());
    EXPECT_EQ("003000", names.back());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST_F(SortedResultSetTest, AnEmptySourceGivesNoRows)
{
    DSIExtSortedResultSet sorted(TypesResult({}), {SESortSpec{2, true}}, nullptr, 1);
    // The very first move already reports the end; an empty source is not an error.
    EXPECT_FALSE(sorted.Move(DSI_DIR_NEXT, 0));
}

TEST_F(SortedResultSetTest, ForwardOnlyAndASourceIsRequired)
{
    DSIExtSortedResultSet sorted(TypesResult({}), {SESortSpec{0, true}}, nullptr, 1);
    sorted.SetCursorType(DSI_FORWARD_ONLY);
    DSITest::ExpectThrows<DSIException>([&] { sorted.SetCursorType(static_cast<DSICursorType>(1)); },
                                        Support::DIAG_HY000, 2, "CursorTypeNotSupported", {"1"});
    // The source is checked in the constructor, so a missing one is reported there and not at the
    // first move.
    EXPECT_THROW(DSIExtSortedResultSet(AutoPtr<IResult>(), {SESortSpec{0, true}}, nullptr, 1),
                 SEInvalidArgumentException);
}
} // namespace
} // namespace ZEVO_UNITY_ID
