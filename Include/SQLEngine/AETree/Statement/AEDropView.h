// The statement kind of DROP VIEW, without content: the parser accepts it but the builder refuses it, so no
// node of this kind is ever made. The class stays abstract (no copy, no children) and passes a visitor over
// without calling it.
#ifndef KORVA_SQLENGINE_AEDROPVIEW_H
#define KORVA_SQLENGINE_AEDROPVIEW_H

#include "SQLEngine/AETree/AERowCountStatement.h"

namespace Korva
{
namespace SQLEngine
{
class AEDropView : public AERowCountStatement
{
public:
    AEDropView() {}

    ~AEDropView() override {}

    // Calls nothing: no visitor handles a statement that is never built.
    void AcceptVisitor(AENodeVisitor& in_visitor) override;

    AENodeType GetNodeType() const override { return AE_NT_DROP_VIEW; }
    Support::korva_wstring GetLogString() const override;

    AEDropView* GetAsDropView() override { return this; }
    const AEDropView* GetAsDropView() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
