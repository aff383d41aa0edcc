/*
 * Builds the node that evaluates an arithmetic operator, fixing the value class and the functor
 * from the SQL types before a row is read. The public entry points check their operands, offer the
 * expression to the optional functor factory, and fall back to MakeNewExpr when it supplies
 * nothing. MakeNewExpr looks at the result type first for dates and timestamps, then picks a
 * builder by one SQL type code. The builders map type codes to C++ types through tag-passing
 * helpers and refuse operands that do not fit. A negation travels the same path with a null right
 * type and an empty right operand.
 */
#include "sqlengine/ETree/Value/ETArithmeticExprFactory.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETAddCharFunctorT.h"
#include "sqlengine/ETree/ETArithmeticFunctors.h"
#include "sqlengine/ETree/ETBinaryArithmeticExprT.h"
#include "sqlengine/ETree/ETIntervalFunctors.h"
#include "sqlengine/ETree/ETNegateFunctorT.h"
#include "sqlengine/ETree/ETUnaryArithmeticExprT.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWType.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;
using Support::SqlTypeMetadata;
using Support::TDWExactNumericType;

namespace
{
const char* const ARITH_FACTORY_FILE = "ETree/Value/ETArithmeticExprFactory";

// Stands for a type in the dispatch lambdas.
template <typename T> struct ArithTypeTag
{
    typedef T type;
};

// Both types are dereferenced, and a negation arrives with a null right type, so a caller has to
// deal with SE_ARITH_NEGATE before it gets here. The message names the types in the order they are
// passed. Since the function cannot return, callers may end on it without a return statement.
[[noreturn]] void ThrowArithOperandTypes(const SqlTypeMetadata* in_first, const SqlTypeMetadata* in_second,
                                         SEArithmeticExprType in_operator)
{
    // The word is asked first, so an operator outside the enumeration is an internal fault.
    const Support::korva_wstring word = SEGetStringForArithmeticFn(in_operator);
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_BINARY_ARITHMETIC_OPERAND_TYPE),
                              {in_first->GetTypeName(), in_second->GetTypeName(), word});
}

Support::korva_wstring ArithSqlTypeName(korva_int16 in_sqlType)
{
    return Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance->GetStringForSqlType(
        in_sqlType);
}

// Takes a type code instead of two metadata objects, because a negation has one operand and no
// right type to name.
[[noreturn]] void ThrowArithNegationType(korva_int16 in_sqlType)
{
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_ARITHMETIC_OPERAND_TYPE),
                              {ArithSqlTypeName(in_sqlType), Support::korva_wstring("negation")});
}

[[noreturn]] void ThrowArithUnsupportedType(korva_int16 in_sqlType, int in_line)
{
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE),
                              {ArithSqlTypeName(in_sqlType), Support::korva_wstring(ARITH_FACTORY_FILE),
                               Support::korva_wstring(std::to_string(in_line))});
}

// Calls in_make with the tag of the number type that a number operand of in_type is read as, or
// returns false for a type that is no number (binary, character, date, time, interval, GUID).
template <typename Make> bool WithArithNumberType(Support::TDWType in_type, Make&& in_make)
{
    // The TDW type already tells signed from unsigned, so no separate sign test is needed here.
    // in_make runs at most once, before the function returns, which lets callers pass a lambda
    // that captures locals by reference. A generic lambda is compiled for each tag below, so
    // whatever it instantiates has to compile for all of these C++ types, TDWExactNumericType
    // included.
    switch (in_type)
    {
    case Support::TDW_SQL_BIT:
    case Support::TDW_SQL_UTINYINT:
        in_make(ArithTypeTag<unsigned char>());
        return true;
    case Support::TDW_SQL_NUMERIC:
    case Support::TDW_SQL_DECIMAL:
        in_make(ArithTypeTag<TDWExactNumericType>());
        return true;
    case Support::TDW_SQL_STINYINT:
        in_make(ArithTypeTag<char>());
        return true;
    case Support::TDW_SQL_SSMALLINT:
        in_make(ArithTypeTag<short>());
        return true;
    case Support::TDW_SQL_USMALLINT:
        in_make(ArithTypeTag<unsigned short>());
        return true;
    case Support::TDW_SQL_SINTEGER:
        in_make(ArithTypeTag<int>());
        return true;
    case Support::TDW_SQL_UINTEGER:
        in_make(ArithTypeTag<unsigned int>());
        return true;
    case Support::TDW_SQL_SBIGINT:
        in_make(ArithTypeTag<long long>());
        return true;
    case Support::TDW_SQL_UBIGINT:
        in_make(ArithTypeTag<unsigned long long>());
        return true;
    case Support::TDW_SQL_REAL:
        in_make(ArithTypeTag<float>());
        return true;
    case Support::TDW_SQL_FLOAT:
    case Support::TDW_SQL_DOUBLE:
        in_make(ArithTypeTag<double>());
        return true;
    default:
        return false;
    }
}

