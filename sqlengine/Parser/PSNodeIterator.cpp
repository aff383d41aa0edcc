/*
 * Walks a node's children by index, borrowing the node, which must therefore outlive the iterator.
 */
#include "sqlengine/Parser/PSNodeIterator.h"

#include "SQLEngine/Parser/PSParseNode.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const CLASS_NAME = "PSNodeIterator";
}

PSNodeIterator::PSNodeIterator(PSParseNode* in_node) : m_position(0), m_node(in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
}

bool PSNodeIterator::HasMore() const
{
    // With two children, positions 0 and 1 pass and 2 ends the walk.
    return m_position < m_node->GetChildCount();
}

PSParseNode* PSNodeIterator::GetNext()
{
    if (!HasMore())
    {
        PSThrow::InvalidOperation("GetNext", CLASS_NAME, __LINE__);
    }
    PSParseNode* child = m_node->GetChild(m_position);
    // Moves on only after GetChild has returned, so an exception there leaves the position
    // unchanged.
    ++m_position;
    return child;
}

} // namespace SQLEngine
} // namespace Korva
