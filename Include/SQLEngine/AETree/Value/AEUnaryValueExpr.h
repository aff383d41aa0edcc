// The base of the value nodes over exactly one value operand (rename, negation, aggregate). The
// operand answers for the value's type and column properties; the node keeps its own name and
// label, which is what lets a rename name a value without touching it.
#ifndef KORVA_SQLENGINE_AEUNARYVALUEEXPR_H
#define KORVA_SQLENGINE_AEUNARYVALUEEXPR_H

#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEUnaryValueExpr : public AEUnaryExprT<AEValueExpr, AEValueExpr, Support::SharedPtr<AEValueExpr>>
{
public:
    // Shares the operand and becomes its parent; a null operand raises "InvalidArgument".
    explicit AEUnaryValueExpr(Support::SharedPtr<AEValueExpr> in_operand);

    AEUnaryValueExpr(const AEUnaryValueExpr& in_other);

    ~AEUnaryValueExpr() override;

    AEUnaryValueExpr* Clone() const override = 0;

    bool IsUnaryValueExpr() const override { return true; }
    AEUnaryValueExpr* GetAsUnaryValueExpr() override { return this; }
    const AEUnaryValueExpr* GetAsUnaryValueExpr() const override { return this; }

    // Answered by the operand; "InvalidOperation" while the node has none.
    korva_uint32 GetColumnSize() override;
    DSI::DSISearchable GetSearchable() override;
    Support::SqlTypeMetadata* GetMetadata() override;
    DSI::DSIColumnMetadata* GetColumnMetadata() override;
    bool IsAutoUnique() override;
    bool IsCaseSensitive() override;
    DSI::DSINullable IsNullable() override;
    korva_int32 GetCollatingCoercibility() override;
    const DSI::DSICollatingSequence& GetCollatingSequence() override;

protected:
    // Without an operand yet; the subclass sets it.
    AEUnaryValueExpr();

private:
    // The operand, or "InvalidOperation" naming the question asked.
    AEValueExpr* RequireOperand(const char* in_operation, int in_line);
};

} // namespace SQLEngine
} // namespace Korva

#endif
