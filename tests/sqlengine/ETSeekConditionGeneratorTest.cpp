// The seek-condition generator over a small index description: values converted into the index
// column's type (rounded or beyond the type), what each status does to an equality and to the two
// ends of a range, refreshing only stale values, and the faults of misbuilt generators.
#include "ErrorExpect.h"
#include "IndexDoubles.h"
#include "tests/support/RecordingWarningListener.h"

#include "dsi/Data/IColumn.h"
#include "sqlengine/DSIExtSimpleColumnCondition.h"
#include "sqlengine/ETree/Relational/ETConversionlessSeekConditionDataSource.h"
#include "sqlengine/ETree/Relational/ETConvertingSeekConditionDataSource.h"
#include "sqlengine/ETree/Relational/ETSeekConditionGenerator.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using namespace Korva::SQLEngine;
using Korva::IndexTest::BytesOf;
using Korva::IndexTest::FakeIndexMetadata;
using Korva::IndexTest::HeldValue;
using Support::AutoPtr;
using Support::AutoVector;
using Support::SharedPtr;

// These are the standard ODBC codes for the three types.
const korva_int16 GEN_TEST_INTEGER = 4;
const korva_int16 GEN_TEST_DOUBLE = 8;
const korva_int16 GEN_TEST_VARCHAR = 12;

// Well outside a 32-bit integer, whose largest value is 2147483647, and so is its negative on the
// other side. It is a whole number, so a case using it is about range and never about rounding.
const double BEYOND_INTEGER = 1e12;

// Reads the key back from a segment's raw bytes. A null pointer is how a segment stands for SQL
// NULL or for no value, and it comes back as an empty optional.
std::optional<korva_int32> KeyOf(const DSIExtKeySegment& in_segment)
{
    if (nullptr == in_segment.m_value)
    {
        return std::nullopt;
    }
    korva_int32 key = 0;
    // An INTEGER key is four bytes long. It is copied out with memcpy because a pointer to bytes
    // says nothing about alignment.
    EXPECT_EQ(sizeof(key), in_segment.m_length);
    std::memcpy(&key, in_segment.m_value, sizeof(key));
    return key;
}

// Supplies two index descriptions, source columns of other types, and builders for the sources
// that feed a generator. The sources borrow the columns and the listener from here, so they must
// not outlive the fixture; the tests keep them as locals.
class ETSeekConditionGeneratorTest : public ::testing::Test
{
protected:
    // The comma expression in the first initialiser installs the singletons before any index
    // metadata is built. The vector type is spelled out there because a bare braced list cannot be
    // an operand of the comma operator.
    ETSeekConditionGeneratorTest()
        : m_oneColumn((IndexTest::InstallIndexTestSingletons(),
                       std::vector<RowStoreTest::ColumnSpec>{{GEN_TEST_INTEGER, 0}})),
          m_twoColumns({{GEN_TEST_INTEGER, 0}, {GEN_TEST_INTEGER, 0}}),
          m_doubleColumn(RowStoreTest::MakeColumn({GEN_TEST_DOUBLE, 0})),
          m_textColumn(RowStoreTest::MakeColumn({GEN_TEST_VARCHAR, 10}))
    {
        m_textColumn->GetColumnMetadata()->m_columnLength = 10;
    }

    // A DOUBLE value converted into index column in_column's INTEGER; null for NULL.
    AutoPtr<ETSeekConditionDataSource> Converting(const std::optional<double>& in_value,
                                                  FakeIndexMetadata& in_index, korva_uint16 in_column = 0)
    {
        // The value is held as the raw bytes of a double, matching the DOUBLE source column given
        // to the converting source. An empty optional stands for SQL NULL.
        HeldValue* value =
            new HeldValue(in_value ? std::optional<std::string>(BytesOf(*in_value)) : std::nullopt);
        // Recorded before a SharedPtr takes the object over, so m_values.back() is the value of
        // the source built last.
        m_values.push_back(value);
        return AutoPtr<ETSeekConditionDataSource>(new ETConvertingSeekConditionDataSource(
            SharedPtr<ETValueExpr>(value), m_doubleColumn.get(),
            in_index.GetIndexColumns()[in_column]->GetMetadata(), &m_listener));
    }

