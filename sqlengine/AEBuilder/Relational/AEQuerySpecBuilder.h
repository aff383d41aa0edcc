// Builds one query specification clause by clause into its fixed stack of relational nodes:
// FROM (or the dummy table), WHERE, aggregation, HAVING, projection, DISTINCT and TOP. Its ORDER
// BY is built into sort keys held by the scope for whoever makes the sort node.
#ifndef KORVA_SQLENGINE_AEQUERYSPECBUILDER_H
#define KORVA_SQLENGINE_AEQUERYSPECBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/SESortSpec.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEQuerySpecBuilder : public AEBuilderBaseT<AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // A null scope raises "InvalidArgument".
    explicit AEQuerySpecBuilder(AEQueryScope* in_scope);

    ~AEQuerySpecBuilder() override;

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    void ProcessWhere(PSParseNode* in_node);
    void ProcessGroupBy(PSParseNode* in_groupBy, PSParseNode* in_selectList);
    void ProcessHaving(PSParseNode* in_node);
    void ProcessSelectList(PSParseNode* in_node);
    void ProcessOrderBy(PSParseNode* in_node);
    void ProcessSelectLimit(PSParseNode* in_node);

    // Places a sort key that names no select item: an equivalent item, or a new hidden item.
    void ResolveSortSpec(SESortSpec& io_sortSpec, Support::SharedPtr<AEValueExpr> in_key);

    void ConstructNodesInMiddle();
    void NameUnnamedExpressions();

    // Every proxy column of the scope reads from in_relationalExpr.
    void UpdateProxyColumns(AERelationalExpr* in_relationalExpr);

private:
    AEQueryScope* m_scope;
    Support::AutoPtr<AEValueList> m_groupingList;
    AEAggregate::OrdinalReferenceMap m_ordinalReferenceMap;
    Support::AutoPtr<AEBooleanExpr> m_havingCond;
    Support::AutoPtr<AEValueList> m_selectList;
};

} // namespace SQLEngine
} // namespace Korva

#endif
