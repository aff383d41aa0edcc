// Application values: their fields across type changes, the pool that recycles them (last in,
// first out, reset on the way out), and the one-shot conversion from a SQL value.
#include "RecordingWarningListener.h"
#include "TestConverterFactory.h"
#include "TypeSingletons.h"

#include "support/InvalidArgumentException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlCDataPool.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include <string>
#include <thread>
#include <vector>

using namespace Korva::Support;

namespace
{
class SqlCDataFields : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }

    // Puts every field away from its reset value.
    static void Bind(SqlCData& io_value, void* in_buffer)
    {
        io_value.SetBuffer(in_buffer);
        io_value.SetDataLength(17);
        io_value.SetOffset(4);
        io_value.SetConvertedLength(9);
        io_value.SetNull(true);
    }

    // The fields a reset clears; the data length is kept.
    static void ExpectCleared(const SqlCData& in_value, korva_uint32 in_dataLength)
    {
        EXPECT_EQ(nullptr, in_value.GetBuffer());
        EXPECT_EQ(0, in_value.GetOffset());
        EXPECT_EQ(0u, in_value.GetConvertedLength());
        EXPECT_FALSE(in_value.IsNull());
        EXPECT_EQ(in_dataLength, in_value.GetDataLength());
    }

    char m_buffer[32] = "application bytes";
};

TEST_F(SqlCDataFields, NewValue)
{
    SqlCData value(SQL_C_SLONG);
    EXPECT_EQ(SQL_C_SLONG, value.GetMetadata()->GetSqlCType());
    EXPECT_EQ(TDW_SQL_C_SLONG, value.GetMetadata()->GetTDWType());
    ExpectCleared(value, 0);
}

TEST_F(SqlCDataFields, UnknownCTypeThrows)
{
    EXPECT_THROW(SqlCData value(12345), InvalidArgumentException);
}

TEST_F(SqlCDataFields, ClearAndDetachLeaveTheApplicationBuffer)
{
    SqlCData value(SQL_C_CHAR);
    Bind(value, m_buffer);
    value.DetachBuffer();
    EXPECT_EQ(nullptr, value.GetBuffer());
    EXPECT_EQ(4, value.GetOffset());
    EXPECT_EQ(9u, value.GetConvertedLength());
    EXPECT_TRUE(value.IsNull());

    Bind(value, m_buffer);
    value.ClearFields();
    ExpectCleared(value, 17);
    EXPECT_STREQ("application bytes", m_buffer);
}

TEST_F(SqlCDataFields, SetSqlCTypeResetsTheType)
{
    struct
    {
        short from;
        short to;
        TDWType toId;
    } cases[] = {{SQL_C_CHAR, SQL_C_CHAR, TDW_SQL_C_CHAR},
                 {SQL_C_DEFAULT, SQL_C_SLONG, TDW_SQL_C_SLONG},
                 {SQL_C_SLONG, SQL_C_WCHAR, TDW_SQL_C_WCHAR},
                 {SQL_C_NUMERIC, SQL_C_DOUBLE, TDW_SQL_C_DOUBLE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.to);
        SqlCData value(c.from);
        Bind(value, m_buffer);
        value.SetSqlCType(c.to);
        EXPECT_EQ(c.to, value.GetMetadata()->GetSqlCType());
        EXPECT_EQ(c.toId, value.GetMetadata()->GetTDWType());
        ExpectCleared(value, 17);

        // The same as a new value of that type.
        SqlCData fresh(c.to);
        EXPECT_EQ(fresh.GetMetadata()->IsFixedLength(), value.GetMetadata()->IsFixedLength());
        EXPECT_EQ(fresh.GetMetadata()->GetOctetLength(), value.GetMetadata()->GetOctetLength());
        EXPECT_EQ(fresh.GetMetadata()->IsCharacterType(), value.GetMetadata()->IsCharacterType());
        EXPECT_EQ(fresh.GetMetadata()->IsWideCharacterType(), value.GetMetadata()->IsWideCharacterType());
    }
}

class SqlCDataPoolTest : public SqlCDataFields
{
protected:
    SqlCDataPool m_pool;
};

TEST_F(SqlCDataPoolTest, EmptyPoolMakesANewValue)
{
    AutoPtr<SqlCData> value = m_pool.Get(SQL_C_DEFAULT);
    ASSERT_FALSE(value.IsNull());
    EXPECT_EQ(SQL_C_DEFAULT, value->GetMetadata()->GetSqlCType());
    EXPECT_EQ(0u, m_pool.GetFreeCount());
}

TEST_F(SqlCDataPoolTest, ReleasedValueComesBackReset)
{
    AutoPtr<SqlCData> value = m_pool.Get(SQL_C_CHAR);
    SqlCData* raw = value.Get();
    Bind(*value, m_buffer);
    m_pool.Release(value);
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(1u, m_pool.GetFreeCount());

    AutoPtr<SqlCData> again = m_pool.Get(SQL_C_SSHORT);
    EXPECT_EQ(raw, again.Get());
    EXPECT_EQ(SQL_C_SSHORT, again->GetMetadata()->GetSqlCType());
    ExpectCleared(*again, 17);
    EXPECT_EQ(0u, m_pool.GetFreeCount());
    EXPECT_STREQ("application bytes", m_buffer);
}

