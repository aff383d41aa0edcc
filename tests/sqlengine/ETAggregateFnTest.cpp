// The aggregate functions as the factory builds them, fed values by hand: COUNT, COUNT(DISTINCT),
// COUNT(*), SUM, AVG, MIN, MAX over every type family, VAR and STDDEV (sample and population) over
// doubles and exact decimals, their NULL and empty-group answers, checked integer and interval sums,
// DISTINCT groups beyond the memory budget, cancels, and the factory's rejections.
#include "AETypedValue.h"
#include "ETreeTestDoubles.h"
#include "ErrorExpect.h"
#include "tests/dsi/RowStoreTestSupport.h"
#include "tests/support/TypeSingletons.h"

#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "sqlengine/ETree/Value/AggregateFunctions/ETCountStarAggrFn.h"
#include "sqlengine/ETree/Value/ETAggrFnFactory.h"
#include "sqlengine/ETree/Value/ETAggregateFn.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <sqlext.h>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using namespace Korva::SQLEngine;
using AETypedValues::TypedValue;
using AETypedValues::TypeSpec;
using ETreeTest::Bytes;
using ETreeTest::Cell;
using Support::AutoPtr;
using Support::SharedPtr;
using Support::TDWExactNumericType;

// Delivers the cell of the current row: fixed-size cells whole, character cells in pieces.
class AggrRowValue : public ETreeTest::CountingValue
{
public:
    // The base gets a null cell because its value is not used: RetrieveData below reads m_rows
    // instead.
    AggrRowValue() : CountingValue(Cell()) {}
    bool RetrieveData(ETDataRequest& io_request) override
    {
        // The checked access throws if a node asks for a value while m_row is beyond the rows.
        const Cell& cell = m_rows.at(m_row);
        Support::SqlData* data = io_request.GetSqlData();
        if (!cell)
        {
            data->SetNull(true);
            return false;
        }
        if (m_isVariable)
        {
            // Character and binary cells go out by the request's offset and maximum size, so a
            // long value can be fetched in several calls.
            return DSI::DSITypeUtilities::OutputVarCharStringData(
                cell->data(), static_cast<korva_uint32>(cell->size()), data, io_request.GetOffset(),
                io_request.GetMaxSize());
        }
        // Copies the cell's bytes as they are, without comparing sizes, so a test has to build its
        // cells with the C++ type that the operand's SQL type stores.
        std::memcpy(data->GetBuffer(), cell->data(), cell->size());
        return false;
    }
    std::vector<Cell> m_rows;
    // Moved by Run before each Update; the node under test knows nothing of rows.
    size_t m_row = 0;
    // Set by Make from the operand's type, and decides between the two ways of delivery above.
    bool m_isVariable = false;
};

class ETAggregateFnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both sets of singletons have to be there before Make creates types and nodes.
        InstallTypeSingletons();
        RowStoreTest::InstallRowStoreSingletons();
    }

    // Builds the call's node and folds one group of rows; the result reads into a request of the
    // call's result type.
    struct Group
    {
        AutoPtr<AEAggrFunction> m_function;
        // A borrowed pointer for feeding rows. The shared pointer given to the factory owns the
        // object, so it must not be deleted here, nor used once the node has let go of it.
        AggrRowValue* m_value = nullptr;
        SharedPtr<ETValueExpr> m_node;
        AutoPtr<ETDataRequest> m_result;
    };

    // Builds the call as the tree would have it, lets the factory choose the node for it, and
    // prepares a request of the call's result type. The group can then be run many times.
    Group Make(SEAggrFunctionID in_id, const TypeSpec& in_type, bool in_isDistinct = false)
    {
        Group group;
        SharedPtr<AEValueExpr> operand(new TypedValue("x", in_type));
        group.m_function.Attach(new AEAggrFunction(
            in_id, in_isDistinct ? SE_SET_QUANTIFIER_DISTINCT : SE_SET_QUANTIFIER_ALL, operand));
        group.m_value = new AggrRowValue();
        // The operand's type, not the result's: COUNT over text returns a number but still has to
        // read its values in pieces.
        Support::SqlTypeMetadata* type = operand->GetMetadata();
        group.m_value->m_isVariable =
            type->IsCharacterType() || type->IsWideCharacterType() || type->IsBinaryType();
        // The node is given the fixture's cancel flag, so a test can raise the flag after the node
        // has been built.
        group.m_node = SharedPtr<ETValueExpr>(ETAggrFnFactory::MakeNewAggrFn(
            group.m_function.Get(), SharedPtr<ETValueExpr>(group.m_value), m_cancel, nullptr));
        group.m_result.Attach(new ETDataRequest(group.m_function->GetMetadata(), true));
        group.m_result->SetMaxSize(-1);
        return group;
    }

    // Folds the rows as one group; false when the result is NULL.
    bool Run(Group& io_group, const std::vector<Cell>& in_rows)
    {
        io_group.m_value->m_rows = in_rows;
        // Open and Reset come before each group, which lets one Group run again after a normal end
        // or after an exception without carrying over the earlier rows.
        io_group.m_node->Open();
        io_group.m_node->Reset();
        for (size_t row = 0; row < in_rows.size(); ++row)
        {
            // The operand has to stand on the row before Update, because the node fetches the
            // value from it during the call.
            io_group.m_value->m_row = row;
            io_group.m_node->Update();
        }
        // The request is reused between runs, so a NULL from the previous group is cleared before
        // the node answers.
        io_group.m_result->GetSqlData()->SetNull(false);
        io_group.m_node->RetrieveData(*io_group.m_result);
        return !io_group.m_result->GetSqlData()->IsNull();
    }

    // Nothing checks T, so it has to be the C++ type of the result: korva_uint64 for COUNT,
    // korva_int64 for an integer SUM, double for an integer AVG.
    template <typename T> static T Read(const Group& in_group)
    {
        return *static_cast<const T*>(in_group.m_result->GetSqlData()->GetBuffer());
    }

    static std::string Exact(const Group& in_group) { return Read<TDWExactNumericType>(in_group).ToString(); }

    // Belongs to the fixture object, which is new for each test, so a cancel in one test does not
    // reach the next.
    std::atomic<bool> m_cancel{false};
};

