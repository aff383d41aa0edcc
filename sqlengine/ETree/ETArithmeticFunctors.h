// The typed operations of the two-operand arithmetic nodes, template arguments in the order result,
// left operand, right operand. Each call gives NULL when either operand is NULL, before any test
// on the divisor. Integers are checked (no wrap-around), floating values follow IEEE, exact
// decimals report overflow through their own class; dates and timestamps move by whole days and
// their differences are day counts; intervals without seconds use their class's operators.
#ifndef KORVA_SQLENGINE_ETARITHMETICFUNCTORS_H
#define KORVA_SQLENGINE_ETARITHMETICFUNCTORS_H

#include "sqlengine/ETree/ETArithmeticFunctorBaseT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <limits>
#include <type_traits>

namespace Korva
{
namespace SQLEngine
{
// A whole day count as a signed 64-bit number; an unsigned count beyond that range stays beyond
// every date's range (the move then overflows as any other too large count does).
template <typename T> inline korva_int64 ETDayCount(T in_count)
{
    if constexpr (std::is_unsigned_v<T>)
    {
        return (in_count > static_cast<T>(std::numeric_limits<korva_int64>::max()))
                   ? std::numeric_limits<korva_int64>::max()
                   : static_cast<korva_int64>(in_count);
    }
    else
    {
        return static_cast<korva_int64>(in_count);
    }
}

// The number of fractional digits an exact value carries.
inline korva_int32 ETExactScale(const Support::TDWExactNumericType& in_value)
{
    return -static_cast<korva_int32>(in_value.exponent);
}

template <typename Result, typename Left, typename Right>
class ETAddFunctorT : public ETArithmeticFunctorBaseT<Result, Left, Right>
{
public:
    using ETArithmeticFunctorBaseT<Result, Left, Right>::ETArithmeticFunctorBaseT;

    bool operator()(ETDataRequest& io_out)
    {
        return this->Apply(io_out,
                           [this]() -> Result
                           {
                               const Left& left = *this->m_leftValue;
                               const Right& right = *this->m_rightValue;
                               if constexpr (ET_IS_INTEGER<Result> && std::is_same_v<Result, Right>)
                               {
                                   return ETCheckedAdd<Result>(left, right);
                               }
                               else if constexpr (ET_IS_INTEGER<Right>)
                               {
                                   // A date or timestamp plus a whole number of days.
                                   return left + ETDayCount(right);
                               }
                               else
                               {
                                   return left + right;
                               }
                           });
    }
};

template <typename Result, typename Left, typename Right>
class ETSubtractFunctorT : public ETArithmeticFunctorBaseT<Result, Left, Right>
{
public:
    using ETArithmeticFunctorBaseT<Result, Left, Right>::ETArithmeticFunctorBaseT;

    bool operator()(ETDataRequest& io_out)
    {
        return this->Apply(io_out,
                           [this]() -> Result
                           {
                               const Left& left = *this->m_leftValue;
                               const Right& right = *this->m_rightValue;
                               if constexpr (ET_IS_INTEGER<Result>)
                               {
                                   return ETCheckedSubtract<Result>(left, right);
                               }
                               else if constexpr (ET_IS_INTEGER<Right>)
                               {
                                   // A date or timestamp moved back by a whole number of days.
                                   return left + ETCheckedSubtract<korva_int64>(0, ETDayCount(right));
                               }
                               else
                               {
                                   // Dates and timestamps give their distance in days as a double.
                                   return static_cast<Result>(left - right);
                               }
                           });
    }
};

template <typename Result, typename Left, typename Right>
class ETMultiplyFunctorT : public ETArithmeticFunctorBaseT<Result, Left, Right>
{
public:
    using ETArithmeticFunctorBaseT<Result, Left, Right>::ETArithmeticFunctorBaseT;

