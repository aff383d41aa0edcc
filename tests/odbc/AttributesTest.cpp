// Attribute stores: values written into application buffers by type, values read from the
// application's arguments, listeners, and the environment's store with its version-first rule,
// the driver-manager encoding code and the attributes the data store keeps.
#include "odbc/Attributes.h"
#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Handles/DSIEnvironment.h"
#include "odbc/EnvironmentAttributes.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/korva_wstring.h"

#include "ODBCTestSupport.h"
#include "tests/dsi/DSITestSupport.h"

#include <gtest/gtest.h>

#include <sqlext.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Korva::ODBC;
using namespace Korva::ODBCTest;
using Korva::Support::AttributeData;
using Korva::Support::AttributeType;
using Korva::Support::ErrorException;
using Korva::Support::korva_wstring;

namespace
{
// Buffers are filled with this byte before a call, so that a write past the expected end shows as
// a changed byte.
const unsigned char GUARD = 0xCC;

// ODBC passes integer attributes inside the pointer argument. The signed parameter keeps negative
// values intact: -7 becomes a pointer whose bits read back as -7.
void* IntAsPointer(std::intptr_t in_value)
{
    return reinterpret_cast<void*>(in_value);
}

struct ExtractCase
{
    const char* m_name;
    // A factory and not a finished object, because the parameters are built when the suite is
    // registered. Each test run makes its own value and owns it.
    std::function<AttributeData*()> m_make;
    // Gives both the expected content and, through its size, the expected length.
    std::vector<unsigned char> m_bytes;
};

class ExtractAttrDataTest : public ::testing::TestWithParam<ExtractCase>
{
protected:
    ExtractAttrDataTest() : m_platform(Korva::Support::ENC_UTF16_LE) {}
    PlatformScope m_platform;
};

// Copies the value's memory as it lies on the host, so the expected bytes follow the host's own
// byte order and pointer width.
template <typename T> std::vector<unsigned char> Bytes(T in_value)
{
    std::vector<unsigned char> bytes(sizeof(T));
    std::memcpy(bytes.data(), &in_value, sizeof(T));
    return bytes;
}

// Integers fill their own width, whatever buffer length the application gave, and report it.
TEST_P(ExtractAttrDataTest, WritesItsWidthAndLength)
{
    std::unique_ptr<AttributeData> data(GetParam().m_make());
    // 0 and 1 are too small for every type in the table and 100 is larger than the real buffer.
    // The result must be the same for all three, since the width comes from the type alone.
    for (SQLINTEGER bufferLength : {0, 1, 100})
    {
        // Larger than the widest value, so the guard byte just after the value is always inside
        // the array.
        unsigned char buffer[32];
        std::memset(buffer, GUARD, sizeof(buffer));
        SQLINTEGER length = -99;
        // The diagnostics argument is null because an integer is not cut and so needs no warning.
        Attributes::ExtractAttrData(nullptr, data.get(), bufferLength, buffer, &length);
        const std::vector<unsigned char>& expected = GetParam().m_bytes;
        EXPECT_EQ(static_cast<SQLINTEGER>(expected.size()), length);
        EXPECT_EQ(0, std::memcmp(expected.data(), buffer, expected.size()));
        EXPECT_EQ(GUARD, buffer[expected.size()]);
    }
    // Without a buffer only the length is given.
    SQLINTEGER length = -99;
    Attributes::ExtractAttrData(nullptr, data.get(), 0, nullptr, &length);
    EXPECT_EQ(static_cast<SQLINTEGER>(GetParam().m_bytes.size()), length);
}

// The last argument names each case after m_name, so the names must be unique and made of letters,
// digits or underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(
    Types, ExtractAttrDataTest,
    ::testing::Values(
        ExtractCase{"Int32", [] { return AttributeData::MakeNewInt32AttributeData(-5); },
                    Bytes<std::int32_t>(-5)},
        ExtractCase{"UInt32", [] { return AttributeData::MakeNewUInt32AttributeData(0xFFFFFFFEu); },
                    Bytes<std::uint32_t>(0xFFFFFFFEu)},
        ExtractCase{"Int16", [] { return AttributeData::MakeNewInt16AttributeData(-2); },
                    Bytes<std::int16_t>(-2)},
        ExtractCase{"UInt16", [] { return AttributeData::MakeNewUInt16AttributeData(65000); },
                    Bytes<std::uint16_t>(65000)},
        // Pointers and native integers keep the host's pointer width (SQLLEN/SQLULEN attributes).
        ExtractCase{"IntNative", [] { return AttributeData::MakeNewIntNativeAttributeData(-3); },
                    Bytes<std::intptr_t>(-3)},
        ExtractCase{"UIntNative",
                    [] {
                        // All eight bytes differ, so a value cut to 32 bits or written in the
                        // wrong order cannot match by chance.
                        return AttributeData::MakeNewUIntNativeAttributeData(
                            std::uintptr_t(0x1122334455667788ull));
                    },
                    Bytes<std::uintptr_t>(std::uintptr_t(0x1122334455667788ull))},
        ExtractCase{"Pointer", [] { return AttributeData::MakeNewPointerAttributeData(0xABCDEF); },
                    Bytes<void*>(reinterpret_cast<void*>(0xABCDEF))}),
    [](const ::testing::TestParamInfo<ExtractCase>& in_info) { return std::string(in_info.param.m_name); });

