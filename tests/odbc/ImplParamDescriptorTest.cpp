// The implementation parameter descriptor: parameter records, names, the application's limits
// on what it may set, and the type rules of SQL types.
#include "support/ErrorException.h"
#include "tests/odbc/DescriptorTestSupport.h"

#include <gtest/gtest.h>

using namespace DescTest;
using namespace Korva::ODBC;
using namespace Korva::Support;

namespace
{
// Failed calls are compared as text: the return code, a space, the state and the message key.
// SQL_ERROR is -1, so an expected outcome reads like "-1 HY092 DescUnnamedNotAllowed".
const std::string ERR = std::to_string(SQL_ERROR) + " ";

class ImplParamDescriptorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDescriptorServices();
        // release() hands the descriptor over to m_ipd. The static_cast isn't checked at run time,
        // so the kind asked for must match the class cast to.
        m_ipd.reset(static_cast<ImplParamDescriptor*>(MakeDescriptor(KIND_IPD).release()));
    }

    // A successful read gives the value, a slash and the value's size in bytes: "0/2" is a zero in
    // a two-byte field. Expected strings therefore pin the field's width as well as its value.
    std::string Get(SQLSMALLINT in_record, SQLSMALLINT in_field)
    {
        return GetOutcome(*m_ipd, in_record, in_field);
    }

    // Integer fields travel by value inside the pointer argument, which is what IntArg prepares.
    // Fields that are real pointers go to SetOutcome directly.
    std::string Set(SQLSMALLINT in_record, SQLSMALLINT in_field, SQLLEN in_value)
    {
        return SetOutcome(*m_ipd, in_record, in_field, IntArg(in_value));
    }

    std::unique_ptr<ImplParamDescriptor> m_ipd;
};

TEST_F(ImplParamDescriptorTest, NewDescriptorHasNoParameters)
{
    EXPECT_EQ("0/2", Get(0, SQL_DESC_COUNT));
    EXPECT_EQ("NO_DATA", GetTextOutcome(*m_ipd, 1, SQL_DESC_NAME));
}

TEST_F(ImplParamDescriptorTest, UnnamedMarksGrowTheListButNamedIsRefused)
{
    // Marking record 2 raises the count to 2 although record 1 doesn't exist. The count is the
    // highest record number in use, not the number of records, so code walking from 1 to the count
    // must expect gaps.
    EXPECT_EQ("OK", Set(2, SQL_DESC_UNNAMED, SQL_UNNAMED));
    EXPECT_EQ("2/2", Get(0, SQL_DESC_COUNT));
    EXPECT_FALSE(m_ipd->DynamicHasRecord(1));
    EXPECT_TRUE(m_ipd->DynamicHasRecord(2));
    EXPECT_EQ(ERR + "HY092 DescUnnamedNotAllowed", Set(1, SQL_DESC_UNNAMED, SQL_NAMED));
    // Record 0 stands for the bookmark column and is refused here even with the value that record
    // 2 accepted.
    EXPECT_EQ(ERR + "07009 BookmarkColumnNotSupported", Set(0, SQL_DESC_UNNAMED, SQL_UNNAMED));
}

TEST_F(ImplParamDescriptorTest, NameIsStoredAndCutToTheBuffer)
{
    // With SQL_NTS the length is found from the terminator. The name has 9 characters of two bytes
    // each, so the next read reports 18.
    std::vector<SQLWCHAR> name = Wide("@customer");
    EXPECT_EQ(SQL_SUCCESS, DescTest::Framed(
                               [&](Korva::ODBC::CallFrame& f) {
                                   return m_ipd->SQLSetDescFieldW(f, 1, SQL_DESC_NAME, name.data(), SQL_NTS);
                               }));
    EXPECT_EQ("'@customer'/18", GetTextOutcome(*m_ipd, 1, SQL_DESC_NAME));
    // Ten bytes hold five units: four characters and the terminator. The length stays at the full
    // 18, so that a caller can tell how large a buffer to bring.
    EXPECT_EQ("'@cus'/18 01004 StrRightTruncWarn", GetTextOutcome(*m_ipd, 1, SQL_DESC_NAME, 10));
    // A text given with its byte length needs no terminator.
    EXPECT_EQ(SQL_SUCCESS, DescTest::Framed(
                               [&](Korva::ODBC::CallFrame& f) {
                                   // Four units are 8 bytes, so only "@cus" is taken out of the
                                   // longer text, and it replaces the earlier name.
                                   return m_ipd->SQLSetDescFieldW(f, 1, SQL_DESC_NAME, name.data(),
                                                                  4 * sizeof(SQLWCHAR));
                               }));
    EXPECT_EQ("'@cus'/8", GetTextOutcome(*m_ipd, 1, SQL_DESC_NAME));

    // SQLGetDescRec counts the buffer in characters, unlike the field call above: 4 leaves room
    // for "@cu" and the terminator. The stored name has 4 characters, so it is cut and the call
    // returns SQL_SUCCESS_WITH_INFO.
    SQLWCHAR shortName[4] = {0};
    SQLSMALLINT nameLength = 0;
    // -1 is none of the nullability values, so the check below can't pass unless the call writes
    // the variable.
    SQLSMALLINT nullable = -1;
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, DescTest::Framed(
                                         [&](Korva::ODBC::CallFrame& f)
                                         {
                                             return m_ipd->SQLGetDescRecW(f, 1, shortName, 4, &nameLength,
                                                                          nullptr, nullptr, nullptr, nullptr,
                                                                          nullptr, &nullable);
                                         }));
    EXPECT_EQ("@cu", Narrow(shortName, 4));
    EXPECT_EQ(4, nameLength); // characters for SQLGetDescRec
    EXPECT_EQ(SQL_NULLABLE, nullable);
}