    // Builds a source that does no conversion, so the held bytes must already be in the index
    // column's form: a 32-bit integer for INTEGER. It takes the metadata of column 0 even when the
    // source is meant for a later column, which works here because the columns of m_twoColumns
    // have the same type.
    AutoPtr<ETSeekConditionDataSource> Exact(korva_int32 in_value, FakeIndexMetadata& in_index)
    {
        HeldValue* value = new HeldValue(BytesOf(in_value));
        m_values.push_back(value);
        return AutoPtr<ETSeekConditionDataSource>(new ETConversionlessSeekConditionDataSource(
            SharedPtr<ETValueExpr>(value), in_index.GetIndexColumns()[0]->GetMetadata()));
    }

    // Gives source value i a new DOUBLE and marks its source stale, as the outer operator would.
    static void Refill(HeldValue* io_value, ETSeekConditionDataSource& io_source, double in_value)
    {
        // Both steps are needed. A source that is not stale keeps its converted key and does not
        // look at the value again, so the new number alone would go unnoticed.
        io_value->m_value = BytesOf(in_value);
        io_source.SetStale(true);
    }

    // Has to stay the first member: members are initialised in the order of declaration, and this
    // one's initialiser installs the singletons the others are built after.
    FakeIndexMetadata m_oneColumn;
    FakeIndexMetadata m_twoColumns;
    std::unique_ptr<DSI::IColumn> m_doubleColumn;
    std::unique_ptr<DSI::IColumn> m_textColumn;
    RecordingWarningListener m_listener;
    // Owned by their sources.
    std::vector<HeldValue*> m_values;
};

TEST_F(ETSeekConditionGeneratorTest, AConvertedValueSaysHowItRelatesToTheColumnsType)
{
    struct Case
    {
        // An empty key can mean two things, a NULL value or one beyond the type; the expected
        // status tells them apart.
        std::optional<double> m_value;
        ETSeekConditionDataConversionStatus m_status;
        std::optional<korva_int32> m_key;
    };
    // The conversion cuts the fraction off toward zero. 2.5 becomes 2, below the value, so it is
    // rounded down; -2.5 becomes -2, above the value, so it is rounded up. The status thus says on
    // which side of the real value the key lies, which is what a range end needs to know. A NULL
    // converts exactly, to a null key.
    const Case cases[] = {
        {7.0, ET_SEEK_DATA_EXACT, 7},
        {2.5, ET_SEEK_DATA_ROUNDED_DOWN, 2},
        {-2.5, ET_SEEK_DATA_ROUNDED_UP, -2},
        {BEYOND_INTEGER, ET_SEEK_DATA_ABOVE_TYPE, std::nullopt},
        {-BEYOND_INTEGER, ET_SEEK_DATA_BELOW_TYPE, std::nullopt},
        {std::nullopt, ET_SEEK_DATA_EXACT, std::nullopt},
    };
    for (const Case& c : cases)
    {
        // A new source counts as stale, so the first UpdateData evaluates the value without any
        // SetStale.
        AutoPtr<ETSeekConditionDataSource> source = Converting(c.m_value, m_oneColumn);
        ETSeekConditionDataConversionStatus status = ET_SEEK_DATA_EXACT;
        EXPECT_TRUE(source->UpdateData(status));
        EXPECT_EQ(c.m_status, status) << (c.m_value ? *c.m_value : 0.0);
        const bool isBeyond =
            (ET_SEEK_DATA_ABOVE_TYPE == c.m_status) || (ET_SEEK_DATA_BELOW_TYPE == c.m_status);
        if (isBeyond)
        {
            // There is no integer to hand out for such a value, so asking for the key is an error
            // and not a cut-off number.
            EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { source->GetData(); }).m_key);
        }
        else
        {
            EXPECT_EQ(c.m_key, KeyOf(source->GetData()));
        }
        // Not stale: nothing is evaluated again and the status is kept.
        status = ET_SEEK_DATA_EXACT;
        // False says that nothing was converted this time. The status is reported again all the
        // same, so a caller can rely on it after either answer.
        EXPECT_FALSE(source->UpdateData(status));
        EXPECT_EQ(c.m_status, status);
        // Still the one retrieval of the first call.
        EXPECT_EQ(1, m_values.back()->m_retrieves);
    }
    EXPECT_TRUE(m_listener.m_warnings.empty()) << "a rounded key is no warning for the application";
}

