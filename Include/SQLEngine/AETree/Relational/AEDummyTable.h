// The relation of a query without a FROM clause: one row, no columns, no names.
#ifndef KORVA_SQLENGINE_AEDUMMYTABLE_H
#define KORVA_SQLENGINE_AEDUMMYTABLE_H

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEDummyTable : public AETerminalExprT<AENamedRelationalExpr>
{
public:
    AEDummyTable() {}

    AEDummyTable(const AEDummyTable& in_other) : AETerminalExprT(in_other) {}

    ~AEDummyTable() override {}

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEDummyTable* Clone() const override { return new AEDummyTable(*this); }
    AENodeType GetNodeType() const override { return AE_NT_DUMMY_TABLE; }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("AEDummyTable"); }

    // Every dummy table equals every other.
    bool IsEqual(const AENode* in_other) const override
    {
        return (nullptr != in_other) && (AE_NT_DUMMY_TABLE == in_other->GetNodeType());
    }

    korva_uint16 GetColumnCount() override { return 0; }

    AEDummyTable* GetAsDummyTable() override { return this; }
    const AEDummyTable* GetAsDummyTable() const override { return this; }

    // No columns, so nothing to mark.
    void SetDataNeeded(korva_uint16, bool) override {}

    // The null string for every name.
    void GetCatalogName(Support::korva_wstring& out_name) override { out_name = Support::korva_wstring(); }
    void GetSchemaName(Support::korva_wstring& out_name) override { out_name = Support::korva_wstring(); }
    void GetTableName(Support::korva_wstring& out_name) override { out_name = Support::korva_wstring(); }

    DSI::IColumn* GetBaseColumn(korva_uint16) override { return nullptr; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
