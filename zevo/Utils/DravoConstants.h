// What the whole Zevo layer names alike: the component id of its errors and message texts, and the
// one catalog a Zevo server has.
#ifndef KORVA_DRAVO_DRAVOCONSTANTS_H
#define KORVA_DRAVO_DRAVOCONSTANTS_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Dravo
{
// The component id of the Zevo layer's message texts, which the driver registers, and so of its
// errors.
constexpr korva_int32 DRAVO_COMPONENT_ID = 100;

// The catalog every Zevo object is listed under.
constexpr const char* DRAVO_ZEVO_CATALOG = "ZEVO";
} // namespace Dravo
} // namespace Korva

#endif
