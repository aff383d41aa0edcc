// SQLCopyDesc between the kinds of descriptor.
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "tests/odbc/DescriptorTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace DescTest;
using namespace Korva::DSI;
using namespace Korva::ODBC;
using namespace Korva::Support;

namespace
{
const std::string ERR = std::to_string(SQL_ERROR) + " ";

class CopyDescTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallDescriptorServices(); }

    // "OK" or the only diagnostic of the target.
    static std::string Copy(Descriptor& io_target, Descriptor& in_source)
    {
        SQLRETURN rc =
            DescTest::Framed([&](Korva::ODBC::CallFrame& f) { return io_target.SQLCopyDesc(f, &in_source); });
        return (SQL_SUCCESS == rc) ? "OK" : std::to_string(rc) + " " + OnlyDiagnostic(io_target);
    }

    static void Bind(Descriptor& io_descriptor, SQLSMALLINT in_record, SQLSMALLINT in_type, SQLLEN in_length,
                     void* in_data, SQLLEN* in_lengths, SQLLEN* in_indicators)
    {
        ASSERT_EQ(SQL_SUCCESS, DescTest::Framed(
                                   [&](Korva::ODBC::CallFrame& f)
                                   {
                                       return io_descriptor.SQLSetDescRec(f, in_record, in_type, 0, in_length,
                                                                          0, 0, in_data, in_lengths,
                                                                          in_indicators);
                                   }));
    }

    // Type, octet length and the three pointers of a record.
    static std::string Record(Descriptor& in_descriptor, SQLSMALLINT in_record)
    {
        return GetOutcome(in_descriptor, in_record, SQL_DESC_CONCISE_TYPE) + " " +
               GetOutcome(in_descriptor, in_record, SQL_DESC_OCTET_LENGTH) + " " +
               GetOutcome(in_descriptor, in_record, SQL_DESC_DATA_PTR) + " " +
               GetOutcome(in_descriptor, in_record, SQL_DESC_OCTET_LENGTH_PTR) + " " +
               GetOutcome(in_descriptor, in_record, SQL_DESC_INDICATOR_PTR);
    }
};

TEST_F(CopyDescTest, ApplicationRecordsWithGapsAndHeader)
{
    std::unique_ptr<Descriptor> source = MakeDescriptor(KIND_ARD);
    std::unique_ptr<Descriptor> target = MakeDescriptor(KIND_EXPLICIT);
    char text[16];
    SQLINTEGER number = 0;
    SQLLEN lengths[2] = {0, 0};
    Bind(*source, 1, SQL_C_CHAR, 16, text, &lengths[0], &lengths[1]);
    Bind(*source, 2, SQL_C_SLONG, 4, &number, nullptr, nullptr);
    Bind(*source, 5, SQL_C_DOUBLE, 8, &number, &lengths[1], nullptr);
    ASSERT_EQ("OK", SetOutcome(*source, 0, SQL_DESC_ARRAY_SIZE, IntArg(7)));
    ASSERT_EQ("OK", SetOutcome(*source, 0, SQL_DESC_BIND_TYPE, IntArg(40)));
    // Whatever the target held is replaced.
    Bind(*target, 4, SQL_C_SLONG, 4, &number, nullptr, nullptr);

    EXPECT_EQ("OK", Copy(*target, *source));
    EXPECT_EQ("5/2", GetOutcome(*target, 0, SQL_DESC_COUNT));
    EXPECT_EQ("7/" + std::to_string(sizeof(SQLULEN)), GetOutcome(*target, 0, SQL_DESC_ARRAY_SIZE));
    EXPECT_EQ("40/4", GetOutcome(*target, 0, SQL_DESC_BIND_TYPE));
    EXPECT_EQ("2/2", GetOutcome(*target, 0, SQL_DESC_ALLOC_TYPE));
    for (SQLSMALLINT record : {1, 2, 5})
    {
        EXPECT_EQ(Record(*source, record), Record(*target, record)) << "record " << record;
    }
    EXPECT_FALSE(target->DynamicHasRecord(3));
    EXPECT_FALSE(target->DynamicHasRecord(4));
}

