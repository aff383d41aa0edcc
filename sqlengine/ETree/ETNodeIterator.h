// Steps through the children of one execution-tree node; the child count is asked anew at every
// step.
#ifndef KORVA_SQLENGINE_ETNODEITERATOR_H
#define KORVA_SQLENGINE_ETNODEITERATOR_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class ETNode;

class ETNodeIterator
{
public:
    // Starts before the first child; a null node raises "InvalidArgument".
    explicit ETNodeIterator(ETNode* in_node);

    // True while the next index is below the node's child count.
    bool HasMore() const;

    // The next child; raises "InvalidOperation" past the end.
    ETNode* GetNext();

private:
    korva_uint32 m_index;
    ETNode* m_node;
};

} // namespace SQLEngine
} // namespace Korva

#endif
