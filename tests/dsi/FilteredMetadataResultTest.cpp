/*
 * Runs catalog results over a scripted row source and checks which rows and cells come out. The
 * fixture installs the type factories first, then makes one text cell that the tests reuse for
 * their reads. Moving a result pulls rows from the source until the filters accept one, and
 * RetrieveData then writes a column of that row into the cell, which ReadText decodes. Tests keep
 * a raw pointer to a source they have handed to a result, to look at its counters, and leave its
 * deletion to the result. Two ready-made sources, an empty one and one listing table types, are
 * also called directly.
 */
#include "dsi/Catalog/BasicFilteredMetadataResult.h"
#include "dsi/Catalog/DSICustomMetadataColumn.h"
#include "dsi/Catalog/DSIEmptyMetadataSource.h"
#include "dsi/Catalog/DSIMetadataFilterFactory.h"
#include "dsi/Catalog/DSIMetadataSource.h"
#include "dsi/Catalog/DSIOutputMetadataColumn.h"
#include "dsi/Catalog/DSIOutputMetadataColumnFactory.h"
#include "dsi/Catalog/NullColumnsMetadataResult.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "dsi/Diagnostics/DSIException.h"
#include "support/AutoPtr.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/WideStringConverter.h"

#include "CatalogDoubles.h"
#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Korva;
using namespace Korva::DSI;
using Korva::Support::korva_wstring;
using Korva::Support::Variant;

namespace
{
// Measures the text in the cell's own encoding, sets that length, and asks for the buffer only
// afterwards, so that the pointer belongs to the cell at its new size.
void WriteText(Support::SqlData* io_data, const std::string& in_text)
{
    Support::WideStringConverter converter;
    korva_wstring text(in_text);
    Support::EncodingType encoding = io_data->GetMetadata()->GetEncoding();
    korva_int32 length = converter.GetLengthAsEncoding(text, encoding);
    io_data->SetLength(static_cast<korva_uint32>(length));
    // An empty text skips the conversion and leaves a cell of length 0 that is not null, which
    // keeps it distinct from a missing value.
    if (length > 0)
    {
        bool truncated = false;
        converter.ConvertFromWString(text, io_data->GetBuffer(), length, encoding, truncated);
    }
    // The cell is reused from row to row and may still be marked null from an earlier column.
    io_data->SetNull(false);
}

// Decodes by the stored length, not by a terminator. It does not look at the null mark, so check
// IsNull first where a value may be missing, as Read does.
std::string ReadText(Support::SqlData* in_data)
{
    Support::WideStringConverter converter;
    korva_wstring text;
    converter.ConvertToWString(in_data->GetBuffer(), static_cast<korva_int32>(in_data->GetLength()),
                               in_data->GetMetadata()->GetEncoding(), text);
    return text.GetAsUTF8();
}

// A column left out of the map is served as NULL.
typedef std::map<DSIOutputMetadataColumnTag, std::string> Row;

// Serves scripted text rows; counts the cells asked for and records the filters it was shown.
class ScriptedSource : public DSIMetadataSource
{
public:
    // Takes a copy of the rows, so several tests can share one constant list.
    ScriptedSource(std::vector<Row> in_rows, int in_customColumns = 0)
        : DSIMetadataSource(DSIMetadataRestrictions()), m_rows(in_rows), m_customColumns(in_customColumns)
    {
    }

