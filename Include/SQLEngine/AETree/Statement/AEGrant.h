// The statement kind of GRANT, without content: the parser accepts it but the builder refuses it, so no node
// of this kind is ever made. The class stays abstract (no copy, no children) and passes a visitor over
// without calling it.
#ifndef KORVA_SQLENGINE_AEGRANT_H
#define KORVA_SQLENGINE_AEGRANT_H

#include "SQLEngine/AETree/AERowCountStatement.h"

namespace Korva
{
namespace SQLEngine
{
class AEGrant : public AERowCountStatement
{
public:
    AEGrant() {}

    ~AEGrant() override {}

    // Calls nothing: no visitor handles a statement that is never built.
    void AcceptVisitor(AENodeVisitor& in_visitor) override;

    AENodeType GetNodeType() const override { return AE_NT_GRANT; }
    Support::korva_wstring GetLogString() const override;

    AEGrant* GetAsGrant() override { return this; }
    const AEGrant* GetAsGrant() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
