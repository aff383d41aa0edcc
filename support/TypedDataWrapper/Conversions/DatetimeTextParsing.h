// The text rules shared by the text-to-date, -time and -timestamp converters: trimming, the ODBC
// escape frames and the count of fraction digits written.
#ifndef KORVA_SUPPORT_DATETIMETEXTPARSING_H
#define KORVA_SUPPORT_DATETIMETEXTPARSING_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class ConversionResult;

class DatetimeTextParsing
{
public:
    DatetimeTextParsing() = delete;

    // Moves io_text and io_length to the text between the first and the last character that is not a
    // blank; false when there is none.
    static bool Trim(const char*& io_text, korva_uint32& io_length);

    // Removes an escape frame in_prefix ... "'}" from the trimmed text; false when either end does
    // not match.
    static bool Unframe(const char*& io_text, korva_uint32& io_length, const char* in_prefix);

    // Characters after the last "." (0 when there is none).
    static korva_int32 FractionDigitsWritten(const char* in_text, korva_uint32 in_length);

    // What a text that is no value at all, or a broken escape frame, gives: "InvalidCharValForCast"
    // for an application's input, else "NumericValOutOfRange".
    static ConversionResult* Unusable(bool in_fromApplication);
};
} // namespace Support
} // namespace Korva

#endif
