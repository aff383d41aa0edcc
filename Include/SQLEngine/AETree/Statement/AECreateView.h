// The statement kind of CREATE VIEW, without content: the parser accepts it but the builder refuses it, so no
// node of this kind is ever made. The class stays abstract (no copy, no children) and passes a visitor over
// without calling it.
#ifndef KORVA_SQLENGINE_AECREATEVIEW_H
#define KORVA_SQLENGINE_AECREATEVIEW_H

#include "SQLEngine/AETree/AERowCountStatement.h"

namespace Korva
{
namespace SQLEngine
{
class AECreateView : public AERowCountStatement
{
public:
    AECreateView() {}

    ~AECreateView() override {}

    // Calls nothing: no visitor handles a statement that is never built.
    void AcceptVisitor(AENodeVisitor& in_visitor) override;

    AENodeType GetNodeType() const override { return AE_NT_CREATE_VIEW; }
    Support::korva_wstring GetLogString() const override;

    AECreateView* GetAsCreateView() override { return this; }
    const AECreateView* GetAsCreateView() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
