// The arithmetic nodes driven directly through their operands and data requests: the bases (kinds,
// log texts, children, data-store functors), the numeric, date, timestamp and interval functors,
// and negation.
#include "ETArithmeticTestSupport.h"
#include "ErrorExpect.h"
#include "sqlengine/ETree/ETArithmeticFunctors.h"
#include "sqlengine/ETree/ETBinaryArithmeticExprT.h"
#include "sqlengine/ETree/ETIntervalFunctors.h"
#include "sqlengine/ETree/ETNegateFunctorT.h"
#include "sqlengine/ETree/ETUnaryArithmeticExprT.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <cmath>
#include <limits>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using namespace Korva::Support;
using namespace ETArithTest;

namespace
{
// A data-store functor that records the operand values it saw and answers a fixed result.
class RecordingBinaryFunctor : public DSIExtBinaryValueFunctor
{
public:
    // The node takes ownership of the functor, so the call counter lives in the test and is
    // reached through a pointer. It must outlive the node, and it still holds the count if the
    // functor is destroyed.
    explicit RecordingBinaryFunctor(bool in_answer, int* io_calls) : m_answer(in_answer), m_calls(io_calls) {}
    bool operator()(ETDataRequest& io_out) override
    {
        ++*m_calls;
        // The functor requests no data itself. It reads m_leftData and m_rightData as the node
        // left them, so both operands must have been retrieved before the call. The NULL flag is
        // saved because a binary functor, unlike a unary one here, is still called when an operand
        // is NULL.
        m_leftNull = m_leftData->GetSqlData()->IsNull();
        *static_cast<int*>(io_out.GetSqlData()->GetBuffer()) =
            *static_cast<int*>(m_rightData->GetSqlData()->GetBuffer());
        return m_answer;
    }
    // Returned unchanged, so a test can tell whether RetrieveData passes the functor's own answer
    // on.
    bool m_answer;
    int* m_calls;
    bool m_leftNull = false;
};

// The unary counterpart multiplies by 7 rather than negating, so a result such as 3 giving 21 can
// only have come from this functor and not from a built-in negation.
class RecordingUnaryFunctor : public DSIExtUnaryValueFunctor
{
public:
    explicit RecordingUnaryFunctor(int* io_calls) : m_calls(io_calls) {}
    bool operator()(ETDataRequest& io_out) override
    {
        ++*m_calls;
        *static_cast<int*>(io_out.GetSqlData()->GetBuffer()) =
            7 * *static_cast<int*>(m_data->GetSqlData()->GetBuffer());
        return true;
    }
    int* m_calls;
};

// Builds a binary node whose operands are fixed values. F, L and R are named by the caller, which
// lets plain values and std::nullopt convert to the optional parameters; std::nullopt stands for
// SQL NULL. L and R must be the C++ types that match the SQL types passed beside them, and
// in_unsigned applies to both operands.
template <typename F, typename L, typename R>
std::unique_ptr<ETValueExpr> Binary(SEArithmeticExprType in_op, korva_int16 in_leftType,
                                    std::optional<L> in_left, korva_int16 in_rightType,
                                    std::optional<R> in_right, bool in_unsigned = false)
{
    AutoPtr<SqlTypeMetadata> leftMeta = Meta(in_leftType, in_unsigned);
    AutoPtr<SqlTypeMetadata> rightMeta = Meta(in_rightType, in_unsigned);
    return std::make_unique<ETBinaryArithmeticExprT<F>>(in_op, leftMeta.Get(), Value<L>(in_left),
                                                        rightMeta.Get(), Value<R>(in_right));
}

// Evaluates T op T over the SQL type in_type, delivering T.
template <template <typename, typename, typename> class F, typename T>
ErrorExpect::Raised RunInt(SEArithmeticExprType in_op, korva_int16 in_type, bool in_unsigned, T in_left,
                           T in_right, std::optional<T>* out_result)
{
    // The node is built outside the guarded call, so an error in construction is not reported as
    // an arithmetic error.
    std::unique_ptr<ETValueExpr> node =
        Binary<F<T, T, T>, T, T>(in_op, in_type, in_left, in_type, in_right, in_unsigned);
    AutoPtr<SqlTypeMetadata> out = Meta(in_type, in_unsigned);
    // The assignment happens after Evaluate returns, so when an error is raised *out_result keeps
    // its earlier value. Callers have to check the returned Raised before they trust the result.
    return ErrorExpect::Run([&] { *out_result = Evaluate<T>(*node, out.Get()); });
}

// Checked integer arithmetic for one width: in-range results, overflow in each direction, the
// most negative value divided by -1, and division by zero.
template <typename T> void CheckIntegerWidth(korva_int16 in_type)
{
    // The signedness comes from T, so the unsigned flag in the metadata agrees with the C++ type
    // that holds the value.
    const bool isUnsigned = !std::is_signed_v<T>;
    const T maxV = std::numeric_limits<T>::max();
    const T minV = std::numeric_limits<T>::min();
    // Shared by the checks below. A failed evaluation leaves the previous number here, which is
    // why a value check follows a check that nothing was raised.
    std::optional<T> result;
    SCOPED_TRACE(in_type);
    SCOPED_TRACE(isUnsigned ? "unsigned" : "signed");

    // The largest value must still be reachable: for an 8-bit signed type 126 + 1 gives 127, and
    // one more is an error. The extra parentheses around the call keep the commas between template
    // arguments from being read as separators of macro arguments.
    EXPECT_FALSE(
        (RunInt<ETAddFunctorT, T>(SE_ARITH_ADD, in_type, isUnsigned, maxV - 1, 1, &result).m_raised));
    EXPECT_EQ(maxV, *result);
    EXPECT_EQ("NumericValOutOfRange",
              (RunInt<ETAddFunctorT, T>(SE_ARITH_ADD, in_type, isUnsigned, maxV, 1, &result).m_key));
    // Going below the minimum is the same error as going above the maximum, for example 0 - 1
    // unsigned or -128 - 1 in 8 signed bits. The SQL state is checked here as well as the message
    // key.
    const ErrorExpect::Raised under =
        RunInt<ETSubtractFunctorT, T>(SE_ARITH_SUBTRACT, in_type, isUnsigned, minV, 1, &result);
    EXPECT_EQ("NumericValOutOfRange", under.m_key);
    EXPECT_EQ(DIAG_22003, under.m_state);
    EXPECT_EQ(
        "NumericValOutOfRange",
        (RunInt<ETMultiplyFunctorT, T>(SE_ARITH_MULTIPLY, in_type, isUnsigned, maxV, 2, &result).m_key));
    // Halving first gives the largest even product that fits: 127 / 2 * 2 is 126 for 8 signed
    // bits, and 255 / 2 * 2 is 254 for 8 unsigned bits.
    EXPECT_FALSE((RunInt<ETMultiplyFunctorT, T>(SE_ARITH_MULTIPLY, in_type, isUnsigned, maxV / 2, 2, &result)
                      .m_raised));
    EXPECT_EQ(static_cast<T>(maxV / 2 * 2), *result);
    EXPECT_FALSE((RunInt<ETDivideFunctorT, T>(SE_ARITH_DIVIDE, in_type, isUnsigned, 7, 2, &result).m_raised));
    EXPECT_EQ(3, *result);
    // Division by zero has its own key and SQL state, separate from the range error.
    const ErrorExpect::Raised byZero =
        RunInt<ETDivideFunctorT, T>(SE_ARITH_DIVIDE, in_type, isUnsigned, 7, 0, &result);
    EXPECT_EQ("DivisionByZero", byZero.m_key);
    EXPECT_EQ(DIAG_22012, byZero.m_state);
    // These cases need a negative minimum. With an unsigned T the -1 would convert to the maximum
    // and 0 - minV would simply be 0, so the branch is compiled for signed types alone.
    if constexpr (std::is_signed_v<T>)
    {
        // The minimum has no positive counterpart: 0 - (-128) is 128, one above the 8-bit maximum.
        // Multiplying or dividing the minimum by -1 reaches the same value. For int and long long
        // that division is undefined in C++, so the test for it has to come before the operation.
        EXPECT_EQ("NumericValOutOfRange",
                  (RunInt<ETSubtractFunctorT, T>(SE_ARITH_SUBTRACT, in_type, false, 0, minV, &result).m_key));
        EXPECT_EQ(
            "NumericValOutOfRange",
            (RunInt<ETMultiplyFunctorT, T>(SE_ARITH_MULTIPLY, in_type, false, minV, -1, &result).m_key));
        EXPECT_EQ("NumericValOutOfRange",
                  (RunInt<ETDivideFunctorT, T>(SE_ARITH_DIVIDE, in_type, false, minV, -1, &result).m_key));
        // Quotients are cut toward zero, so -7 / 2 is -3 and not -4, whichever operand carries the
        // sign.
        EXPECT_FALSE((RunInt<ETDivideFunctorT, T>(SE_ARITH_DIVIDE, in_type, false, -7, 2, &result).m_raised));
        EXPECT_EQ(-3, *result);
        EXPECT_FALSE((RunInt<ETDivideFunctorT, T>(SE_ARITH_DIVIDE, in_type, false, 7, -2, &result).m_raised));
        EXPECT_EQ(-3, *result);
        // The minimum is a valid dividend. The overflow test must depend on the divisor being -1
        // too, or this case would be refused.
        EXPECT_FALSE(
            (RunInt<ETDivideFunctorT, T>(SE_ARITH_DIVIDE, in_type, false, minV, 1, &result).m_raised));
        EXPECT_EQ(minV, *result);
    }
}
} // namespace