TEST_F(ETSeekConditionGeneratorTest, AValueTheConversionRefusesIsTheApplicationsError)
{
    HeldValue* value = new HeldValue(std::string("abc"));
    // Built by hand because Converting only deals in DOUBLE values, while this needs text that may
    // or may not be a number.
    ETConvertingSeekConditionDataSource source(SharedPtr<ETValueExpr>(value), m_textColumn.get(),
                                               m_oneColumn.GetIndexColumns()[0]->GetMetadata(), &m_listener);
    ETSeekConditionDataConversionStatus status = ET_SEEK_DATA_EXACT;
    // Text that is no number has no key on either side of it, so the conversion error goes to the
    // caller instead of becoming a status.
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { source.UpdateData(status); });
    EXPECT_EQ("InvalidCharValForCast", raised.m_key);

    // The failure does not spoil the source: with a new value and the stale mark it converts
    // again, and "12" gives the key 12.
    value->m_value = std::string("12");
    source.SetStale(true);
    EXPECT_TRUE(source.UpdateData(status));
    EXPECT_EQ(12, KeyOf(source.GetData()));
}

TEST_F(ETSeekConditionGeneratorTest, AnEqualityTheColumnCannotHoldMatchesNothing)
{
    struct Case
    {
        std::optional<double> m_value;
        ETSeekConditionResult m_result;
    };
    // No integer equals 2.5. Seeking with the rounded key 2 would return rows that hold 2 and do
    // not satisfy the condition, so a rounded equality must not seek at all. NULL equals nothing
    // either. Only 3.0, which converts exactly, leads to a seek.
    const Case cases[] = {
        {2.5, ET_SEEK_CONDITION_NO_MATCH},
        {-2.5, ET_SEEK_CONDITION_NO_MATCH},
        {BEYOND_INTEGER, ET_SEEK_CONDITION_NO_MATCH},
        {-BEYOND_INTEGER, ET_SEEK_CONDITION_NO_MATCH},
        {std::nullopt, ET_SEEK_CONDITION_NO_MATCH},
        {3.0, ET_SEEK_CONDITION_CHANGED},
    };
    for (const Case& c : cases)
    {
        AutoVector<ETSeekConditionDataSource> sources;
        // Detach hands the source to the vector, which owns its elements.
        sources.push_back(Converting(c.m_value, m_oneColumn).Detach());
        // DSIEXT_CC_NONE means that the equalities stand alone, with no condition on a further
        // column.
        ETSeekConditionGenerator generator(m_oneColumn, sources, DSIEXT_CC_NONE);
        // The generator has taken the sources over and left the caller's vector empty.
        EXPECT_TRUE(sources.empty());
        // Before the first GenerateSeekCondition there is no condition to hand out, and after a
        // NO_MATCH there is none either, as checked below. A caller has to look at the result
        // before reading the condition.
        EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { generator.GetGeneratedSeekCondition(); }).m_key);
        EXPECT_EQ(c.m_result, generator.GenerateSeekCondition()) << (c.m_value ? *c.m_value : 0.0);
        if (ET_SEEK_CONDITION_NO_MATCH == c.m_result)
        {
            EXPECT_EQ("InvalidOperation",
                      ErrorExpect::Run([&] { generator.GetGeneratedSeekCondition(); }).m_key);
            continue;
        }
        const DSIExtSeekCondition& seek = generator.GetGeneratedSeekCondition();
        EXPECT_EQ(3, KeyOf(seek.GetEqualitySegments().at(0)));
        EXPECT_FALSE(seek.HasLastColumnCondition());
        EXPECT_EQ(ET_SEEK_CONDITION_UNCHANGED, generator.GenerateSeekCondition()) << "no value went stale";
    }
}

// One end of a range: its kind (unbounded: no source) and its DOUBLE value.
struct RangeEnd
{
    // When this is unbounded the test builds no source for the end, and the value beside it is not
    // looked at.
    DSIExtRangeEndpointType m_type;
    std::optional<double> m_value;
};

// What a range seek comes to: no match, every value, or the range's two ends.
struct RangeOutcome
{
    // For NO_MATCH the other fields are ignored, and the two ends count only for a range
    // condition; the tables still fill them in because the initialisers are positional.
    ETSeekConditionResult m_result;
    DSIExtColumnConditionType m_kind;
    DSIExtRangeEndpointType m_minimumType;
    std::optional<korva_int32> m_minimum;
    DSIExtRangeEndpointType m_maximumType;
    std::optional<korva_int32> m_maximum;
};

const RangeEnd NO_END = {DSIEXT_ENDPOINT_UNBOUNDED, std::nullopt};

