/*
 * Walks a node's children by index, holding a plain pointer to the node, which must therefore
 * outlive the iterator.
 */
#include "SQLEngine/AETree/AENodeIterator.h"

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/AENodeIterator";
}

AENodeIterator::AENodeIterator(AENode* in_node) : m_index(0), m_node(in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
}

bool AENodeIterator::HasMore() const
{
    return m_index < m_node->GetChildCount();
}

AENode* AENodeIterator::GetNext()
{
    if (!HasMore())
    {
        PSThrow::InvalidOperation("GetNext", SOURCE_PATH, __LINE__);
    }
    // The result can be null for an emptied place, so callers must end on HasMore, not on a null
    // child.
    AENode* child = m_node->GetChild(m_index);
    ++m_index;
    return child;
}

} // namespace SQLEngine
} // namespace Korva
