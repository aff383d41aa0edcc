/*
 * Tests arguments by comparison and reports a refusal by exception; a check that returns has
 * accepted its input. Domain and range errors share one helper, which passes the function's name
 * as the only message parameter. Division by zero is thrown directly and carries no name. Nothing
 * is stored, so the checks can run in any order.
 */
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnChecks.h"

#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Being noreturn lets ThrowRangeError, which promises the same, end with this call.
[[noreturn]] void ThrowChecksError(SESqlErrorType in_type, const char* in_function)
{
    std::vector<Support::korva_wstring> params;
    params.push_back(Support::korva_wstring(in_function));
    throw SESqlErrorException(SESqlError(in_type), params);
}
} // namespace

void ETScalarFnChecks::ValidateACosArgs(double in_value)
{
    // The bounds themselves are accepted: 1.0 and -1.0 pass.
    if ((in_value < -1.0) || (in_value > 1.0))
    {
        ThrowChecksError(SE_ERR_SCALAR_FN_DOMAIN_ERROR, "ACOS");
    }
}

void ETScalarFnChecks::ValidateASinArgs(double in_value)
{
    if ((in_value < -1.0) || (in_value > 1.0))
    {
        ThrowChecksError(SE_ERR_SCALAR_FN_DOMAIN_ERROR, "ASIN");
    }
}

void ETScalarFnChecks::ValidateATan2Args(double in_y, double in_x)
{
    // Only both operands at zero are refused; (0, 5) and (5, 0) pass.
    if ((0.0 == in_y) && (0.0 == in_x))
    {
        ThrowChecksError(SE_ERR_SCALAR_FN_DOMAIN_ERROR, "ATAN2");
    }
}

void ETScalarFnChecks::ValidateCotArgs(double in_value)
{
    if (0.0 == in_value)
    {
        ThrowChecksError(SE_ERR_SCALAR_FN_DOMAIN_ERROR, "COT");
    }
}

void ETScalarFnChecks::ValidateLogArgs(double in_value)
{
    // Zero is refused along with negatives, whereas ValidateSqrtArgs accepts zero.
    if (in_value <= 0.0)
    {
        ThrowChecksError(SE_ERR_SCALAR_FN_DOMAIN_ERROR, "LOG");
    }
}

void ETScalarFnChecks::ValidateLog10Args(double in_value)
{
    if (in_value <= 0.0)
    {
        ThrowChecksError(SE_ERR_SCALAR_FN_DOMAIN_ERROR, "LOG10");
    }
}

void ETScalarFnChecks::ValidatePowerArgs(double in_base, int in_exponent)
{
    if ((0.0 == in_base) && (in_exponent < 0))
    {
        ThrowChecksError(SE_ERR_SCALAR_FN_DOMAIN_ERROR, "POWER");
    }
}

void ETScalarFnChecks::ValidateSqrtArgs(double in_value)
{
    if (in_value < 0.0)
    {
        ThrowChecksError(SE_ERR_SCALAR_FN_DOMAIN_ERROR, "SQRT");
    }
}

// The Mod template casts integer divisors to double for this test. A nonzero integer never
// converts to 0.0, so the answer is right even where the cast loses low digits.
void ETScalarFnChecks::ValidateModArgs(double in_divisor)
{
    if (0.0 == in_divisor)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_DIVISION_BY_ZERO));
    }
}

void ETScalarFnChecks::ValidateModArgs(const Support::TDWExactNumericType& in_divisor)
{
    if (in_divisor == 0)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_DIVISION_BY_ZERO));
    }
}

void ETScalarFnChecks::ThrowRangeError(const char* in_function)
{
    ThrowChecksError(SE_ERR_SCALAR_FN_RANGE_ERROR, in_function);
}

} // namespace SQLEngine
} // namespace Korva
