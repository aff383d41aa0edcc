// An in-memory B+tree of order 24 over index keys, each key with the rows that carry it; leaves
// are linked so ordered scans after a seek never climb the tree. Each node keeps its keys' digests
// (ETIndexComparator::GetPrefix) beside the key pointers, so that a search reads the keys
// themselves only where digests are equal.
#ifndef KORVA_SQLENGINE_ETBPLUSTREEINDEX_H
#define KORVA_SQLENGINE_ETBPLUSTREEINDEX_H

#include "sqlengine/Execution/ITemporaryIndex.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ETBPlusTreeIndex : public ITemporaryIndex
{
public:
    ETBPlusTreeIndex();
    ~ETBPlusTreeIndex() override;

    void Insert(Support::AutoPtr<DSIExtIndexKey> in_key, korva_uint32 in_row) override;
    bool Next(korva_uint32& out_row) override;

    // Nothing to do for the tree.
    void OnFinishedInsertion() override;

    bool Seek(const DSIExtIndexKey& in_key, DSIExtSeekType in_seekType, korva_uint32& out_row) override;
    void SetKeyComparator(Support::AutoPtr<ETIndexComparator> in_comparator) override;

    // The first row of the first key.
    bool SeekFirst(korva_uint32& out_row);

    // The first row of the first key greater than the all-NULL key.
    bool SeekFirstNotNull(korva_uint32& out_row);

    // The last row of the last key.
    bool SeekLast(korva_uint32& out_row);

    // The number of levels, for tests of the tree's shape; 0 without a root.
    korva_uint32 GetHeight() const;

    static constexpr korva_uint16 CAPACITY = 24;

private:
    struct Node
    {
        explicit Node(bool in_isLeaf) : m_count(0), m_capacity(CAPACITY), m_isLeaf(in_isLeaf) {}
        virtual ~Node() {}

        korva_uint16 m_count;
        korva_uint16 m_capacity;
        bool m_isLeaf;
    };

    struct LeafNode : Node
    {
        LeafNode();
        ~LeafNode() override;

        LeafNode* m_next;
        DSIExtIndexKey* m_keys[CAPACITY];
        std::vector<korva_uint32>* m_rows[CAPACITY];
        korva_uint64 m_prefixes[CAPACITY];
    };

    struct InnerNode : Node
    {
        InnerNode();
        ~InnerNode() override;

        // Separator i is the smallest key under child i + 1; owned by a leaf.
        DSIExtIndexKey* m_separators[CAPACITY - 1];
        Node* m_children[CAPACITY];
        korva_uint64 m_separatorPrefixes[CAPACITY - 1];
    };

    // A key with its digest.
    struct Probe
    {
        const DSIExtIndexKey* m_key;
        korva_uint64 m_prefix;
    };

    // What an insertion below reports upwards.
    struct InsertResult
    {
        Node* m_sibling;
        DSIExtIndexKey* m_newFirstKey;
        korva_uint64 m_newFirstPrefix;
    };

    ETBPlusTreeIndex(const ETBPlusTreeIndex&) = delete;
    ETBPlusTreeIndex& operator=(const ETBPlusTreeIndex&) = delete;

    // The order of a probe and a stored key with its digest: by the digests where they differ.
    korva_int32 Compare(const Probe& in_lhs, const DSIExtIndexKey* in_rhs, korva_uint64 in_rhsPrefix) const;

    // Where the key is or would be inserted in a leaf.
    korva_int32 LeafFindKeyIndex(const LeafNode* in_leaf, const Probe& in_key, bool& out_found) const;

    // The child of an inner node whose range holds the key: the number of separators not above it.
    korva_int32 InnerFindChildIndex(const InnerNode* in_node, const Probe& in_key) const;

    // The first key under the node, and its digest.
    static DSIExtIndexKey* NodeGetSplitKey(Node* in_node, korva_uint64& out_prefix);

    InsertResult InsertionLeafNode(LeafNode* io_leaf, DSIExtIndexKey* in_key, korva_uint64 in_prefix,
                                   korva_uint32 in_row);
    InsertResult RecursiveInsertionInnerNode(InnerNode* io_node, DSIExtIndexKey* in_key,
                                             korva_uint64 in_prefix, korva_uint32 in_row);
    InsertResult InsertInto(Node* io_node, DSIExtIndexKey* in_key, korva_uint64 in_prefix,
                            korva_uint32 in_row);

    static void LeafInsertAt(LeafNode* io_leaf, korva_int32 in_position, DSIExtIndexKey* in_key,
                             korva_uint64 in_prefix, korva_uint32 in_row);
    static void InnerInsertChildAt(InnerNode* io_node, korva_int32 in_position, Node* in_child,
                                   DSIExtIndexKey* in_separator, korva_uint64 in_separatorPrefix);

    // Positions the cursor on a leaf entry and gives its first row; false when there is none.
    bool StartAt(LeafNode* in_leaf, korva_int32 in_position, korva_uint32& out_row);

    // Keys that come in ascending order (a table read in its key's order) go to the end of the last
    // leaf, where a descent from the root would take them: true when this one did, and then the
    // key is the tree's (or deleted, for a key already there).
    bool AppendToLastLeaf(DSIExtIndexKey* in_key, korva_uint64 in_prefix, korva_uint32 in_row);

    std::unique_ptr<Node> m_root;
    std::unique_ptr<ETIndexComparator> m_comparator;
    // The leaf without a next leaf, which holds the greatest keys.
    LeafNode* m_lastLeaf;
    LeafNode* m_cursorLeaf;
    korva_uint16 m_cursorKey;
    korva_uint32 m_cursorRow;
};
} // namespace SQLEngine
} // namespace Korva

#endif