// Which interval value class an interval SQL type is held in (-1: no interval).
int ArithIntervalClass(korva_int16 in_sqlType)
{
    // The five single-field codes share class 0. The others are a class of their own and stand for
    // themselves, which relies on the ODBC codes running without a gap from SQL_INTERVAL_SECOND
    // (106) to SQL_INTERVAL_MINUTE_TO_SECOND (113); none of them can collide with 0 or -1. The
    // grouping has to match the value classes chosen in MakeArithIntervalExpr.
    switch (in_sqlType)
    {
    case SQL_INTERVAL_YEAR:
    case SQL_INTERVAL_MONTH:
    case SQL_INTERVAL_DAY:
    case SQL_INTERVAL_HOUR:
    case SQL_INTERVAL_MINUTE:
        return 0;
    default:
        return ((SQL_INTERVAL_SECOND <= in_sqlType) && (in_sqlType <= SQL_INTERVAL_MINUTE_TO_SECOND))
                   ? in_sqlType
                   : -1;
    }
}

// True when both types are held in the same interval class, so the node may read one as the other.
bool ArithSameIntervalClass(const SqlTypeMetadata* in_first, const SqlTypeMetadata* in_second)
{
    // The test against -1 keeps two types that are no intervals from counting as equal. YEAR and
    // MONTH both give 0 and match; DAY TO HOUR gives 108 and DAY gives 0, so they do not.
    const int first = ArithIntervalClass(in_first->GetSqlType());
    return (-1 != first) && (first == ArithIntervalClass(in_second->GetSqlType()));
}

// The functor is chosen purely as a template argument and no functor object is handed over, unlike
// the custom path, which gives the node an object made by the factory.
template <typename Functor>
AutoPtr<ETValueExpr> NewArithBinary(SEArithmeticExprType in_operator, SqlTypeMetadata* in_leftType,
                                    SharedPtr<ETValueExpr> in_left, SqlTypeMetadata* in_rightType,
                                    SharedPtr<ETValueExpr> in_right)
{
    return AutoPtr<ETValueExpr>(
        new ETBinaryArithmeticExprT<Functor>(in_operator, in_leftType, in_left, in_rightType, in_right));
}

template <typename T>
AutoPtr<ETValueExpr> NewArithNegation(SqlTypeMetadata* in_type, SharedPtr<ETValueExpr> in_operand)
{
    return AutoPtr<ETValueExpr>(new ETUnaryArithmeticExprT<ETNegateFunctorT<T>>(in_type, in_operand));
}

// The interval builders share everything but the functors of an interval class with seconds.
template <typename T, bool HasSeconds> struct ArithIntervalFunctors;

// The functor arguments run result, left, right. N stays open in Multiply and Divide because the
// number's C++ type is known only after WithArithNumberType has looked at it, whereas a sum or
// difference has T on both sides.
template <typename T> struct ArithIntervalFunctors<T, false>
{
    typedef ETAddFunctorT<T, T, T> Add;
    typedef ETSubtractFunctorT<T, T, T> Subtract;
    template <typename N> using Multiply = ETMultiplyIntervalFunctorT<T, T, N>;
    template <typename N> using Divide = ETDivideFunctorT<T, T, N>;
};

// Offers the same four names as the specialization without seconds, which is what allows
// MakeArithIntervalNode to be written once; a name added to one has to be added to the other.
template <typename T> struct ArithIntervalFunctors<T, true>
{
    typedef ETAddIntervalSecondFunctorT<T, T, T> Add;
    typedef ETSubtractIntervalSecondFunctorT<T, T, T> Subtract;
    template <typename N> using Multiply = ETMultiplyIntervalSecondFunctorT<T, T, N>;
    template <typename N> using Divide = ETDivideIntervalSecondFunctorT<T, T, N>;
};

