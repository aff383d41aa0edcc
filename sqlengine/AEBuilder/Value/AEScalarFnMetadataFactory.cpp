#include "AEScalarFnMetadataFactory.h"

#include "SQLEngine/SELogicErrorException.h"
#include "SQLEngine/SESqlError.h"
#include "SQLEngine/SESqlErrorException.h"
#include "support/NumberConverter.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AEBuilder/Value/AEScalarFnMetadataFactory";

// The per-function rules are not in the catalogue yet: a call of a known function is refused as
// an internal fault rather than typed wrongly. An unknown name is the application's error.
[[noreturn]] void RefuseScalarFnCall(const Support::korva_wstring& in_name, SEScalarFnID in_id, int in_line)
{
    if (SE_FN_UNKNOWN == in_id)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_NAME), {in_name});
    }
    throw SELogicErrorException(
        SE_EK_LOGIC_ERROR,
        {Support::korva_wstring(SOURCE_PATH), Support::NumberConverter::ConvertInt32ToWString(in_line)});
}
} // namespace

void AEScalarFnMetadataFactory::MakeNewMetadata(DSIExtDataEngineContext*,
                                                const Support::korva_wstring& in_name, SEScalarFnID in_id,
                                                AEValueList*, Support::AutoPtr<Support::SqlTypeMetadata>&,
                                                Support::AutoPtr<DSI::DSIColumnMetadata>&,
                                                std::vector<Support::SqlTypeMetadata*>&)
{
    RefuseScalarFnCall(in_name, in_id, __LINE__);
}

void AEScalarFnMetadataFactory::ValidateMetadata(DSIExtDataEngineContext*,
                                                 const Support::korva_wstring& in_name, SEScalarFnID in_id,
                                                 AEValueList*)
{
    RefuseScalarFnCall(in_name, in_id, __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
