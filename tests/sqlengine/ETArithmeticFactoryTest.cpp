// The arithmetic factory: which node class each operator and type combination builds, the
// interval builders, the data store's functors and the errors for the combinations it refuses.
#include "DynamicType.h"
#include "ETArithmeticTestSupport.h"
#include "ErrorExpect.h"
#include "sqlengine/DSIExtFunctorFactory.h"
#include "sqlengine/ETree/ETArithmeticFunctors.h"
#include "sqlengine/ETree/ETBinaryArithmeticExprT.h"
#include "sqlengine/ETree/ETIntervalFunctors.h"
#include "sqlengine/ETree/ETNegateFunctorT.h"
#include "sqlengine/ETree/ETUnaryArithmeticExprT.h"
#include "sqlengine/ETree/Value/ETArithmeticExprFactory.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <type_traits>
#include <typeindex>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using namespace Korva::Support;
using namespace ETArithTest;

namespace
{
typedef ETArithmeticExprFactory F;

// The type_index covers the whole instantiation, so a node counts as right only if the functor and
// each of its type arguments match. Calls whose template arguments contain commas are wrapped in
// an extra pair of parentheses, because the gtest macros would otherwise split them into several
// arguments.
template <typename Functor> std::type_index BinaryNode()
{
    return typeid(ETBinaryArithmeticExprT<Functor>);
}

// Negation takes a single type argument, so the operand and the result share one representation.
template <typename T> std::type_index NegationNode()
{
    return typeid(ETUnaryArithmeticExprT<ETNegateFunctorT<T>>);
}

// The class built for in_op over operands of their own types, or the error's key and parameters.
struct Built
{
    // Stays typeid(void) when no node was built. No node class compares equal to it, so a refusal
    // can't pass for a match.
    std::type_index m_type = typeid(void);
    ErrorExpect::Raised m_raised;
    // Owns the node, which lets a test look at it after Build has returned. Null when the factory
    // raised an error.
    AutoPtr<ETValueExpr> m_node;
};

// For SE_ARITH_NEGATE, in_left and in_right are ignored, so callers pass nullptr for them. The
// operands are the int values 1 and 2 whatever types the metadata declares, so the node serves to
// check the class chosen and not to be evaluated. Tests that evaluate call the factory themselves
// with operands of the matching type.
Built Build(SEArithmeticExprType in_op, SqlTypeMetadata* in_result, SqlTypeMetadata* in_left,
            SqlTypeMetadata* in_right, IFunctorFactory* in_functors = nullptr)
{
    Built built;
    // Run turns an error of the factory into data, so a refused combination comes back as a key
    // and parameters and doesn't end the test. The lambda writes through a reference to built, so
    // m_node stays null if the factory throws before the assignment.
    built.m_raised = ErrorExpect::Run(
        [&]
        {
            if (SE_ARITH_NEGATE == in_op)
            {
                built.m_node = F::MakeNewUnaryExpr(in_result, Value<int>(1), in_functors);
            }
            else
            {
                built.m_node = F::MakeNewBinaryExpr(in_op, in_result, in_left, Value<int>(1), in_right,
                                                    Value<int>(2), in_functors);
            }
        });
    // A refused combination leaves no node to dereference; m_type then keeps its void start value.
    if (!built.m_node.IsNull())
    {
        built.m_type = DynamicType(*built.m_node.Get());
    }
    return built;
}

// A functor factory that supplies functors for the operators it is told, and counts its calls.
class TestFunctorFactory : public DSIExtFunctorFactory
{
public:
    // Needs only to exist: the tests check the class of the node that wraps it and never evaluate
    // that node, so the returned value plays no part.
    struct Echo : DSIExtBinaryValueFunctor
    {
        bool operator()(ETDataRequest&) override { return false; }
    };
    struct EchoUnary : DSIExtUnaryValueFunctor
    {
        bool operator()(ETDataRequest&) override { return false; }
    };

