// How DROP TABLE treats what depends on the table.
#ifndef KORVA_SQLENGINE_DSIEXTTABLEDROPOPTION_H
#define KORVA_SQLENGINE_DSIEXTTABLEDROPOPTION_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
enum DSIExtTableDropOption : korva_int32
{
    DSIEXT_DROP_DEFAULT = 0,
    DSIEXT_DROP_CASCADE = 1,
    DSIEXT_DROP_RESTRICT = 2
};
} // namespace SQLEngine
} // namespace Korva

#endif