// The result is passed in instead of being generated here, because generating a second time would
// answer UNCHANGED. The helper only reads the condition that the caller's call left in the
// generator.
void ExpectOutcome(const RangeOutcome& in_expected, ETSeekConditionGenerator& io_generator,
                   ETSeekConditionResult in_result, const std::string& in_what)
{
    EXPECT_EQ(in_expected.m_result, in_result) << in_what;
    // Reading the condition after a NO_MATCH raises an error, so the comparison has to end here.
    if (ET_SEEK_CONDITION_NO_MATCH == in_result)
    {
        return;
    }
    const DSIExtColumnCondition& last = io_generator.GetGeneratedSeekCondition().GetLastColumnCondition();
    // Fatal, so that a condition of another kind is not read as a range further down. It leaves
    // only this helper; the calling loop goes on with its next case.
    ASSERT_EQ(in_expected.m_kind, last.GetConditionType()) << in_what;
    // The remaining kinds, such as every value, have no ends to compare.
    if (DSIEXT_CC_RANGE != in_expected.m_kind)
    {
        return;
    }
    const DSIExtColumnRangeCondition* range = last.GetAsColumnRange();
    EXPECT_EQ(in_expected.m_minimumType, range->GetMinimumType()) << in_what;
    EXPECT_EQ(in_expected.m_maximumType, range->GetMaximumType()) << in_what;
    // An unbounded end has no key, so its segment is not asked for.
    if (DSIEXT_ENDPOINT_UNBOUNDED != in_expected.m_minimumType)
    {
        EXPECT_EQ(in_expected.m_minimum, KeyOf(range->GetMinimumSegment())) << in_what;
    }
    if (DSIEXT_ENDPOINT_UNBOUNDED != in_expected.m_maximumType)
    {
        EXPECT_EQ(in_expected.m_maximum, KeyOf(range->GetMaximumSegment())) << in_what;
    }
}

