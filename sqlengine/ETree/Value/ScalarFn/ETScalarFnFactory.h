// Turns one scalar-function call into the node that evaluates it: the maker of its function id
// (ETScalarFnMaker, beside each operator) picks the class and, for the families written once per
// type, the instance by the call's result type (character functions by their tested type's SQL
// type, LENGTH by its argument expression's own type).
#ifndef KORVA_SQLENGINE_ETSCALARFNFACTORY_H
#define KORVA_SQLENGINE_ETSCALARFNFACTORY_H

#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnMaker.h"

namespace Korva
{
namespace SQLEngine
{
class AEScalarFn;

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
