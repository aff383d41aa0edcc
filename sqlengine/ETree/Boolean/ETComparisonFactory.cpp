/*
 * Builds the comparison, IN and quantified predicate nodes by turning run-time facts into template
 * arguments. The SQL type selects a value type T, the operator then selects a functor type F over
 * T, and a lambda in the calling method creates the node for that pair. Empty tag objects carry
 * the chosen types through these steps. Text types also get a collator, made between the two
 * choices. For plain comparisons, a functor offered by the data store is tried first and replaces
 * the whole selection.
 */
#include "sqlengine/ETree/Boolean/ETComparisonFactory.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/ETree/ETCharComparisonT.h"
#include "sqlengine/ETree/ETComparisonFunctors.h"
#include "sqlengine/ETree/ETComparisonT.h"
#include "sqlengine/ETree/ETInSQPredicateT.h"
#include "sqlengine/ETree/ETQuantifiedComparisonT.h"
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
#include "support/TypedDataWrapper/TDWGuid.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <type_traits>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;
using Support::SqlTypeMetadata;

namespace
{
const char* const COMPARISON_FACTORY_FILE = "ETree/Boolean/ETComparisonFactory";

// Stands for a type in the dispatch lambdas.
template <typename T> struct CmpTypeTag
{
    // Read back inside a generic lambda with decltype on the tag, so the type travels as an
    // argument without a value of it being built.
    typedef T type;
};

// The value types that compare through a character functor.
template <typename T>
inline constexpr bool CMP_IS_STRING =
    std::is_same_v<T, std::string> || std::is_same_v<T, korva_wstring> || std::is_same_v<T, ETBinaryBytes>;

// The caller passes its own line, so the error parameters are the SQL type's name, this file and
// the place where the type was refused.
[[noreturn]] void ThrowCmpUnsupportedType(korva_int16 in_sqlType, int in_line)
{
    throw SESqlErrorException(
        SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE),
        {Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance->GetStringForSqlType(
             in_sqlType),
         korva_wstring(COMPARISON_FACTORY_FILE), korva_wstring(std::to_string(in_line))});
}

// Calls in_make with the tag of the value type that values of in_type compare as; a type that
// cannot be compared raises "InvalidSqlDataType".
template <typename Make>
auto WithCmpValueType(const SqlTypeMetadata* in_type, Make&& in_make) -> decltype(in_make(CmpTypeTag<int>()))
{
    // The declared return type is that of in_make for an int tag, so in_make must return the same
    // type for every tag. The lambdas passed in state their return type for this reason.
    // Signedness matters only for the integer types from SQL_TINYINT to SQL_BIGINT.
    const bool isUnsigned = in_type->IsUnsigned();
    switch (in_type->GetSqlType())
    {
    // Bits compare as unsigned bytes, the same value type as an unsigned SQL_TINYINT.
    case SQL_BIT:
        return in_make(CmpTypeTag<unsigned char>());
    case SQL_TINYINT:
        return isUnsigned ? in_make(CmpTypeTag<unsigned char>()) : in_make(CmpTypeTag<char>());
    case SQL_SMALLINT:
        return isUnsigned ? in_make(CmpTypeTag<unsigned short>()) : in_make(CmpTypeTag<short>());
    case SQL_INTEGER:
        return isUnsigned ? in_make(CmpTypeTag<unsigned int>()) : in_make(CmpTypeTag<int>());
    case SQL_BIGINT:
        return isUnsigned ? in_make(CmpTypeTag<unsigned long long>()) : in_make(CmpTypeTag<long long>());
    case SQL_REAL:
        return in_make(CmpTypeTag<float>());
    // In ODBC, SQL_FLOAT is double precision like SQL_DOUBLE; only SQL_REAL is single precision.
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return in_make(CmpTypeTag<double>());
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return in_make(CmpTypeTag<Support::TDWExactNumericType>());
    // Dates, times and timestamps each have an older and a newer ODBC type code, and both lead to
    // the same value type.
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return in_make(CmpTypeTag<Support::TDWDate>());
    case SQL_TIME:
    case SQL_TYPE_TIME:
        return in_make(CmpTypeTag<Support::TDWTime>());
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return in_make(CmpTypeTag<Support::TDWTimestamp>());
    case SQL_GUID:
        return in_make(CmpTypeTag<Support::TDWGuid>());
    // These five hold a single whole field and share one type. A seconds interval also has a
    // fraction, so it gets a type of its own below.
    case SQL_INTERVAL_YEAR:
    case SQL_INTERVAL_MONTH:
    case SQL_INTERVAL_DAY:
    case SQL_INTERVAL_HOUR:
    case SQL_INTERVAL_MINUTE:
        return in_make(CmpTypeTag<Support::TDWSingleFieldInterval>());
    case SQL_INTERVAL_SECOND:
        return in_make(CmpTypeTag<Support::TDWSecondInterval>());
    case SQL_INTERVAL_YEAR_TO_MONTH:
        return in_make(CmpTypeTag<Support::TDWYearMonthInterval>());
    case SQL_INTERVAL_DAY_TO_HOUR:
        return in_make(CmpTypeTag<Support::TDWDayHourInterval>());
    case SQL_INTERVAL_DAY_TO_MINUTE:
        return in_make(CmpTypeTag<Support::TDWDayMinuteInterval>());
    case SQL_INTERVAL_DAY_TO_SECOND:
        return in_make(CmpTypeTag<Support::TDWDaySecondInterval>());
    case SQL_INTERVAL_HOUR_TO_MINUTE:
        return in_make(CmpTypeTag<Support::TDWHourMinuteInterval>());
    case SQL_INTERVAL_HOUR_TO_SECOND:
        return in_make(CmpTypeTag<Support::TDWHourSecondInterval>());
    case SQL_INTERVAL_MINUTE_TO_SECOND:
        return in_make(CmpTypeTag<Support::TDWMinuteSecondInterval>());
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
        return in_make(CmpTypeTag<std::string>());
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
        return in_make(CmpTypeTag<korva_wstring>());
    // Binary values get a separate byte type, which takes the character functors but no collator.
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return in_make(CmpTypeTag<ETBinaryBytes>());
    default:
        ThrowCmpUnsupportedType(in_type->GetSqlType(), __LINE__);
    }
}

