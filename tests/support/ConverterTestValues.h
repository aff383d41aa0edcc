// Values for the generic converters' tests: SQL numbers held inline, application buffers with
// guard bytes around the bound value, and a check of a conversion result's fields.
#ifndef ZEVO_TESTS_SUPPORT_CONVERTERTESTVALUES_H
#define ZEVO_TESTS_SUPPORT_CONVERTERTESTVALUES_H

#include "TypeSingletons.h"

#include "support/AutoPtr.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include <cstring>
#include <memory>
#include <string>

typedef std::unique_ptr<Korva::Support::ConversionResult> Result;

// A SQL type description owned by the test.
inline Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata> MakeSqlMetadata(korva_int16 in_sqlType,
                                                                                bool in_unsigned = false)
{
    using namespace Korva::Support;
    InstallTypeSingletons();
    return AutoPtr<SqlTypeMetadata>(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, in_unsigned, TDW_BUFFER_OWNED));
}

// One SQL value of the converter argument T, held inline. The SQL type only matters to the
// converters that read an encoding.
template <typename T> class SqlNumber
{
public:
    typedef typename Korva::Support::ConverterStorage<T>::type Value;

    explicit SqlNumber(Value in_value = Value(), korva_int16 in_sqlType = SQL_INTEGER)
        : m_metadata(MakeSqlMetadata(in_sqlType)), m_data(m_metadata.Get())
    {
        Set(in_value);
    }

    void Set(Value in_value) { std::memcpy(m_data.GetBuffer(), &in_value, sizeof(Value)); }
    Value Get() { return Korva::Support::ReadValue<T>(m_data); }
    Korva::Support::SqlData& Data() { return m_data; }

private:
    Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata> m_metadata;
    Korva::Support::SqlFixedLengthType<Value> m_data;
};

// A SQL character value with an owned buffer.
class SqlText
{
public:
    explicit SqlText(korva_int16 in_sqlType = SQL_VARCHAR)
        : m_metadata(MakeSqlMetadata(in_sqlType)), m_data(m_metadata.Get())
    {
    }

    void SetBytes(const std::string& in_bytes)
    {
        m_data.SetLength(static_cast<korva_uint32>(in_bytes.size()));
        if (!in_bytes.empty())
        {
            std::memcpy(m_data.GetBuffer(), in_bytes.data(), in_bytes.size());
        }
    }
    std::string Bytes() { return std::string(static_cast<char*>(m_data.GetBuffer()), m_data.GetLength()); }
    Korva::Support::SqlTypeMetadata* Metadata() { return m_metadata.Get(); }
    Korva::Support::SqlData& Data() { return m_data; }

private:
    Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata> m_metadata;
    Korva::Support::SqlVarLengthOwnedType m_data;
};

// An application buffer of 128 guard bytes (0xAB) bound at an offset.
class AppValue
{
public:
    static constexpr unsigned char GUARD = 0xAB;

    // The C type defaults need the type singletons, also when a test runs alone.
    explicit AppValue(korva_int16 in_cType, korva_uint32 in_offset = 0)
        : m_data((InstallTypeSingletons(), in_cType))
    {
        std::memset(m_bytes, GUARD, sizeof(m_bytes));
        m_data.SetBuffer(m_bytes);
        m_data.SetOffset(in_offset);
        m_data.GetMetadata()->SetBufferLength(sizeof(m_bytes) - in_offset);
    }

    template <typename T> void Set(typename Korva::Support::ConverterStorage<T>::type in_value)
    {
        Korva::Support::WriteValue<T>(m_data, in_value);
    }
    template <typename T> typename Korva::Support::ConverterStorage<T>::type Get()
    {
        return Korva::Support::ReadValue<T>(m_data);
    }
    void SetText(const std::string& in_text)
    {
        std::memcpy(Korva::Support::ValueAddress(m_data), in_text.data(), in_text.size());
        m_data.SetDataLength(static_cast<korva_uint32>(in_text.size()));
    }
    std::string Bytes(size_t in_count)
    {
        return std::string(static_cast<char*>(Korva::Support::ValueAddress(m_data)), in_count);
    }
    unsigned char* Raw() { return m_bytes; }
    Korva::Support::SqlCData& Data() { return m_data; }

private:
    unsigned char m_bytes[128];
    Korva::Support::SqlCData m_data;
};

// The result codes ExpectResult takes: CLEAN asks for a clean conversion, the others are
// TypeConversionResult values.
inline constexpr int CLEAN = -1;
inline constexpr int IDV = Korva::Support::CONV_INVALID_DATETIME_VALUE;
inline constexpr int DFO = Korva::Support::CONV_DATETIME_FIELD_OVERFLOW;
inline constexpr int OOR = Korva::Support::CONV_NUMERIC_OUT_OF_RANGE;
inline constexpr int TRUNC = Korva::Support::CONV_STRING_RIGHT_TRUNCATION_WARNING;
inline constexpr int TRUNC_ERR = Korva::Support::CONV_STRING_RIGHT_TRUNCATION_ERROR;
inline constexpr int FT = Korva::Support::CONV_FRACTIONAL_TRUNCATION;
inline constexpr int ICV = Korva::Support::CONV_INVALID_CHAR_VALUE_FOR_CAST;

// in_code < 0: the conversion must be clean.
inline void ExpectResult(const Result& in_result, int in_code, int in_overflow = 2, int in_fraction = 2,
                         const char* in_key = nullptr)
{
    using namespace Korva::Support;
    if (in_code < 0)
    {
        EXPECT_EQ(nullptr, in_result.get()) << "unexpected " << in_result->GetMessageKey().GetAsUTF8();
        return;
    }
    ASSERT_NE(nullptr, in_result.get());
    EXPECT_EQ(in_code, static_cast<int>(in_result->GetConversionResult()));
    EXPECT_EQ(in_overflow, static_cast<int>(in_result->GetOverflowSpecifier()));
    EXPECT_EQ(in_fraction, static_cast<int>(in_result->GetFractionalTruncationSpecifier()));
    EXPECT_EQ(3, in_result->GetComponentId());
    EXPECT_FALSE(in_result->GetFlag());
    if (nullptr != in_key)
    {
        EXPECT_EQ(in_key, in_result->GetMessageKey().GetAsUTF8());
    }
}

#endif
