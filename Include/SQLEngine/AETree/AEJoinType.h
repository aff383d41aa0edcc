// The kind of a join with an ON condition.
#ifndef KORVA_SQLENGINE_AEJOINTYPE_H
#define KORVA_SQLENGINE_AEJOINTYPE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
enum AEJoinType : korva_uint32
{
    AE_INNER_JOIN = 0,
    AE_LEFT_OUTER_JOIN = 1,
    AE_RIGHT_OUTER_JOIN = 2,
    AE_FULL_OUTER_JOIN = 3
};

} // namespace SQLEngine
} // namespace Korva

#endif
