// A converter class that derives from an interface one of its instances cannot serve still
// overrides that Convert; the override refuses with this. No table cell leads there.
#ifndef KORVA_SUPPORT_CONVERTERMISUSE_H
#define KORVA_SUPPORT_CONVERTERMISUSE_H

#include "support/InvalidOperationException.h"
#include "support/SupportError.h"
#include "support/korva_wstring.h"

#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
// in_source: the family's source path under the typed-data folder, without extension.
[[noreturn]] inline void ThrowConvertNotServed(const wchar_t* in_source, int in_line)
{
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(L"Convert"));
    params.push_back(korva_wstring(in_source));
    params.push_back(korva_wstring(std::to_wstring(in_line)));
    throw InvalidOperationException(SupportError(SI_ERR_INVALID_OPERATION), params);
}
} // namespace Support
} // namespace Korva

#endif
