// COUNT(*): a leaf whose result is a signed BIGINT that is never NULL.
#ifndef KORVA_SQLENGINE_AECOUNTSTARAGGRFUNCTION_H
#define KORVA_SQLENGINE_AECOUNTSTARAGGRFUNCTION_H

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/SEAggrFunctionID.h"

namespace Korva
{
namespace SQLEngine
{
// COUNT(*) counts rows and takes no argument expression, so the node is a terminal one and its
// type cannot be derived from an operand.
class AECountStarAggrFunction : public AETerminalExprT<AEValueExpr>
{
public:
    AECountStarAggrFunction();

    AECountStarAggrFunction(const AECountStarAggrFunction& in_other);

    ~AECountStarAggrFunction() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AECountStarAggrFunction* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_COUNT_STAR_AGGR_FUNCTION; }
    Support::korva_wstring GetLogString() const override;

    // Gives code that holds only a base pointer the concrete node without a cast.
    AECountStarAggrFunction* GetAsCountStarAggrFunction() override { return this; }
    const AECountStarAggrFunction* GetAsCountStarAggrFunction() const override { return this; }

    // A constant with no field behind it, so copies and clones report the same id.
    SEAggrFunctionID GetAggrFunctionID() const { return SE_FUNCT_COUNT_STAR; }

private:
    // Takes no input because the result type is the same for every COUNT(*).
    void InitializeMetadata();
};

} // namespace SQLEngine
} // namespace Korva

#endif
