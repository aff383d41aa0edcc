// Builds the expression list of a GROUP BY clause into the grouping columns the query scope hands
// out. A column number (GROUP BY 2) stands for the select item at that position, built anew in
// the GROUP BY context; the map from grouping-list positions to those select-list positions is
// kept for the aggregation.
#ifndef KORVA_SQLENGINE_AEGROUPLISTBUILDER_H
#define KORVA_SQLENGINE_AEGROUPLISTBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEGroupListBuilder : public AEBuilderBaseT<AEValueList, Support::AutoPtr<AEValueList>>
{
public:
    // Reads the select list's items as far as the first star.
    AEGroupListBuilder(AEQueryScope* in_scope, PSNonTerminalParseNode* in_selectList);

    ~AEGroupListBuilder() override;

    // The grouping expression list; each expression is registered with the scope.
    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    // Fills the select-item expressions; true when a star item is met.
    bool PreProcessSelectList(PSNonTerminalParseNode* in_selectList);

    // True with the 0-based position when the expression is a column number; 0 and numbers above
    // 65535 raise "GroupByPositionNumberOutOfRange".
    static bool ProcessColumnNumber(AEValueExpr* in_expr, korva_uint16& out_position);

    const AEAggregate::OrdinalReferenceMap& GetGroupingListOrdinalReferenceMap() const
    {
        return m_ordinalReferenceMap;
    }

private:
    AEQueryScope* m_scope;
    std::vector<PSParseNode*> m_selectItemExprs;
    bool m_hasStar;
    AEAggregate::OrdinalReferenceMap m_ordinalReferenceMap;
};

} // namespace SQLEngine
} // namespace Korva

#endif