    // Goes back to before the first row, so the next Move stands on row 0 again.
    void CloseCursor() override { m_position = -1; }
    // Appends newly allocated columns to the caller's list. They carry the ids 100, 101 and so on,
    // well away from the column positions, so a mix-up of id and position would show in the text.
    void GetCustomColumns(std::vector<DSICustomMetadataColumn*>& io_columns) override
    {
        for (int i = 0; i < m_customColumns; ++i)
        {
            io_columns.push_back(new DSICustomMetadataColumn(
                Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance
                    ->CreateNewSqlTypeMetadata(-9, false, Support::TDW_BUFFER_OWNED),
                new DSIColumnMetadata(), static_cast<korva_uint16>(100 + i)));
        }
    }
    bool GetMetadata(DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32,
                     korva_int32) override
    {
        // Counts reads of missing values too, as well as reads made while filtering. Custom
        // columns are not counted.
        ++m_cellReads;
        // The checked access throws when no row is current: before the first Move the position -1
        // turns into a huge index.
        const Row& row = m_rows.at(static_cast<size_t>(m_position));
        auto found = row.find(in_tag);
        if (found == row.end())
        {
            io_data->SetNull(true);
        }
        else
        {
            WriteText(io_data, found->second);
        }
        return false;
    }
    bool GetCustomMetadata(korva_uint16 in_column, Support::SqlData* io_data, korva_int32,
                           korva_int32) override
    {
        // Puts the id it was asked for into the text, so a test can see which one arrived.
        WriteText(io_data, "custom" + std::to_string(in_column));
        return false;
    }
    void PassdownFilters(std::vector<DSIMetadataFilter*>& io_filters) override
    {
        // Notes how many filters were offered and leaves the list as it is, so the result still
        // has to apply them itself.
        m_shownFilters = io_filters.size();
    }
    // Ignores direction and count and steps one row forward. With four rows the fifth call returns
    // false, as do those after it until the cursor is closed.
    bool Move(DSIDirection, korva_int32) override
    {
        ++m_position;
        return m_position < static_cast<int>(m_rows.size());
    }

    std::vector<Row> m_rows;
    int m_customColumns;
    int m_position = -1;
    int m_cellReads = 0;
    // A count that no test produces. If it is still 99, PassdownFilters was not called.
    size_t m_shownFilters = 99;
};

class FilteredResultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come first, because the metadata factory instance is used a few lines below.
        InstallTypeSingletons();
        // Installed just once: an instance left by an earlier test is kept and not replaced.
        if (nullptr == Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance)
        {
            Support::SingletonWrapperT<Support::SqlDataFactory>::SetInstance(new Support::SqlDataFactory());
        }
        m_metadata.Attach(
            Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                -9, false, Support::TDW_BUFFER_OWNED));
        m_cell = Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(
            m_metadata.Get());
    }

    // A SQLColumns result over the source with a column-name pattern.
    FilteredMetadataResult* Columns(ScriptedSource* in_source, const char* in_columnPattern,
                                    bool in_isFiltering)
    {
        // The order is that of SQLColumns: catalog, schema, table, column. The three empty
        // arguments reject nothing, even though the scripted rows have NULL in those columns, so
        // the column pattern alone decides.
        std::vector<Variant> arguments = {Variant(korva_wstring()), Variant(korva_wstring()),
                                          Variant(korva_wstring()), Variant(korva_wstring(in_columnPattern))};
        std::vector<DSIMetadataFilter*> filters;
        DSIMetadataFilterFactory::PopulateDSIMetadataFilterList(
            arguments, DSI_COLUMNS_METADATA, korva_wstring("\\"), korva_wstring("\""), false, true, filters);
        std::vector<DSIOutputMetadataColumn*> columns;
        DSIOutputMetadataColumnFactory::PopulateDSIOutputMetadataColumnList(&m_chain.m_statement,
                                                                            DSI_COLUMNS_METADATA, columns);
        // The caller owns the returned result. The local lists may go out of scope here because
        // the result takes over their contents.
        return new BasicFilteredMetadataResult(in_source, columns, filters, nullptr, in_isFiltering);
    }

    // Columns are counted from 0, so 3 is the column name. The loop runs the result to its end, so
    // a second call on the same result would find no rows.
    std::vector<std::string> Read(FilteredMetadataResult& in_result, korva_uint16 in_column)
    {
        std::vector<std::string> values;
        while (in_result.Move(DSI_DIR_NEXT, 0))
        {
            in_result.RetrieveData(in_column, m_cell.Get(), 0, -1);
            // The word NULL stands in for a null cell, so that rows without a value still show in
            // the list.
            values.push_back(m_cell->IsNull() ? "NULL" : ReadText(m_cell.Get()));
        }
        return values;
    }

    // Supplies the statement for the column factory. As a fixture member it outlives the results
    // made in the test bodies.
    DSITest::CatalogChain m_chain;
    // Declared before the cell made from it, so it is destroyed after that cell.
    Support::AutoPtr<Support::SqlTypeMetadata> m_metadata;
    Support::AutoPtr<Support::SqlData> m_cell;
};

