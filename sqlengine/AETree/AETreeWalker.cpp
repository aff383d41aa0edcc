#include "SQLEngine/AETree/AETreeWalker.h"

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/AETreeWalker";
}

AETreeWalker::AETreeWalker(AENode* in_root)
    : m_curNode(nullptr), m_nextNode(in_root), m_curChildrenOnTop(false)
{
    if (nullptr == in_root)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
}

AENode* AETreeWalker::GetNext()
{
    if (nullptr == m_nextNode)
    {
        PSThrow::InvalidOperation("GetNext", SOURCE_PATH, __LINE__);
    }
    m_curNode = m_nextNode;
    m_curChildrenOnTop = false;
    if (0 != m_curNode->GetChildCount())
    {
        m_stack.push_back(m_curNode->GetChildren());
        std::size_t depth = m_stack.size();
        FindNext();
        // Finding the next node only pops, so the pushed iterator is on top while the depth holds.
        m_curChildrenOnTop = (m_stack.size() == depth);
    }
    else
    {
        FindNext();
    }
    return m_curNode;
}

void AETreeWalker::SkipCurSubTree()
{
    if (nullptr == m_curNode)
    {
        PSThrow::InvalidOperation("SkipCurSubTree", SOURCE_PATH, __LINE__);
    }
    if (!m_curChildrenOnTop)
    {
        // A leaf, a node whose children were all empty places, or a skip already done.
        return;
    }
    // The next node came from the popped iterator: it is a child of the current node, whatever
    // its parent link says (a shared value expression names only its last attacher).
    m_stack.pop_back();
    m_curChildrenOnTop = false;
    FindNext();
}

korva_uint32 AETreeWalker::GetNextLevel() const
{
    if (nullptr == m_nextNode)
    {
        PSThrow::InvalidOperation("GetNextLevel", SOURCE_PATH, __LINE__);
    }
    return static_cast<korva_uint32>(m_stack.size());
}

void AETreeWalker::FindNext()
{
    m_nextNode = nullptr;
    while (!m_stack.empty())
    {
        AENodeIterator& top = m_stack.back();
        while (top.HasMore())
        {
            AENode* child = top.GetNext();
            if (nullptr != child)
            {
                m_nextNode = child;
                return;
            }
        }
        m_stack.pop_back();
    }
}

} // namespace SQLEngine
} // namespace Korva
