// Session temporary tables through the data engine, against the test ZevoServer2 and the test
// WebHDFS service: CREATE and DROP TABLE of "#" names, rows written by the row-update protocol the
// SQL engine's INSERT drives (and by an INSERT node built by hand), their text in the data file,
// the load before a read, the stale column cache of a recreated table, and the clean-up at
// disconnect.
#include "DravoConnectionFixture.h"
#include "FakeZevoClient.h"
#include "TypedValueText.h"
#include "WebHdfsErrorCapture.h"
#include "WebHdfsTestServer.h"

#include "SQLEngine/TableSpecification.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Statement/ETInsert.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/WideStringConverter.h"
#include "zevo/DataEngine/DravoDataEngine.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTable.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"
#include "zevo/Utils/DravoUtils.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <sql.h>
#include <sqlext.h>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::Dravo;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;
using Support::SqlData;
using ::testing::ElementsAre;
using ZevoTest::CaptureError;

namespace
{
// One value to write: nothing is NULL; a default asks for the column's default.
struct TempCell
{
    // An empty optional and an empty string are two different cells: V("") writes a value of no
    // length, while NUL writes NULL. The tests count on the two staying apart all the way through
    // the data file.
    std::optional<std::string> m_text;
    bool m_isDefault = false;
};

TempCell V(const std::string& in_text)
{
    return TempCell{in_text, false};
}

const TempCell NUL{std::nullopt, false};
// It carries no text, just like NUL, so only the flag tells the two apart; WriteRow therefore
// looks at the flag before the text.
const TempCell DEFAULT_CELL{std::nullopt, true};

// Columns of every type the driver can create in Zevo.
struct TempColumn
{
    const char* m_name;
    // The type also picks the branch in MakeValue. A type without a case of its own there is
    // treated as character or binary data.
    korva_int16 m_sqlType;
};

// The order is part of the contract: InsertedValuesOfEveryTypeReadBackExactly lists its cells and
// expected texts by position. A column added here needs a cell in each of that test's five rows
// and one more field in each expected text.
const std::vector<TempColumn> EVERY_TYPE = {
    {"c_string", SQL_VARCHAR}, {"c_bool", SQL_BIT},           {"c_double", SQL_DOUBLE},
    {"c_float", SQL_REAL},     {"c_tiny", SQL_TINYINT},       {"c_small", SQL_SMALLINT},
    {"c_int", SQL_INTEGER},    {"c_big", SQL_BIGINT},         {"c_dec", SQL_DECIMAL},
    {"c_ts", SQL_TIMESTAMP},   {"c_ts2", SQL_TYPE_TIMESTAMP}, {"c_bin", SQL_VARBINARY}};
} // namespace

// Each test gets a WebHDFS service, a connection that points to it, one statement and one data
// engine made from that statement. Create and Open stand in for the SQL engine's calls, WriteRow
// and ReadRows drive the table they return, and Statements and HdfsFiles show what reached the two
// servers.
class DravoTemporaryTableTest : public DravoConnectionFixture
{
protected:
    void SetUp() override
    {
        // The service has to run before the connection is made, since its port goes into the
        // connect request below.
        ASSERT_TRUE(m_hdfs.Start());
        DravoConnectionFixture::SetUp();
        m_connection->Connect(
            Request({{"WebHDFSHost", "127.0.0.1"}, {"WebHDFSPort", std::to_string(m_hdfs.NameNodePort())}}));
        // A precondition of the tests here: without this setting "#" names would not be handled as
        // temporary tables. A fatal failure in SetUp keeps the test body from running, so a wrong
        // configuration shows up here and not as a puzzling error later.
        ASSERT_TRUE(m_connection->GetSettings().m_tempTablesEnabled);
        m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
        m_engine.reset(NewEngine());
    }

    void TearDown() override
    {
        // The engine was made by the statement and the statement by the connection, so they go in
        // the opposite order. The disconnect tests have already reset both by now; resetting an
        // empty unique_ptr does nothing.
        m_engine.reset();
        m_statement.reset();
        DravoConnectionFixture::TearDown();
    }

    // The server gets the folder in which the WebHDFS service keeps its files, so a LOAD DATA
    // INPATH statement can find the rows the driver wrote over WebHDFS.
    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    // Each call makes another engine on the same m_statement, and the caller owns it.
    // ATableCreatedAgainIsDescribedAfresh uses this to have two engines look at one table.
    DravoDataEngine* NewEngine() { return static_cast<DravoDataEngine*>(m_statement->CreateDataEngine()); }

    // CREATE TABLE through the data engine, as the engine's CREATE TABLE node calls it.
    void Create(const std::string& in_table, const std::vector<TempColumn>& in_columns,
                DravoDataEngine* in_engine = nullptr)
    {
        // Nothing here deletes the columns: the raw pointer is handed to the TableSpecification
        // below, which is itself held by a shared pointer.
        DSI::DSIResultSetColumns* columns = new DSI::DSIResultSetColumns();
        for (const TempColumn& column : in_columns)
        {
            DSI::DSIResultSetColumn* made = MakeFakeColumn(column.m_name, column.m_sqlType);
            if (SQL_DECIMAL == column.m_sqlType)
            {
                // A DECIMAL needs an explicit size; with precision 10 and scale 2 the test values
                // 12.34 and -0.5 fit without rounding.
                made->GetMetadata()->SetPrecision(10);
                made->GetMetadata()->SetScale(2);
            }
            columns->AddColumn(made);
        }
        Support::AutoVector<SQLEngine::TableConstraint> constraints;
        // The schema is left empty on purpose. The table then lands in the schema "default", which
        // is where ZevoName looks it up and what the error texts name, as in "ZEVO.default.#t1".
        SharedPtr<SQLEngine::TableSpecification> specification(new SQLEngine::TableSpecification(
            korva_wstring("ZEVO"), korva_wstring(""), DravoUtils::FromUTF8(in_table), constraints, columns));
        (in_engine ? in_engine : m_engine.get())->CreateTable(specification);
    }

