/*
 * Decides whether a join can seek in an index on one operand instead of looping over it, and
 * prepares what that needs. CreateIndex splits the join condition into paired key lists and a seek
 * kind, wraps the operand in an ETIndexedResult and redirects column references to it. SetIndex
 * comes later, once the join condition has been materialized, because it reads the key expressions
 * from the finished comparisons. CreateTable makes the temporary table for indexed rows. A
 * condition that does not qualify leaves the operand as it was.
 */
#include "sqlengine/ETree/Materializer/ETIndexUtils.h"

#include "SQLEngine/AETree/AEBinaryBooleanExpr.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/RowStore/MemoryManager.h"
#include "sqlengine/ETree/Boolean/ETComparison.h"
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"
#include "sqlengine/ETree/Relational/ETIndexedResult.h"
#include "sqlengine/Execution/ETIndexedTemporaryTable.h"
#include "sqlengine/Execution/ETMSSwapAssistant.h"
#include "sqlengine/Execution/ETTemporaryTableInfo.h"

#include <set>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_INDEX_UTILS_SOURCE = "ETree/Materializer/ETIndexUtils";
// Temporary tables keep wide characters as UTF-16.
constexpr korva_uint8 ET_INDEX_UTILS_BYTES_PER_WIDE_CHAR = 2;

typedef std::set<const AENode*> ETIndexTableSet;

// What a usable join condition yields: each side's key expressions, equality keys before the one
// range key.
struct ETIndexComponents
{
    // The lists pair up by position: entry i of a probing list is compared with entry i of the
    // indexed list of the same kind. Both are appended to together.
    std::vector<AEValueExpr*> m_probingEquals;
    std::vector<AEValueExpr*> m_indexedEquals;
    std::vector<AEValueExpr*> m_probingRanges;
    std::vector<AEValueExpr*> m_indexedRanges;
    // Stays at equal unless a range comparison is filed.
    DSIExtSeekType m_seekType = DSIEXT_SEEK_EQUAL;
};

// The joins, subqueries and tables of an operand: the relations its columns can be named in.
ETIndexTableSet LocateIndexTableExpressions(AENode* in_operand)
{
    // Relations are told apart by node address, which is what a column's named relation is looked
    // up by later. The walk goes through the whole operand, so tables nested in joins are found
    // too.
    ETIndexTableSet found;
    AETreeWalker walker(in_operand);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        switch (node->GetNodeType())
        {
        case AE_NT_CROSS_JOIN:
        case AE_NT_JOIN:
        case AE_NT_SUB_QUERY:
        case AE_NT_TABLE:
            found.insert(node);
            break;
        default:
            break;
        }
    }
    return found;
}

// Which side an operand of a comparison reads: 1 probing, 2 indexed, 0 neither or both.
int GetIndexOperandSide(AEValueList* in_operand, const ETIndexTableSet& in_probing,
                        const ETIndexTableSet& in_indexed)
{
    if ((nullptr == in_operand) || (1 != in_operand->GetChildCount()))
    {
        return 0;
    }
    bool readsProbing = false;
    bool readsIndexed = false;
    // The walk covers the whole expression, not just a bare column. With t1 probing and t2
    // indexed, t1.a + t1.b gives 1, t2.c gives 2, t1.a + t2.c gives 0 for reading both, and the
    // constant 5 gives 0 for reading neither.
    AETreeWalker walker(in_operand->GetChild(0));
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (AE_NT_COLUMN != node->GetNodeType())
        {
            continue;
        }
        const AENode* relation = static_cast<AEColumn*>(node)->GetNamedRelationalExpr();
        if (in_probing.count(relation))
        {
            readsProbing = true;
        }
        else if (in_indexed.count(relation))
        {
            readsIndexed = true;
        }
    }
    // Equal flags mean both or neither, and one test covers the two cases.
    if (readsProbing == readsIndexed)
    {
        return 0;
    }
    return readsProbing ? 1 : 2;
}

