/*
 * Runs the columns, primary-key and statistics metadata sources against in-memory tables and
 * compares the rows they deliver as text. A test puts tables into the engine's map and, for the
 * columns source, identifiers into its list. The source then gets its tables through the engine's
 * OpenTable, while the test walks it forward with Move and joins the cells of each row with "|".
 * The engine is shared by the sources of a test, so tables, list and ODBC flag have to be set
 * before the source that reads them is built.
 */
#include "SQLEngine/DSIExtColumnsMetadataSource.h"
#include "SQLEngine/DSIExtIndexColumn.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/DSIExtIndexMetadata.h"
#include "sqlengine/DSIExtPrimaryKeysMetadataSource.h"
#include "sqlengine/DSIExtStatisticsMetadataSource.h"
#include "support/EncodingInfo.h"
#include "support/ErrorException.h"

#include "CatalogSourceDoubles.h"

#include <gtest/gtest.h>

#include <map>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::DSI;
using namespace Korva::EngineTest;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;

namespace
{
struct ColumnSpec
{
    std::string m_name;
    // An ODBC type code, such as 4 for INTEGER, 12 for VARCHAR or -9 for WVARCHAR.
    korva_int16 m_sqlType;
    // Zero means that no length is set on the type; the column metadata still gets the zero as its
    // column length.
    korva_uint32 m_length;
    DSINullable m_nullable;
};

// A table with columns, optional indexes over them and optional row count; it has no rows.
class FakeTable : public DSIExtResultSet
{
public:
    // Builds the full column list at once, so AddIndex can refer to columns by position as soon as
    // the table exists.
    FakeTable(const std::string& in_name, const std::vector<ColumnSpec>& in_columns,
              bool in_hasRowCount = false)
        : m_name(in_name), m_hasRowCount(in_hasRowCount)
    {
        for (const ColumnSpec& spec : in_columns)
        {
            Support::SqlTypeMetadata* type =
                Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance
                    ->CreateNewSqlTypeMetadata(spec.m_sqlType, false, Support::TDW_BUFFER_OWNED);
            // Types without a length of their own, such as INTEGER or the dates, come with 0 and
            // keep what the factory gave them.
            if (0 != spec.m_length)
            {
                type->SetLengthOrIntervalPrecision(spec.m_length);
            }
            DSIColumnMetadata* metadata = new DSIColumnMetadata();
            metadata->m_name = korva_wstring(spec.m_name);
            metadata->m_nullable = spec.m_nullable;
            metadata->m_columnLength = spec.m_length;
            // Type and metadata go to the new column as raw pointers; nothing here keeps or
            // deletes them afterwards. The order of the specs becomes the column order, which the
            // ORDINAL_POSITION cells count from 1.
            m_columns.AddColumn(new DSIResultSetColumn(type, metadata));
        }
    }

    // An index over the columns at the positions, with their sort orders.
    void AddIndex(const char* in_name,
                  const std::vector<std::pair<korva_uint16, ColumnSortOrder>>& in_columns,
                  bool in_isPrimaryKey, bool in_isUnique)
    {
        Support::AutoVector<DSIExtIndexColumn> columns;
        for (const auto& column : in_columns)
        {
            // Positions count from 0, and the order of the pairs is the order within the index.
            // Over columns a and b, the pairs at 1 and 0 give b as the first index column and a as
            // the second.
            columns.push_back(new DSIExtIndexColumn(m_columns.GetColumn(column.first), column.second));
        }
        DSIExtIndexMetadata* index =
            new DSIExtIndexMetadata(korva_wstring(in_name), DSIEXT_INDEX_DEFAULT, columns);
        // The constructor takes only name, kind and columns, so both flags are set before the
        // index is stored.
        index->SetPrimaryKey(in_isPrimaryKey);
        index->SetUnique(in_isUnique);
        // The list belongs to the base class; indexes stand in it in the order of the AddIndex
        // calls.
        m_indexes.push_back(index);
    }