// One operation on intervals of class T: a sum or difference of two intervals, an interval times a
// number in either order (the interval becomes the left operand), an interval divided by a number,
// or a negation. Operands that the node could not read as T are refused with the operand-type error
// rather than read as something they are not.
template <typename T, bool HasSeconds>
AutoPtr<ETValueExpr> MakeArithIntervalNode(SEArithmeticExprType in_operator, SqlTypeMetadata* in_leftType,
                                           SharedPtr<ETValueExpr> in_left, SqlTypeMetadata* in_rightType,
                                           SharedPtr<ETValueExpr> in_right)
{
    typedef ArithIntervalFunctors<T, HasSeconds> Functors;
    // Filled in by the lambdas below. It stays empty when no number type matches, and each branch
    // that uses it throws in that case before returning it.
    AutoPtr<ETValueExpr> node;
    switch (in_operator)
    {
    case SE_ARITH_ADD:
    case SE_ARITH_SUBTRACT:
        // A number on the right has class -1 and is refused here, as is an interval held in
        // another class: DAY (0) plus HOUR TO MINUTE (111) does not pass.
        if (!ArithSameIntervalClass(in_leftType, in_rightType))
        {
            ThrowArithOperandTypes(in_leftType, in_rightType, in_operator);
        }
        if (SE_ARITH_ADD == in_operator)
        {
            return NewArithBinary<typename Functors::Add>(in_operator, in_leftType, in_left, in_rightType,
                                                          in_right);
        }
        return NewArithBinary<typename Functors::Subtract>(in_operator, in_leftType, in_left, in_rightType,
                                                           in_right);
    case SE_ARITH_MULTIPLY:
    {
        // The interval goes left; a number on the left changes places with it.
        const bool intervalLeft = in_leftType->IsIntervalType();
        // For 3 * INTERVAL DAY the left type is INTEGER, so intervalLeft is false: the right side
        // becomes the interval, the left side the number, and N is int. Types and operands are
        // swapped together; swapping only one pair would make the node read an operand under the
        // other's type.
        SqlTypeMetadata* intervalType = intervalLeft ? in_leftType : in_rightType;
        SqlTypeMetadata* numberType = intervalLeft ? in_rightType : in_leftType;
        SharedPtr<ETValueExpr> interval = intervalLeft ? in_left : in_right;
        SharedPtr<ETValueExpr> number = intervalLeft ? in_right : in_left;
        // The interval test covers the case where neither side is an interval, since the right
        // type is then taken for one. Two intervals fail in the second half, because an interval
        // type has no number tag.
        const bool found =
            intervalType->IsIntervalType() &&
            WithArithNumberType(numberType->GetTDWType(),
                                [&](auto in_tag)
                                {
                                    typedef typename decltype(in_tag)::type N;
                                    node = NewArithBinary<typename Functors::template Multiply<N>>(
                                        in_operator, intervalType, interval, numberType, number);
                                });
        if (!found)
        {
            ThrowArithOperandTypes(intervalType, numberType, in_operator);
        }
        return node;
    }
    case SE_ARITH_DIVIDE:
    {
        // Division does not commute, so the operands are never swapped: the interval has to be on
        // the left already. An interval divided by an interval finds no number tag and is refused.
        const bool found =
            in_leftType->IsIntervalType() &&
            WithArithNumberType(in_rightType->GetTDWType(),
                                [&](auto in_tag)
                                {
                                    typedef typename decltype(in_tag)::type N;
                                    node = NewArithBinary<typename Functors::template Divide<N>>(
                                        in_operator, in_leftType, in_left, in_rightType, in_right);
                                });
        if (!found)
        {
            ThrowArithOperandTypes(in_leftType, in_rightType, in_operator);
        }
        return node;
    }
    // Reads the left operand alone; the right type is null for a negation and must not be touched
    // in this branch.
    case SE_ARITH_NEGATE:
        return NewArithNegation<T>(in_leftType, in_left);
    }
    // An operator outside the enumeration is refused as the operator words refuse it.
    SEGetStringForArithmeticFn(in_operator);
    PSThrow::InvalidArgument("SEUtils", __LINE__);
}

// Intervals without seconds: single field, year-month, day-hour, day-minute, hour-minute.
template <typename T>
AutoPtr<ETValueExpr> MakeNewIntervalExpression(SEArithmeticExprType in_operator, SqlTypeMetadata* in_leftType,
                                               SharedPtr<ETValueExpr> in_left, SqlTypeMetadata* in_rightType,
                                               SharedPtr<ETValueExpr> in_right)
{
    return MakeArithIntervalNode<T, false>(in_operator, in_leftType, in_left, in_rightType, in_right);
}

// Intervals with seconds and a fraction.
template <typename T>
AutoPtr<ETValueExpr>
MakeNewIntervalSecondsExpression(SEArithmeticExprType in_operator, SqlTypeMetadata* in_leftType,
                                 SharedPtr<ETValueExpr> in_left, SqlTypeMetadata* in_rightType,
                                 SharedPtr<ETValueExpr> in_right)
{
    return MakeArithIntervalNode<T, true>(in_operator, in_leftType, in_left, in_rightType, in_right);
}

