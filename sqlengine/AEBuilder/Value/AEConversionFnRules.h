// The catalogue's rules for CONVERT and CAST, whose second argument names the target type instead
// of giving a value: the type names each function knows, the check that the value converts, and
// the result type, whose length, precision and scale follow from the value converted.
#ifndef KORVA_SQLENGINE_AECONVERSIONFNRULES_H
#define KORVA_SQLENGINE_AECONVERSIONFNRULES_H

#include "SQLEngine/SEScalarFnID.h"
#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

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

class AEConversionFnRules
{
public:
    AEConversionFnRules() = delete;

    // The SQL type of a CONVERT type name (SQL_INTEGER, SQL_DATE, ...) in any case; 0 for none.
    static korva_int16 ValidateConvertDataType(const Support::korva_wstring& in_name);

    // The SQL type of a CAST type name (INTEGER, DOUBLE PRECISION, INTERVAL DAY TO SECOND, ...), or
    // of a CONVERT name; 0 for none.
    static korva_int16 ValidateCastDataType(const Support::korva_wstring& in_name);

    // The target type of a CONVERT (in_id SE_FN_CONVERT) or CAST call: two arguments
    // ("InvalidScalarFnArgCount" otherwise), the second a literal naming a known type
    // ("InvalidSecondArgForConvertFn", or "InvalidSqlDataTypeSpecified" with the name for CAST,
    // whose names the data store's own type names come before; in_context may be null).
    static korva_int16 GetTargetType(DSIExtDataEngineContext* in_context, SEScalarFnID in_id,
                                     AEValueList* in_arguments);

    // The value must convert to the target type: "ConvertConversionNotSupported" or
    // "CastConversionNotSupported".
    static void Validate(DSIExtDataEngineContext* in_context, SEScalarFnID in_id, AEValueList* in_arguments);

    // Fills the result type, the description of character results and the two expected types (the
    // result's and CHAR(256) for the type name), all owned by the caller.
    static void MakeNewMetadata(DSIExtDataEngineContext* in_context, SEScalarFnID in_id,
                                AEValueList* in_arguments,
                                Support::AutoPtr<Support::SqlTypeMetadata>& out_metadata,
                                Support::AutoPtr<DSI::DSIColumnMetadata>& out_columnMetadata,
                                std::vector<Support::SqlTypeMetadata*>& out_expectedArgMetadata);

    // The result of converting the first argument to in_targetType (see MakeNewMetadata).
    static void MakeConversionMetadata(korva_int16 in_targetType, AEValueList* in_arguments,
                                       Support::AutoPtr<Support::SqlTypeMetadata>& out_metadata,
                                       Support::AutoPtr<DSI::DSIColumnMetadata>& out_columnMetadata,
                                       std::vector<Support::SqlTypeMetadata*>& out_expectedArgMetadata);
};

} // namespace SQLEngine
} // namespace Korva

#endif
