// The base of the four arithmetic operators. It works out the result type and column description
// of the operation when the node is made, and again when a dynamic parameter below it gets its
// type: the data engine's coercion handler first, then the result-type tables and the metadata
// rules. A literal operand is first re-typed to suit the other operand.
#ifndef KORVA_SQLENGINE_AEBINARYVALUEEXPR_H
#define KORVA_SQLENGINE_AEBINARYVALUEEXPR_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/AELookupTableCode.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ICoercionHandler;

typedef AEBinaryExprT<AEValueExpr, AEValueExpr, AEValueExpr, Support::SharedPtr<AEValueExpr>,
                      Support::SharedPtr<AEValueExpr>>
    AEBinaryValueExprBase;

// The handler's type answer for the operation of the table code (0 to 3), owned by the caller, or
// null; "InvalidArgument" for another code.
Support::SqlTypeMetadata* DSIICoerceType(ICoercionHandler* in_handler,
                                         const Support::SqlTypeMetadata& in_left,
                                         const Support::SqlTypeMetadata& in_right,
                                         korva_uint32 in_leftColumnSize, korva_uint32 in_rightColumnSize,
                                         AELookupTableCode in_code);

// Lets the handler adjust the result description of the operation of the table code (0 to 3);
// "InvalidArgument" for another code.
void DSIICoerceColumnMetadata(ICoercionHandler* in_handler, const DSI::DSIColumnMetadata& in_left,
                              const DSI::DSIColumnMetadata& in_right, DSI::DSIColumnMetadata& io_result,
                              AELookupTableCode in_code);

class AEBinaryValueExpr : public AEBinaryValueExprBase
{
public:
    // Shares both operands (null ones raise "InvalidArgument"); computes no type: the operator
    // classes do, right after.
    AEBinaryValueExpr(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_left,
                      Support::SharedPtr<AEValueExpr> in_right);

    // Deep copies of both operands; the type is the copied one, not recomputed.
    AEBinaryValueExpr(const AEBinaryValueExpr& in_other);

    ~AEBinaryValueExpr() override;

    // The context form stays callable beside the table-code form below.
    using AEValueExpr::UpdateMetadata;

    bool IsBinaryValueExpr() const override { return true; }
    AEBinaryValueExpr* GetAsBinaryValueExpr() override { return this; }
    const AEBinaryValueExpr* GetAsBinaryValueExpr() const override { return this; }

    // False when the operands are combined as they are (date or timestamp arithmetic, an interval
    // multiplied or divided by a number); true when both are first converted to the result type.
    bool IsConvertOperands() const { return m_convertOperands; }

    ICoercionHandler* GetCoercionHandler() const { return m_coercionHandler; }

protected:
    // InitializeMetadata for a node being constructed: on an error the operands are detached
    // before it passes on, so that none points back at the node that is not made.
    void InitializeNewNode(AELookupTableCode in_code);

    // Works out the result type and column description of the operation.
    void InitializeMetadata(AELookupTableCode in_code);

    // Re-types a numeric literal operand to the type it meets: the other operand's exact type, or
    // the table's result.
    void UpdateLiteralMetadata(AELookupTableCode in_code);

    // Recomputes when the table's result for the operands' present types differs from the held
    // type, or is an exact number (whose precision and scale follow the operands'); true when the
    // type changed.
    bool UpdateMetadata(AELookupTableCode in_code);

    // Equal, and the operands equivalent to the other node's in order or swapped.
    bool IsEquivalentInEitherOrder(const AENode* in_other) const;

private:
    ICoercionHandler* m_coercionHandler;
    bool m_convertOperands;
};

} // namespace SQLEngine
} // namespace Korva

#endif
