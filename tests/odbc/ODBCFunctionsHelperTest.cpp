// SQLGetFunctions answers: the ODBC 3 bitmap, the ODBC 2 array and single ids by version.
#include "odbc/Connection/ODBCFunctionsHelper.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Korva::ODBC;

namespace
{
// Checks the three ways the helper reports supported functions: a bitmap with one bit per function
// id, an array with one element per id, and a single answer that depends on the ODBC version.
// Output buffers start out as 0xBEEF, so an element the helper fails to write, or writes beyond
// its range, shows up.
const korva_uint16 SQL_API_SQLALLOCCONNECT = 1;
const korva_uint16 SQL_API_SQLCOLATTRIBUTE = 6;
const korva_uint16 SQL_API_SQLEXTENDEDFETCH = 59;
const korva_uint16 SQL_API_SQLSETPOS = 68;
const korva_uint16 SQL_API_SQLBULKOPERATIONS = 24;
const korva_uint16 SQL_API_SQLBINDPARAM = 1002;
const korva_uint16 SQL_API_SQLFETCHSCROLL = 1021;

// The upper bits of the id pick the 16-bit element and the low four the bit: 1021 is element 63,
// bit 13. The id must be below 16 times the vector's size.
bool BitSet(const std::vector<korva_uint16>& in_bitmap, korva_uint16 in_id)
{
    return 0 != (in_bitmap[in_id >> 4] & (1 << (in_id & 0xF)));
}

TEST(ODBCFunctionsHelperTest, Odbc3BitmapHoldsExactlyTheSupportedFunctions)
{
    // Guard elements past the 250 must stay untouched.
    std::vector<korva_uint16> bitmap(260, 0xBEEF);
    ODBCFunctionsHelper::GetFunctionsODBC3(bitmap.data());
    int count = 0;
    // 250 elements of 16 bits give ids 0 to 3999. A leftover 0xBEEF would add 13 set bits and
    // break the exact count.
    for (korva_uint16 id = 0; id < 250 * 16; ++id)
    {
        if (BitSet(bitmap, id))
        {
            ++count;
            EXPECT_LT(id, 1022);
        }
    }
    EXPECT_EQ(59, count);
    EXPECT_TRUE(BitSet(bitmap, SQL_API_SQLFETCHSCROLL));
    EXPECT_TRUE(BitSet(bitmap, SQL_API_SQLCOLATTRIBUTE));
    EXPECT_FALSE(BitSet(bitmap, SQL_API_SQLSETPOS));
    EXPECT_FALSE(BitSet(bitmap, SQL_API_SQLBINDPARAM));
    EXPECT_FALSE(BitSet(bitmap, SQL_API_SQLALLOCCONNECT));
    EXPECT_EQ(0xBEEF, bitmap[250]);
}

TEST(ODBCFunctionsHelperTest, Odbc2ArrayAddsTheOdbc2OnlyFunctions)
{
    std::vector<korva_uint16> array(110, 0xBEEF);
    ODBCFunctionsHelper::GetFunctionsODBC2(array.data());
    int count = 0;
    for (int id = 0; id < 100; ++id)
    {
        // The sum equals the number of functions only while each element is 0 or 1.
        EXPECT_TRUE(0 == array[id] || 1 == array[id]);
        count += array[id];
    }
    EXPECT_EQ(54, count);
    EXPECT_EQ(1, array[SQL_API_SQLALLOCCONNECT]);
    EXPECT_EQ(1, array[SQL_API_SQLEXTENDEDFETCH]);
    EXPECT_EQ(0, array[SQL_API_SQLSETPOS]);
    EXPECT_EQ(0, array[SQL_API_SQLBULKOPERATIONS]);
    // Id 0 is ODBC's request for the whole array, not a function.
    EXPECT_EQ(0, array[0]);
    EXPECT_EQ(0xBEEF, array[100]);
}

struct SingleCase
{
    korva_uint16 id;
    korva_int32 version;
    korva_uint16 expected;
};

class FunctionIsSupported : public ::testing::TestWithParam<SingleCase>
{
};

TEST_P(FunctionIsSupported, AnswersByVersion)
{
    // Neither expected answer equals this start value, so a call that writes nothing fails.
    korva_uint16 answer = 0xBEEF;
    ODBCFunctionsHelper::FunctionIsSupported(GetParam().id, &answer, GetParam().version);
    EXPECT_EQ(GetParam().expected, answer);
}

// SQLAllocConnect flips with the version, while id 1021 answers 1 under version 2 although it lies
// beyond the 100-element array. The unknown id 999 must be answered with 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FunctionIsSupported,
    ::testing::Values(SingleCase{SQL_API_SQLSETPOS, 3, 0}, SingleCase{SQL_API_SQLSETPOS, 2, 0},
                      SingleCase{SQL_API_SQLEXTENDEDFETCH, 3, 1}, SingleCase{SQL_API_SQLALLOCCONNECT, 2, 1},
                      SingleCase{SQL_API_SQLALLOCCONNECT, 3, 0}, SingleCase{SQL_API_SQLCOLATTRIBUTE, 3, 1},
                      SingleCase{SQL_API_SQLFETCHSCROLL, 2, 1}, SingleCase{SQL_API_SQLBINDPARAM, 3, 0},
                      SingleCase{999, 3, 0}));
} // namespace
