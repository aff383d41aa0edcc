// Owns the seek condition of one indexed access and the sources of its values. Before each seek
// it refreshes the values, tells whether any row can match, rebuilds the range from the current
// endpoint values, and says whether the condition changed since the seek before.
#ifndef KORVA_SQLENGINE_ETSEEKCONDITIONGENERATOR_H
#define KORVA_SQLENGINE_ETSEEKCONDITIONGENERATOR_H

#include "sqlengine/DSIExtColumnRangeCondition.h"
#include "sqlengine/DSIExtSeekCondition.h"
#include "sqlengine/ETree/ETNode.h"
#include "sqlengine/ETree/Relational/ETSeekConditionDataSource.h"
#include "support/AutoPtr.h"
#include "support/AutoVector.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class IIndexMetadata;

// What GenerateSeekCondition found.
enum ETSeekConditionResult
{
    // Seek with the new condition.
    ET_SEEK_CONDITION_CHANGED = 0,
    // The condition is the one of the previous seek.
    ET_SEEK_CONDITION_UNCHANGED = 1,
    // No row can match.
    ET_SEEK_CONDITION_NO_MATCH = 2
};

class ETSeekConditionGenerator : public ETNode
{
public:
    // An equality seek on as many leading columns as there are sources (an entry may be null:
    // that column's value is never refreshed), followed by a simple condition of the kind
    // (DSIEXT_CC_NONE: none). The sources are taken over and the vector left empty.
    ETSeekConditionGenerator(const IIndexMetadata& in_index,
                             Support::AutoVector<ETSeekConditionDataSource>& io_sources,
                             DSIExtColumnConditionType in_lastColumnConditionType);

    // The same followed by a range on the next column. An unbounded end comes without a source
    // and a bounded one with a source, else "InvalidArgument".
    ETSeekConditionGenerator(const IIndexMetadata& in_index,
                             Support::AutoVector<ETSeekConditionDataSource>& io_sources,
                             DSIExtRangeEndpointType in_lowerType,
                             Support::AutoPtr<ETSeekConditionDataSource> in_lower,
                             DSIExtRangeEndpointType in_upperType,
                             Support::AutoPtr<ETSeekConditionDataSource> in_upper);

    ~ETSeekConditionGenerator() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The value expressions: the equality sources' in order, then the lower and upper bound's.
    korva_uint32 GetChildCount() const override;
    ETNode* GetChild(korva_uint32 in_index) override;

    // On every value expression in order.
    void Open();
    void Close();
    void Reset();

    ETSeekConditionResult GenerateSeekCondition();

    // "InvalidOperation" unless the latest generation produced a condition.
    const DSIExtSeekCondition& GetGeneratedSeekCondition() const;

    // A simple condition of the kind; none for DSIEXT_CC_NONE, "InvalidArgument" for the range.
    static Support::AutoPtr<DSIExtColumnCondition>
    CreateSimpleColumnCondition(DSIExtColumnConditionType in_type);

    // A range on index column in_column with buffers of that column's type; "InvalidArgument"
    // when the index takes no range or has no such column.
    static Support::AutoPtr<DSIExtColumnRangeCondition>
    CreateRangeCondition(const IIndexMetadata& in_index, korva_uint16 in_column,
                         DSIExtRangeEndpointType in_lowerType, DSIExtRangeEndpointType in_upperType);

private:
    ETSeekConditionResult UpdateRangeData();

    // Reads one bound: whether it applies, its kind and its value; false when no row can match.
    bool ReadBound(ETSeekConditionDataSource& io_source, bool in_isLower, DSIExtRangeEndpointType in_declared,
                   bool& out_isChanged, bool& out_applies, DSIExtRangeEndpointType& out_type);

    void CollectChildren();

    bool m_isGenerated;
    // A change not yet handed to a seek: set at construction and by every refresh, kept through
    // generations that find no match, cleared when a generation answers "changed".
    bool m_isSeekPending;
    DSIExtSeekCondition m_seekCondition;
    Support::AutoVector<ETSeekConditionDataSource> m_equalitySources;
    DSIExtColumnConditionType m_lastColumnConditionType;
    std::vector<ETValueExpr*> m_children;
    DSIExtRangeEndpointType m_lowerType;
    Support::AutoPtr<ETSeekConditionDataSource> m_lowerSource;
    DSIExtRangeEndpointType m_upperType;
    Support::AutoPtr<ETSeekConditionDataSource> m_upperSource;
    // Stands in the seek condition instead of the range when neither bound applies.
    Support::AutoPtr<DSIExtColumnCondition> m_spareCondition;
    // Held here only while the range is rebuilt or when the spare condition stands in for it.
    Support::AutoPtr<DSIExtColumnRangeCondition> m_rangeCondition;
};
} // namespace SQLEngine
} // namespace Korva

#endif
