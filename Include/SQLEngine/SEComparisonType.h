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

// The operator with its sides swapped: 5 < c is c > 5.
inline SEComparisonType SEMirroredComparison(SEComparisonType in_op)
{
    switch (in_op)
    {
    case SE_COMP_GT:
        return SE_COMP_LT;
    case SE_COMP_LT:
        return SE_COMP_GT;
    case SE_COMP_GE:
        return SE_COMP_LE;
    case SE_COMP_LE:
        return SE_COMP_GE;
    case SE_COMP_EQ:
    case SE_COMP_NE:
        return in_op;
    }
    return in_op;
}
} // namespace SQLEngine
} // namespace Korva

#endif
