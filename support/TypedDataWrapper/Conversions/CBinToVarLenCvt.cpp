#include "support/TypedDataWrapper/CBinToVarLenCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"

#include <cstring>

namespace Korva
{
namespace Support
{
CBinToVarLenCvt::~CBinToVarLenCvt() {}

ConversionResult* CBinToVarLenCvt::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    const korva_uint32 length = in_source.GetDataLength();
    const korva_uint32 room = io_target.GetLength();
    io_target.SetConvertedLength(length);
    const korva_uint32 copied = (length > room) ? room : length;
    io_target.SetLength(copied);
    if (copied > 0)
    {
        std::memcpy(io_target.GetBuffer(), ValueAddress(in_source), copied);
    }
    return (copied < length)
               ? new ConversionResult(korva_wstring(L"StrRightTrunc"), CONV_STRING_RIGHT_TRUNCATION_WARNING)
               : nullptr;
}
} // namespace Support
} // namespace Korva
