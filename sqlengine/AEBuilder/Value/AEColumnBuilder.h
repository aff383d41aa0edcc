// A column reference (qualified node or bare name) resolved through the query scope into an
// AEColumn.
#ifndef KORVA_SQLENGINE_AECOLUMNBUILDER_H
#define KORVA_SQLENGINE_AECOLUMNBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Value/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQColumnName;
class AEQueryScope;
class DSIExtDataEngineContext;

class AEColumnBuilder : public AEBuilderBaseT<AEValueExpr, Support::SharedPtr<AEValueExpr>>
{
public:
    explicit AEColumnBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;
    void VisitIdentifierParseNode(PSIdentifierParseNode* in_node) override;

    // The name a column-reference node writes, catalog and schema fitted to the connection (the
    // current catalog is never filled in).
    static void GetQualifiedColumnName(DSIExtDataEngineContext* in_context, PSParseNode* in_node,
                                       AEQColumnName& out_name);

private:
    void BuildColumn(const AEQColumnName& in_name);

    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
