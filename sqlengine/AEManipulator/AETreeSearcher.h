// Searches of an algebraic tree in pre-order (the root first, children in order).
#ifndef KORVA_SQLENGINE_AETREESEARCHER_H
#define KORVA_SQLENGINE_AETREESEARCHER_H

#include "SQLEngine/AETree/AENodeType.h"

namespace Korva
{
namespace SQLEngine
{
class AENode;

class AETreeSearcher
{
public:
    AETreeSearcher() = delete;

    // The first node of kind in_type, or null; a null root raises "InvalidArgument".
    static AENode* FindSubTreeOfType(AENode* in_root, AENodeType in_type);

    // Whether a node of kind in_type is in the tree.
    static bool FindNodeTypeInTree(AENodeType in_type, AENode* in_root);

    // The first node equivalent to in_node, or null.
    static AENode* FindSubtree(AENode* in_root, const AENode* in_node);
};

} // namespace SQLEngine
} // namespace Korva

#endif
