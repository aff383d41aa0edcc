// Rewrites of a text sent to Zevo as written (the fallback of a statement the translated road
// cannot take) that make ODBC SQL read as ZevoQL where the two spell the same thing otherwise:
// TOP n as a trailing LIMIT n, and names in the driver's quote '"' in ZevoQL's backquotes. The
// SQL lexer finds them, so string literals and comments stay as written.
#ifndef KORVA_DRAVO_DRAVOFALLBACKTEXT_H
#define KORVA_DRAVO_DRAVOFALLBACKTEXT_H

#include "support/KorvaTypes.h"

#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
class DravoFallbackText
{
public:
    // The text with each "TOP n" (n a number or a marker) after a SELECT [DISTINCT | ALL] removed
    // and " LIMIT n" written after the last token of its query block: before the parenthesis
    // that closes a subquery, or at the end. A block that is a branch of a set operation, and
    // TOP ... PERCENT, stay as written: a trailing LIMIT would mean another thing there.
    // out_markerNumbers gets the parameter number of each marker of the text returned, in text
    // order, when a marker moved (a TOP count); it is left empty when none did.
    static std::string WriteTopAsLimit(const std::string& in_utf8Text,
                                       std::vector<korva_uint16>& out_markerNumbers);

    // The text with each name quoted in double quotation marks written in backquotes, a doubled
    // quotation mark inside it as one and a backquote inside it doubled.
    static std::string WriteQuotedNames(const std::string& in_utf8Text);
};
} // namespace Dravo
} // namespace Korva

#endif
