// A comparison of two row values (a = b, (a, b) < (1, 2)). Each position is compared under the
// common type of the two values at that position; the boolean base holds the first position's.
#ifndef KORVA_SQLENGINE_AECOMPARISON_H
#define KORVA_SQLENGINE_AECOMPARISON_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/SEComparisonType.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ICoercionHandler;

class AEComparison : public AEBinaryExprT<AEBooleanExpr, AEValueList, AEValueList,
                                          Support::AutoPtr<AEValueList>, Support::AutoPtr<AEValueList>>
{
public:
    // Takes both rows over and types every position; rows of different widths raise
    // "InvalidNumberColumnsSet", and the type rules' errors pass. The handler is not owned.
    AEComparison(ICoercionHandler* in_coercionHandler, SEComparisonType in_comparisonOp,
                 Support::AutoPtr<AEValueList> in_left, Support::AutoPtr<AEValueList> in_right);

    // The copy keeps the types worked out for the source.
    AEComparison(const AEComparison& in_other);

    ~AEComparison() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEComparison* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_COMPARISON; }

    // "AEComparison: " and the operator's name (EQ, NE, GT, GE, LT, LE).
    Support::korva_wstring GetLogString() const override;

    bool IsPredicate() const override { return true; }

    AEComparison* GetAsComparison() override { return this; }
    const AEComparison* GetAsComparison() const override { return this; }

    SEComparisonType GetComparisonOp() const { return m_comparisonOp; }

    // The number of compared positions.
    korva_uint32 GetRowWidth() const { return static_cast<korva_uint32>(m_positions.size()) + 1; }

    // The common type and its column description at a position (0 is the base's); past the row
    // "InvalidArgument". The node keeps ownership.
    Support::SqlTypeMetadata* GetPositionMetadata(korva_uint32 in_position);
    DSI::DSIColumnMetadata* GetPositionColumnMetadata(korva_uint32 in_position);

    // Types every position again from its operands (after a marker took its bound type).
    void RetypeOperands(ICoercionHandler* in_coercionHandler) { InitializeMetadata(in_coercionHandler); }

private:
    struct Position
    {
        std::unique_ptr<Support::SqlTypeMetadata> m_metadata;
        std::unique_ptr<DSI::DSIColumnMetadata> m_columnMetadata;
    };

    void InitializeMetadata(ICoercionHandler* in_coercionHandler);

    SEComparisonType m_comparisonOp;

    // Positions 1 and on; position 0 lives in the boolean base.
    std::vector<Position> m_positions;
};

} // namespace SQLEngine
} // namespace Korva

#endif