// Calls in_make with the tag of the functor of in_operator among the six given, over T.
template <template <typename> class EQ, template <typename> class NE, template <typename> class GT,
          template <typename> class GE, template <typename> class LT, template <typename> class LE,
          typename T, typename Make>
ETBooleanExpr* WithCmpOperator(SEComparisonType in_operator, Make&& in_make)
{
    // For SE_COMP_LT over unsigned int, in_make receives the tag of ETLTFunctorT<unsigned int>.
    // The template arguments must be given in the order EQ, NE, GT, GE, LT, LE, because they are
    // matched by position and a swap would still compile.
    switch (in_operator)
    {
    case SE_COMP_EQ:
        return in_make(CmpTypeTag<EQ<T>>());
    case SE_COMP_NE:
        return in_make(CmpTypeTag<NE<T>>());
    case SE_COMP_GT:
        return in_make(CmpTypeTag<GT<T>>());
    case SE_COMP_GE:
        return in_make(CmpTypeTag<GE<T>>());
    case SE_COMP_LT:
        return in_make(CmpTypeTag<LT<T>>());
    case SE_COMP_LE:
        return in_make(CmpTypeTag<LE<T>>());
    }
    // Reached only by an operator value outside the six cases; the switch has no default.
    PSThrow::InvalidArgument(COMPARISON_FACTORY_FILE, __LINE__);
}

// The character functors for text and binary values, the typed ones for fixed-size values.
template <typename T, typename Make>
ETBooleanExpr* WithCmpFunctor(SEComparisonType in_operator, Make&& in_make)
{
    // The choice must be made at compile time, so that a character functor is not instantiated
    // over a number or a typed one over a string.
    if constexpr (CMP_IS_STRING<T>)
    {
        return WithCmpOperator<ETEQCharFunctorT, ETNECharFunctorT, ETGTCharFunctorT, ETGECharFunctorT,
                               ETLTCharFunctorT, ETLECharFunctorT, T>(in_operator, in_make);
    }
    else
    {
        return WithCmpOperator<ETEQFunctorT, ETNEFunctorT, ETGTFunctorT, ETGEFunctorT, ETLTFunctorT,
                               ETLEFunctorT, T>(in_operator, in_make);
    }
}

// The collator of a text comparison, made for the comparison's collation and the type's encoding,
// before the operator is looked at; binary values need none.
template <typename T>
SharedPtr<ICollator> CmpCollatorFor(const SqlTypeMetadata* in_type, const DSI::DSIColumnMetadata& in_column,
                                    ICollatorFactory* in_collatorFactory)
{
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, korva_wstring>)
    {
        return in_collatorFactory->CreateCollator(in_column.m_collatingSequence, in_type->GetEncoding());
    }
    else
    {
        // An empty pointer: the character nodes for binary values receive it as their collator,
        // and the nodes for fixed-size values do not take one.
        return SharedPtr<ICollator>();
    }
}