    void CloseCursor() override {}
    void SetDataNeeded(korva_uint16, bool) override {}
    bool GetDataNeeded(korva_uint16) override { return true; }
    // Leaves the data untouched: the sources under test describe the table and need none of its
    // values.
    bool RetrieveData(korva_uint16, Support::SqlData*, korva_int32, korva_int32) override { return false; }
    bool HasRowCount() override { return m_hasRowCount; }
    // The number is given whatever HasRowCount says, so a source has to ask HasRowCount first. The
    // 42 comes back as the cardinality in the statistics test.
    korva_uint32 GetRowCount() override { return 42; }
    // Points into this object, so the result is valid only while the table lives.
    IColumns* GetSelectColumns() override { return &m_columns; }
    void SetCursorType(DSICursorType) override {}
    bool Move(DSIDirection, korva_int32) override { return false; }
    // Catalog and schema differ on purpose from the "ZEVO" and "s" of the identifiers: a "CAT" in
    // a result row can only have come from the opened table.
    void GetCatalogName(korva_wstring& out_name) override { out_name = korva_wstring("CAT"); }
    void GetSchemaName(korva_wstring& out_name) override { out_name = korva_wstring("sch"); }
    void GetTableName(korva_wstring& out_name) override { out_name = korva_wstring(m_name); }
    void Reset() override {}

private:
    std::string m_name;
    bool m_hasRowCount;
    DSIResultSetColumns m_columns;
};

// An engine whose OpenTable has three outcomes, chosen by table name alone: "broken" throws, a
// name in the map gives its table, and any other name gives a null pointer. Catalog, schema and
// open type are ignored.
class TableEngine : public ScriptedEngine
{
public:
    using ScriptedEngine::ScriptedEngine;

    SharedPtr<DSIExtResultSet> OpenTable(const korva_wstring&, const korva_wstring&,
                                         const korva_wstring& in_table, DSIExtTableOpenType) override
    {
        // Counted before the outcome is known, so failed and empty opens count as well.
        ++m_opens;
        const std::string name = in_table.GetAsUTF8();
        if ("broken" == name)
        {
            throw Support::ErrorException(Support::DIAG_HY000, 100, korva_wstring("DravoZevoError"), -1, -1);
        }
        auto found = m_tables.find(name);
        // Each open of a name hands out the same table object, not a fresh one.
        return (m_tables.end() == found) ? SharedPtr<DSIExtResultSet>() : found->second;
    }
    // Each call makes a new helper from the list as it stands, so m_list has to be filled before
    // the call.
    Support::AutoPtr<DSIExtMetadataHelper> CreateMetadataHelper() override
    {
        return Support::AutoPtr<DSIExtMetadataHelper>(new ListHelper(m_list));
    }

    bool IsODBCVersion3() override { return m_isODBC3; }

