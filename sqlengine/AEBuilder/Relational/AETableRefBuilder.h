// One FROM item: a table with an optional correlation name, a derived table with an optional
// correlation name and column list, or a joined table.
#ifndef KORVA_SQLENGINE_AETABLEREFBUILDER_H
#define KORVA_SQLENGINE_AETABLEREFBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Relational/AERelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AETableRefBuilder : public AEBuilderBaseT<AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // A null scope raises "InvalidArgument".
    explicit AETableRefBuilder(AEQueryScope* in_scope);

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    // Names the current result and registers it with the scope.
    void AddCorrName(PSParseNode* in_corName);

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