// Gives an empty pointer for a code that is no interval, which leaves it to the caller to raise
// the unsupported-type error. The value class T is fixed by in_sqlType, and MakeArithIntervalNode
// then checks the operands.
AutoPtr<ETValueExpr> MakeArithIntervalExpr(korva_int16 in_sqlType, SEArithmeticExprType in_operator,
                                           SqlTypeMetadata* in_leftType, SharedPtr<ETValueExpr> in_left,
                                           SqlTypeMetadata* in_rightType, SharedPtr<ETValueExpr> in_right)
{
    switch (in_sqlType)
    {
    // These five codes are the ones ArithIntervalClass reports as class 0. Both lists have to
    // change together, or a sum could pass the class check and then be read through the wrong
    // value class.
    case SQL_INTERVAL_YEAR:
    case SQL_INTERVAL_MONTH:
    case SQL_INTERVAL_DAY:
    case SQL_INTERVAL_HOUR:
    case SQL_INTERVAL_MINUTE:
        return MakeNewIntervalExpression<Support::TDWSingleFieldInterval>(in_operator, in_leftType, in_left,
                                                                          in_rightType, in_right);
    // A seconds field stands apart from the other single fields, with a value class and functors
    // of its own.
    case SQL_INTERVAL_SECOND:
        return MakeNewIntervalSecondsExpression<Support::TDWSecondInterval>(in_operator, in_leftType, in_left,
                                                                            in_rightType, in_right);
    case SQL_INTERVAL_YEAR_TO_MONTH:
        return MakeNewIntervalExpression<Support::TDWYearMonthInterval>(in_operator, in_leftType, in_left,
                                                                        in_rightType, in_right);
    case SQL_INTERVAL_DAY_TO_HOUR:
        return MakeNewIntervalExpression<Support::TDWDayHourInterval>(in_operator, in_leftType, in_left,
                                                                      in_rightType, in_right);
    case SQL_INTERVAL_DAY_TO_MINUTE:
        return MakeNewIntervalExpression<Support::TDWDayMinuteInterval>(in_operator, in_leftType, in_left,
                                                                        in_rightType, in_right);
    case SQL_INTERVAL_DAY_TO_SECOND:
        return MakeNewIntervalSecondsExpression<Support::TDWDaySecondInterval>(
            in_operator, in_leftType, in_left, in_rightType, in_right);
    case SQL_INTERVAL_HOUR_TO_MINUTE:
        return MakeNewIntervalExpression<Support::TDWHourMinuteInterval>(in_operator, in_leftType, in_left,
                                                                         in_rightType, in_right);
    case SQL_INTERVAL_HOUR_TO_SECOND:
        return MakeNewIntervalSecondsExpression<Support::TDWHourSecondInterval>(
            in_operator, in_leftType, in_left, in_rightType, in_right);
    case SQL_INTERVAL_MINUTE_TO_SECOND:
        return MakeNewIntervalSecondsExpression<Support::TDWMinuteSecondInterval>(
            in_operator, in_leftType, in_left, in_rightType, in_right);
    default:
        return AutoPtr<ETValueExpr>();
    }
}

// The whole-day count types that a date or timestamp may be moved by; an unsigned count is read
// unsigned.
template <typename Make> bool WithArithDayCountType(const SqlTypeMetadata* in_type, Make&& in_make)
{
    // The SQL codes below say nothing about the sign, so it is taken from the metadata. It matters
    // for large counts: an unsigned SMALLINT holding 40000 would come out as -25536 if it were
    // read as a short.
    const bool isUnsigned = in_type->IsUnsigned();
    switch (in_type->GetSqlType())
    {
    case SQL_TINYINT:
        isUnsigned ? in_make(ArithTypeTag<unsigned char>()) : in_make(ArithTypeTag<char>());
        return true;
    case SQL_SMALLINT:
        isUnsigned ? in_make(ArithTypeTag<unsigned short>()) : in_make(ArithTypeTag<short>());
        return true;
    case SQL_INTEGER:
        isUnsigned ? in_make(ArithTypeTag<unsigned int>()) : in_make(ArithTypeTag<int>());
        return true;
    case SQL_BIGINT:
        isUnsigned ? in_make(ArithTypeTag<unsigned long long>()) : in_make(ArithTypeTag<long long>());
        return true;
    // Exact decimals and floating-point types end here too, so a date cannot be moved by a DECIMAL
    // or DOUBLE count even when its value happens to be whole.
    default:
        return false;
    }
}

