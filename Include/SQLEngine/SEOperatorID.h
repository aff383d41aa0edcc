// The operator that a result-metadata rule serves: precision, scale, length and collation of a
// combined value depend on it.
#ifndef KORVA_SQLENGINE_SEOPERATORID_H
#define KORVA_SQLENGINE_SEOPERATORID_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
// Values 6 and 7 are not used by the rules; 9 and 10 have no caller and are treated like
// SE_OP_UNION by the precision and scale rules.
enum SEOperatorID : korva_int32
{
    SE_OP_COMPARISON = -1,
    SE_OP_PLUS = 0,
    SE_OP_MINUS = 1,
    SE_OP_MULTIPLY = 2,
    SE_OP_DIVIDE = 3,
    SE_OP_CONCAT = 4,
    SE_OP_INSERT = 5,
    // Union of two columns, CASE branches and MOD.
    SE_OP_UNION = 8
};
} // namespace SQLEngine
} // namespace Korva

#endif
