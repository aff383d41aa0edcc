// The select list: one value per output column, an alias as an AERename, a star expanded into the
// columns of the tables it covers.
#ifndef KORVA_SQLENGINE_AESELECTLISTBUILDER_H
#define KORVA_SQLENGINE_AESELECTLISTBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"
#include "sqlengine/AEBuilder/AEColumnIterator.h"

#include "SQLEngine/AETree/Value/AEValueList.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AESelectListBuilder : public AEBuilderBaseT<AEValueList, Support::AutoPtr<AEValueList>>
{
public:
    explicit AESelectListBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    void BuildSelListItem(PSParseNode* in_node);
    Support::SharedPtr<AEValueExpr> BuildDerivedColumn(PSParseNode* in_node);
    void BuildStarColumns(PSParseNode* in_node);
    void ConstructColumns(AEColumnIterator in_columns);

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