// Turns numbers into INTEGER cells; a missing value becomes an empty cell, which the operand
// delivers as NULL.
std::vector<Cell> AggrInts(const std::vector<std::optional<korva_int32>>& in_values)
{
    std::vector<Cell> rows;
    for (const auto& value : in_values)
    {
        rows.push_back(value ? Bytes<korva_int32>(*value) : Cell());
    }
    return rows;
}

// Each cell holds the bytes of the numeric object itself, so copying them into the request's
// buffer gives the same number back. The scale comes from the text: "2.50" has two decimals.
std::vector<Cell> AggrExacts(const std::vector<std::string>& in_values)
{
    std::vector<Cell> rows;
    for (const std::string& value : in_values)
    {
        rows.push_back(Bytes(TDWExactNumericType(value, true)));
    }
    return rows;
}

TEST_F(ETAggregateFnTest, CountsIgnoreNullsAndAnEmptyGroupCountsZero)
{
    Group count = Make(SE_FUNCT_COUNT, {SQL_INTEGER});
    // Four rows, one of them NULL, count as 3. The DISTINCT form below leaves the values 1 and 2
    // and so counts 2.
    ASSERT_TRUE(Run(count, AggrInts({1, 1, std::nullopt, 2})));
    EXPECT_EQ(3u, Read<korva_uint64>(count));
    // A group with only NULLs still has a result, 0; COUNT does not return NULL, unlike SUM
    // further down.
    ASSERT_TRUE(Run(count, AggrInts({std::nullopt})));
    EXPECT_EQ(0u, Read<korva_uint64>(count));

    Group distinct = Make(SE_FUNCT_COUNT, {SQL_INTEGER}, true);
    ASSERT_TRUE(Run(distinct, AggrInts({1, 1, std::nullopt, 2})));
    EXPECT_EQ(2u, Read<korva_uint64>(distinct));
    ASSERT_TRUE(Run(distinct, {}));
    EXPECT_EQ(0u, Read<korva_uint64>(distinct));
    EXPECT_EQ(ET_NT_DISTINCT_AGGREGATE_FN, distinct.m_node->GetNodeType());

    Group text = Make(SE_FUNCT_COUNT, {SQL_VARCHAR, 20}, true);
    // The second "b" and the NULL add nothing, which leaves two.
    ASSERT_TRUE(Run(text, {std::string("b"), std::string("a"), std::string("b"), Cell()}));
    EXPECT_EQ(2u, Read<korva_uint64>(text));
    // Values that share a first character, or one is the start of another, are distinct.
    ASSERT_TRUE(Run(text, {std::string("ab"), std::string("a"), std::string("abc"), std::string(""),
                           std::string("ba"), std::string("b"), std::string("abc"), std::string("ba")}));
    // Eight values went in, and "abc" and "ba" came twice.
    EXPECT_EQ(6u, Read<korva_uint64>(text));

    // COUNT(*) has no operand, so it is built without the factory and is open from the start. It
    // counts calls of Update, not values.
    ETCountStarAggrFn star;
    EXPECT_TRUE(star.IsOpen());
    star.Reset();
    star.Update();
    star.Update();
    ETDataRequest result(SQL_BIGINT, false);
    star.RetrieveData(result);
    EXPECT_EQ(2, *static_cast<korva_int64*>(result.GetSqlData()->GetBuffer()));
    EXPECT_EQ(0u, star.GetChildCount());
    // With no children, even index 0 is refused.
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { star.GetChild(0); }).m_key);
}

