#include "sqlengine/SEArithmeticExprType.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
Support::korva_wstring SEGetStringForArithmeticFn(SEArithmeticExprType in_type)
{
    switch (in_type)
    {
    case SE_ARITH_ADD:
        return Support::korva_wstring("addition");
    case SE_ARITH_SUBTRACT:
        return Support::korva_wstring("subtraction");
    case SE_ARITH_MULTIPLY:
        return Support::korva_wstring("multiplication");
    case SE_ARITH_DIVIDE:
        return Support::korva_wstring("division");
    case SE_ARITH_NEGATE:
        return Support::korva_wstring("negation");
    }
    // Named as the engine utilities that own the operator words.
    PSThrow::InvalidArgument("SEUtils", __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