TEST(ETArithmeticNodeTest, BinaryKindsAndLogTextsFollowTheOperator)
{
    // One row ties an operator to the node kind and log text it must produce.
    struct Case
    {
        SEArithmeticExprType m_op;
        ETNodeType m_kind;
        const char* m_log;
    };
    // The division text ends in a single backslash; the source shows two because the first escapes
    // the second.
    const Case cases[] = {{SE_ARITH_ADD, ET_NT_ADD, "ETBinaryArithmeticExpr +"},
                          {SE_ARITH_SUBTRACT, ET_NT_SUBTRACT, "ETBinaryArithmeticExpr -"},
                          {SE_ARITH_MULTIPLY, ET_NT_MULTIPLY, "ETBinaryArithmeticExpr *"},
                          {SE_ARITH_DIVIDE, ET_NT_DIVIDE, "ETBinaryArithmeticExpr \\"}};
    for (const Case& c : cases)
    {
        // The add functor is used for all four operators, which shows that kind and text are
        // derived from the operator argument and not from the functor type.
        std::unique_ptr<ETValueExpr> node =
            Binary<ETAddFunctorT<int, int, int>, int, int>(c.m_op, SQL_INTEGER, 1, SQL_INTEGER, 2);
        EXPECT_EQ(c.m_kind, node->GetNodeType());
        EXPECT_EQ(c.m_log, node->GetLogString().GetAsUTF8());
        EXPECT_EQ(2u, node->GetChildCount());
    }
    // A unary operator is accepted by the binary node's constructor. It is refused later, when the
    // kind or the log text is asked for.
    std::unique_ptr<ETValueExpr> negate =
        Binary<ETAddFunctorT<int, int, int>, int, int>(SE_ARITH_NEGATE, SQL_INTEGER, 1, SQL_INTEGER, 2);
    const ErrorExpect::Raised kind = ErrorExpect::Run([&] { negate->GetNodeType(); });
    const ErrorExpect::Raised log = ErrorExpect::Run([&] { negate->GetLogString(); });
    EXPECT_EQ("InvalidArgument", kind.m_key);
    EXPECT_EQ("InvalidArgument", log.m_key);
    // WithoutLine drops the line number from the parameters so that the rest can be compared
    // exactly. The line number is the last parameter, which the next check uses to show that the
    // two errors come from different places.
    EXPECT_EQ(std::vector<std::string>{"ETree/Value/ETBinaryArithmeticExpr"}, ErrorExpect::WithoutLine(kind));
    EXPECT_NE(kind.m_params.back(), log.m_params.back()) << "each check names its own line";
}