    SharedPtr<SQLEngine::DSIExtResultSet> Open(const std::string& in_table,
                                               SQLEngine::DSIExtTableOpenType in_type,
                                               DravoDataEngine* in_engine = nullptr)
    {
        // The result is a null pointer for a "#" name the session does not have, so a test that is
        // not sure of the table checks IsNull before using it.
        return (in_engine ? in_engine : m_engine.get())
            ->OpenTable(korva_wstring("ZEVO"), korva_wstring(""), DravoUtils::FromUTF8(in_table), in_type);
    }

    // A value of the column's type holding the text's value.
    static AutoPtr<SqlData> MakeValue(DSI::IColumn* in_column, const std::string& in_text)
    {
        AutoPtr<SqlData> data =
            Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(
                in_column->GetMetadata());
        // Good for the fixed-size types only. The default branch sets a length first and then asks
        // for the buffer again instead of using this pointer.
        void* buffer = data->GetBuffer();
        switch (in_column->GetMetadata()->GetSqlType())
        {
        // Both types are stored in one byte, and the number is not reduced to 0 or 1 here. A bit
        // written as "2" goes to the driver as 2, and InsertedValuesOfEveryTypeReadBackExactly
        // expects it back as 1.
        case SQL_BIT:
        case SQL_TINYINT:
            *static_cast<korva_int8*>(buffer) = static_cast<korva_int8>(std::stoi(in_text));
            break;
        case SQL_SMALLINT:
            *static_cast<korva_int16*>(buffer) = static_cast<korva_int16>(std::stoi(in_text));
            break;
        case SQL_INTEGER:
            *static_cast<korva_int32*>(buffer) = std::stoi(in_text);
            break;
        case SQL_BIGINT:
            *static_cast<korva_int64*>(buffer) = std::stoll(in_text);
            break;
        case SQL_REAL:
            *static_cast<float*>(buffer) = std::stof(in_text);
            break;
        case SQL_DOUBLE:
            *static_cast<double*>(buffer) = std::stod(in_text);
            break;
        case SQL_DECIMAL:
            *static_cast<Support::TDWExactNumericType*>(buffer) = Support::TDWExactNumericType(in_text, true);
            break;
        // The older and the newer ODBC code for a timestamp share one representation, so one
        // branch serves both; EVERY_TYPE has a column of each.
        case SQL_TIMESTAMP:
        case SQL_TYPE_TIMESTAMP:
            *static_cast<Support::TDWTimestamp*>(buffer) = Support::TDWTimestamp(in_text, true);
            break;
        default:
        {
            // Character values in the column's own encoding; binary values as their bytes.
            if (in_column->GetMetadata()->IsBinaryType())
            {
                // The length comes from the string's size and not from a terminator, so values
                // with zero bytes inside, such as 00 ff, are copied whole.
                data->SetLength(static_cast<korva_uint32>(in_text.size()));
                std::memcpy(data->GetBuffer(), in_text.data(), in_text.size());
                break;
            }
            Support::WideStringConverter converter;
            const korva_wstring text = DravoUtils::FromUTF8(in_text);
            const Support::EncodingType encoding = in_column->GetMetadata()->GetEncoding();
            // The length is measured in the column's encoding, not in the UTF-8 of the argument.
            // The two can differ for text beyond ASCII, so in_text.size() would not do here.
            const korva_int32 length = converter.GetLengthAsEncoding(text, encoding);
            data->SetLength(static_cast<korva_uint32>(length));
            // Empty text needs no conversion. The value then has length 0 and, through
            // SetNull(false) below, is an empty string and not NULL.
            if (length > 0)
            {
                bool truncated = false;
                converter.ConvertFromWString(text, data->GetBuffer(), length, encoding, truncated);
            }
        }
        }
        data->SetNull(false);
        return data;
    }

    // One row through the row-update protocol, as the engine's INSERT writes it.
    static void WriteRow(SQLEngine::DSIExtResultSet& io_table, const std::vector<TempCell>& in_row)
    {
        // The order is fixed: AppendRow, then the cells from the first column on, then
        // OnFinishRowUpdate. If a step throws, the finish is never reached and the row stays open;
        // the caller must then call OnCancelRowUpdate before writing another row, as
        // ACanceledOrFailedRowLeavesNothingInTheDataFile does.
        io_table.AppendRow();
        DSI::IColumns* columns = io_table.GetSelectColumns();
        // Cells go to columns by position, so a row must not hold more cells than the table has
        // columns.
        for (korva_uint16 i = 0; i < in_row.size(); ++i)
        {
            if (in_row[i].m_isDefault)
            {
                // A default is asked for with no value object at all and the last argument set to
                // true. For these tables the outcome is NULL, which the file tests see as \N.
                EXPECT_FALSE(io_table.WriteData(i, nullptr, 0, true));
                continue;
            }
            AutoPtr<SqlData> value;
            if (in_row[i].m_text)
            {
                value = MakeValue(columns->GetColumn(i), *in_row[i].m_text);
            }
            else
            {
                // Unlike a default, a NULL is a real value object of the column's type with its
                // null flag set.
                value = Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(
                    columns->GetColumn(i)->GetMetadata());
                value->SetNull(true);
            }
            EXPECT_FALSE(io_table.WriteData(i, value.Get(), 0, false));
        }
        io_table.OnFinishRowUpdate();
    }

