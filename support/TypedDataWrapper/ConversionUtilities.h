// The one decision shared by the typed-data layer and the ODBC layer: which conversion
// results are warnings and which are errors; plus two process-wide text switches.
#ifndef KORVA_SUPPORT_CONVERSIONUTILITIES_H
#define KORVA_SUPPORT_CONVERSIONUTILITIES_H

namespace Korva
{
namespace Support
{
class ConversionResult;
class IWarningListener;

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

private:
    ConversionUtilities() = delete;
};
} // namespace Support
} // namespace Korva

#endif