TEST_F(ETAggregateFnTest, SumsAndAveragesOfNumbers)
{
    // Integer sums are the BIGINT the tree types them with, in the plain and the DISTINCT form.
    Group sum = Make(SE_FUNCT_SUM, {SQL_INTEGER});
    EXPECT_EQ(SQL_BIGINT, sum.m_function->GetMetadata()->GetSqlType());
    ASSERT_TRUE(Run(sum, AggrInts({1, std::nullopt, 2})));
    EXPECT_EQ(3, Read<korva_int64>(sum));
    // SUM over only NULLs, or over no rows, is NULL rather than 0.
    EXPECT_FALSE(Run(sum, AggrInts({std::nullopt})));
    EXPECT_FALSE(Run(sum, {}));

    Group distinctSum = Make(SE_FUNCT_SUM, {SQL_INTEGER}, true);
    // The repeated 1 counts once: 1 + 2 - 7 is -4.
    ASSERT_TRUE(Run(distinctSum, AggrInts({1, 1, 2, -7})));
    EXPECT_EQ(-4, Read<korva_int64>(distinctSum));

    // Integers add exactly: 2^53 + 1 survives, and an overflow is refused instead of rounded.
    const long long twoTo53 = 1LL << 53;
    const long long maxBig = std::numeric_limits<long long>::max();
    const unsigned long long maxUnsigned = std::numeric_limits<unsigned long long>::max();
    for (bool isDistinct : {false, true})
    {
        Group big = Make(SE_FUNCT_SUM, {SQL_BIGINT}, isDistinct);
        // The order matters. A running double would round 2^53 + 1 down to 2^53 and end at 2^53 -
        // 2, while exact addition gives 2^53 - 1.
        ASSERT_TRUE(Run(big, {Bytes<long long>(twoTo53), Bytes<long long>(1), Bytes<long long>(-2)}));
        EXPECT_EQ(twoTo53 - 1, Read<korva_int64>(big)) << isDistinct;
        ASSERT_TRUE(Run(big, {Bytes<long long>(twoTo53), Bytes<long long>(1)}));
        EXPECT_EQ(twoTo53 + 1, Read<korva_int64>(big)) << isDistinct;

        // An unsigned total is exact up to the signed BIGINT's largest value and out of range beyond.
        Group unsignedSum = Make(SE_FUNCT_SUM, {SQL_BIGINT, 0, -1, -1, true}, isDistinct);
        EXPECT_EQ(SQL_BIGINT, unsignedSum.m_function->GetMetadata()->GetSqlType());
        ASSERT_TRUE(Run(unsignedSum, {Bytes<unsigned long long>(static_cast<unsigned long long>(maxBig) - 1),
                                      Bytes<unsigned long long>(1)}));
        EXPECT_EQ(maxBig, Read<korva_int64>(unsignedSum)) << isDistinct;

        // Two signed overflows, up and down, and two unsigned totals above the signed maximum. The
        // last pair would wrap to 0 in 64 unsigned bits and look like a small valid sum. Both
        // groups are run again after each exception.
        const std::pair<Group*, std::vector<Cell>> outOfRange[] = {
            {&big, {Bytes<long long>(maxBig), Bytes<long long>(1)}},
            {&big, {Bytes<long long>(std::numeric_limits<long long>::min()), Bytes<long long>(-1)}},
            {&unsignedSum,
             {Bytes<unsigned long long>(static_cast<unsigned long long>(maxBig)),
              Bytes<unsigned long long>(1)}},
            {&unsignedSum, {Bytes<unsigned long long>(maxUnsigned), Bytes<unsigned long long>(1)}}};
        for (const auto& c : outOfRange)
        {
            // The message gives the quantifier and the index of the case, which works because c is
            // a reference into the array.
            EXPECT_EQ("NumericValOutOfRange", ErrorExpect::Run([&] { Run(*c.first, c.second); }).m_key)
                << isDistinct << " " << (&c - outOfRange);
        }

        // Unsigned INTEGER and BIT values never count as negative.
        Group unsignedInt = Make(SE_FUNCT_SUM, {SQL_INTEGER, 0, -1, -1, true}, isDistinct);
        // 4294967295 has all 32 bits set and would be -1 if read as signed, giving 0 instead of
        // 4294967296.
        ASSERT_TRUE(Run(unsignedInt, {Bytes<unsigned int>(4294967295u), Bytes<unsigned int>(1)}));
        EXPECT_EQ(4294967296LL, Read<korva_int64>(unsignedInt)) << isDistinct;
        Group bits = Make(SE_FUNCT_SUM, {SQL_BIT}, isDistinct);
        ASSERT_TRUE(Run(bits, {Bytes<unsigned char>(1), Bytes<unsigned char>(0), Bytes<unsigned char>(1)}));
        // The bits are 1, 0 and 1: added plainly they make 2, while DISTINCT keeps one 1 and the
        // 0.
        EXPECT_EQ(isDistinct ? 1 : 2, Read<korva_int64>(bits));
    }

    // An integer average adds exactly too, then divides as double: a double sum would lose both ones.
    Group bigAvg = Make(SE_FUNCT_AVG, {SQL_BIGINT});
    ASSERT_TRUE(Run(bigAvg, {Bytes<long long>(twoTo53 + 1), Bytes<long long>(1)}));
    // The exact sum is 2^53 + 2, and half of it is 2^52 + 1, which a double can hold.
    EXPECT_EQ(static_cast<double>(twoTo53 / 2 + 1), Read<double>(bigAvg));

    Group unsignedBig = Make(SE_FUNCT_AVG, {SQL_BIGINT, 0, -1, -1, true});
    // This value is too large for an unsigned SUM, but AVG returns a double and accepts it. The
    // expected number is 2^64, the double nearest to 2^64 - 1.
    ASSERT_TRUE(
        Run(unsignedBig, {Bytes<unsigned long long>(std::numeric_limits<unsigned long long>::max())}));
    EXPECT_EQ(1.8446744073709552e19, Read<double>(unsignedBig));

    Group tiny = Make(SE_FUNCT_AVG, {SQL_TINYINT});
    ASSERT_TRUE(Run(tiny, {Bytes<signed char>(-1), Bytes<signed char>(-2)}));
    // The bytes are read as signed, and -3 divided by 2 keeps its fraction.
    EXPECT_EQ(-1.5, Read<double>(tiny));

    Group real = Make(SE_FUNCT_SUM, {SQL_REAL});
    ASSERT_TRUE(Run(real, {Bytes<float>(0.1f)}));
    // REAL values are summed as double, so the result is the float 0.1 widened, which differs from
    // the double 0.1.
    EXPECT_EQ(static_cast<double>(0.1f), Read<double>(real));

    Group avg = Make(SE_FUNCT_AVG, {SQL_INTEGER});
    ASSERT_TRUE(Run(avg, AggrInts({1, 2})));
    EXPECT_EQ(1.5, Read<double>(avg));
    Group distinctAvg = Make(SE_FUNCT_AVG, {SQL_INTEGER}, true);
    // Averages the two distinct values, (1 + 2) / 2; counting the repeated 1 would give 4 / 3.
    ASSERT_TRUE(Run(distinctAvg, AggrInts({1, 1, 2})));
    EXPECT_EQ(1.5, Read<double>(distinctAvg));
    EXPECT_FALSE(Run(distinctAvg, AggrInts({std::nullopt})));
}