    AutoPtr<DSIExtBinaryValueFunctor> CreateBinaryArithmeticFunctor(SEArithmeticExprType,
                                                                    SqlTypeMetadata*) override
    {
        // Counted before m_supply is looked at, so m_calls tells how often the factory asked,
        // including the times it was handed a null functor.
        ++m_calls;
        // A null result is how this factory declines. The arithmetic factory then goes on to its
        // built-in functors.
        return AutoPtr<DSIExtBinaryValueFunctor>(m_supply ? new Echo() : nullptr);
    }
    AutoPtr<DSIExtUnaryValueFunctor> CreateNegationFunctor(SqlTypeMetadata*) override
    {
        ++m_calls;
        return AutoPtr<DSIExtUnaryValueFunctor>(m_supply ? new EchoUnary() : nullptr);
    }
    // May be switched between builds on the same object, which
    // DataStoreFunctorsComeFirstForEveryType does to compare both outcomes.
    bool m_supply = true;
    int m_calls = 0;
};
} // namespace

namespace
{
// The class the factory builds for in_op over numbers of type T whose quotient is Divide; void
// for an operator the type refuses (negation of an unsigned type).
template <typename T, typename Divide, bool CanNegate>
std::type_index ArithExpected(SEArithmeticExprType in_op)
{
    // Add, subtract and multiply use one functor template for all number types, with T as the
    // result and as both operands. Division is the operator whose functor varies by kind of
    // number, hence the separate Divide parameter.
    switch (in_op)
    {
    case SE_ARITH_ADD:
        return BinaryNode<ETAddFunctorT<T, T, T>>();
    case SE_ARITH_SUBTRACT:
        return BinaryNode<ETSubtractFunctorT<T, T, T>>();
    case SE_ARITH_MULTIPLY:
        return BinaryNode<ETMultiplyFunctorT<T, T, T>>();
    case SE_ARITH_DIVIDE:
        return BinaryNode<Divide>();
    case SE_ARITH_NEGATE:
        // CanNegate is tested in an ordinary conditional, so both arms are compiled. The negation
        // node must therefore be instantiable for unsigned types too, even though the factory
        // refuses to build it for them.
        return CanNegate ? NegationNode<T>() : std::type_index(typeid(void));
    default:
        return typeid(void);
    }
}

// Integer division keeps the operand type for its result. Whether negation is expected follows
// from the signedness of T, so unsigned int gives void for SE_ARITH_NEGATE.
template <typename T> std::type_index ArithInteger(SEArithmeticExprType in_op)
{
    return ArithExpected<T, ETDivideFunctorT<T, T, T>, std::is_signed_v<T>>(in_op);
}

// The floating quotient functor takes one type for both operands and the result, unlike the
// three-argument form used for integers.
template <typename T> std::type_index ArithFloating(SEArithmeticExprType in_op)
{
    return ArithExpected<T, ETDivideFloatFunctorT<T>, true>(in_op);
}
} // namespace

