// The result type, column description and expected argument types of one scalar-function call,
// made by the rules of its catalogue row from the arguments' types, lengths and descriptions.
#ifndef KORVA_SQLENGINE_AESCALARFNCALLTYPES_H
#define KORVA_SQLENGINE_AESCALARFNCALLTYPES_H

#include "support/AutoPtr.h"

#include <vector>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace DSI
{
class DSIColumnMetadata;
}
namespace SQLEngine
{
class AEValueList;
class ICoercionHandler;
struct AEScalarFnRule;

class AEScalarFnCallTypes
{
public:
    AEScalarFnCallTypes() = delete;

    // Fills the result and the description (empty when the row makes none) and appends one new
    // expected type per argument, all owned by the caller also when this raises. The argument
    // count has been checked; the handler's answers come before the coercion table.
    static void Describe(ICoercionHandler* in_coercionHandler, const AEScalarFnRule& in_rule,
                         AEValueList* in_arguments, Support::AutoPtr<Support::SqlTypeMetadata>& out_metadata,
                         Support::AutoPtr<DSI::DSIColumnMetadata>& out_columnMetadata,
                         std::vector<Support::SqlTypeMetadata*>& out_expectedArgMetadata);
};

} // namespace SQLEngine
} // namespace Korva

#endif
