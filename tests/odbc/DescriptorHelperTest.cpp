// Field classes, text fields, the type-code mappings and text output of descriptor fields.
#include "odbc/Descriptors/DescriptorHelper.h"
#include "support/ErrorException.h"
#include "support/IWarningListener.h"
#include "tests/odbc/DescriptorTestSupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace Korva::ODBC;
using namespace Korva::Support;

namespace
{
class DescriptorHelperTest : public ::testing::Test
{
protected:
    void SetUp() override { DescTest::InstallDescriptorServices(); }
};

// The state and key of an ErrorException thrown by in_call.
template <typename F> std::string ErrorOf(F in_call)
{
    // Only ErrorException is turned into text. Any other exception leaves the function and fails
    // the calling test.
    try
    {
        in_call();
    }
    catch (const ErrorException& e)
    {
        // The state is printed as the number of its DiagState value, so expectations are built
        // with std::to_string(DIAG_...) and not with the five-character state.
        return std::to_string(e.GetStateKey()) + " " + e.GetMessageKeyOrText().GetAsUTF8();
    }
    // Matches no expected text, so a call that should have thrown but returned fails the
    // comparison.
    return "no error";
}

TEST_F(DescriptorHelperTest, FieldClassOfEveryKnownIdentifier)
{
    // The class describes how the value is held, not always the length an application sees:
    // identifier 25, SQL_DESC_BIND_TYPE, is of class ULEN here, yet application descriptors return
    // it with a length of 4.
    const std::map<SQLSMALLINT, DescFieldType> classes = {
        {2, DESC_FIELD_INT16},      {3, DESC_FIELD_LEN},       {4, DESC_FIELD_INT32},
        {5, DESC_FIELD_INT16},      {6, DESC_FIELD_LEN},       {8, DESC_FIELD_INT16},
        {9, DESC_FIELD_INT16},      {10, DESC_FIELD_INT16},    {11, DESC_FIELD_INT32},
        {12, DESC_FIELD_INT32},     {13, DESC_FIELD_INT16},    {14, DESC_FIELD_STRING},
        {15, DESC_FIELD_STRING},    {16, DESC_FIELD_STRING},   {17, DESC_FIELD_STRING},
        {18, DESC_FIELD_STRING},    {20, DESC_FIELD_ULEN},     {21, DESC_FIELD_POINTER},
        {22, DESC_FIELD_STRING},    {23, DESC_FIELD_STRING},   {24, DESC_FIELD_POINTER},
        {25, DESC_FIELD_ULEN},      {26, DESC_FIELD_INT32},    {27, DESC_FIELD_STRING},
        {28, DESC_FIELD_STRING},    {29, DESC_FIELD_STRING},   {32, DESC_FIELD_INT32},
        {33, DESC_FIELD_INT16},     {34, DESC_FIELD_POINTER},  {35, DESC_FIELD_INT16},
        {1001, DESC_FIELD_INT16},   {1002, DESC_FIELD_INT16},  {1003, DESC_FIELD_ULEN},
        {1004, DESC_FIELD_POINTER}, {1005, DESC_FIELD_INT16},  {1006, DESC_FIELD_INT16},
        {1007, DESC_FIELD_INT16},   {1008, DESC_FIELD_INT16},  {1009, DESC_FIELD_POINTER},
        {1010, DESC_FIELD_POINTER}, {1011, DESC_FIELD_STRING}, {1012, DESC_FIELD_INT16},
        {1013, DESC_FIELD_LEN},     {1099, DESC_FIELD_INT16},  {16385, DESC_FIELD_INT16}};
    for (const auto& entry : classes)
    {
        EXPECT_EQ(entry.second, DescriptorHelper::GetFieldType(entry.first)) << "field " << entry.first;
        // Ties the two functions together: IsStringField has to be true exactly for the
        // identifiers whose class is DESC_FIELD_STRING. A field added to one and not to the other
        // fails here.
        EXPECT_EQ(DESC_FIELD_STRING == entry.second, DescriptorHelper::IsStringField(entry.first))
            << "field " << entry.first;
    }
}

TEST_F(DescriptorHelperTest, UnknownIdentifiersAreHY091)
{
    // These are the gaps and edges of the known identifiers, such as 1000 and 1014 around the run
    // 1001 to 1013, or 1098 and 1100 around 1099.
    for (SQLSMALLINT field : {0, 1, 7, 19, 30, 31, 36, 1000, 1014, 1098, 1100, 16384})
    {
        EXPECT_EQ(std::to_string(DIAG_HY091) + " InvalidDescFieldIdent",
                  ErrorOf([&]() { DescriptorHelper::GetFieldType(field); }))
            << "field " << field;
        // Unlike GetFieldType, this query answers false for an unknown identifier and does not
        // throw.
        EXPECT_FALSE(DescriptorHelper::IsStringField(field));
    }
}

// Splits a concise type into its verbose type and subcode. A subcode of 0 marks a type that is
// neither datetime nor interval and is its own verbose type.
struct TypeMapping
{
    SQLSMALLINT m_concise;
    SQLSMALLINT m_verbose;
    SQLSMALLINT m_subcode;
};

TEST_F(DescriptorHelperTest, ConciseTypesMapToVerboseTypesAndSubcodes)
{
    // SQL_INTERVAL_DAY_TO_SECOND is 110 and gives SQL_INTERVAL with subcode 10;
    // SQL_INTERVAL_MINUTE_TO_SECOND, 113, gives 13 and is the last interval type. The plain 114 is
    // one past it and has to come back unchanged with subcode 0.
    const TypeMapping mappings[] = {
        {SQL_DATE, SQL_DATETIME, 1},
        {SQL_TIME, SQL_DATETIME, 2}, // the ODBC 2 time type, although 10 is also SQL_INTERVAL
        {SQL_TIMESTAMP, SQL_DATETIME, 3},
        {SQL_TYPE_DATE, SQL_DATETIME, 1},
        {SQL_TYPE_TIME, SQL_DATETIME, 2},
        {SQL_TYPE_TIMESTAMP, SQL_DATETIME, 3},
        {SQL_INTERVAL_YEAR, SQL_INTERVAL, 1},
        {SQL_INTERVAL_DAY_TO_SECOND, SQL_INTERVAL, 10},
        {SQL_INTERVAL_MINUTE_TO_SECOND, SQL_INTERVAL, 13},
        {SQL_INTEGER, SQL_INTEGER, 0},
        {SQL_WVARCHAR, SQL_WVARCHAR, 0},
        {SQL_C_DEFAULT, SQL_C_DEFAULT, 0},
        {114, 114, 0},
    };
    for (const TypeMapping& mapping : mappings)
    {
        EXPECT_EQ(mapping.m_verbose, DescriptorHelper::GetDescTypeFromConciseType(mapping.m_concise))
            << "type " << mapping.m_concise;
        EXPECT_EQ(mapping.m_subcode, DescriptorHelper::GetIntervalCodeFromConciseType(mapping.m_concise))
            << "type " << mapping.m_concise;
    }
    EXPECT_TRUE(DescriptorHelper::IsConciseDateTimeType(SQL_TIMESTAMP));
    EXPECT_FALSE(DescriptorHelper::IsConciseDateTimeType(SQL_INTERVAL_YEAR));
    EXPECT_TRUE(DescriptorHelper::IsConciseIntervalType(SQL_INTERVAL_MINUTE_TO_SECOND));
    // SQL_INTERVAL is the verbose type and shares its value 10 with the ODBC 2 time type, so it
    // must not count as a concise interval.
    EXPECT_FALSE(DescriptorHelper::IsConciseIntervalType(SQL_INTERVAL));
}

TEST_F(DescriptorHelperTest, SubcodesGiveConciseTypesOrHY021)
{
    // The way back yields the ODBC 3 codes: subcode 1 gives SQL_TYPE_DATE, 91, and not the older
    // SQL_DATE, 9. A round trip from an ODBC 2 type therefore does not return the starting value.
    EXPECT_EQ(SQL_TYPE_DATE, DescriptorHelper::GetConciseTypeForDatetimeSubcode(1));
    EXPECT_EQ(SQL_TYPE_TIMESTAMP, DescriptorHelper::GetConciseTypeForDatetimeSubcode(3));
    EXPECT_EQ(SQL_INTERVAL_YEAR, DescriptorHelper::GetConciseTypeForIntervalSubcode(1));
    EXPECT_EQ(SQL_INTERVAL_MINUTE_TO_SECOND, DescriptorHelper::GetConciseTypeForIntervalSubcode(13));
    const std::string hy021 = std::to_string(DIAG_HY021);
    // Valid datetime subcodes run from 1 to 3, so 0 and 4 are the nearest values outside;
    // intervals below run from 1 to 13 and use 0 and 14.
    for (SQLSMALLINT code : {0, 4, -1})
    {
        EXPECT_EQ(hy021 + " InvalidDatetimeSubcodeIdent",
                  ErrorOf([&]() { DescriptorHelper::GetConciseTypeForDatetimeSubcode(code); }));
    }
    for (SQLSMALLINT code : {0, 14})
    {
        EXPECT_EQ(hy021 + " InvalidIntevalSubcodeIdent",
                  ErrorOf([&]() { DescriptorHelper::GetConciseTypeForIntervalSubcode(code); }));
    }
}

// Keeps the warnings posted to it.
class WarningCounter : public IWarningListener
{
public:
    std::string GetLocale() const override { return "en-US"; }
    void PostPreformattedError(DiagState, korva_int32, const korva_wstring&, korva_int32,
                               korva_int32) override
    {
    }
    void PostPreformattedError(SQLState, korva_int32, const korva_wstring&, korva_int32, korva_int32) override
    {
    }
    void PostPreformattedWarning(DiagState, korva_int32, const korva_wstring&, korva_int32,
                                 korva_int32) override
    {
    }
    void PostPreformattedWarning(SQLState, korva_int32, const korva_wstring&, korva_int32,
                                 korva_int32) override
    {
    }
    // Only the two PostWarning overloads that take a DiagState together with a message key record
    // anything. A warning sent through another overload is dropped, and a test counting m_posts
    // would not see it.
    void PostWarning(DiagState in_state, korva_int32, const korva_wstring& in_key, korva_int32,
                     korva_int32) override
    {
        m_posts.push_back(std::to_string(in_state) + " " + in_key.GetAsUTF8());
    }
    void PostWarning(SQLState, korva_int32, const korva_wstring&, korva_int32, korva_int32) override {}
    void PostWarning(DiagState in_state, korva_int32, const korva_wstring& in_key,
                     const std::vector<korva_wstring>&, korva_int32, korva_int32) override
    {
        m_posts.push_back(std::to_string(in_state) + " " + in_key.GetAsUTF8());
    }
    void PostWarning(SQLState, korva_int32, const korva_wstring&, const std::vector<korva_wstring>&,
                     korva_int32, korva_int32) override
    {
    }
    void PostWarning(ErrorException&, DiagState) override {}
    void PostWarning(ErrorException&, SQLState) override {}
    void SetLocale(const std::string&) override {}