// Dates and timestamps (class X of type id in_id): plus or minus a whole number of days, the
// difference of two values of X in days, and negation. The value of class X is always the node's
// left operand; an operand that is neither of class X nor a day count is refused.
template <typename X>
AutoPtr<ETValueExpr> MakeArithDatetimeExpr(Support::TDWType in_id, SEArithmeticExprType in_operator,
                                           SqlTypeMetadata* in_leftType, SharedPtr<ETValueExpr> in_left,
                                           SqlTypeMetadata* in_rightType, SharedPtr<ETValueExpr> in_right)
{
    AutoPtr<ETValueExpr> node;
    switch (in_operator)
    {
    case SE_ARITH_ADD:
    {
        // Adding accepts either order: in 5 + DATE the left type is not in_id, so the right side
        // is taken as the date and the left as the count. With two dates, dateLeft is true and the
        // second date is then refused as a day count.
        const bool dateLeft = (in_id == in_leftType->GetTDWType());
        SqlTypeMetadata* dateType = dateLeft ? in_leftType : in_rightType;
        SqlTypeMetadata* daysType = dateLeft ? in_rightType : in_leftType;
        SharedPtr<ETValueExpr> date = dateLeft ? in_left : in_right;
        SharedPtr<ETValueExpr> days = dateLeft ? in_right : in_left;
        // When neither side is of type in_id, the right one has been taken as the date by default;
        // this test catches that before a node is built that would read it as X.
        const bool found = (in_id == dateType->GetTDWType()) &&
                           WithArithDayCountType(daysType,
                                                 [&](auto in_tag)
                                                 {
                                                     typedef typename decltype(in_tag)::type I;
                                                     node = NewArithBinary<ETAddFunctorT<X, X, I>>(
                                                         in_operator, dateType, date, daysType, days);
                                                 });
        if (!found)
        {
            ThrowArithOperandTypes(in_leftType, in_rightType, in_operator);
        }
        return node;
    }
    case SE_ARITH_SUBTRACT:
    {
        // No swap here, since a count minus a date has no meaning; the date or timestamp has to be
        // on the left.
        if (in_id != in_leftType->GetTDWType())
        {
            ThrowArithOperandTypes(in_leftType, in_rightType, in_operator);
        }
        // The difference of two X values is settled before the day counts are tried, because X
        // itself is not a count type and would be refused there. This functor's result is a double
        // and not an X, so the expression's result type is no date either.
        if (in_id == in_rightType->GetTDWType())
        {
            return NewArithBinary<ETSubtractFunctorT<double, X, X>>(in_operator, in_leftType, in_left,
                                                                    in_rightType, in_right);
        }
        const bool found =
            WithArithDayCountType(in_rightType,
                                  [&](auto in_tag)
                                  {
                                      typedef typename decltype(in_tag)::type I;
                                      node = NewArithBinary<ETSubtractFunctorT<X, X, I>>(
                                          in_operator, in_leftType, in_left, in_rightType, in_right);
                                  });
        if (!found)
        {
            ThrowArithOperandTypes(in_leftType, in_rightType, in_operator);
        }
        return node;
    }
    // Has to return from inside the switch: the error after it dereferences the right type, which
    // is null for a negation.
    case SE_ARITH_NEGATE:
        return NewArithNegation<X>(in_leftType, in_left);
    // Neither operator has a meaning for a date or timestamp, so both leave the switch and end in
    // the operand-type error.
    case SE_ARITH_MULTIPLY:
    case SE_ARITH_DIVIDE:
        break;
    }
    ThrowArithOperandTypes(in_leftType, in_rightType, in_operator);
}

// The four operators over one numeric value type T (operands already of the result type).
template <typename T, typename DivideFunctor>
AutoPtr<ETValueExpr> MakeArithNumericExpr(SEArithmeticExprType in_operator, SqlTypeMetadata* in_leftType,
                                          SharedPtr<ETValueExpr> in_left, SqlTypeMetadata* in_rightType,
                                          SharedPtr<ETValueExpr> in_right)
{
    // Handled ahead of the type comparison, which would otherwise dereference the null right type
    // of a negation.
    if (SE_ARITH_NEGATE == in_operator)
    {
        return NewArithNegation<T>(in_leftType, in_left);
    }
    // Both operands must hold T: a number divided by an interval, say, is not read as a number.
    if (in_leftType->GetTDWType() != in_rightType->GetTDWType())
    {
        // The comparison is exact, so a signed INTEGER with an unsigned one, or NUMERIC with
        // DECIMAL, is refused as well. Conversion to a common type has to happen before the
        // factory is called.
        ThrowArithOperandTypes(in_leftType, in_rightType, in_operator);
    }
    switch (in_operator)
    {
    case SE_ARITH_ADD:
        return NewArithBinary<ETAddFunctorT<T, T, T>>(in_operator, in_leftType, in_left, in_rightType,
                                                      in_right);
    case SE_ARITH_SUBTRACT:
        return NewArithBinary<ETSubtractFunctorT<T, T, T>>(in_operator, in_leftType, in_left, in_rightType,
                                                           in_right);
    case SE_ARITH_MULTIPLY:
        return NewArithBinary<ETMultiplyFunctorT<T, T, T>>(in_operator, in_leftType, in_left, in_rightType,
                                                           in_right);
    case SE_ARITH_DIVIDE:
        // The caller supplies the division functor because it differs by family: integers,
        // floating-point numbers and exact decimals each use their own, while the other three
        // operators share one template.
        return NewArithBinary<DivideFunctor>(in_operator, in_leftType, in_left, in_rightType, in_right);
    // Already returned above; the case is listed so that the switch names each operator. A value
    // outside the enumeration also leaves the switch and reaches the InvalidArgument below.
    case SE_ARITH_NEGATE:
        break;
    }
    PSThrow::InvalidArgument(ARITH_FACTORY_FILE, __LINE__);
}