class TextAttributeTest : public ::testing::Test
{
protected:
    TextAttributeTest()
        : m_platform(Korva::Support::ENC_UTF16_LE), m_diagnostics(&m_source, korva_wstring(), korva_wstring())
    {
        std::memset(m_buffer, GUARD, sizeof(m_buffer));
    }

    // Order matters here: m_diagnostics is built with the address of m_source, so the source must
    // be declared first. It is then also destroyed last of the two.
    PlatformScope m_platform;
    TableMessageSource m_source;
    DiagManager m_diagnostics;
    unsigned char m_buffer[32];
};

// Text is written in the driver-manager encoding with lengths in bytes, cut with a warning.
TEST_F(TextAttributeTest, TextIsWrittenInBytesAndCutWithAWarning)
{
    // The string made with new is handed over to the attribute value; nothing in the test deletes
    // it.
    std::unique_ptr<AttributeData> data(
        AttributeData::MakeNewWStringAttributeData(new korva_wstring("catalog")));
    SQLINTEGER length = 0;
    Attributes::ExtractAttrData(&m_diagnostics, data.get(), 32, m_buffer, &length);
    // Seven characters of two bytes each; the terminator is not counted.
    EXPECT_EQ(14, length);
    EXPECT_EQ("catalog", ReadUnits(m_buffer, 2, 16));
    EXPECT_FALSE(m_diagnostics.HasWarningRecords());

    // The first call left text in the buffer, with the fifth character starting at byte 8. Without
    // this refill the guard check below would fail even for a correct write.
    std::memset(m_buffer, GUARD, sizeof(m_buffer));
    // Eight bytes hold four UTF-16 units, which is three characters and the terminator: "cat". The
    // reported length stays at 14, the size of the whole text, so that the application can tell
    // how much it needs.
    Attributes::ExtractAttrData(&m_diagnostics, data.get(), 8, m_buffer, &length);
    EXPECT_EQ(14, length);
    EXPECT_EQ("cat", ReadUnits(m_buffer, 2, 4));
    EXPECT_EQ(GUARD, m_buffer[8]);
    // No warning existed after the first call, so this one comes from the cut.
    EXPECT_TRUE(m_diagnostics.HasWarningRecords());
}

TEST_F(TextAttributeTest, TextValueWithoutAStringReadsEmpty)
{
    std::unique_ptr<AttributeData> data(AttributeData::MakeNewWStringAttributeData(nullptr));
    SQLINTEGER length = -1;
    Attributes::ExtractAttrData(&m_diagnostics, data.get(), 8, m_buffer, &length);
    EXPECT_EQ(0, length);
    // The buffer was filled with the guard byte, so a zero here proves that a terminator was
    // written and the buffer not just skipped.
    EXPECT_EQ(0, m_buffer[0]);
}