TEST_F(ETAggregateFnTest, ExactSumsKeepTheScaleAndAveragesRoundToTheResultScale)
{
    // Precision 10 and scale 2; the sum keeps the two decimals of its argument.
    Group sum = Make(SE_FUNCT_SUM, {SQL_DECIMAL, 0, 10, 2});
    ASSERT_TRUE(Run(sum, AggrExacts({"1.25", "2.50"})));
    EXPECT_EQ("3.75", Exact(sum));

    struct Case
    {
        std::vector<std::string> m_values;
        std::string m_expected;
        bool m_isDistinct;
    };
    // With scale 0 arguments the average has eleven decimals. The sum 4 over 3 rounds down to
    // 1.33333333333, 5 over 3 rounds up to 1.66666666667, and -5 over 3 gives the same digits with
    // a minus, so rounding is symmetric about zero. The last case averages only 1 and 2.
    for (const Case& c : std::vector<Case>{{{"1", "2"}, "1.50000000000", false},
                                           {{"1", "1", "2"}, "1.33333333333", false},
                                           {{"2", "2", "1"}, "1.66666666667", false},
                                           {{"-2", "-2", "-1"}, "-1.66666666667", false},
                                           {{"1", "1", "2"}, "1.50000000000", true}})
    {
        Group avg = Make(SE_FUNCT_AVG, {SQL_DECIMAL, 0, 10, 0}, c.m_isDistinct);
        ASSERT_TRUE(Run(avg, AggrExacts(c.m_values)));
        EXPECT_EQ(c.m_expected, Exact(avg));
    }
}