// Character values take only "+", which joins them; every other operator is refused.
template <typename Functor>
AutoPtr<ETValueExpr> MakeArithConcatExpr(SEArithmeticExprType in_operator, korva_int16 in_dispatch,
                                         SqlTypeMetadata* in_leftType, SharedPtr<ETValueExpr> in_left,
                                         SqlTypeMetadata* in_rightType, SharedPtr<ETValueExpr> in_right)
{
    switch (in_operator)
    {
    case SE_ARITH_ADD:
        return NewArithBinary<Functor>(in_operator, in_leftType, in_left, in_rightType, in_right);
    case SE_ARITH_NEGATE:
        // Reports the dispatch code because there is no second type to name. The call does not
        // return, so control does not run on into the cases below.
        ThrowArithNegationType(in_dispatch);
    case SE_ARITH_SUBTRACT:
    case SE_ARITH_MULTIPLY:
    case SE_ARITH_DIVIDE:
        break;
    }
    ThrowArithOperandTypes(in_leftType, in_rightType, in_operator);
}

// The integer rows: signed or unsigned by the result's flag; an unsigned value has no negation.
template <typename S, typename U>
AutoPtr<ETValueExpr> MakeArithIntegerExpr(SEArithmeticExprType in_operator,
                                          const SqlTypeMetadata* in_resultType, SqlTypeMetadata* in_leftType,
                                          SharedPtr<ETValueExpr> in_left, SqlTypeMetadata* in_rightType,
                                          SharedPtr<ETValueExpr> in_right, int in_line)
{
    // The width comes from the caller's S and U, the sign from the result type.
    // MakeArithNumericExpr compares the operands only with each other, so this choice depends on
    // the operands already having the result's type.
    if (in_resultType->IsUnsigned())
    {
        if (SE_ARITH_NEGATE == in_operator)
        {
            // in_line is the line of the calling switch row, so the error tells a TINYINT negation
            // from a BIGINT one although both are raised here.
            PSThrow::InvalidArgument(ARITH_FACTORY_FILE, in_line);
        }
        return MakeArithNumericExpr<U, ETDivideFunctorT<U, U, U>>(in_operator, in_leftType, in_left,
                                                                  in_rightType, in_right);
    }
    return MakeArithNumericExpr<S, ETDivideFunctorT<S, S, S>>(in_operator, in_leftType, in_left, in_rightType,
                                                              in_right);
}
} // namespace

// There is no separate operand type: in_resultType describes the operand too, so the operand has
// to be of the result type already.
AutoPtr<ETValueExpr> ETArithmeticExprFactory::MakeNewUnaryExpr(SqlTypeMetadata* in_resultType,
                                                               SharedPtr<ETValueExpr> in_operand,
                                                               IFunctorFactory* in_functorFactory)
{
    if (in_operand.IsNull())
    {
        PSThrow::InvalidArgument(ARITH_FACTORY_FILE, __LINE__);
    }
    // The factory is asked first, so a functor it supplies replaces the built-in negation, even
    // for a type that MakeNewExpr would refuse. An empty answer means that the built-in one is to
    // be used.
    AutoPtr<ETValueExpr> custom = MakeNewCustomUnaryExpr(in_functorFactory, in_resultType, in_operand);
    if (!custom.IsNull())
    {
        return custom;
    }
    // The null type and empty operand stand for the missing right side; MakeNewExpr accepts them
    // for SE_ARITH_NEGATE and for no other operator.
    return MakeNewExpr(SE_ARITH_NEGATE, in_resultType, in_resultType, in_operand, nullptr,
                       SharedPtr<ETValueExpr>());
}

AutoPtr<ETValueExpr>
ETArithmeticExprFactory::MakeNewBinaryExpr(SEArithmeticExprType in_operator, SqlTypeMetadata* in_resultType,
                                           SqlTypeMetadata* in_leftType, SharedPtr<ETValueExpr> in_left,
                                           SqlTypeMetadata* in_rightType, SharedPtr<ETValueExpr> in_right,
                                           IFunctorFactory* in_functorFactory)
{
    // Comes before the factory is consulted, so a custom node is not built over an empty operand
    // either.
    if (in_left.IsNull() || in_right.IsNull())
    {
        PSThrow::InvalidArgument(ARITH_FACTORY_FILE, __LINE__);
    }
    // As with negation, a custom functor takes precedence, and the built-in choice by type is made
    // only when none is supplied.
    AutoPtr<ETValueExpr> custom = MakeNewCustomBinaryExpr(in_functorFactory, in_operator, in_resultType,
                                                          in_leftType, in_left, in_rightType, in_right);
    if (!custom.IsNull())
    {
        return custom;
    }
    return MakeNewExpr(in_operator, in_resultType, in_leftType, in_left, in_rightType, in_right);
}

