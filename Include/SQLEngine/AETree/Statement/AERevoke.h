// The statement kind of REVOKE, without content: the parser accepts it but the builder refuses it, so no node
// of this kind is ever made. The class stays abstract (no copy, no children) and passes a visitor over
// without calling it.
#ifndef KORVA_SQLENGINE_AEREVOKE_H
#define KORVA_SQLENGINE_AEREVOKE_H

#include "SQLEngine/AETree/AERowCountStatement.h"

namespace Korva
{
namespace SQLEngine
{
class AERevoke : public AERowCountStatement
{
public:
    AERevoke() {}

    ~AERevoke() override {}

    // Calls nothing: no visitor handles a statement that is never built.
    void AcceptVisitor(AENodeVisitor& in_visitor) override;

    AENodeType GetNodeType() const override { return AE_NT_REVOKE; }
    Support::korva_wstring GetLogString() const override;

    AERevoke* GetAsRevoke() override { return this; }
    const AERevoke* GetAsRevoke() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
