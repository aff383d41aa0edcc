// The one function a data store supplies to the ODBC layer.
#ifndef KORVA_DSI_DSIDRIVERFACTORY_H
#define KORVA_DSI_DSIDRIVERFACTORY_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IDriver;

// Creates the process's data-store driver, owned by the caller, and gives its instance id.
IDriver* DSIDriverFactory(korva_uint32& out_instanceId);
} // namespace DSI
} // namespace Korva

#endif
