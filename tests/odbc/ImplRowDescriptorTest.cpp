// The implementation row descriptor answers from the columns of the current result.
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/ErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "tests/odbc/DescriptorTestSupport.h"

#include <gtest/gtest.h>

using namespace DescTest;
using namespace Korva::DSI;
using namespace Korva::ODBC;
using namespace Korva::Support;

namespace
{
const std::string ERR = std::to_string(SQL_ERROR) + " ";
// Length fields are as wide as SQLLEN, which depends on the platform, so the expected suffix is
// computed instead of written as "/8".
const std::string LEN = "/" + std::to_string(sizeof(SQLLEN));

// A column of an SQL type; in_adjust changes the type metadata before the column takes it.
template <typename F>
IColumn* MakeColumn(SQLSMALLINT in_type, const std::string& in_name, korva_uint32 in_length, F in_adjust)
{
    // The metadata must be complete before the column is built from it, so in_adjust runs between
    // creating the two. Both raw pointers go to the DSIResultSetColumn and nothing here deletes
    // them.
    SqlTypeMetadata* metadata =
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(in_type, false,
                                                                                        TDW_BUFFER_OWNED);
    in_adjust(*metadata);
    DSIColumnMetadata* column = new DSIColumnMetadata();
    column->m_name = korva_wstring(in_name);
    column->m_label = korva_wstring(in_name);
    column->m_tableName = korva_wstring("orders");
    // An empty name is what marks a column as unnamed, which is how the fourth column of the
    // fixture gets that property.
    column->m_unnamed = in_name.empty();
    column->m_nullable = DSI_NULLABLE;
    column->m_columnLength = in_length;
    return new DSIResultSetColumn(metadata, column);
}

// The plain form for columns whose type needs no more detail: it passes an adjustment that does
// nothing to the template above.
IColumn* MakeColumn(SQLSMALLINT in_type, const std::string& in_name, korva_uint32 in_length = 0)
{
    return MakeColumn(in_type, in_name, in_length, [](SqlTypeMetadata&) {});
}

class ImplRowDescriptorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDescriptorServices();
        // The encoding is a static shared by the whole process. It is saved here and put back in
        // TearDown, or tests that run later would measure wide text in this fixture's encoding.
        m_previousWCharEncoding = korva_wstring::s_databaseWCharEncoding;
        korva_wstring::s_databaseWCharEncoding = ENC_UTF16_LE;
        m_ird.reset(static_cast<ImplRowDescriptor*>(MakeDescriptor(KIND_IRD).release()));
        // Columns are numbered from 1 in the order they are added, and the tests rely on it: 1 is
        // "customer", 2 "amount", 3 "placed" and 4 the unnamed interval. A column inserted in
        // between would shift every expectation after it.
        m_columns.AddColumn(MakeColumn(SQL_WVARCHAR, "customer", 20));
        m_columns.AddColumn(MakeColumn(SQL_DECIMAL, "amount", 0,
                                       [](SqlTypeMetadata& io_metadata)
                                       {
                                           io_metadata.SetPrecision(18);
                                           io_metadata.SetScale(4);
                                       }));
        m_columns.AddColumn(MakeColumn(SQL_TYPE_TIMESTAMP, "placed", 0,
                                       [](SqlTypeMetadata& io_metadata) { io_metadata.SetPrecision(3); }));
        m_columns.AddColumn(MakeColumn(SQL_INTERVAL_DAY_TO_SECOND, "", 0,
                                       [](SqlTypeMetadata& io_metadata)
                                       {
                                           // An interval has two precisions: 5 digits for the
                                           // leading day field and 6 for the fraction of a second.
                                           // They are read back through different descriptor
                                           // fields.
                                           io_metadata.SetLengthOrIntervalPrecision(5);
                                           io_metadata.SetPrecision(6);
                                       }));
    }

    void TearDown() override { korva_wstring::s_databaseWCharEncoding = m_previousWCharEncoding; }

    std::string Get(SQLSMALLINT in_record, SQLSMALLINT in_field)
    {
        return GetOutcome(*m_ird, in_record, in_field);
    }

    EncodingType m_previousWCharEncoding;
    std::unique_ptr<ImplRowDescriptor> m_ird;
    DSIResultSetColumns m_columns;
};

TEST_F(ImplRowDescriptorTest, NothingToDescribeBeforeTheStatementRuns)
{
    // Before any columns are supplied, even the count is refused with HY007, while the allocation
    // type is answered because it belongs to the descriptor itself. Its value 1 is
    // SQL_DESC_ALLOC_AUTO.
    EXPECT_EQ(ERR + "HY007 StmtNotPrep", Get(0, SQL_DESC_COUNT));
    EXPECT_EQ("1/2", Get(0, SQL_DESC_ALLOC_TYPE));
    EXPECT_EQ(ERR + "HY007 StmtNotPrep", Get(1, SQL_DESC_TYPE));
    SQLSMALLINT type = 0;
    EXPECT_EQ(SQL_ERROR, DescTest::Framed(
                             [&](Korva::ODBC::CallFrame& f)
                             {
                                 return m_ird->SQLGetDescRecW(f, 1, nullptr, 0, nullptr, &type, nullptr,
                                                              nullptr, nullptr, nullptr, nullptr);
                             }));
    EXPECT_EQ("HY007 StmtNotPrep", OnlyDiagnostic(*m_ird));
}

