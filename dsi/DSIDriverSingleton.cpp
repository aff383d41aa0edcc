#include "dsi/DSIDriverSingleton.h"

namespace Korva
{
namespace DSI
{
IDriver* DSIDriverSingleton::s_driver = nullptr;

IDriver* DSIDriverSingleton::GetDSIDriver()
{
    return s_driver;
}

void DSIDriverSingleton::SetInstance(IDriver* in_driver)
{
    s_driver = in_driver;
}
} // namespace DSI
} // namespace Korva