TEST_F(SqlCDataPoolTest, LastInFirstOut)
{
    AutoPtr<SqlCData> a = m_pool.Get(SQL_C_CHAR);
    AutoPtr<SqlCData> b = m_pool.Get(SQL_C_CHAR);
    SqlCData* rawA = a.Get();
    SqlCData* rawB = b.Get();
    m_pool.Release(a);
    m_pool.Release(b);
    AutoPtr<SqlCData> first = m_pool.Get(SQL_C_CHAR);
    AutoPtr<SqlCData> second = m_pool.Get(SQL_C_CHAR);
    EXPECT_EQ(rawB, first.Get());
    EXPECT_EQ(rawA, second.Get());
}

TEST_F(SqlCDataPoolTest, UnknownCTypeDeletesThePooledValue)
{
    AutoPtr<SqlCData> a = m_pool.Get(SQL_C_CHAR);
    AutoPtr<SqlCData> b = m_pool.Get(SQL_C_CHAR);
    SqlCData* rawA = a.Get();
    m_pool.Release(a);
    m_pool.Release(b);
    EXPECT_THROW(m_pool.Get(12345), InvalidArgumentException);
    EXPECT_EQ(1u, m_pool.GetFreeCount());
    EXPECT_EQ(rawA, m_pool.Get(SQL_C_CHAR).Get());

    // On an empty pool nothing is left behind either.
    EXPECT_THROW(m_pool.Get(12345), InvalidArgumentException);
    EXPECT_EQ(0u, m_pool.GetFreeCount());
}

TEST_F(SqlCDataPoolTest, ThreadsShareThePool)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [this]()
            {
                for (int i = 0; i < 200; ++i)
                {
                    AutoPtr<SqlCData> value = m_pool.Get((0 == i % 2) ? SQL_C_CHAR : SQL_C_SLONG);
                    value->SetNull(true);
                    m_pool.Release(value);
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_GE(4u, m_pool.GetFreeCount());
    EXPECT_LE(1u, m_pool.GetFreeCount());
}

TEST(SqlCDataProcessPool, MadeOnceOnFirstUse)
{
    SqlCDataPool::DestroyInstance();
    EXPECT_EQ(nullptr, SqlCDataPool::s_poolInstance);
    std::vector<SqlCDataPool*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&seen, t]() { seen[t] = &SqlCDataPool::GetInstance(); });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    for (SqlCDataPool* pool : seen)
    {
        EXPECT_EQ(SqlCDataPool::s_poolInstance, pool);
    }
    SqlCDataPool::DestroyInstance();
    EXPECT_EQ(nullptr, SqlCDataPool::s_poolInstance);
}

class SqlCDataConvert : public SqlCDataFields
{
protected:
    void SetUp() override
    {
        SqlCDataFields::SetUp();
        TestConverter::s_live = 0;
        m_metadata.Attach(SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            SQL_VARCHAR, false, TDW_BUFFER_OWNED));
        m_source.Attach(new SqlVarLengthOwnedType(m_metadata.Get()));
        // Made here: the C type defaults need the type singletons.
        m_target.Attach(new SqlCData(SQL_C_CHAR));
        m_target->GetMetadata()->SetBufferLength(sizeof(m_buffer) - 8);
        m_target->SetBuffer(m_buffer);
        m_target->SetOffset(8);
    }

    ScopedTestConverterFactory m_factory;
    RecordingWarningListener m_listener;
    AutoPtr<SqlTypeMetadata> m_metadata;
    AutoPtr<SqlData> m_source;
    AutoPtr<SqlCData> m_target;
};

TEST_F(SqlCDataConvert, WritesAtTheOffset)
{
    m_factory->m_text = "value";
    m_target->Convert(*m_source, &m_listener);
    EXPECT_EQ(&m_listener, m_factory->m_lastListener);
    EXPECT_EQ("applicatvalue", std::string(m_buffer, 13));
    EXPECT_EQ(5u, m_target->GetConvertedLength());
    EXPECT_FALSE(m_target->IsNull());
    EXPECT_EQ(0, TestConverter::s_live);
}

TEST_F(SqlCDataConvert, FractionalTruncationIsAWarning)
{
    m_factory->m_code = CONV_FRACTIONAL_TRUNCATION;
    m_target->Convert(*m_source, &m_listener);
    ASSERT_EQ(1u, m_listener.m_warnings.size());
    EXPECT_EQ(DIAG_01S07, m_listener.m_warnings[0].m_state);
    EXPECT_EQ(3u, m_target->GetConvertedLength());
    EXPECT_EQ(0, TestConverter::s_live);
}

TEST_F(SqlCDataConvert, ErrorIsThrownAndTheConverterFreed)
{
    m_factory->m_code = CONV_STRING_RIGHT_TRUNCATION_ERROR;
    try
    {
        m_target->Convert(*m_source, &m_listener);
        FAIL() << "no error";
    }
    catch (const ErrorException& e)
    {
        EXPECT_EQ(DIAG_22001, e.GetStateKey());
    }
    EXPECT_EQ(0, TestConverter::s_live);
}

TEST_F(SqlCDataConvert, NullSourceSetsOnlyTheFlag)
{
    m_factory->m_null = true;
    m_target->Convert(*m_source, &m_listener);
    EXPECT_TRUE(m_target->IsNull());
    EXPECT_EQ(0u, m_target->GetConvertedLength());
    EXPECT_STREQ("application bytes", m_buffer);
}
} // namespace
