// Shared by the scalar converter tests: process-wide switches set for one test, a fixture that
// runs a test once in the C locale and once in a decimal-comma locale, SQL exact and datetime
// values held inline, and wide-text helpers.
#ifndef KORVA_TESTS_SUPPORT_SCALARCONVERTERTESTHELPERS_H
#define KORVA_TESTS_SUPPORT_SCALARCONVERTERTESTHELPERS_H

#include "ConverterTestText.h"
#include "ConverterTestValues.h"
#include "ScopedSetting.h"
#include "TestPlatform.h"

#include "support/EncodingInfo.h"
#include "support/InvalidOperationException.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/korva_wstring.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

// Runs each test under the locale named by the parameter; the floating-point texts must not follow
// it (German writes a decimal comma).
class LocaleTest : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        m_old = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(nullptr, std::setlocale(LC_ALL, GetParam()))
            << "locale " << GetParam() << " is not installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_old.c_str()); }

private:
    ScopedTestPlatform m_platform;
    std::string m_old;
};

#define SCALAR_LOCALES testing::Values("C", "de_DE.UTF-8")

// A SQL NUMERIC value of the given precision and scale, held inline.
class SqlExact
{
public:
    SqlExact(korva_int16 in_precision, korva_int16 in_scale, const char* in_text = "0")
        : m_metadata(MakeSqlMetadata(SQL_NUMERIC)), m_data(m_metadata.Get())
    {
        m_metadata->SetPrecision(in_precision);
        m_metadata->SetScale(in_scale);
        Set(in_text);
    }

    void Set(const char* in_text) { Value() = Korva::Support::TDWExactNumericType(in_text, true); }
    Korva::Support::TDWExactNumericType& Value()
    {
        return *static_cast<Korva::Support::TDWExactNumericType*>(m_data.GetBuffer());
    }
    std::string Text() { return Value().ToString(false); }
    Korva::Support::SqlData& Data() { return m_data; }

private:
    Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata> m_metadata;
    Korva::Support::SqlFixedLengthType<Korva::Support::TDWExactNumericType> m_data;
};

// A SQL datetime value of type V with a fractional precision, held inline.
template <typename V> class SqlDatetime
{
public:
    explicit SqlDatetime(korva_int16 in_sqlType, korva_int16 in_precision = 0)
        : m_metadata(MakeSqlMetadata(in_sqlType)), m_data(m_metadata.Get())
    {
        if (SQL_TYPE_DATE != in_sqlType)
        {
            m_metadata->SetPrecision(in_precision);
        }
    }
    V& Value() { return *static_cast<V*>(m_data.GetBuffer()); }
    Korva::Support::SqlData& Data() { return m_data; }

private:
    Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata> m_metadata;
    Korva::Support::SqlFixedLengthType<V> m_data;
};

// ASCII text as code units of a wide encoding, each character in its unit's low-order byte.
inline std::string WideBytes(const std::string& in_text, Korva::Support::EncodingType in_encoding)
{
    using namespace Korva::Support;
    const int unit = EncodingInfo::GetNumBytesInCodeUnit(in_encoding);
    const bool bigEndian = (ENC_UTF16_BE == in_encoding) || (ENC_UTF32_BE == in_encoding);
    std::string bytes;
    for (char c : in_text)
    {
        for (int i = 0; i < unit; ++i)
        {
            const bool low = bigEndian ? (unit - 1 == i) : (0 == i);
            bytes.push_back(low ? c : '\0');
        }
    }
    return bytes;
}

// The parameters of the InvalidOperation error that in_call throws; empty when it throws none.
inline std::vector<std::string> InvalidOperationParameters(const std::function<void()>& in_call)
{
    try
    {
        in_call();
    }
    catch (const Korva::Support::InvalidOperationException& e)
    {
        std::vector<std::string> parameters;
        EXPECT_EQ("InvalidOperation", e.GetMessageKeyOrText().GetAsUTF8());
        for (const Korva::Support::korva_wstring& p : e.GetMessageParams())
        {
            parameters.push_back(p.GetAsUTF8());
        }
        return parameters;
    }
    return {};
}

// A wrong-direction overload throws with "Convert", its family's source path and a line number.
inline void ExpectNotServed(const std::function<void()>& in_call, const char* in_path)
{
    const std::vector<std::string> parameters = InvalidOperationParameters(in_call);
    ASSERT_EQ(3u, parameters.size());
    EXPECT_EQ("Convert", parameters[0]);
    EXPECT_EQ(in_path, parameters[1]);
    EXPECT_FALSE(parameters[2].empty());
    EXPECT_EQ(std::string::npos, parameters[2].find_first_not_of("0123456789"));
}

#endif
