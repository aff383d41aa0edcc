// Builds one scalar-function call: identifies the function by name and argument count, builds the
// arguments, asks the catalogue for the result and expected argument types, makes the call's node
// and then has the catalogue check the arguments.
#ifndef KORVA_SQLENGINE_AESCALARFNBUILDER_H
#define KORVA_SQLENGINE_AESCALARFNBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/SEScalarFnID.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEScalarFnBuilder : public AEBuilderBaseT<AEValueExpr, Support::SharedPtr<AEValueExpr>>
{
public:
    explicit AEScalarFnBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    ~AEScalarFnBuilder() override {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    // The call of a scalar-function node (one function child: name and argument list).
    void BuildScalarFn(PSNonTerminalParseNode* in_node);

    // The function a name stands for, in any case; LOCATE, SUBSTRING, CURRENT_TIMESTAMP and RAND by
    // their argument count too (another count raises "InvalidScalarFnArgCount"). An unknown name
    // gives SE_FN_UNKNOWN.
    static SEScalarFnID GetScalarFnID(const Support::korva_wstring& in_name, korva_uint32 in_argCount);

private:
    // The type-name argument of CONVERT and CAST: a literal or identifier as it stands, a column
    // reference by its column name; anything else is refused.
    PSParseNode* TypeNameArgument(SEScalarFnID in_id, PSParseNode* in_argument);

    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