TEST_F(ImplParamDescriptorTest, ApproximateTypesIgnorePrecision)
{
    EXPECT_EQ("OK", Set(1, SQL_DESC_CONCISE_TYPE, SQL_DOUBLE));
    // The precision is read first and compared later, so the test doesn't depend on the default
    // for SQL_DOUBLE. Setting it reports success but changes nothing. The radix of 2 says that
    // this precision counts bits, not decimal digits.
    const std::string before = Get(1, SQL_DESC_PRECISION);
    EXPECT_EQ("OK", Set(1, SQL_DESC_PRECISION, 3));
    EXPECT_EQ(before, Get(1, SQL_DESC_PRECISION));
    EXPECT_EQ("2/4", Get(1, SQL_DESC_NUM_PREC_RADIX));
}

TEST_F(ImplParamDescriptorTest, DecimalPrecisionScaleAndConsistency)
{
    EXPECT_EQ("OK", Set(1, SQL_DESC_CONCISE_TYPE, SQL_DECIMAL));
    EXPECT_EQ("OK", Set(1, SQL_DESC_PRECISION, 18));
    EXPECT_EQ("OK", Set(1, SQL_DESC_SCALE, 4));
    EXPECT_EQ("18/2", Get(1, SQL_DESC_PRECISION));
    EXPECT_EQ("4/2", Get(1, SQL_DESC_SCALE));
    // For a decimal this field repeats the precision of 18, but as a four-byte integer instead of
    // a two-byte one.
    EXPECT_EQ("18/4", Get(1, SQL_DESC_DATETIME_INTERVAL_PRECISION));
    EXPECT_EQ("10/4", Get(1, SQL_DESC_NUM_PREC_RADIX));
    char buffer[8];
    // Setting the data pointer makes the descriptor check the record for consistency. It accepts
    // precision 18 with scale 4.
    EXPECT_EQ("OK", SetOutcome(*m_ipd, 1, SQL_DESC_DATA_PTR, buffer));
    // The bad scale is accepted when it is set, and comes to light only when the data pointer is
    // set again. An "OK" from setting a single field doesn't mean that the record is valid.
    EXPECT_EQ("OK", Set(1, SQL_DESC_SCALE, -1));
    EXPECT_EQ(ERR + "HY104 ScaleLessThanZero", SetOutcome(*m_ipd, 1, SQL_DESC_DATA_PTR, buffer));
}

TEST_F(ImplParamDescriptorTest, TimestampScaleIsItsFractionalPrecision)
{
    EXPECT_EQ("OK", Set(1, SQL_DESC_CONCISE_TYPE, SQL_TYPE_TIMESTAMP));
    // The concise type was set, yet the verbose type reads 9, SQL_DATETIME, which is shared by the
    // date, time and timestamp types.
    EXPECT_EQ("9/2", Get(1, SQL_DESC_TYPE));
    // Only the precision is set, but scale and precision both read 3: for a timestamp they are two
    // views of the digits after the seconds.
    EXPECT_EQ("OK", Set(1, SQL_DESC_PRECISION, 3));
    EXPECT_EQ("3/2", Get(1, SQL_DESC_SCALE));
    EXPECT_EQ("3/2", Get(1, SQL_DESC_PRECISION));
}

