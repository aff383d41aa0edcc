// A call of one of the engine's scalar functions. The catalogue decides its types: the node keeps
// the result type and description the catalogue made, and the type the function expects for each
// argument, and asks the catalogue again once parameter types are known.
#ifndef KORVA_SQLENGINE_AESCALARFN_H
#define KORVA_SQLENGINE_AESCALARFN_H

#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/SEScalarFnID.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEScalarFn : public AEValueExpr
{
public:
    // Takes over the result type (required: null raises "InvalidArgument"), the description (may
    // be null: a default one is kept), the arguments (may be null) and the objects the expected
    // types point at; the caller's vector is left as it is.
    AEScalarFn(const Support::korva_wstring& in_name, SEScalarFnID in_id,
               Support::AutoPtr<Support::SqlTypeMetadata> in_metadata,
               Support::AutoPtr<DSI::DSIColumnMetadata> in_columnMetadata,
               Support::AutoPtr<AEValueList> in_arguments,
               std::vector<Support::SqlTypeMetadata*>& in_expectedArgMetadata);

    // Copies of the arguments and of each expected type.
    AEScalarFn(const AEScalarFn& in_other);

    ~AEScalarFn() override;

    AEScalarFn& operator=(const AEScalarFn&) = delete;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEScalarFn* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SCALAR_FN; }

    // "AEScalarFn: " and the function's SQL name.
    Support::korva_wstring GetLogString() const override;

    // The argument list is the one child, when there is one. Index 0 without arguments raises
    // "InvalidOperation", any other index "InvalidArgument".
    korva_uint32 GetChildCount() const override;
    AENode* GetChild(korva_uint32 in_index) override;
    const AENode* GetChild(korva_uint32 in_index) const override;

    // A call of the same function: the same id, or for unknown functions the same name in any case.
    bool IsEqual(const AENode* in_other) const override;

    // Asks the catalogue again; true when the result's SQL type, sign or length changed. The
    // catalogue's errors pass through and leave the node as it was.
    bool UpdateMetadata(DSIExtDataEngineContext* in_context) override;

    AEScalarFn* GetAsScalarFn() override { return this; }
    const AEScalarFn* GetAsScalarFn() const override { return this; }

    const Support::korva_wstring& GetScalarFnName() const { return m_name; }
    SEScalarFnID GetScalarFnID() const { return m_id; }
    AEValueList* GetArguments() const { return m_arguments.Get(); }
    bool HasArguments() const { return !m_arguments.IsNull(); }

    // Entry i: the type the function expects for argument i; owned by the node.
    const std::vector<Support::SqlTypeMetadata*>& GetExpectedArgMetadata() const
    {
        return m_expectedArgMetadata;
    }

    // Fills an empty argument place: "InvalidArgument" for null, "InvalidOperation" while one is held.
    void SetArguments(Support::AutoPtr<AEValueList> in_arguments);

    // Hands the arguments out and leaves the node without; nothing else changes.
    Support::AutoPtr<AEValueList> TakeArguments();

    // Deletes the expected types, the last first.
    void DeleteMetadata();

protected:
    // What the catalogue says of the call as it now stands, checked by the catalogue's argument
    // rules.
    virtual void DescribeCall(DSIExtDataEngineContext* in_context,
                              Support::AutoPtr<Support::SqlTypeMetadata>& out_metadata,
                              Support::AutoPtr<DSI::DSIColumnMetadata>& out_columnMetadata,
                              std::vector<Support::SqlTypeMetadata*>& out_expectedArgMetadata);

private:
    // Unnamed, with the result's length as its column length.
    void NormalizeColumnMetadata();

    Support::korva_wstring m_name;
    SEScalarFnID m_id;
    Support::AutoPtr<AEValueList> m_arguments;
    std::vector<Support::SqlTypeMetadata*> m_expectedArgMetadata;
};

} // namespace SQLEngine
} // namespace Korva

#endif
