// Parses literal text into the value of a fixed literal, one overload per value type, each in its
// strict form (invalid text or a value out of the type's range raises the parser's error).
#ifndef KORVA_SQLENGINE_ETLITERALPARSER_H
#define KORVA_SQLENGINE_ETLITERALPARSER_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
class TDWDate;
class TDWDayHourInterval;
class TDWDayMinuteInterval;
class TDWDaySecondInterval;
class TDWExactNumericType;
class TDWGuid;
class TDWHourMinuteInterval;
class TDWHourSecondInterval;
class TDWMinuteSecondInterval;
class TDWSecondInterval;
class TDWSingleFieldInterval;
class TDWTime;
class TDWTimestamp;
class TDWYearMonthInterval;
} // namespace Support
namespace SQLEngine
{
class ETLiteralParser
{
public:
    ETLiteralParser() = delete;

    static void Parse(const Support::korva_wstring& in_text, korva_int8& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint8& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_int16& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint16& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_int32& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint32& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_int64& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint64& out_value);
    static void Parse(const Support::korva_wstring& in_text, float& out_value);
    static void Parse(const Support::korva_wstring& in_text, double& out_value);
    static void Parse(const Support::korva_wstring& in_text, Support::TDWExactNumericType& out_value);
    static void Parse(const Support::korva_wstring& in_text, Support::TDWDate& out_value);
    static void Parse(const Support::korva_wstring& in_text, Support::TDWTime& out_value);
    static void Parse(const Support::korva_wstring& in_text, Support::TDWTimestamp& out_value);
    static void Parse(const Support::korva_wstring& in_text, Support::TDWGuid& out_value);

    // BIT: "0" or "1"; any other number raises "StrToNumConvFailedOverflow".
    static korva_uint8 ParseBit(const Support::korva_wstring& in_text);

    // Intervals; the classes without a seconds field take only the leading precision.
    static void Parse(const Support::korva_wstring& in_text, korva_uint32 in_leading,
                      korva_uint32 in_fraction, Support::TDWSingleFieldInterval& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint32 in_leading,
                      korva_uint32 in_fraction, Support::TDWYearMonthInterval& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint32 in_leading,
                      korva_uint32 in_fraction, Support::TDWDayHourInterval& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint32 in_leading,
                      korva_uint32 in_fraction, Support::TDWDayMinuteInterval& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint32 in_leading,
                      korva_uint32 in_fraction, Support::TDWHourMinuteInterval& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint32 in_leading,
                      korva_uint32 in_fraction, Support::TDWSecondInterval& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint32 in_leading,
                      korva_uint32 in_fraction, Support::TDWDaySecondInterval& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint32 in_leading,
                      korva_uint32 in_fraction, Support::TDWHourSecondInterval& out_value);
    static void Parse(const Support::korva_wstring& in_text, korva_uint32 in_leading,
                      korva_uint32 in_fraction, Support::TDWMinuteSecondInterval& out_value);
};

} // namespace SQLEngine
} // namespace Korva

#endif