// Files one comparison; false when it cannot drive a seek.
bool ProcessIndexComparison(AEComparison* in_comparison, const ETIndexTableSet& in_probing,
                            const ETIndexTableSet& in_indexed, ETIndexComponents& io_components)
{
    const int leftSide = GetIndexOperandSide(in_comparison->GetLeftOperand(), in_probing, in_indexed);
    const int rightSide = GetIndexOperandSide(in_comparison->GetRightOperand(), in_probing, in_indexed);
    // One side on each table: otherwise the two key lists would not pair up.
    if ((0 == leftSide) || (0 == rightSide) || (leftSide == rightSide))
    {
        return false;
    }
    AEValueExpr* left = in_comparison->GetLeftOperand()->GetChild(0)->GetAsValueExpr();
    AEValueExpr* right = in_comparison->GetRightOperand()->GetChild(0)->GetAsValueExpr();
    AEValueExpr* probing = (1 == leftSide) ? left : right;
    AEValueExpr* indexed = (1 == leftSide) ? right : left;
    // The operator is restated with the indexed side on the left, as the seek needs it. For
    // probing.a < indexed.b it is mirrored to indexed.b > probing.a and seeks greater keys;
    // indexed.b < probing.a is taken as written.
    const SEComparisonType indexedToProbing = (2 == leftSide)
                                                  ? in_comparison->GetComparisonOp()
                                                  : SEMirroredComparison(in_comparison->GetComparisonOp());
    // Works on a copy, so a refused operator leaves the components untouched.
    DSIExtSeekType seekType = io_components.m_seekType;
    if (!ETIndexUtils::SetSeekType(indexedToProbing, seekType))
    {
        return false;
    }
    // An equality does not write the seek kind, so it cannot overwrite one set by a range
    // comparison.
    if (SE_COMP_EQ == indexedToProbing)
    {
        io_components.m_probingEquals.push_back(probing);
        io_components.m_indexedEquals.push_back(indexed);
        return true;
    }
    // A second range would replace the seek kind of the first, but CreateIndexMetadata rejects a
    // condition with more than one range key.
    io_components.m_probingRanges.push_back(probing);
    io_components.m_indexedRanges.push_back(indexed);
    io_components.m_seekType = seekType;
    return true;
}

// A comparison, or an AND of usable conditions; anything else (NOT included: taking the
// comparison under it as it stands would seek its opposite) is unusable.
bool ProcessIndexJoinCondition(AEBooleanExpr* in_condition, const ETIndexTableSet& in_probing,
                               const ETIndexTableSet& in_indexed, ETIndexComponents& io_components)
{
    if (nullptr == in_condition)
    {
        return false;
    }
    switch (in_condition->GetNodeType())
    {
    case AE_NT_AND:
    {
        // Both halves must be usable; one unusable conjunct gives up the index for the whole join,
        // as with t1.a = t2.b AND t1.c = 5. Keys filed before the failure remain in io_components,
        // which the caller then drops.
        AEBinaryBooleanExpr* conjunction = static_cast<AEBinaryBooleanExpr*>(in_condition);
        return ProcessIndexJoinCondition(conjunction->GetLeftOperand(), in_probing, in_indexed,
                                         io_components) &&
               ProcessIndexJoinCondition(conjunction->GetRightOperand(), in_probing, in_indexed,
                                         io_components);
    }
    case AE_NT_COMPARISON:
        return ProcessIndexComparison(static_cast<AEComparison*>(in_condition), in_probing, in_indexed,
                                      io_components);
    default:
        return false;
    }
}