TEST(ETArithmeticNodeTest, ChildrenVisitorAndLifeCycleReachTheOperandsLeftFirst)
{
    // Both operands write to the same list, so it records their order relative to each other and
    // not just that each was called.
    std::vector<std::string> calls;
    AutoPtr<SqlTypeMetadata> type = Meta(SQL_INTEGER);
    SharedPtr<ETValueExpr> left = Value<int>(1, &calls, "left");
    SharedPtr<ETValueExpr> right = Value<int>(2, &calls, "right");
    ETBinaryArithmeticExprT<ETAddFunctorT<int, int, int>> node(SE_ARITH_ADD, type.Get(), left, type.Get(),
                                                               right);
    // The children are compared by address: the node must hand out the operands it was given, not
    // copies.
    EXPECT_EQ(left.Get(), node.GetChild(0));
    EXPECT_EQ(right.Get(), node.GetChild(1));
    // Valid indexes are 0 and 1. An index past the end raises an error instead of returning a null
    // child.
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { node.GetChild(2); }).m_key);
    // Close also goes left to right; it does not reverse the order used by Open.
    node.Open();
    node.Update();
    node.Close();
    EXPECT_EQ((std::vector<std::string>{"left open", "right open", "left update", "right update",
                                        "left close", "right close"}),
              calls);

    // Both pointers start as null and are set by their own handler, so a node that dispatched to
    // the wrong method would leave the expected pointer unset.
    struct Probe : ETNodeVisitor
    {
        void VisitBinaryArithmeticExpr(ETBinaryArithmeticExpr* in_node) override { m_binary = in_node; }
        void VisitUnaryArithmeticExpr(ETUnaryArithmeticExpr* in_node) override { m_unary = in_node; }
        ETBinaryArithmeticExpr* m_binary = nullptr;
        ETUnaryArithmeticExpr* m_unary = nullptr;
    } probe;
    node.AcceptVisitor(&probe);
    EXPECT_EQ(&node, probe.m_binary);

    // The unary node shares the left operand with the binary node above. SharedPtr ownership
    // allows this, as neither node is its sole owner.
    ETUnaryArithmeticExprT<ETNegateFunctorT<int>> negate(type.Get(), left);
    negate.AcceptVisitor(&probe);
    EXPECT_EQ(&negate, probe.m_unary);
    // Negation has a node kind of its own, unlike the binary nodes, whose kind depends on their
    // operator.
    EXPECT_EQ(ET_NT_UNARY_ARITHMETIC_EXPR, negate.GetNodeType());
    EXPECT_EQ("ETUnaryArithmeticExpr - (unary)", negate.GetLogString().GetAsUTF8());
    EXPECT_EQ(1u, negate.GetChildCount());
}

TEST(ETArithmeticNodeTest, DataStoreFunctorsSeeBothOperandsAndOwnNothingTwice)
{
    AutoPtr<SqlTypeMetadata> type = Meta(SQL_INTEGER);
    // Declared before the node so that it is destroyed after it; the functor inside the node keeps
    // a pointer to this counter.
    int calls = 0;
    std::vector<std::string> log;
    // The node owns the functor from construction on. This raw pointer is kept to read what the
    // functor recorded, and it stays valid as long as the node does.
    RecordingBinaryFunctor* functor = new RecordingBinaryFunctor(true, &calls);
    // The left operand is NULL on purpose: the binary base node leaves NULL handling to the
    // functor, so the call must still take place.
    ETBinaryArithmeticExpr node(SE_ARITH_ADD, type.Get(), Value<int>(std::nullopt, &log, "left"), type.Get(),
                                Value<int>(5, &log, "right"), functor);
    ETDataRequest out(type.Get(), true);
    EXPECT_TRUE(node.RetrieveData(out)) << "the functor's answer is the node's";
    EXPECT_EQ(1, calls);
    EXPECT_TRUE(functor->m_leftNull);
    // The 5 is the right operand, copied by the functor straight into the node's output buffer.
    EXPECT_EQ(5, *static_cast<int*>(out.GetSqlData()->GetBuffer()));
    // The functor retrieves nothing, so these two entries come from the node, which fetches the
    // left operand first and each operand once.
    EXPECT_EQ((std::vector<std::string>{"left retrieve", "right retrieve"}), log);

    // A NULL operand of a negation never reaches the functor.
    int unaryCalls = 0;
    // The unary base node differs from the binary one: it tests for NULL itself, marks the output
    // NULL and returns false without calling the functor, so the counter stays at 0.
    ETUnaryArithmeticExpr negNull(type.Get(), Value<int>(std::nullopt),
                                  new RecordingUnaryFunctor(&unaryCalls));
    ETDataRequest negOut(type.Get(), true);
    EXPECT_FALSE(negNull.RetrieveData(negOut));
    EXPECT_TRUE(negOut.GetSqlData()->IsNull());
    EXPECT_EQ(0, unaryCalls);
    // With a value present the functor is called and its answer is passed on: 7 * 3 gives 21.
    ETUnaryArithmeticExpr neg(type.Get(), Value<int>(3), new RecordingUnaryFunctor(&unaryCalls));
    ETDataRequest negOut2(type.Get(), true);
    EXPECT_TRUE(neg.RetrieveData(negOut2));
    EXPECT_EQ(21, *static_cast<int*>(negOut2.GetSqlData()->GetBuffer()));

    // A missing operand is refused and the functor handed over is not leaked.
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run(
                  [&]
                  {
                      // When a constructor throws, the object's destructor does not run. The
                      // constructor therefore has to release the functor itself on this path, as
                      // the caller has already given it up.
                      ETBinaryArithmeticExpr bad(SE_ARITH_ADD, type.Get(), Value<int>(1), type.Get(),
                                                 SharedPtr<ETValueExpr>(),
                                                 new RecordingBinaryFunctor(false, &calls));
                  })
                  .m_key);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run(
                                     [&] {
                                         ETUnaryArithmeticExpr bad(type.Get(), SharedPtr<ETValueExpr>(),
                                                                   new RecordingUnaryFunctor(&unaryCalls));
                                     })
                                     .m_key);
}

