/*
 * Gathers what an operand is offered: filters, one sort, and the set of subtrees it depends on.
 * Filters and the sort stay in this container, while newly seen subtrees also climb to the parent.
 * The pointers are raw and are not deleted here.
 */
#include "sqlengine/ETree/Materializer/ETPushDownContainer.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
ETPushDownContainer::ETPushDownContainer(IPushDownContainer* in_parent) : m_parent(in_parent), m_sort(nullptr)
{
}

ETPushDownContainer::~ETPushDownContainer() {}

void ETPushDownContainer::AddSubtreeDependency(AERelationalExpr* in_subtree)
{
    if (nullptr == in_subtree)
    {
        PSThrow::InvalidArgument("ETree/Materializer/ETPushDownContainer", __LINE__);
    }
    // The insert reports whether the subtree is new. Adding the same subtree twice therefore
    // reaches the parent once, and a null parent ends the climb.
    if (m_dependencies.insert(in_subtree).second && (nullptr != m_parent))
    {
        m_parent->AddSubtreeDependency(in_subtree);
    }
}

void ETPushDownContainer::AddFilter(IPushDownFilter* in_filter)
{
    if (nullptr == in_filter)
    {
        PSThrow::InvalidArgument("ETree/Materializer/ETPushDownContainer", __LINE__);
    }
    m_filters.push_back(in_filter);
}

void ETPushDownContainer::SetSort(IPushDownSort* in_sort)
{
    if (nullptr == in_sort)
    {
        PSThrow::InvalidArgument("ETree/Materializer/ETPushDownContainer", __LINE__);
    }
    // Even the same sort set again is refused, because only the slot being occupied is tested.
    if (nullptr != m_sort)
    {
        PSThrow::InvalidOperation("SetSort", "ETree/Materializer/ETPushDownContainer", __LINE__);
    }
    m_sort = in_sort;
}
} // namespace SQLEngine
} // namespace Korva