    // Every row of a table opened for reading, as texts.
    static std::vector<std::string> ReadRows(SQLEngine::DSIExtResultSet& io_table)
    {
        DSI::IColumns* columns = io_table.GetSelectColumns();
        // One value object per column, made from the column's metadata and used again for every
        // row.
        std::vector<AutoPtr<SqlData>> cells;
        for (korva_uint16 i = 0; i < columns->GetColumnCount(); ++i)
        {
            cells.push_back(Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(
                columns->GetColumn(i)->GetMetadata()));
        }
        std::vector<std::string> rows;
        // Rows that were written but not yet loaded are sent and loaded during this method, not in
        // Open. That is why the tests of a refused load wrap ReadRows, and not Open, in
        // CaptureError.
        while (io_table.Move(DSI::DSI_DIR_NEXT, 0))
        {
            std::string row;
            for (korva_uint16 i = 0; i < cells.size(); ++i)
            {
                // The objects are reused, so the flag of the row before has to be cleared.
                // Otherwise a NULL in row 2 could still show in row 3, where the column has a
                // value.
                cells[i]->SetNull(false);
                io_table.RetrieveData(i, cells[i].Get(), 0, -1);
                // Cells are joined by "|" without any escaping, so an empty last cell leaves a bar
                // at the end of the row text, as in "...2000-01-01 00:00:00|".
                row += (i == 0 ? "" : "|") + DravoTest::TypedValueText(*cells[i], 3);
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Gives the generated name under which the table exists in Zevo. The table must exist and
    // m_statement must still be alive, so the disconnect test takes the name before it resets the
    // statement. The name is returned as a string of its own and stays usable after the table is
    // dropped.
    std::string ZevoName(const std::string& in_table)
    {
        return m_statement->GetTemporaryTableManager()
            ->GetLockedZevoTemporaryTable("default", in_table)
            ->GetZevoName();
    }

    // What the test ZevoServer2 was asked to run, in order, each statement's first words.
    std::vector<std::string> Statements(size_t in_words = 3) const
    {
        std::vector<std::string> statements;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method != "ExecuteStatement")
            {
                continue;
            }
            std::string text = request.Statement();
            size_t end = 0;
            for (size_t i = 0; i < in_words && end != std::string::npos; ++i)
            {
                // Each round moves to the next space, so the cut falls after in_words words. For
                // "LOAD DATA INPATH '...'" and three words, end goes 4, 9, 16, and the first 16
                // characters are "LOAD DATA INPATH". If the statement has fewer spaces, end
                // becomes npos and substr keeps the whole text.
                end = text.find(' ', end == 0 ? 0 : end + 1);
            }
            statements.push_back(text.substr(0, end));
        }
        return statements;
    }

    // The service's folder of temporary tables, file by file.
    std::vector<std::string> HdfsFiles() const
    {
        std::vector<std::string> files;
        // Iterating over a folder that does not exist would throw, so a missing folder counts as
        // an empty one. The order of the names is whatever the file system gives; a test that
        // compares several should not rely on it.
        if (std::filesystem::exists(m_hdfs.LocalPath("tmp/korva")))
        {
            for (const auto& entry : std::filesystem::directory_iterator(m_hdfs.LocalPath("tmp/korva")))
            {
                files.push_back(entry.path().filename().string());
            }
        }
        return files;
    }

    // It lives as long as the test object and so is still there during TearDown, when the closing
    // connection may have files to remove.
    ZevoTest::WebHdfsTestServer m_hdfs;
    std::unique_ptr<DravoStatement> m_statement;
    // Declared after m_statement, so it is destroyed first even if TearDown did not get to reset
    // it.
    std::unique_ptr<DravoDataEngine> m_engine;
};

// Tab ends a field, newline ends a row and backslash is the escape, so each of them, and carriage
// return, gets a backslash in front. Doubling the backslash also keeps the text \N apart from the
// NULL mark: it is written as \\N. The word NULL and bytes beyond ASCII pass unchanged.
TEST_F(DravoTemporaryTableTest, AppendEscapedCellEscapesWhatWouldSplitAFieldOrARow)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},           {"plain", "plain"}, {"a\tb", "a\\\tb"},
        {"a\nb", "a\\\nb"}, {"a\rb", "a\\\rb"}, {"back\\slash", "back\\\\slash"},
        {"\\N", "\\\\N"},   {"NULL", "NULL"},   {"\xc3\xa4\xe2\x82\xac", "\xc3\xa4\xe2\x82\xac"},
    };
    for (const auto& [text, cell] : cases)
    {
        // The leading "x" proves that the cell is added to what the string already holds; a line
        // is built up in one string, cell by cell.
        std::string written = "x";
        DravoTemporaryTable::AppendEscapedCell(text, written);
        EXPECT_EQ("x" + cell, written) << text;
    }
}

