// Walks an execution tree in pre-order with a stack of child iterators and reports the depth of
// each node. A value node shared by two parents is visited under each.
#ifndef KORVA_SQLENGINE_ETTREEWALKER_H
#define KORVA_SQLENGINE_ETTREEWALKER_H

#include "sqlengine/ETree/ETNodeIterator.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ETTreeWalker
{
public:
    // The root comes first; a null root raises "InvalidArgument".
    explicit ETTreeWalker(ETNode* in_root);

    bool HasMore() const { return nullptr != m_nextNode; }

    // The depth of the node GetNext returns next (the root is at 0); "InvalidOperation" past the end.
    korva_uint32 GetNextLevel() const;

    // The next node in pre-order; "InvalidOperation" past the end.
    ETNode* GetNext();

private:
    std::vector<ETNodeIterator> m_stack;
    ETNode* m_nextNode;
};

} // namespace SQLEngine
} // namespace Korva

#endif
