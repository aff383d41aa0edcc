/*
 * Walks one node's children forward by index, over a borrowed node pointer that must stay valid as
 * long as the iterator is used.
 */
#include "sqlengine/ETree/ETNodeIterator.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNode.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_NODE_ITERATOR_SOURCE = "ETree/ETNodeIterator";
}

ETNodeIterator::ETNodeIterator(ETNode* in_node) : m_index(0), m_node(in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument(ET_NODE_ITERATOR_SOURCE, __LINE__);
    }
}

bool ETNodeIterator::HasMore() const
{
    return m_index < m_node->GetChildCount();
}

ETNode* ETNodeIterator::GetNext()
{
    // With two children, the calls at indexes 0 and 1 succeed and the third raises.
    if (!HasMore())
    {
        PSThrow::InvalidOperation("GetNext", ET_NODE_ITERATOR_SOURCE, __LINE__);
    }
    ETNode* child = m_node->GetChild(m_index);
    // Advanced only after GetChild returns, so an exception there leaves the position unchanged.
    ++m_index;
    return child;
}

} // namespace SQLEngine
} // namespace Korva