TEST_F(ETAggregateFnTest, IntervalSumsTestTheLeadingPrecisionAndNeverWrap)
{
    // Leading precision 2 allows at most 99 years, so 60 + 50 = 110 is refused although each value
    // fits.
    Group years = Make(SE_FUNCT_SUM, {SQL_INTERVAL_YEAR, 2});
    EXPECT_EQ("LeadingPrecisionExceeded", ErrorExpect::Run(
                                              [&]
                                              {
                                                  Run(years,
                                                      {Bytes(Support::TDWSingleFieldInterval(60, false)),
                                                       Bytes(Support::TDWSingleFieldInterval(50, false))});
                                              })
                                              .m_key);
    // The same group runs again after the exception. The second argument of the interval is the
    // sign, so this is 60 - 30.
    ASSERT_TRUE(Run(years, {Bytes(Support::TDWSingleFieldInterval(60, false)),
                            Bytes(Support::TDWSingleFieldInterval(30, true))}));
    EXPECT_EQ(30u, Read<Support::TDWSingleFieldInterval>(years).Value);

    Group months = Make(SE_FUNCT_SUM, {SQL_INTERVAL_YEAR_TO_MONTH, 9});
    // One year six months and its negative cancel out; the zero that is left must not carry a
    // minus sign.
    ASSERT_TRUE(Run(months, {Bytes(Support::TDWYearMonthInterval(1, 6, false)),
                             Bytes(Support::TDWYearMonthInterval(1, 6, true))}));
    const Support::TDWYearMonthInterval zero = Read<Support::TDWYearMonthInterval>(months);
    EXPECT_EQ(0u, zero.Year);
    EXPECT_FALSE(zero.IsNegative);

    // Fractions carry at the argument's fractional-seconds precision.
    Group seconds = Make(SE_FUNCT_SUM, {SQL_INTERVAL_SECOND, 9, 3});
    // At precision 3 a fraction counts thousandths: 500 + 700 = 1200 carries one second and leaves
    // 200, so 1.500 + 2.700 is 4.200.
    ASSERT_TRUE(Run(seconds, {Bytes(Support::TDWSecondInterval(1, 500, false)),
                              Bytes(Support::TDWSecondInterval(2, 700, false))}));
    const Support::TDWSecondInterval sum = Read<Support::TDWSecondInterval>(seconds);
    EXPECT_EQ(4u, sum.Second);
    EXPECT_EQ(200u, sum.Fraction);

    // A sum beyond what the type holds is an interval field overflow, not a wrapped value.
    const ErrorExpect::Raised overflow = ErrorExpect::Run(
        [&]
        {
            // Both values have nine digits and fit the precision of 9; their sum, 1100000000, has
            // ten. The error differs from that of the years above.
            Run(seconds, {Bytes(Support::TDWSecondInterval(600000000, 0, false)),
                          Bytes(Support::TDWSecondInterval(500000000, 0, false))});
        });
    EXPECT_EQ("IntervalFieldOverflow", overflow.m_key);
    EXPECT_EQ(Support::DIAG_22015, overflow.m_state);

    Group average = Make(SE_FUNCT_AVG, {SQL_INTERVAL_MONTH, 9});
    // The months are -1 and -2. Their average, -1.5, is cut towards zero to -1, stored as the
    // value 1 with the sign apart.
    ASSERT_TRUE(Run(average, {Bytes(Support::TDWSingleFieldInterval(1, true)),
                              Bytes(Support::TDWSingleFieldInterval(2, true))}));
    EXPECT_EQ(1u, Read<Support::TDWSingleFieldInterval>(average).Value);
    EXPECT_TRUE(Read<Support::TDWSingleFieldInterval>(average).IsNegative);
}

