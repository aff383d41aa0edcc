#include "ErrorExpect.h"

#include "sqlengine/DSIExtAttachedKeyBuffer.h"
#include "sqlengine/DSIExtFixedLengthKeyBuffer.h"
#include "sqlengine/DSIExtVarLengthKeyBuffer.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::AutoPtr;
using Korva::Support::SingletonWrapperT;

namespace
{
// Only borrows the bytes. They must live until SetValue has copied them, and for an attached
// buffer as long as that buffer is read.
DSIExtKeySegment Segment(const void* in_bytes, korva_uint32 in_length)
{
    DSIExtKeySegment segment;
    segment.m_value = in_bytes;
    segment.m_length = in_length;
    return segment;
}

std::string Bytes(const DSIExtKeyBuffer& in_buffer)
{
    const DSIExtKeySegment& segment = in_buffer.GetSegment();
    // The null pointer marks a missing value, not the length, so a value of length 0 with a valid
    // pointer would read as an empty string.
    return segment.m_value == nullptr
               ? "<none>"
               : std::string(static_cast<const char*>(segment.m_value), segment.m_length);
}

TEST(DSIExtKeyBufferTest, VariableBufferKeepsExactlyTheLastValue)
{
    DSIExtVarLengthKeyBuffer buffer;
    EXPECT_EQ("<none>", Bytes(buffer));
    EXPECT_TRUE(buffer.IsOwning());
    buffer.SetValue(Segment("0123456789", 10));
    // Kept only to compare addresses: the array made for ten bytes has room for the four that
    // follow.
    const void* array = buffer.GetSegment().m_value;
    buffer.SetValue(Segment("abcd", 4));
    EXPECT_EQ("abcd", Bytes(buffer));
    EXPECT_EQ(array, buffer.GetSegment().m_value) << "a shorter value reuses the array";
    AutoPtr<DSIExtKeyBuffer> clone = buffer.Clone();
    EXPECT_EQ("abcd", Bytes(*clone));
    EXPECT_NE(buffer.GetSegment().m_value, clone->GetSegment().m_value);

    // A default segment clears the buffer, which then reports a null pointer and length 0. A clone
    // of it is empty as well.
    buffer.SetValue(DSIExtKeySegment());
    EXPECT_EQ("<none>", Bytes(buffer));
    EXPECT_EQ(0u, buffer.GetSegment().m_length);
    // The clone is a temporary that ends with this statement; Bytes returns a copy, so the
    // comparison does not depend on it.
    EXPECT_EQ("<none>", Bytes(*buffer.Clone()));
}

TEST(DSIExtKeyBufferTest, AttachedBufferFollowsItsBytesButItsCloneDoesNot)
{
    char bytes[] = "key";
    DSIExtAttachedKeyBuffer buffer;
    EXPECT_FALSE(buffer.IsOwning());
    buffer.SetValue(Segment(bytes, 3));
    AutoPtr<DSIExtKeyBuffer> clone = buffer.Clone();
    // Written after the clone was made: the attached buffer still points here and reads "Key",
    // while the clone owns its copy and keeps "key".
    bytes[0] = 'K';
    EXPECT_EQ("Key", Bytes(buffer));
    EXPECT_EQ("key", Bytes(*clone));
    EXPECT_TRUE(clone->IsOwning());
    // Without a pointer the length must become 0, whatever the segment says, here 3.
    buffer.SetValue(Segment(nullptr, 3));
    EXPECT_EQ(0u, buffer.GetSegment().m_length);
}

TEST(DSIExtKeyBufferTest, FixedBufferCopiesTheWholeRecord)
{
    Korva::Support::TDWDaySecondInterval interval;
    interval.Day = 3;
    interval.Hour = 4;
    interval.Minute = 5;
    interval.Second = 6;
    interval.Fraction = 789;
    DSIExtFixedLengthKeyBuffer<Korva::Support::TDWDaySecondInterval> buffer;
    buffer.SetValue(Segment(&interval, sizeof(interval)));
    // Changing the source after SetValue shows that the buffer holds a copy: it and the clone made
    // next must both still give 6.
    interval.Second = 0;
    AutoPtr<DSIExtKeyBuffer> clone = buffer.Clone();
    for (const DSIExtKeyBuffer* held : std::vector<const DSIExtKeyBuffer*>{&buffer, clone.Get()})
    {
        const auto* value =
            static_cast<const Korva::Support::TDWDaySecondInterval*>(held->GetSegment().m_value);
        EXPECT_EQ(sizeof(interval), held->GetSegment().m_length);
        EXPECT_EQ(6u, value->Second);
        EXPECT_EQ(789u, value->Fraction);
    }
    buffer.SetValue(DSIExtKeySegment());
    EXPECT_EQ("<none>", Bytes(buffer));
    EXPECT_EQ("<none>", Bytes(*buffer.Clone()));
}

class DSIExtCreateBufferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The singletons outlive a single test, so they are installed only where none exists.
        // Replacing one would pull it away from code that already uses it.
        if (SingletonWrapperT<Korva::Support::SqlDataTypeUtilities>::s_instance == nullptr)
        {
            SingletonWrapperT<Korva::Support::SqlDataTypeUtilities>::SetInstance(
                new Korva::Support::SqlDataTypeUtilities());
        }
        if (SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance == nullptr)
        {
            SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::SetInstance(
                new Korva::Support::SqlTypeMetadataFactory());
        }
    }

    AutoPtr<DSIExtKeyBuffer> Create(korva_int16 in_sqlType, bool in_isUnsigned, bool in_isOwning)
    {
        // The metadata is freed when Create returns, so a buffer must take what it needs from it
        // while it is being made.
        AutoPtr<Korva::Support::SqlTypeMetadata> type(
            SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                in_sqlType, in_isUnsigned, Korva::Support::TDW_BUFFER_OWNED));
        return DSIExtKeyBuffer::CreateBuffer(*type, in_isOwning);
    }
};

