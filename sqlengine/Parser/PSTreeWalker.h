// Walks a parse subtree in pre-order with an explicit stack of child iterators, so a deep tree
// costs one small entry per level and never the call stack.
#ifndef KORVA_SQLENGINE_PSTREEWALKER_H
#define KORVA_SQLENGINE_PSTREEWALKER_H

#include "sqlengine/Parser/PSNodeIterator.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class PSTreeWalker
{
public:
    // The start node comes first; a null node is an invalid argument.
    explicit PSTreeWalker(PSParseNode* in_startNode);

    ~PSTreeWalker() {}

    // True while a node is left.
    bool HasMore() const { return nullptr != m_nextNode; }

    // The next node in pre-order; raises "InvalidOperation" when the walk is over.
    PSParseNode* GetNext();

    // The depth below the start node of the node GetNext returns next.
    korva_uint32 GetNextLevel() const;

    // Drops the rest of the subtree below the node returned last; returns the new next node.
    PSParseNode* SkipSubTree();

private:
    // Takes the next node from the innermost iterator that has one.
    void Advance();

    std::vector<PSNodeIterator> m_stack;
    PSParseNode* m_nextNode;
    bool m_childrenPushed;
};

} // namespace SQLEngine
} // namespace Korva

#endif
