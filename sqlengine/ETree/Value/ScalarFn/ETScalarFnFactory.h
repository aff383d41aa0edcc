// Turns one scalar-function call into the node that evaluates it: the class by the function id,
// and for the families written once per type the instance by the call's result type (character
// functions by their tested type's SQL type, LENGTH by its argument expression's own type).
#ifndef KORVA_SQLENGINE_ETSCALARFNFACTORY_H
#define KORVA_SQLENGINE_ETSCALARFNFACTORY_H

#include "SQLEngine/SEScalarFnID.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "support/AutoPtr.h"

#include <vector>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class AEScalarFn;
class DSIExtDataEngineContext;
class ETScalarFn;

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

class ETScalarFnFactory
{
public:
    ETScalarFnFactory() = delete;

    // A new node, the caller's to own; it takes in_args over when the function has arguments,
    // else in_args stays with the caller. An id beyond the functions raises "InvalidArgument",
    // CONVERT and CAST "LogicError", a type without an instance "InvalidSqlDataType". On any error
    // no node is left and in_args, unless a node had taken it over, stays the caller's.
    static ETScalarFn* MakeNewScalarFn(const ETScalarFnCall& in_call, DSIExtDataEngineContext* in_context,
                                       Support::AutoPtr<ETValueList>& io_args);

    // The same for an algebraic call: its id, expected argument types, result type and first
    // argument expression's type.
    static ETScalarFn* MakeNewScalarFn(AEScalarFn* in_call, DSIExtDataEngineContext* in_context,
                                       Support::AutoPtr<ETValueList>& io_args);
};

} // namespace SQLEngine
} // namespace Korva

#endif
