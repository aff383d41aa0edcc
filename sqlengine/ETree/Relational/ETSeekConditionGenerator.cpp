/*
 * Turns the current values of an indexed access into a seek condition. GenerateSeekCondition walks
 * the equality sources in index column order, copies refreshed segments into m_seekCondition, then
 * lets UpdateRangeData rebuild the range on the following column through ReadBound. The range
 * object moves between the seek condition and this node, and m_isSeekPending carries changes over
 * generations that end without a match. Callers generate first and fetch the condition only after
 * a result other than "no match".
 */
#include "sqlengine/ETree/Relational/ETSeekConditionGenerator.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/DSIExtSimpleColumnCondition.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/IIndexMetadata.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const GENERATOR_SOURCE = "ETree/Relational/ETSeekConditionGenerator";

// The range of a range generator, after checking that exactly the bounded ends have sources.
AutoPtr<DSIExtColumnCondition> CheckedGeneratorRange(const IIndexMetadata& in_index,
                                                     std::size_t in_equalityCount,
                                                     DSIExtRangeEndpointType in_lowerType,
                                                     const AutoPtr<ETSeekConditionDataSource>& in_lower,
                                                     DSIExtRangeEndpointType in_upperType,
                                                     const AutoPtr<ETSeekConditionDataSource>& in_upper)
{
    // Each test raises when the two facts disagree: an inclusive end with a null source gives
    // false != true, and an unbounded end with a source gives true != false. The sources come by
    // reference, so checking them does not take them from the constructor.
    if ((DSIEXT_ENDPOINT_UNBOUNDED == in_lowerType) != in_lower.IsNull())
    {
        PSThrow::InvalidArgument(GENERATOR_SOURCE, __LINE__);
    }
    if ((DSIEXT_ENDPOINT_UNBOUNDED == in_upperType) != in_upper.IsNull())
    {
        PSThrow::InvalidArgument(GENERATOR_SOURCE, __LINE__);
    }
    return AutoPtr<DSIExtColumnCondition>(
        ETSeekConditionGenerator::CreateRangeCondition(in_index, static_cast<korva_uint16>(in_equalityCount),
                                                       in_lowerType, in_upperType)
            .Detach());
}
} // namespace

// The number of equality columns is read from io_sources in the initializer list, so the swap that
// empties the caller's vector has to wait for the body.
ETSeekConditionGenerator::ETSeekConditionGenerator(const IIndexMetadata& in_index,
                                                   Support::AutoVector<ETSeekConditionDataSource>& io_sources,
                                                   DSIExtColumnConditionType in_lastColumnConditionType)
    : m_isGenerated(false), m_isSeekPending(true),
      m_seekCondition(in_index, static_cast<korva_uint16>(io_sources.size()),
                      CreateSimpleColumnCondition(in_lastColumnConditionType)),
      m_lastColumnConditionType(in_lastColumnConditionType), m_lowerType(DSIEXT_ENDPOINT_UNBOUNDED),
      m_upperType(DSIEXT_ENDPOINT_UNBOUNDED)
{
    m_equalitySources.Swap(io_sources);
    CollectChildren();
}

// Relies on the member order: m_seekCondition is declared before the bound sources, so the range
// check sees in_lower and in_upper while they still hold their pointers. The range column is the
// one after the equalities; with two sources it is index column 2, counted from zero.
ETSeekConditionGenerator::ETSeekConditionGenerator(const IIndexMetadata& in_index,
                                                   Support::AutoVector<ETSeekConditionDataSource>& io_sources,
                                                   DSIExtRangeEndpointType in_lowerType,
                                                   AutoPtr<ETSeekConditionDataSource> in_lower,
                                                   DSIExtRangeEndpointType in_upperType,
                                                   AutoPtr<ETSeekConditionDataSource> in_upper)
    : m_isGenerated(false), m_isSeekPending(true),
      m_seekCondition(
          in_index, static_cast<korva_uint16>(io_sources.size()),
          CheckedGeneratorRange(in_index, io_sources.size(), in_lowerType, in_lower, in_upperType, in_upper)),
      m_lastColumnConditionType(DSIEXT_CC_RANGE), m_lowerType(in_lowerType), m_lowerSource(in_lower),
      m_upperType(in_upperType), m_upperSource(in_upper),
      m_spareCondition(new DSIExtSimpleColumnCondition(DSIEXT_CC_ANY_VALUE))
{
    m_equalitySources.Swap(io_sources);
    CollectChildren();
}

