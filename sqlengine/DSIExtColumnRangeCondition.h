// A range on one index column: each end inclusive, exclusive or unbounded, never both unbounded.
// The bounds' bytes live in key buffers that are reused for every seek.
#ifndef KORVA_SQLENGINE_DSIEXTCOLUMNRANGECONDITION_H
#define KORVA_SQLENGINE_DSIEXTCOLUMNRANGECONDITION_H

#include "sqlengine/DSIExtColumnCondition.h"
#include "sqlengine/DSIExtKeySegment.h"
#include "sqlengine/DSIExtRangeEndpointType.h"

#include <memory>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class DSIExtKeyBuffer;

class DSIExtColumnRangeCondition : public DSIExtColumnCondition
{
public:
    // The column type stays the caller's and must outlive the condition. Each bounded end gets a
    // buffer that refers to the caller's bytes; two unbounded ends raise "InvalidArgument".
    DSIExtColumnRangeCondition(const Support::SqlTypeMetadata& in_columnType,
                               DSIExtRangeEndpointType in_minimumType,
                               DSIExtRangeEndpointType in_maximumType);

    // Bounded ends get copies of the source's values.
    DSIExtColumnRangeCondition(const DSIExtColumnRangeCondition& in_other);
    DSIExtColumnRangeCondition& operator=(const DSIExtColumnRangeCondition&) = delete;

    ~DSIExtColumnRangeCondition() override;

    const DSIExtColumnRangeCondition* GetAsColumnRange() const override;
    DSIExtColumnRangeCondition* GetAsColumnRange() override;
    Support::AutoPtr<DSIExtColumnCondition> Clone() const override;

    const Support::SqlTypeMetadata& GetColumnType() const { return m_columnType; }

    DSIExtRangeEndpointType GetMinimumType() const { return m_minimumType; }
    DSIExtRangeEndpointType GetMaximumType() const { return m_maximumType; }

    // Making an end unbounded while the other is raises "InvalidArgument"; buffers stay as they are.
    void SetMinimumType(DSIExtRangeEndpointType in_type);
    void SetMaximumType(DSIExtRangeEndpointType in_type);

    // The end's value (length 0 without one); an unbounded end raises "InvalidOperation".
    DSIExtKeySegment GetMinimumSegment() const;
    DSIExtKeySegment GetMaximumSegment() const;

    // Sets the end's value, copying the bytes when in_copy is set and otherwise (for character
    // and binary columns) referring to them until the next set; an unbounded end raises
    // "InvalidOperation".
    void SetMinimumSegment(const DSIExtKeySegment& in_segment, bool in_copy);
    void SetMaximumSegment(const DSIExtKeySegment& in_segment, bool in_copy);

private:
    DSIExtKeySegment GetEndSegment(DSIExtRangeEndpointType in_type,
                                   const std::unique_ptr<DSIExtKeyBuffer>& in_buffer,
                                   const char* in_operation) const;
    void SetEndSegment(DSIExtRangeEndpointType in_type, std::unique_ptr<DSIExtKeyBuffer>& io_buffer,
                       const DSIExtKeySegment& in_segment, bool in_copy, const char* in_operation);

    const Support::SqlTypeMetadata& m_columnType;
    DSIExtRangeEndpointType m_minimumType;
    DSIExtRangeEndpointType m_maximumType;
    std::unique_ptr<DSIExtKeyBuffer> m_minimumBuffer;
    std::unique_ptr<DSIExtKeyBuffer> m_maximumBuffer;
};
} // namespace SQLEngine
} // namespace Korva

#endif
