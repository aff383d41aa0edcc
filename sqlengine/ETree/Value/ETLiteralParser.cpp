#include "sqlengine/ETree/Value/ETLiteralParser.h"

#include "support/NumberConversionOutOfRangeException.h"
#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWGuid.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::NumberConverter;

// Dates, times and timestamps are parsed by their text constructors, which also refuse fields
// out of range (a 30th of February): the bare parsers would keep such a value.

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_int8& out_value)
{
    out_value = static_cast<korva_int8>(NumberConverter::ConvertWStringToInt8(in_text, true));
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint8& out_value)
{
    out_value = NumberConverter::ConvertWStringToUInt8(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_int16& out_value)
{
    out_value = NumberConverter::ConvertWStringToInt16(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint16& out_value)
{
    out_value = NumberConverter::ConvertWStringToUInt16(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_int32& out_value)
{
    out_value = NumberConverter::ConvertWStringToInt32(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint32& out_value)
{
    out_value = NumberConverter::ConvertWStringToUInt32(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_int64& out_value)
{
    out_value = NumberConverter::ConvertWStringToInt64(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint64& out_value)
{
    out_value = NumberConverter::ConvertWStringToUInt64(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, float& out_value)
{
    out_value = NumberConverter::ConvertWStringToSingle(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, double& out_value)
{
    out_value = NumberConverter::ConvertWStringToDouble(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, Support::TDWExactNumericType& out_value)
{
    out_value.Set(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, Support::TDWDate& out_value)
{
    out_value = Support::TDWDate(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, Support::TDWTime& out_value)
{
    out_value = Support::TDWTime(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, Support::TDWTimestamp& out_value)
{
    out_value = Support::TDWTimestamp(in_text, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, Support::TDWGuid& out_value)
{
    out_value.Set(in_text, true);
}

korva_uint8 ETLiteralParser::ParseBit(const korva_wstring& in_text)
{
    const korva_uint8 value = NumberConverter::ConvertWStringToUInt8(in_text, true);
    if (1 < value)
    {
        throw Support::NumberConversionOutOfRangeException(korva_wstring("StrToNumConvFailedOverflow"));
    }
    return value;
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint32 in_leading, korva_uint32,
                            Support::TDWSingleFieldInterval& out_value)
{
    out_value = Support::TDWSingleFieldInterval(in_text, in_leading, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint32 in_leading, korva_uint32,
                            Support::TDWYearMonthInterval& out_value)
{
    out_value = Support::TDWYearMonthInterval(in_text, in_leading, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint32 in_leading, korva_uint32,
                            Support::TDWDayHourInterval& out_value)
{
    out_value = Support::TDWDayHourInterval(in_text, in_leading, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint32 in_leading, korva_uint32,
                            Support::TDWDayMinuteInterval& out_value)
{
    out_value = Support::TDWDayMinuteInterval(in_text, in_leading, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint32 in_leading, korva_uint32,
                            Support::TDWHourMinuteInterval& out_value)
{
    out_value = Support::TDWHourMinuteInterval(in_text, in_leading, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint32 in_leading, korva_uint32 in_fraction,
                            Support::TDWSecondInterval& out_value)
{
    out_value = Support::TDWSecondInterval(in_text, in_leading, in_fraction, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint32 in_leading, korva_uint32 in_fraction,
                            Support::TDWDaySecondInterval& out_value)
{
    out_value = Support::TDWDaySecondInterval(in_text, in_leading, in_fraction, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint32 in_leading, korva_uint32 in_fraction,
                            Support::TDWHourSecondInterval& out_value)
{
    out_value = Support::TDWHourSecondInterval(in_text, in_leading, in_fraction, true);
}

void ETLiteralParser::Parse(const korva_wstring& in_text, korva_uint32 in_leading, korva_uint32 in_fraction,
                            Support::TDWMinuteSecondInterval& out_value)
{
    out_value = Support::TDWMinuteSecondInterval(in_text, in_leading, in_fraction, true);
}

} // namespace SQLEngine
} // namespace Korva
