// The leaf of a table name: the catalog and schema completed for the connection, the table opened
// by the data engine and wrapped in an AETable, registered under its own name unless the FROM
// item names it.
#ifndef KORVA_SQLENGINE_AETABLENAMEBUILDER_H
#define KORVA_SQLENGINE_AETABLENAMEBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Relational/AERelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;
class DSIExtDataEngineContext;

class AETableNameBuilder : public AEBuilderBaseT<AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // A null scope raises "InvalidArgument".
    AETableNameBuilder(AEQueryScope* in_scope, bool in_hasCorrelationName);

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    AEQueryScope* m_scope;
    DSIExtDataEngineContext* m_context;
    bool m_hasCorrelationName;
};

} // namespace SQLEngine
} // namespace Korva

#endif
