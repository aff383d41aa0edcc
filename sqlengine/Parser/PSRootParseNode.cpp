#include "SQLEngine/Parser/PSRootParseNode.h"

#include "SQLEngine/Parser/PSParseNode.h"

#include <algorithm>

namespace Korva
{
namespace SQLEngine
{
PSRootParseNode::PSRootParseNode() : m_root(nullptr), m_collection(nullptr) {}

PSRootParseNode::~PSRootParseNode()
{
    m_root = nullptr;
    if (nullptr == m_collection)
    {
        return;
    }
    for (PSParseNode* node : *m_collection)
    {
        delete node;
    }
    delete m_collection;
}

void PSRootParseNode::SetParseNodeCollection(std::vector<PSParseNode*>* in_collection)
{
    if (in_collection == m_collection)
    {
        return;
    }
    if (nullptr != m_collection)
    {
        for (PSParseNode* node : *m_collection)
        {
            delete node;
        }
        delete m_collection;
    }
    m_collection = in_collection;
}

void PSRootParseNode::AddParseNode(PSParseNode* in_node)
{
    if (nullptr == m_collection)
    {
        m_collection = new std::vector<PSParseNode*>();
    }
    m_collection->push_back(in_node);
}

void PSRootParseNode::RemoveParseNode(PSParseNode* in_node)
{
    if ((nullptr == in_node) || (nullptr == m_collection))
    {
        return;
    }
    std::vector<PSParseNode*>::iterator slot = std::find(m_collection->begin(), m_collection->end(), in_node);
    if (m_collection->end() == slot)
    {
        return;
    }
    delete *slot;
    *slot = nullptr;
}

} // namespace SQLEngine
} // namespace Korva
