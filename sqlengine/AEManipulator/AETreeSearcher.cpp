/*
 * Searches a tree with an AETreeWalker, by node kind or by equivalence; a hit is a pointer into
 * the walked tree, not a copy, so it stays valid only while that node exists.
 */
#include "sqlengine/AEManipulator/AETreeSearcher.h"

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AETreeWalker.h"

namespace Korva
{
namespace SQLEngine
{
AENode* AETreeSearcher::FindSubTreeOfType(AENode* in_root, AENodeType in_type)
{
    AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (in_type == node->GetNodeType())
        {
            return node;
        }
    }
    return nullptr;
}

bool AETreeSearcher::FindNodeTypeInTree(AENodeType in_type, AENode* in_root)
{
    return nullptr != FindSubTreeOfType(in_root, in_type);
}

AENode* AETreeSearcher::FindSubtree(AENode* in_root, const AENode* in_node)
{
    AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        // The sought node is the one asked, so in_node must not be null.
        if (in_node->IsEquivalent(node))
        {
            return node;
        }
    }
    return nullptr;
}

} // namespace SQLEngine
} // namespace Korva
