// The first optimizer pass: under every selection over a chain of cross joins, the named
// operands most often compared with each other in the selection's condition are moved into the
// positions joined first. Operands only change places; no node is added or removed.
#ifndef KORVA_SQLENGINE_AEREORDERER_H
#define KORVA_SQLENGINE_AEREORDERER_H

#include "sqlengine/AEOptimizer/AEOptimizer.h"
#include "support/KorvaTypes.h"

#include <utility>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;
class AENamedRelationalExpr;
class AERelationalExpr;
class AESelect;
class DSIExtDataEngineContext;

class AEReorderer : public AEOptimizer
{
public:
    // The context is kept for the passes' common shape; reordering does not read it.
    explicit AEReorderer(DSIExtDataEngineContext* in_context) : m_context(in_context) {}

    void Optimize(AEStatement* in_statement) override;

private:
    using NamedPair = std::pair<AENamedRelationalExpr*, AENamedRelationalExpr*>;
    using ConditionCount = std::pair<NamedPair, korva_uint16>;

    void ReorderExpressions(AESelect* in_select);

    // Counts, per unordered pair of named operands, the comparisons of a column of one with a
    // column of the other anywhere in the condition.
    static void CountConditionsOnRelExpr(AEBooleanExpr* in_condition, std::vector<ConditionCount>& io_counts);

    // Chooses disjoint pairs among the direct cross-join operands, most compared first.
    static void PruneConditionCounts(AERelationalExpr* in_operand,
                                     const std::vector<ConditionCount>& in_counts,
                                     std::vector<NamedPair>& out_chosen);

    // Moves the chosen pairs into the positions joined first.
    static void Reorder(AERelationalExpr* in_operand, const std::vector<NamedPair>& in_chosen);

    // Exchanges two direct cross-join operands, wherever they stand.
    static void Swap(AENamedRelationalExpr* in_first, AENamedRelationalExpr* in_second);

    [[maybe_unused]] DSIExtDataEngineContext* m_context;
};

} // namespace SQLEngine
} // namespace Korva

#endif