// Every number type, signed and unsigned, under the four operators and negation.
TEST(ETArithmeticFactoryTest, NumericRowsBuildOneClassPerOperatorAndType)
{
    typedef TDWExactNumericType E;
    struct Case
    {
        korva_int16 m_type;
        bool m_unsigned;
        // A type code known at run time can't select a template, so each row carries the
        // instantiation that works out its expected classes, one operator at a time.
        std::type_index (*m_expected)(SEArithmeticExprType);
    };
    // SQL_FLOAT and SQL_DOUBLE both expect double, while SQL_REAL expects float. SQL_NUMERIC and
    // SQL_DECIMAL share one exact numeric class and its own division functor. A new number type
    // needs a row here, and a second one if it has an unsigned form.
    const Case cases[] = {
        {SQL_TINYINT, false, ArithInteger<char>},
        {SQL_TINYINT, true, ArithInteger<unsigned char>},
        {SQL_SMALLINT, false, ArithInteger<short>},
        {SQL_SMALLINT, true, ArithInteger<unsigned short>},
        {SQL_INTEGER, false, ArithInteger<int>},
        {SQL_INTEGER, true, ArithInteger<unsigned int>},
        {SQL_BIGINT, false, ArithInteger<long long>},
        {SQL_BIGINT, true, ArithInteger<unsigned long long>},
        {SQL_REAL, false, ArithFloating<float>},
        {SQL_FLOAT, false, ArithFloating<double>},
        {SQL_DOUBLE, false, ArithFloating<double>},
        {SQL_NUMERIC, false, ArithExpected<E, ETDivideExactNumericFunctor, true>},
        {SQL_DECIMAL, false, ArithExpected<E, ETDivideExactNumericFunctor, true>},
    };
    const SEArithmeticExprType operators[] = {SE_ARITH_ADD, SE_ARITH_SUBTRACT, SE_ARITH_MULTIPLY,
                                              SE_ARITH_DIVIDE, SE_ARITH_NEGATE};
    for (const Case& c : cases)
    {
        for (const SEArithmeticExprType op : operators)
        {
            // All combinations fail at the same source lines, so the trace is what tells them
            // apart: it gives the type code, the signedness and the operator's number.
            SCOPED_TRACE(std::to_string(c.m_type) + (c.m_unsigned ? " unsigned" : "") + " op " +
                         std::to_string(op));
            // Declared before built, so the metadata is destroyed after the node that was made
            // from it.
            AutoPtr<SqlTypeMetadata> type = Meta(c.m_type, c.m_unsigned);
            Built built;
            built.m_raised = ErrorExpect::Run(
                [&]
                {
                    // These are the overloads without separate operand types: the single type
                    // given stands for the result and the operands. Build goes through the longer
                    // binary overload, so this loop is what covers the short one.
                    built.m_node =
                        (SE_ARITH_NEGATE == op)
                            ? F::MakeNewUnaryExpr(type.Get(), Value<int>(1), nullptr)
                            : F::MakeNewBinaryExpr(op, type.Get(), Value<int>(1), Value<int>(2), nullptr);
                });
            const std::type_index expected = c.m_expected(op);
            if (std::type_index(typeid(void)) == expected)
            {
                // Negating an unsigned type is a fault of the caller: the tree never types it so.
                EXPECT_EQ("InvalidArgument", built.m_raised.m_key);
                // No node exists after a refusal, so the class comparison below must be skipped.
                continue;
            }
            // ASSERT and not EXPECT: the next line dereferences the node, which is null if an
            // error was raised.
            ASSERT_FALSE(built.m_raised.m_raised) << built.m_raised.m_key;
            EXPECT_EQ(expected, DynamicType(*built.m_node.Get()));
        }
    }
}

