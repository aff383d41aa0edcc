// The scalar-function catalogue: the result type, result description and expected argument types
// of a call, and the check of its arguments, read from the function's row of the catalogue table
// (AEScalarFnRule). The result type is made before the call's node exists and the arguments are
// checked after, so the result rules accept arguments of any type.
#ifndef KORVA_SQLENGINE_AESCALARFNMETADATAFACTORY_H
#define KORVA_SQLENGINE_AESCALARFNMETADATAFACTORY_H

#include "SQLEngine/SEScalarFnID.h"
#include "sqlengine/SEFnArgType.h"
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
class AEValueExpr;
class AEValueList;
class DSIExtDataEngineContext;
class ICoercionHandler;

class AEScalarFnMetadataFactory
{
public:
    AEScalarFnMetadataFactory() = delete;

    // Fills the result type, the result description where the function makes one, and appends one
    // new expected type per argument (all owned by the caller, also when this raises). An unknown
    // function raises "InvalidScalarFnName" with its name; a wrong argument count
    // "InvalidScalarFnArgCount". The data engine's own coercion handler types mixed arguments.
    static void MakeNewMetadata(DSIExtDataEngineContext* in_context, const Support::korva_wstring& in_name,
                                SEScalarFnID in_id, AEValueList* in_arguments,
                                Support::AutoPtr<Support::SqlTypeMetadata>& out_metadata,
                                Support::AutoPtr<DSI::DSIColumnMetadata>& out_columnMetadata,
                                std::vector<Support::SqlTypeMetadata*>& out_expectedArgMetadata);

    // The same with the coercion handler given, whose answers come before the coercion table.
    static void MakeNewMetadata(ICoercionHandler* in_coercionHandler, const Support::korva_wstring& in_name,
                                SEScalarFnID in_id, AEValueList* in_arguments,
                                Support::AutoPtr<Support::SqlTypeMetadata>& out_metadata,
                                Support::AutoPtr<DSI::DSIColumnMetadata>& out_columnMetadata,
                                std::vector<Support::SqlTypeMetadata*>& out_expectedArgMetadata);

    // Checks the argument count, the kind of each argument and the literal arguments' texts (with
    // the domain checks of the numeric functions); raises on the first broken rule.
    static void ValidateMetadata(DSIExtDataEngineContext* in_context, const Support::korva_wstring& in_name,
                                 SEScalarFnID in_id, AEValueList* in_arguments);

    // True when an argument of in_sqlType converts to a type of in_kind; otherwise raises
    // "IncompatibleArgTypeForScalarFn" [type name, in_position, the function's name].
    static bool ValidateArgumentType(SEScalarFnID in_id, korva_int16 in_sqlType, SEFnArgType in_kind,
                                     korva_uint16 in_position);

    // The value of a literal or of a negated literal; a text that is no number raises
    // "ScalarFnLiteralConvError" (double) or "ScalarFnIntegerLiteralConvError" (32-bit integer)
    // with the literal's text.
    static double GetDoubleLiteralValue(AEValueExpr* in_expr);
    static korva_int32 GetIntegerLiteralValue(AEValueExpr* in_expr);

    // A new character type for a value of in_sqlType and in_length: fixed up to 256 characters,
    // varying up to 4097, long beyond; narrow for a narrow type, wide otherwise (a type that is no
    // character type gives 256 characters).
    static Support::AutoPtr<Support::SqlTypeMetadata> MakeCharacterTypeMetadata(korva_int16 in_sqlType,
                                                                                korva_uint32 in_length);
};

} // namespace SQLEngine
} // namespace Korva

#endif
