// Reads the text of a decimal or floating-point number into its digits, exponent, sign and
// precision: a small state machine over wide characters.
#ifndef KORVA_SQLENGINE_AENUMPARSER_H
#define KORVA_SQLENGINE_AENUMPARSER_H

#include "sqlengine/AETree/AEDecimalFloatInfo.h"

namespace Korva
{
namespace SQLEngine
{
class AENumParser
{
public:
    enum ParseState
    {
        PARSE_START = 0,
        PARSE_LEADING_ZEROS = 1,
        PARSE_INTEGER_DIGITS = 2,
        PARSE_FRACTION_DIGITS = 3,
        PARSE_EXPONENT = 4,
        PARSE_TRAILING_SPACES = 5
    };

    AENumParser() = delete;

    // True when the whole text is a number; out_info holds what was read, also after false.
    static bool ParseDecimalFloat(const Support::korva_wstring& in_text, AEDecimalFloatInfo& out_info);

    // Handles one digit read in in_state; false when no digit may stand there.
    static bool ParseDigit(ParseState in_state, wchar_t in_digit, AEDecimalFloatInfo& io_info,
                           ParseState& out_state);
};
} // namespace SQLEngine
} // namespace Korva

#endif
