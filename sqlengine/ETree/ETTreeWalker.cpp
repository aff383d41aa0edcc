/*
 * Walks a tree in pre-order without recursion, keeping one child iterator on a stack for each
 * level still open. The next node is always found in advance, so a null m_nextNode means that the
 * walk is over.
 */
#include "sqlengine/ETree/ETTreeWalker.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNode.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_TREE_WALKER_SOURCE = "ETree/ETTreeWalker";
}

ETTreeWalker::ETTreeWalker(ETNode* in_root) : m_nextNode(in_root)
{
    if (nullptr == in_root)
    {
        PSThrow::InvalidArgument(ET_TREE_WALKER_SOURCE, __LINE__);
    }
}

korva_uint32 ETTreeWalker::GetNextLevel() const
{
    if (nullptr == m_nextNode)
    {
        PSThrow::InvalidOperation("GetNextLevel", ET_TREE_WALKER_SOURCE, __LINE__);
    }
    // Each open iterator stands for one ancestor: the root has level 0, its children level 1.
    return static_cast<korva_uint32>(m_stack.size());
}

ETNode* ETTreeWalker::GetNext()
{
    if (nullptr == m_nextNode)
    {
        PSThrow::InvalidOperation("GetNext", ET_TREE_WALKER_SOURCE, __LINE__);
    }
    ETNode* current = m_nextNode;
    if (0 != current->GetChildCount())
    {
        m_stack.push_back(current->GetChildren());
    }
    m_nextNode = nullptr;
    while (!m_stack.empty())
    {
        // Must be a reference: advancing a copy would leave the stacked iterator in place and
        // return the same child again.
        ETNodeIterator& top = m_stack.back();
        if (top.HasMore())
        {
            m_nextNode = top.GetNext();
            break;
        }
        // The children of this level are used up, so the search goes on with the parent's
        // siblings.
        m_stack.pop_back();
    }
    return current;
}

} // namespace SQLEngine
} // namespace Korva
