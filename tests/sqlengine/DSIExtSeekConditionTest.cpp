// Seek and range conditions: what a seek may fix on an index, how its values are held (referred
// to or copied), the hand-over of the last column condition and the independence of copies.
#include "ErrorExpect.h"
#include "IndexDoubles.h"

#include "dsi/Data/IColumn.h"
#include "sqlengine/DSIExtColumnRangeCondition.h"
#include "sqlengine/DSIExtSeekCondition.h"
#include "sqlengine/DSIExtSimpleColumnCondition.h"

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
using Korva::IndexTest::FakeIndexMetadata;
using Support::AutoPtr;

const korva_int16 SEEK_TEST_INTEGER = 4;
const korva_int16 SEEK_TEST_VARCHAR = 12;

// The segment only points at the bytes. They must stay alive for as long as anything refers to
// them without a copy.
DSIExtKeySegment SegmentOf(const void* in_bytes, korva_uint32 in_length)
{
    DSIExtKeySegment segment;
    segment.m_value = in_bytes;
    segment.m_length = in_length;
    return segment;
}

std::string TextOf(const DSIExtKeySegment& in_segment)
{
    return (nullptr == in_segment.m_value)
               ? "<none>"
               : std::string(static_cast<const char*>(in_segment.m_value), in_segment.m_length);
}

// For segments that hold a four-byte value only. The bytes are copied out because a segment's
// pointer promises no alignment for an integer.
korva_int32 IntegerOf(const DSIExtKeySegment& in_segment)
{
    korva_int32 value = 0;
    EXPECT_EQ(sizeof(value), in_segment.m_length);
    std::memcpy(&value, in_segment.m_value, sizeof(value));
    return value;
}

AutoPtr<DSIExtColumnCondition> Simple(DSIExtColumnConditionType in_type)
{
    return AutoPtr<DSIExtColumnCondition>(new DSIExtSimpleColumnCondition(in_type));
}

// The index has three columns, numbered from 0: integer, text of up to 20, integer. The mix
// matters because fixed-size values and text are held in different ways.
class DSIExtSeekConditionTest : public ::testing::Test
{
protected:
    DSIExtSeekConditionTest()
        : m_index({{SEEK_TEST_INTEGER, 0}, {SEEK_TEST_VARCHAR, 20}, {SEEK_TEST_INTEGER, 0}})
    {
    }

    // Gives a reference into the index itself, so the same column always yields the same address.
    // The test on copies compares these addresses.
    const Support::SqlTypeMetadata& TypeOf(korva_uint16 in_column)
    {
        return *m_index.GetIndexColumns()[in_column]->GetMetadata();
    }

    AutoPtr<DSIExtColumnCondition> Range(korva_uint16 in_column, DSIExtRangeEndpointType in_minimum,
                                         DSIExtRangeEndpointType in_maximum)
    {
        return AutoPtr<DSIExtColumnCondition>(
            new DSIExtColumnRangeCondition(TypeOf(in_column), in_minimum, in_maximum));
    }

    // Seeks refer to this index instead of copying it, so it has to outlive them. As a member it
    // does, since the seeks are locals of the tests.
    FakeIndexMetadata m_index;
};

