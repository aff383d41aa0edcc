// The keys under which a data-store environment keeps its properties.
#ifndef KORVA_DSI_DSIENVPROPERTYKEY_H
#define KORVA_DSI_DSIENVPROPERTYKEY_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
enum DSIEnvPropertyKey : korva_int32
{
    DSI_ENV_OUTPUT_NTS = 1,
    DSI_ENV_MAX_DRIVER_CONNECTIONS = 2,
    DSI_ENV_ODBC_VERSION = 3
};
} // namespace DSI
} // namespace Korva

#endif
