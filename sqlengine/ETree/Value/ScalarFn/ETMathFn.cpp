/*
 * Computes the numeric SQL functions on doubles, using the standard math library for most of them.
 * The one-argument operations split into Check, which passes the argument to ETScalarFnChecks
 * where the function has a limited domain, and Compute, which does no checking of its own, so
 * Check belongs before it. The function classes fetch their arguments, validate them where needed
 * and write a double into the request's buffer. The two random functions differ in when they draw:
 * one in Open, the other on each retrieval.
 */
#include "sqlengine/ETree/Value/ScalarFn/ETMathFn.h"

#include "sqlengine/ETree/Value/ScalarFn/ETRandomGenerator.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnChecks.h"

#include <cmath>
#include <limits>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const double ET_MATH_PI = 3.141592653589793;

// The cast is unchecked, so the request's data must be one that stores a double.
double* MathResultBuffer(ETDataRequest& io_request)
{
    return static_cast<double*>(io_request.GetSqlData()->GetBuffer());
}
} // namespace

void ETACosOp::Check(double in_x)
{
    ETScalarFnChecks::ValidateACosArgs(in_x);
}
// Outside -1 to 1 std::acos gives NaN rather than an error, so the domain has to be dealt with in
// Check.
double ETACosOp::Compute(double in_x)
{
    return std::acos(in_x);
}

void ETASinOp::Check(double in_x)
{
    ETScalarFnChecks::ValidateASinArgs(in_x);
}
double ETASinOp::Compute(double in_x)
{
    return std::asin(in_x);
}

// The arc tangent is defined for every double, so there is nothing to check.
void ETATanOp::Check(double) {}
double ETATanOp::Compute(double in_x)
{
    return std::atan(in_x);
}

void ETCosOp::Check(double) {}
double ETCosOp::Compute(double in_x)
{
    return std::cos(in_x);
}

void ETCotOp::Check(double in_x)
{
    ETScalarFnChecks::ValidateCotArgs(in_x);
}
// The tangent is zero at 0, which would make this a division by zero; Check sees the argument for
// that reason.
double ETCotOp::Compute(double in_x)
{
    return 1.0 / std::tan(in_x);
}

void ETDegreesOp::Check(double) {}
double ETDegreesOp::Compute(double in_x)
{
    // The factor is 180 divided by pi, so an argument of pi gives 180.
    return in_x * 57.29577951308232;
}

void ETExpOp::Check(double) {}
double ETExpOp::Compute(double in_x)
{
    return std::exp(in_x);
}

void ETLogOp::Check(double in_x)
{
    ETScalarFnChecks::ValidateLogArgs(in_x);
}
// std::log gives minus infinity for 0 and NaN below it.
double ETLogOp::Compute(double in_x)
{
    return std::log(in_x);
}

void ETLog10Op::Check(double in_x)
{
    ETScalarFnChecks::ValidateLog10Args(in_x);
}
double ETLog10Op::Compute(double in_x)
{
    return std::log10(in_x);
}

void ETRadiansOp::Check(double) {}
double ETRadiansOp::Compute(double in_x)
{
    return in_x * 0.017453292519943295;
}

void ETSinOp::Check(double) {}
double ETSinOp::Compute(double in_x)
{
    return std::sin(in_x);
}

void ETSqrtOp::Check(double in_x)
{
    ETScalarFnChecks::ValidateSqrtArgs(in_x);
}
double ETSqrtOp::Compute(double in_x)
{
    return std::sqrt(in_x);
}

void ETTanOp::Check(double) {}
double ETTanOp::Compute(double in_x)
{
    return std::tan(in_x);
}

ETATan2Fn::ETATan2Fn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                     Support::AutoPtr<ETValueList> in_args)
    : ETBinaryFnT<double, double>(in_argTypes, in_args)
{
}

korva_wstring ETATan2Fn::GetLogString() const
{
    return korva_wstring("ETATan2Fn");
}

// The first argument is the y coordinate and the second the x. Their signs together select the
// quadrant, which a plain arc tangent of y / x could not do.
bool ETATan2Fn::RetrieveData(ETDataRequest& io_request)
{
    if (FetchArguments(io_request))
    {
        ETScalarFnChecks::ValidateATan2Args(*m_argValue1, *m_argValue2);
        *MathResultBuffer(io_request) = std::atan2(*m_argValue1, *m_argValue2);
    }
    return false;
}

ETPowerFn::ETPowerFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                     Support::AutoPtr<ETValueList> in_args)
    : ETBinaryFnT<double, int>(in_argTypes, in_args)
{
}

korva_wstring ETPowerFn::GetLogString() const
{
    return korva_wstring("ETPowerFn");
}

bool ETPowerFn::RetrieveData(ETDataRequest& io_request)
{
    if (FetchArguments(io_request))
    {
        ETScalarFnChecks::ValidatePowerArgs(*m_argValue1, *m_argValue2);
        double value = std::pow(*m_argValue1, static_cast<double>(*m_argValue2));
        *MathResultBuffer(io_request) = value;
        // std::pow gives infinity past the largest finite double, so 10 to the power 309 is
        // reported here while 10 to the power 308 passes.
        if (value > std::numeric_limits<double>::max())
        {
            ETScalarFnChecks::ThrowRangeError("POWER");
        }
    }
    return false;
}

korva_wstring ETPiFn::GetLogString() const
{
    return korva_wstring("ETPiFn");
}

bool ETPiFn::RetrieveData(ETDataRequest& io_request)
{
    *MathResultBuffer(io_request) = ET_MATH_PI;
    return false;
}

korva_wstring ETRand0Fn::GetLogString() const
{
    return korva_wstring("ETRand0Fn");
}

// Draws once per Open, and RetrieveData repeats that number, so all rows fetched until the next
// Open get the same value.
void ETRand0Fn::Open()
{
    m_value = ETRandomGenerator::Draw();
}

bool ETRand0Fn::RetrieveData(ETDataRequest& io_request)
{
    *MathResultBuffer(io_request) = m_value;
    return false;
}

ETRand1Fn::ETRand1Fn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                     Support::AutoPtr<ETValueList> in_args)
    : ETUnaryFnT<int>(in_argTypes, in_args)
{
}

korva_wstring ETRand1Fn::GetLogString() const
{
    return korva_wstring("ETRand1Fn");
}

// Hands the argument to the generator as a seed on each successful fetch. A negative seed wraps to
// unsigned, so -1 becomes 4294967295 where int has 32 bits.
bool ETRand1Fn::RetrieveData(ETDataRequest& io_request)
{
    if (FetchArguments(io_request))
    {
        *MathResultBuffer(io_request) =
            ETRandomGenerator::SeedAndDraw(static_cast<unsigned int>(*m_argValue));
    }
    return false;
}

} // namespace SQLEngine
} // namespace Korva