TEST_F(ETAggregateFnTest, ExtremesOverNumbersTextAndBinary)
{
    // Asks for DISTINCT, which cannot change an extreme. The factory therefore builds the plain
    // node, and its quantifier reads ALL below.
    Group max = Make(SE_FUNCT_MAX, {SQL_INTEGER}, true);
    Group min = Make(SE_FUNCT_MIN, {SQL_INTEGER});
    ASSERT_TRUE(Run(max, AggrInts({3, 7, std::nullopt, 7, 5})));
    ASSERT_TRUE(Run(min, AggrInts({3, 7, std::nullopt, 7, 5})));
    EXPECT_EQ(7, Read<korva_int32>(max));
    EXPECT_EQ(3, Read<korva_int32>(min));
    EXPECT_EQ(SE_SET_QUANTIFIER_ALL, static_cast<ETAggregateFn*>(max.m_node.Get())->GetQuantifierType());
    // As with SUM, a group without a value has no extreme and gives NULL.
    EXPECT_FALSE(Run(max, AggrInts({std::nullopt})));

    Group unsignedMax = Make(SE_FUNCT_MAX, {SQL_TINYINT, 0, -1, -1, true});
    // 255 has the bits of a signed -1, so a signed comparison would pick 1.
    ASSERT_TRUE(Run(unsignedMax, {Bytes<unsigned char>(255), Bytes<unsigned char>(1)}));
    EXPECT_EQ(255, Read<unsigned char>(unsignedMax));

    Group nan = Make(SE_FUNCT_MAX, {SQL_DOUBLE});
    // The NaN replaces the 1.0 that came first. A plain "greater than" is false for NaN and would
    // have kept 1.0.
    ASSERT_TRUE(Run(nan, {Bytes<double>(1.0), Bytes<double>(std::nan(""))}));
    EXPECT_TRUE(std::isnan(Read<double>(nan)));

    Group text = Make(SE_FUNCT_MAX, {SQL_VARCHAR, 10});
    // In byte order "a" (0x61) comes after "B" (0x42); a comparison that ignores case would return
    // "B".
    ASSERT_TRUE(Run(text, {std::string("a"), std::string("B"), Cell()}));
    EXPECT_EQ("a", ETreeTest::ValueBytes(*text.m_result));
    Group empty = Make(SE_FUNCT_MIN, {SQL_VARCHAR, 10});
    ASSERT_TRUE(Run(empty, {std::string("a"), std::string("")}));
    EXPECT_EQ("", ETreeTest::ValueBytes(*empty.m_result));

    Group binary = Make(SE_FUNCT_MAX, {SQL_VARBINARY, 10});
    // The lengths are given explicitly because a zero byte would end the string otherwise. When
    // one value is the start of another, the longer one is greater, even if it adds only a zero
    // byte.
    ASSERT_TRUE(
        Run(binary, {std::string("\x01\x02", 2), std::string("\x01\x02\x00", 3), std::string("\x01", 1)}));
    EXPECT_EQ(std::string("\x01\x02\x00", 3), ETreeTest::ValueBytes(*binary.m_result));
}

TEST_F(ETAggregateFnTest, VarianceAndStandardDeviationOverDoubles)
{
    struct Case
    {
        SEAggrFunctionID m_id;
        bool m_isDistinct;
        std::vector<Cell> m_values;
        // Empty when the result has to be NULL.
        std::optional<double> m_expected;
    };
    const std::vector<Cell> oneToFour = {Bytes(1.0), Bytes(2.0), Bytes(3.0), Bytes(4.0)};
    // The mean is 1e9 + 10 and the deviations are -6, -3, 3 and 6, whose squares add up to 90: 90
    // / 3 = 30 and 90 / 4 = 22.5. Subtracting sums of squares near 4e18 in double would lose these
    // small differences.
    const std::vector<Cell> offset = {Bytes(1e9 + 4), Bytes(1e9 + 7), Bytes(1e9 + 13), Bytes(1e9 + 16)};
    // With all rows the mean is 1 and the squares add up to 12, so the sample variance is 12 / 3 =
    // 4. DISTINCT leaves 0 and 4 with mean 2 and squares of 8, giving 8 / 1 = 8 for the sample and
    // 8 / 2 = 4 for the population.
    const std::vector<Cell> zeros = {Bytes(0.0), Bytes(0.0), Bytes(0.0), Bytes(4.0)};
    // For 1 to 4 the squared deviations add up to 5, divided by 3 for the sample and by 4 for the
    // population. A single value leaves the sample form a divisor of 0, so its result is NULL,
    // while the population form gives 0. With no rows the population form is NULL too.
    const std::vector<Case> cases = {
        {SE_FUNCT_VAR, false, oneToFour, 1.6666666666666667},
        {SE_FUNCT_VAR_POP, false, oneToFour, 1.25},
        {SE_FUNCT_STDDEV, false, oneToFour, 1.2909944487358056},
        {SE_FUNCT_STDDEV_POP, false, oneToFour, 1.118033988749895},
        {SE_FUNCT_VAR, false, {Bytes(1.0), Cell(), Bytes(3.0)}, 2.0},
        {SE_FUNCT_VAR, false, offset, 30.0},
        {SE_FUNCT_VAR_POP, false, offset, 22.5},
        {SE_FUNCT_VAR, false, zeros, 4.0},
        {SE_FUNCT_VAR, true, zeros, 8.0},
        {SE_FUNCT_VAR_POP, true, zeros, 4.0},
        {SE_FUNCT_VAR, false, {Bytes(5.0)}, std::nullopt},
        {SE_FUNCT_VAR_POP, false, {Bytes(5.0)}, 0.0},
        {SE_FUNCT_STDDEV_POP, true, {}, std::nullopt},
    };
    for (const Case& c : cases)
    {
        Group group = Make(c.m_id, {SQL_DOUBLE}, c.m_isDistinct);
        const bool hasValue = Run(group, c.m_values);
        // Compared before the value is read, since the buffer means nothing when the result is
        // NULL.
        ASSERT_EQ(c.m_expected.has_value(), hasValue) << c.m_id;
        if (hasValue)
        {
            EXPECT_DOUBLE_EQ(*c.m_expected, Read<double>(group)) << c.m_id << " distinct " << c.m_isDistinct;
        }
    }
}