// Shorthand for operands that both have the result's type, with in_type serving three times. It
// suits plain numbers; an interval times a number, or a date plus a count, needs the overload with
// separate types.
AutoPtr<ETValueExpr> ETArithmeticExprFactory::MakeNewBinaryExpr(SEArithmeticExprType in_operator,
                                                                SqlTypeMetadata* in_type,
                                                                SharedPtr<ETValueExpr> in_left,
                                                                SharedPtr<ETValueExpr> in_right,
                                                                IFunctorFactory* in_functorFactory)
{
    // The full overload makes the same test, but testing here puts this overload's line into the
    // error.
    if (in_left.IsNull() || in_right.IsNull())
    {
        PSThrow::InvalidArgument(ARITH_FACTORY_FILE, __LINE__);
    }
    return MakeNewBinaryExpr(in_operator, in_type, in_type, in_left, in_type, in_right, in_functorFactory);
}

AutoPtr<ETValueExpr> ETArithmeticExprFactory::MakeNewCustomUnaryExpr(IFunctorFactory* in_functorFactory,
                                                                     SqlTypeMetadata* in_resultType,
                                                                     SharedPtr<ETValueExpr> in_operand)
{
    // A missing factory and a factory that returns no functor both end in an empty pointer, so the
    // caller has one case to test for before it falls back to the built-in node.
    if (nullptr == in_functorFactory)
    {
        return AutoPtr<ETValueExpr>();
    }
    AutoPtr<DSIExtUnaryValueFunctor> functor = in_functorFactory->CreateNegationFunctor(in_resultType);
    if (functor.IsNull())
    {
        return AutoPtr<ETValueExpr>();
    }
    // Detach ends the AutoPtr's hold on the functor as it is passed to the node; without it the
    // functor would be destroyed when this function returns, leaving the node with a dangling
    // pointer.
    return AutoPtr<ETValueExpr>(new ETUnaryArithmeticExpr(in_resultType, in_operand, functor.Detach()));
}

AutoPtr<ETValueExpr> ETArithmeticExprFactory::MakeNewCustomBinaryExpr(
    IFunctorFactory* in_functorFactory, SEArithmeticExprType in_operator, SqlTypeMetadata* in_resultType,
    SqlTypeMetadata* in_leftType, SharedPtr<ETValueExpr> in_left, SqlTypeMetadata* in_rightType,
    SharedPtr<ETValueExpr> in_right)
{
    if (nullptr == in_functorFactory)
    {
        return AutoPtr<ETValueExpr>();
    }
    // The factory sees the operator and the result type but not the operand types, so it cannot
    // tell date + count from count + date by this call.
    AutoPtr<DSIExtBinaryValueFunctor> functor =
        in_functorFactory->CreateBinaryArithmeticFunctor(in_operator, in_resultType);
    if (functor.IsNull())
    {
        return AutoPtr<ETValueExpr>();
    }
    // The operands go in as given, without the reordering that the built-in builders do: for 3 *
    // INTERVAL DAY the custom functor gets the number on the left. The functor is handed over
    // through Detach, as in the unary case.
    return AutoPtr<ETValueExpr>(new ETBinaryArithmeticExpr(in_operator, in_leftType, in_left, in_rightType,
                                                           in_right, functor.Detach()));
}