TEST_F(ImplParamDescriptorTest, DescRecSetsTypeLengthAndChecks)
{
    EXPECT_EQ(SQL_SUCCESS, DescTest::Framed(
                               [&](Korva::ODBC::CallFrame& f) {
                                   // After the type and subtype come the length 20, the precision
                                   // 20 and the scale 0. The three null pointers leave the
                                   // parameter unbound.
                                   return m_ipd->SQLSetDescRec(f, 1, SQL_VARCHAR, 0, 20, 20, 0, nullptr,
                                                               nullptr, nullptr);
                               }));
    SQLSMALLINT type = 0, nullable = -1;
    SQLLEN length = 0;
    EXPECT_EQ(SQL_SUCCESS, DescTest::Framed(
                               [&](Korva::ODBC::CallFrame& f)
                               {
                                   return m_ipd->SQLGetDescRecW(f, 1, nullptr, 0, nullptr, &type, nullptr,
                                                                &length, nullptr, nullptr, &nullable);
                               }));
    EXPECT_EQ(SQL_VARCHAR, type);
    EXPECT_EQ(20, length);
    EXPECT_EQ(SQL_NULLABLE, nullable);
    EXPECT_EQ("20/" + std::to_string(sizeof(SQLULEN)), Get(1, SQL_DESC_LENGTH));
    EXPECT_EQ(SQL_ERROR, DescTest::Framed(
                             [&](Korva::ODBC::CallFrame& f) {
                                 // The same arguments that worked for record 1 fail for record 0,
                                 // so the record number alone causes the refusal.
                                 return m_ipd->SQLSetDescRec(f, 0, SQL_VARCHAR, 0, 20, 20, 0, nullptr,
                                                             nullptr, nullptr);
                             }));
    EXPECT_EQ("07009 BookmarkColumnNotSupported", OnlyDiagnostic(*m_ipd));
    EXPECT_EQ(SQL_ERROR, DescTest::Framed(
                             [&](Korva::ODBC::CallFrame& f) {
                                 // SQL_C_SLONG is a C type identifier. This descriptor describes
                                 // SQL types, so it refuses the value with HY021.
                                 return m_ipd->SQLSetDescRec(f, 2, SQL_C_SLONG, 0, 4, 0, 0, nullptr, nullptr,
                                                             nullptr);
                             }));
    EXPECT_EQ("HY021 IllegalDescType", OnlyDiagnostic(*m_ipd));
}

TEST_F(ImplParamDescriptorTest, StatementWritesWhatTheApplicationMayNot)
{
    // The statement and the data store describe parameters through SetField, without the
    // read-only check of the application's path.
    SQLSMALLINT nullable = SQL_NO_NULLS;
    // SetField takes the address of the value together with a type indicator, so even a small
    // integer needs a variable here.
    m_ipd->SetField(1, SQL_DESC_NULLABLE, &nullable, SQL_IS_SMALLINT);
    EXPECT_EQ("0/2", Get(1, SQL_DESC_NULLABLE));
    SQLSMALLINT type = SQL_INTEGER;
    m_ipd->SetField(1, SQL_DESC_CONCISE_TYPE, &type, SQL_IS_SMALLINT);
    SQLSMALLINT isUnsigned = SQL_TRUE;
    m_ipd->SetField(1, SQL_DESC_UNSIGNED, &isUnsigned, SQL_IS_SMALLINT);
    EXPECT_EQ("1/2", Get(1, SQL_DESC_UNSIGNED));
    // The writes above already created record 1, so this finds it, with its changed flag raised by
    // them.
    ImplParamDescriptorRecord* record = m_ipd->FindOrCreateRecord(1);
    EXPECT_TRUE(record->HasBindingChanged());
    // The flag is cleared and the same value is written again. It comes back up, so it tells of a
    // write, not of a different value.
    record->SetBindingChanged(false);
    m_ipd->SetField(1, SQL_DESC_UNSIGNED, &isUnsigned, SQL_IS_SMALLINT);
    EXPECT_TRUE(record->HasBindingChanged());
    EXPECT_EQ(1, record->GetRecordNumber());
}

TEST_F(ImplParamDescriptorTest, DropRecordsForgetsEveryParameter)
{
    // Records 3 and 1 exist but 2 doesn't. A check up to 3 meets the gap and throws, while a check
    // up to 1 passes.
    ASSERT_EQ("OK", Set(3, SQL_DESC_CONCISE_TYPE, SQL_INTEGER));
    ASSERT_EQ("OK", Set(1, SQL_DESC_CONCISE_TYPE, SQL_INTEGER));
    EXPECT_THROW(m_ipd->CheckSequentialRecords(3), ErrorException);
    m_ipd->CheckSequentialRecords(1);
    // Dropping the highest record brings the count down to 1, not 2, because the count moves to
    // the next record that exists.
    m_ipd->DropRecord(3);
    EXPECT_EQ("1/2", Get(0, SQL_DESC_COUNT));
    m_ipd->DropRecords();
    EXPECT_EQ("0/2", Get(0, SQL_DESC_COUNT));
    // After the list is emptied, reading a field of record 1 gives NO_DATA, not an error, as for a
    // parameter that was never described.
    EXPECT_EQ("NO_DATA", Get(1, SQL_DESC_CONCISE_TYPE));
}
} // namespace
