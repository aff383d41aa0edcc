// What the descriptor tests share: the process-wide services a descriptor reaches (type
// singletons, a platform whose ODBC strings are UTF-16 like SQLWCHAR), a message source that
// answers every key with the key itself, and a reader of a handle's diagnostic records.
#ifndef ZEVO_TESTS_ODBC_DESCRIPTORTESTSUPPORT_H
#define ZEVO_TESTS_ODBC_DESCRIPTORTESTSUPPORT_H

#include "odbc/CallFrame.h"
#include "odbc/Descriptors/Descriptor.h"
#include "odbc/Descriptors/ExplicitAppDescriptor.h"
#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/Descriptors/ImplRowDescriptor.h"
#include "odbc/Descriptors/ImplicitAppDescriptor.h"
#include "support/IMessageSource.h"
#include "support/Platform.h"
#include "support/korva_wstring.h"
#include "tests/support/TypeSingletons.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace DescTest
{
// Runs a handle's part of one call (in_call(frame)) in a frame of its own, which reports what
// escapes it as an export's frame does.
template <typename Call> SQLRETURN Framed(Call&& in_call)
{
    return Korva::ODBC::CallFrame::RunNested(in_call);
}

using Korva::Support::korva_wstring;

// Every key's text is the key itself, so a record shows which key was raised.
class KeyMessageSource : public Korva::Support::IMessageSource
{
public:
    void LoadMessage(const std::string&, const korva_wstring& in_key, korva_int32,
                     korva_wstring& out_text) override
    {
        out_text = in_key;
    }

    void LoadMessage(const std::string&, const korva_wstring& in_key, korva_int32, korva_wstring& out_text,
                     korva_int32& out_native) override
    {
        out_text = in_key;
        out_native = 1;
    }

    void LoadMessage(const std::string&, const korva_wstring& in_key, korva_int32,
                     const std::vector<korva_wstring>&, korva_wstring& out_text) override
    {
        out_text = in_key;
    }

    void LoadMessage(const std::string&, const korva_wstring& in_key, korva_int32,
                     const std::vector<korva_wstring>&, korva_wstring& out_text,
                     korva_int32& out_native) override
    {
        out_text = in_key;
        out_native = 1;
    }
};

inline KeyMessageSource* Messages()
{
    static KeyMessageSource source;
    return &source;
}

// Type singletons and a UTF-16 platform, as the driver sets them up at load. The platform
// lives for the whole process: deleting it would release ICU data other tests still use.
inline void InstallDescriptorServices()
{
    InstallTypeSingletons();
    static Korva::Support::Platform* platform = []()
    {
        Korva::Support::korva_wstring::s_driverManagerEncoding = Korva::Support::ENC_UTF16_LE;
        Korva::Support::Platform* made = new Korva::Support::Platform(false);
        made->GetODBCStringConverter();
        return made;
    }();
    Korva::Support::korva_wstring::s_driverManagerEncoding = Korva::Support::ENC_UTF16_LE;
    Korva::Support::Platform::s_platform = platform;
}

// SQLWCHAR text of a test literal, terminated.
inline std::vector<SQLWCHAR> Wide(const std::string& in_text)
{
    std::vector<SQLWCHAR> text(in_text.begin(), in_text.end());
    text.push_back(0);
    return text;
}

inline std::string Narrow(const SQLWCHAR* in_text, std::size_t in_count)
{
    std::string text;
    for (std::size_t i = 0; (i < in_count) && (0 != in_text[i]); ++i)
    {
        text.push_back(static_cast<char>(in_text[i]));
    }
    return text;
}

struct DiagRecordText
{
    std::string m_state;
    std::string m_key;
};

// The handle's current records, SQLSTATE and text (the key, with KeyMessageSource).
inline std::vector<DiagRecordText> ReadDiagnostics(Korva::ODBC::Descriptor& in_descriptor)
{
    std::vector<DiagRecordText> records;
    for (SQLSMALLINT number = 1;; ++number)
    {
        SQLWCHAR state[6] = {0};
        SQLWCHAR text[256] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLRETURN rc =
            in_descriptor.GetDiagManager()->SQLGetDiagRecW(number, state, &native, text, 256, &length);
        if (!SQL_SUCCEEDED(rc))
        {
            break;
        }
        records.push_back({Narrow(state, 6), Narrow(text, 256)});
    }
    return records;
}

// "STATE key" of the only record, or a description of what is there instead.
inline std::string OnlyDiagnostic(Korva::ODBC::Descriptor& in_descriptor)
{
    std::vector<DiagRecordText> records = ReadDiagnostics(in_descriptor);
    if (1 != records.size())
    {
        return std::to_string(records.size()) + " records";
    }
    return records[0].m_state + " " + records[0].m_key;
}
enum Kind
{
    KIND_APD,
    KIND_ARD,
    KIND_EXPLICIT,
    KIND_IPD,
    KIND_IRD
};

inline const char* KindName(Kind in_kind)
{
    switch (in_kind)
    {
    case KIND_APD:
        return "APD";
    case KIND_ARD:
        return "ARD";
    case KIND_EXPLICIT:
        return "explicit";
    case KIND_IPD:
        return "IPD";
    case KIND_IRD:
        return "IRD";
    }
    return "?";
}

// A descriptor of the kind with a fresh handle value; no connection or statement behind it.
inline std::unique_ptr<Korva::ODBC::Descriptor> MakeDescriptor(Kind in_kind)
{
    using namespace Korva::ODBC;
    static std::uintptr_t s_nextHandle = 0x1000;
    SQLHANDLE handle = reinterpret_cast<SQLHANDLE>(s_nextHandle += 0x10);
    std::unique_ptr<Descriptor> descriptor;
    switch (in_kind)
    {
    case KIND_APD:
        descriptor = std::make_unique<ImplicitAppDescriptor>(handle, Messages(), nullptr, false, nullptr);
        break;
    case KIND_ARD:
        descriptor = std::make_unique<ImplicitAppDescriptor>(handle, Messages(), nullptr, true, nullptr);
        break;
    case KIND_EXPLICIT:
        descriptor = std::make_unique<ExplicitAppDescriptor>(handle, Messages(), nullptr, nullptr);
        break;
    case KIND_IPD:
        descriptor = std::make_unique<ImplParamDescriptor>(handle, Messages(), nullptr, nullptr);
        break;
    case KIND_IRD:
        descriptor = std::make_unique<ImplRowDescriptor>(handle, Messages(), nullptr, nullptr);
        break;
    }
    // As an ODBC 3 application's statement or connection would set it.
    descriptor->GetDiagManager()->SetIs2x(false);
    return descriptor;
}

// Integer values travel inside the pointer argument of SQLSetDescField.
inline SQLPOINTER IntArg(SQLLEN in_value)
{
    return reinterpret_cast<SQLPOINTER>(in_value);
}

// The outcome of SQLSetDescFieldW: "OK" or the only diagnostic.
inline std::string SetOutcome(Korva::ODBC::Descriptor& in_descriptor, SQLSMALLINT in_record,
                              SQLSMALLINT in_field, SQLPOINTER in_value, SQLINTEGER in_length = 0)
{
    SQLRETURN rc = DescTest::Framed(
        [&](Korva::ODBC::CallFrame& f)
        { return in_descriptor.SQLSetDescFieldW(f, in_record, in_field, in_value, in_length); });
    if (SQL_SUCCESS == rc)
    {
        return "OK";
    }
    return std::to_string(rc) + " " + OnlyDiagnostic(in_descriptor);
}

// The outcome of SQLGetDescFieldW of a numeric or pointer field: "value/length", "NO_DATA" or
// the only diagnostic.
inline std::string GetOutcome(Korva::ODBC::Descriptor& in_descriptor, SQLSMALLINT in_record,
                              SQLSMALLINT in_field)
{
    unsigned char value[sizeof(SQLLEN)] = {0};
    SQLINTEGER length = -1;
    SQLRETURN rc = DescTest::Framed(
        [&](Korva::ODBC::CallFrame& f)
        { return in_descriptor.SQLGetDescFieldW(f, in_record, in_field, value, 0, &length); });
    if (SQL_NO_DATA == rc)
    {
        return ReadDiagnostics(in_descriptor).empty() ? "NO_DATA" : "NO_DATA with records";
    }
    if (SQL_SUCCESS != rc)
    {
        return std::to_string(rc) + " " + OnlyDiagnostic(in_descriptor);
    }
    SQLLEN shown = 0;
    if (2 == length)
    {
        SQLSMALLINT narrow = 0;
        std::memcpy(&narrow, value, sizeof(narrow));
        shown = narrow;
    }
    else if (4 == length)
    {
        SQLINTEGER narrow = 0;
        std::memcpy(&narrow, value, sizeof(narrow));
        shown = narrow;
    }
    else
    {
        std::memcpy(&shown, value, sizeof(shown));
    }
    return std::to_string(shown) + "/" + std::to_string(length);
}

// The outcome of SQLGetDescFieldW of a text field: "'text'/length in bytes" or as above.
inline std::string GetTextOutcome(Korva::ODBC::Descriptor& in_descriptor, SQLSMALLINT in_record,
                                  SQLSMALLINT in_field, SQLINTEGER in_bufferBytes = 128)
{
    SQLWCHAR text[64] = {0};
    SQLINTEGER length = -1;
    SQLRETURN rc = DescTest::Framed(
        [&](Korva::ODBC::CallFrame& f)
        { return in_descriptor.SQLGetDescFieldW(f, in_record, in_field, text, in_bufferBytes, &length); });
    if (SQL_NO_DATA == rc)
    {
        return "NO_DATA";
    }
    if (SQL_ERROR == rc)
    {
        return std::to_string(rc) + " " + OnlyDiagnostic(in_descriptor);
    }
    std::string shown = "'" + Narrow(text, 64) + "'/" + std::to_string(length);
    return (SQL_SUCCESS_WITH_INFO == rc) ? shown + " " + OnlyDiagnostic(in_descriptor) : shown;
}
} // namespace DescTest

#endif