TEST_F(CopyDescTest, ParametersWithNamesIntoAnotherIPD)
{
    std::unique_ptr<Descriptor> source = MakeDescriptor(KIND_IPD);
    std::unique_ptr<Descriptor> target = MakeDescriptor(KIND_IPD);
    const char* names[] = {"@id", "@name", "@when"};
    const SQLSMALLINT types[] = {SQL_INTEGER, SQL_WVARCHAR, SQL_DATETIME};
    const SQLSMALLINT subtypes[] = {0, 0, SQL_CODE_TIMESTAMP};
    const SQLSMALLINT precisions[] = {10, 10, 3};
    for (SQLSMALLINT record = 1; record <= 3; ++record)
    {
        ASSERT_EQ(SQL_SUCCESS,
                  DescTest::Framed(
                      [&](Korva::ODBC::CallFrame& f)
                      {
                          return source->SQLSetDescRec(f, record, types[record - 1], subtypes[record - 1], 10,
                                                       precisions[record - 1], 0, nullptr, nullptr, nullptr);
                      }));
        std::vector<SQLWCHAR> name = Wide(names[record - 1]);
        ASSERT_EQ(SQL_SUCCESS,
                  DescTest::Framed(
                      [&](Korva::ODBC::CallFrame& f)
                      { return source->SQLSetDescFieldW(f, record, SQL_DESC_NAME, name.data(), SQL_NTS); }));
    }
    SQLSMALLINT isUnsigned = SQL_TRUE;
    source->SetField(1, SQL_DESC_UNSIGNED, &isUnsigned, SQL_IS_SMALLINT);
    ASSERT_EQ("OK", SetOutcome(*source, 2, SQL_DESC_PARAMETER_TYPE, IntArg(SQL_PARAM_INPUT_OUTPUT)));

    EXPECT_EQ("OK", Copy(*target, *source));
    EXPECT_EQ("3/2", GetOutcome(*target, 0, SQL_DESC_COUNT));
    for (SQLSMALLINT record = 1; record <= 3; ++record)
    {
        EXPECT_EQ(GetTextOutcome(*source, record, SQL_DESC_NAME),
                  GetTextOutcome(*target, record, SQL_DESC_NAME));
        EXPECT_EQ(GetOutcome(*source, record, SQL_DESC_CONCISE_TYPE),
                  GetOutcome(*target, record, SQL_DESC_CONCISE_TYPE));
        EXPECT_EQ(GetOutcome(*source, record, SQL_DESC_LENGTH), GetOutcome(*target, record, SQL_DESC_LENGTH));
    }
    // Fields the application cannot set are still copied.
    EXPECT_EQ("1/2", GetOutcome(*target, 1, SQL_DESC_UNSIGNED));
    EXPECT_EQ("2/2", GetOutcome(*target, 2, SQL_DESC_PARAMETER_TYPE));
}