// Takes flags for the operands because the right one may be a value or a subquery, held by
// different pointer types. The collator factory is required even when the type turns out to be
// numeric.
void CheckCmpArguments(bool in_hasLeft, bool in_hasRight, const SqlTypeMetadata* in_type,
                       const ICollatorFactory* in_collatorFactory, int in_line)
{
    if (!in_hasLeft || !in_hasRight || (nullptr == in_type) || (nullptr == in_collatorFactory))
    {
        PSThrow::InvalidArgument(COMPARISON_FACTORY_FILE, in_line);
    }
}
} // namespace

// Tries the data store's functor first and falls back to the built-in nodes. An unsigned
// SQL_INTEGER with SE_COMP_LT ends as ETComparisonT over ETLTFunctorT<unsigned int>; a SQL_VARCHAR
// with SE_COMP_EQ ends as ETCharComparisonT over ETEQCharFunctorT<std::string>, with a collator.
AutoPtr<ETBooleanExpr> ETComparisonFactory::MakeNewComparison(
    SEComparisonType in_operator, SqlTypeMetadata* in_type, const DSI::DSIColumnMetadata& in_column,
    SharedPtr<ETValueExpr> in_left, SharedPtr<ETValueExpr> in_right, IFunctorFactory* in_functorFactory,
    ICollatorFactory* in_collatorFactory, bool in_isEmptyStringNull)
{
    CheckCmpArguments(!in_left.IsNull(), !in_right.IsNull(), in_type, in_collatorFactory, __LINE__);
    // This comes before the type dispatch, so a data store can supply a comparison even for a type
    // that the dispatch would refuse.
    AutoPtr<ETBooleanExpr> custom =
        MakeNewCustomComparison(in_operator, in_type, in_column, in_left, in_right, in_functorFactory,
                                in_collatorFactory, in_isEmptyStringNull);
    if (!custom.IsNull())
    {
        return custom;
    }
    return AutoPtr<ETBooleanExpr>(WithCmpValueType(
        in_type,
        [&](auto in_valueTag) -> ETBooleanExpr*
        {
            typedef typename decltype(in_valueTag)::type T;
            // Made once per node, outside the operator switch. An error in creating the collator
            // is therefore raised before one about a bad operator.
            const SharedPtr<ICollator> collator = CmpCollatorFor<T>(in_type, in_column, in_collatorFactory);
            return WithCmpFunctor<T>(
                in_operator,
                [&](auto in_functorTag) -> ETBooleanExpr*
                {
                    typedef typename decltype(in_functorTag)::type F;
                    // Only the character node takes the collator and the empty-string setting; for
                    // fixed-size values the setting has no effect.
                    if constexpr (CMP_IS_STRING<T>)
                    {
                        return new ETCharComparisonT<F>(in_operator, in_type, in_left, in_right, collator,
                                                        in_isEmptyStringNull);
                    }
                    else
                    {
                        return new ETComparisonT<F>(in_operator, in_type, in_left, in_right);
                    }
                });
        }));
}

// An empty result is not an error: it tells the caller that the data store offers no functor and
// that the built-in comparison applies.
AutoPtr<ETBooleanExpr> ETComparisonFactory::MakeNewCustomComparison(
    SEComparisonType in_operator, SqlTypeMetadata* in_type, const DSI::DSIColumnMetadata& in_column,
    SharedPtr<ETValueExpr> in_left, SharedPtr<ETValueExpr> in_right, IFunctorFactory* in_functorFactory,
    ICollatorFactory* in_collatorFactory, bool in_isEmptyStringNull)
{
    // Checked ahead of the functor factory, so a null collator factory is an error even when there
    // is no functor factory to hand it to.
    if (nullptr == in_collatorFactory)
    {
        PSThrow::InvalidArgument(COMPARISON_FACTORY_FILE, __LINE__);
    }
    if (nullptr == in_functorFactory)
    {
        return AutoPtr<ETBooleanExpr>();
    }
    AutoPtr<DSIExtBinaryBooleanFunctor> functor =
        in_functorFactory->CreateComparisonFunctor(in_operator, in_type, in_column, in_collatorFactory);
    // The functor factory may decline a given operator, type or column by returning an empty
    // pointer.
    if (functor.IsNull())
    {
        return AutoPtr<ETBooleanExpr>();
    }
    // The node takes the functor over only once it is built.
    AutoPtr<ETBooleanExpr> node(
        new ETComparison(in_operator, in_type, in_left, in_right, functor.Get(), in_isEmptyStringNull));
    // Without this release, both the local pointer and the node would delete the functor.
    functor.Detach();
    return node;
}

