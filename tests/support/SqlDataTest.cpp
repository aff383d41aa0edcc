// SQL value holders: where their bytes live, how an owned buffer grows, attached buffers,
// the misuse that throws, and the one-shot conversion from an application value.
#include "RecordingWarningListener.h"
#include "TestConverterFactory.h"
#include "TypeSingletons.h"

#include "support/AutoPtr.h"
#include "support/InvalidOperationException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/SqlVarLengthAttachedType.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include <cstring>
#include <string>

using namespace Korva::Support;

namespace
{
// Fixture for the value holder tests. Varchar reaches the metadata factory through its s_instance,
// so SetUp has to install the type singletons before a test body builds a holder. The metadata
// sits in a fixture member and therefore outlives the holders, which are locals of the test
// bodies.
class SqlDataHolders : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }

    // A VARCHAR description of the declared length, owned by the fixture.
    SqlTypeMetadata* Varchar(korva_uint32 in_length, TDWBufferOwnership in_ownership = TDW_BUFFER_OWNED)
    {
        m_metadata.Attach(SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            SQL_VARCHAR, false, in_ownership));
        // The length has to be set before a holder is built on the metadata, since the holder's
        // first capacity follows from it: a declared 10 gives 10 bytes, a declared 1000 gives 256.
        m_metadata->SetLengthOrIntervalPrecision(in_length);
        // The pointer is borrowed: m_metadata stays the owner, so a caller must not delete it.
        return m_metadata.Get();
    }

    AutoPtr<SqlTypeMetadata> m_metadata;
};

// Checks an InvalidOperation error's operation and source parameters.
void ExpectInvalidOperation(const InvalidOperationException& in_error, const char* in_operation,
                            const char* in_source)
{
    EXPECT_EQ("InvalidOperation", in_error.GetMessageKeyOrText().GetAsUTF8());
    // The size is asserted because the lines below index the parameters. A failed ASSERT returns
    // from this helper only; the calling test goes on.
    ASSERT_EQ(3u, in_error.GetMessageParams().size());
    EXPECT_EQ(in_operation, in_error.GetMessageParams()[0].GetAsUTF8());
    EXPECT_EQ(in_source, in_error.GetMessageParams()[1].GetAsUTF8());
    // The third parameter is just required to hold some text, so its wording can change without
    // breaking these tests.
    EXPECT_FALSE(in_error.GetMessageParams()[2].GetAsUTF8().empty());
}

TEST_F(SqlDataHolders, NewValueIsEmptyAndNotNull)
{
    SqlVarLengthOwnedType value(Varchar(10));
    EXPECT_EQ(m_metadata.Get(), value.GetMetadata());
    // The declared length of 10 reserves room but does not count as content. An empty value and a
    // null value are separate states.
    EXPECT_EQ(0u, value.GetLength());
    EXPECT_EQ(0u, value.GetConvertedLength());
    EXPECT_FALSE(value.IsNull());
}

