// The scalar-function catalogue: the result type, result description and expected argument types
// of a call, and the check of its arguments, picked by the function's id.
#ifndef KORVA_SQLENGINE_AESCALARFNMETADATAFACTORY_H
#define KORVA_SQLENGINE_AESCALARFNMETADATAFACTORY_H

#include "SQLEngine/SEScalarFnID.h"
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
class DSIExtDataEngineContext;

class AEScalarFnMetadataFactory
{
public:
    AEScalarFnMetadataFactory() = delete;

    // Fills the result type, the result description where the function makes one, and one new
    // expected type per argument (all owned by the caller). An unknown function raises
    // "InvalidScalarFnName" with its name.
    static void MakeNewMetadata(DSIExtDataEngineContext* in_context, const Support::korva_wstring& in_name,
                                SEScalarFnID in_id, AEValueList* in_arguments,
                                Support::AutoPtr<Support::SqlTypeMetadata>& out_metadata,
                                Support::AutoPtr<DSI::DSIColumnMetadata>& out_columnMetadata,
                                std::vector<Support::SqlTypeMetadata*>& out_expectedArgMetadata);

    // Checks the argument count and types of the call; raises on a broken rule.
    static void ValidateMetadata(DSIExtDataEngineContext* in_context, const Support::korva_wstring& in_name,
                                 SEScalarFnID in_id, AEValueList* in_arguments);
};

} // namespace SQLEngine
} // namespace Korva

#endif
