// The second optimizer pass: every condition of the statement travels as far down the relational
// tree as the names it reads allow, into a selection, a join condition, above a cross join or
// above a table. Outer joins limit the moves: a filter never goes below a join that refused it
// nor into the null-supplying side of an outer join, and the parts of an outer join's condition
// that read its preserved side stay there. Inner joins left with a TRUE condition become cross
// joins, and selections over cross joins inner joins.
#ifndef KORVA_SQLENGINE_AEFILTEROPTIMIZER_H
#define KORVA_SQLENGINE_AEFILTEROPTIMIZER_H

#include "SQLEngine/AETree/AEJoinType.h"
#include "sqlengine/AEOptimizer/AEOptimizer.h"
#include "sqlengine/DSIExtCoercionHandler.h"
#include "support/korva_wstring.h"

#include <map>
#include <set>

namespace Korva
{
namespace SQLEngine
{
class AEAnd;
class AEBooleanExpr;
class AEInPredicate;
class AENamedRelationalExpr;
class AENode;
class AENot;
class AEOr;
class AERelationalExpr;
class DSIExtDataEngineContext;
class DSIExtPassdownInformation;
class ICoercionHandler;

class AEFilterOptimizer : public AEOptimizer
{
public:
    // None of the objects is owned. The coercion handler types the comparisons that NOT
    // push-down rewrites; without one the engine's default handler does.
    AEFilterOptimizer(DSIExtDataEngineContext* in_context, DSIExtPassdownInformation* in_passdownInfo,
                      ICoercionHandler* in_coercionHandler = nullptr);

    void Optimize(AEStatement* in_statement) override;

    // Marks a filter optimized, and below an AND or an OR its operands, recursively.
    static void SetFilterOptimized(AEBooleanExpr* in_filter);

private:
    // Qualified table name to whether a join walk has found it.
    using NameSet = std::map<Support::korva_wstring, bool>;

    // Where a join offers the filter.
    enum class JoinOffer
    {
        REFUSED,
        LEFT_OPERAND,
        JOIN_ITSELF,
        RIGHT_OPERAND
    };

    // Optimizes every condition below in_root, a statement or a subquery, which is the query root
    // meanwhile.
    void DoOptimize(AENode* in_root);

    void PushDownFilter(AEBooleanExpr* in_filter);
    void PushDownByKind(AEBooleanExpr* in_filter);
    void PushDownAnd(AEAnd* in_and);
    void PushDownNot(AENot* in_not);
    void PushDownOr(AEOr* in_or);
    void PushDownInPredicate(AEInPredicate* in_in);
    void PushDownSimpleFilter(AEBooleanExpr* in_filter);
    void DoPushDownFilter(AEBooleanExpr* in_filter, const NameSet& in_names);

    // Whether the join (or cross join) takes the filter, and where.
    static JoinOffer ProcessJoinNode(AERelationalExpr* in_join, const NameSet& in_names);

    // The outer join's condition: the parts that read its preserved side stay marked.
    void ProcessOuterJoinCond(AEJoinType in_joinType, AERelationalExpr* in_join, AEBooleanExpr* in_condition);
    void AddNamedRelExprsToBlacklist(AERelationalExpr* in_relation);
    void ApplyBlacklist(AEBooleanExpr* in_filter);
    bool FindBlacklistViolation(AEBooleanExpr* in_filter);
    bool CanBePushed(const NameSet& in_names) const;

    // The qualified names of the relations whose columns the filter reads, outer references left out.
    static NameSet ExtractRelExprsFromExpr(AEBooleanExpr* in_filter);
    static Support::korva_wstring GetQName(AENamedRelationalExpr* in_relation);

    // Inner joins with a TRUE condition become cross joins; selections over cross joins joins.
    static void PostProcessAET(AEStatement* in_statement);

    [[maybe_unused]] DSIExtDataEngineContext* m_context;
    DSIExtPassdownInformation* m_passdownInfo;
    DSIExtCoercionHandler m_defaultCoercionHandler;
    ICoercionHandler* m_coercionHandler;
    AENode* m_queryRoot;
    std::set<Support::korva_wstring> m_blacklist;
};

} // namespace SQLEngine
} // namespace Korva

#endif