// Each step sets a length and expects the capacity and whether the bytes written before it survive.
TEST_F(SqlDataHolders, OwnedBufferGrowth)
{
    // Expected state after one SetLength call. The steps of a case run on the same holder, so each
    // starts from the capacity the previous one left.
    struct Step
    {
        korva_uint32 length;
        korva_uint32 capacity;
        bool keepsBytes;
    };
    // The rows fit one growth pattern. Below 65536 the capacity doubles until the length fits: 10
    // grows to 20 for 11 bytes, and 20 doubles up to 81920 for 65535. Larger requests get their
    // exact size, as 65537 does. A shorter length leaves the capacity alone, so 100 after 70000
    // keeps 70000.
    struct
    {
        korva_uint32 declared;
        korva_uint32 initialCapacity;
        std::vector<Step> steps;
    } cases[] = {
        {1000, 256, {{300, 512, false}, {70000, 70000, false}, {100, 70000, true}, {70000, 70000, true}}},
        {0, 0, {{1, 1, false}, {3, 4, false}, {4, 4, true}, {0, 4, true}}},
        {10, 10, {{10, 10, true}, {11, 20, false}, {65535, 81920, false}, {65536, 81920, true}}},
        {256, 256, {{65536, 65536, false}, {65537, 65537, false}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.declared);
        SqlVarLengthOwnedType value(Varchar(c.declared));
        EXPECT_EQ(c.initialCapacity, value.GetCapacity());
        // A capacity of 0 goes with a null buffer, which is why the marking below is guarded.
        EXPECT_EQ(0 == c.initialCapacity, nullptr == value.GetBuffer());
        for (const Step& step : c.steps)
        {
            SCOPED_TRACE(step.length);
            // Mark the bytes that are there before the change.
            korva_uint32 marked = std::min<korva_uint32>(value.GetCapacity(), 4);
            if (0 < marked)
            {
                // The mark differs from the 0x11 that ends each step, so bytes filled by an
                // earlier step cannot pass for marked ones that survived.
                std::memset(value.GetBuffer(), 0x5A, marked);
            }
            void* before = value.GetBuffer();
            value.SetLength(step.length);
            EXPECT_EQ(step.length, value.GetLength());
            EXPECT_EQ(step.capacity, value.GetCapacity());
            // Survival is judged by the address: keepsBytes means that SetLength left the same
            // buffer in place.
            EXPECT_EQ(step.keepsBytes, before == value.GetBuffer());
            if (step.keepsBytes && (0 < marked))
            {
                EXPECT_EQ(0x5A, static_cast<unsigned char*>(value.GetBuffer())[marked - 1]);
            }
            // The whole length is writable.
            if (0 < step.length)
            {
                std::memset(value.GetBuffer(), 0x11, step.length);
            }
        }
    }
}

TEST_F(SqlDataHolders, OwnedBufferRefusesAttach)
{
    SqlVarLengthOwnedType value(Varchar(10));
    char bytes[4] = {};
    try
    {
        value.AttachBuffer(bytes, 4);
        // Reached only when nothing was thrown; FAIL records the failure and leaves the test.
        FAIL() << "attached";
    }
    catch (const InvalidOperationException& e)
    {
        ExpectInvalidOperation(e, "AttachBuffer", "TypedDataWrapper/SqlVarLengthOwnedType");
    }
    // The refused attach must leave the value as it was, not half changed to the 4 bytes offered.
    EXPECT_EQ(0u, value.GetLength());
}

TEST_F(SqlDataHolders, AttachedBuffer)
{
    SqlVarLengthAttachedType value(Varchar(10, TDW_BUFFER_ATTACHED));
    EXPECT_EQ(nullptr, value.GetBuffer());
    EXPECT_EQ(0u, value.GetLength());

    // SetLength throws even with the current length.
    try
    {
        value.SetLength(0);
        FAIL() << "length set";
    }
    catch (const InvalidOperationException& e)
    {
        ExpectInvalidOperation(e, "SetLength", "TypedDataWrapper/SqlVarLengthAttachedType");
    }

    char bytes[] = "hello";
    // The array has 6 bytes with its terminator; the length of 5 leaves the terminator out.
    value.AttachBuffer(bytes, 5);
    // Equal addresses show that the holder points at the caller's array and did not copy it.
    EXPECT_EQ(static_cast<void*>(bytes), value.GetBuffer());
    EXPECT_EQ(5u, value.GetLength());

    char other[] = "xy";
    value.AttachBuffer(other, 2);
    EXPECT_EQ(static_cast<void*>(other), value.GetBuffer());
    EXPECT_EQ(2u, value.GetLength());
    // The second attach swaps the pointer and must not write "xy" into the array attached before.
    EXPECT_STREQ("hello", bytes);
    EXPECT_THROW(value.SetLength(2), InvalidOperationException);
}

TEST_F(SqlDataHolders, FixedHolderKeepsItsLength)
{
    AutoPtr<SqlTypeMetadata> metadata(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(SQL_DOUBLE, false,
                                                                                        TDW_BUFFER_OWNED));
    SqlFixedLengthType<double> value(metadata.Get());
    EXPECT_EQ(8u, value.GetLength());
    // A fixed holder ignores the requested length without throwing, unlike the attached holder
    // above, and stays at the 8 bytes of a double.
    value.SetLength(3);
    EXPECT_EQ(8u, value.GetLength());
    *static_cast<double*>(value.GetBuffer()) = 2.5;
    EXPECT_EQ(2.5, *static_cast<double*>(value.GetBuffer()));

    double other = 1.0;
    try
    {
        value.AttachBuffer(&other, 8);
        FAIL() << "attached";
    }
    catch (const InvalidOperationException& e)
    {
        // The source reported here is SqlData and not the fixed holder's own name, so the expected
        // text differs from that of the owned holder.
        ExpectInvalidOperation(e, "AttachBuffer", "TypedDataWrapper/SqlData");
    }
    EXPECT_NE(static_cast<void*>(&other), value.GetBuffer());
}

TEST_F(SqlDataHolders, AssignmentThrows)
{
    SqlVarLengthOwnedType left(Varchar(10));
    SqlVarLengthOwnedType right(Varchar(10));
    // The reference makes SqlData the static type of the left side, so the assignment is looked up
    // in SqlData and not in the derived holder.
    SqlData& target = left;
    try
    {
        target = right;
        FAIL() << "assigned";
    }
    catch (const InvalidOperationException& e)
    {
        ExpectInvalidOperation(e, "operator=", "TypedDataWrapper/SqlData");
    }
}

class SqlDataConvert : public SqlDataHolders
{
protected:
    void SetUp() override
    {
        SqlDataHolders::SetUp();
        // The live count is static and shared by the tests of the process, so a count left by an
        // earlier test would spoil the checks for 0.
        TestConverter::s_live = 0;
    }

    ScopedTestConverterFactory m_factory;
    RecordingWarningListener m_listener;
};

TEST_F(SqlDataConvert, CleanConversionFillsTheValue)
{
    SqlCData source(SQL_C_CHAR);
    // A declared length of 0 starts without a buffer, so the conversion has to make room for the
    // 11 bytes itself.
    SqlVarLengthOwnedType target(Varchar(0));
    m_factory->m_text = "hello world";
    target.Convert(source, &m_listener);
    EXPECT_EQ(&m_listener, m_factory->m_lastListener);
    EXPECT_EQ(11u, target.GetLength());
    EXPECT_EQ(11u, target.GetConvertedLength());
    // The string is built from pointer and length, so the check does not depend on a terminator.
    EXPECT_EQ("hello world", std::string(static_cast<char*>(target.GetBuffer()), target.GetLength()));
    EXPECT_TRUE(m_listener.m_warnings.empty());
    EXPECT_EQ(0, TestConverter::s_live);
}

TEST_F(SqlDataConvert, WarningIsPostedAndTheValueStands)
{
    SqlCData source(SQL_C_CHAR);
    SqlVarLengthOwnedType target(Varchar(0));
    m_factory->m_code = CONV_STRING_RIGHT_TRUNCATION_WARNING;
    target.Convert(source, &m_listener);
    ASSERT_EQ(1u, m_listener.m_warnings.size());
    EXPECT_EQ(DIAG_01004, m_listener.m_warnings[0].m_state);
    EXPECT_EQ("TestKey", m_listener.m_warnings[0].m_key);
    // The converted bytes are kept although a warning was posted; a warning does not undo the
    // conversion.
    EXPECT_EQ(3u, target.GetLength());
    EXPECT_EQ(0, TestConverter::s_live);
}

// The converter (and the result, which the sanitizer run checks) is freed when the error is thrown.
TEST_F(SqlDataConvert, ErrorIsThrownAndTheConverterFreed)
{
    SqlCData source(SQL_C_CHAR);
    SqlVarLengthOwnedType target(Varchar(0));
    m_factory->m_code = CONV_NUMERIC_OUT_OF_RANGE;
    try
    {
        target.Convert(source, &m_listener);
        FAIL() << "no error";
    }
    catch (const ErrorException& e)
    {
        EXPECT_EQ(DIAG_22003, e.GetStateKey());
        EXPECT_EQ("TestKey", e.GetMessageKeyOrText().GetAsUTF8());
    }
    EXPECT_EQ(0, TestConverter::s_live);
    // An error travels by exception alone and is not posted to the listener as well.
    EXPECT_TRUE(m_listener.m_warnings.empty());
}

TEST_F(SqlDataConvert, NullSource)
{
    SqlCData source(SQL_C_CHAR);
    SqlVarLengthOwnedType target(Varchar(0));
    m_factory->m_null = true;
    target.Convert(source, &m_listener);
    EXPECT_TRUE(target.IsNull());
    // Null comes with length 0, so old or partial content is not reported as data.
    EXPECT_EQ(0u, target.GetLength());
}
} // namespace