TEST(ETArithmeticNodeTest, NullOperandsGiveNullBeforeAnyDivisorTest)
{
    AutoPtr<SqlTypeMetadata> type = Meta(SQL_INTEGER);
    // NULL divided by 0 is NULL and not an error, so the NULL test has to run before the divisor
    // is looked at.
    std::unique_ptr<ETValueExpr> nullByZero = Binary<ETDivideFunctorT<int, int, int>, int, int>(
        SE_ARITH_DIVIDE, SQL_INTEGER, std::nullopt, SQL_INTEGER, 0);
    EXPECT_EQ(std::nullopt, Evaluate<int>(*nullByZero, type.Get()));
    // A NULL divisor must not be taken for zero, whatever its buffer happens to hold.
    std::unique_ptr<ETValueExpr> byNull = Binary<ETDivideFunctorT<int, int, int>, int, int>(
        SE_ARITH_DIVIDE, SQL_INTEGER, 5, SQL_INTEGER, std::nullopt);
    EXPECT_EQ(std::nullopt, Evaluate<int>(*byNull, type.Get()));

    // A NULL in one row does not carry over into the next.
    std::vector<std::string> log;
    // A handle to the operand is kept so that its value can be changed between two evaluations of
    // the same node, as happens from one row to the next.
    SharedPtr<ETValueExpr> left = Value<int>(std::nullopt);
    ETBinaryArithmeticExprT<ETAddFunctorT<int, int, int>> add(SE_ARITH_ADD, type.Get(), left, type.Get(),
                                                              Value<int>(2));
    EXPECT_EQ(std::nullopt, Evaluate<int>(add, type.Get()));
    // The cast reaches the fixed value behind the general expression type. With 40 in place of
    // NULL, the second evaluation must give 40 + 2.
    static_cast<FixedValue<int>*>(left.Get())->m_value = 40;
    EXPECT_EQ(42, Evaluate<int>(add, type.Get()));
}

TEST(ETArithmeticNodeTest, IntegersAreCheckedForEveryWidth)
{
    // Signed and unsigned variants share one SQL type code, since signedness is a flag in the
    // metadata. Each code is therefore run twice with different C++ types.
    CheckIntegerWidth<char>(SQL_TINYINT);
    CheckIntegerWidth<unsigned char>(SQL_TINYINT);
    CheckIntegerWidth<short>(SQL_SMALLINT);
    CheckIntegerWidth<unsigned short>(SQL_SMALLINT);
    CheckIntegerWidth<int>(SQL_INTEGER);
    CheckIntegerWidth<unsigned int>(SQL_INTEGER);
    CheckIntegerWidth<long long>(SQL_BIGINT);
    CheckIntegerWidth<unsigned long long>(SQL_BIGINT);
}

TEST(ETArithmeticNodeTest, FloatingDivisionRefusesOnlyZero)
{
    struct Case
    {
        double m_left;
        double m_right;
        bool m_divByZero;
        double m_expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The zero test must be an exact comparison. -0.0 equals 0.0 and is refused, while 1e-17 and
    // 2^-52, which is the double epsilon, are small but valid divisors that a tolerance would
    // wrongly reject. Dividing by infinity gives 0.
    const Case cases[] = {{1, 0.0, true, 0},
                          {1, -0.0, true, 0},
                          {1, 1e-17, false, 1e17},
                          {1, -1e-300, false, -1e300},
                          {1, std::ldexp(1.0, -52), false, std::ldexp(1.0, 52)},
                          {1, inf, false, 0},
                          {6, 4, false, 1.5}};
    AutoPtr<SqlTypeMetadata> type = Meta(SQL_DOUBLE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_right);
        std::unique_ptr<ETValueExpr> node = Binary<ETDivideFloatFunctorT<double>, double, double>(
            SE_ARITH_DIVIDE, SQL_DOUBLE, c.m_left, SQL_DOUBLE, c.m_right);
        std::optional<double> result;
        const ErrorExpect::Raised raised =
            ErrorExpect::Run([&] { result = Evaluate<double>(*node, type.Get()); });
        // The key is empty when nothing was raised, so one comparison covers both outcomes.
        EXPECT_EQ(c.m_divByZero ? "DivisionByZero" : "", raised.m_key);
        // After an error the optional is empty and must not be dereferenced.
        if (!c.m_divByZero)
        {
            EXPECT_DOUBLE_EQ(c.m_expected, *result);
        }
    }
    // NaN compares unequal to zero, so it passes the divisor test and carries through to the
    // result.
    std::unique_ptr<ETValueExpr> byNaN = Binary<ETDivideFloatFunctorT<double>, double, double>(
        SE_ARITH_DIVIDE, SQL_DOUBLE, 1.0, SQL_DOUBLE, std::nan(""));
    EXPECT_TRUE(std::isnan(*Evaluate<double>(*byNaN, type.Get())));

    AutoPtr<SqlTypeMetadata> real = Meta(SQL_REAL);
    // The same rule holds for float: 1e-20 is far below the float epsilon, yet the quotient 1e20
    // fits the type.
    std::unique_ptr<ETValueExpr> tiny =
        Binary<ETDivideFloatFunctorT<float>, float, float>(SE_ARITH_DIVIDE, SQL_REAL, 1.0f, SQL_REAL, 1e-20f);
    EXPECT_FLOAT_EQ(1e20f, *Evaluate<float>(*tiny, real.Get()));

    // Overflow is an infinity, without an error.
    std::unique_ptr<ETValueExpr> big = Binary<ETMultiplyFunctorT<double, double, double>, double, double>(
        SE_ARITH_MULTIPLY, SQL_DOUBLE, 1e308, SQL_DOUBLE, 10.0);
    EXPECT_EQ(inf, *Evaluate<double>(*big, type.Get()));
}

