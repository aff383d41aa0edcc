// The numeric functions that keep their argument's type, one instance per value type that the
// factory picks from the call's result type: ABS, SIGN, CEILING, FLOOR (one argument), MOD (two of
// the result type), ROUND and TRUNCATE (the number and an INTEGER count of places).
#ifndef KORVA_SQLENGINE_ETNUMERICFN_H
#define KORVA_SQLENGINE_ETNUMERICFN_H

#include "sqlengine/ETree/Value/ScalarFn/ETNumericOps.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnMaker.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnWithArgs.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace SQLEngine
{
// One argument of type T and a result of type T computed by Op.
template <typename T, typename Op> class ETNumericUnaryFnT : public ETUnaryFnT<T>
{
public:
    ETNumericUnaryFnT(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                      Support::AutoPtr<ETValueList> in_args)
        : ETUnaryFnT<T>(in_argTypes, in_args)
    {
    }

    Support::korva_wstring GetLogString() const override { return Support::korva_wstring(Op::Name()); }

    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (this->FetchArguments(io_request))
        {
            *static_cast<T*>(io_request.GetSqlData()->GetBuffer()) = Op::Compute(*this->m_argValue);
        }
        return false;
    }
};

struct ETAbsOp
{
    static const char* Name() { return "ETAbsFn"; }
    template <typename T> static T Compute(const T& in_value) { return ETNumericOps::Abs(in_value); }
};

struct ETSignOp
{
    static const char* Name() { return "ETSignFn"; }
    template <typename T> static T Compute(const T& in_value) { return ETNumericOps::Sign(in_value); }
};

struct ETCeilingOp
{
    static const char* Name() { return "ETCeilingFn"; }
    template <typename T> static T Compute(const T& in_value) { return ETNumericOps::Ceiling(in_value); }
};

struct ETFloorOp
{
    static const char* Name() { return "ETFloorFn"; }
    template <typename T> static T Compute(const T& in_value) { return ETNumericOps::Floor(in_value); }
};

template <typename T> using ETAbsFn = ETNumericUnaryFnT<T, ETAbsOp>;
template <typename T> using ETSignFn = ETNumericUnaryFnT<T, ETSignOp>;
template <typename T> using ETCeilingFn = ETNumericUnaryFnT<T, ETCeilingOp>;
template <typename T> using ETFloorFn = ETNumericUnaryFnT<T, ETFloorOp>;

// MOD(dividend, divisor), both of the result type; a zero divisor raises "DivisionByZero" only
// when neither operand is NULL.
template <typename T> class ETModFn : public ETBinaryFnT<T, T>
{
public:
    ETModFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes, Support::AutoPtr<ETValueList> in_args)
        : ETBinaryFnT<T, T>(in_argTypes, in_args)
    {
    }

    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("ETModFn"); }

    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (this->FetchArguments(io_request))
        {
            T result = ETNumericOps::Mod(*this->m_argValue1, *this->m_argValue2);
            *static_cast<T*>(io_request.GetSqlData()->GetBuffer()) = result;
        }
        return false;
    }
};

// ROUND(x, p) and TRUNCATE(x, p).
template <typename T, bool IsRound> class ETScaleFnT : public ETBinaryFnT<T, int>
{
public:
    ETScaleFnT(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
               Support::AutoPtr<ETValueList> in_args)
        : ETBinaryFnT<T, int>(in_argTypes, in_args)
    {
    }

    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring(IsRound ? "ETRoundFn" : "ETTruncateFn");
    }

    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (this->FetchArguments(io_request))
        {
            Support::SqlData* result = io_request.GetSqlData();
            T value;
            if constexpr (IsRound)
            {
                value = ETNumericOps::Round(*this->m_argValue1, *this->m_argValue2);
            }
            else if constexpr (std::is_same_v<T, Support::TDWExactNumericType>)
            {
                value = ETNumericOps::Truncate(*this->m_argValue1, *this->m_argValue2,
                                               result->GetMetadata()->GetScale());
            }
            else
            {
                value = ETNumericOps::Truncate(*this->m_argValue1, *this->m_argValue2);
            }
            *static_cast<T*>(result->GetBuffer()) = value;
        }
        return false;
    }
};

template <typename T> using ETRoundFn = ETScaleFnT<T, true>;
template <typename T> using ETTruncateFn = ETScaleFnT<T, false>;

// The maker of each function of this family (ETScalarFnMaker.h).
template <> struct ETScalarFnMaker<SE_FN_ABS> : ETMakeByResultNumber<ETAbsFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_CEILING> : ETMakeByResultNumber<ETCeilingFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_FLOOR> : ETMakeByResultNumber<ETFloorFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_MOD> : ETMakeByResultNumber<ETModFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_ROUND> : ETMakeByResultNumber<ETRoundFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_TRUNCATE> : ETMakeByResultNumber<ETTruncateFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_SIGN> : ETMakeByResultSign<ETSignFn>
{
};

} // namespace SQLEngine
} // namespace Korva

#endif