TEST_F(DravoTemporaryTableTest, InsertedValuesOfEveryTypeReadBackExactly)
{
    // Created as "#T" and opened as "#t" below: the case of a temporary table's name does not
    // matter.
    Create("#T", EVERY_TYPE);
    {
        SharedPtr<SQLEngine::DSIExtResultSet> table = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_WRITE);
        ASSERT_FALSE(table.IsNull());
        WriteRow(*table,
                 {V("one"), V("1"), V("1.5"), V("2.5"), V("-7"), V("300"), V("70000"), V("9000000000"),
                  V("12.34"), V("2024-02-29 13:14:15"), V("1999-12-31 23:59:59"), V("ab")});
        // The text holds every character the file format treats specially, so an escape missed on
        // writing would split this row or shift its fields. All other columns but the bit are
        // NULL.
        WriteRow(*table,
                 {V("tab\there\nline\rcr\\back"), V("0"), NUL, NUL, NUL, NUL, NUL, NUL, NUL, NUL, NUL, NUL});
        // The text "NULL" must come back as text and the empty binary value as empty, neither as
        // NULL. The bit written as 2 reads back as 1.
        WriteRow(*table, {V("NULL"), V("2"), V("0"), V("0"), V("0"), V("0"), V("0"), V("0"), V("-0.5"),
                          V("2000-01-01 00:00:00"), V("2000-01-01 00:00:00"), V("")});
        WriteRow(*table, {V("\xc3\xa4\xe2\x82\xac\\N"), DEFAULT_CELL, DEFAULT_CELL, DEFAULT_CELL,
                          DEFAULT_CELL, DEFAULT_CELL, DEFAULT_CELL, DEFAULT_CELL, DEFAULT_CELL, DEFAULT_CELL,
                          DEFAULT_CELL, DEFAULT_CELL});
        // The counterpart to NULL in a character column: an empty string comes back as an empty
        // first field and not as <null>.
        WriteRow(*table, {V(""), NUL, NUL, NUL, NUL, NUL, NUL, NUL, NUL, NUL, NUL, NUL});
    }
    const std::string zevoName = ZevoName("#t");
    EXPECT_THAT(Statements(), ::testing::Not(::testing::Contains("LOAD DATA INPATH")))
        << "rows stay in HDFS until the table is read";

    SharedPtr<SQLEngine::DSIExtResultSet> reader = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
    ASSERT_FALSE(reader.IsNull());
    EXPECT_THAT(
        ReadRows(*reader),
        ElementsAre("one|1|1.5|2.5|-7|300|70000|9000000000|12.34|2024-02-29 13:14:15|"
                    "1999-12-31 23:59:59|ab",
                    "tab\there\nline\rcr\\back|0|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|"
                    "<null>|<null>",
                    "NULL|1|0|0|0|0|0|0|-0.5|2000-01-01 00:00:00|2000-01-01 00:00:00|",
                    "\xc3\xa4\xe2\x82\xac\\N|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|"
                    "<null>|<null>|<null>",
                    "|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>"));
    // Four words are needed here, since the fourth is the quoted table name. The read goes to the
    // generated name in Zevo, not to "#t".
    EXPECT_THAT(Statements(4), ::testing::Contains("SELECT * FROM `default`.`" + zevoName + "`"));
}