TEST(ETArithmeticNodeTest, ExactProductsRoundAndQuotientsTruncateToTheResultScale)
{
    struct Case
    {
        SEArithmeticExprType m_op;
        const char* m_left;
        const char* m_right;
        const char* m_expected;
    };
    // Products round half away from zero: 0.05 * 0.50 is 0.025 and becomes 0.03, and the negative
    // case becomes -0.03. Quotients are cut instead, so 2 / 3 gives 0.66 and not 0.67. The product
    // of 3 and 2 prints as 6, without padding to the scale. The last row holds an error key in
    // place of a number.
    const Case cases[] = {
        {SE_ARITH_ADD, "1.25", "2.50", "3.75"},      {SE_ARITH_SUBTRACT, "1.25", "2.5", "-1.25"},
        {SE_ARITH_MULTIPLY, "1.25", "1.25", "1.56"}, {SE_ARITH_MULTIPLY, "-1.25", "1.25", "-1.56"},
        {SE_ARITH_MULTIPLY, "0.05", "0.50", "0.03"}, {SE_ARITH_MULTIPLY, "-0.05", "0.50", "-0.03"},
        {SE_ARITH_MULTIPLY, "3", "2", "6"},          {SE_ARITH_DIVIDE, "2.00", "3.00", "0.66"},
        {SE_ARITH_DIVIDE, "-2.00", "3.00", "-0.66"}, {SE_ARITH_DIVIDE, "1", "0.00", "DivisionByZero"},
    };
    // The result has precision 10 and scale 2; the second digit after the point is where rounding
    // and truncation apply.
    AutoPtr<SqlTypeMetadata> type = Meta(SQL_DECIMAL, false, 10, 2);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_left) + " " + c.m_right);
        const TDWExactNumericType left(c.m_left, true);
        const TDWExactNumericType right(c.m_right, true);
        AutoPtr<SqlTypeMetadata> operandType = Meta(SQL_DECIMAL, false, 10, 2);
        // The functor is a template argument and must be known at compile time, while the operator
        // is read from the table. The switch maps one to the other and leaves the node in this
        // base pointer.
        std::unique_ptr<ETValueExpr> node;
        SharedPtr<ETValueExpr> l = Value<TDWExactNumericType>(left);
        SharedPtr<ETValueExpr> r = Value<TDWExactNumericType>(right);
        switch (c.m_op)
        {
        case SE_ARITH_ADD:
            node.reset(new ETBinaryArithmeticExprT<
                       ETAddFunctorT<TDWExactNumericType, TDWExactNumericType, TDWExactNumericType>>(
                c.m_op, operandType.Get(), l, operandType.Get(), r));
            break;
        case SE_ARITH_SUBTRACT:
            node.reset(new ETBinaryArithmeticExprT<
                       ETSubtractFunctorT<TDWExactNumericType, TDWExactNumericType, TDWExactNumericType>>(
                c.m_op, operandType.Get(), l, operandType.Get(), r));
            break;
        case SE_ARITH_MULTIPLY:
            node.reset(new ETBinaryArithmeticExprT<
                       ETMultiplyFunctorT<TDWExactNumericType, TDWExactNumericType, TDWExactNumericType>>(
                c.m_op, operandType.Get(), l, operandType.Get(), r));
            break;
        // Division takes this branch with a functor made for exact numerics, not the general
        // divide template used for integers.
        default:
            node.reset(new ETBinaryArithmeticExprT<ETDivideExactNumericFunctor>(c.m_op, operandType.Get(), l,
                                                                                operandType.Get(), r));
            break;
        }
        std::optional<TDWExactNumericType> result;
        const ErrorExpect::Raised raised =
            ErrorExpect::Run([&] { result = Evaluate<TDWExactNumericType>(*node, type.Get()); });
        // The error key and the result text share one expected column. The result is read when no
        // error was raised, since it is empty otherwise.
        EXPECT_EQ(raised.m_raised ? raised.m_key : result->ToString(), c.m_expected);
    }
}

TEST(ETArithmeticNodeTest, DatesMoveByDaysAndSubtractToDayCounts)
{
    struct Case
    {
        const char* m_date;
        int m_days;
        const char* m_expected;
    };
    // The rows cover the leap year rules: 2020 and 2000 have a 29 February, 1900 does not because
    // it is a century not divisible by 400. Adding 366 days to 2020-01-31 lands on the same day of
    // the next year, since that span contains 2020-02-29.
    const Case cases[] = {{"2020-02-28", 1, "2020-02-29"},   {"2020-02-28", 2, "2020-03-01"},
                          {"2019-02-28", 1, "2019-03-01"},   {"1900-02-28", 1, "1900-03-01"},
                          {"2000-02-28", 1, "2000-02-29"},   {"2020-12-31", 1, "2021-01-01"},
                          {"2020-01-31", 366, "2021-01-31"}, {"2020-01-15", 0, "2020-01-15"}};
    AutoPtr<SqlTypeMetadata> dateType = Meta(SQL_TYPE_DATE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_date);
        // The functor's template arguments are the result type, the left type and the right type,
        // in that order.
        std::unique_ptr<ETValueExpr> node = Binary<ETAddFunctorT<TDWDate, TDWDate, int>, TDWDate, int>(
            SE_ARITH_ADD, SQL_TYPE_DATE, TDWDate(c.m_date, true), SQL_INTEGER, c.m_days);
        EXPECT_EQ(c.m_expected, Evaluate<TDWDate>(*node, dateType.Get())->ToString());
    }
    // The day count may also be a narrower integer type, and a NULL count gives a NULL date.
    std::unique_ptr<ETValueExpr> nullDays = Binary<ETAddFunctorT<TDWDate, TDWDate, short>, TDWDate, short>(
        SE_ARITH_ADD, SQL_TYPE_DATE, TDWDate("2020-01-01", true), SQL_SMALLINT, std::nullopt);
    EXPECT_EQ(std::nullopt, Evaluate<TDWDate>(*nullDays, dateType.Get()));

    AutoPtr<SqlTypeMetadata> tsType = Meta(SQL_TYPE_TIMESTAMP);
    // Moving a timestamp by one day crosses the month end and leaves the time of day, including
    // the half second, as it was.
    std::unique_ptr<ETValueExpr> ts =
        Binary<ETAddFunctorT<TDWTimestamp, TDWTimestamp, char>, TDWTimestamp, char>(
            SE_ARITH_ADD, SQL_TYPE_TIMESTAMP, TDWTimestamp("2020-01-31 23:59:59.5", true), SQL_TINYINT, 1);
    const TDWTimestamp moved = *Evaluate<TDWTimestamp>(*ts, tsType.Get());
    EXPECT_EQ(TDWTimestamp("2020-02-01 23:59:59.5", true).ToString(1), moved.ToString(1));

    AutoPtr<SqlTypeMetadata> doubleType = Meta(SQL_DOUBLE);
    struct Diff
    {
        const char* m_left;
        const char* m_right;
        double m_expected;
    };
    // The sign follows the operand order, and the month of February 2020 counts 29 days.
    const Diff dateDiffs[] = {{"2020-03-01", "2020-02-01", 29.0},
                              {"2020-02-01", "2020-03-01", -29.0},
                              {"2021-01-01", "2020-01-01", 366.0}};
    for (const Diff& d : dateDiffs)
    {
        std::unique_ptr<ETValueExpr> node =
            Binary<ETSubtractFunctorT<double, TDWDate, TDWDate>, TDWDate, TDWDate>(
                SE_ARITH_SUBTRACT, SQL_TYPE_DATE, TDWDate(d.m_left, true), SQL_TYPE_DATE,
                TDWDate(d.m_right, true));
        EXPECT_EQ(d.m_expected, *Evaluate<double>(*node, doubleType.Get()));
    }
    // Timestamps are subtracted by calendar day, ignoring the time: two seconds across midnight
    // count as 1, and 22 hours within one day count as 0.
    const Diff tsDiffs[] = {{"2020-01-02 00:00:01", "2020-01-01 23:59:59", 1.0},
                            {"2020-01-01 23:00:00", "2020-01-01 01:00:00", 0.0}};
    for (const Diff& d : tsDiffs)
    {
        std::unique_ptr<ETValueExpr> node =
            Binary<ETSubtractFunctorT<double, TDWTimestamp, TDWTimestamp>, TDWTimestamp, TDWTimestamp>(
                SE_ARITH_SUBTRACT, SQL_TYPE_TIMESTAMP, TDWTimestamp(d.m_left, true), SQL_TYPE_TIMESTAMP,
                TDWTimestamp(d.m_right, true));
        EXPECT_EQ(d.m_expected, *Evaluate<double>(*node, doubleType.Get()));
    }
}

