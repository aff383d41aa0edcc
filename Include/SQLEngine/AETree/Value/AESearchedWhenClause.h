// WHEN condition THEN value, one branch of a searched CASE. Its type is its result value's.
#ifndef KORVA_SQLENGINE_AESEARCHEDWHENCLAUSE_H
#define KORVA_SQLENGINE_AESEARCHEDWHENCLAUSE_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AESearchedWhenClause
    : public AEBinaryExprT<AEValueExpr, AEBooleanExpr, AEValueExpr, Support::AutoPtr<AEBooleanExpr>,
                           Support::SharedPtr<AEValueExpr>>
{
public:
    // Takes the condition and shares the result value; either missing raises "InvalidArgument".
    AESearchedWhenClause(Support::AutoPtr<AEBooleanExpr> in_condition,
                         Support::SharedPtr<AEValueExpr> in_result);

    AESearchedWhenClause(const AESearchedWhenClause& in_other);

    ~AESearchedWhenClause() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESearchedWhenClause* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SEARCHED_WHEN_CLAUSE; }
    Support::korva_wstring GetLogString() const override;

    // The result value's; "InvalidOperation" while it is taken out.
    Support::SqlTypeMetadata* GetMetadata() override;
    DSI::DSIColumnMetadata* GetColumnMetadata() override;

    AESearchedWhenClause* GetAsSearchedWhenClause() override { return this; }
    const AESearchedWhenClause* GetAsSearchedWhenClause() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
