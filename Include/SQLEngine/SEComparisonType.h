// The six comparison operators of the engine.
#ifndef KORVA_SQLENGINE_SECOMPARISONTYPE_H
#define KORVA_SQLENGINE_SECOMPARISONTYPE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
enum SEComparisonType : korva_int32
{
    SE_COMP_EQ = 0,
    SE_COMP_NE = 1,
    SE_COMP_GT = 2,
    SE_COMP_GE = 3,
    SE_COMP_LT = 4,
    SE_COMP_LE = 5
};
} // namespace SQLEngine
} // namespace Korva

#endif