    // One "state key" text per recorded warning, in the order posted.
    std::vector<std::string> m_posts;
};

TEST_F(DescriptorHelperTest, TextIsCutToTheBufferWithWarningAndFullLength)
{
    const korva_wstring name("COLUMN_NAME"); // 11 characters
    struct Case
    {
        // Counted in bytes or in characters as m_inChars says, and always including room for the
        // terminator. m_reported uses the same unit but leaves the terminator out.
        SQLINTEGER m_bufferLength;
        bool m_inChars;
        std::string m_written;
        SQLINTEGER m_reported;
        bool m_warned;
    };
    // In the second row 10 bytes hold five two-byte units, one of them for the terminator, which
    // leaves "COLU". The reported length is still that of the whole name, 11 times 2 or 22, so a
    // caller can size a second attempt.
    const Case cases[] = {
        {24, false, "COLUMN_NAME", 22, false}, // bytes: 11 characters and the terminator fit
        {10, false, "COLU", 22, true},         // bytes: four characters and the terminator
        {12, true, "COLUMN_NAME", 11, false},  // characters
        {5, true, "COLU", 11, true},
    };
    for (const Case& c : cases)
    {
        // A new listener for each case keeps the warning count at 0 or 1.
        WarningCounter listener;
        // The buffer is larger than any length passed and filled with a marker, so a write past
        // the stated length shows up without leaving the vector.
        std::vector<SQLWCHAR> buffer(32, 0xBEEF);
        SQLINTEGER length = -1;
        DescriptorHelper::ExtractStringData(&listener, name, c.m_bufferLength, buffer.data(), &length,
                                            c.m_inChars);
        EXPECT_EQ(c.m_written, DescTest::Narrow(buffer.data(), buffer.size())) << c.m_bufferLength;
        EXPECT_EQ(c.m_reported, length);
        EXPECT_EQ(c.m_warned ? 1u : 0u, listener.m_posts.size());
        if (c.m_warned)
        {
            EXPECT_EQ(std::to_string(DIAG_01004) + " StrRightTruncWarn", listener.m_posts[0]);
        }
        // Nothing beyond the buffer length is touched.
        const std::size_t units = c.m_inChars ? c.m_bufferLength : c.m_bufferLength / sizeof(SQLWCHAR);
        // Looks at the first unit past the stated size: index 12 for 24 bytes or 12 characters,
        // index 5 for 10 bytes or 5 characters.
        EXPECT_EQ(0xBEEF, buffer[units]);
    }
}

// A caller may ask for the length alone. Three characters are reported as 6 bytes, and since there
// is no buffer to cut the text for, no truncation warning is posted even though the buffer length
// is 0.
TEST_F(DescriptorHelperTest, NullBufferStillReportsTheLength)
{
    WarningCounter listener;
    SQLINTEGER length = -1;
    DescriptorHelper::ExtractStringData(&listener, korva_wstring("ABC"), 0, nullptr, &length, false);
    EXPECT_EQ(6, length);
    EXPECT_TRUE(listener.m_posts.empty());
}
} // namespace