// Fills the key lists and the seek kind from the condition; false leaves them as they were.
bool CreateIndexMetadata(AERelationalExpr* in_probing, AERelationalExpr* in_indexed,
                         AEBooleanExpr* in_condition, std::vector<AEValueExpr*>& out_probingKeys,
                         std::vector<AEValueExpr*>& out_indexedKeys, DSIExtSeekType& io_seekType)
{
    const ETIndexTableSet probingTables = LocateIndexTableExpressions(in_probing);
    const ETIndexTableSet indexedTables = LocateIndexTableExpressions(in_indexed);
    // Without a relation on each side no column could be assigned to it, so no comparison would
    // qualify.
    if (probingTables.empty() || indexedTables.empty())
    {
        return false;
    }
    ETIndexComponents components;
    if (!ProcessIndexJoinCondition(in_condition, probingTables, indexedTables, components))
    {
        return false;
    }
    // An index keeps a long key's first bytes only, so values that share them would meet: long
    // keys are joined by the nested loop, which compares them whole.
    for (const std::vector<AEValueExpr*>* keys : {&components.m_indexedEquals, &components.m_indexedRanges,
                                                  &components.m_probingEquals, &components.m_probingRanges})
    {
        for (AEValueExpr* key : *keys)
        {
            if (key->GetMetadata()->IsLOBType())
            {
                return false;
            }
        }
    }
    // The seek serves an equality prefix or one range key alone: a range key behind equality keys
    // would be sought from the first non-NULL key of the whole index.
    const size_t ranges = components.m_indexedRanges.size();
    // Two equalities pass, and so does a single range such as a < b. An equality with a range, or
    // two ranges, does not. The key lists cannot both be empty here, since a usable condition
    // holds at least one comparison and each files a key.
    if ((ranges > 1) || ((1 == ranges) && !components.m_indexedEquals.empty()))
    {
        return false;
    }
    // The caller's lists are written after the last check, which is how a refusal leaves them
    // alone. Equality and range keys are appended in the same order on both sides, so the pairing
    // by position survives.
    out_probingKeys = components.m_probingEquals;
    out_probingKeys.insert(out_probingKeys.end(), components.m_probingRanges.begin(),
                           components.m_probingRanges.end());
    out_indexedKeys = components.m_indexedEquals;
    out_indexedKeys.insert(out_indexedKeys.end(), components.m_indexedRanges.begin(),
                           components.m_indexedRanges.end());
    io_seekType = components.m_seekType;
    return true;
}
} // namespace

// On refusal the operand comes back unchanged and io_created is not written, so the caller must
// have set it to false beforehand. On success the operand is wrapped, and the key lists and seek
// kind are ready for the join. The index itself is defined later by SetIndex.
Support::AutoPtr<ETRelationalExpr> ETIndexUtils::CreateIndex(
    AEJoin* in_join, Support::AutoPtr<ETRelationalExpr> in_operand, AERelationalExpr* in_probing,
    AERelationalExpr* in_indexed, DSIExtCustomBehaviorProvider* in_provider,
    std::vector<AEValueExpr*>& out_probingKeys, std::vector<AEValueExpr*>& out_indexedKeys,
    DSIExtSeekType& io_seekType, bool& io_created)
{
    const AEJoinType type = in_join->GetJoinType();
    if (!CreateIndexMetadata(in_probing, in_indexed, in_join->GetJoinCond(), out_probingKeys, out_indexedKeys,
                             io_seekType))
    {
        return in_operand;
    }
    const bool isOuterJoin = (AE_LEFT_OUTER_JOIN == type) || (AE_RIGHT_OUTER_JOIN == type);
    Support::AutoPtr<ETRelationalExpr> result(
        new ETIndexedResult(in_operand, in_indexed, in_provider, isOuterJoin));
    // The indexed node must now lead to the wrapper; otherwise later lookups through it would
    // still reach the operand underneath.
    in_indexed->SetMaterializedExpr(result.Get());
    // Climbs to the top of the statement because expressions above the join can also name columns
    // of the indexed relation.
    AENode* root = in_join;
    while (nullptr != root->GetParent())
    {
        root = root->GetParent();
    }
    // Columns that read the indexed relation are pointed at the new result. The join's own
    // condition gets a separate call, without a second node, so that the predicates evaluated by
    // the join read from the result as well.
    ETMaterializerUtils::UpdateColumnReferences(root, in_join, in_indexed, result.Get());
    ETMaterializerUtils::UpdateColumnReferences(in_join->GetJoinCond(), nullptr, in_indexed, result.Get());
    io_created = true;
    return result;
}

// Call this once the join condition has been materialized: the helper raises for a key whose
// comparison has no ETComparison yet. The three lists run in parallel, one entry per key.
void ETIndexUtils::SetIndex(ETIndexedResult* in_result, const std::vector<AEValueExpr*>& in_indexedKeys)
{
    std::vector<ETValueExpr*> nodes;
    std::vector<Support::SqlTypeMetadata*> types;
    std::vector<DSI::DSIColumnMetadata*> columns;
    GetValueExprsAndMetadata(in_indexedKeys, nodes, types, columns);
    in_result->SetIndex(nodes, types, columns);
}

