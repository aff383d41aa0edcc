// Walks an algebraic tree in pre-order with an explicit stack of child iterators, so a deep tree
// costs one small entry per level and never the call stack. Null children are passed over.
#ifndef KORVA_SQLENGINE_AETREEWALKER_H
#define KORVA_SQLENGINE_AETREEWALKER_H

#include "SQLEngine/AETree/AENodeIterator.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AETreeWalker
{
public:
    // The root comes first; a null root is an invalid argument.
    explicit AETreeWalker(AENode* in_root);

    // True while a node is left.
    bool HasMore() const { return nullptr != m_nextNode; }

    // The node GetNext returns next, or null when the walk is over.
    AENode* PeekNext() const { return m_nextNode; }

    // The next node in pre-order; raises "InvalidOperation" when the walk is over.
    AENode* GetNext();

    // Leaves out the descendants of the node GetNext returned last.
    void SkipCurSubTree();

    // The depth below the root of the node GetNext returns next (the root is at 0).
    korva_uint32 GetNextLevel() const;

private:
    // Takes the next non-null child from the innermost iterator that has one.
    void FindNext();

    std::vector<AENodeIterator> m_stack;
    AENode* m_curNode;
    AENode* m_nextNode;

    // True while the iterator over the current node's children, pushed by the last GetNext, is
    // still on top of the stack.
    bool m_curChildrenOnTop;
};

} // namespace SQLEngine
} // namespace Korva

#endif
