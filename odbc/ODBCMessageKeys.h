// The ODBC layer's message package and the keys that more than one class of the layer names.
#ifndef KORVA_ODBC_ODBCMESSAGEKEYS_H
#define KORVA_ODBC_ODBCMESSAGEKEYS_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace ODBC
{
// Component id of the ODBC layer's message package.
constexpr korva_int32 ODBC_COMPONENT_ID = 1;

// String data, right truncated (01004): the most frequent warning, preloaded by every
// diagnostics manager.
extern const Support::korva_wstring TRUNCATION_WARNING_KEY;
} // namespace ODBC
} // namespace Korva

#endif
