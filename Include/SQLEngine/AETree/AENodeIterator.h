// Steps through the children of one algebraic-tree node. A copy iterates on its own; the child
// count is asked again at every step, so a child added meanwhile is still handed out.
#ifndef KORVA_SQLENGINE_AENODEITERATOR_H
#define KORVA_SQLENGINE_AENODEITERATOR_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class AENode;

class AENodeIterator
{
public:
    // Starts before the first child; a null node is an invalid argument.
    explicit AENodeIterator(AENode* in_node);

    // True while the next index is below the node's child count.
    bool HasMore() const;

    // The next child (null when that child place is empty); raises "InvalidOperation" past the end.
    AENode* GetNext();

    // The node whose children are walked.
    AENode* GetNode() const { return m_node; }

private:
    korva_uint32 m_index;
    AENode* m_node;
};

} // namespace SQLEngine
} // namespace Korva

#endif