TEST_F(ETSeekConditionGeneratorTest, RangeEndsShiftOrDropWithTheConvertedValue)
{
    const DSIExtRangeEndpointType IN = DSIEXT_ENDPOINT_INCLUSIVE;
    const DSIExtRangeEndpointType EX = DSIEXT_ENDPOINT_EXCLUSIVE;
    const DSIExtRangeEndpointType NONE = DSIEXT_ENDPOINT_UNBOUNDED;
    const ETSeekConditionResult CHANGED = ET_SEEK_CONDITION_CHANGED;
    const ETSeekConditionResult NO_MATCH = ET_SEEK_CONDITION_NO_MATCH;
    struct Case
    {
        const char* m_what;
        RangeEnd m_lower;
        RangeEnd m_upper;
        RangeOutcome m_outcome;
    };
    // With key 2 for 2.5, the integers at or above 2.5 are those above 2, so a lower end turns
    // exclusive whatever it was; those at or below 2.5 reach 2 itself, so an upper end turns
    // inclusive. With key -2 for -2.5 it is the reverse: the lower end includes -2 and the upper
    // end excludes it. An end that lies beyond the type on its own side excludes nothing and drops
    // out; on the opposite side it excludes everything. A NULL end makes the comparison unknown,
    // so nothing matches.
    const Case cases[] = {
        {"c >= 2.5 is c > 2", {IN, 2.5}, NO_END, {CHANGED, DSIEXT_CC_RANGE, EX, 2, NONE, {}}},
        {"c > 2.5 is c > 2", {EX, 2.5}, NO_END, {CHANGED, DSIEXT_CC_RANGE, EX, 2, NONE, {}}},
        {"c <= 2.5 is c <= 2", NO_END, {IN, 2.5}, {CHANGED, DSIEXT_CC_RANGE, NONE, {}, IN, 2}},
        {"c < 2.5 is c <= 2", NO_END, {EX, 2.5}, {CHANGED, DSIEXT_CC_RANGE, NONE, {}, IN, 2}},
        {"c >= -2.5 is c >= -2", {IN, -2.5}, NO_END, {CHANGED, DSIEXT_CC_RANGE, IN, -2, NONE, {}}},
        {"c < -2.5 is c < -2", NO_END, {EX, -2.5}, {CHANGED, DSIEXT_CC_RANGE, NONE, {}, EX, -2}},
        {"exact ends stay as declared", {IN, 1.0}, {EX, 4.0}, {CHANGED, DSIEXT_CC_RANGE, IN, 1, EX, 4}},
        {"both ends beyond the type: every value",
         {IN, -BEYOND_INTEGER},
         {IN, BEYOND_INTEGER},
         {CHANGED, DSIEXT_CC_ANY_VALUE, NONE, {}, NONE, {}}},
        {"a lower end below the type drops",
         {EX, -BEYOND_INTEGER},
         {EX, 5.0},
         {CHANGED, DSIEXT_CC_RANGE, NONE, {}, EX, 5}},
        {"an upper end above the type drops",
         {IN, 5.0},
         {IN, BEYOND_INTEGER},
         {CHANGED, DSIEXT_CC_RANGE, IN, 5, NONE, {}}},
        {"a lower end above the type",
         {IN, BEYOND_INTEGER},
         NO_END,
         {NO_MATCH, DSIEXT_CC_RANGE, NONE, {}, NONE, {}}},
        {"an upper end below the type",
         {IN, 1.0},
         {IN, -BEYOND_INTEGER},
         {NO_MATCH, DSIEXT_CC_RANGE, NONE, {}, NONE, {}}},
        {"a NULL end", {IN, std::nullopt}, {IN, 5.0}, {NO_MATCH, DSIEXT_CC_RANGE, NONE, {}, NONE, {}}},
        {"a NULL upper end", {IN, 1.0}, {EX, std::nullopt}, {NO_MATCH, DSIEXT_CC_RANGE, NONE, {}, NONE, {}}},
    };
    for (const Case& c : cases)
    {
        // Without equalities the range falls on the first index column.
        AutoVector<ETSeekConditionDataSource> none;
        AutoPtr<ETSeekConditionDataSource> lower;
        AutoPtr<ETSeekConditionDataSource> upper;
        // An unbounded end has to come with a null source; the generator refuses the combination
        // of unbounded and a source.
        if (DSIEXT_ENDPOINT_UNBOUNDED != c.m_lower.m_type)
        {
            lower = Converting(c.m_lower.m_value, m_oneColumn);
        }
        if (DSIEXT_ENDPOINT_UNBOUNDED != c.m_upper.m_type)
        {
            upper = Converting(c.m_upper.m_value, m_oneColumn);
        }
        // A range on the only column of a one-column index.
        ETSeekConditionGenerator generator(m_oneColumn, none, c.m_lower.m_type, lower, c.m_upper.m_type,
                                           upper);
        // The generating call is an argument, so it has run by the time the helper's body reads
        // the condition through the reference.
        ExpectOutcome(c.m_outcome, generator, generator.GenerateSeekCondition(), c.m_what);
    }
}