// The pattern N% accepts the two middle rows. The rejected ones at both ends make Move skip before
// the first hit and after the last.
const std::vector<Row> COLUMN_ROWS = {{{DSI_COLUMN_NAME_COLUMN_TAG, "ID"}},
                                      {{DSI_COLUMN_NAME_COLUMN_TAG, "NAME"}},
                                      {{DSI_COLUMN_NAME_COLUMN_TAG, "NICK"}},
                                      {{DSI_COLUMN_NAME_COLUMN_TAG, "AGE"}}};

TEST_F(FilteredResultTest, FilteringSkipsRejectedRowsIncludingTheLast)
{
    ScriptedSource* source = new ScriptedSource(COLUMN_ROWS);
    Support::AutoPtr<FilteredMetadataResult> result(Columns(source, "N%", true));
    // One filter for each of the four arguments, the empty ones included.
    EXPECT_EQ(4u, source->m_shownFilters);
    // After NICK the source still has AGE. Move must reject it and report the end, not stop on it.
    EXPECT_EQ((std::vector<std::string>{"NAME", "NICK"}), Read(*result, 3));
}

TEST_F(FilteredResultTest, NoFilteringPassesEveryRowAndShowsNoFilters)
{
    ScriptedSource* source = new ScriptedSource(COLUMN_ROWS);
    Support::AutoPtr<FilteredMetadataResult> result(Columns(source, "N%", false));
    EXPECT_EQ(99u, source->m_shownFilters);
    EXPECT_EQ((std::vector<std::string>{"ID", "NAME", "NICK", "AGE"}), Read(*result, 3));
}

TEST_F(FilteredResultTest, DerivedColumnsOfTheTwoResultKinds)
{
    std::vector<DSIOutputMetadataColumn*> columns;
    DSIOutputMetadataColumnFactory::PopulateDSIOutputMetadataColumnList(&m_chain.m_statement,
                                                                        DSI_SCHEMAONLY_METADATA, columns);
    std::vector<DSIMetadataFilter*> filters;
    ScriptedSource* source =
        new ScriptedSource({{{DSI_SCHEMA_NAME_COLUMN_TAG, "S1"}, {DSI_TABLE_NAME_COLUMN_TAG, "T"}}});
    NullColumnsMetadataResult schemas(source, columns, filters, nullptr);
    // The result has taken the column pointers out of the list, which is why the same variable can
    // be filled again below.
    EXPECT_TRUE(columns.empty());
    ASSERT_TRUE(schemas.Move(DSI_DIR_NEXT, 0));
    // The result answers this column with NULL by itself; the read counter, still 0, shows that
    // the source was not asked.
    schemas.RetrieveData(2, m_cell.Get(), 0, -1);
    EXPECT_TRUE(m_cell->IsNull());
    EXPECT_EQ(0, source->m_cellReads);
    schemas.RetrieveData(1, m_cell.Get(), 0, -1);
    EXPECT_EQ("S1", ReadText(m_cell.Get()));

    DSIOutputMetadataColumnFactory::PopulateDSIOutputMetadataColumnList(&m_chain.m_statement,
                                                                        DSI_SCHEMAONLY_METADATA, columns);
    // One row without values: Move succeeds, so the exception can come only from reading the
    // derived column.
    BasicFilteredMetadataResult basic(new ScriptedSource(std::vector<Row>(1)), columns, filters, nullptr,
                                      true);
    ASSERT_TRUE(basic.Move(DSI_DIR_NEXT, 0));
    try
    {
        basic.RetrieveData(2, m_cell.Get(), 0, -1);
        FAIL() << "no exception";
    }
    catch (const DSIException& e)
    {
        EXPECT_EQ(korva_wstring("CannotGetDerivedDataOnBasicResult"), e.GetMessageKeyOrText());
    }
}