ETSeekConditionGenerator::~ETSeekConditionGenerator() {}

void ETSeekConditionGenerator::CollectChildren()
{
    // The children are plain pointers to expressions that the sources keep alive. Null equality
    // entries are skipped, so a child's index can be smaller than its index column: with sources
    // {a, null, b}, b's expression is child 1.
    for (ETSeekConditionDataSource* source : m_equalitySources)
    {
        if (nullptr != source)
        {
            m_children.push_back(source->GetValueExpr());
        }
    }
    if (!m_lowerSource.IsNull())
    {
        m_children.push_back(m_lowerSource->GetValueExpr());
    }
    if (!m_upperSource.IsNull())
    {
        m_children.push_back(m_upperSource->GetValueExpr());
    }
}

void ETSeekConditionGenerator::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSeekConditionGenerator(this);
}

ETNodeType ETSeekConditionGenerator::GetNodeType() const
{
    return ET_NT_SEEK_CONDITION_GENERATOR;
}

Support::korva_wstring ETSeekConditionGenerator::GetLogString() const
{
    return Support::korva_wstring("ETSeekConditionGenerator");
}

korva_uint32 ETSeekConditionGenerator::GetChildCount() const
{
    return static_cast<korva_uint32>(m_children.size());
}

ETNode* ETSeekConditionGenerator::GetChild(korva_uint32 in_index)
{
    if (in_index >= m_children.size())
    {
        PSThrow::InvalidArgument(GENERATOR_SOURCE, __LINE__);
    }
    return m_children[in_index];
}

void ETSeekConditionGenerator::Open()
{
    for (ETValueExpr* child : m_children)
    {
        child->Open();
    }
}

void ETSeekConditionGenerator::Close()
{
    for (ETValueExpr* child : m_children)
    {
        child->Close();
    }
}

// Resets the expressions but neither flag of this node. A following generation therefore still
// answers "unchanged" when no source refreshes and no change is pending.
void ETSeekConditionGenerator::Reset()
{
    for (ETValueExpr* child : m_children)
    {
        child->Reset();
    }
}

AutoPtr<DSIExtColumnCondition>
ETSeekConditionGenerator::CreateSimpleColumnCondition(DSIExtColumnConditionType in_type)
{
    // A range needs column metadata and endpoint types, which this signature does not carry;
    // CreateRangeCondition takes them.
    if (DSIEXT_CC_RANGE == in_type)
    {
        PSThrow::InvalidArgument(GENERATOR_SOURCE, __LINE__);
    }
    if (DSIEXT_CC_NONE == in_type)
    {
        return AutoPtr<DSIExtColumnCondition>();
    }
    return AutoPtr<DSIExtColumnCondition>(new DSIExtSimpleColumnCondition(in_type));
}

AutoPtr<DSIExtColumnRangeCondition>
ETSeekConditionGenerator::CreateRangeCondition(const IIndexMetadata& in_index, korva_uint16 in_column,
                                               DSIExtRangeEndpointType in_lowerType,
                                               DSIExtRangeEndpointType in_upperType)
{
    // Any index column may carry the range, the last one too: a one-column index is sought by
    // a range on that column.
    const std::vector<DSI::IColumn*>& columns = in_index.GetIndexColumns();
    // The column test also stops a range behind equalities that already use up the index: with
    // three index columns and three equalities, in_column is 3 and raises.
    if (!in_index.IsColumnConditionTypeSupported(DSIEXT_CC_RANGE) || (in_column >= columns.size()))
    {
        PSThrow::InvalidArgument(GENERATOR_SOURCE, __LINE__);
    }
    return AutoPtr<DSIExtColumnRangeCondition>(
        new DSIExtColumnRangeCondition(*columns[in_column]->GetMetadata(), in_lowerType, in_upperType));
}

const DSIExtSeekCondition& ETSeekConditionGenerator::GetGeneratedSeekCondition() const
{
    if (!m_isGenerated)
    {
        PSThrow::InvalidOperation("GetGeneratedSeekCondition", GENERATOR_SOURCE, __LINE__);
    }
    return m_seekCondition;
}