struct MakeCase
{
    const char* m_name;
    void* m_value;
    AttributeType m_type;
    // Each type has its own getter on AttributeData, so the row brings the check along with the
    // value.
    std::function<void(const AttributeData&)> m_check;
};

class MakeNewAttrDataTest : public ::testing::TestWithParam<MakeCase>
{
protected:
    MakeNewAttrDataTest() : m_platform(Korva::Support::ENC_UTF16_LE) {}
    PlatformScope m_platform;
};

// Integer attributes arrive in the pointer argument itself.
TEST_P(MakeNewAttrDataTest, ReadsTheValueFromThePointer)
{
    std::unique_ptr<AttributeData> data(
        Attributes::MakeNewAttrData(GetParam().m_value, GetParam().m_type, 0));
    // ASSERT and not EXPECT: the check that follows calls the getter of the expected type, which
    // makes sense only if the value has that type.
    ASSERT_EQ(GetParam().m_type, data->GetType());
    GetParam().m_check(*data);
}

// The 16-bit rows put extra bits above the value to show that only the low half counts: 0x1234FFFE
// gives 0xFFFE, which is -2 as a signed number, and 0x12345678 gives 0x5678. The native rows use
// numbers that do not fit into 32 bits, so a narrowing on the way would change them.
INSTANTIATE_TEST_SUITE_P(
    Types, MakeNewAttrDataTest,
    ::testing::Values(MakeCase{"Int32", IntAsPointer(-7), Korva::Support::ATTR_INT32,
                               [](const AttributeData& d) { EXPECT_EQ(-7, d.GetInt32Value()); }},
                      MakeCase{"UInt32", IntAsPointer(0xFFFFFFFF), Korva::Support::ATTR_UINT32,
                               [](const AttributeData& d) { EXPECT_EQ(0xFFFFFFFFu, d.GetUInt32Value()); }},
                      MakeCase{"Int16LowBits", IntAsPointer(0x1234FFFE), Korva::Support::ATTR_INT16,
                               [](const AttributeData& d) { EXPECT_EQ(-2, d.GetInt16Value()); }},
                      MakeCase{"UInt16LowBits", IntAsPointer(0x12345678), Korva::Support::ATTR_UINT16,
                               [](const AttributeData& d) { EXPECT_EQ(0x5678, d.GetUInt16Value()); }},
                      MakeCase{"IntNative", IntAsPointer(-123456789012LL), Korva::Support::ATTR_INT_NATIVE,
                               [](const AttributeData& d)
                               { EXPECT_EQ(-123456789012LL, d.GetIntNativeValue()); }},
                      MakeCase{"UIntNative", IntAsPointer(123456789012LL), Korva::Support::ATTR_UINT_NATIVE,
                               [](const AttributeData& d)
                               { EXPECT_EQ(123456789012ULL, d.GetUIntNativeValue()); }},
                      MakeCase{"Pointer", IntAsPointer(0x7000), Korva::Support::ATTR_POINTER,
                               [](const AttributeData& d) { EXPECT_EQ(0x7000u, d.GetPointerValue()); }}),
    [](const ::testing::TestParamInfo<MakeCase>& in_info) { return std::string(in_info.param.m_name); });

TEST(MakeNewAttrDataTextTest, TextWithItsLengthInBytes)
{
    PlatformScope platform(Korva::Support::ENC_UTF16_LE);
    const char16_t text[] = u"abcd";
    // SQL_NTS makes the reader look for the terminator itself. The const_cast is needed only
    // because ODBC passes values as a plain void pointer.
    std::unique_ptr<AttributeData> whole(
        Attributes::MakeNewAttrData(const_cast<char16_t*>(text), Korva::Support::ATTR_WSTRING, SQL_NTS));
    EXPECT_EQ("abcd", whole->GetWStringValue()->GetAsUTF8());
    // The length counts bytes: 4 bytes are two UTF-16 units, hence "ab" and not "abcd".
    std::unique_ptr<AttributeData> part(
        Attributes::MakeNewAttrData(const_cast<char16_t*>(text), Korva::Support::ATTR_WSTRING, 4));
    EXPECT_EQ("ab", part->GetWStringValue()->GetAsUTF8());
    // Length 0 with a real pointer gives an empty string that still has a buffer, while a null
    // pointer gives a string without one. Callers can thus tell an empty text from an absent one.
    std::unique_ptr<AttributeData> empty(
        Attributes::MakeNewAttrData(const_cast<char16_t*>(text), Korva::Support::ATTR_WSTRING, 0));
    EXPECT_EQ(0, empty->GetWStringValue()->GetLength());
    EXPECT_NE(nullptr, empty->GetWStringValue()->GetConstBuffer());
    std::unique_ptr<AttributeData> null(
        Attributes::MakeNewAttrData(nullptr, Korva::Support::ATTR_WSTRING, SQL_NTS));
    EXPECT_EQ(nullptr, null->GetWStringValue()->GetConstBuffer());
}