TEST(ETArithmeticNodeTest, IntervalsAddSubtractAndDivide)
{
    AutoPtr<SqlTypeMetadata> ym = Meta(SQL_INTERVAL_YEAR_TO_MONTH);
    // 1 year 11 months plus 1 month is 24 months, so the carry must turn 12 months into a year and
    // leave 2-00.
    std::unique_ptr<ETValueExpr> sum =
        Binary<ETAddFunctorT<TDWYearMonthInterval, TDWYearMonthInterval, TDWYearMonthInterval>,
               TDWYearMonthInterval, TDWYearMonthInterval>(
            SE_ARITH_ADD, SQL_INTERVAL_YEAR_TO_MONTH, TDWYearMonthInterval(1u, 11u, false),
            SQL_INTERVAL_YEAR_TO_MONTH, TDWYearMonthInterval(0u, 1u, false));
    EXPECT_EQ("2-00", Evaluate<TDWYearMonthInterval>(*sum, ym.Get())->ToString());

    AutoPtr<SqlTypeMetadata> day = Meta(SQL_INTERVAL_DAY);
    struct Case
    {
        SEArithmeticExprType m_op;
        korva_uint32 m_left;
        korva_uint32 m_right;
        const char* m_expected;
    };
    // Intervals hold an unsigned amount and a separate sign, so 5 - 7 must come out as 2 with the
    // sign set and must not wrap around. A zero difference prints without a minus.
    const Case sums[] = {
        {SE_ARITH_SUBTRACT, 5, 7, "-2"}, {SE_ARITH_SUBTRACT, 2, 2, "0"}, {SE_ARITH_ADD, 2, 3, "5"}};
    for (const Case& c : sums)
    {
        typedef TDWSingleFieldInterval D;
        // Both branches build different node types, but Binary returns them through the same base
        // pointer, so the conditional expression has one type.
        std::unique_ptr<ETValueExpr> node =
            (SE_ARITH_ADD == c.m_op)
                ? Binary<ETAddFunctorT<D, D, D>, D, D>(c.m_op, SQL_INTERVAL_DAY, D(c.m_left, false),
                                                       SQL_INTERVAL_DAY, D(c.m_right, false))
                : Binary<ETSubtractFunctorT<D, D, D>, D, D>(c.m_op, SQL_INTERVAL_DAY, D(c.m_left, false),
                                                            SQL_INTERVAL_DAY, D(c.m_right, false));
        const D result = *Evaluate<D>(*node, day.Get());
        EXPECT_EQ(c.m_expected, result.ToString());
    }

    typedef TDWSingleFieldInterval D;
    // Divides an interval of 10 days by a divisor of whatever type is passed and returns the
    // result text or the error key, so one comparison serves both outcomes.
    auto divide = [&](auto in_divisor, korva_int16 in_type)
    {
        typedef decltype(in_divisor) N;
        std::unique_ptr<ETValueExpr> node = Binary<ETDivideFunctorT<D, D, N>, D, N>(
            SE_ARITH_DIVIDE, SQL_INTERVAL_DAY, D(10u, false), in_type, in_divisor);
        std::optional<D> result;
        const ErrorExpect::Raised raised = ErrorExpect::Run([&] { result = Evaluate<D>(*node, day.Get()); });
        return raised.m_raised ? raised.m_key : result->ToString();
    };
    // 10 / 3 is cut to 3 whole days.
    EXPECT_EQ("3", divide(3, SQL_INTEGER));
    EXPECT_EQ("-5", divide(static_cast<char>(-2), SQL_TINYINT));
    // Zero is refused in each divisor type, including negative zero and an exact numeric with
    // decimals.
    EXPECT_EQ("DivisionByZero", divide(0, SQL_INTEGER));
    EXPECT_EQ("DivisionByZero", divide(0.0, SQL_DOUBLE));
    EXPECT_EQ("DivisionByZero", divide(-0.0, SQL_DOUBLE));
    EXPECT_EQ("DivisionByZero", divide(TDWExactNumericType("0.00", true), SQL_DECIMAL));
    // The fraction of the divisor counts: 10 / 2.5 is 4, whereas cutting the divisor to 2 first
    // would give 5.
    EXPECT_EQ("4", divide(TDWExactNumericType("2.5", true), SQL_DECIMAL));

    AutoPtr<SqlTypeMetadata> dh = Meta(SQL_INTERVAL_DAY_TO_HOUR);
    // The interval is divided as a whole and not field by field: 1 day 12 hours is 36 hours, and
    // half of that is 0 days 18 hours.
    std::unique_ptr<ETValueExpr> dayHour =
        Binary<ETDivideFunctorT<TDWDayHourInterval, TDWDayHourInterval, int>, TDWDayHourInterval, int>(
            SE_ARITH_DIVIDE, SQL_INTERVAL_DAY_TO_HOUR, TDWDayHourInterval(1u, 12u, false), SQL_INTEGER, 2);
    const TDWDayHourInterval half = *Evaluate<TDWDayHourInterval>(*dayHour, dh.Get());
    EXPECT_EQ(0u, half.Day);
    EXPECT_EQ(18u, half.Hour);
}