// The functor's arguments are result, left and right. For date plus number the date type fills the
// first two and the number's own C++ type the third, so each integer width gets its own class.
TEST(ETArithmeticFactoryTest, DatesAndTimestampsKeepTheDateOnTheLeft)
{
    AutoPtr<SqlTypeMetadata> date = Meta(SQL_TYPE_DATE);
    AutoPtr<SqlTypeMetadata> ts = Meta(SQL_TYPE_TIMESTAMP);
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    AutoPtr<SqlTypeMetadata> smallint = Meta(SQL_SMALLINT);
    AutoPtr<SqlTypeMetadata> utiny = Meta(SQL_TINYINT, true);
    AutoPtr<SqlTypeMetadata> dbl = Meta(SQL_DOUBLE);

    EXPECT_EQ((BinaryNode<ETAddFunctorT<TDWDate, TDWDate, int>>()),
              Build(SE_ARITH_ADD, date.Get(), date.Get(), integer.Get()).m_type);
    EXPECT_EQ((BinaryNode<ETAddFunctorT<TDWTimestamp, TDWTimestamp, short>>()),
              Build(SE_ARITH_ADD, ts.Get(), ts.Get(), smallint.Get()).m_type);
    // An unsigned day count is read unsigned: TINYINT UNSIGNED 200 is 200 days, not -56.
    EXPECT_EQ((BinaryNode<ETAddFunctorT<TDWTimestamp, TDWTimestamp, unsigned char>>()),
              Build(SE_ARITH_ADD, ts.Get(), ts.Get(), utiny.Get()).m_type);
    // The difference of two dates is typed as double, whereas date minus integer gives a date
    // again. The right operand's type decides between the two.
    EXPECT_EQ((BinaryNode<ETSubtractFunctorT<double, TDWDate, TDWDate>>()),
              Build(SE_ARITH_SUBTRACT, dbl.Get(), date.Get(), date.Get()).m_type);
    EXPECT_EQ((BinaryNode<ETSubtractFunctorT<TDWDate, TDWDate, int>>()),
              Build(SE_ARITH_SUBTRACT, date.Get(), date.Get(), integer.Get()).m_type);
    EXPECT_EQ(NegationNode<TDWDate>(), Build(SE_ARITH_NEGATE, date.Get(), nullptr, nullptr).m_type);

    // INTEGER 30 + DATE '2020-01-15': the operands change places, the date goes left.
    AutoPtr<ETValueExpr> node =
        F::MakeNewBinaryExpr(SE_ARITH_ADD, date.Get(), integer.Get(), Value<int>(30), date.Get(),
                             Value<TDWDate>(TDWDate("2020-01-15", true)), nullptr);
    // 16 days lead from January 15 to January 31, and the other 14 to February 14. The value
    // proves that the swap moved the operands along with their types; the class alone would not
    // show that.
    EXPECT_EQ("2020-02-14", Evaluate<TDWDate>(*node, date.Get())->ToString());
    // DATE '2020-03-01' - 1 moves the date back.
    AutoPtr<ETValueExpr> back = F::MakeNewBinaryExpr(SE_ARITH_SUBTRACT, date.Get(), date.Get(),
                                                     Value<TDWDate>(TDWDate("2020-03-01", true)),
                                                     integer.Get(), Value<int>(1), nullptr);
    // 2020 is a leap year, so the day before March 1 is February 29.
    EXPECT_EQ("2020-02-29", Evaluate<TDWDate>(*back, date.Get())->ToString());
    // DATE '2020-01-01' + TINYINT UNSIGNED 200 and - 200.
    AutoPtr<ETValueExpr> unsignedDays = F::MakeNewBinaryExpr(SE_ARITH_ADD, date.Get(), date.Get(),
                                                             Value<TDWDate>(TDWDate("2020-01-01", true)),
                                                             utiny.Get(), Value<unsigned char>(200), nullptr);
    // July 19 is day 201 of 2020, which is 200 days after day 1. Were the byte read as signed, -56
    // would give 2019-11-06.
    EXPECT_EQ("2020-07-19", Evaluate<TDWDate>(*unsignedDays, date.Get())->ToString());
    AutoPtr<ETValueExpr> unsignedBack = F::MakeNewBinaryExpr(SE_ARITH_SUBTRACT, date.Get(), date.Get(),
                                                             Value<TDWDate>(TDWDate("2020-01-01", true)),
                                                             utiny.Get(), Value<unsigned char>(200), nullptr);
    // 200 days before January 1, 2020 is day 166 of 2019, June 15.
    EXPECT_EQ("2019-06-15", Evaluate<TDWDate>(*unsignedBack, date.Get())->ToString());

    // The metadata pointers are borrowed from the AutoPtrs above. m_params lists the left type,
    // the right type and the operator word; the result type is passed to the factory but not named
    // in the error.
    struct Refused
    {
        SqlTypeMetadata* m_result;
        SEArithmeticExprType m_op;
        SqlTypeMetadata* m_left;
        SqlTypeMetadata* m_right;
        std::vector<std::string> m_params;
    };
    // The rows cover a day count that isn't an integer, operators that have no meaning for dates,
    // and a date mixed with a timestamp. The mixed pair is tried in both orders, and the error
    // names the types in the order given.
    const Refused refused[] = {
        {date.Get(), SE_ARITH_ADD, date.Get(), dbl.Get(), {"SQL_TYPE_DATE", "SQL_DOUBLE", "addition"}},
        {date.Get(),
         SE_ARITH_MULTIPLY,
         date.Get(),
         integer.Get(),
         {"SQL_TYPE_DATE", "SQL_INTEGER", "multiplication"}},
        {ts.Get(),
         SE_ARITH_DIVIDE,
         ts.Get(),
         integer.Get(),
         {"SQL_TYPE_TIMESTAMP", "SQL_INTEGER", "division"}},
        {dbl.Get(),
         SE_ARITH_SUBTRACT,
         ts.Get(),
         date.Get(),
         {"SQL_TYPE_TIMESTAMP", "SQL_TYPE_DATE", "subtraction"}},
        {dbl.Get(),
         SE_ARITH_SUBTRACT,
         date.Get(),
         ts.Get(),
         {"SQL_TYPE_DATE", "SQL_TYPE_TIMESTAMP", "subtraction"}},
    };
    for (const Refused& r : refused)
    {
        const Built built = Build(r.m_op, r.m_result, r.m_left, r.m_right);
        EXPECT_EQ("InvalidBinaryArithmeticOperandType", built.m_raised.m_key);
        EXPECT_EQ(r.m_params, built.m_raised.m_params);
    }
}