TEST_F(FilteredResultTest, CustomColumnsComeAfterTheOutputColumns)
{
    ScriptedSource* source = new ScriptedSource(COLUMN_ROWS, 2);
    Support::AutoPtr<FilteredMetadataResult> result(Columns(source, "%", true));
    // 19 output columns plus 2 custom ones. Positions 0 to 18 are output columns, 19 and 20 are
    // custom, and 21 is the first position out of range.
    EXPECT_EQ(21, result->GetSelectColumns()->GetColumnCount());
    ASSERT_TRUE(result->Move(DSI_DIR_NEXT, 0));
    result->RetrieveData(19, m_cell.Get(), 0, -1);
    EXPECT_EQ("custom100", ReadText(m_cell.Get()));
    try
    {
        result->RetrieveData(21, m_cell.Get(), 0, -1);
        FAIL() << "no exception";
    }
    catch (const BadColumnException& e)
    {
        EXPECT_EQ(korva_wstring("InvalidColumnNum"), e.GetMessageKeyOrText());
        ASSERT_EQ(1u, e.GetMessageParams().size());
        EXPECT_EQ(korva_wstring("21"), e.GetMessageParams()[0]);
    }
}

TEST_F(FilteredResultTest, FlagsCursorTypesAndCounts)
{
    Support::AutoPtr<FilteredMetadataResult> result(Columns(new ScriptedSource(COLUMN_ROWS), "%", true));
    EXPECT_FALSE(result->GetDataNeeded(7));
    // Marking column 5 must leave its neighbour 4 unmarked.
    result->SetDataNeeded(5, true);
    EXPECT_FALSE(result->GetDataNeeded(4));
    EXPECT_TRUE(result->GetDataNeeded(5));
    result->SetCursorType(DSI_FORWARD_ONLY);
    try
    {
        result->SetCursorType(DSI_STATIC);
        FAIL() << "no exception";
    }
    catch (const DSIException& e)
    {
        EXPECT_EQ(korva_wstring("CursorTypeNotSupported"), e.GetMessageKeyOrText());
        EXPECT_EQ(korva_wstring("1"), e.GetMessageParams().at(0));
    }
    EXPECT_THROW(result->MarkCell(0), DSIException);
    EXPECT_EQ(DSI_RESULT_SET, result->GetResultType());
    // Reads to the end first, to show that the row count stays unknown even when all rows have
    // been seen.
    Read(*result, 3);
    EXPECT_FALSE(result->HasRowCount());
    EXPECT_EQ(DSI_UNKNOWN_ROW_COUNT, result->GetRowCount());
}

TEST_F(FilteredResultTest, StatisticsReadAscOrDescAsNull)
{
    std::vector<DSIOutputMetadataColumn*> columns;
    DSIOutputMetadataColumnFactory::PopulateDSIOutputMetadataColumnList(&m_chain.m_statement,
                                                                        DSI_STATISTICS_METADATA, columns);
    std::vector<DSIMetadataFilter*> filters;
    // The source does hold a value for this column, so the NULL read below comes from the
    // statistics switch and not from missing data.
    BasicFilteredMetadataResult result(new ScriptedSource({{{DSI_ASC_OR_DESC_COLUMN_TAG, "A"}}}), columns,
                                       filters, nullptr, true);
    result.SetIsSqlStatistics(true);
    ASSERT_TRUE(result.Move(DSI_DIR_NEXT, 0));
    result.RetrieveData(9, m_cell.Get(), 0, -1);
    EXPECT_TRUE(m_cell->IsNull());
}

