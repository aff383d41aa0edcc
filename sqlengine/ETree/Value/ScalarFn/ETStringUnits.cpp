#include "SQLEngine/ETree/ETStringUnits.h"

#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>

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

void ETStringUnits<std::string>::Write(const std::string& in_value, ETDataRequest& io_result)
{
    SqlData* result = io_result.GetSqlData();
    result->SetLength(static_cast<korva_uint32>(in_value.size()));
    if (!in_value.empty())
    {
        std::memcpy(result->GetBuffer(), in_value.data(), in_value.size());
    }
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

void ETStringUnits<korva_wstring>::Write(const korva_wstring& in_value, ETDataRequest& io_result)
{
    SqlData* result = io_result.GetSqlData();
    if (nullptr == in_value.GetConstBuffer())
    {
        result->SetNull(true);
        return;
    }
    result->SetNull(false);
    Support::EncodingType encoding = result->GetMetadata()->GetEncoding();
    if (Support::ENC_UTF16_LE == encoding)
    {
        korva_int32 length = in_value.GetLengthInBytes();
        result->SetLength(static_cast<korva_uint32>(length));
        if (0 < length)
        {
            std::memcpy(result->GetBuffer(), in_value.GetConstBuffer(), static_cast<std::size_t>(length));
        }
        return;
    }
    Support::IWStringConverter* converter = Support::Platform::s_platform->GetWStringConverter();
    korva_int32 length = converter->GetLengthAsEncoding(in_value, encoding);
    result->SetLength(static_cast<korva_uint32>(length));
    bool truncated = false;
    converter->ConvertFromWString(in_value, result->GetBuffer(), length, encoding, truncated);
}

} // namespace SQLEngine
} // namespace Korva
