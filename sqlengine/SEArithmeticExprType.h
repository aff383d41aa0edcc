// The arithmetic operators of the execution tree, and the words that name them in messages.
#ifndef KORVA_SQLENGINE_SEARITHMETICEXPRTYPE_H
#define KORVA_SQLENGINE_SEARITHMETICEXPRTYPE_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
enum SEArithmeticExprType : korva_int32
{
    SE_ARITH_ADD = 0,
    SE_ARITH_SUBTRACT = 1,
    SE_ARITH_MULTIPLY = 2,
    SE_ARITH_DIVIDE = 3,
    SE_ARITH_NEGATE = 4,
};

// "addition", "subtraction", "multiplication", "division" or "negation"; any other value raises
// "InvalidArgument".
Support::korva_wstring SEGetStringForArithmeticFn(SEArithmeticExprType in_type);

} // namespace SQLEngine
} // namespace Korva

#endif
