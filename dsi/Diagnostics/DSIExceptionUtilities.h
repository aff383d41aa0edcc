// Two ready-made throws of the data-store side.
#ifndef KORVA_DSI_DSIEXCEPTIONUTILITIES_H
#define KORVA_DSI_DSIEXCEPTIONUTILITIES_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
class DSIExceptionUtilities
{
public:
    // "FuncNotSupported" under HYC00.
    [[noreturn]] static void DSIThrowFunctionNotSupportedException();

    // "DSIReqSettingNotFound" under 28000 with the setting's name.
    [[noreturn]] static void
    DSIThrowRequiredSettingNotFoundException(const Support::korva_wstring& in_settingName);
};
} // namespace DSI
} // namespace Korva

#endif