TEST(MakeNewAttrDataTextTest, UnknownTypeIsRefused)
{
    try
    {
        // The delete frees the value should the call wrongly return one; FAIL then reports it.
        delete Attributes::MakeNewAttrData(nullptr, static_cast<AttributeType>(1), 0);
        FAIL() << "type 1 accepted";
    }
    catch (const ErrorException& e)
    {
        EXPECT_EQ(Korva::Support::DIAG_HY000, e.GetStateKey());
        EXPECT_EQ(1, e.GetComponentId());
        EXPECT_EQ("AttrTypeNotSupported", e.GetMessageKeyOrText().GetAsUTF8());
    }
}

// Records every change it is told about.
class RecordingListener : public IAttributeChangedListener
{
public:
    struct Change
    {
        korva_int32 m_attribute;
        void* m_value;
        korva_int32 m_length;
        int m_listener;
        // EXPECT_EQ on two vectors of changes needs this. The value is compared as a pointer and
        // is not followed.
        bool operator==(const Change& in_other) const
        {
            return (m_attribute == in_other.m_attribute) && (m_value == in_other.m_value) &&
                   (m_length == in_other.m_length) && (m_listener == in_other.m_listener);
        }
    };

    RecordingListener(std::vector<Change>& io_changes, int in_id) : m_changes(io_changes), m_id(in_id) {}

    void AttributeChanged(korva_int32 in_attribute, void* in_value, korva_int32 in_length) override
    {
        m_changes.push_back(Change{in_attribute, in_value, in_length, m_id});
    }

private:
    // Held by reference, so the list must outlive the listener.
    std::vector<Change>& m_changes;
    int m_id;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. It prints listener and attribute only: two changes that differ just in value or length
// look the same in a failure message.
void PrintTo(const RecordingListener::Change& in_change, std::ostream* out_stream)
{
    *out_stream << in_change.m_listener << ":" << in_change.m_attribute;
}

// A data-store environment with the base's properties.
class StoreEnvironment : public Korva::DSI::DSIEnvironment
{
public:
    StoreEnvironment() : DSIEnvironment(nullptr) {}
    // These tests open no connection, so null is enough. Overriding one overload hides the others
    // of that name in the base, and the using-declaration below makes them visible again.
    Korva::DSI::IConnection* CreateConnection() override { return nullptr; }
    using DSIEnvironment::CreateConnection;
};

class EnvironmentAttributesTest : public ::testing::Test
{
protected:
    EnvironmentAttributesTest()
        : m_platform(Korva::Support::ENC_UTF16_LE),
          m_diagnostics(&m_source, korva_wstring(), korva_wstring()),
          m_store(nullptr, &m_diagnostics, &m_dsiEnvironment, &m_log)
    {
        // Gives the diagnostics a known starting form, so a later true from Is2x must come from
        // setting the version.
        m_diagnostics.SetIs2x(false);
    }

    // Goes through the ordinary SetAttribute, so it also writes to the log, notifies listeners and
    // switches the diagnostics form.
    void SetVersion(std::intptr_t in_version)
    {
        m_store.SetAttribute(SQL_ATTR_ODBC_VERSION, IntAsPointer(in_version), 0);
    }