TEST_F(DravoTemporaryTableTest, TheDataFileHoldsOneEscapedLinePerRowUntilItIsLoaded)
{
    // Writes the same three rows under any name, so the table whose load is refused and the one
    // whose load goes through can be compared.
    const auto write = [&](const std::string& in_table)
    {
        Create(in_table, {{"id", SQL_INTEGER}, {"name", SQL_VARCHAR}});
        SharedPtr<SQLEngine::DSIExtResultSet> table = Open(in_table, SQLEngine::DSIEXT_TABLE_OPEN_READ_WRITE);
        WriteRow(*table, {V("1"), V("a\tb")});
        WriteRow(*table, {V("2"), NUL});
        // A backslash at the end of a value is the hard case: written singly it would escape the
        // tab that ends the field.
        WriteRow(*table, {V("3"), V("c\\")});
    };
    write("#t");
    // The load is refused, so the file stays where the rows were written.
    m_server.WriteScript(R"({"faults": [{"method": "ExecuteStatement", "match": "LOAD DATA", "times": 1,
                             "action": "status", "status_code": 3, "error_message": "no load"}]})");
    const std::string zevoName = ZevoName("#t");
    // Opening succeeds although the load is going to be refused; the error only appears once rows
    // are read.
    SharedPtr<SQLEngine::DSIExtResultSet> refused = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
    const ZevoTest::CapturedError error = CaptureError([&] { ReadRows(*refused); });
    EXPECT_EQ("LoadDataIntoTempTableError", error.m_key);
    // Every field, the last one too, is followed by a tab, while the newline stands between rows,
    // so there is none after row 3. The tab inside "a\tb" has a backslash in front, NULL is \N and
    // the single backslash of row 3 is doubled.
    EXPECT_EQ("1\ta\\\tb\t\n2\t\\N\t\n3\tc\\\\\t", m_hdfs.Content("tmp/korva/" + zevoName + "_0"));

    // A load is never sent twice: the table fails every later read, naming the refusal.
    SharedPtr<SQLEngine::DSIExtResultSet> later = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
    const ZevoTest::CapturedError again = CaptureError([&] { ReadRows(*later); });
    EXPECT_EQ("TempTableLoadFailedError", again.m_key);
    EXPECT_EQ("#t", again.Param(0));
    EXPECT_THAT(again.Param(1), ::testing::HasSubstr("no load"));
    std::vector<std::string> statements = Statements(3);
    // Still one after two reads: the second failed from the remembered refusal without asking the
    // server again.
    EXPECT_EQ(1, std::count(statements.begin(), statements.end(), "LOAD DATA INPATH"));

    // The same rows in a table whose load goes through read back as written; a read after it
    // loads nothing.
    write("#u");
    SharedPtr<SQLEngine::DSIExtResultSet> reader = Open("#u", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
    EXPECT_THAT(ReadRows(*reader), ElementsAre("1|a\tb", "2|<null>", "3|c\\"));
    SharedPtr<SQLEngine::DSIExtResultSet> second = Open("#u", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
    ReadRows(*second);
    statements = Statements(3);
    // The count covers the whole test: the refused load of "#t" and the one load of "#u". The
    // second read of "#u" added none.
    EXPECT_EQ(2, std::count(statements.begin(), statements.end(), "LOAD DATA INPATH"));
}

// Cells of approximate numbers carry the shortest text that reads back as the same value.
TEST_F(DravoTemporaryTableTest, AppendApproximateCellKeepsEveryDigitTheValueNeeds)
{
    // The digits vary with the value: 0.1 + 0.2 needs 17 to be told from 0.3, one third needs 16,
    // and the smallest positive double needs just one, "5e-324". Values that are not finite are
    // spelled as words.
    const std::vector<std::pair<double, std::string>> doubles = {
        {0.0, "0"},
        {1.5, "1.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-1e300, "-1e+300"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {4.9406564584124654e-324, "5e-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : doubles)
    {
        std::string cell = "x";
        DravoTemporaryTable::AppendApproximateCell(value, cell);
        EXPECT_EQ("x" + text, cell) << text;
        // NaN does not equal even itself, so the round trip is checked for finite values only; for
        // the others the text comparison above is the whole test.
        if (std::isfinite(value))
        {
            // The + 1 skips the "x" put in front of the cell.
            EXPECT_EQ(value, std::strtod(cell.c_str() + 1, nullptr)) << text;
        }
    }
    // Floats need the shortest text for their own precision. Widened to double first, 0.1f would
    // come out as 0.10000000149011612 instead of "0.1". 16777215 is 2^24 - 1 and must keep all its
    // digits, and the float next above 1 needs eight.
    const std::vector<std::pair<float, std::string>> floats = {
        {0.1f, "0.1"},
        {16777215.0f, "16777215"},
        {std::nextafter(1.0f, 2.0f), "1.0000001"},
        {FLT_MAX, "3.4028235e+38"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : floats)
    {
        std::string cell;
        DravoTemporaryTable::AppendApproximateCell(value, cell);
        EXPECT_EQ(text, cell);
        if (std::isfinite(value))
        {
            EXPECT_EQ(value, std::strtof(cell.c_str(), nullptr)) << text;
        }
    }
}

// A binary value goes to the data file as base64 of its bytes, also when it arrives in pieces
// that do not end on whole groups of three bytes, and reads back as the same bytes.
TEST_F(DravoTemporaryTableTest, BinaryCellsAreBase64OfTheWholeValue)
{
    const auto write = [&](const std::string& in_table)
    {
        Create(in_table, {{"id", SQL_INTEGER}, {"bin", SQL_VARBINARY}, {"d", SQL_DOUBLE}});
        SharedPtr<SQLEngine::DSIExtResultSet> table = Open(in_table, SQLEngine::DSIEXT_TABLE_OPEN_READ_WRITE);
        DSI::IColumns* columns = table->GetSelectColumns();
        table->AppendRow();
        // Column 1 is written twice within one row, first with 2 bytes and then with 4, both times
        // with 0 as the third argument, so the second call has to add to the first. The explicit
        // length 2 is needed because the first byte is zero and would otherwise end the string.
        for (const std::pair<korva_uint16, std::string>& piece :
             std::vector<std::pair<korva_uint16, std::string>>{
                 {0, "1"}, {1, std::string("\x00\xff", 2)}, {1, "\t\n\\N"}, {2, "0.1"}})
        {
            AutoPtr<SqlData> value = MakeValue(columns->GetColumn(piece.first), piece.second);
            EXPECT_FALSE(table->WriteData(piece.first, value.Get(), 0, false));
        }
        table->OnFinishRowUpdate();
        WriteRow(*table, {V("2"), V(""), NUL});
        WriteRow(*table, {V("3"), NUL, V("-2.5e-7")});
        WriteRow(*table, {V("4"), DEFAULT_CELL, DEFAULT_CELL});
        WriteRow(*table, {V("5"), V("\\"), V("1e300")});
    };
    // A refused load leaves the file where the rows were written.
    write("#t");
    m_server.WriteScript(R"({"faults": [{"method": "ExecuteStatement", "match": "LOAD DATA", "times": 1,
                             "action": "status", "status_code": 3, "error_message": "no load"}]})");
    const std::string zevoName = ZevoName("#t");
    SharedPtr<SQLEngine::DSIExtResultSet> refused = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
    EXPECT_EQ("LoadDataIntoTempTableError", CaptureError([&] { ReadRows(*refused); }).m_key);
    // The six bytes 00 ff 09 0a 5c 4e form two groups of three, AP8J and ClxO. Encoding the pieces
    // one by one would give AP8= first and put padding in the middle. An empty value is an empty
    // cell in row 2, while NULL and default are \N. The single backslash of row 5 becomes XA==.
    EXPECT_EQ("1\tAP8JClxO\t0.1\t\n2\t\t\\N\t\n3\t\\N\t-2.5e-07\t\n4\t\\N\t\\N\t\n5\tXA==\t1e+300\t",
              m_hdfs.Content("tmp/korva/" + zevoName + "_0"));

    // The same rows in a table whose load goes through.
    write("#u");
    SharedPtr<SQLEngine::DSIExtResultSet> reader = Open("#u", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
    // The length 12 is counted by hand because of the zero byte: "1|" is 2, the binary value 6,
    // "|" 1 and "0.1" 3. It must be changed along with the row.
    EXPECT_THAT(ReadRows(*reader), ElementsAre(std::string("1|\x00\xff\t\n\\N|0.1", 12), "2||<null>",
                                               "3|<null>|-2.5e-07", "4|<null>|<null>", "5|\\|1e+300"));
}

TEST_F(DravoTemporaryTableTest, ACanceledOrFailedRowLeavesNothingInTheDataFile)
{
    Create("#t", {{"id", SQL_INTEGER}, {"name", SQL_VARCHAR}});
    SharedPtr<SQLEngine::DSIExtResultSet> table = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_WRITE);
    // A row the engine gives up after writing a value.
    table->AppendRow();
    AutoPtr<SqlData> value = MakeValue(table->GetSelectColumns()->GetColumn(0), "9");
    table->WriteData(0, value.Get(), 0, false);
    // The 9 has already been handed to the table, so the cancel has to discard it; otherwise it
    // would stand in front of the next row.
    table->OnCancelRowUpdate();
    // A row whose data file cannot be made: the error reaches the caller.
    m_hdfs.WriteScript(
        R"({"faults": [{"method": "name CREATE", "match": "_0", "times": 1, "status": 500}]})");
    // The fault is set after the canceled row and still strikes, so that row had not made the data
    // file. It applies once, so the file can be made for the rows that follow.
    const ZevoTest::CapturedError error = CaptureError([&] { WriteRow(*table, {V("8"), V("x")}); });
    EXPECT_EQ("DravoWebHFDSErr", error.m_key);
    // The failed row is still open at this point. Canceling it lets the same table object take
    // further rows.
    table->OnCancelRowUpdate();
    WriteRow(*table, {V("1"), V("a")});
    WriteRow(*table, {V("2"), V("b")});
    // Releases the writer before the table is opened for reading.
    table = SharedPtr<SQLEngine::DSIExtResultSet>();

    SharedPtr<SQLEngine::DSIExtResultSet> reader = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
    EXPECT_THAT(ReadRows(*reader), ElementsAre("1|a", "2|b"));
}

