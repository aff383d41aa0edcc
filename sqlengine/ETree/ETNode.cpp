/*
 * Gives tree nodes their shared defaults; the iterator from GetChildren borrows the node and must
 * not outlive it.
 */
#include "sqlengine/ETree/ETNode.h"

namespace Korva
{
namespace SQLEngine
{
ETNode::~ETNode() {}

bool ETNode::IsRelationalExpr() const
{
    return false;
}

ETNodeIterator ETNode::GetChildren()
{
    return ETNodeIterator(this);
}

ETExpr::~ETExpr() {}

} // namespace SQLEngine
} // namespace Korva
