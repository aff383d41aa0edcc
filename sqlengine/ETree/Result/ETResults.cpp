/*
 * Owns the results of one execution and walks them with an index, m_current. While m_aggregate is
 * set it hides the list: GetCurrentResult returns it and Next reports nothing further.
 * EraseAggregateResult brings the list back into view, at its start.
 */
#include "sqlengine/ETree/Result/ETResults.h"

#include "dsi/Data/DSISimpleRowCountResult.h"

namespace Korva
{
namespace SQLEngine
{
ETResults::ETResults(korva_uint16 in_statementCount) : m_current(0), m_statementCount(in_statementCount) {}

ETResults::~ETResults()
{
    m_aggregate.reset();
    m_results.clear();
}

DSI::IResult* ETResults::GetCurrentResult()
{
    if (m_aggregate)
    {
        return m_aggregate.get();
    }
    return (m_current < m_results.size()) ? m_results[m_current].get() : nullptr;
}

korva_uint32 ETResults::GetResultsCount()
{
    return static_cast<korva_uint16>(m_results.size());
}

bool ETResults::Next()
{
    if (m_aggregate || (m_current >= m_results.size()))
    {
        return false;
    }
    ++m_current;
    return m_current < m_results.size();
}

void ETResults::Reset()
{
    m_current = 0;
}

void ETResults::AddResults(std::vector<std::unique_ptr<ETResult>>& io_results)
{
    for (std::unique_ptr<ETResult>& result : io_results)
    {
        m_results.push_back(std::move(result));
    }
    io_results.clear();
}

void ETResults::EraseAggregateResult()
{
    Reset();
    m_aggregate.reset();
}

void ETResults::ClearAllButFirstResults()
{
    // With 2 statements and 3 parameter sets there are 6 results and the first 2 stay. The size
    // test keeps resize from padding a shorter list with null entries.
    if (m_results.size() > m_statementCount)
    {
        m_results.resize(m_statementCount);
    }
    m_current = 0;
}

void ETResults::AggregateResults()
{
    EraseAggregateResult();
    korva_uint32 sum = 0;
    bool isKnown = true;
    for (const std::unique_ptr<ETResult>& result : m_results)
    {
        // An empty slot counts as unknown, and one unknown count makes the whole sum unknown.
        const korva_uint32 count = result ? result->GetRowCount() : DSI::DSI_UNKNOWN_ROW_COUNT;
        if (DSI::DSI_UNKNOWN_ROW_COUNT == count)
        {
            isKnown = false;
            break;
        }
        sum += count;
    }
    m_aggregate.reset(new DSI::DSISimpleRowCountResult(isKnown ? sum : DSI::DSI_UNKNOWN_ROW_COUNT));
    // Trimmed only after summing, because the later sets' counts are needed: for one statement,
    // counts 2, 0 and 5 give 7, then one result remains.
    ClearAllButFirstResults();
}
} // namespace SQLEngine
} // namespace Korva