// A seek fixes its equality columns plus one more if it has a last condition. That sum must lie
// between 1 and 3 on this index, and without partial keys it must be exactly 3 in the cases below.
// The index can also refuse the kind of the last condition.
TEST_F(DSIExtSeekConditionTest, ASeekFixesAtLeastOneAndAtMostEveryIndexColumn)
{
    struct Case
    {
        const char* m_what;
        bool m_isPartialKeySeekSupported;
        bool m_isRangeRefused;
        korva_uint16 m_equalityCount;
        // No value means that the constructor receives a null pointer, that is, a seek with
        // equality columns alone.
        std::optional<DSIExtColumnConditionType> m_last;
        bool m_isAccepted;
    };
    const Case cases[] = {
        {"no column at all", true, false, 0, std::nullopt, false},
        {"a range on the first column alone", true, false, 0, DSIEXT_CC_RANGE, true},
        {"the same where the index takes no range", true, true, 0, DSIEXT_CC_RANGE, false},
        {"a simple kind the index takes", true, true, 1, DSIEXT_CC_ANY_VALUE, true},
        {"every column by equality", true, false, 3, std::nullopt, true},
        {"every column and one more", true, false, 3, DSIEXT_CC_RANGE, false},
        {"four equality columns on three", true, false, 4, std::nullopt, false},
        {"all columns without partial keys", false, false, 3, std::nullopt, true},
        {"a prefix without partial keys", false, false, 2, std::nullopt, false},
        {"a prefix and a range without partial keys", false, false, 2, DSIEXT_CC_RANGE, false},
    };
    for (const Case& c : cases)
    {
        // The cases share one index, so both of its settings are set anew for each; a refusal left
        // from an earlier case would otherwise spoil later ones.
        m_index.m_isPartialKeySeekSupported = c.m_isPartialKeySeekSupported;
        m_index.m_refusedKinds.clear();
        if (c.m_isRangeRefused)
        {
            m_index.m_refusedKinds.insert(DSIEXT_CC_RANGE);
        }
        // The expectations inside run only when the constructor accepts its arguments. The key
        // compared after the call covers both outcomes, since it stays empty when nothing was
        // raised.
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                AutoPtr<DSIExtColumnCondition> last;
                if (c.m_last == DSIEXT_CC_RANGE)
                {
                    // The equality count is also the number of the next column: after two equality
                    // columns the range falls on column 2. With three there is no next column, so
                    // column 2 is used to keep the lookup within the index and leave the refusal
                    // to the seek.
                    last = Range(c.m_equalityCount < 3 ? c.m_equalityCount : 2, DSIEXT_ENDPOINT_INCLUSIVE,
                                 DSIEXT_ENDPOINT_UNBOUNDED);
                }
                else if (c.m_last)
                {
                    last = Simple(*c.m_last);
                }
                DSIExtSeekCondition seek(m_index, c.m_equalityCount, last);
                EXPECT_EQ(c.m_equalityCount, seek.GetEqualitySegments().size());
                EXPECT_EQ(c.m_last.has_value(), seek.HasLastColumnCondition());
            });
        EXPECT_EQ(c.m_isAccepted ? "" : "InvalidArgument", raised.m_key) << c.m_what;
    }
}

// The simple class does not take the range kind or the kind for none, and a range needs at least
// one bounded end. These checks sit in the constructors, so no object with such a state comes into
// being.
TEST_F(DSIExtSeekConditionTest, ConditionKindsOutsideTheirClassAreRefused)
{
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([] { Simple(DSIEXT_CC_NONE); }).m_key);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([] { Simple(DSIEXT_CC_RANGE); }).m_key);
    EXPECT_EQ(
        "InvalidArgument",
        ErrorExpect::Run([&] { Range(0, DSIEXT_ENDPOINT_UNBOUNDED, DSIEXT_ENDPOINT_UNBOUNDED); }).m_key);

    AutoPtr<DSIExtColumnCondition> simple = Simple(DSIEXT_CC_STORE_KIND_3);
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { simple->GetAsColumnRange(); });
    EXPECT_EQ("InvalidOperation", raised.m_key);
    EXPECT_EQ("GetAsColumnRange", raised.m_params.at(0));
    EXPECT_EQ(DSIEXT_CC_STORE_KIND_3, simple->Clone()->GetConditionType());

    AutoPtr<DSIExtColumnCondition> range = Range(0, DSIEXT_ENDPOINT_INCLUSIVE, DSIEXT_ENDPOINT_EXCLUSIVE);
    // The range is returned as the same object and not as a copy, so changes made through it reach
    // the condition itself.
    EXPECT_EQ(range.Get(), range->GetAsColumnRange());
    EXPECT_EQ(DSIEXT_CC_RANGE, range->GetConditionType());
}

