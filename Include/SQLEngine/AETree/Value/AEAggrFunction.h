// A set function over one operand (AVG, COUNT, MAX, MIN, STDDEV, STDDEV_POP, SUM, VAR, VAR_POP),
// with ALL or DISTINCT. It checks the operand's type against the function and types its result
// when it is made; the result's size, precision, scale and nullability are the result's own.
#ifndef KORVA_SQLENGINE_AEAGGRFUNCTION_H
#define KORVA_SQLENGINE_AEAGGRFUNCTION_H

#include "SQLEngine/AETree/Value/AEUnaryValueExpr.h"
#include "SQLEngine/SEAggrFunctionID.h"

namespace Korva
{
namespace SQLEngine
{
// The name of the function; "InvalidArgument" for COUNT(*) and unknown ids.
void TranslateAggrFnID(SEAggrFunctionID in_functionID, Support::korva_wstring& out_name);

class AEAggrFunction : public AEUnaryValueExpr
{
public:
    // Shares the operand, checks its type and types the result. An operand the function refuses
    // raises "InvalidOperandTypeForSetFn"; a missing one "InvalidOperation".
    AEAggrFunction(SEAggrFunctionID in_functionID, SESetQuantifier in_setQuantifier,
                   Support::SharedPtr<AEValueExpr> in_operand);

    // The copy keeps the source's result type.
    AEAggrFunction(const AEAggrFunction& in_other);

    ~AEAggrFunction() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEAggrFunction* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_AGGR_FUNCTION; }

    // "AEAggrFunction: ", the name, a space and ALL or DISTINCT.
    Support::korva_wstring GetLogString() const override;

    // The operand's type must suit the function.
    void Validate() override;

    // Same function and quantifier, whatever the operands.
    bool IsEqual(const AENode* in_other) const override;

    // The result type, its size and the result's nullability, rather than the operand's.
    Support::SqlTypeMetadata* GetMetadata() override;
    DSI::DSIColumnMetadata* GetColumnMetadata() override;
    korva_uint32 GetColumnSize() override;
    DSI::DSINullable IsNullable() override;

    AEAggrFunction* GetAsAggrFunction() override { return this; }
    const AEAggrFunction* GetAsAggrFunction() const override { return this; }

    SEAggrFunctionID GetFunctionID() const { return m_functionID; }
    SESetQuantifier GetSetQuantifier() const { return m_setQuantifier; }
    const Support::korva_wstring& GetFunctionName() const { return m_functionName; }

    // Checks and types the result again from the operand's type, after that type changed (a
    // marker that took its binding's type); true when the result type changed.
    bool RetypeFromOperand();

private:
    // Types the result from the operand's type.
    void InitializeMetadata();

    SEAggrFunctionID m_functionID;
    Support::korva_wstring m_functionName;
    SESetQuantifier m_setQuantifier;
};

} // namespace SQLEngine
} // namespace Korva

#endif
