// The domain checks of the numeric scalar functions, one per function: the same test refuses a
// literal argument when a statement is prepared and a computed one when a row is evaluated.
// Plain floating-point comparisons: -0.0 equals 0.0 and a NaN passes.
#ifndef KORVA_SQLENGINE_ETSCALARFNCHECKS_H
#define KORVA_SQLENGINE_ETSCALARFNCHECKS_H

namespace Korva
{
namespace Support
{
class TDWExactNumericType;
}
namespace SQLEngine
{
class ETScalarFnChecks
{
public:
    ETScalarFnChecks() = delete;

    // Each raises "ScalarFnDomainError" with the function's name when the argument is outside it.
    static void ValidateACosArgs(double in_value);
    static void ValidateASinArgs(double in_value);
    static void ValidateATan2Args(double in_y, double in_x);
    static void ValidateCotArgs(double in_value);
    static void ValidateLogArgs(double in_value);
    static void ValidateLog10Args(double in_value);
    static void ValidatePowerArgs(double in_base, int in_exponent);
    static void ValidateSqrtArgs(double in_value);

    // "DivisionByZero" for a divisor equal to zero (either zero; any scale for an exact value).
    static void ValidateModArgs(double in_divisor);
    static void ValidateModArgs(const Support::TDWExactNumericType& in_divisor);

    // "ScalarFnRangeError" with the function's name: a result outside its type.
    [[noreturn]] static void ThrowRangeError(const char* in_function);
};

} // namespace SQLEngine
} // namespace Korva

#endif