TEST_F(ImplRowDescriptorTest, CountAndRecordsOfAResult)
{
    m_ird->PopulateRecords(&m_columns);
    EXPECT_EQ("4/2", Get(0, SQL_DESC_COUNT));
    // A record past the last column is NO_DATA, the usual end of a loop over columns, whereas
    // record 0 is an error.
    EXPECT_EQ("NO_DATA", Get(5, SQL_DESC_TYPE));
    EXPECT_EQ(ERR + "07009 BookmarkColumnNotSupported", Get(0, SQL_DESC_TYPE));
    EXPECT_TRUE(m_ird->DynamicHasRecord(4));
    EXPECT_FALSE(m_ird->DynamicHasRecord(0));
    // A result without columns has nothing to count.
    m_ird->PopulateRecords(nullptr);
    // Passing null still counts as a result having been supplied, so the answer is NO_DATA and not
    // the HY007 given before the first PopulateRecords.
    EXPECT_EQ("NO_DATA", Get(0, SQL_DESC_COUNT));
}

// One field read with its expected outcome, in the form Get returns: value, slash and byte size,
// or the error text.
struct ColumnFieldCase
{
    SQLSMALLINT m_record;
    SQLSMALLINT m_field;
    std::string m_expected;
};

TEST_F(ImplRowDescriptorTest, FieldsFollowTheColumnTypes)
{
    m_ird->PopulateRecords(&m_columns);
    // One property can be read through several fields of different widths. The decimal's 18 is its
    // length, its two-byte precision and the four-byte SQL_COLUMN_PRECISION of ODBC 2. For date
    // and interval types the concise type splits in two: the timestamp is type 9 with code 3, the
    // day-to-second interval type 10 with code 10. The interval's leading precision 5 and its
    // fraction 6 appear as interval precision and scale.
    const ColumnFieldCase cases[] = {
        // A wide column counts bytes of the database's two-byte wide encoding.
        {1, SQL_DESC_CONCISE_TYPE, "-9/2"},
        {1, SQL_DESC_OCTET_LENGTH, "40" + LEN},
        {1, SQL_COLUMN_LENGTH, "40" + LEN},
        {1, SQL_DESC_LENGTH, "20/" + std::to_string(sizeof(SQLULEN))},
        {1, SQL_DESC_UNNAMED, "0/2"},
        {1, SQL_DESC_NULLABLE, "1/2"},
        {1, SQL_DESC_UPDATABLE, "0/2"},
        {1, SQL_DESC_SEARCHABLE, "3/2"},
        {2, SQL_DESC_LENGTH, "18/" + std::to_string(sizeof(SQLULEN))},
        {2, SQL_DESC_PRECISION, "18/2"},
        {2, SQL_DESC_SCALE, "4/2"},
        {2, SQL_COLUMN_PRECISION, "18/4"},
        {2, SQL_DESC_NUM_PREC_RADIX, "10/4"},
        {2, SQL_DESC_TYPE, "3/2"},
        {3, SQL_DESC_SCALE, "3/2"},
        {3, SQL_DESC_TYPE, "9/2"},
        {3, SQL_DESC_DATETIME_INTERVAL_CODE, "3/2"},
        {4, SQL_DESC_TYPE, "10/2"},
        {4, SQL_DESC_DATETIME_INTERVAL_CODE, "10/2"},
        {4, SQL_DESC_DATETIME_INTERVAL_PRECISION, "5/4"},
        {4, SQL_DESC_SCALE, "6/2"},
        {4, SQL_DESC_UNNAMED, "1/2"},
        // Fields of application descriptors only.
        {1, SQL_DESC_DATA_PTR, ERR + "HY091 InvalidDescFieldIdent"},
        {1, SQL_DESC_PARAMETER_TYPE, ERR + "HY091 InvalidDescFieldIdent"},
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed record and field numbers tell
    // which case failed.
    for (const ColumnFieldCase& c : cases)
    {
        EXPECT_EQ(c.m_expected, Get(c.m_record, c.m_field))
            << "record " << c.m_record << " field " << c.m_field;
    }
    // Text lengths are in bytes: "customer" has 8 characters and gives 16, "orders" has 6 and
    // gives 12.
    EXPECT_EQ("'customer'/16", GetTextOutcome(*m_ird, 1, SQL_DESC_NAME));
    EXPECT_EQ("'customer'/16", GetTextOutcome(*m_ird, 1, SQL_DESC_BASE_COLUMN_NAME));
    EXPECT_EQ("'orders'/12", GetTextOutcome(*m_ird, 1, SQL_DESC_BASE_TABLE_NAME));
    // The name of an unnamed column is read successfully as an empty text. Callers must look at
    // SQL_DESC_UNNAMED to know that it has none.
    EXPECT_EQ("''/0", GetTextOutcome(*m_ird, 4, SQL_DESC_NAME));
}

TEST_F(ImplRowDescriptorTest, DescRecReadsNameAndType)
{
    m_ird->PopulateRecords(&m_columns);
    SQLWCHAR name[16] = {0};
    // The subtype starts at -1 because its expected value is 0; started at 0, it would pass even
    // if the call never wrote it.
    SQLSMALLINT nameLength = 0, type = 0, subtype = -1, precision = 0, scale = 0, nullable = -1;
    SQLLEN length = 0;
    EXPECT_EQ(SQL_SUCCESS, DescTest::Framed(
                               [&](Korva::ODBC::CallFrame& f)
                               {
                                   // Here both the buffer size and the returned length count
                                   // characters, so "amount" reports 6 and not 12. A decimal has
                                   // no subtype, which gives 0.
                                   return m_ird->SQLGetDescRecW(f, 2, name, 16, &nameLength, &type, &subtype,
                                                                &length, &precision, &scale, &nullable);
                               }));
    EXPECT_EQ("amount", Narrow(name, 16));
    EXPECT_EQ(6, nameLength);
    EXPECT_EQ(SQL_DECIMAL, type);
    EXPECT_EQ(0, subtype);
    EXPECT_EQ(18, precision);
    EXPECT_EQ(4, scale);
    EXPECT_EQ(SQL_NULLABLE, nullable);
    EXPECT_EQ(SQL_ERROR, DescTest::Framed(
                             [&](Korva::ODBC::CallFrame& f)
                             {
                                 // Columns are present by now, so this refusal comes from record
                                 // number 0 and not from a missing result.
                                 return m_ird->SQLGetDescRecW(f, 0, name, 16, &nameLength, &type, nullptr,
                                                              nullptr, nullptr, nullptr, nullptr);
                             }));
    EXPECT_EQ("07009 BookmarkColumnNotSupported", OnlyDiagnostic(*m_ird));
}

TEST_F(ImplRowDescriptorTest, OnlyTheTwoHeaderPointersAreWritable)
{
    SQLULEN rows = 0;
    // This runs without any result, so the pointer can be set before the statement has columns.
    EXPECT_EQ("OK", SetOutcome(*m_ird, 0, SQL_DESC_ROWS_PROCESSED_PTR, &rows));
    // The descriptor holds no columns here, yet the answer is HY016 and not HY007: writes are
    // refused for what they are, before it matters whether there is anything to describe.
    EXPECT_EQ(ERR + "HY016 CannotModImpRowDesc", SetOutcome(*m_ird, 0, SQL_DESC_COUNT, IntArg(1)));
    EXPECT_EQ(ERR + "HY016 CannotModImpRowDesc", SetOutcome(*m_ird, 1, SQL_DESC_NAME, nullptr));
    EXPECT_EQ(SQL_ERROR, DescTest::Framed(
                             [&](Korva::ODBC::CallFrame& f) {
                                 return m_ird->SQLSetDescRec(f, 1, SQL_INTEGER, 0, 4, 0, 0, nullptr, nullptr,
                                                             nullptr);
                             }));
    EXPECT_EQ("HY016 CannotModImpRowDesc", OnlyDiagnostic(*m_ird));
    // DropRecord is called directly, outside a call frame, so the refusal arrives as an exception
    // and not as a return code with a diagnostic.
    EXPECT_THROW(m_ird->DropRecord(1), ErrorException);
}

TEST_F(ImplRowDescriptorTest, OutOfRangeColumnPropertyIsAnInternalError)
{
    DSIResultSetColumns columns;
    IColumn* column = MakeColumn(SQL_INTEGER, "odd");
    // The value 7 is forced into the nullable property through a cast, standing for a data source
    // that reports something outside the known values.
    static_cast<DSIColumn*>(column)->GetColumnMetadata()->m_nullable = static_cast<DSINullable>(7);
    columns.AddColumn(column);
    // Supplying the columns doesn't check their properties. The bad value shows only when its own
    // field is read, and the other fields of the same column still answer, as the type 4,
    // SQL_INTEGER, does.
    m_ird->PopulateRecords(&columns);
    EXPECT_EQ(ERR + "HY000 DescFieldValueNotSupported", Get(1, SQL_DESC_NULLABLE));
    EXPECT_EQ("4/2", Get(1, SQL_DESC_CONCISE_TYPE));
}
} // namespace
