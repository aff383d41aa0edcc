// How the node of each scalar function is made. ETScalarFnMaker<id> is specialised beside the
// function's operator, in its family's header, by one of the makers below; the factory's table
// holds the maker of every function id, so that an id without its operator, or an operator's maker
// for a number that is no id, does not compile.
#ifndef KORVA_SQLENGINE_ETSCALARFNMAKER_H
#define KORVA_SQLENGINE_ETSCALARFNMAKER_H

#include "SQLEngine/SEScalarFnID.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFn.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <sqlext.h>

#include <string>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtDataEngineContext;

// What the factory reads of an algebraic scalar-function call; all of it stays the caller's.
struct ETScalarFnCall
{
    SEScalarFnID m_id;
    // One per argument in call order: the type each argument arrives in.
    std::vector<Support::SqlTypeMetadata*> m_expectedArgTypes;
    // The call's own result type.
    Support::SqlTypeMetadata* m_resultType;
    // The first argument expression's type before its conversion (LENGTH); may be null otherwise.
    Support::SqlTypeMetadata* m_firstArgExprType;
};

// "InvalidSqlDataType" naming in_type's SQL type: the function has no instance for it.
[[noreturn]] void ETThrowNoScalarFnInstance(const Support::SqlTypeMetadata* in_type, int in_line);

// "LogicError": CONVERT and CAST are conversions, never scalar-function nodes.
[[noreturn]] void ETThrowNoScalarFnNode(int in_line);

template <SEScalarFnID> inline constexpr bool ET_SCALAR_FN_HAS_NO_MAKER = false;

// Each function's maker: a struct with
//   static ETScalarFn* Make(const ETScalarFnCall&, DSIExtDataEngineContext*, AutoPtr<ETValueList>&);
// which returns a new node, the caller's to own, that takes the arguments over when the function
// has arguments.
template <SEScalarFnID Id> struct ETScalarFnMaker
{
    static_assert(
        ET_SCALAR_FN_HAS_NO_MAKER<Id>,
        "a scalar function id without its operator: specialise ETScalarFnMaker beside the operator");
};

// new Fn(the expected argument types, the arguments).
template <typename Fn> struct ETMakeWithArgs
{
    static ETScalarFn* Make(const ETScalarFnCall& in_call, DSIExtDataEngineContext*,
                            Support::AutoPtr<ETValueList>& io_args)
    {
        return new Fn(in_call.m_expectedArgTypes, io_args);
    }
};

// new Fn(): a function without arguments.
template <typename Fn> struct ETMakeNullary
{
    static ETScalarFn* Make(const ETScalarFnCall&, DSIExtDataEngineContext*, Support::AutoPtr<ETValueList>&)
    {
        return new Fn();
    }
};

// new Fn(the context): a function that reads the connection.
template <typename Fn> struct ETMakeWithContext
{
    static ETScalarFn* Make(const ETScalarFnCall&, DSIExtDataEngineContext* in_context,
                            Support::AutoPtr<ETValueList>&)
    {
        return new Fn(in_context);
    }
};

// The instance of a family written once per numeric value type, by the result's TDWType.
template <template <typename> class Fn> struct ETMakeByResultNumber
{
    static ETScalarFn* Make(const ETScalarFnCall& in_call, DSIExtDataEngineContext*,
                            Support::AutoPtr<ETValueList>& io_args)
    {
        const std::vector<Support::SqlTypeMetadata*>& types = in_call.m_expectedArgTypes;
        switch ((nullptr == in_call.m_resultType) ? Support::TDW_UNASSIGNED
                                                  : in_call.m_resultType->GetTDWType())
        {
        case Support::TDW_SQL_NUMERIC:
        case Support::TDW_SQL_DECIMAL:
            return new Fn<Support::TDWExactNumericType>(types, io_args);
        case Support::TDW_SQL_STINYINT:
            return new Fn<korva_int8>(types, io_args);
        case Support::TDW_SQL_UTINYINT:
            return new Fn<korva_uint8>(types, io_args);
        case Support::TDW_SQL_SSMALLINT:
            return new Fn<korva_int16>(types, io_args);
        case Support::TDW_SQL_USMALLINT:
            return new Fn<korva_uint16>(types, io_args);
        case Support::TDW_SQL_SINTEGER:
            return new Fn<korva_int32>(types, io_args);
        case Support::TDW_SQL_UINTEGER:
            return new Fn<korva_uint32>(types, io_args);
        case Support::TDW_SQL_SBIGINT:
            return new Fn<korva_int64>(types, io_args);
        case Support::TDW_SQL_UBIGINT:
            return new Fn<korva_uint64>(types, io_args);
        case Support::TDW_SQL_REAL:
            return new Fn<float>(types, io_args);
        case Support::TDW_SQL_FLOAT:
        case Support::TDW_SQL_DOUBLE:
            return new Fn<double>(types, io_args);
        default:
            ETThrowNoScalarFnInstance(in_call.m_resultType, __LINE__);
        }
    }
};