    // Reads through the overload that writes into an application buffer and checks the 4-byte
    // length on the way. The buffer length is 0 because integers ignore it. Exceptions pass
    // through to the caller, which the error helpers below rely on.
    korva_int32 ReadInt32(korva_int32 in_attribute)
    {
        korva_int32 value = -1;
        SQLINTEGER length = 0;
        m_store.GetAttribute(in_attribute, &value, 0, &length);
        EXPECT_EQ(4, length);
        return value;
    }

    // Passes only if the call throws an ErrorException with HY010, the expected key and component
    // 1. Any exception of an unrelated type leaves the helper and fails the test through
    // GoogleTest.
    void ExpectFunctionSequenceError(const std::function<void()>& in_call)
    {
        try
        {
            in_call();
            ADD_FAILURE() << "accepted before the version was set";
        }
        catch (const NoDataException&)
        {
            ADD_FAILURE() << "no data instead of a sequence error";
        }
        catch (const ErrorException& e)
        {
            EXPECT_EQ(Korva::Support::DIAG_HY010, e.GetStateKey());
            EXPECT_EQ("FuncSeqErr", e.GetMessageKeyOrText().GetAsUTF8());
            EXPECT_EQ(1, e.GetComponentId());
        }
    }

    // Unlike the sequence check, this one accepts a single exception class and compares just the
    // message key.
    void ExpectInternalError(const std::function<void()>& in_call, const char* in_key)
    {
        try
        {
            in_call();
            ADD_FAILURE() << "accepted";
        }
        catch (const ODBCInternalException& e)
        {
            EXPECT_EQ(in_key, e.GetMessageKeyOrText().GetAsUTF8());
        }
    }