TEST(ETArithmeticFactoryTest, IntervalBuildersChooseByClassAndNumberType)
{
    AutoPtr<SqlTypeMetadata> day = Meta(SQL_INTERVAL_DAY);
    AutoPtr<SqlTypeMetadata> ds = Meta(SQL_INTERVAL_DAY_TO_SECOND);
    AutoPtr<SqlTypeMetadata> sec = Meta(SQL_INTERVAL_SECOND);
    AutoPtr<SqlTypeMetadata> ym = Meta(SQL_INTERVAL_YEAR_TO_MONTH);
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    AutoPtr<SqlTypeMetadata> ushort = Meta(SQL_SMALLINT, true);
    AutoPtr<SqlTypeMetadata> bit = Meta(SQL_BIT);
    AutoPtr<SqlTypeMetadata> real = Meta(SQL_REAL);
    AutoPtr<SqlTypeMetadata> dec = Meta(SQL_DECIMAL);
    AutoPtr<SqlTypeMetadata> varchar = Meta(SQL_VARCHAR);
    AutoPtr<SqlTypeMetadata> binary = Meta(SQL_BINARY);
    // Short names for the interval classes: D holds one field such as days, DS runs from days to
    // seconds, and S holds seconds.
    typedef TDWSingleFieldInterval D;
    typedef TDWDaySecondInterval DS;
    typedef TDWSecondInterval S;

    EXPECT_EQ((BinaryNode<ETAddFunctorT<D, D, D>>()),
              Build(SE_ARITH_ADD, day.Get(), day.Get(), day.Get()).m_type);
    // Interval classes with a seconds part use separate functor templates for subtraction,
    // multiplication and division. Single-field and year-month intervals use the ones without
    // Second in their names.
    EXPECT_EQ((BinaryNode<ETSubtractIntervalSecondFunctorT<DS, DS, DS>>()),
              Build(SE_ARITH_SUBTRACT, ds.Get(), ds.Get(), ds.Get()).m_type);
    EXPECT_EQ((BinaryNode<ETMultiplyIntervalFunctorT<D, D, int>>()),
              Build(SE_ARITH_MULTIPLY, day.Get(), day.Get(), integer.Get()).m_type);
    EXPECT_EQ((BinaryNode<ETMultiplyIntervalSecondFunctorT<S, S, unsigned short>>()),
              Build(SE_ARITH_MULTIPLY, sec.Get(), sec.Get(), ushort.Get()).m_type);
    // BIT counts as a number here and is read as unsigned char. It stands on the left in this
    // call, yet the interval type comes first in the functor, so the operands were exchanged.
    EXPECT_EQ(
        (BinaryNode<ETMultiplyIntervalFunctorT<TDWYearMonthInterval, TDWYearMonthInterval, unsigned char>>()),
        Build(SE_ARITH_MULTIPLY, ym.Get(), bit.Get(), ym.Get()).m_type);
    EXPECT_EQ((BinaryNode<ETDivideIntervalSecondFunctorT<DS, DS, int>>()),
              Build(SE_ARITH_DIVIDE, ds.Get(), ds.Get(), integer.Get()).m_type);
    // Without a seconds part, an interval is divided by the general ETDivideFunctorT, with the
    // divisor's own type as third argument: float here, the exact numeric class in the next check.
    EXPECT_EQ((BinaryNode<ETDivideFunctorT<D, D, float>>()),
              Build(SE_ARITH_DIVIDE, day.Get(), day.Get(), real.Get()).m_type);
    EXPECT_EQ((BinaryNode<ETDivideFunctorT<D, D, TDWExactNumericType>>()),
              Build(SE_ARITH_DIVIDE, day.Get(), day.Get(), dec.Get()).m_type);
    EXPECT_EQ(NegationNode<DS>(), Build(SE_ARITH_NEGATE, ds.Get(), nullptr, nullptr).m_type);

    // INTEGER 3 * INTERVAL '5' DAY and the other order give the same class and value.
    AutoPtr<SqlTypeMetadata> day2 = Meta(SQL_INTERVAL_DAY, false, -1, -1, 2);
    // Both orders must end in the same node class, with the interval on the left and the number on
    // the right.
    for (bool numberFirst : {false, true})
    {
        SharedPtr<ETValueExpr> interval = Value<D>(D(5u, false));
        SharedPtr<ETValueExpr> number = Value<int>(3);
        AutoPtr<ETValueExpr> node = numberFirst
                                        ? F::MakeNewBinaryExpr(SE_ARITH_MULTIPLY, day2.Get(), integer.Get(),
                                                               number, day.Get(), interval, nullptr)
                                        : F::MakeNewBinaryExpr(SE_ARITH_MULTIPLY, day2.Get(), day.Get(),
                                                               interval, integer.Get(), number, nullptr);
        EXPECT_EQ((BinaryNode<ETMultiplyIntervalFunctorT<D, D, int>>()), DynamicType(*node.Get()));
        // 5 days times 3 is 15, printed as the bare field value. A swap of types without the
        // operands, or the reverse, would not give this value.
        EXPECT_EQ("15", Evaluate<D>(*node, day2.Get())->ToString());
    }

    struct Refused
    {
        SEArithmeticExprType m_op;
        SqlTypeMetadata* m_result;
        SqlTypeMetadata* m_left;
        SqlTypeMetadata* m_right;
        std::vector<std::string> m_params;
    };
    // In the second row BINARY is the left operand, yet the error names the interval first:
    // multiplication reports its types after the interval has been moved left. The last row shows
    // that two intervals of different classes can't be added, and the third that an interval can't
    // divide another.
    const Refused refused[] = {
        {SE_ARITH_MULTIPLY,
         day.Get(),
         day.Get(),
         varchar.Get(),
         {"SQL_INTERVAL_DAY", "SQL_VARCHAR", "multiplication"}},
        {SE_ARITH_MULTIPLY,
         day.Get(),
         binary.Get(),
         day.Get(),
         {"SQL_INTERVAL_DAY", "SQL_BINARY", "multiplication"}},
        {SE_ARITH_DIVIDE,
         day.Get(),
         day.Get(),
         day.Get(),
         {"SQL_INTERVAL_DAY", "SQL_INTERVAL_DAY", "division"}},
        {SE_ARITH_ADD,
         day.Get(),
         day.Get(),
         ds.Get(),
         {"SQL_INTERVAL_DAY", "SQL_INTERVAL_DAY_TO_SECOND", "addition"}},
    };
    for (const Refused& r : refused)
    {
        const Built built = Build(r.m_op, r.m_result, r.m_left, r.m_right);
        EXPECT_EQ("InvalidBinaryArithmeticOperandType", built.m_raised.m_key);
        EXPECT_EQ(r.m_params, built.m_raised.m_params);
    }
}