    std::map<std::string, SharedPtr<DSIExtResultSet>> m_tables;
    std::vector<_Identifier> m_list;
    // Lets a test prove that a source did not open any table.
    int m_opens = 0;
    bool m_isODBC3 = true;
};

using TableSourcesTest = EngineFixture<TableEngine>;

// Five identifiers are listed but only t1 and t2 yield rows: a table that throws, one that is not
// found and one without columns are passed over, and the walk goes on to the next.
TEST_F(TableSourcesTest, ColumnsOfEveryTableThatOpens)
{
    m_engine.m_tables["t1"] = new FakeTable("t1", {{"a", 4, 0, DSI_NO_NULLS}, {"b", 12, 255, DSI_NULLABLE}});
    m_engine.m_tables["empty"] = new FakeTable("empty", {});
    m_engine.m_tables["t2"] = new FakeTable("t2", {{"w", -9, 255, DSI_NULLABLE_UNKNOWN}});
    m_engine.m_list = {Id("ZEVO", "s", "t1"), Id("ZEVO", "s", "broken"), Id("ZEVO", "s", "ghost"),
                       Id("ZEVO", "s", "empty"), Id("ZEVO", "s", "t2")};
    DSIExtColumnsMetadataSource source({}, m_engine.CreateMetadataHelper(), &m_engine);
    std::vector<std::string> rows;
    while (source.Move(DSI_DIR_NEXT, 0))
    {
        // The last argument of Cell is the SQL type of the cell read into: -9 for text, 5 for
        // SMALLINT and 4 for INTEGER.
        rows.push_back(
            Cell(source, DSI_TABLE_NAME_COLUMN_TAG, -9) + "|" + Cell(source, DSI_COLUMN_NAME_COLUMN_TAG, -9) +
            "|" + Cell(source, DSI_DATA_TYPE_COLUMN_TAG, 5) + "|" +
            Cell(source, DSI_DATA_TYPE_NAME_COLUMN_TAG, -9) + "|" +
            Cell(source, DSI_COLUMN_SIZE_COLUMN_TAG, 4) + "|" +
            Cell(source, DSI_BUFFER_LENGTH_COLUMN_TAG, 4) + "|" +
            Cell(source, DSI_DECIMAL_DIGITS_COLUMN_TAG, 5) + "|" +
            Cell(source, DSI_NUM_PREC_RADIX_COLUMN_TAG, 5) + "|" + Cell(source, DSI_NULLABLE_COLUMN_TAG, 5) +
            "|" + Cell(source, DSI_CHAR_OCTET_LENGTH_COLUMN_TAG, 4) + "|" +
            Cell(source, DSI_ORDINAL_POSITION_COLUMN_TAG, 4) + "|" +
            Cell(source, DSI_IS_NULLABLE_COLUMN_TAG, -9));
    }
    // The wide column's buffer length follows the code-unit size of its encoding.
    const std::string wideBuffer = std::to_string(
        255 * Support::EncodingInfo::GetNumBytesInCodeUnit(
                  m_engine.m_tables["t2"]->GetSelectColumns()->GetColumn(0)->GetMetadata()->GetEncoding()));
    // INTEGER has size 10, a 4-byte buffer and radix 10, while the character columns have neither
    // digits nor radix. For w the octet length is the fixed 1020, which is 255 times 4, while its
    // buffer length depends on the code unit. Ordinals start again at 1 for t2.
    EXPECT_EQ(
        (std::vector<std::string>{"t1|a|4|SQL_INTEGER|10|4|0|10|0|<null>|1|NO",
                                  "t1|b|12|SQL_VARCHAR|255|255|<null>|<null>|1|255|2|YES",
                                  "t2|w|-9|SQL_WVARCHAR|255|" + wideBuffer + "|<null>|<null>|2|1020|1|"}),
        rows);
}

// Date, time and timestamp columns report the codes of the application's ODBC version, whichever
// coding their metadata carries; the verbose type and the subcode stay.
TEST_F(TableSourcesTest, ColumnsGiveDatetimeTypesInTheApplicationsOdbcVersion)
{
    // The first three columns carry the ODBC 2 codes 9, 10 and 11, the next three the ODBC 3 codes
    // 91, 92 and 93. The INTEGER column is the control that must not change.
    m_engine.m_tables["t"] = new FakeTable("t", {{"d2", 9, 0, DSI_NULLABLE},
                                                 {"t2", 10, 0, DSI_NULLABLE},
                                                 {"s2", 11, 0, DSI_NULLABLE},
                                                 {"d3", 91, 0, DSI_NULLABLE},
                                                 {"t3", 92, 0, DSI_NULLABLE},
                                                 {"s3", 93, 0, DSI_NULLABLE},
                                                 {"i", 4, 0, DSI_NULLABLE}});
    m_engine.m_list = {Id("ZEVO", "s", "t")};
    for (bool isODBC3 : {true, false})
    {
        SCOPED_TRACE(isODBC3);
        // Set before the source is built, so the result does not depend on whether the source asks
        // at construction or on a move.
        m_engine.m_isODBC3 = isODBC3;
        DSIExtColumnsMetadataSource source({}, m_engine.CreateMetadataHelper(), &m_engine);
        std::vector<std::string> rows;
        while (source.Move(DSI_DIR_NEXT, 0))
        {
            rows.push_back(Cell(source, DSI_DATA_TYPE_COLUMN_TAG, 5) + "|" +
                           Cell(source, DSI_DATA_TYPE_NAME_COLUMN_TAG, -9) + "|" +
                           Cell(source, DSI_SQL_DATA_TYPE_COLUMN_TAG, 5) + "|" +
                           Cell(source, DSI_SQL_DATETIME_SUB_COLUMN_TAG, 5));
        }
        // Rows one to three equal rows four to six: code 9 and code 91 both come out as 91 here,
        // and both as 9 in the other list. The third and fourth cells are the same in both lists.
        const std::vector<std::string> odbc3 = {"91|SQL_TYPE_DATE|9|1",      "92|SQL_TYPE_TIME|9|2",
                                                "93|SQL_TYPE_TIMESTAMP|9|3", "91|SQL_TYPE_DATE|9|1",
                                                "92|SQL_TYPE_TIME|9|2",      "93|SQL_TYPE_TIMESTAMP|9|3",
                                                "4|SQL_INTEGER|4|<null>"};
        const std::vector<std::string> odbc2 = {
            "9|SQL_DATE|9|1",  "10|SQL_TIME|9|2",      "11|SQL_TIMESTAMP|9|3",  "9|SQL_DATE|9|1",
            "10|SQL_TIME|9|2", "11|SQL_TIMESTAMP|9|3", "4|SQL_INTEGER|4|<null>"};
        EXPECT_EQ(isODBC3 ? odbc3 : odbc2, rows);
    }
}

TEST_F(TableSourcesTest, PrimaryKeysOnlyForANamedTableWithAKey)
{
    // The FakeTable pointer is kept because AddIndex is not in the base type the map holds. The
    // map's shared pointer owns the table from the assignment on.
    FakeTable* keyed = new FakeTable("k", {{"a", 4, 0, DSI_NO_NULLS}, {"b", 4, 0, DSI_NO_NULLS}});
    // Unique but not the primary key, so none of its columns may appear in the rows.
    keyed->AddIndex("ix", {{0, SORT_ASCENDING}}, false, true);
    // Puts b before a, against the table's order, to show that KEY_SEQ follows the index: b gets 1
    // and a gets 2.
    keyed->AddIndex("pk", {{1, SORT_ASCENDING}, {0, SORT_ASCENDING}}, true, true);
    m_engine.m_tables["k"] = keyed;
    m_engine.m_tables["plain"] = new FakeTable("plain", {{"a", 4, 0, DSI_NO_NULLS}});

    DSIExtPrimaryKeysMetadataSource source({{DSI_PK_TABLE_NAME_COLUMN_TAG, korva_wstring("k")}}, &m_engine);
    std::vector<std::string> rows;
    while (source.Move(DSI_DIR_NEXT, 0))
    {
        rows.push_back(Cell(source, DSI_PK_CATALOG_NAME_COLUMN_TAG, -9) + "|" +
                       Cell(source, DSI_PK_TABLE_NAME_COLUMN_TAG, -9) + "|" +
                       Cell(source, DSI_PK_COLUMN_NAME_COLUMN_TAG, -9) + "|" +
                       Cell(source, DSI_KEY_SEQ_COLUMN_TAG, 5) + "|" +
                       Cell(source, DSI_PK_NAME_COLUMN_TAG, -9));
    }
    EXPECT_EQ((std::vector<std::string>{"CAT|k|b|1|pk", "CAT|k|a|2|pk"}), rows);

    DSIExtPrimaryKeysMetadataSource noKey({{DSI_PK_TABLE_NAME_COLUMN_TAG, korva_wstring("plain")}},
                                          &m_engine);
    EXPECT_FALSE(noKey.Move(DSI_DIR_NEXT, 0));
    // Taken after the opens of the two sources above, so the comparison below covers the unnamed
    // source alone.
    const int opens = m_engine.m_opens;
    // Without a table name there is nothing to look up: the source gives no rows and must not even
    // open a table.
    DSIExtPrimaryKeysMetadataSource unnamed({}, &m_engine);
    EXPECT_FALSE(unnamed.Move(DSI_DIR_NEXT, 0));
    EXPECT_EQ(opens, m_engine.m_opens);
}

TEST_F(TableSourcesTest, StatisticsRowsOfTheTableAndItsIndexes)
{
    // The true makes HasRowCount answer yes, which puts the 42 into the table's own row.
    FakeTable* counted = new FakeTable("c", {{"a", 4, 0, DSI_NO_NULLS}, {"b", 4, 0, DSI_NO_NULLS}}, true);
    counted->AddIndex("loose", {{1, SORT_DESCENDING}}, false, false);
    counted->AddIndex("tight", {{0, SORT_ASCENDING}, {1, SORT_ASCENDING}}, false, true);
    m_engine.m_tables["c"] = counted;
    // Reads a source to its end, so each source can be passed in only once.
    auto rows = [this](DSIMetadataSource& io_source)
    {
        std::vector<std::string> out;
        while (io_source.Move(DSI_DIR_NEXT, 0))
        {
            out.push_back(Cell(io_source, DSI_INDEX_NAME_COLUMN_TAG, -9) + "|" +
                          Cell(io_source, DSI_NON_UNIQUE_COLUMN_TAG, 5) + "|" +
                          Cell(io_source, DSI_TYPE_COLUMN_TAG, 5) + "|" +
                          Cell(io_source, DSI_ORDINAL_POSITION_COLUMN_TAG, 5) + "|" +
                          Cell(io_source, DSI_COLUMN_NAME_COLUMN_TAG, -9) + "|" +
                          Cell(io_source, DSI_CARDINALITY_COLUMN_TAG, 4));
        }
        return out;
    };
    DSIExtStatisticsMetadataSource all({{DSI_TABLE_NAME_COLUMN_TAG, korva_wstring("c")}}, &m_engine);
    // The table's row comes first, with null index cells and the row count; index rows have a null
    // cardinality instead. NON_UNIQUE is the reverse of the unique flag, so loose shows 1 and
    // tight 0. TYPE is 0 in all four rows.
    EXPECT_EQ((std::vector<std::string>{"<null>|<null>|0|<null>|<null>|42", "loose|1|0|1|b|<null>",
                                        "tight|0|0|1|a|<null>", "tight|0|0|2|b|<null>"}),
              rows(all));
    // The "0" asks for unique indexes only: loose drops out, while the row of the table itself
    // stays.
    DSIExtStatisticsMetadataSource unique(
        {{DSI_TABLE_NAME_COLUMN_TAG, korva_wstring("c")}, {DSI_UNIQUE_ARGUMENT_TAG, korva_wstring("0")}},
        &m_engine);
    EXPECT_EQ((std::vector<std::string>{"<null>|<null>|0|<null>|<null>|42", "tight|0|0|1|a|<null>",
                                        "tight|0|0|2|b|<null>"}),
              rows(unique));
    // A table that does not open gives no rows at all, not even the row for the table.
    DSIExtStatisticsMetadataSource missing({{DSI_TABLE_NAME_COLUMN_TAG, korva_wstring("ghost")}}, &m_engine);
    EXPECT_FALSE(missing.Move(DSI_DIR_NEXT, 0));
}

TEST_F(TableSourcesTest, DoesTableExistAsksOpenTable)
{
    // A table without columns still exists; what counts is that OpenTable returns one. For "u" it
    // returns a null pointer, which reads as false.
    m_engine.m_tables["t"] = new FakeTable("t", {});
    EXPECT_TRUE(m_engine.DoesTableExist(korva_wstring("ZEVO"), korva_wstring("s"), korva_wstring("t")));
    EXPECT_FALSE(m_engine.DoesTableExist(korva_wstring("ZEVO"), korva_wstring("s"), korva_wstring("u")));
}
} // namespace
} // namespace ZEVO_UNITY_ID