// Follows one text segment through its states: without value, attached to the caller's buffer,
// owning a copy, and without value again. Once it owns a buffer, it no longer goes back to
// attaching.
TEST_F(DSIExtSeekConditionTest, SegmentsReferToOrCopyTheCallersBytes)
{
    DSIExtSeekCondition seek(m_index, 2, AutoPtr<DSIExtColumnCondition>());
    EXPECT_EQ("<none>", TextOf(seek.GetEqualitySegments()[1]));
    EXPECT_EQ(0u, seek.GetEqualitySegments()[1].m_length);

    korva_int32 number = 42;
    // The last argument asks for a copy, but an integer is copied even when it is false. Setting
    // number to 7 afterwards therefore leaves 42 in the seek.
    seek.SetSegment(0, SegmentOf(&number, sizeof(number)), false);
    number = 7;
    EXPECT_EQ(42, IntegerOf(seek.GetEqualitySegments()[0])) << "fixed-size values are always copied";

    char text[] = "abc";
    seek.SetSegment(1, SegmentOf(text, 3), false);
    // For text without a copy the segment holds the caller's own address, so the change to 'x' is
    // visible through the seek.
    EXPECT_EQ(static_cast<const void*>(text), seek.GetEqualitySegments()[1].m_value);
    text[0] = 'x';
    EXPECT_EQ("xbc", TextOf(seek.GetEqualitySegments()[1]));

    seek.SetSegment(1, SegmentOf(text, 3), true);
    text[0] = 'y';
    EXPECT_EQ("xbc", TextOf(seek.GetEqualitySegments()[1])) << "a copy replaces the attached buffer";
    // This asks for no copy, yet the segment already owns a buffer and fills that. It keeps "yb",
    // the first two characters at this moment, and does not follow the change to 'z'.
    seek.SetSegment(1, SegmentOf(text, 2), false);
    text[0] = 'z';
    EXPECT_EQ("yb", TextOf(seek.GetEqualitySegments()[1])) << "the owning buffer stays and copies";

    // A segment without a value clears the column, even when a copy was asked for and a buffer is
    // owned.
    seek.SetSegment(1, DSIExtKeySegment(), true);
    EXPECT_EQ("<none>", TextOf(seek.GetEqualitySegments()[1]));
    EXPECT_EQ(0u, seek.GetEqualitySegments()[1].m_length);

    // Two equality columns have the numbers 0 and 1. Number 2 exists in the index but not in this
    // seek, so it is refused.
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { seek.SetSegment(2, SegmentOf(&number, 4), true); });
    EXPECT_EQ("InvalidOperation", raised.m_key);
    EXPECT_EQ("SetSegment", raised.m_params.at(0));
}

// A seek holds at most one last condition. It can be set only while there is none, and taking it
// moves the ownership to the caller and leaves the seek without one.
TEST_F(DSIExtSeekConditionTest, TheLastColumnConditionIsHandedOverOnce)
{
    DSIExtSeekCondition seek(m_index, 1, AutoPtr<DSIExtColumnCondition>());
    // The const reference selects the const form of the getter, which has to refuse in the same
    // way.
    const DSIExtSeekCondition& constSeek = seek;
    struct Misuse
    {
        const char* m_what;
        std::function<void()> m_call;
        const char* m_key;
    };
    const Misuse withoutCondition[] = {
        {"get", [&] { seek.GetLastColumnCondition(); }, "InvalidOperation"},
        {"get const", [&] { constSeek.GetLastColumnCondition(); }, "InvalidOperation"},
        {"take", [&] { seek.TakeLastColumnCondition(); }, "InvalidOperation"},
        {"set null", [&] { seek.SetLastColumnCondition(AutoPtr<DSIExtColumnCondition>()); },
         "InvalidArgument"},
    };
    for (const Misuse& m : withoutCondition)
    {
        EXPECT_EQ(m.m_key, ErrorExpect::Run(m.m_call).m_key) << m.m_what;
    }

    // Unlike the constructor, setting does not ask the index.
    m_index.m_refusedKinds.insert(DSIEXT_CC_STORE_KIND_2);
    seek.SetLastColumnCondition(Simple(DSIEXT_CC_STORE_KIND_2));
    EXPECT_TRUE(seek.HasLastColumnCondition());
    EXPECT_EQ(DSIEXT_CC_STORE_KIND_2, constSeek.GetLastColumnCondition().GetConditionType());
    // The second set is refused while a condition is held, and the first one must come through
    // this unchanged.
    EXPECT_EQ("InvalidOperation",
              ErrorExpect::Run([&] { seek.SetLastColumnCondition(Simple(DSIEXT_CC_ANY_VALUE)); }).m_key);
    EXPECT_EQ(DSIEXT_CC_STORE_KIND_2, seek.GetLastColumnCondition().GetConditionType());

    AutoPtr<DSIExtColumnCondition> taken = seek.TakeLastColumnCondition();
    EXPECT_EQ(DSIEXT_CC_STORE_KIND_2, taken->GetConditionType());
    EXPECT_FALSE(seek.HasLastColumnCondition());
}