namespace
{
// Rows of (INTEGER, VARCHAR) for an INSERT node: (1, 'x\ty'), (2, NULL), (3, 'z').
class TempTableRowSource : public SQLEngine::ETRelationalExpr
{
public:
    // This class exists only in this test, so the visitor has no method for it and gets the
    // general visit.
    void AcceptVisitor(SQLEngine::ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    // The node passes itself off as a table constructor, the node type for rows given as literals.
    // It is a leaf: it reports no children.
    SQLEngine::ETNodeType GetNodeType() const override { return SQLEngine::ET_NT_TABLE_CONSTRUCTOR; }
    korva_uint32 GetChildCount() const override { return 0; }
    SQLEngine::ETNode* GetChild(korva_uint32) override { return nullptr; }
    korva_wstring GetLogString() const override { return korva_wstring("TempTableRowSource"); }
    void Close() override {}
    bool IsOpen() const override { return true; }
    void Reset() override { m_row = -1; }
    void Open(DSI::DSICursorType) override { m_row = -1; }
    korva_uint16 GetColumnCount() const override { return 2; }
    korva_int32 GetRowCount() override { return 3; }
    bool IsOffsetSupported() override { return false; }
    // Needs a current row, so DoMove must have returned true before; m_row is then 0 to 2 and a
    // valid index into TEXTS. It returns false each time because the whole value is handed over in
    // one call.
    bool RetrieveData(korva_uint16 in_column, SQLEngine::ETDataRequest& io_request) override
    {
        SqlData* data = io_request.GetSqlData();
        if (0 == in_column)
        {
            // m_row counts from 0 and the ids from 1, so the rows get the ids 1, 2 and 3.
            const korva_int32 value = m_row + 1;
            std::memcpy(data->GetBuffer(), &value, sizeof(value));
            return false;
        }
        static const char* const TEXTS[] = {"x\ty", nullptr, "z"};
        if (nullptr == TEXTS[m_row])
        {
            data->SetNull(true);
            return false;
        }
        Support::WideStringConverter converter;
        const korva_wstring text(TEXTS[m_row]);
        const korva_int32 length = converter.GetLengthAsEncoding(text, data->GetMetadata()->GetEncoding());
        data->SetLength(static_cast<korva_uint32>(length));
        bool truncated = false;
        converter.ConvertFromWString(text, data->GetBuffer(), length, data->GetMetadata()->GetEncoding(),
                                     truncated);
        return false;
    }
    korva_uint16 GetBookmarkSize() override { return 0; }
    void GetBookmark(unsigned char*) override {}
    bool GotoBookmark(const unsigned char*) override { return false; }

protected:
    // Ignores the request and always steps one row forward. From -1 the calls give rows 0, 1 and 2
    // and then false, matching GetRowCount.
    bool DoMove(const SQLEngine::ETMoveRequest&) override { return ++m_row < 3; }

private:
    korva_int32 m_row = -1;
};
} // namespace

TEST_F(DravoTemporaryTableTest, AnInsertNodeWritesItsRowsAndAReadLoadsThem)
{
    Create("#t", {{"id", SQL_INTEGER}, {"name", SQL_VARCHAR}});
    // Creating the table already talked to the service; cleared here, the summary below shows the
    // requests of the INSERT alone.
    m_hdfs.ClearRecords();
    // Declared outside the block so that it outlives the insert node, which is given the flag
    // itself.
    std::atomic<bool> cancel{false};
    {
        SharedPtr<SQLEngine::DSIExtResultSet> table = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_WRITE);
        DSI::DSIResultSetColumns* sourceColumns = new DSI::DSIResultSetColumns();
        sourceColumns->AddColumn(MakeFakeColumn("id", SQL_INTEGER));
        sourceColumns->AddColumn(MakeFakeColumn("name", SQL_VARCHAR));
        // The node takes over the source columns, the empty value list and the row source. The
        // table is shared with the handle above, and both are gone at the end of the block.
        SQLEngine::ETInsert insert(AutoPtr<SQLEngine::ETTable>(new SQLEngine::ETTable(table, false)),
                                   AutoPtr<DSI::IColumns>(sourceColumns),
                                   AutoPtr<SQLEngine::ETValueList>(new SQLEngine::ETValueList()),
                                   AutoPtr<SQLEngine::ETRelationalExpr>(new TempTableRowSource()), cancel);
        insert.Execute();
        EXPECT_EQ(3, insert.GetRowCount());
    }
    // The first row makes the data file (CREATE through the name node's redirect) and opens it for
    // appending; the rows themselves wait in the buffer.
    EXPECT_THAT(m_hdfs.Summary(), ElementsAre("name PUT CREATE", "data PUT CREATE", "name POST APPEND"));
    EXPECT_THAT(Statements(), ::testing::Not(::testing::Contains("SELECT * FROM")))
        << "opening for INSERT reads nothing";