TEST(ETArithmeticFactoryTest, RefusedTypesNameTheirTypesAndOperator)
{
    AutoPtr<SqlTypeMetadata> varchar = Meta(SQL_VARCHAR);
    AutoPtr<SqlTypeMetadata> time = Meta(SQL_TYPE_TIME);
    AutoPtr<SqlTypeMetadata> bit = Meta(SQL_BIT);
    AutoPtr<SqlTypeMetadata> guid = Meta(SQL_GUID);
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    AutoPtr<SqlTypeMetadata> uinteger = Meta(SQL_INTEGER, true);
    AutoPtr<SqlTypeMetadata> dayInterval = Meta(SQL_INTERVAL_DAY);

    // Both operands are named even when their types are equal, so the parameter list keeps three
    // entries.
    const Built minus = Build(SE_ARITH_SUBTRACT, varchar.Get(), varchar.Get(), varchar.Get());
    EXPECT_EQ("InvalidBinaryArithmeticOperandType", minus.m_raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"SQL_VARCHAR", "SQL_VARCHAR", "subtraction"}),
              minus.m_raised.m_params);
    // Unary errors have a key of their own and name one type, followed by the operator word.
    const Built negChar = Build(SE_ARITH_NEGATE, varchar.Get(), nullptr, nullptr);
    EXPECT_EQ("InvalidArithmeticOperandType", negChar.m_raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"SQL_VARCHAR", "negation"}), negChar.m_raised.m_params);
    EXPECT_EQ("InvalidBinaryArithmeticOperandType",
              Build(SE_ARITH_ADD, time.Get(), time.Get(), time.Get()).m_raised.m_key);
    EXPECT_EQ("InvalidArithmeticOperandType",
              Build(SE_ARITH_NEGATE, time.Get(), nullptr, nullptr).m_raised.m_key);
    // BIT has no arithmetic of its own, although it is accepted as the factor of an interval.
    EXPECT_EQ("InvalidBinaryArithmeticOperandType",
              Build(SE_ARITH_ADD, bit.Get(), bit.Get(), bit.Get()).m_raised.m_key);

    // GUID is not a type the built-in arithmetic knows at all, so it raises a different key, with
    // the type and the reporting source as parameters in place of an operator word.
    const Built byGuid = Build(SE_ARITH_ADD, guid.Get(), guid.Get(), guid.Get());
    EXPECT_EQ("InvalidSqlDataType", byGuid.m_raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"SQL_GUID", "ETree/Value/ETArithmeticExprFactory"}),
              ErrorExpect::WithoutLine(byGuid.m_raised));

    // Unlike VARCHAR or TIME, unsigned INTEGER is a valid arithmetic type, so its negation is
    // reported as a bad argument and not as a bad operand type.
    const Built negUnsigned = Build(SE_ARITH_NEGATE, uinteger.Get(), nullptr, nullptr);
    EXPECT_EQ("InvalidArgument", negUnsigned.m_raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"ETree/Value/ETArithmeticExprFactory"},
              ErrorExpect::WithoutLine(negUnsigned.m_raised));

    // An operator outside the enumeration reaching an interval builder: the operator word's
    // source is named.
    const Built unknownOperator =
        Build(static_cast<SEArithmeticExprType>(5), dayInterval.Get(), dayInterval.Get(), integer.Get());
    EXPECT_EQ("InvalidArgument", unknownOperator.m_raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"SEUtils"}, ErrorExpect::WithoutLine(unknownOperator.m_raised));

    // A number divided by an interval is not read as a number.
    EXPECT_EQ("InvalidBinaryArithmeticOperandType",
              Build(SE_ARITH_DIVIDE, integer.Get(), integer.Get(), dayInterval.Get()).m_raised.m_key);

    // Missing operands are refused before the functor factory is asked.
    TestFunctorFactory functors;
    // The functor factory would supply a functor if asked, as m_supply is true by default, so a
    // count of 0 shows that the operand check comes first.
    const ErrorExpect::Raised missing = ErrorExpect::Run(
        [&] {
            F::MakeNewBinaryExpr(SE_ARITH_ADD, integer.Get(), Value<int>(1), SharedPtr<ETValueExpr>(),
                                 &functors);
        });
    EXPECT_EQ("InvalidArgument", missing.m_key);
    EXPECT_EQ(0, functors.m_calls);
    // The unary builder refuses a null operand with the same key, here with no functor factory
    // given.
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { F::MakeNewUnaryExpr(integer.Get(), SharedPtr<ETValueExpr>(), nullptr); })
                  .m_key);
}

