// The condition that always holds: stands for an absent condition or one the optimizer took away.
#ifndef KORVA_SQLENGINE_AEBOOLEANTRUE_H
#define KORVA_SQLENGINE_AEBOOLEANTRUE_H

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEBooleanTrue : public AETerminalExprT<AEBooleanExpr>
{
public:
    AEBooleanTrue();

    AEBooleanTrue(const AEBooleanTrue& in_other);

    ~AEBooleanTrue() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEBooleanTrue* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_BOOLEAN_TRUE; }
    Support::korva_wstring GetLogString() const override;

    AEBooleanTrue* GetAsBooleanTrue() override { return this; }
    const AEBooleanTrue* GetAsBooleanTrue() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