ETSeekConditionResult ETSeekConditionGenerator::GenerateSeekCondition()
{
    // Cleared first, so that every early return and every exception below leaves
    // GetGeneratedSeekCondition refusing the half-updated condition.
    m_isGenerated = false;
    bool isChanged = false;
    for (std::size_t i = 0; i < m_equalitySources.size(); ++i)
    {
        ETSeekConditionDataSource* source = m_equalitySources[i];
        if (nullptr == source)
        {
            continue;
        }
        ETSeekConditionDataConversionStatus status = ET_SEEK_DATA_EXACT;
        const bool isRefreshed = source->UpdateData(status);
        // An equality with a value the column's type cannot hold exactly matches nothing.
        if (ET_SEEK_DATA_EXACT != status)
        {
            // The refresh is used up here although its value never reaches the condition, so it is
            // remembered for the next generation that finds a match. The sources after this one
            // are not asked at all in this round.
            m_isSeekPending = m_isSeekPending || isRefreshed;
            return ET_SEEK_CONDITION_NO_MATCH;
        }
        if (isRefreshed)
        {
            m_seekCondition.SetSegment(static_cast<korva_uint16>(i), source->GetData(), false);
            isChanged = true;
            m_isSeekPending = true;
        }
        // Tests the stored segment and not the refresh, because a NULL read in an earlier
        // generation still rules out every row while its source has nothing new to report.
        if (nullptr == m_seekCondition.GetEqualitySegments()[i].m_value)
        {
            return ET_SEEK_CONDITION_NO_MATCH;
        }
    }
    // Reached only when each equality source has an exact, non-NULL value, so the bounds are not
    // evaluated for a seek that already failed.
    const ETSeekConditionResult range = UpdateRangeData();
    if (ET_SEEK_CONDITION_NO_MATCH == range)
    {
        return ET_SEEK_CONDITION_NO_MATCH;
    }
    m_isGenerated = true;
    // A change that a generation without match kept from the index still needs its seek, and so
    // does the first generation, even of a condition without values.
    if (isChanged || (ET_SEEK_CONDITION_CHANGED == range) || m_isSeekPending)
    {
        m_isSeekPending = false;
        return ET_SEEK_CONDITION_CHANGED;
    }
    return ET_SEEK_CONDITION_UNCHANGED;
}

// Translates a bound to the key the column's type can hold. Take an integer column and the value
// 2.5. Rounded down to 2, a lower bound becomes "> 2" and an upper bound "<= 2"; rounded up to 3,
// they become ">= 3" and "< 3". The declared endpoint type no longer matters then, since no
// integer equals 2.5.
bool ETSeekConditionGenerator::ReadBound(ETSeekConditionDataSource& io_source, bool in_isLower,
                                         DSIExtRangeEndpointType in_declared, bool& out_isChanged,
                                         bool& out_applies, DSIExtRangeEndpointType& out_type)
{
    ETSeekConditionDataConversionStatus status = ET_SEEK_DATA_EXACT;
    out_isChanged = io_source.UpdateData(status);
    // Noted before the status is looked at, so a refresh that ends in "no match" still leads to a
    // new seek later.
    if (out_isChanged)
    {
        m_isSeekPending = true;
    }
    out_applies = true;
    out_type = in_declared;
    switch (status)
    {
    case ET_SEEK_DATA_EXACT:
        break;
    case ET_SEEK_DATA_BELOW_TYPE:
        // Every value of the type lies above a lower bound below it; none below an upper one.
        out_applies = false;
        return !in_isLower ? false : true;
    case ET_SEEK_DATA_ABOVE_TYPE:
        // For a 16-bit column and the value 40000, "column > 40000" can hold for no row, while
        // "column < 40000" is no restriction and the bound is dropped.
        out_applies = false;
        return in_isLower ? false : true;
    case ET_SEEK_DATA_ROUNDED_DOWN:
        // The key lies below the value: a lower bound excludes it, an upper bound includes it.
        out_type = in_isLower ? DSIEXT_ENDPOINT_EXCLUSIVE : DSIEXT_ENDPOINT_INCLUSIVE;
        break;
    case ET_SEEK_DATA_ROUNDED_UP:
        out_type = in_isLower ? DSIEXT_ENDPOINT_INCLUSIVE : DSIEXT_ENDPOINT_EXCLUSIVE;
        break;
    }
    // A comparison with NULL holds for no row.
    return nullptr != io_source.GetData().m_value;
}

