// WHEN value THEN result, one branch of a simple CASE. Its type is its result value's; the type in
// which the case operand is compared with the WHEN value belongs to the enclosing CASE.
#ifndef KORVA_SQLENGINE_AESIMPLEWHENCLAUSE_H
#define KORVA_SQLENGINE_AESIMPLEWHENCLAUSE_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AESimpleWhenClause
    : public AEBinaryExprT<AEValueExpr, AEValueExpr, AEValueExpr, Support::SharedPtr<AEValueExpr>,
                           Support::SharedPtr<AEValueExpr>>
{
public:
    // Shares the WHEN value and the result value; either missing raises "InvalidArgument".
    AESimpleWhenClause(Support::SharedPtr<AEValueExpr> in_whenValue,
                       Support::SharedPtr<AEValueExpr> in_result);

    // The copy has no comparison type until a CASE over it works one out.
    AESimpleWhenClause(const AESimpleWhenClause& in_other);

    ~AESimpleWhenClause() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESimpleWhenClause* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SIMPLE_WHEN_CLAUSE; }
    Support::korva_wstring GetLogString() const override;

    // The result value's; "InvalidOperation" while it is taken out.
    Support::SqlTypeMetadata* GetMetadata() override;
    DSI::DSIColumnMetadata* GetColumnMetadata() override;

    AESimpleWhenClause* GetAsSimpleWhenClause() override { return this; }
    const AESimpleWhenClause* GetAsSimpleWhenClause() const override { return this; }

    // The type in which the case operand meets the WHEN value; owned by the enclosing CASE.
    virtual Support::SqlTypeMetadata* GetComparisonMetadata() const { return m_comparisonMetadata; }
    void SetComparisonMetadata(Support::SqlTypeMetadata* in_metadata) { m_comparisonMetadata = in_metadata; }

private:
    Support::SqlTypeMetadata* m_comparisonMetadata;
};

} // namespace SQLEngine
} // namespace Korva

#endif
