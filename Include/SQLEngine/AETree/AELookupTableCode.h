// Selects one of the result-type tables of AESqlTypesLookupTable.
#ifndef KORVA_SQLENGINE_AELOOKUPTABLECODE_H
#define KORVA_SQLENGINE_AELOOKUPTABLECODE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
// The numbering differs from SEOperatorID's: division and multiplication are swapped.
enum AELookupTableCode : korva_int32
{
    AE_LUT_PLUS = 0,
    AE_LUT_MINUS = 1,
    AE_LUT_DIVIDE = 2,
    AE_LUT_MULTIPLY = 3,
    AE_LUT_BOOLEAN_COERCION = 4,
    AE_LUT_UNION = 5
};
} // namespace SQLEngine
} // namespace Korva

#endif
