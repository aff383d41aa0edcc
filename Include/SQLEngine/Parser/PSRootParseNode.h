// The owner of a parse tree: the root node and the collection of every node made for the tree.
// Nodes never delete their children, so the collection deletes each node exactly once.
#ifndef KORVA_SQLENGINE_PSROOTPARSENODE_H
#define KORVA_SQLENGINE_PSROOTPARSENODE_H

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class PSParseNode;

class PSRootParseNode
{
public:
    // No root and no collection.
    PSRootParseNode();

    // Deletes every node of the collection, in collection order, then the collection.
    ~PSRootParseNode();

    PSRootParseNode(const PSRootParseNode&) = delete;
    PSRootParseNode& operator=(const PSRootParseNode&) = delete;

    void SetRootNode(PSParseNode* in_root) { m_root = in_root; }

    PSParseNode* GetRootNode() const { return m_root; }

    // Takes the collection over.
    void SetParseNodeCollection(std::vector<PSParseNode*>* in_collection);

    // Registers one more node, to be deleted with the tree; without a collection one is made.
    void AddParseNode(PSParseNode* in_node);

    // Deletes a registered node and clears its slot; null or an unregistered node changes nothing.
    void RemoveParseNode(PSParseNode* in_node);

private:
    PSParseNode* m_root;
    std::vector<PSParseNode*>* m_collection;
};

} // namespace SQLEngine
} // namespace Korva

#endif
