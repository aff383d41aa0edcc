#include "sqlengine/ETree/Value/ScalarFn/ETStringUnits.h"

#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnChecks.h"
#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::SqlData;

std::string ETStringUnits<std::string>::Read(SqlData* in_data)
{
    if (0 == in_data->GetLength())
    {
        return std::string();
    }
    return std::string(static_cast<const char*>(in_data->GetBuffer()), in_data->GetLength());
}

bool ETStringUnits<std::string>::Write(const std::string& in_value, ETDataRequest& io_result)
{
    return io_result.WritePiece(in_value.data(), static_cast<korva_uint32>(in_value.size()));
}

korva_wstring ETStringUnits<korva_wstring>::Read(SqlData* in_data)
{
    if (0 == in_data->GetLength())
    {
        // An empty value is empty text, never the null string that no bytes would give.
        return korva_wstring("");
    }
    return korva_wstring(static_cast<const unsigned char*>(in_data->GetBuffer()),
                         static_cast<korva_int32>(in_data->GetLength()),
                         in_data->GetMetadata()->GetEncoding());
}

namespace
{
// The UTF-16 unit at which the in_points-th character of the value starts (its end past the last).
korva_int32 UnitOfPoint(const korva_wstring& in_value, korva_int32 in_from, korva_int32 in_points)
{
    const UChar* units = in_value.GetConstBuffer();
    const korva_int32 length = in_value.GetLength();
    korva_int32 unit = in_from;
    if (nullptr != units)
    {
        U16_FWD_N(units, unit, length, in_points);
    }
    return unit;
}
} // namespace

korva_int32 ETStringUnits<korva_wstring>::Length(const korva_wstring& in_value)
{
    const UChar* units = in_value.GetConstBuffer();
    return (nullptr == units) ? 0 : u_countChar32(units, in_value.GetLength());
}

korva_wstring ETStringUnits<korva_wstring>::Sub(const korva_wstring& in_value, korva_int32 in_start,
                                                korva_int32 in_count)
{
    const korva_int32 first = UnitOfPoint(in_value, 0, in_start);
    const korva_int32 end = UnitOfPoint(in_value, first, in_count);
    return in_value.Substr(first, end - first);
}

korva_int32 ETStringUnits<korva_wstring>::Find(const korva_wstring& in_value, const korva_wstring& in_sought,
                                               korva_int32 in_start)
{
    const korva_int32 found = in_value.Find(in_sought, UnitOfPoint(in_value, 0, in_start));
    return (found < 0) ? -1 : u_countChar32(in_value.GetConstBuffer(), found);
}

korva_int32 ETStringUnits<korva_wstring>::LeadingBlanks(const korva_wstring& in_value)
{
    const UChar* units = in_value.GetConstBuffer();
    const korva_int32 length = in_value.GetLength();
    korva_int32 blanks = 0;
    while ((blanks < length) && (0x20 == units[blanks]))
    {
        ++blanks;
    }
    return blanks;
}

korva_int32 ETStringUnits<korva_wstring>::TrailingBlanks(const korva_wstring& in_value)
{
    const UChar* units = in_value.GetConstBuffer();
    const korva_int32 length = in_value.GetLength();
    korva_int32 blanks = 0;
    while ((blanks < length) && (0x20 == units[length - blanks - 1]))
    {
        ++blanks;
    }
    return blanks;
}

bool ETStringUnits<korva_wstring>::Write(const korva_wstring& in_value, ETDataRequest& io_result)
{
    SqlData* result = io_result.GetSqlData();
    if (nullptr == in_value.GetConstBuffer())
    {
        result->SetNull(true);
        return false;
    }
    Support::EncodingType encoding = result->GetMetadata()->GetEncoding();
    if (Support::ENC_UTF16_LE == encoding)
    {
        return io_result.WritePiece(in_value.GetConstBuffer(),
                                    static_cast<korva_uint32>(in_value.GetLengthInBytes()));
    }
    Support::IWStringConverter* converter = Support::Platform::s_platform->GetWStringConverter();
    const korva_int32 length = converter->GetLengthAsEncoding(in_value, encoding);
    std::vector<unsigned char> bytes(static_cast<std::size_t>((0 < length) ? length : 0));
    bool truncated = false;
    if (0 < length)
    {
        converter->ConvertFromWString(in_value, bytes.data(), length, encoding, truncated);
    }
    return io_result.WritePiece(bytes.data(), static_cast<korva_uint32>(bytes.size()));
}

bool ETJoinStoredBytes(SqlData* in_left, korva_uint32 in_leftBytes, SqlData* in_right,
                       ETDataRequest& io_result, const char* in_function)
{
    const korva_uint64 rightBytes = in_right->GetLength();
    const korva_uint64 total = static_cast<korva_uint64>(in_leftBytes) + rightBytes;
    if (total > static_cast<korva_uint64>(std::numeric_limits<korva_int32>::max()))
    {
        ETScalarFnChecks::ThrowRangeError(in_function);
    }
    std::vector<unsigned char> joined(static_cast<std::size_t>(total));
    if (0 < in_leftBytes)
    {
        std::memcpy(joined.data(), in_left->GetBuffer(), in_leftBytes);
    }
    if (0 < rightBytes)
    {
        std::memcpy(joined.data() + in_leftBytes, in_right->GetBuffer(),
                    static_cast<std::size_t>(rightBytes));
    }
    return io_result.WritePiece(joined.data(), static_cast<korva_uint32>(total));
}

bool ETJoinForPlus(ETDataRequest& in_left, ETDataRequest& in_right, ETDataRequest& io_result, bool in_wide)
{
    SqlData* left = in_left.GetSqlData();
    SqlData* right = in_right.GetSqlData();
    if (left->IsNull() || right->IsNull())
    {
        io_result.GetSqlData()->SetNull(true);
        return false;
    }
    // A terminating zero code unit of the left value is not text: exactly one is left out. A zero
    // byte that is only part of a wide code unit stays.
    const korva_uint32 unit =
        in_wide ? static_cast<korva_uint32>(
                      Support::EncodingInfo::GetNumBytesInCodeUnit(left->GetMetadata()->GetEncoding()))
                : 1;
    korva_uint32 leftBytes = left->GetLength();
    if (unit <= leftBytes)
    {
        const unsigned char* last = static_cast<const unsigned char*>(left->GetBuffer()) + (leftBytes - unit);
        if (std::all_of(last, last + unit, [](unsigned char in_byte) { return 0 == in_byte; }))
        {
            leftBytes -= unit;
        }
    }
    return ETJoinStoredBytes(left, leftBytes, right, io_result, "+");
}

} // namespace SQLEngine
} // namespace Korva