    PlatformScope m_platform;
    TableMessageSource m_source;
    DiagManager m_diagnostics;
    StoreEnvironment m_dsiEnvironment;
    Korva::DSITest::RecordingLogger m_log;
    // Declared last because its constructor takes the addresses of the diagnostics, the
    // environment and the log. They are therefore ready before it and destroyed after it.
    EnvironmentAttributes m_store;
};

TEST_F(EnvironmentAttributesTest, VersionFirst)
{
    // Only the version can be read before it is set: the data store's default, 3.
    EXPECT_EQ(SQL_OV_ODBC3, ReadInt32(SQL_ATTR_ODBC_VERSION));
    // 999 is in the list on purpose: the version is tested before the id is looked up, so even an
    // unknown attribute gives a sequence error here. After the version is set, reading the same id
    // throws NoDataException instead (see RefusedAttributes).
    for (korva_int32 attribute :
         {korva_int32(SQL_ATTR_CONNECTION_POOLING), korva_int32(SQL_ATTR_CP_MATCH),
          korva_int32(SQL_ATTR_OUTPUT_NTS), SQL_ATTR_DRIVER_MANAGER_ENCODING, korva_int32(999)})
    {
        // Three ways in are covered: reading into a buffer, reading the stored value object, and
        // setting.
        ExpectFunctionSequenceError([&] { ReadInt32(attribute); });
        ExpectFunctionSequenceError([&] { m_store.GetAttribute(attribute); });
        ExpectFunctionSequenceError([&] { m_store.SetAttribute(attribute, IntAsPointer(1), 0); });
    }
    // A refused set leaves the flag clear.
    ExpectFunctionSequenceError([&] { ReadInt32(SQL_ATTR_CONNECTION_POOLING); });

    SetVersion(SQL_OV_ODBC3_80);
    EXPECT_EQ(SQL_OV_ODBC3_80, ReadInt32(SQL_ATTR_ODBC_VERSION));
    // ODBC defines these constants as unsigned, so the cast avoids comparing signed with unsigned.
    EXPECT_EQ(SQL_CP_OFF, static_cast<SQLUINTEGER>(ReadInt32(SQL_ATTR_CONNECTION_POOLING)));
    EXPECT_EQ(SQL_CP_STRICT_MATCH, static_cast<SQLUINTEGER>(ReadInt32(SQL_ATTR_CP_MATCH)));
    EXPECT_EQ(SQL_TRUE, ReadInt32(SQL_ATTR_OUTPUT_NTS));
}

// ODBC 2 SQLSTATEs exactly when the version is 2.
TEST_F(EnvironmentAttributesTest, VersionSwitchesTheDiagnosticsForm)
{
    // 2 comes twice, the second time after other versions, to prove that the form switches back as
    // well as away. 0 is stored like the rest and counts as not 2.
    for (std::intptr_t version : {2, 3, 380, 2, 0})
    {
        SetVersion(version);
        EXPECT_EQ(2 == version, m_diagnostics.Is2x()) << version;
        EXPECT_EQ(version, ReadInt32(SQL_ATTR_ODBC_VERSION));
    }
}

TEST_F(EnvironmentAttributesTest, KeptValuesAreSetAndRead)
{
    SetVersion(SQL_OV_ODBC3);
    m_store.SetAttribute(SQL_ATTR_CONNECTION_POOLING, IntAsPointer(SQL_CP_ONE_PER_HENV), 0);
    EXPECT_EQ(SQL_CP_ONE_PER_HENV, static_cast<SQLUINTEGER>(ReadInt32(SQL_ATTR_CONNECTION_POOLING)));
    // The value was given as a bare pointer; the store's own knowledge of the attribute makes it a
    // 32-bit unsigned one.
    EXPECT_EQ(Korva::Support::ATTR_UINT32, m_store.GetAttribute(SQL_ATTR_CONNECTION_POOLING)->GetType());
    // No range is tested here.
    m_store.SetAttribute(SQL_ATTR_CP_MATCH, IntAsPointer(77), 0);
    EXPECT_EQ(77, ReadInt32(SQL_ATTR_CP_MATCH));
}

TEST_F(EnvironmentAttributesTest, RefusedAttributes)
{
    SetVersion(SQL_OV_ODBC3);
    // This attribute can be read but not set, and the refusal carries the same key as for the
    // unknown id 999.
    ExpectInternalError([&] { m_store.SetAttribute(SQL_ATTR_DRIVER_MANAGER_ENCODING, IntAsPointer(3), 0); },
                        "CannotFindAttrType");
    ExpectInternalError([&] { m_store.SetAttribute(999, IntAsPointer(3), 0); }, "CannotFindAttrType");
    // Reading and setting an unknown id fail differently: no data for the read, an internal error
    // for the set.
    EXPECT_THROW(ReadInt32(999), NoDataException);
    // The data store refuses to turn null-terminated output off; the old value stays.
    EXPECT_THROW(m_store.SetAttribute(SQL_ATTR_OUTPUT_NTS, IntAsPointer(SQL_FALSE), 0), ErrorException);
    EXPECT_EQ(SQL_TRUE, ReadInt32(SQL_ATTR_OUTPUT_NTS));
    m_store.SetAttribute(SQL_ATTR_OUTPUT_NTS, IntAsPointer(SQL_TRUE), 0);
    EXPECT_EQ(SQL_TRUE, ReadInt32(SQL_ATTR_OUTPUT_NTS));
}

TEST_F(EnvironmentAttributesTest, SetLogsItsEntranceAtTrace)
{
    SetVersion(SQL_OV_ODBC3);
    // ASSERT, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(m_log.m_lines.empty());
    EXPECT_EQ("SetAttribute", m_log.m_lines.back().m_function);
}

TEST_F(EnvironmentAttributesTest, ListenersHearEveryAcceptedChangeOnce)
{
    std::vector<RecordingListener::Change> changes;
    RecordingListener first(changes, 1);
    RecordingListener second(changes, 2);
    RecordingListener stranger(changes, 3);
    m_store.RegisterListener(&first);
    m_store.RegisterListener(&second);
    // Registering a second time must not lead to a second call, and removing a listener that was
    // never registered must do nothing.
    m_store.RegisterListener(&first);
    m_store.UnregisterListener(&stranger);

    // Refused, as the version is not set yet. The expected list below starts with the version
    // change, so a refused set must not reach the listeners.
    EXPECT_THROW(m_store.SetAttribute(SQL_ATTR_CP_MATCH, IntAsPointer(1), 4), ErrorException);
    SetVersion(SQL_OV_ODBC3);
    m_store.SetAttribute(SQL_ATTR_CP_MATCH, IntAsPointer(1), 4);
    using Change = RecordingListener::Change;
    // For each change the listeners are called in the order of their registration, with the
    // pointer and length exactly as they were passed: 0 from SetVersion, 4 from the direct call.
    EXPECT_EQ((std::vector<Change>{Change{SQL_ATTR_ODBC_VERSION, IntAsPointer(3), 0, 1},
                                   Change{SQL_ATTR_ODBC_VERSION, IntAsPointer(3), 0, 2},
                                   Change{SQL_ATTR_CP_MATCH, IntAsPointer(1), 4, 1},
                                   Change{SQL_ATTR_CP_MATCH, IntAsPointer(1), 4, 2}}),
              changes);

    changes.clear();
    // One removal is enough even though this listener was registered twice; only the second one
    // hears the next change.
    m_store.UnregisterListener(&first);
    m_store.SetAttribute(SQL_ATTR_CP_MATCH, IntAsPointer(0), 4);
    EXPECT_EQ((std::vector<Change>{Change{SQL_ATTR_CP_MATCH, IntAsPointer(0), 4, 2}}), changes);
}

// One store can listen to another: a change set on the first is set on the second.
TEST_F(EnvironmentAttributesTest, StoreListensToStore)
{
    DiagManager otherDiagnostics(&m_source, korva_wstring(), korva_wstring());
    StoreEnvironment otherEnvironment;
    // Has its own diagnostics and environment, so whatever changes in them can only have come
    // through the listener call. It runs without a logger.
    EnvironmentAttributes other(nullptr, &otherDiagnostics, &otherEnvironment, nullptr);
    // Must come before the version is set. The other store applies the version-first rule too, and
    // would refuse the pooling change if it had missed the version.
    m_store.RegisterListener(&other);
    SetVersion(SQL_OV_ODBC2);
    EXPECT_TRUE(otherDiagnostics.Is2x());
    m_store.SetAttribute(SQL_ATTR_CONNECTION_POOLING, IntAsPointer(SQL_CP_ONE_PER_DRIVER), 0);
    EXPECT_EQ(SQL_CP_ONE_PER_DRIVER, other.GetAttribute(SQL_ATTR_CONNECTION_POOLING)->GetUInt32Value());
}

struct EncodingCase
{
    Korva::Support::EncodingType m_encoding;
    korva_int32 m_code;
};

class DriverManagerEncodingTest : public ::testing::TestWithParam<EncodingCase>
{
};

// The code is taken from the driver-manager encoding when the store is made.
TEST_P(DriverManagerEncodingTest, ReportsTheEncodingCode)
{
    // Has to exist before the store is built, because the store takes the code in its constructor.
    PlatformScope platform(GetParam().m_encoding);
    TableMessageSource source;
    DiagManager diagnostics(&source, korva_wstring(), korva_wstring());
    StoreEnvironment environment;
    EnvironmentAttributes store(nullptr, &diagnostics, &environment, nullptr);
    store.SetAttribute(SQL_ATTR_ODBC_VERSION, IntAsPointer(SQL_OV_ODBC3), 0);
    // 99 is none of the expected codes, so a read that writes nothing cannot pass.
    korva_uint32 code = 99;
    SQLINTEGER length = 0;
    store.GetAttribute(SQL_ATTR_DRIVER_MANAGER_ENCODING, &code, 0, &length);
    EXPECT_EQ(static_cast<korva_uint32>(GetParam().m_code), code);
    EXPECT_EQ(4, length);
}

// Byte order plays no part: both UTF-16 forms give 1 and both UTF-32 forms give 3.
INSTANTIATE_TEST_SUITE_P(Encodings, DriverManagerEncodingTest,
                         ::testing::Values(EncodingCase{Korva::Support::ENC_UTF8, 2},
                                           EncodingCase{Korva::Support::ENC_UTF16_LE, 1},
                                           EncodingCase{Korva::Support::ENC_UTF16_BE, 1},
                                           EncodingCase{Korva::Support::ENC_UTF32_LE, 3},
                                           EncodingCase{Korva::Support::ENC_UTF32_BE, 3},
                                           EncodingCase{Korva::Support::ENC_LATIN1, 0}));
} // namespace
