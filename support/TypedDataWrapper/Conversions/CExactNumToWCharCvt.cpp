#include "support/TypedDataWrapper/Conversions/CExactNumToWCharCvt.h"

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToCharCvt.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>
#include <memory>

namespace Korva
{
namespace Support
{
CExactNumToWCharCvt::~CExactNumToWCharCvt() {}

ConversionResult* CExactNumToWCharCvt::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    SQL_NUMERIC_STRUCT numeric;
    std::memcpy(&numeric, ValueAddress(in_source), sizeof(numeric));
    char text[CExactNumToCharCvt::TEXT_ROOM];
    korva_int32 length = 0;
    std::unique_ptr<ConversionResult> result(
        CExactNumToCharCvt::CExactNumToCharArray(&numeric, text, sizeof(text), length));
    const EncodingType encoding = io_target.GetMetadata()->GetEncoding();
    const korva_uint32 unit = static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(encoding));
    io_target.SetConvertedLength(static_cast<korva_uint32>(length) * unit);
    io_target.SetLength((static_cast<korva_uint32>(length) + 1) * unit);
    if (!Platform::s_platform->GetWStringConverter()->ConvertFromASCIIString(
            text, length, io_target.GetBuffer(), static_cast<korva_int32>(io_target.GetLength()), encoding))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    return result.release();
}
} // namespace Support
} // namespace Korva
