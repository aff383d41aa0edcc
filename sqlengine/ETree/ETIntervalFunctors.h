// The interval operations that need more than their class's plain operators: sums, differences and
// quotients of intervals with seconds (their fraction counts units of the left operand's fractional
// precision), and products of an interval by a number, checked against the leading precision of the
// result's type. The interval is always the left operand.
#ifndef KORVA_SQLENGINE_ETINTERVALFUNCTORS_H
#define KORVA_SQLENGINE_ETINTERVALFUNCTORS_H

#include "sqlengine/ETree/ETArithmeticFunctorBaseT.h"
#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace SQLEngine
{
// The base of the interval functors: the fractional-seconds precision of the interval operand's
// own type, read anew on every call.
template <typename Result, typename Left, typename Right>
class ETIntervalFunctorBaseT : public ETArithmeticFunctorBaseT<Result, Left, Right>
{
public:
    using ETArithmeticFunctorBaseT<Result, Left, Right>::ETArithmeticFunctorBaseT;

protected:
    korva_int16 LeftPrecision() const
    {
        return this->m_leftRequest->GetSqlData()->GetMetadata()->GetPrecision();
    }

    // The product is stored first; a leading field with more digits than the result type's leading
    // precision then raises "LeadingPrecisionExceeded" with those digits (never a sign).
    static void WriteCheckedProduct(ETDataRequest& io_out, const Result& in_product)
    {
        ETArithmeticFunctorBaseT<Result, Left, Right>::Write(io_out, in_product);
        const korva_uint32 leading = in_product.GetLeadingField();
        const korva_uint32 precision = io_out.GetSqlData()->GetMetadata()->GetLengthOrIntervalPrecision();
        if (Support::NumberConverter::GetNumberOfDigits<unsigned int>(leading) > precision)
        {
            ETArithmeticErrors::LeadingPrecisionExceeded(leading);
        }
    }
};

template <typename Result, typename Left, typename Right>
class ETAddIntervalSecondFunctorT : public ETIntervalFunctorBaseT<Result, Left, Right>
{
public:
    using ETIntervalFunctorBaseT<Result, Left, Right>::ETIntervalFunctorBaseT;

    bool operator()(ETDataRequest& io_out)
    {
        return this->Apply(io_out, [this]
                           { return this->m_leftValue->Add(*this->m_rightValue, this->LeftPrecision()); });
    }
};

template <typename Result, typename Left, typename Right>
class ETSubtractIntervalSecondFunctorT : public ETIntervalFunctorBaseT<Result, Left, Right>
{
public:
    using ETIntervalFunctorBaseT<Result, Left, Right>::ETIntervalFunctorBaseT;

    bool operator()(ETDataRequest& io_out)
    {
        return this->Apply(
            io_out,
            [this] { return this->m_leftValue->Subtract(*this->m_rightValue, this->LeftPrecision()); });
    }
};

template <typename Result, typename Left, typename Right>
class ETDivideIntervalSecondFunctorT : public ETIntervalFunctorBaseT<Result, Left, Right>
{
public:
    using ETIntervalFunctorBaseT<Result, Left, Right>::ETIntervalFunctorBaseT;

    bool operator()(ETDataRequest& io_out)
    {
        return this->Apply(io_out,
                           [this]
                           {
                               if (ETIsZeroDivisor(*this->m_rightValue))
                               {
                                   ETArithmeticErrors::DivisionByZero();
                               }
                               return this->m_leftValue->Divide(*this->m_rightValue, this->LeftPrecision());
                           });
    }
};

template <typename Result, typename Left, typename Right>
class ETMultiplyIntervalFunctorT : public ETIntervalFunctorBaseT<Result, Left, Right>
{
public:
    using ETIntervalFunctorBaseT<Result, Left, Right>::ETIntervalFunctorBaseT;

    bool operator()(ETDataRequest& io_out)
    {
        if (!this->IsNullResult(io_out))
        {
            this->WriteCheckedProduct(io_out, *this->m_leftValue * *this->m_rightValue);
        }
        return false;
    }
};

template <typename Result, typename Left, typename Right>
class ETMultiplyIntervalSecondFunctorT : public ETIntervalFunctorBaseT<Result, Left, Right>
{
public:
    using ETIntervalFunctorBaseT<Result, Left, Right>::ETIntervalFunctorBaseT;

    bool operator()(ETDataRequest& io_out)
    {
        if (!this->IsNullResult(io_out))
        {
            this->WriteCheckedProduct(
                io_out, this->m_leftValue->Multiply(*this->m_rightValue, this->LeftPrecision()));
        }
        return false;
    }
};

} // namespace SQLEngine
} // namespace Korva

#endif