    // Opened for reading it sends nothing; the read sends the buffered rows, then loads them.
    m_hdfs.ClearRecords();
    SharedPtr<SQLEngine::DSIExtResultSet> reader = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
    EXPECT_THAT(m_hdfs.Summary(), ElementsAre());
    EXPECT_THAT(ReadRows(*reader), ElementsAre("1|x\ty", "2|<null>", "3|z"));
    // One request completes the append that the INSERT had begun at the name node: the rows go to
    // the data node in a single piece.
    EXPECT_THAT(m_hdfs.Summary(), ElementsAre("data POST APPEND"));
}

TEST_F(DravoTemporaryTableTest, CreateAndDropOfHashNamesGoToTheSessionsTables)
{
    // Drops the requests made while connecting, so that the summary shows only what the first
    // CREATE TABLE does.
    m_hdfs.ClearRecords();
    Create("#t1", {{"id", SQL_INTEGER}});
    // The folder is made, the clock is read by rewriting the session's timestamp file, then the
    // generated table is made.
    EXPECT_THAT(m_hdfs.Summary(), ElementsAre("name PUT MKDIRS", "name PUT CREATE", "data PUT CREATE",
                                              "name GET GETFILESTATUS"));
    const std::string zevoName = ZevoName("#t1");
    EXPECT_THAT(zevoName,
                ::testing::StartsWith("korvatemp_" + m_connection->GetSettings().m_sessionId + "_"));
    EXPECT_THAT(Statements(2), ::testing::Contains("CREATE TABLE"));

    // "#T1" collides with "#t1" since the case is ignored, and the error gives the name in lower
    // case, with the catalog and the default schema filled in.
    const ZevoTest::CapturedError twice = CaptureError([&] { Create("#T1", {{"id", SQL_INTEGER}}); });
    EXPECT_EQ("TempTableAlreadyExistsError", twice.m_key);
    EXPECT_EQ(Support::DIAG_42S01, twice.m_state);
    EXPECT_EQ("ZEVO.default.#t1", twice.Param(0));

    // The session's table is known to the engine; an unknown "#" name is not.
    EXPECT_FALSE(Open("#t1", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY).IsNull());
    // A null result, not an exception, tells the engine that the table is unknown, for reading and
    // for writing alike. A name without "#" is another matter: opening it for writing raises
    // InsertNotSupportedError, as checked next.
    EXPECT_TRUE(Open("#nope", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY).IsNull());
    EXPECT_TRUE(Open("#nope", SQLEngine::DSIEXT_TABLE_OPEN_READ_WRITE).IsNull());
    EXPECT_EQ("InsertNotSupportedError",
              CaptureError([&] { Open("t1", SQLEngine::DSIEXT_TABLE_OPEN_READ_WRITE); }).m_key);

    m_engine->DropTable(korva_wstring("ZEVO"), korva_wstring(""), korva_wstring("#T1"),
                        SQLEngine::DSIEXT_DROP_DEFAULT);
    EXPECT_THAT(m_server.Summary(),
                ::testing::Contains("ExecuteStatement:DROP TABLE IF EXISTS `default`.`" + zevoName + "`"));
    EXPECT_TRUE(Open("#t1", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY).IsNull());
    // Dropping a name the session does not have sends nothing.
    const size_t before = m_server.Records().size();
    m_engine->DropTable(korva_wstring("ZEVO"), korva_wstring(""), korva_wstring("#t1"),
                        SQLEngine::DSIEXT_DROP_DEFAULT);
    EXPECT_EQ(before, m_server.Records().size());
    // After the drop the name is free again; an exception here would fail the test.
    Create("#t1", {{"id", SQL_INTEGER}});
}