TEST(ETArithmeticNodeTest, SecondIntervalsWorkAtTheLeftOperandsFractionalPrecision)
{
    typedef TDWSecondInterval S;
    struct Case
    {
        SEArithmeticExprType m_op;
        S m_left;
        S m_right;
        korva_int16 m_precision;
        const char* m_expected;
    };
    // The fraction is a count of units at the given precision, so 500000 at precision 6 is half a
    // second. In the first row 500000 + 700000 exceeds 1000000 and carries one second, giving 2.2.
    // In the second row 1.0 - 1.5 must borrow and set the sign.
    const Case cases[] = {{SE_ARITH_ADD, S(1u, 500000u, false), S(0u, 700000u, false), 6, "2.200000"},
                          {SE_ARITH_SUBTRACT, S(1u, 0u, false), S(1u, 500000u, false), 6, "-0.500000"}};
    for (const Case& c : cases)
    {
        // The fraction alone does not tell its scale, so the precision has to reach the functor
        // through the metadata.
        AutoPtr<SqlTypeMetadata> type = Meta(SQL_INTERVAL_SECOND, false, c.m_precision);
        std::unique_ptr<ETValueExpr> node;
        if (SE_ARITH_ADD == c.m_op)
        {
            node.reset(new ETBinaryArithmeticExprT<ETAddIntervalSecondFunctorT<S, S, S>>(
                c.m_op, type.Get(), Value<S>(c.m_left), type.Get(), Value<S>(c.m_right)));
        }
        else
        {
            node.reset(new ETBinaryArithmeticExprT<ETSubtractIntervalSecondFunctorT<S, S, S>>(
                c.m_op, type.Get(), Value<S>(c.m_left), type.Get(), Value<S>(c.m_right)));
        }
        EXPECT_EQ(c.m_expected, Evaluate<S>(*node, type.Get())->ToString());
    }

    AutoPtr<SqlTypeMetadata> p1 = Meta(SQL_INTERVAL_SECOND, false, 1);
    AutoPtr<SqlTypeMetadata> intType = Meta(SQL_INTEGER);
    // At precision 1 a fraction of 5 means five tenths, so the operand is 10.5. Divided by 4 it is
    // 2.625, which is cut to 2.6.
    ETBinaryArithmeticExprT<ETDivideIntervalSecondFunctorT<S, S, int>> quarter(
        SE_ARITH_DIVIDE, p1.Get(), Value<S>(S(10u, 5u, false)), intType.Get(), Value<int>(4));
    EXPECT_EQ("2.6", Evaluate<S>(quarter, p1.Get())->ToString());
    ETBinaryArithmeticExprT<ETDivideIntervalSecondFunctorT<S, S, double>> byZero(
        SE_ARITH_DIVIDE, p1.Get(), Value<S>(S(10u, 5u, false)), Meta(SQL_DOUBLE).Get(), Value<double>(-0.0));
    EXPECT_EQ("DivisionByZero", ErrorExpect::Run([&] { Evaluate<S>(byZero, p1.Get()); }).m_key);
}

TEST(ETArithmeticNodeTest, IntervalProductsAreCheckedAgainstTheResultsLeadingPrecision)
{
    typedef TDWSingleFieldInterval D;
    AutoPtr<SqlTypeMetadata> dayType = Meta(SQL_INTERVAL_DAY);
    AutoPtr<SqlTypeMetadata> intType = Meta(SQL_INTEGER);
    // The operand keeps the plain day type while the leading precision under test is put on the
    // result type, because the product is checked against the result. The text returned is the
    // value, "<null>", or the error key followed by its first parameter.
    auto multiply = [&](korva_uint32 in_days, std::optional<int> in_factor, korva_int32 in_leading)
    {
        AutoPtr<SqlTypeMetadata> result = Meta(SQL_INTERVAL_DAY, false, -1, -1, in_leading);
        ETBinaryArithmeticExprT<ETMultiplyIntervalFunctorT<D, D, int>> node(
            SE_ARITH_MULTIPLY, dayType.Get(), Value<D>(D(in_days, false)), intType.Get(),
            Value<int>(in_factor));
        std::optional<D> value;
        const ErrorExpect::Raised raised = ErrorExpect::Run([&] { value = Evaluate<D>(node, result.Get()); });
        if (raised.m_raised)
        {
            // The first parameter is added when there is one, so a test can check the number
            // reported as well as the key.
            return raised.m_key + (raised.m_params.empty() ? "" : " " + raised.m_params.front());
        }
        return value ? value->ToString() : std::string("<null>");
    };
    // 33 * 3 is 99 and just fits two digits; 50 * 2 is 100 and needs a third.
    EXPECT_EQ("99", multiply(33, 3, 2));
    EXPECT_EQ("LeadingPrecisionExceeded 100", multiply(50, 2, 2));
    EXPECT_EQ("LeadingPrecisionExceeded 100", multiply(50, -2, 2)) << "the sign is not part of the text";
    // A leading precision of 0 leaves no room for a digit, so even a product of 0 is refused.
    EXPECT_EQ("LeadingPrecisionExceeded 0", multiply(0, 5, 0));
    EXPECT_EQ("<null>", multiply(50, std::nullopt, 2)) << "NULL is never an error";
    // 1,000,000,000 has ten digits and goes past the interval's own limit, so this is an overflow
    // error and not a precision error, though the leading precision is the largest used here.
    EXPECT_EQ("IntervalArithOverflow *", multiply(100000000, 10, 9));

    typedef TDWYearMonthInterval YM;
    AutoPtr<SqlTypeMetadata> ymType = Meta(SQL_INTERVAL_YEAR_TO_MONTH, false, -1, -1, 9);
    ETBinaryArithmeticExprT<ETMultiplyIntervalFunctorT<YM, YM, int>> years(
        SE_ARITH_MULTIPLY, ymType.Get(), Value<YM>(YM(100000000u, 0u, false)), intType.Get(), Value<int>(10));
    // The interval class itself bounds every leading field at 999,999,999, before the node's test.
    EXPECT_EQ("IntervalArithOverflow", ErrorExpect::Run([&] { Evaluate<YM>(years, ymType.Get()); }).m_key);
    AutoPtr<SqlTypeMetadata> ym3 = Meta(SQL_INTERVAL_YEAR_TO_MONTH, false, -1, -1, 3);
    // 100 years 11 months is 1211 months; ten times that is 12110 months, or 1009 years 2 months.
    // The years need four digits where the result allows three, and the error reports the leading
    // field without the months.
    ETBinaryArithmeticExprT<ETMultiplyIntervalFunctorT<YM, YM, int>> thousand(
        SE_ARITH_MULTIPLY, ymType.Get(), Value<YM>(YM(100u, 11u, false)), intType.Get(), Value<int>(10));
    const ErrorExpect::Raised tooMany = ErrorExpect::Run([&] { Evaluate<YM>(thousand, ym3.Get()); });
    EXPECT_EQ("LeadingPrecisionExceeded", tooMany.m_key);
    EXPECT_EQ(std::vector<std::string>{"1009"}, tooMany.m_params);

    // Seconds with precision 1: 1.5 * 3 is 4.5, carried at the operand's precision.
    typedef TDWSecondInterval S;
    AutoPtr<SqlTypeMetadata> p1 = Meta(SQL_INTERVAL_SECOND, false, 1, -1, 2);
    AutoPtr<SqlTypeMetadata> p6 = Meta(SQL_INTERVAL_SECOND, false, 6, -1, 2);
    ETBinaryArithmeticExprT<ETMultiplyIntervalSecondFunctorT<S, S, int>> seconds(
        SE_ARITH_MULTIPLY, p1.Get(), Value<S>(S(1u, 5u, false)), intType.Get(), Value<int>(3));
    // The result type asks for precision 6, yet the fraction comes back as 5 and not 500000: the
    // functor counts in the units of its left operand.
    const S product = *Evaluate<S>(seconds, p6.Get());
    EXPECT_EQ(4u, product.Second);
    EXPECT_EQ(5u, product.Fraction);

    AutoPtr<SqlTypeMetadata> doubleType = Meta(SQL_DOUBLE);
    // 10 * 0.55 is 5.5 days, and the part of a day is cut off, not rounded up to 6.
    ETBinaryArithmeticExprT<ETMultiplyIntervalFunctorT<D, D, double>> truncated(
        SE_ARITH_MULTIPLY, dayType.Get(), Value<D>(D(10u, false)), doubleType.Get(), Value<double>(0.55));
    EXPECT_EQ("5", Evaluate<D>(truncated, dayType.Get())->ToString());
}

