// The select list: one output column per element of the projection list.
#ifndef KORVA_SQLENGINE_AEPROJECT_H
#define KORVA_SQLENGINE_AEPROJECT_H

#include "SQLEngine/AETree/Relational/AEUnaryRelationalExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEProject : public AEUnaryRelationalExpr
{
public:
    // Takes operand and list over; a null one raises "InvalidArgument".
    AEProject(Support::AutoPtr<AERelationalExpr> in_operand, Support::AutoPtr<AEValueList> in_projectionList);

    AEProject(const AEProject& in_other);

    ~AEProject() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEProject* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_PROJECT; }
    Support::korva_wstring GetLogString() const override;

    // Child 0 the operand, child 1 the projection list (null while taken out).
    korva_uint32 GetChildCount() const override { return 2; }
    AENode* GetChild(korva_uint32 in_index) override;
    const AENode* GetChild(korva_uint32 in_index) const override;

    // The list's elements; while the list is taken out the tree is broken ("InvalidAET").
    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

    // The operand's index descriptions.
    const std::vector<DSIExtIndexMetadata*>& GetIndexes() const override;

    AEProject* GetAsProject() override { return this; }
    const AEProject* GetAsProject() const override { return this; }

    // The list, still owned; null while taken out.
    AEValueList* GetProjectionList() { return m_projectionList.Get(); }
    const AEValueList* GetProjectionList() const { return m_projectionList.Get(); }

    // Installs a list into a projection that has none.
    void SetProjectionList(Support::AutoPtr<AEValueList> in_projectionList);

    // Hands the list to the caller; the projection has none afterwards.
    Support::AutoPtr<AEValueList> TakeProjectionList();

private:
    Support::AutoPtr<AEValueList> m_projectionList;
};

} // namespace SQLEngine
} // namespace Korva

#endif