TEST_F(ETAggregateFnTest, VarianceOverExactDecimalsRoundsToTheResultScale)
{
    struct Case
    {
        SEAggrFunctionID m_id;
        bool m_isDistinct;
        // The scale of the argument, which also moves the result: scale 0 gives eleven decimals
        // below and scale 1 gives twelve.
        korva_int16 m_scale;
        std::vector<std::string> m_values;
        std::string m_expected;
    };
    // For 0.1, 0.2 and 0.3 the squared deviations add up to 0.02, so the variances are 0.02 / 2
    // and 0.02 / 3. The population deviation is the root of the already rounded 0.006666666667,
    // hence the last digits 095; the root of the unrounded quotient would end in 093.
    const std::vector<Case> cases = {
        {SE_FUNCT_VAR, false, 1, {"0.1", "0.2", "0.3"}, "0.010000000000"},
        {SE_FUNCT_VAR_POP, false, 1, {"0.1", "0.2", "0.3"}, "0.006666666667"},
        {SE_FUNCT_STDDEV, false, 1, {"0.1", "0.2", "0.3"}, "0.100000000000"},
        {SE_FUNCT_STDDEV_POP, false, 1, {"0.1", "0.2", "0.3"}, "0.081649658095"},
        {SE_FUNCT_VAR, false, 0, {"1", "2", "3", "4"}, "1.66666666667"},
        {SE_FUNCT_STDDEV, false, 0, {"1", "2", "3", "4"}, "1.29099444874"},
        {SE_FUNCT_VAR, true, 0, {"1", "2", "2", "3", "4"}, "1.66666666667"},
    };
    for (const Case& c : cases)
    {
        Group group = Make(c.m_id, {SQL_DECIMAL, 0, 10, c.m_scale}, c.m_isDistinct);
        ASSERT_TRUE(Run(group, AggrExacts(c.m_values)));
        EXPECT_EQ(c.m_expected, Exact(group)) << c.m_id;
    }
    // One row is too few for a sample variance, in exact decimals as in doubles.
    Group single = Make(SE_FUNCT_VAR, {SQL_DECIMAL, 0, 10, 0});
    EXPECT_FALSE(Run(single, AggrExacts({"1"})));
}

TEST_F(ETAggregateFnTest, DistinctGroupsBeyondTheMemoryBudgetAndCancels)
{
    // Both scopes are declared before the group, so they are still in force when the group and its
    // stored rows are destroyed.
    RowStoreTest::SwapScope swap;
    RowStoreTest::MemoryScope memory(1 << 20);
    Group count = Make(SE_FUNCT_COUNT, {SQL_INTEGER}, true);
    std::vector<Cell> rows;
    for (int i = 0; i < 200000; ++i)
    {
        // Gives each of the 50000 values four times, in rounds 50000 rows apart, so equal values
        // never come next to each other.
        rows.push_back(Bytes<korva_int32>(i % 50000));
    }
    ASSERT_TRUE(Run(count, rows));
    EXPECT_EQ(50000u, Read<korva_uint64>(count));

    // The node was built long before and sees the change through the flag it was given. The flag
    // stays set, so this has to be the last step of the test.
    m_cancel = true;
    const ErrorExpect::Raised raised = ErrorExpect::Run([&] { Run(count, AggrInts({1, 2})); });
    EXPECT_EQ("OperationCanceled", raised.m_key);
    EXPECT_EQ(Support::DIAG_HY008, raised.m_state);
}

// Long values beyond the memory budget, alike in their first 300 bytes, are counted by their whole
// values, also in a second group: long text, and text longer than its column's 255 (whose rows
// keep the cell's bytes and the cache the whole values).
TEST_F(ETAggregateFnTest, LongDistinctValuesBeyondTheMemoryBudgetAreComparedWhole)
{
    RowStoreTest::SwapScope swap;
    RowStoreTest::MemoryScope memory(1 << 20);
    // The same texts go through a type for long data and through one whose declared length of 255
    // is shorter than the values.
    for (const TypeSpec& type : {TypeSpec{SQL_LONGVARCHAR}, TypeSpec{SQL_VARCHAR, 255}})
    {
        SCOPED_TRACE(type.m_sqlType);
        Group longText = Make(SE_FUNCT_COUNT, type, true);
        std::vector<Cell> texts;
        for (int i = 0; i < 4000; ++i)
        {
            // The values are 301 to 303 characters long and differ only after the 300th. Cut at
            // 255 they would all be equal and count as 1.
            texts.push_back(std::string(300, 'x') + std::to_string(i % 1000));
        }
        ASSERT_TRUE(Run(longText, texts));
        EXPECT_EQ(1000u, Read<korva_uint64>(longText));
        // The first 400 texts are all different. A count of 400 in the second run also shows that
        // nothing of the first group's 1000 values is left.
        texts.resize(400);
        ASSERT_TRUE(Run(longText, texts));
        EXPECT_EQ(400u, Read<korva_uint64>(longText));
    }
}

