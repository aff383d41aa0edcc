// The decisions shared by the typed-data layer, the SQL engine and the ODBC layer: which conversion
// results are warnings and which are errors, and where converted text ends; plus two process-wide
// text switches.
#ifndef KORVA_SUPPORT_CONVERSIONUTILITIES_H
#define KORVA_SUPPORT_CONVERSIONUTILITIES_H

namespace Korva
{
namespace Support
{
class ConversionResult;
class IWarningListener;
class SqlData;

class ConversionUtilities
{
public:
    // Numeric text keeps the zero before the point of a value below 1. Set once at start-up.
    static bool s_keepNumstringLeadingZero;

    // Interval text pads its leading field. Set once at start-up.
    static bool s_padIntervalLeadingField;

    // Posts truncation warnings on in_listener and throws every other code as an error. The
    // caller keeps and deletes the result.
    static void CheckConversionResultUnsafe(IWarningListener* in_listener, const ConversionResult* in_result);

    // A SQL text value written from a value of another kind (a number, a date, a bit, ...) by a
    // converter comes with its terminator counted in the data length, one code unit past the
    // converted length. The value ends before it: this drops it from the length of an owned text
    // value, so that it is neither stored nor read back as a character. Other values are left alone.
    static void DropTextTerminator(SqlData& io_target);

private:
    ConversionUtilities() = delete;
};
} // namespace Support
} // namespace Korva

#endif
