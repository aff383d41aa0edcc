#include "sqlengine/Parser/PSTreeWalker.h"

#include "SQLEngine/Parser/PSParseNode.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const CLASS_NAME = "PSTreeWalker";
}

PSTreeWalker::PSTreeWalker(PSParseNode* in_startNode) : m_nextNode(in_startNode), m_childrenPushed(false)
{
    if (nullptr == in_startNode)
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
}

PSParseNode* PSTreeWalker::GetNext()
{
    if (nullptr == m_nextNode)
    {
        PSThrow::InvalidOperation("GetNext", CLASS_NAME, __LINE__);
    }
    PSParseNode* node = m_nextNode;
    m_childrenPushed = (0 != node->GetChildCount());
    if (m_childrenPushed)
    {
        m_stack.push_back(node->GetChildren());
    }
    Advance();
    return node;
}

korva_uint32 PSTreeWalker::GetNextLevel() const
{
    if (nullptr == m_nextNode)
    {
        PSThrow::InvalidOperation("GetNextLevel", CLASS_NAME, __LINE__);
    }
    return static_cast<korva_uint32>(m_stack.size());
}

PSParseNode* PSTreeWalker::SkipSubTree()
{
    if (m_childrenPushed)
    {
        m_stack.pop_back();
        m_childrenPushed = false;
        Advance();
    }
    return m_nextNode;
}

void PSTreeWalker::Advance()
{
    m_nextNode = nullptr;
    while (!m_stack.empty())
    {
        if (m_stack.back().HasMore())
        {
            m_nextNode = m_stack.back().GetNext();
            return;
        }
        m_stack.pop_back();
    }
}

} // namespace SQLEngine
} // namespace Korva
