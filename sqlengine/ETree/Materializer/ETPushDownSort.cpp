/*
 * Records a sort request and the answer to it. The request is fixed at construction; an operand
 * may then answer once through SetPushedDownSort, which checks the keys against the request.
 * WasFullyPushedDown compares the two lists, telling whether the rows already arrive in the whole
 * wanted order.
 */
#include "sqlengine/ETree/Materializer/ETPushDownSort.h"

#include "SQLEngine/Parser/PSThrow.h"

#include <limits>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_PUSH_DOWN_SORT_SOURCE = "ETree/Materializer/ETPushDownSort";

// Two keys match only when both column and direction agree, so the same column ascending and
// descending counts as different.
bool IsSameSortKey(const SESortSpec& in_left, const SESortSpec& in_right)
{
    return (in_left.m_column == in_right.m_column) && (in_left.m_isAscending == in_right.m_isAscending);
}
} // namespace

ETPushDownSort::ETPushDownSort(const std::vector<SESortSpec>& in_specs, bool in_canTakeAdvantageOfTotalSort,
                               bool in_canPushDownSortPrefix)
    : ETPushDownSort(in_specs, std::numeric_limits<korva_uint64>::max(), in_canTakeAdvantageOfTotalSort,
                     in_canPushDownSortPrefix)
{
    // The delegated constructor has set this flag to true, so it must be cleared here. The maximum
    // passed as the count is then just a filler that GetTopRowCount does not report.
    m_hasTopRowCount = false;
}

ETPushDownSort::ETPushDownSort(const std::vector<SESortSpec>& in_specs, korva_uint64 in_topRowCount,
                               bool in_canTakeAdvantageOfTotalSort, bool in_canPushDownSortPrefix)
    : m_specs(in_specs), m_canTakeAdvantageOfTotalSort(in_canTakeAdvantageOfTotalSort),
      m_canPushDownSortPrefix(in_canPushDownSortPrefix), m_hasTopRowCount(true), m_topRowCount(in_topRowCount)
{
    // SetPushedDownSort calls front() on these keys and relies on there being at least one.
    if (m_specs.empty())
    {
        PSThrow::InvalidArgument(ET_PUSH_DOWN_SORT_SOURCE, __LINE__);
    }
}

ETPushDownSort::~ETPushDownSort() {}

bool ETPushDownSort::GetTopRowCount(korva_uint64& out_count) const
{
    // Without a count, out_count is left untouched, so callers must test the return value first.
    if (!m_hasTopRowCount)
    {
        return false;
    }
    out_count = m_topRowCount;
    return true;
}

void ETPushDownSort::SetPushedDownSort(const std::vector<SESortSpec>& in_specs)
{
    if (nullptr != m_pushedDown)
    {
        PSThrow::InvalidOperation("SetPushedDownSort", ET_PUSH_DOWN_SORT_SOURCE, __LINE__);
    }
    // The empty test comes first because front() needs an element. For wanted keys (a, b), the
    // keys (a, b, c) are accepted in either mode, (a) only when prefixes may be pushed down, and
    // (b, a) in neither.
    if (in_specs.empty() || (!m_canPushDownSortPrefix && !IsFirstPrefixOfSecond(m_specs, in_specs)) ||
        !IsSameSortKey(in_specs.front(), m_specs.front()))
    {
        PSThrow::InvalidArgument(ET_PUSH_DOWN_SORT_SOURCE, __LINE__);
    }
    m_pushedDown.reset(new std::vector<SESortSpec>(in_specs));
}

bool ETPushDownSort::WasFullyPushedDown() const
{
    // The wanted keys must be a prefix of the taken ones, not the reverse: for wanted (a, b),
    // taken (a, b, c) gives true and taken (a) gives false.
    return (nullptr != m_pushedDown) && IsFirstPrefixOfSecond(m_specs, *m_pushedDown);
}

bool ETPushDownSort::IsFirstPrefixOfSecond(const std::vector<SESortSpec>& in_first,
                                           const std::vector<SESortSpec>& in_second)
{
    // Besides settling the answer early, this keeps the index within in_second in the loop below.
    if (in_first.size() > in_second.size())
    {
        return false;
    }
    for (size_t i = 0; i < in_first.size(); ++i)
    {
        if (!IsSameSortKey(in_first[i], in_second[i]))
        {
            return false;
        }
    }
    return true;
}
} // namespace SQLEngine
} // namespace Korva