TEST(ETArithmeticNodeTest, NegationIsCheckedForIntegersAndFlipsEverythingElse)
{
    // Returns the error and the result together. The result is empty when an error was raised, so
    // callers read .second for a success and .first for a failure.
    auto negate = [](auto in_value, korva_int16 in_type)
    {
        typedef decltype(in_value) T;
        AutoPtr<SqlTypeMetadata> type = Meta(in_type);
        ETUnaryArithmeticExprT<ETNegateFunctorT<T>> node(type.Get(), Value<T>(in_value));
        std::optional<T> result;
        const ErrorExpect::Raised raised = ErrorExpect::Run([&] { result = Evaluate<T>(node, type.Get()); });
        return std::make_pair(raised, result);
    };
    EXPECT_EQ(-5, *negate(5, SQL_INTEGER).second);
    // The most negative value of a signed type has no positive counterpart: 128 does not fit in 8
    // signed bits. The check is repeated for the four widths.
    EXPECT_EQ("NumericValOutOfRange", negate(static_cast<char>(-128), SQL_TINYINT).first.m_key);
    EXPECT_EQ("NumericValOutOfRange", negate(static_cast<short>(-32768), SQL_SMALLINT).first.m_key);
    EXPECT_EQ("NumericValOutOfRange", negate(std::numeric_limits<int>::min(), SQL_INTEGER).first.m_key);
    EXPECT_EQ("NumericValOutOfRange", negate(std::numeric_limits<long long>::min(), SQL_BIGINT).first.m_key);
    // The sign bit is tested because -0.0 and 0.0 compare equal, so an ordinary comparison would
    // also accept a result computed as 0 - x.
    EXPECT_TRUE(std::signbit(*negate(0.0, SQL_DOUBLE).second));
    EXPECT_TRUE(std::signbit(*negate(0.0f, SQL_REAL).second));
    // The scale is kept, so 1.50 turns into -1.50 with its trailing zero.
    EXPECT_EQ("-1.50", negate(TDWExactNumericType("1.50", true), SQL_DECIMAL).second->ToString());
    EXPECT_EQ("0.01", negate(TDWExactNumericType("-0.01", true), SQL_DECIMAL).second->ToString());
    // Negating a date flips the sign of the year and leaves month and day alone.
    EXPECT_EQ("-2020-05-17", negate(TDWDate("2020-05-17", true), SQL_TYPE_DATE).second->ToString());
    EXPECT_EQ("4713-01-01", negate(TDWDate("-4713-01-01", true), SQL_TYPE_DATE).second->ToString());
    // 4714-01-01 is a valid date but its negation is not, so the result is validated after the
    // sign is changed.
    EXPECT_EQ("InvalidDateValue", negate(TDWDate("4714-01-01", true), SQL_TYPE_DATE).first.m_key);
    // A timestamp follows the date rule: the year changes sign and the time of day stays as it
    // was.
    const TDWTimestamp ts = *negate(TDWTimestamp("2020-05-17 10:11:12", true), SQL_TYPE_TIMESTAMP).second;
    EXPECT_EQ(-2020, ts.Year);
    EXPECT_EQ(10, ts.Hour);
    EXPECT_EQ("-3", negate(TDWSingleFieldInterval(3u, false), SQL_INTERVAL_DAY).second->ToString());
    // The sign flag is flipped without regard to the amount, so a zero interval becomes negative.
    EXPECT_TRUE(negate(TDWSingleFieldInterval(0u, false), SQL_INTERVAL_DAY).second->IsNegative);
    // An interval that is already negative turns positive, and its fields, down to the fraction,
    // keep their values.
    const TDWDaySecondInterval ds =
        *negate(TDWDaySecondInterval(1u, 2u, 3u, 4u, 5u, true), SQL_INTERVAL_DAY_TO_SECOND).second;
    EXPECT_FALSE(ds.IsNegative);
    EXPECT_EQ(5u, ds.Fraction);
    AutoPtr<SqlTypeMetadata> intType = Meta(SQL_INTEGER);
    // A NULL operand gives NULL for the range-checked integer negation too, with no error.
    ETUnaryArithmeticExprT<ETNegateFunctorT<int>> nullNode(intType.Get(), Value<int>(std::nullopt));
    EXPECT_EQ(std::nullopt, Evaluate<int>(nullNode, intType.Get()));
}
} // namespace ZEVO_UNITY_ID