// The instance by the result's SQL type; an unsigned integer gets one that compares as unsigned.
template <template <typename> class Fn> struct ETMakeByResultSign
{
    static ETScalarFn* Make(const ETScalarFnCall& in_call, DSIExtDataEngineContext*,
                            Support::AutoPtr<ETValueList>& io_args)
    {
        const std::vector<Support::SqlTypeMetadata*>& types = in_call.m_expectedArgTypes;
        const Support::SqlTypeMetadata* result = in_call.m_resultType;
        const bool isUnsigned = (nullptr != result) && result->IsUnsigned();
        switch ((nullptr == result) ? 0 : result->GetSqlType())
        {
        case SQL_TINYINT:
            return isUnsigned ? static_cast<ETScalarFn*>(new Fn<korva_uint8>(types, io_args))
                              : new Fn<korva_int8>(types, io_args);
        case SQL_SMALLINT:
            return isUnsigned ? static_cast<ETScalarFn*>(new Fn<korva_uint16>(types, io_args))
                              : new Fn<korva_int16>(types, io_args);
        case SQL_INTEGER:
            return isUnsigned ? static_cast<ETScalarFn*>(new Fn<korva_uint32>(types, io_args))
                              : new Fn<korva_int32>(types, io_args);
        case SQL_BIGINT:
            return isUnsigned ? static_cast<ETScalarFn*>(new Fn<korva_uint64>(types, io_args))
                              : new Fn<korva_int64>(types, io_args);
        case SQL_NUMERIC:
        case SQL_DECIMAL:
            return new Fn<Support::TDWExactNumericType>(types, io_args);
        case SQL_REAL:
            return new Fn<float>(types, io_args);
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return new Fn<double>(types, io_args);
        default:
            ETThrowNoScalarFnInstance(result, __LINE__);
        }
    }
};

// The type a character function's form is chosen by.
enum ETTestedType
{
    // The first argument's expected type.
    ET_TESTS_FIRST_ARG,
    // The call's result type.
    ET_TESTS_RESULT,
    // The first argument expression's own type, before its conversion.
    ET_TESTS_FIRST_ARG_EXPR
};

inline const Support::SqlTypeMetadata* ETTested(const ETScalarFnCall& in_call, ETTestedType in_tested)
{
    switch (in_tested)
    {
    case ET_TESTS_FIRST_ARG:
        return in_call.m_expectedArgTypes.empty() ? nullptr : in_call.m_expectedArgTypes[0];
    case ET_TESTS_RESULT:
        return in_call.m_resultType;
    case ET_TESTS_FIRST_ARG_EXPR:
        return in_call.m_firstArgExprType;
    }
    return nullptr;
}

// The narrow or the wide instance by the SQL type of the tested type; any other type has none.
template <template <typename> class Fn, ETTestedType Tested> struct ETMakeByCharacterType
{
    static ETScalarFn* Make(const ETScalarFnCall& in_call, DSIExtDataEngineContext*,
                            Support::AutoPtr<ETValueList>& io_args)
    {
        const Support::SqlTypeMetadata* tested = ETTested(in_call, Tested);
        switch ((nullptr == tested) ? 0 : tested->GetSqlType())
        {
        case SQL_CHAR:
        case SQL_VARCHAR:
        case SQL_LONGVARCHAR:
            return new Fn<std::string>(in_call.m_expectedArgTypes, io_args);
        case SQL_WCHAR:
        case SQL_WVARCHAR:
        case SQL_WLONGVARCHAR:
            return new Fn<Support::korva_wstring>(in_call.m_expectedArgTypes, io_args);
        default:
            ETThrowNoScalarFnInstance(tested, __LINE__);
        }
    }
};

// The narrow instance for narrow character data, the wide one for anything else; never fails.
template <template <typename> class Fn, ETTestedType Tested> struct ETMakeByNarrowFlag
{
    static ETScalarFn* Make(const ETScalarFnCall& in_call, DSIExtDataEngineContext*,
                            Support::AutoPtr<ETValueList>& io_args)
    {
        const Support::SqlTypeMetadata* tested = ETTested(in_call, Tested);
        if ((nullptr != tested) && tested->IsCharacterType())
        {
            return new Fn<std::string>(in_call.m_expectedArgTypes, io_args);
        }
        return new Fn<Support::korva_wstring>(in_call.m_expectedArgTypes, io_args);
    }
};

// CONVERT and CAST: the materializer makes conversions of them.
struct ETMakeNoNode
{
    static ETScalarFn* Make(const ETScalarFnCall&, DSIExtDataEngineContext*, Support::AutoPtr<ETValueList>&)
    {
        ETThrowNoScalarFnNode(__LINE__);
    }
};
template <> struct ETScalarFnMaker<SE_FN_CONVERT> : ETMakeNoNode
{
};
template <> struct ETScalarFnMaker<SE_FN_CAST> : ETMakeNoNode
{
};

} // namespace SQLEngine
} // namespace Korva

#endif
