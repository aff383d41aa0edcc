// The errors that arithmetic nodes raise while they evaluate a row.
#ifndef KORVA_SQLENGINE_ETARITHMETICERRORS_H
#define KORVA_SQLENGINE_ETARITHMETICERRORS_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class ETArithmeticErrors
{
public:
    ETArithmeticErrors() = delete;

    // "DivisionByZero" (22012).
    [[noreturn]] static void DivisionByZero();

    // "NumericValOutOfRange" (22003): an integer result that does not fit its type.
    [[noreturn]] static void NumericOutOfRange();

    // "LeadingPrecisionExceeded" (22015) with the leading field's digits.
    [[noreturn]] static void LeadingPrecisionExceeded(korva_uint32 in_leadingField);
};

} // namespace SQLEngine
} // namespace Korva

#endif