// An end without bound can be neither read nor set, and at least one end must stay bounded through
// every change of type.
TEST_F(DSIExtSeekConditionTest, RangeEndsWithoutBoundHaveNoValue)
{
    DSIExtColumnRangeCondition range(TypeOf(1), DSIEXT_ENDPOINT_UNBOUNDED, DSIEXT_ENDPOINT_EXCLUSIVE);
    char text[] = "m";
    struct Refusal
    {
        const char* m_what;
        std::function<void()> m_call;
        const char* m_key;
    };
    const Refusal refusals[] = {
        {"read the minimum", [&] { range.GetMinimumSegment(); }, "InvalidOperation"},
        {"set the minimum", [&] { range.SetMinimumSegment(SegmentOf(text, 1), true); }, "InvalidOperation"},
        {"unbound the maximum too", [&] { range.SetMaximumType(DSIEXT_ENDPOINT_UNBOUNDED); },
         "InvalidArgument"},
    };
    for (const Refusal& r : refusals)
    {
        EXPECT_EQ(r.m_key, ErrorExpect::Run(r.m_call).m_key) << r.m_what;
    }
    // The refused change must leave the end as it was; otherwise both ends would now be unbounded.
    EXPECT_EQ(DSIEXT_ENDPOINT_EXCLUSIVE, range.GetMaximumType());

    range.SetMaximumSegment(SegmentOf(text, 1), false);
    text[0] = 'n';
    EXPECT_EQ("n", TextOf(range.GetMaximumSegment())) << "not copied: the caller's bytes";
    // Asking for a copy detaches the end from the caller's buffer with its present content "n", so
    // the later 'o' does not show.
    range.SetMaximumSegment(SegmentOf(text, 1), true);
    text[0] = 'o';
    EXPECT_EQ("n", TextOf(range.GetMaximumSegment()));

    // An end bounded after construction has no value until one is set.
    range.SetMinimumType(DSIEXT_ENDPOINT_INCLUSIVE);
    EXPECT_EQ("<none>", TextOf(range.GetMinimumSegment()));
    range.SetMinimumSegment(SegmentOf("a", 1), true);
    EXPECT_EQ("a", TextOf(range.GetMinimumSegment()));
    // The maximum may lose its bound now because the minimum has gained one. After that the
    // minimum is the only bounded end and cannot be given up.
    range.SetMaximumType(DSIEXT_ENDPOINT_UNBOUNDED);
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { range.SetMinimumType(DSIEXT_ENDPOINT_UNBOUNDED); }).m_key);
}

// The seek is copied first and the original is changed afterwards, so a value still shared between
// the two would show up in the copy.
TEST_F(DSIExtSeekConditionTest, ACopyHoldsItsOwnValues)
{
    DSIExtSeekCondition seek(m_index, 2, Range(2, DSIEXT_ENDPOINT_INCLUSIVE, DSIEXT_ENDPOINT_EXCLUSIVE));
    char text[] = "key";
    // Attached without a copy on purpose of the test below: the original follows the change to
    // "Key", while the clone must have taken the bytes "key" for itself.
    seek.SetSegment(1, SegmentOf(text, 3), false);
    korva_int32 low = 10;
    korva_int32 high = 20;
    DSIExtColumnRangeCondition* range = seek.GetLastColumnCondition().GetAsColumnRange();
    range->SetMinimumSegment(SegmentOf(&low, sizeof(low)), false);
    range->SetMaximumSegment(SegmentOf(&high, sizeof(high)), false);

    AutoPtr<DSIExtSeekCondition> copy = seek.Clone();
    text[0] = 'K';
    low = 11;
    // Changes one value and one end type of the original. The clone has to keep 10 as its minimum
    // and its exclusive maximum of 20.
    range->SetMinimumSegment(SegmentOf(&low, sizeof(low)), false);
    range->SetMaximumType(DSIEXT_ENDPOINT_UNBOUNDED);

    EXPECT_EQ("Key", TextOf(seek.GetEqualitySegments()[1]));
    EXPECT_EQ("key", TextOf(copy->GetEqualitySegments()[1]));
    EXPECT_EQ("<none>", TextOf(copy->GetEqualitySegments()[0])) << "a column never set stays without value";
    // Only the values are copied. The clone refers to the same index, and its range to the same
    // column type, so the index has to outlive clones as well.
    EXPECT_EQ(&m_index, &copy->GetIndexMetadata());
    const DSIExtColumnRangeCondition* copiedRange = copy->GetLastColumnCondition().GetAsColumnRange();
    EXPECT_EQ(10, IntegerOf(copiedRange->GetMinimumSegment()));
    EXPECT_EQ(20, IntegerOf(copiedRange->GetMaximumSegment()));
    EXPECT_EQ(DSIEXT_ENDPOINT_EXCLUSIVE, copiedRange->GetMaximumType());
    EXPECT_EQ(&TypeOf(2), &copiedRange->GetColumnType());
}
} // namespace
} // namespace ZEVO_UNITY_ID