TEST_F(DravoTemporaryTableTest, ATableCreatedAgainIsDescribedAfresh)
{
    // One data engine sees the table, then another statement drops it and creates it with other
    // columns: the first engine must not keep the old description.
    Create("#t", {{"a", SQL_INTEGER}});
    {
        // This first look gives m_engine its description of the table with one column, the one
        // that must not survive.
        SharedPtr<SQLEngine::DSIExtResultSet> table = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
        EXPECT_EQ(1u, table->GetSelectColumns()->GetColumnCount());
    }
    std::unique_ptr<DravoDataEngine> other(NewEngine());
    other->DropTable(korva_wstring("ZEVO"), korva_wstring(""), korva_wstring("#t"),
                     SQLEngine::DSIEXT_DROP_DEFAULT);
    Create("#t", {{"a", SQL_INTEGER}, {"b", SQL_VARCHAR}}, other.get());
    // Opened without naming an engine, so it goes to m_engine, which took no part in the drop and
    // the new CREATE. Two columns here mean it did not answer from its first look.
    SharedPtr<SQLEngine::DSIExtResultSet> table = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY);
    EXPECT_EQ(2u, table->GetSelectColumns()->GetColumnCount());
}

TEST_F(DravoTemporaryTableTest, DisconnectDropsTheSessionsTablesOnceAndRemovesItsTimestampFile)
{
    Create("#t", {{"a", SQL_INTEGER}});
    // Has to come before the resets below, as ZevoName asks m_statement.
    const std::string zevoName = ZevoName("#t");
    {
        // The row is there to make a data file, so that the check for an empty folder has more
        // than the timestamp file to prove.
        SharedPtr<SQLEngine::DSIExtResultSet> table = Open("#t", SQLEngine::DSIEXT_TABLE_OPEN_READ_WRITE);
        WriteRow(*table, {V("1")});
    }
    m_engine.reset();
    m_statement.reset();
    m_connection->Disconnect();
    EXPECT_THAT(m_server.Summary(),
                ::testing::Contains("ExecuteStatement:DROP TABLE IF EXISTS `default`.`" + zevoName + "`"));
    EXPECT_THAT(HdfsFiles(), ::testing::IsEmpty()) << "the data file and the timestamp file are gone";

    // The handle's end runs Disconnect again: the clean-up is not repeated.
    m_hdfs.ClearRecords();
    m_connection->Disconnect();
    EXPECT_THAT(m_hdfs.Summary(), ::testing::IsEmpty());
}

TEST_F(DravoTemporaryTableTest, ADisconnectThatCannotReachHdfsStillSucceeds)
{
    Create("#t", {{"a", SQL_INTEGER}});
    m_engine.reset();
    m_statement.reset();
    // Stopped only after the table exists, so the session has something to clean up and the
    // clean-up cannot reach the service.
    m_hdfs.Stop();
    // A failing clean-up must not keep the connection open: the call returns normally and the
    // connection counts as closed.
    EXPECT_NO_THROW(m_connection->Disconnect());
    EXPECT_FALSE(m_connection->IsConnected());
}

TEST_F(DravoTemporaryTableTest, PrepareReportsMissingAndExistingHashTablesAsTemporaryTableErrors)
{
    struct Case
    {
        // The state is used twice: to build the error passed in and to compare with the one
        // raised, so a translated error must keep its SQLSTATE.
        Support::DiagState m_state;
        const char* m_key;
        const char* m_param;
        const char* m_expectedKey; // nullptr: not a temporary-table error
        const char* m_expectedName;
    };
    // Empty parts of the name are filled in, the catalog with ZEVO and the schema with default, so
    // "..#t1" becomes "ZEVO.default.#t1"; a given schema such as sales stays. Nothing is raised
    // for a table without "#", nor for a syntax error even if its text has one. The last case is
    // passed on unchanged under its own key.
    const Case cases[] = {
        {Support::DIAG_42S02, "TableOrViewNotFound", ".default.#t1", "TempTableNotExistError",
         "ZEVO.default.#t1"},
        {Support::DIAG_42S02, "TableOrViewNotFound", "..#t1", "TempTableNotExistError", "ZEVO.default.#t1"},
        {Support::DIAG_42S01, "TableAlreadyExists", "ZEVO.sales.#t1", "TempTableAlreadyExistsError",
         "ZEVO.sales.#t1"},
        {Support::DIAG_42S02, "TableOrViewNotFound", "default.t1", nullptr, ""},
        {Support::DIAG_42000, "SyntaxError", "#t1", nullptr, ""},
        {Support::DIAG_HY000, "JSONParseError", "x", "JSONParseError", "x"},
    };
    for (const Case& c : cases)
    {
        const Support::ErrorException error(c.m_state, 4, korva_wstring(c.m_key), {korva_wstring(c.m_param)},
                                            -1, -1);
        const ZevoTest::CapturedError raised =
            CaptureError([&] { DravoDataEngine::ThrowIfTempTableError(error, m_connection->GetSettings()); });
        if (nullptr == c.m_expectedKey)
        {
            // With no expected key the call has to return quietly, leaving it to its caller to
            // deal with the original error.
            EXPECT_FALSE(raised.m_raised) << c.m_param;
            continue;
        }
        EXPECT_EQ(c.m_expectedKey, raised.m_key) << c.m_param;
        EXPECT_EQ(c.m_state, raised.m_state) << c.m_param;
        EXPECT_EQ(c.m_expectedName, raised.Param(0)) << c.m_param;
    }
}
} // namespace ZEVO_UNITY_ID