TEST_F(ETSeekConditionGeneratorTest, EqualitySegmentsAndARangeFollowTheirStaleValues)
{
    AutoVector<ETSeekConditionDataSource> sources;
    // The equality goes to the first index column and the range to the second, the column number
    // given as 1 to the next two sources.
    sources.push_back(Converting(3.0, m_twoColumns).Detach());
    // Picked up right after its source is built, since the next Converting call puts another value
    // at the back.
    HeldValue* equalValue = m_values.back();
    // Borrowed pointers to the sources are taken now because the constructor below empties the
    // vector and both AutoPtrs. They stay usable as long as the generator lives.
    ETSeekConditionDataSource* equal = sources[0];
    AutoPtr<ETSeekConditionDataSource> lowerSource = Converting(1.0, m_twoColumns, 1);
    HeldValue* lowerValue = m_values.back();
    ETSeekConditionDataSource* lower = lowerSource.Get();
    AutoPtr<ETSeekConditionDataSource> upperSource = Converting(9.0, m_twoColumns, 1);
    HeldValue* upperValue = m_values.back();
    ETSeekConditionDataSource* upper = upperSource.Get();
    ETSeekConditionGenerator generator(m_twoColumns, sources, DSIEXT_ENDPOINT_EXCLUSIVE, lowerSource,
                                       DSIEXT_ENDPOINT_INCLUSIVE, upperSource);
    // Children come in the order equalities, lower end, upper end, and they are the value
    // expressions themselves, not the sources around them.
    ASSERT_EQ(3u, generator.GetChildCount());
    EXPECT_EQ(equalValue, generator.GetChild(0));
    EXPECT_EQ(lowerValue, generator.GetChild(1));
    EXPECT_EQ(upperValue, generator.GetChild(2));

    const DSIExtRangeEndpointType IN = DSIEXT_ENDPOINT_INCLUSIVE;
    const DSIExtRangeEndpointType EX = DSIEXT_ENDPOINT_EXCLUSIVE;
    const DSIExtRangeEndpointType NONE = DSIEXT_ENDPOINT_UNBOUNDED;
    const ETSeekConditionResult CHANGED = ET_SEEK_CONDITION_CHANGED;
    const ETSeekConditionResult SAME = ET_SEEK_CONDITION_UNCHANGED;
    const ETSeekConditionResult NO_MATCH = ET_SEEK_CONDITION_NO_MATCH;
    // Each step refills the values given (others stay as they are and are not stale).
    struct Step
    {
        // Keys and outcomes describe the whole condition after the step, including the parts that
        // the step did not touch.
        const char* m_what;
        std::optional<double> m_equal;
        std::optional<double> m_lower;
        std::optional<double> m_upper;
        std::optional<korva_int32> m_key;
        RangeOutcome m_outcome;
    };
    // The steps build on each other and cannot be reordered. 6.5 becomes an inclusive 6, and this
    // end is still there when only the equality moves to 4. Ends that dropped out as beyond the
    // type must come back once their value fits again, also after both were gone and the condition
    // was every value: 0.5 then gives an exclusive 0. The fraction in 4.5 ends in no match, yet
    // the next row's 5.0 finds the range from 0 to 8 intact without any refill.
    const Step steps[] = {
        {"first seek", {}, {}, {}, 3, {CHANGED, DSIEXT_CC_RANGE, EX, 1, IN, 9}},
        {"nothing stale", {}, {}, {}, 3, {SAME, DSIEXT_CC_RANGE, EX, 1, IN, 9}},
        {"only the upper end changed", {}, {}, 6.5, 3, {CHANGED, DSIEXT_CC_RANGE, EX, 1, IN, 6}},
        {"the equality changed", 4.0, {}, {}, 4, {CHANGED, DSIEXT_CC_RANGE, EX, 1, IN, 6}},
        {"only the lower end left", {}, {}, BEYOND_INTEGER, 4, {CHANGED, DSIEXT_CC_RANGE, EX, 1, NONE, {}}},
        {"then only the upper end", {}, -BEYOND_INTEGER, 7.0, 4, {CHANGED, DSIEXT_CC_RANGE, NONE, {}, IN, 7}},
        {"then neither", {}, {}, BEYOND_INTEGER, 4, {CHANGED, DSIEXT_CC_ANY_VALUE, NONE, {}, NONE, {}}},
        {"and both again, k > 0.5 as k > 0", {}, 0.5, 8.0, 4, {CHANGED, DSIEXT_CC_RANGE, EX, 0, IN, 8}},
        {"an equality with a fraction", 4.5, {}, {}, {}, {NO_MATCH, DSIEXT_CC_RANGE, NONE, {}, NONE, {}}},
        {"the next row again", 5.0, {}, {}, 5, {CHANGED, DSIEXT_CC_RANGE, EX, 0, IN, 8}},
    };
    for (const Step& s : steps)
    {
        // An empty optional leaves both the value and the stale mark alone, so the step also tests
        // that the old key is kept.
        if (s.m_equal)
        {
            Refill(equalValue, *equal, *s.m_equal);
        }
        if (s.m_lower)
        {
            Refill(lowerValue, *lower, *s.m_lower);
        }
        if (s.m_upper)
        {
            Refill(upperValue, *upper, *s.m_upper);
        }
        // Called once per step and kept, because the call uses up the stale marks.
        const ETSeekConditionResult result = generator.GenerateSeekCondition();
        ExpectOutcome(s.m_outcome, generator, result, s.m_what);
        // After a NO_MATCH there is no condition from which an equality key could be read.
        if (ET_SEEK_CONDITION_NO_MATCH != result)
        {
            EXPECT_EQ(s.m_key, KeyOf(generator.GetGeneratedSeekCondition().GetEqualitySegments().at(0)))
                << s.m_what;
        }
    }
}