TEST_F(ETAggregateFnTest, TheFactoryRefusesTypesAFunctionDoesNotServe)
{
    struct Case
    {
        // Each case is checked plain and DISTINCT where both can be refused, because the two forms
        // report different second parameters.
        SEAggrFunctionID m_id;
        bool m_isDistinct;
        korva_int16 m_type;
        // The text expected as the second parameter of the error.
        std::string m_line;
    };
    const std::vector<Case> cases = {
        {SE_FUNCT_AVG, false, SQL_DATE, "825"},           {SE_FUNCT_AVG, true, SQL_DATE, "821"},
        {SE_FUNCT_SUM, false, SQL_TYPE_TIMESTAMP, "903"}, {SE_FUNCT_SUM, true, SQL_GUID, "899"},
        {SE_FUNCT_MAX, false, SQL_LONGVARBINARY, "848"},  {SE_FUNCT_MIN, false, SQL_GUID, "854"},
        {SE_FUNCT_STDDEV, false, SQL_DATE, "872"},        {SE_FUNCT_STDDEV, true, SQL_DATE, "868"},
        {SE_FUNCT_STDDEV_POP, false, SQL_DATE, "891"},    {SE_FUNCT_STDDEV_POP, true, SQL_DATE, "887"},
        {SE_FUNCT_VAR, false, SQL_INTERVAL_DAY, "922"},   {SE_FUNCT_VAR, true, SQL_INTERVAL_DAY, "918"},
        {SE_FUNCT_VAR_POP, false, SQL_DATE, "941"},       {SE_FUNCT_VAR_POP, true, SQL_DATE, "937"},
    };
    for (const Case& c : cases)
    {
        AutoPtr<Support::SqlTypeMetadata> type = AETypedValues::MakeType({c.m_type});
        const ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                // This overload takes function, quantifier and operand type one by one, so no call
                // node has to be built for a type that the function does not serve.
                ETAggrFnFactory::MakeNewAggrFn(
                    c.m_id, c.m_isDistinct ? SE_SET_QUANTIFIER_DISTINCT : SE_SET_QUANTIFIER_ALL, type.Get(),
                    10, DSI::DSICollatingSequence(), 0, SharedPtr<ETValueExpr>(new AggrRowValue()), m_cancel,
                    nullptr);
            });
        EXPECT_EQ("InvalidArgument", raised.m_key) << c.m_line;
        // Ends the test if the error does not have both parameters, because the checks after it
        // index them.
        ASSERT_EQ(2u, raised.m_params.size());
        EXPECT_EQ("ETree/Value/ETAggrFnFactory", raised.m_params[0]);
        EXPECT_EQ(c.m_line, raised.m_params[1]);
    }
    AutoPtr<Support::SqlTypeMetadata> integer = AETypedValues::MakeType({SQL_INTEGER});
    const ErrorExpect::Raised badFunction = ErrorExpect::Run(
        [&]
        {
            // The cast makes an id that the factory has no node for, with a type that is fine for
            // the other functions, so only the id can be the cause.
            ETAggrFnFactory::MakeNewAggrFn(static_cast<SEAggrFunctionID>(10), SE_SET_QUANTIFIER_ALL,
                                           integer.Get(), 4, DSI::DSICollatingSequence(), 0,
                                           SharedPtr<ETValueExpr>(new AggrRowValue()), m_cancel, nullptr);
        });
    ASSERT_EQ(2u, badFunction.m_params.size());
    EXPECT_EQ("948", badFunction.m_params[1]);
    // COUNT serves every type, long ones included.
    AutoPtr<Support::SqlTypeMetadata> guid = AETypedValues::MakeType({SQL_GUID});
    // SUM and MIN refused GUID above; COUNT only tells values apart and accepts it, even with
    // DISTINCT.
    SharedPtr<ETValueExpr> count(ETAggrFnFactory::MakeNewAggrFn(
        SE_FUNCT_COUNT, SE_SET_QUANTIFIER_DISTINCT, guid.Get(), 36, DSI::DSICollatingSequence(), 0,
        SharedPtr<ETValueExpr>(new AggrRowValue()), m_cancel, nullptr));
    // The log string names the node, which proves that the factory chose the DISTINCT form.
    EXPECT_EQ("ETCountDistinctAggrFn", count->GetLogString().GetAsUTF8());
}
} // namespace
} // namespace ZEVO_UNITY_ID
