#include "dsi/RowStore/RowStoreErrors.h"

#include "dsi/Diagnostics/DSIException.h"
#include "support/InvalidArgumentException.h"
#include "support/InvalidOperationException.h"
#include "support/SupportError.h"

#include <string>

namespace Korva
{
namespace DSI
{
using namespace Support;

void ThrowRowStoreError(const char* in_key)
{
    throw DSIException(DIAG_HY000, korva_wstring(in_key), -1, -1);
}

void ThrowRowStoreInvalidArgument(const char* in_file, korva_int32 in_line)
{
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(in_file));
    params.push_back(korva_wstring(std::to_string(in_line).c_str()));
    throw InvalidArgumentException(DIAG_HY000, DSI_COMPONENT_ID, SupportError(SI_ERR_INVALID_ARGUMENT),
                                   params);
}

void ThrowRowStoreInvalidOperation(const char* in_operation, const char* in_file, korva_int32 in_line)
{
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(in_operation));
    params.push_back(korva_wstring(in_file));
    params.push_back(korva_wstring(std::to_string(in_line).c_str()));
    throw InvalidOperationException(DIAG_HY000, DSI_COMPONENT_ID, SupportError(SI_ERR_INVALID_OPERATION),
                                    params);
}
} // namespace DSI
} // namespace Korva