// IN tests equality only, so there is no operator argument and no operator dispatch: the value
// type leads straight to an equality functor. Data store functors are not consulted here.
AutoPtr<ETBooleanExpr> ETComparisonFactory::MakeNewInPredicate(
    SqlTypeMetadata* in_type, const DSI::DSIColumnMetadata& in_column, SharedPtr<ETValueExpr> in_left,
    AutoPtr<ETRelationalExpr>& io_subquery, ICollatorFactory* in_collatorFactory, bool in_isEmptyStringNull,
    bool in_isSubqueryIndependent)
{
    CheckCmpArguments(!in_left.IsNull(), !io_subquery.IsNull(), in_type, in_collatorFactory, __LINE__);
    // The subquery goes to a node's constructor only once the type is accepted, so an unsupported
    // type raises while io_subquery is still untouched.
    ETInSQPredicate* made =
        WithCmpValueType(in_type,
                         [&](auto in_valueTag) -> ETInSQPredicate*
                         {
                             typedef typename decltype(in_valueTag)::type T;
                             if constexpr (CMP_IS_STRING<T>)
                             {
                                 // Made in this branch only, since the fixed-size node has no use
                                 // for one; for binary values it is the empty pointer.
                                 const SharedPtr<ICollator> collator =
                                     CmpCollatorFor<T>(in_type, in_column, in_collatorFactory);
                                 return new ETCharInSQPredicateT<ETEQCharFunctorT<T>>(
                                     in_type, in_left, io_subquery, collator, in_isEmptyStringNull);
                             }
                             else
                             {
                                 return new ETInSQPredicateT<ETEQFunctorT<T>>(in_type, in_left, io_subquery);
                             }
                         });
    // Set while the node is still held as ETInSQPredicate, before it is returned as a plain
    // ETBooleanExpr.
    if (in_isSubqueryIndependent)
    {
        made->SetSubqueryIndependent();
    }
    return AutoPtr<ETBooleanExpr>(made);
}

// Dispatches like a plain comparison but without trying a data store functor. The subquery is
// passed on only after both the type and the operator are resolved, so a refusal of either leaves
// io_subquery untouched.
AutoPtr<ETBooleanExpr> ETComparisonFactory::MakeNewQuantifiedComparison(
    SEQuantifierType in_quantifier, SEComparisonType in_operator, SqlTypeMetadata* in_type,
    const DSI::DSIColumnMetadata& in_column, SharedPtr<ETValueExpr> in_left,
    AutoPtr<ETRelationalExpr>& io_subquery, ICollatorFactory* in_collatorFactory, bool in_isEmptyStringNull)
{
    CheckCmpArguments(!in_left.IsNull(), !io_subquery.IsNull(), in_type, in_collatorFactory, __LINE__);
    // Any quantifier other than SE_QUANT_ANY is built as ALL.
    const bool isAny = (SE_QUANT_ANY == in_quantifier);
    return AutoPtr<ETBooleanExpr>(WithCmpValueType(
        in_type,
        [&](auto in_valueTag) -> ETBooleanExpr*
        {
            typedef typename decltype(in_valueTag)::type T;
            const SharedPtr<ICollator> collator = CmpCollatorFor<T>(in_type, in_column, in_collatorFactory);
            return WithCmpFunctor<T>(
                in_operator,
                [&](auto in_functorTag) -> ETBooleanExpr*
                {
                    // The operator reaches the node only as this functor type; unlike in
                    // MakeNewComparison, it is not also a constructor argument.
                    typedef typename decltype(in_functorTag)::type F;
                    // Two compile-time choices and one run-time flag give four node templates. For
                    // > ANY over a signed SQL_INTEGER, the result is ETAnyQuantifiedComparisonT
                    // over ETGTFunctorT<int>.
                    if constexpr (CMP_IS_STRING<T>)
                    {
                        if (isAny)
                        {
                            return new ETAnyCharQuantifiedComparisonT<F>(in_type, in_left, io_subquery,
                                                                         collator, in_isEmptyStringNull);
                        }
                        return new ETAllCharQuantifiedComparisonT<F>(in_type, in_left, io_subquery, collator,
                                                                     in_isEmptyStringNull);
                    }
                    else
                    {
                        if (isAny)
                        {
                            return new ETAnyQuantifiedComparisonT<F>(in_type, in_left, io_subquery);
                        }
                        return new ETAllQuantifiedComparisonT<F>(in_type, in_left, io_subquery);
                    }
                });
        }));
}

} // namespace SQLEngine
} // namespace Korva
