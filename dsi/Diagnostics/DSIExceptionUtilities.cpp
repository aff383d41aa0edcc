#include "dsi/Diagnostics/DSIExceptionUtilities.h"

#include "dsi/Diagnostics/DSIException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

void DSIExceptionUtilities::DSIThrowFunctionNotSupportedException()
{
    throw DSIException(Support::DIAG_HYC00, korva_wstring("FuncNotSupported"), -1, -1);
}

void DSIExceptionUtilities::DSIThrowRequiredSettingNotFoundException(const korva_wstring& in_settingName)
{
    std::vector<korva_wstring> params;
    params.push_back(in_settingName);
    throw DSIException(Support::DIAG_28000, korva_wstring("DSIReqSettingNotFound"), params, -1, -1);
}
} // namespace DSI
} // namespace Korva
