// The Cartesian product of two relations (CROSS JOIN and the comma of a FROM clause).
#ifndef KORVA_SQLENGINE_AECROSSJOIN_H
#define KORVA_SQLENGINE_AECROSSJOIN_H

#include "SQLEngine/AETree/AEBinaryRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AECrossJoin : public AEBinaryRelationalExpr
{
public:
    AECrossJoin(Support::AutoPtr<AERelationalExpr> in_left, Support::AutoPtr<AERelationalExpr> in_right)
        : AEBinaryRelationalExpr(in_left, in_right)
    {
    }

    AECrossJoin(const AECrossJoin& in_other) : AEBinaryRelationalExpr(in_other) {}

    ~AECrossJoin() override {}

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AECrossJoin* Clone() const override { return new AECrossJoin(*this); }
    AENodeType GetNodeType() const override { return AE_NT_CROSS_JOIN; }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("AECrossJoin"); }

    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    bool FindQColumn(const AEQColumnName& in_name, bool in_isCaseSensitive, AEColumnInfo& out_info) override;

    AECrossJoin* GetAsCrossJoin() override { return this; }
    const AECrossJoin* GetAsCrossJoin() const override { return this; }

    void SetDataNeeded(korva_uint16 in_column, bool in_isNeeded) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