TEST_F(ETSeekConditionGeneratorTest, AConditionWithoutValuesIsSoughtOnce)
{
    AutoVector<ETSeekConditionDataSource> none;
    // A condition of this kind compares with no value, so there is nothing that could go stale and
    // no child to evaluate.
    ETSeekConditionGenerator generator(m_oneColumn, none, DSIEXT_CC_STORE_KIND_2);
    EXPECT_EQ(0u, generator.GetChildCount());
    // The first call answers CHANGED even without any value; otherwise a caller that seeks only on
    // a change would never start.
    EXPECT_EQ(ET_SEEK_CONDITION_CHANGED, generator.GenerateSeekCondition());
    EXPECT_EQ(DSIEXT_CC_STORE_KIND_2,
              generator.GetGeneratedSeekCondition().GetLastColumnCondition().GetConditionType());
    // From here on the answer stays the same, and the caller can keep its position.
    EXPECT_EQ(ET_SEEK_CONDITION_UNCHANGED, generator.GenerateSeekCondition());
}

TEST_F(ETSeekConditionGeneratorTest, AnEqualityWithoutSourceIsLeftAlone)
{
    AutoVector<ETSeekConditionDataSource> sources;
    // A null entry keeps the place of the first index column without giving it a value.
    sources.push_back(nullptr);
    sources.push_back(Exact(6, m_twoColumns).Detach());
    ETSeekConditionGenerator generator(m_twoColumns, sources, DSIEXT_CC_NONE);
    // Only sources that exist count as children, so child 0 belongs to the second index column and
    // child numbers are not column numbers.
    ASSERT_EQ(1u, generator.GetChildCount());
    EXPECT_EQ(m_values.back(), generator.GetChild(0));
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { generator.GetChild(1); }).m_key);
    EXPECT_EQ(ET_NT_SEEK_CONDITION_GENERATOR, generator.GetNodeType());
    EXPECT_EQ("ETSeekConditionGenerator", generator.GetLogString().GetAsUTF8());

    // Opening, resetting and closing have to step over the missing source and still reach the one
    // that is there.
    generator.Open();
    EXPECT_TRUE(m_values.back()->m_isOpen);
    generator.Reset();
    EXPECT_EQ(1, m_values.back()->m_resets);
    EXPECT_EQ(ET_SEEK_CONDITION_CHANGED, generator.GenerateSeekCondition());
    const DSIExtSeekCondition& seek = generator.GetGeneratedSeekCondition();
    // The segment without a source keeps its null key and does not turn the seek into a NO_MATCH,
    // unlike a source whose value is NULL.
    EXPECT_EQ(std::nullopt, KeyOf(seek.GetEqualitySegments()[0]));
    // The key 6 stays at position 1: segments go by index column, even though its value is child
    // 0.
    EXPECT_EQ(6, KeyOf(seek.GetEqualitySegments()[1]));
    generator.Close();
    EXPECT_FALSE(m_values.back()->m_isOpen);
}

