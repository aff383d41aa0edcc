// The floating-point numeric functions: every argument and result is DOUBLE (the exponent of
// POWER and the seed of RAND are INTEGER). A NULL argument gives NULL without a domain check.
#ifndef KORVA_SQLENGINE_ETMATHFN_H
#define KORVA_SQLENGINE_ETMATHFN_H

#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnMaker.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnWithArgs.h"

namespace Korva
{
namespace SQLEngine
{
// One DOUBLE argument: the operation names the node, checks the domain and computes.
template <typename Op> class ETDoubleFnT : public ETUnaryFnT<double>
{
public:
    // Hands both parameters straight to ETUnaryFnT<double>; the node adds no state of its own,
    // since everything specific to the function sits in the static members of Op.
    ETDoubleFnT(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                Support::AutoPtr<ETValueList> in_args)
        : ETUnaryFnT<double>(in_argTypes, in_args)
    {
    }

    Support::korva_wstring GetLogString() const override { return Support::korva_wstring(Op::Name()); }

    // Computes only when FetchArguments returns true, then writes the double straight into the
    // request's buffer. On false nothing is written here, which is the way a NULL argument skips
    // both Check and Compute.
    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (FetchArguments(io_request))
        {
            // Check has to come first: when it raises, the exception leaves before Compute runs
            // and before the buffer is touched.
            Op::Check(*m_argValue);
            *static_cast<double*>(io_request.GetSqlData()->GetBuffer()) = Op::Compute(*m_argValue);
        }
        // Both paths return false, so the return value does not tell a computed result from a
        // skipped one.
        return false;
    }
};

// Declares the three static members that ETDoubleFnT calls. Check and Compute are only declared
// here and need a definition per operation, even for a function that accepts every number, because
// RetrieveData calls Check unconditionally.
#define KORVA_ET_MATH_OP(op_name, log_name)                                                                  \
    struct op_name                                                                                           \
    {                                                                                                        \
        static const char* Name() { return log_name; }                                                       \
        static void Check(double in_x);                                                                      \
        static double Compute(double in_x);                                                                  \
    };

// Each entry makes a separate struct and so a separate ETDoubleFnT instance, bound at compile
// time. A new function of this kind needs an entry here, its Check and Compute bodies, a typedef
// and an ETScalarFnMaker specialization.
KORVA_ET_MATH_OP(ETACosOp, "ETACosFn")
KORVA_ET_MATH_OP(ETASinOp, "ETASinFn")
KORVA_ET_MATH_OP(ETATanOp, "ETATanFn")
KORVA_ET_MATH_OP(ETCosOp, "ETCosFn")
KORVA_ET_MATH_OP(ETCotOp, "ETCotFn")
KORVA_ET_MATH_OP(ETDegreesOp, "ETDegreesFn")
KORVA_ET_MATH_OP(ETExpOp, "ETExpFn")
KORVA_ET_MATH_OP(ETLogOp, "ETLogFn")
KORVA_ET_MATH_OP(ETLog10Op, "ETLog10Fn")
KORVA_ET_MATH_OP(ETRadiansOp, "ETRadiansFn")
KORVA_ET_MATH_OP(ETSinOp, "ETSinFn")
KORVA_ET_MATH_OP(ETSqrtOp, "ETSqrtFn")
KORVA_ET_MATH_OP(ETTanOp, "ETTanFn")
#undef KORVA_ET_MATH_OP

typedef ETDoubleFnT<ETACosOp> ETACosFn;
// These names are aliases of template instances, not classes, so a forward declaration such as
// "class ETASinFn;" in this namespace would conflict with them.
typedef ETDoubleFnT<ETASinOp> ETASinFn;
typedef ETDoubleFnT<ETATanOp> ETATanFn;
typedef ETDoubleFnT<ETCosOp> ETCosFn;
typedef ETDoubleFnT<ETCotOp> ETCotFn;
typedef ETDoubleFnT<ETDegreesOp> ETDegreesFn;
typedef ETDoubleFnT<ETExpOp> ETExpFn;
typedef ETDoubleFnT<ETLogOp> ETLogFn;
typedef ETDoubleFnT<ETLog10Op> ETLog10Fn;
typedef ETDoubleFnT<ETRadiansOp> ETRadiansFn;
typedef ETDoubleFnT<ETSinOp> ETSinFn;
typedef ETDoubleFnT<ETSqrtOp> ETSqrtFn;
typedef ETDoubleFnT<ETTanOp> ETTanFn;

// Two DOUBLE operands do not fit ETDoubleFnT, hence a class of its own. The matching check,
// ValidateATan2Args, refuses only the pair (0, 0).
class ETATan2Fn : public ETBinaryFnT<double, double>
{
public:
    ETATan2Fn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
              Support::AutoPtr<ETValueList> in_args);
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

// POWER(x, n): "ScalarFnRangeError" when the result overflows to positive infinity.
class ETPowerFn : public ETBinaryFnT<double, int>
{
public:
    // The exponent is held as int, the type ValidatePowerArgs also takes. That check refuses a
    // zero base with a negative exponent, as in POWER(0, -1), and lets POWER(0, 0) pass.
    ETPowerFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
              Support::AutoPtr<ETValueList> in_args);
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

// Holds no state and keeps the empty Open of ETNullaryFn, unlike ETRand0Fn, whose value depends on
// Open.
class ETPiFn : public ETNullaryFn
{
public:
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

// RAND(): one number per execution, drawn when the node is opened.
class ETRand0Fn : public ETNullaryFn
{
public:
    Support::korva_wstring GetLogString() const override;
    // Must run before RetrieveData. The inherited IsOpen returns true even before this call, so it
    // cannot be used to tell whether a number has been drawn.
    void Open() override;
    bool RetrieveData(ETDataRequest& io_request) override;

private:
    // Keeps the number drawn by Open so that all rows of one execution see the same value; it is
    // 0.0 until the first Open.
    double m_value = 0.0;
};

// RAND(seed): the first number of the driver's generator after reseeding it with the seed.
class ETRand1Fn : public ETUnaryFnT<int>
{
public:
    ETRand1Fn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
              Support::AutoPtr<ETValueList> in_args);
    Support::korva_wstring GetLogString() const override;
    // The same seed gives the same number on every row. The reseed acts on the one generator of
    // the process, so a later RAND() continues from the sequence started here.
    bool RetrieveData(ETDataRequest& io_request) override;
};

// The maker of each function of this family (ETScalarFnMaker.h).
template <> struct ETScalarFnMaker<SE_FN_ACOS> : ETMakeWithArgs<ETACosFn>
{
};
// The table in ETScalarFnFactory.cpp takes the address of Make for each function id, so these
// specializations must be visible before that table is built.
template <> struct ETScalarFnMaker<SE_FN_ASIN> : ETMakeWithArgs<ETASinFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_ATAN> : ETMakeWithArgs<ETATanFn>
{
};
// Operand count does not matter to the maker: two-argument nodes have the same constructor
// parameters as one-argument nodes, the argument types and the value list.
template <> struct ETScalarFnMaker<SE_FN_ATAN2> : ETMakeWithArgs<ETATan2Fn>
{
};
template <> struct ETScalarFnMaker<SE_FN_COS> : ETMakeWithArgs<ETCosFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_COT> : ETMakeWithArgs<ETCotFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_DEGREES> : ETMakeWithArgs<ETDegreesFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_EXP> : ETMakeWithArgs<ETExpFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_LOG> : ETMakeWithArgs<ETLogFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_LOG10> : ETMakeWithArgs<ETLog10Fn>
{
};
template <> struct ETScalarFnMaker<SE_FN_POWER> : ETMakeWithArgs<ETPowerFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_RADIANS> : ETMakeWithArgs<ETRadiansFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_SIN> : ETMakeWithArgs<ETSinFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_SQRT> : ETMakeWithArgs<ETSqrtFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_TAN> : ETMakeWithArgs<ETTanFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_RAND1> : ETMakeWithArgs<ETRand1Fn>
{
};
// Functions without arguments take the nullary maker, which leaves the argument list with the
// caller.
template <> struct ETScalarFnMaker<SE_FN_PI> : ETMakeNullary<ETPiFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_RAND0> : ETMakeNullary<ETRand0Fn>
{
};

} // namespace SQLEngine
} // namespace Korva

#endif
