// Which rows of an index a seek positions on: equal values for the first n index columns, and
// optionally one condition on the next column. The values' bytes live in key buffers made once per
// column and refilled for every seek.
#ifndef KORVA_SQLENGINE_DSIEXTSEEKCONDITION_H
#define KORVA_SQLENGINE_DSIEXTSEEKCONDITION_H

#include "sqlengine/DSIExtColumnCondition.h"
#include "sqlengine/DSIExtKeySegment.h"
#include "support/AutoPtr.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtKeyBuffer;
class IIndexMetadata;

class DSIExtSeekCondition
{
public:
    // The index stays the caller's; the last column condition (may be null) is taken over.
    // "InvalidArgument" when the condition fixes no column at all, more columns than the index
    // has, fewer equality columns than an index without partial-key seeks needs, or carries a
    // last column condition of a kind the index does not take.
    DSIExtSeekCondition(const IIndexMetadata& in_index, korva_uint16 in_equalityCount,
                        Support::AutoPtr<DSIExtColumnCondition> in_lastColumnCondition);

    // Holds copies of every value the source holds.
    DSIExtSeekCondition(const DSIExtSeekCondition& in_other);
    DSIExtSeekCondition& operator=(const DSIExtSeekCondition&) = delete;

    ~DSIExtSeekCondition();

    Support::AutoPtr<DSIExtSeekCondition> Clone() const;

    const IIndexMetadata& GetIndexMetadata() const { return m_index; }

    // One segment per equality column, without value until it is set.
    const std::vector<DSIExtKeySegment>& GetEqualitySegments() const { return m_segments; }

    // Sets equality column i's value, copying the bytes when in_copy is set and otherwise (for
    // character and binary columns) referring to them until the next set; i at or past the
    // equality columns raises "InvalidOperation".
    void SetSegment(korva_uint16 in_column, const DSIExtKeySegment& in_segment, bool in_copy);

    bool HasLastColumnCondition() const { return !m_lastColumnCondition.IsNull(); }

    // Still owned here; "InvalidOperation" without one.
    const DSIExtColumnCondition& GetLastColumnCondition() const;
    DSIExtColumnCondition& GetLastColumnCondition();

    // Hands the condition over and leaves none; "InvalidOperation" without one.
    Support::AutoPtr<DSIExtColumnCondition> TakeLastColumnCondition();

    // Takes a condition over without checking it against the index: null raises
    // "InvalidArgument", one given while a condition is held "InvalidOperation".
    void SetLastColumnCondition(Support::AutoPtr<DSIExtColumnCondition> in_condition);

private:
    const IIndexMetadata& m_index;
    std::vector<DSIExtKeySegment> m_segments;
    // Same length as the segments; null until the column's first value.
    std::vector<std::unique_ptr<DSIExtKeyBuffer>> m_buffers;
    Support::AutoPtr<DSIExtColumnCondition> m_lastColumnCondition;
};
} // namespace SQLEngine
} // namespace Korva

#endif
