/*
 * Converts text between SQLCHAR and SQLWCHAR buffers, sizes wide buffers, and looks up the value
 * type of an info type and the diagnostics of a handle. Both conversions pass through a
 * korva_wstring, filled and, on the way to wide text, emptied by the platform's string converter,
 * so Support::Platform::s_platform must be set before either is called. The two info look-ups scan
 * one constant table and so agree on which info types exist. The functions keep no state between
 * calls.
 */
#include "odbc/CInterfaceUtilities.h"

#include "odbc/Driver.h"
#include "odbc/Environment.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/HandleObjects.h"
#include "support/EncodingInfo.h"
#include "support/IODBCStringConverter.h"
#include "support/Platform.h"
#include "support/korva_wstring.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace Korva
{
namespace ODBC
{
using Support::AttributeType;
using Support::korva_wstring;

namespace
{
// Info types by value type; ranges are inclusive.
struct InfoRange
{
    SQLUSMALLINT m_first;
    SQLUSMALLINT m_last;
    AttributeType m_type;
};

// The ranges do not overlap, so the first match is the only one and their order is free; keep that
// when adding an entry. Together they cover 0 to 173, 10000 to 10005, and 10021 to 10022 without
// gaps. For example, 23 falls in {22, 24} and gives ATTR_UINT16, while 174 is in no range.
const InfoRange INFO_TYPES[] = {
    {2, 2, Support::ATTR_WSTRING},         {6, 7, Support::ATTR_WSTRING},
    {10, 11, Support::ATTR_WSTRING},       {13, 14, Support::ATTR_WSTRING},
    {16, 21, Support::ATTR_WSTRING},       {25, 25, Support::ATTR_WSTRING},
    {27, 27, Support::ATTR_WSTRING},       {29, 29, Support::ATTR_WSTRING},
    {36, 42, Support::ATTR_WSTRING},       {45, 45, Support::ATTR_WSTRING},
    {47, 47, Support::ATTR_WSTRING},       {73, 73, Support::ATTR_WSTRING},
    {77, 77, Support::ATTR_WSTRING},       {87, 87, Support::ATTR_WSTRING},
    {89, 90, Support::ATTR_WSTRING},       {94, 94, Support::ATTR_WSTRING},
    {103, 103, Support::ATTR_WSTRING},     {111, 111, Support::ATTR_WSTRING},
    {113, 113, Support::ATTR_WSTRING},     {171, 171, Support::ATTR_WSTRING},
    {10000, 10000, Support::ATTR_WSTRING}, {10002, 10004, Support::ATTR_WSTRING},

    {0, 1, Support::ATTR_UINT16},          {22, 24, Support::ATTR_UINT16},
    {28, 28, Support::ATTR_UINT16},        {30, 35, Support::ATTR_UINT16},
    {46, 46, Support::ATTR_UINT16},        {74, 75, Support::ATTR_UINT16},
    {84, 85, Support::ATTR_UINT16},        {88, 88, Support::ATTR_UINT16},
    {93, 93, Support::ATTR_UINT16},        {97, 101, Support::ATTR_UINT16},
    {106, 107, Support::ATTR_UINT16},      {114, 114, Support::ATTR_UINT16},
    {116, 116, Support::ATTR_UINT16},      {10005, 10005, Support::ATTR_UINT16},

    {26, 26, Support::ATTR_UINT32},        {44, 44, Support::ATTR_UINT32},
    {48, 72, Support::ATTR_UINT32},        {81, 82, Support::ATTR_UINT32},
    {91, 92, Support::ATTR_UINT32},        {95, 96, Support::ATTR_UINT32},
    {102, 102, Support::ATTR_UINT32},      {104, 105, Support::ATTR_UINT32},
    {108, 110, Support::ATTR_UINT32},      {112, 112, Support::ATTR_UINT32},
    {115, 115, Support::ATTR_UINT32},      {117, 134, Support::ATTR_UINT32},
    {136, 170, Support::ATTR_UINT32},      {172, 173, Support::ATTR_UINT32},
    {10001, 10001, Support::ATTR_UINT32},  {10021, 10022, Support::ATTR_UINT32},

    {8, 8, Support::ATTR_INT32},           {43, 43, Support::ATTR_INT32},
    {78, 80, Support::ATTR_INT32},         {83, 83, Support::ATTR_INT32},
    {86, 86, Support::ATTR_INT32},

    {9, 9, Support::ATTR_INT16},           {12, 12, Support::ATTR_INT16},
    {15, 15, Support::ATTR_INT16},

    {3, 5, Support::ATTR_UINT_NATIVE},     {76, 76, Support::ATTR_UINT_NATIVE},
    {135, 135, Support::ATTR_UINT_NATIVE},
};
} // namespace

korva_int32 CInterfaceUtilities::GetWideCapacity(korva_int64 in_characters, bool in_isLengthInBytes)
{
    const Support::EncodingType encoding = korva_wstring::s_driverManagerEncoding;
    // The factor is how much one character can grow. In UTF-16 that is 2 code units, or 4 once the
    // 2 bytes of each unit are counted, so 10 characters need 20 units or 40 bytes.
    korva_int64 factor = Support::EncodingInfo::GetMaxCodeUnitsInCodePoint(encoding);
    if (in_isLengthInBytes)
    {
        factor *= Support::EncodingInfo::GetNumBytesInCodeUnit(encoding);
    }
    // A negative count is taken as 0. No terminator is added, so a caller that wants room for one
    // includes it in in_characters.
    const korva_int64 capacity = (in_characters < 0 ? 0 : in_characters) * factor;
    // The clamp divides and multiplies by the factor so that the result stays a whole number of
    // worst-case characters. With a factor of 4, 600000000 characters would need 2400000000 and
    // give 2147483644 instead.
    return (capacity > INT32_MAX - 3) ? static_cast<korva_int32>((INT32_MAX - 3) / factor * factor)
                                      : static_cast<korva_int32>(capacity);
}

korva_int32 CInterfaceUtilities::ConvertSQLCHARBufferToSQLWCHARBuffer(const SQLCHAR* in_text,
                                                                      korva_int32 in_length, void* out_buffer,
                                                                      korva_int32 in_capacity,
                                                                      bool in_isLengthInBytes,
                                                                      bool& io_isTruncated)
{
    if (nullptr == in_text)
    {
        return 0;
    }
    korva_wstring text;
    Support::Platform::s_platform->GetODBCStringConverter()->ConvertSQLCHARCharsToWString(in_text, in_length,
                                                                                          true, text);
    // The converter reports into a local flag, and the caller's flag is only ever raised. One flag
    // can therefore gather the result of several conversions, and a later text that fits does not
    // hide an earlier one that was cut.
    bool isTruncated = false;
    korva_int32 written =
        Support::Platform::s_platform->GetODBCStringConverter()->ConvertWStringToSQLWCHARString(
            text, out_buffer, in_capacity, in_isLengthInBytes, isTruncated);
    if (isTruncated)
    {
        io_isTruncated = true;
    }
    return written;
}

void CInterfaceUtilities::ConvertSQLWCHARBufferToSQLCHARBuffer(const void* in_text, korva_int32 in_length,
                                                               SQLCHAR* out_buffer, korva_int32 in_outLength,
                                                               korva_int32* out_textLength,
                                                               bool in_isLengthInBytes, bool& out_isTruncated)
{
    if (nullptr == out_buffer)
    {
        return;
    }
    korva_wstring text;
    Support::Platform::s_platform->GetODBCStringConverter()->ConvertSQLWCHARCharsToWString(
        in_text, in_length, in_isLengthInBytes, text);
    const std::string bytes = text.GetAsPlatformString();
    const korva_int64 byteLength = static_cast<korva_int64>(bytes.size());
    if (nullptr != out_textLength)
    {
        *out_textLength = (byteLength > INT32_MAX) ? INT32_MAX : static_cast<korva_int32>(byteLength);
    }
    // The terminator counts towards the size needed. For a 5-byte text n is 6: a 6-byte buffer
    // takes it whole, while a 4-byte buffer sets n to 4 and receives 3 bytes and the NUL. Unlike
    // the other direction, the flag is assigned either way, so an earlier true is lost.
    korva_int64 n = byteLength + 1;
    if (n > in_outLength)
    {
        out_isTruncated = true;
        n = (in_outLength < 0) ? 0 : in_outLength;
    }
    else
    {
        out_isTruncated = false;
    }
    // With an output length of 0 or less nothing is written, not even the NUL. Without this test n
    // - 1 would be -1, which becomes a huge size_t in memcpy.
    if (0 != n)
    {
        std::memcpy(out_buffer, bytes.data(), static_cast<size_t>(n - 1));
        out_buffer[n - 1] = 0;
    }
}

bool CInterfaceUtilities::IsInfoTypeInTable(SQLUSMALLINT in_infoType)
{
    for (const InfoRange& range : INFO_TYPES)
    {
        if ((in_infoType >= range.m_first) && (in_infoType <= range.m_last))
        {
            return true;
        }
    }
    return false;
}

// Throws where IsInfoTypeInTable returns false, so a caller that wants to avoid the exception can
// ask that first.
AttributeType CInterfaceUtilities::GetInfoSqlType(SQLUSMALLINT in_infoType)
{
    for (const InfoRange& range : INFO_TYPES)
    {
        if ((in_infoType >= range.m_first) && (in_infoType <= range.m_last))
        {
            return range.m_type;
        }
    }
    throw ODBCInternalException(korva_wstring("InvalidGetInfoField"));
}

// Each handle type has its own look-up, and its result is tested before the diagnostics are
// fetched. in_driver must not be null for the four known types.
DiagManager* CInterfaceUtilities::GetDiagManager(Driver* in_driver, SQLSMALLINT in_handleType,
                                                 SQLHANDLE in_handle)
{
    switch (in_handleType)
    {
    case SQL_HANDLE_ENV:
    {
        Environment* environment = in_driver->GetEnvironment(in_handle);
        return (nullptr != environment) ? environment->GetDiagManager() : nullptr;
    }
    case SQL_HANDLE_DBC:
    {
        Connection* connection = in_driver->GetConnectionHandleMap().MapConnectionHandle(in_handle);
        return (nullptr != connection) ? HandleObjects::GetDiagManager(connection) : nullptr;
    }
    case SQL_HANDLE_STMT:
    {
        Statement* statement = in_driver->GetStatementHandleMap().MapStatementHandle(in_handle);
        return (nullptr != statement) ? HandleObjects::GetDiagManager(statement) : nullptr;
    }
    case SQL_HANDLE_DESC:
    {
        Descriptor* descriptor = in_driver->GetDescriptor(in_handle);
        return (nullptr != descriptor) ? HandleObjects::GetDiagManager(descriptor) : nullptr;
    }
    default:
        return nullptr;
    }
}
} // namespace ODBC
} // namespace Korva
