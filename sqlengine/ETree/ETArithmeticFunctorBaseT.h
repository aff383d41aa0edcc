// What every typed arithmetic functor holds: the node's two operand requests and pointers to the
// values inside them, taken once when the node is built (a fixed-size value never moves), so a row
// is computed with no lookup, allocation or type test.
#ifndef KORVA_SQLENGINE_ETARITHMETICFUNCTORBASET_H
#define KORVA_SQLENGINE_ETARITHMETICFUNCTORBASET_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETArithmeticErrors.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <type_traits>

namespace Korva
{
namespace SQLEngine
{
template <typename Result, typename Left, typename Right> class ETArithmeticFunctorBaseT
{
public:
    ETArithmeticFunctorBaseT(ETDataRequest& in_left, ETDataRequest& in_right)
        : m_leftRequest(&in_left), m_rightRequest(&in_right),
          m_leftValue(static_cast<Left*>(in_left.GetSqlData()->GetBuffer())),
          m_rightValue(static_cast<Right*>(in_right.GetSqlData()->GetBuffer()))
    {
    }

protected:
    // Marks io_out NULL when either operand is NULL.
    bool IsNullResult(ETDataRequest& io_out) const
    {
        if (m_leftRequest->GetSqlData()->IsNull() || m_rightRequest->GetSqlData()->IsNull())
        {
            io_out.GetSqlData()->SetNull(true);
            return true;
        }
        return false;
    }

    // NULL when either operand is NULL (in_compute is not run); otherwise in_compute's value.
    template <typename Compute> bool Apply(ETDataRequest& io_out, Compute&& in_compute)
    {
        if (!IsNullResult(io_out))
        {
            Write(io_out, in_compute());
        }
        return false;
    }

    static void Write(ETDataRequest& io_out, const Result& in_value)
    {
        *static_cast<Result*>(io_out.GetSqlData()->GetBuffer()) = in_value;
    }

    ETDataRequest* m_leftRequest;
    ETDataRequest* m_rightRequest;
    Left* m_leftValue;
    Right* m_rightValue;
};

// Integer sums, differences and products that do not fit their type raise "NumericValOutOfRange"
// instead of wrapping; the builtins compute them without undefined behaviour.
template <typename T> inline T ETCheckedAdd(T in_left, T in_right)
{
    T result;
    if (__builtin_add_overflow(in_left, in_right, &result))
    {
        ETArithmeticErrors::NumericOutOfRange();
    }
    return result;
}

template <typename T> inline T ETCheckedSubtract(T in_left, T in_right)
{
    T result;
    if (__builtin_sub_overflow(in_left, in_right, &result))
    {
        ETArithmeticErrors::NumericOutOfRange();
    }
    return result;
}

template <typename T> inline T ETCheckedMultiply(T in_left, T in_right)
{
    T result;
    if (__builtin_mul_overflow(in_left, in_right, &result))
    {
        ETArithmeticErrors::NumericOutOfRange();
    }
    return result;
}

// True for a divisor that must be refused: zero of any number type (-0.0 included, NaN not); an
// exact decimal compares with the integer 0 at any scale.
template <typename Number> inline bool ETIsZeroDivisor(const Number& in_divisor)
{
    if constexpr (std::is_class_v<Number>)
    {
        return in_divisor == 0;
    }
    else
    {
        return static_cast<Number>(0) == in_divisor;
    }
}

// A plain integer type of the engine (char counts as the signed 8-bit one).
template <typename T> inline constexpr bool ET_IS_INTEGER = std::is_integral_v<T> && !std::is_same_v<T, bool>;

} // namespace SQLEngine
} // namespace Korva

#endif