    bool operator()(ETDataRequest& io_out)
    {
        return this->Apply(io_out,
                           [this, &io_out]() -> Result
                           {
                               static_cast<void>(io_out); // read for exact numbers only
                               const Left& left = *this->m_leftValue;
                               const Right& right = *this->m_rightValue;
                               if constexpr (ET_IS_INTEGER<Result>)
                               {
                                   return ETCheckedMultiply<Result>(left, right);
                               }
                               else if constexpr (std::is_same_v<Result, Support::TDWExactNumericType>)
                               {
                                   // The product carries both scales; round it half away from zero to the
                                   // result's.
                                   Support::TDWExactNumericType product = left * right;
                                   const korva_int16 scale = io_out.GetSqlData()->GetMetadata()->GetScale();
                                   if (ETExactScale(product) > scale)
                                   {
                                       product.Round(scale);
                                   }
                                   return product;
                               }
                               else
                               {
                                   return left * right;
                               }
                           });
    }
};

// Integer division truncates toward zero; an interval divided by a number divides its total. A
// zero divisor raises "DivisionByZero"; the most negative integer divided by -1 does not fit and
// raises "NumericValOutOfRange".
template <typename Result, typename Left, typename Right>
class ETDivideFunctorT : public ETArithmeticFunctorBaseT<Result, Left, Right>
{
public:
    using ETArithmeticFunctorBaseT<Result, Left, Right>::ETArithmeticFunctorBaseT;

    bool operator()(ETDataRequest& io_out)
    {
        return this->Apply(io_out,
                           [this]() -> Result
                           {
                               const Left& left = *this->m_leftValue;
                               const Right& divisor = *this->m_rightValue;
                               if (ETIsZeroDivisor(divisor))
                               {
                                   ETArithmeticErrors::DivisionByZero();
                               }
                               if constexpr (ET_IS_INTEGER<Result> && std::is_signed_v<Result>)
                               {
                                   if ((std::numeric_limits<Result>::min() == left) &&
                                       (static_cast<Right>(-1) == divisor))
                                   {
                                       ETArithmeticErrors::NumericOutOfRange();
                                   }
                               }
                               return static_cast<Result>(left / divisor);
                           });
    }
};

// Floating division: only a divisor of +0.0 or -0.0 is refused; every other divisor, however tiny,
// and NaN follow IEEE.
template <typename T> class ETDivideFloatFunctorT : public ETArithmeticFunctorBaseT<T, T, T>
{
public:
    using ETArithmeticFunctorBaseT<T, T, T>::ETArithmeticFunctorBaseT;

    bool operator()(ETDataRequest& io_out)
    {
        return this->Apply(io_out,
                           [this]() -> T
                           {
                               if (ETIsZeroDivisor(*this->m_rightValue))
                               {
                                   ETArithmeticErrors::DivisionByZero();
                               }
                               return *this->m_leftValue / *this->m_rightValue;
                           });
    }
};

// Exact division: the quotient carries many fractional digits and is truncated (not rounded) to
// the result's scale.
class ETDivideExactNumericFunctor
    : public ETArithmeticFunctorBaseT<Support::TDWExactNumericType, Support::TDWExactNumericType,
                                      Support::TDWExactNumericType>
{
public:
    using ETArithmeticFunctorBaseT::ETArithmeticFunctorBaseT;

    bool operator()(ETDataRequest& io_out)
    {
        return Apply(io_out,
                     [this, &io_out]()
                     {
                         if (ETIsZeroDivisor(*m_rightValue))
                         {
                             ETArithmeticErrors::DivisionByZero();
                         }
                         Support::TDWExactNumericType quotient = *m_leftValue / *m_rightValue;
                         const korva_int16 scale = io_out.GetSqlData()->GetMetadata()->GetScale();
                         if (ETExactScale(quotient) > scale)
                         {
                             quotient.Truncate(scale);
                         }
                         return quotient;
                     });
    }
};

} // namespace SQLEngine
} // namespace Korva

#endif