TEST_F(FilteredResultTest, EmptyAndMissingSources)
{
    std::vector<DSIOutputMetadataColumn*> columns;
    std::vector<DSIMetadataFilter*> filters;
    DSIOutputMetadataColumnFactory::PopulateDSIOutputMetadataColumnList(&m_chain.m_statement,
                                                                        DSI_TABLES_METADATA, columns);
    // The failed construction must leave the column list intact, since the next result is built
    // from it and expects its five columns.
    EXPECT_THROW(BasicFilteredMetadataResult(nullptr, columns, filters, nullptr, true), DSIException);
    BasicFilteredMetadataResult empty(new DSIEmptyMetadataSource(DSIMetadataRestrictions()), columns, filters,
                                      nullptr, true);
    EXPECT_EQ(5, empty.GetSelectColumns()->GetColumnCount());
    EXPECT_FALSE(empty.Move(DSI_DIR_NEXT, 0));

    DSIEmptyMetadataSource source{DSIMetadataRestrictions()};
    EXPECT_THROW(source.GetCustomMetadata(0, m_cell.Get(), 0, -1), DSIException);
}
} // namespace

#include "dsi/Catalog/DSITableTypeOnlyMetadataSource.h"
#include "support/Platform.h"

#include <memory>

namespace
{
TEST_F(FilteredResultTest, TableTypeSource)
{
    // The text writer converts through the published platform.
    std::unique_ptr<Support::Platform> platform;
    // Publishes a platform only if none is there; otherwise the local pointer stays null.
    if (nullptr == Support::Platform::s_platform)
    {
        platform.reset(new Support::Platform(false));
        Support::Platform::s_platform = platform.get();
    }
    // Withdraws the platform on every way out of the test, early returns included. Declared after
    // the owning pointer, it runs first, so the static pointer is cleared before the object is
    // deleted.
    struct Unpublish
    {
        Support::Platform* m_platform;
        ~Unpublish()
        {
            // If a platform was already published, m_platform is null, the two differ, and the
            // existing one stays in place.
            if (Support::Platform::s_platform == m_platform)
            {
                Support::Platform::s_platform = nullptr;
            }
        }
    } unpublish{platform.get()};
    DSITableTypeOnlyMetadataSource source{DSIMetadataRestrictions()};
    std::vector<std::string> seen;
    while (source.Move(DSI_DIR_NEXT, 0))
    {
        source.GetMetadata(DSI_TABLE_TYPE_COLUMN_TAG, m_cell.Get(), 0, -1);
        seen.push_back(ReadText(m_cell.Get()));
    }
    EXPECT_EQ((std::vector<std::string>{"TABLE", "SYSTEM TABLE", "VIEW"}), seen);
    // Moving again after the end keeps returning false; it takes CloseCursor to start over at
    // TABLE.
    EXPECT_FALSE(source.Move(DSI_DIR_NEXT, 0));
    source.CloseCursor();
    ASSERT_TRUE(source.Move(DSI_DIR_NEXT, 0));
    source.GetMetadata(DSI_TABLE_TYPE_COLUMN_TAG, m_cell.Get(), 0, -1);
    EXPECT_EQ("TABLE", ReadText(m_cell.Get()));
    // The row is current, so the exception is about the column: this source refuses the table
    // name.
    EXPECT_THROW(source.GetMetadata(DSI_TABLE_NAME_COLUMN_TAG, m_cell.Get(), 0, -1), BadColumnException);
    try
    {
        source.Move(DSI_DIR_PRIOR, 0);
        FAIL() << "no exception";
    }
    catch (const DSIException& e)
    {
        EXPECT_EQ(korva_wstring("ResultSetTraverseDirNotSupported"), e.GetMessageKeyOrText());
        EXPECT_EQ(korva_wstring("3"), e.GetMessageParams().at(0));
    }

    // An explicit empty list means no rows and does not fall back to the three standard types.
    DSITableTypeOnlyMetadataSource none{DSIMetadataRestrictions(), std::vector<korva_wstring>()};
    EXPECT_FALSE(none.Move(DSI_DIR_NEXT, 0));
}
} // namespace
