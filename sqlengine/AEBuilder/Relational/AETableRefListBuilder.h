// The FROM list: its items joined into a left-deep chain of cross joins, each registered with the
// scope in the order written.
#ifndef KORVA_SQLENGINE_AETABLEREFLISTBUILDER_H
#define KORVA_SQLENGINE_AETABLEREFLISTBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Relational/AERelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AETableRefListBuilder : public AEBuilderBaseT<AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // A null scope raises "InvalidArgument".
    explicit AETableRefListBuilder(AEQueryScope* in_scope);

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