TEST_F(DSIExtCreateBufferTest, TypeChoosesTheBuffer)
{
    struct Case
    {
        korva_int16 m_sqlType;
        bool m_isUnsigned;
        bool m_isOwning;
        // Checks the concrete class behind the base pointer. The lambdas capture nothing and
        // therefore convert to a plain function pointer.
        bool (*m_isExpected)(DSIExtKeyBuffer*);
    };
    // For fixed-length types the ownership flag does not change the class: type 4 gets a fixed
    // buffer either way, and its sign picks korva_uint32 or korva_int32. For character types it
    // matters: 12 with ownership gets a variable buffer, -9 without it an attached one.
    const std::vector<Case> cases = {
        {4, true, true,
         [](DSIExtKeyBuffer* b)
         { return dynamic_cast<DSIExtFixedLengthKeyBuffer<korva_uint32>*>(b) != nullptr; }},
        {4, false, false,
         [](DSIExtKeyBuffer* b)
         { return dynamic_cast<DSIExtFixedLengthKeyBuffer<korva_int32>*>(b) != nullptr; }},
        {-7, false, true,
         [](DSIExtKeyBuffer* b)
         { return dynamic_cast<DSIExtFixedLengthKeyBuffer<korva_uint8>*>(b) != nullptr; }},
        {-6, false, true,
         [](DSIExtKeyBuffer* b)
         { return dynamic_cast<DSIExtFixedLengthKeyBuffer<korva_int8>*>(b) != nullptr; }},
        {8, false, true,
         [](DSIExtKeyBuffer* b) { return dynamic_cast<DSIExtFixedLengthKeyBuffer<double>*>(b) != nullptr; }},
        {7, false, true,
         [](DSIExtKeyBuffer* b) { return dynamic_cast<DSIExtFixedLengthKeyBuffer<float>*>(b) != nullptr; }},
        {12, false, true,
         [](DSIExtKeyBuffer* b) { return dynamic_cast<DSIExtVarLengthKeyBuffer*>(b) != nullptr; }},
        {-9, false, false,
         [](DSIExtKeyBuffer* b) { return dynamic_cast<DSIExtAttachedKeyBuffer*>(b) != nullptr; }},
        {-3, false, true,
         [](DSIExtKeyBuffer* b) { return dynamic_cast<DSIExtVarLengthKeyBuffer*>(b) != nullptr; }},
    };
    for (const Case& c : cases)
    {
        AutoPtr<DSIExtKeyBuffer> buffer = Create(c.m_sqlType, c.m_isUnsigned, c.m_isOwning);
        EXPECT_TRUE(c.m_isExpected(buffer.Get())) << c.m_sqlType << (c.m_isUnsigned ? " unsigned" : "");
    }
}

TEST_F(DSIExtCreateBufferTest, GuidHasNoKeyBuffer)
{
    // Create is expected to throw, and Run turns the exception into a key and parameters that can
    // be compared.
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { Create(-11, false, true); });
    EXPECT_EQ("SQLTypeNotSupported", raised.m_key);
    // Stops the test before index 1 is read from a shorter list.
    ASSERT_EQ(2u, raised.m_params.size());
    EXPECT_EQ("-11", raised.m_params[1]);
}
} // namespace
} // namespace ZEVO_UNITY_ID