TEST_F(CopyDescTest, ApplicationDescriptorIntoIPDSkipsWhatItDoesNotHave)
{
    std::unique_ptr<Descriptor> source = MakeDescriptor(KIND_APD);
    std::unique_ptr<Descriptor> target = MakeDescriptor(KIND_IPD);
    SQLINTEGER number = 0;
    Bind(*source, 1, SQL_C_SLONG, 4, &number, nullptr, nullptr);
    // SQL_C_LONG and SQL_INTEGER share their code.
    ASSERT_EQ("OK", SetOutcome(*source, 1, SQL_DESC_CONCISE_TYPE, IntArg(SQL_C_LONG)));
    ASSERT_EQ("OK", SetOutcome(*target, 3, SQL_DESC_CONCISE_TYPE, IntArg(SQL_VARCHAR)));

    EXPECT_EQ("OK", Copy(*target, *source));
    EXPECT_EQ("1/2", GetOutcome(*target, 0, SQL_DESC_COUNT));
    EXPECT_EQ("4/2", GetOutcome(*target, 1, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ("1/2", GetOutcome(*target, 1, SQL_DESC_PARAMETER_TYPE));
    EXPECT_EQ("NO_DATA", GetOutcome(*target, 3, SQL_DESC_CONCISE_TYPE));
}

TEST_F(CopyDescTest, RefusedCopyIntoIPDKeepsItsParameters)
{
    std::unique_ptr<Descriptor> source = MakeDescriptor(KIND_APD);
    std::unique_ptr<Descriptor> target = MakeDescriptor(KIND_IPD);
    SQLINTEGER number = 0;
    Bind(*source, 1, SQL_C_SLONG, 4, &number, nullptr, nullptr); // no SQL type has the code -16
    std::vector<SQLWCHAR> name = Wide("@kept");
    ASSERT_EQ("OK", SetOutcome(*target, 2, SQL_DESC_CONCISE_TYPE, IntArg(SQL_VARCHAR)));
    ASSERT_EQ(SQL_SUCCESS, DescTest::Framed(
                               [&](Korva::ODBC::CallFrame& f) {
                                   return target->SQLSetDescFieldW(f, 2, SQL_DESC_NAME, name.data(), SQL_NTS);
                               }));

    EXPECT_EQ(ERR + "HY021 IllegalDescConciseType", Copy(*target, *source));
    EXPECT_EQ("2/2", GetOutcome(*target, 0, SQL_DESC_COUNT));
    EXPECT_EQ("12/2", GetOutcome(*target, 2, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ("'@kept'/10", GetTextOutcome(*target, 2, SQL_DESC_NAME));
}

IColumn* IntegerColumn(const std::string& in_name)
{
    SqlTypeMetadata* metadata =
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(SQL_INTEGER, false,
                                                                                        TDW_BUFFER_OWNED);
    DSIColumnMetadata* column = new DSIColumnMetadata();
    column->m_name = korva_wstring(in_name);
    column->m_unnamed = false;
    return new DSIResultSetColumn(metadata, column);
}

TEST_F(CopyDescTest, ImplementationRowDescriptorAsSourceOnly)
{
    std::unique_ptr<Descriptor> ird = MakeDescriptor(KIND_IRD);
    std::unique_ptr<Descriptor> ard = MakeDescriptor(KIND_ARD);
    std::unique_ptr<Descriptor> ipd = MakeDescriptor(KIND_IPD);
    EXPECT_EQ(ERR + "HY007 StmtNotPrep", Copy(*ard, *ird));

    ImplRowDescriptor& rows = static_cast<ImplRowDescriptor&>(*ird);
    rows.PopulateRecords(nullptr);
    EXPECT_EQ(ERR + "HY000 InvalidDescCount", Copy(*ard, *ird));

    DSIResultSetColumns columns;
    columns.AddColumn(IntegerColumn("a"));
    columns.AddColumn(IntegerColumn("b"));
    rows.PopulateRecords(&columns);
    EXPECT_EQ("OK", Copy(*ard, *ird));
    EXPECT_EQ("2/2", GetOutcome(*ard, 0, SQL_DESC_COUNT));
    EXPECT_EQ("4/2", GetOutcome(*ard, 2, SQL_DESC_CONCISE_TYPE));
    // A column has no parameter type, so neither that nor the fields after it are copied.
    EXPECT_EQ("OK", Copy(*ipd, *ird));
    EXPECT_EQ("4/2", GetOutcome(*ipd, 2, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ("''/0", GetTextOutcome(*ipd, 2, SQL_DESC_NAME));

    EXPECT_EQ(ERR + "HY016 CannotModImpRowDesc", Copy(*ird, *ard));
}

TEST_F(CopyDescTest, CopyOntoItselfKeepsTheRecords)
{
    for (Kind kind : {KIND_ARD, KIND_IPD})
    {
        std::unique_ptr<Descriptor> descriptor = MakeDescriptor(kind);
        ASSERT_EQ("OK", SetOutcome(*descriptor, 2, SQL_DESC_CONCISE_TYPE,
                                   IntArg((KIND_IPD == kind) ? SQL_INTEGER : SQL_C_SLONG)));
        EXPECT_EQ("OK", Copy(*descriptor, *descriptor));
        EXPECT_TRUE(descriptor->DynamicHasRecord(2)) << KindName(kind);
    }
}

TEST_F(CopyDescTest, CopiesInOppositeDirectionsDoNotBlockEachOther)
{
    std::unique_ptr<Descriptor> left = MakeDescriptor(KIND_EXPLICIT);
    std::unique_ptr<Descriptor> right = MakeDescriptor(KIND_EXPLICIT);
    SQLINTEGER number = 0;
    Bind(*left, 1, SQL_C_SLONG, 4, &number, nullptr, nullptr);
    Bind(*right, 1, SQL_C_SLONG, 4, &number, nullptr, nullptr);
    auto copyMany = [](Descriptor* io_target, Descriptor* in_source, int* out_failures)
    {
        for (int i = 0; i < 300; ++i)
        {
            if (SQL_SUCCESS != DescTest::Framed([&](Korva::ODBC::CallFrame& f)
                                                { return io_target->SQLCopyDesc(f, in_source); }))
            {
                ++*out_failures;
            }
        }
    };
    int leftFailures = 0;
    int rightFailures = 0;
    std::thread one(copyMany, left.get(), right.get(), &leftFailures);
    std::thread other(copyMany, right.get(), left.get(), &rightFailures);
    one.join();
    other.join();
    EXPECT_EQ(0, leftFailures);
    EXPECT_EQ(0, rightFailures);
    EXPECT_EQ("1/2", GetOutcome(*left, 0, SQL_DESC_COUNT));
}
} // namespace