TEST_F(ETSeekConditionGeneratorTest, MisbuiltGeneratorsAndSourcesAreRefused)
{
    RowStoreTest::InstallRowStoreSingletons();
    Support::SqlTypeMetadata* integer = m_oneColumn.GetIndexColumns()[0]->GetMetadata();
    // This copy and the next each change a single property of a type that is otherwise accepted,
    // so a refusal can only be due to that property.
    std::unique_ptr<Support::SqlTypeMetadata> attached(new Support::SqlTypeMetadata(*integer));
    attached->SetBufferOwnership(Support::TDW_BUFFER_ATTACHED);
    std::unique_ptr<Support::SqlTypeMetadata> storeDefined(new Support::SqlTypeMetadata(*integer));
    storeDefined->SetUserDataType(7);
    // 101 and 106 are the ODBC codes for the YEAR and SECOND intervals. The pair shows that only
    // some interval types are refused as a target.
    std::unique_ptr<Support::SqlTypeMetadata> yearInterval(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            101, false, Support::TDW_BUFFER_OWNED));
    std::unique_ptr<Support::SqlTypeMetadata> secondInterval(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            106, false, Support::TDW_BUFFER_OWNED));
    // Makes a new value on each call, since every source becomes the owner of the one it gets.
    auto value = [] { return SharedPtr<ETValueExpr>(new HeldValue(BytesOf(1.0))); };
    // The source is dropped as soon as it is built; the constructor's own checks are all that is
    // tested.
    auto converting = [&](DSI::IColumn* in_column, Support::SqlTypeMetadata* in_target,
                          Support::IWarningListener* in_listener)
    { ETConvertingSeekConditionDataSource source(value(), in_column, in_target, in_listener); };
    // The kind of each end and the presence of its source are set separately, which is what allows
    // the mismatched pairs in the table.
    auto range = [&](DSIExtRangeEndpointType in_lowerType, bool in_withLower,
                     DSIExtRangeEndpointType in_upperType, bool in_withUpper)
    {
        AutoVector<ETSeekConditionDataSource> none;
        ETSeekConditionGenerator generator(
            m_oneColumn, none, in_lowerType,
            in_withLower ? Converting(1.0, m_oneColumn) : AutoPtr<ETSeekConditionDataSource>(), in_upperType,
            in_withUpper ? Converting(2.0, m_oneColumn) : AutoPtr<ETSeekConditionDataSource>());
    };
    struct Misuse
    {
        const char* m_what;
        std::function<void()> m_call;
        // An empty key means that no error is expected, as for the SECOND interval.
        const char* m_key;
    };
    // Each entry has one thing wrong, so its key belongs to that check. Most are InvalidArgument;
    // a value type with attached buffers is an InvalidOperation, because the argument is there but
    // is in the wrong state.
    const Misuse cases[] = {
        {"a null value",
         [&] { ETConversionlessSeekConditionDataSource s(SharedPtr<ETValueExpr>(), integer); },
         "InvalidArgument"},
        {"a null value type", [&] { ETConversionlessSeekConditionDataSource s(value(), nullptr); },
         "InvalidArgument"},
        {"a value type with attached buffers",
         [&] { ETConversionlessSeekConditionDataSource s(value(), attached.get()); }, "InvalidOperation"},
        {"a null source column", [&] { converting(nullptr, integer, &m_listener); }, "InvalidArgument"},
        {"a null target", [&] { converting(m_doubleColumn.get(), nullptr, &m_listener); }, "InvalidArgument"},
        {"a null listener", [&] { converting(m_doubleColumn.get(), integer, nullptr); }, "InvalidArgument"},
        {"a store-defined target", [&] { converting(m_doubleColumn.get(), storeDefined.get(), &m_listener); },
         "InvalidArgument"},
        {"a YEAR interval target", [&] { converting(m_doubleColumn.get(), yearInterval.get(), &m_listener); },
         "InvalidArgument"},
        {"a SECOND interval target",
         [&] { converting(m_doubleColumn.get(), secondInterval.get(), &m_listener); }, ""},
        {"an unbounded end with a source",
         [&] { range(DSIEXT_ENDPOINT_UNBOUNDED, true, DSIEXT_ENDPOINT_INCLUSIVE, true); }, "InvalidArgument"},
        {"a bounded end without one",
         [&] { range(DSIEXT_ENDPOINT_INCLUSIVE, false, DSIEXT_ENDPOINT_UNBOUNDED, false); },
         "InvalidArgument"},
        {"two unbounded ends",
         [&] { range(DSIEXT_ENDPOINT_UNBOUNDED, false, DSIEXT_ENDPOINT_UNBOUNDED, false); },
         "InvalidArgument"},
        {"a simple condition of the range kind",
         [] { ETSeekConditionGenerator::CreateSimpleColumnCondition(DSIEXT_CC_RANGE); }, "InvalidArgument"},
        {"a range past the index columns",
         [&]
         {
             // Index columns are numbered from 0, so 1 is already past the end of a one-column
             // index.
             ETSeekConditionGenerator::CreateRangeCondition(m_oneColumn, 1, DSIEXT_ENDPOINT_INCLUSIVE,
                                                            DSIEXT_ENDPOINT_UNBOUNDED);
         },
         "InvalidArgument"},
    };
    for (const Misuse& m : cases)
    {
        EXPECT_EQ(m.m_key, ErrorExpect::Run(m.m_call).m_key) << m.m_what;
    }
    // With no condition wanted there is no object to create, and a null pointer is the proper
    // answer, not an error.
    EXPECT_TRUE(ETSeekConditionGenerator::CreateSimpleColumnCondition(DSIEXT_CC_NONE).IsNull());

    // A range on column 0 is well formed, so only the index's own refusal of the kind can raise
    // the error now. This has to come after the table: the range cases there expect the same key
    // and would pass without testing their own misuse.
    m_oneColumn.m_refusedKinds.insert(DSIEXT_CC_RANGE);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run(
                                     [&]
                                     {
                                         ETSeekConditionGenerator::CreateRangeCondition(
                                             m_oneColumn, 0, DSIEXT_ENDPOINT_INCLUSIVE,
                                             DSIEXT_ENDPOINT_UNBOUNDED);
                                     })
                                     .m_key);
}
} // namespace
} // namespace ZEVO_UNITY_ID