// Appends one entry to each output list for every key, in key order. A failure part way raises
// with the earlier entries already appended.
void ETIndexUtils::GetValueExprsAndMetadata(const std::vector<AEValueExpr*>& in_keys,
                                            std::vector<ETValueExpr*>& out_nodes,
                                            std::vector<Support::SqlTypeMetadata*>& out_types,
                                            std::vector<DSI::DSIColumnMetadata*>& out_columns)
{
    for (AEValueExpr* key : in_keys)
    {
        // Retraces the way the keys were collected: a key is the single child of a value list, and
        // that list is an operand of a comparison. A key with any other ancestry is refused.
        AENode* list = key->GetParent();
        AENode* parent = (nullptr == list) ? nullptr : list->GetParent();
        if ((nullptr == parent) || (AE_NT_COMPARISON != parent->GetNodeType()))
        {
            PSThrow::InvalidArgument(ET_INDEX_UTILS_SOURCE, __LINE__);
        }
        AEComparison* comparison = static_cast<AEComparison*>(parent);
        // The cast gives null both when the comparison has not been materialized and when it was
        // built as some other predicate class, so the one check below covers both.
        ETComparison* predicate = dynamic_cast<ETComparison*>(comparison->GetMaterializedExpr());
        if (nullptr == predicate)
        {
            PSThrow::InvalidArgument(ET_INDEX_UTILS_SOURCE, __LINE__);
        }
        // The side is found by comparing list addresses, so the method works for keys from either
        // operand.
        ETValueExpr* operand = (comparison->GetLeftOperand() == list) ? predicate->GetLeftOperand()
                                                                      : predicate->GetRightOperand();
        // A conversion delivers the key in the comparison's type.
        ETValueExpr* node = (ET_NT_CONVERT == operand->GetNodeType()) ? operand : key->GetMaterializedExpr();
        if (nullptr == node)
        {
            PSThrow::InvalidArgument(ET_INDEX_UTILS_SOURCE, __LINE__);
        }
        out_nodes.push_back(node);
        // The comparison's type is recorded rather than the key's, so that index order agrees with
        // the comparison: an INTEGER key compared as BIGINT is indexed as BIGINT. Type and column
        // pointers are borrowed from the comparison.
        out_types.push_back(comparison->GetMetadata());
        out_columns.push_back(comparison->GetColumnMetadata());
    }
}

// Chooses where a seek starts, given the comparison read as indexed key against probing key. Take
// indexed keys 3, 5, 7 and probing value 5: greater starts at 7 and greater-or-equal at 5. Less
// and less-or-equal both start at 3; less stops at 5, less-or-equal at 7.
bool ETIndexUtils::SetSeekType(SEComparisonType in_indexedToProbing, DSIExtSeekType& io_seekType)
{
    switch (in_indexedToProbing)
    {
    case SE_COMP_EQ:
        // Succeeds without touching io_seekType, so the caller's value stands.
        return true;
    case SE_COMP_NE:
        // The rows unequal to a value lie on both sides of it, so no single starting point serves
        // them.
        return false;
    case SE_COMP_GT:
        io_seekType = DSIEXT_SEEK_GREATER;
        return true;
    case SE_COMP_GE:
        io_seekType = DSIEXT_SEEK_GREATER_OR_EQUAL;
        return true;
    case SE_COMP_LT:
    case SE_COMP_LE:
        // Ascending from the smallest key; the join stops at the first row that fails.
        io_seekType = DSIEXT_SEEK_FIRST_NOT_NULL;
        return true;
    }
    // Reached by an operator value outside the cases above, which is treated as unusable.
    return false;
}

// Returns a bare pointer that the caller must take over. The source is handed both to the table
// description and to the table itself.
ETIndexedTemporaryTable* ETIndexUtils::CreateTable(DSI::IColumns* in_columns, ETRelationalExpr* in_source,
                                                   korva_uint32 in_blockSize, korva_uint64 in_blockCount)
{
    // Long values are copied into the table's long-data cache as rows are written.
    Support::AutoPtr<DSI::TemporaryTableInfo> info(new ETTemporaryTableInfo(in_columns, in_source, true));
    // The requested block count is not used directly: the memory manager chooses the number of row
    // blocks from it, and that sizes the swap assistant passed to the table.
    DSI::ISwapAssistant* assistant =
        new ETMSSwapAssistant(DSI::MemoryManager::GetInstance()->ChooseRowBlockCount(in_blockCount));
    return new ETIndexedTemporaryTable(info, in_source, ET_INDEX_UTILS_BYTES_PER_WIDE_CHAR, in_blockSize,
                                       assistant);
}
} // namespace SQLEngine
} // namespace Korva