ETSeekConditionResult ETSeekConditionGenerator::UpdateRangeData()
{
    if (DSIEXT_CC_RANGE != m_lastColumnConditionType)
    {
        return ET_SEEK_CONDITION_UNCHANGED;
    }
    // Takes the condition back before changing it. After a generation that ended below without a
    // match there is nothing to take: the range and the spare are then both still held by this
    // node, and the work goes on with those.
    if (m_seekCondition.HasLastColumnCondition())
    {
        AutoPtr<DSIExtColumnCondition> held = m_seekCondition.TakeLastColumnCondition();
        switch (held->GetConditionType())
        {
        case DSIEXT_CC_RANGE:
            // The range is taken over under its own type, then held lets go of it, so that one
            // owner remains.
            m_rangeCondition = held->GetAsColumnRange();
            held.Detach();
            break;
        case DSIEXT_CC_ANY_VALUE:
            m_spareCondition = held;
            break;
        case DSIEXT_CC_STORE_KIND_2:
        case DSIEXT_CC_STORE_KIND_3:
        case DSIEXT_CC_NONE:
            PSThrow::InvalidOperation("UpdateRangeData", GENERATOR_SOURCE, __LINE__);
        }
    }

    bool isLowerChanged = false;
    bool lowerApplies = false;
    DSIExtRangeEndpointType lowerType = m_lowerType;
    // An unbounded end has no source to read; its "applies" flag stays false, and it is treated
    // from here on like a bound that dropped out.
    if ((DSIEXT_ENDPOINT_UNBOUNDED != m_lowerType) &&
        !ReadBound(*m_lowerSource, true, m_lowerType, isLowerChanged, lowerApplies, lowerType))
    {
        return ET_SEEK_CONDITION_NO_MATCH;
    }
    bool isUpperChanged = false;
    bool upperApplies = false;
    DSIExtRangeEndpointType upperType = m_upperType;
    if ((DSIEXT_ENDPOINT_UNBOUNDED != m_upperType) &&
        !ReadBound(*m_upperSource, false, m_upperType, isUpperChanged, upperApplies, upperType))
    {
        return ET_SEEK_CONDITION_NO_MATCH;
    }

    // The bounded ends first: the range never has both ends unbounded, not even for a moment.
    if (lowerApplies)
    {
        // Written on every generation, refreshed or not. If the lower value was refreshed while
        // the upper one was NULL, that round returned early, and this is where the lower value
        // finally reaches the range.
        m_rangeCondition->SetMinimumType(lowerType);
        m_rangeCondition->SetMinimumSegment(m_lowerSource->GetData(), false);
    }
    if (upperApplies)
    {
        m_rangeCondition->SetMaximumType(upperType);
        m_rangeCondition->SetMaximumSegment(m_upperSource->GetData(), false);
    }
    // Suppose the range was "<= 9" and is now "> 4" alone. The minimum has just been set above, so
    // removing the maximum leaves one bounded end; the other order would pass through a range
    // without any.
    if (lowerApplies && !upperApplies)
    {
        m_rangeCondition->SetMaximumType(DSIEXT_ENDPOINT_UNBOUNDED);
    }
    if (upperApplies && !lowerApplies)
    {
        m_rangeCondition->SetMinimumType(DSIEXT_ENDPOINT_UNBOUNDED);
    }

    if (!lowerApplies && !upperApplies)
    {
        // The range stays in m_rangeCondition with its last endpoints, ready for a later
        // generation in which a bound applies again.
        m_seekCondition.SetLastColumnCondition(m_spareCondition);
    }
    else
    {
        m_seekCondition.SetLastColumnCondition(AutoPtr<DSIExtColumnCondition>(m_rangeCondition.Detach()));
    }
    // Reports a refresh, not a comparison of values: a bound that was read again and came out the
    // same still counts as changed.
    return (isLowerChanged || isUpperChanged) ? ET_SEEK_CONDITION_CHANGED : ET_SEEK_CONDITION_UNCHANGED;
}
} // namespace SQLEngine
} // namespace Korva