// The order of the tests matters: null arguments, then a date or timestamp result, then the switch
// on a single type code. Each step relies on the ones before it having returned or thrown.
AutoPtr<ETValueExpr>
ETArithmeticExprFactory::MakeNewExpr(SEArithmeticExprType in_operator, SqlTypeMetadata* in_resultType,
                                     SqlTypeMetadata* in_leftType, SharedPtr<ETValueExpr> in_left,
                                     SqlTypeMetadata* in_rightType, SharedPtr<ETValueExpr> in_right)
{
    // The right side is required for every operator except negation. The operator is tested first,
    // so the builders may dereference the right type wherever they have ruled out SE_ARITH_NEGATE.
    if ((nullptr == in_resultType) || (nullptr == in_leftType) || in_left.IsNull() ||
        ((SE_ARITH_NEGATE != in_operator) && ((nullptr == in_rightType) || in_right.IsNull())))
    {
        PSThrow::InvalidArgument(ARITH_FACTORY_FILE, __LINE__);
    }
    // Decided by the result because the left operand may be the count: 5 + TIMESTAMP would
    // otherwise be dispatched on INTEGER and refused by the integer builder for its unequal
    // operand types.
    if (Support::TDW_SQL_TYPE_TIMESTAMP == in_resultType->GetTDWType())
    {
        return MakeArithDatetimeExpr<Support::TDWTimestamp>(Support::TDW_SQL_TYPE_TIMESTAMP, in_operator,
                                                            in_leftType, in_left, in_rightType, in_right);
    }
    if (Support::TDW_SQL_TYPE_DATE == in_resultType->GetTDWType())
    {
        return MakeArithDatetimeExpr<Support::TDWDate>(Support::TDW_SQL_TYPE_DATE, in_operator, in_leftType,
                                                       in_left, in_rightType, in_right);
    }
    // A number times an interval reaches the builder of the result's interval type.
    const korva_int16 dispatch = ((SE_ARITH_MULTIPLY == in_operator) && in_resultType->IsIntervalType())
                                     ? in_resultType->GetSqlType()
                                     : in_leftType->GetSqlType();
    // For 3 * INTERVAL DAY the code is the result's interval code; going by the left type would
    // lead to the INTEGER row, where the operand types do not match. Without an interval result,
    // and for every other operator, the left operand decides, so an interval divided by a number
    // still reaches the interval builder.
    switch (dispatch)
    {
    // Each integer row passes its own __LINE__, which keeps the widths apart in the error for
    // negating an unsigned value.
    case SQL_TINYINT:
        return MakeArithIntegerExpr<char, unsigned char>(in_operator, in_resultType, in_leftType, in_left,
                                                         in_rightType, in_right, __LINE__);
    case SQL_SMALLINT:
        return MakeArithIntegerExpr<short, unsigned short>(in_operator, in_resultType, in_leftType, in_left,
                                                           in_rightType, in_right, __LINE__);
    case SQL_INTEGER:
        return MakeArithIntegerExpr<int, unsigned int>(in_operator, in_resultType, in_leftType, in_left,
                                                       in_rightType, in_right, __LINE__);
    case SQL_BIGINT:
        return MakeArithIntegerExpr<long long, unsigned long long>(in_operator, in_resultType, in_leftType,
                                                                   in_left, in_rightType, in_right, __LINE__);
    case SQL_REAL:
        return MakeArithNumericExpr<float, ETDivideFloatFunctorT<float>>(in_operator, in_leftType, in_left,
                                                                         in_rightType, in_right);
    // FLOAT and DOUBLE share the C++ type double, while REAL above is computed in float. None of
    // these rows looks at the unsigned flag.
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return MakeArithNumericExpr<double, ETDivideFloatFunctorT<double>>(in_operator, in_leftType, in_left,
                                                                           in_rightType, in_right);
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return MakeArithNumericExpr<TDWExactNumericType, ETDivideExactNumericFunctor>(
            in_operator, in_leftType, in_left, in_rightType, in_right);
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
        return MakeArithConcatExpr<ETAddCharFunctor>(in_operator, dispatch, in_leftType, in_left,
                                                     in_rightType, in_right);
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
        return MakeArithConcatExpr<ETAddWCharFunctor>(in_operator, dispatch, in_leftType, in_left,
                                                      in_rightType, in_right);
    case SQL_BIT:
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
    case SQL_TIME:
    case SQL_TYPE_TIME:
        // Negation is separated out first because the two-operand error would dereference its null
        // right type.
        if (SE_ARITH_NEGATE == in_operator)
        {
            ThrowArithNegationType(dispatch);
        }
        // Does not return, so these types do not run on into the date case below although there is
        // no break.
        ThrowArithOperandTypes(in_leftType, in_rightType, in_operator);
    // Results of date type have been dealt with before the switch. What arrives here has a date on
    // the left and another result type, such as the difference of two dates in days.
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return MakeArithDatetimeExpr<Support::TDWDate>(Support::TDW_SQL_TYPE_DATE, in_operator, in_leftType,
                                                       in_left, in_rightType, in_right);
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return MakeArithDatetimeExpr<Support::TDWTimestamp>(Support::TDW_SQL_TYPE_TIMESTAMP, in_operator,
                                                            in_leftType, in_left, in_rightType, in_right);
    // Interval codes have no rows of their own in this switch. They are tried here, together with
    // codes that are not served at all.
    default:
    {
        AutoPtr<ETValueExpr> interval =
            MakeArithIntervalExpr(dispatch, in_operator, in_leftType, in_left, in_rightType, in_right);
        // An empty pointer means that the code is no interval type either, as with SQL_GUID.
        // Refused operands of a real interval type have already thrown inside the builder, so the
        // two errors stay distinct.
        if (interval.IsNull())
        {
            ThrowArithUnsupportedType(dispatch, __LINE__);
        }
        return interval;
    }
    }
}

} // namespace SQLEngine
} // namespace Korva
