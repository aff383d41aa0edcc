// The DEFAULT keyword in an INSERT row, a SET clause or a procedure argument. It has the type of
// its target, which the statement node that places it owns and hands over.
#ifndef KORVA_SQLENGINE_AEDEFAULT_H
#define KORVA_SQLENGINE_AEDEFAULT_H

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEDefault : public AETerminalExprT<AEValueExpr>
{
public:
    AEDefault();

    // The copy shares the target's type, which neither node owns.
    AEDefault(const AEDefault& in_other);

    ~AEDefault() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEDefault* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_DEFAULT; }
    Support::korva_wstring GetLogString() const override;

    // The target's type; "InvalidOperation" before one was set.
    Support::SqlTypeMetadata* GetMetadata() override;

    AEDefault* GetAsDefault() override { return this; }
    const AEDefault* GetAsDefault() const override { return this; }

    // The target's type, not owned.
    virtual void SetMetadata(Support::SqlTypeMetadata* in_metadata);

private:
    Support::SqlTypeMetadata* m_targetMetadata;
};

} // namespace SQLEngine
} // namespace Korva

#endif
