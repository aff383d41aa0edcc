// Steps through the children of one parse node. A copy iterates on its own; the child count is
// asked again at every step, so a child appended meanwhile is still handed out.
#ifndef KORVA_SQLENGINE_PSNODEITERATOR_H
#define KORVA_SQLENGINE_PSNODEITERATOR_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class PSParseNode;

class PSNodeIterator
{
public:
    // Starts before the first child; a null node is an invalid argument.
    explicit PSNodeIterator(PSParseNode* in_node);

    ~PSNodeIterator() {}

    // True while a further child exists.
    bool HasMore() const;

    // The next child; raises "InvalidOperation" when there is none.
    PSParseNode* GetNext();

private:
    korva_uint32 m_position;
    PSParseNode* m_node;
};

} // namespace SQLEngine
} // namespace Korva

#endif