TEST(ETArithmeticFactoryTest, DataStoreFunctorsComeFirstForEveryType)
{
    AutoPtr<SqlTypeMetadata> guid = Meta(SQL_GUID);
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    TestFunctorFactory functors;
    // The built-in rules refuse GUID addition, so this node can exist only because the data store
    // was asked before the type was checked. It is the plain class around a supplied functor, not
    // the ETBinaryArithmeticExprT template.
    EXPECT_EQ(std::type_index(typeid(ETBinaryArithmeticExpr)),
              Build(SE_ARITH_ADD, guid.Get(), guid.Get(), guid.Get(), &functors).m_type);
    // INTEGER has a built-in negation, and the supplied functor still wins over it.
    EXPECT_EQ(std::type_index(typeid(ETUnaryArithmeticExpr)),
              Build(SE_ARITH_NEGATE, integer.Get(), nullptr, nullptr, &functors).m_type);
    // From here the same object answers with null. It is still passed to the factory, so the
    // checks below show that a declined request falls back to the typed built-in classes and isn't
    // an error.
    functors.m_supply = false;
    EXPECT_EQ((BinaryNode<ETAddFunctorT<int, int, int>>()),
              Build(SE_ARITH_ADD, integer.Get(), integer.Get(), integer.Get(), &functors).m_type);
    EXPECT_EQ(NegationNode<int>(), Build(SE_ARITH_NEGATE, integer.Get(), nullptr, nullptr, &functors).m_type);
}
} // namespace ZEVO_UNITY_ID
