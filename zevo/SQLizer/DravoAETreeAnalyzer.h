// The ZevoQL dialect's tree analyser: nested joins, unions and row limits on union branches
// become derived tables, inner-join conditions Zevo cannot take after ON move to WHERE, and
// DISTINCT beside GROUP BY is dropped when the grouping already makes the rows distinct (else the
// grouped block is wrapped).
#ifndef KORVA_SQLIZER_DRAVOAETREEANALYZER_H
#define KORVA_SQLIZER_DRAVOAETREEANALYZER_H

#include "zevo/SQLizer/SQLizerAETreeAnalyzer.h"

namespace Korva
{
namespace SQLizer
{
class DravoAETreeAnalyzer : public SQLizerAETreeAnalyzer
{
public:
    DravoAETreeAnalyzer() {}
    ~DravoAETreeAnalyzer() override {}

    void AnalyzeBeforeQueryScopeConstruction(SQLEngine::AENode* in_node) override;
    void AnalyzeDuringQueryScopeConstruction(SQLEngine::AENode* in_node,
                                             SQLizerQueryScope*& io_scope) override;
    void AnalyzeQueryScopeAfterConstruction(SQLizerQueryScope* in_scope) override;

    // A union that is the whole query, or that removes duplicates, becomes a derived table.
    void AnalyzeUnion(SQLEngine::AENode* in_node);

    // A join that is the operand of another join becomes a derived table.
    void AnalyzeJoin(SQLEngine::AENode* in_node);

    // A row limit on a branch of a union becomes a derived table: written in place, its LIMIT
    // would end the union's first block or apply to the whole union.
    void AnalyzeTopInUnion(SQLEngine::AENode* in_node);

    // A grouped projection under DISTINCT whose grouping expressions are not all in its select
    // list becomes a derived table, so that the DISTINCT still applies to its rows.
    void AnalyzeDistinctProject(SQLEngine::AENode* in_node);
};
} // namespace SQLizer
} // namespace Korva

#endif
