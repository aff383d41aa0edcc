// An in-memory B+tree of order 24 over index keys, each key with the rows that carry it in the
// order they were inserted; leaves are linked so ordered scans after a seek never climb the tree.
// It is compact: nothing is allocated per key or per row. Nodes come from a pool of fixed-size
// blocks; a node keeps each key's digest (ETIndexComparator::GetPrefix) and a 32-bit reference to
// the key's bytes, packed one after another in blocks of 1 MiB (a one-column integer key is its
// digest and keeps no bytes). A key's first row is kept in its leaf; further rows go to a chain of
// fixed blocks in an arena. All blocks are charged to the row store's budget while it has room.
#ifndef KORVA_SQLENGINE_ETBPLUSTREEINDEX_H
#define KORVA_SQLENGINE_ETBPLUSTREEINDEX_H

#include "sqlengine/Execution/ETKeyPrefix.h"
#include "sqlengine/Execution/ITemporaryIndex.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace DSI
{
class MemoryFileBlock;
}
namespace SQLEngine
{
class ETBPlusTreeIndex : public ITemporaryIndex
{
public:
    ETBPlusTreeIndex();
    ~ETBPlusTreeIndex() override;

    // Copies the key's bytes when the key is new; a key already there gains the row.
    void Insert(const DSIExtIndexKey& in_key, korva_uint32 in_row) override;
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

    // The bytes of the blocks held, for tests of the index's size.
    korva_uint64 GetBytesHeld() const;

    static constexpr korva_uint16 CAPACITY = 24;
    // Node and row blocks are carved from chunks of this size.
    static constexpr korva_uint32 CHUNK_SIZE = 262144;
    static constexpr korva_uint32 KEY_BLOCK_SIZE = 1048576;
    // Rows of one row block in a key's chain (beside its link and count).
    static constexpr korva_uint32 ROWS_PER_BLOCK = 6;

    // A block of memory, charged to the row store's budget when it had room.
    struct Block
    {
        DSI::MemoryFileBlock* m_charged = nullptr;
        std::unique_ptr<unsigned char[]> m_uncharged;
        unsigned char* m_bytes = nullptr;
        korva_uint32 m_size = 0;
    };

private:
    struct Node
    {
        korva_uint16 m_count;
        bool m_isLeaf;
        // Leaves: bit i set when key i has more than one row, its row slot then the chain's last block.
        korva_uint32 m_moreRows;
    };

    struct LeafNode : Node
    {
        LeafNode* m_next;
        korva_uint64 m_prefixes[CAPACITY];
        // Where each key's bytes lie; for a key that is its digest, 1 for a value and 0 for NULL.
        korva_uint32 m_keys[CAPACITY];
        // The key's only row, or the reference of the last block of its chain of rows.
        korva_uint32 m_rows[CAPACITY];
    };

    struct InnerNode : Node
    {
        // Separator i is the smallest key under child i + 1 (the digest and key reference of a
        // leaf's key).
        korva_uint64 m_separatorPrefixes[CAPACITY - 1];
        korva_uint32 m_separators[CAPACITY - 1];
        Node* m_children[CAPACITY];
    };

    // A block of a key's chain of rows: the chain is circular, its last block linking to its first,
    // so that the leaf's one reference (to the last) serves appends and walks alike.
    struct RowBlock
    {
        korva_uint32 m_next;
        korva_uint32 m_count;
        korva_uint32 m_rows[ROWS_PER_BLOCK];
    };

    // A sought key with its digest.
    struct Probe
    {
        const DSIExtIndexKey* m_key;
        korva_uint64 m_prefix;
        bool m_isNull;
    };

    // What an insertion below reports upwards.
    struct InsertResult
    {
        Node* m_sibling;
        bool m_hasNewFirstKey;
        korva_uint64 m_newFirstPrefix;
        korva_uint32 m_newFirstKey;
    };

    ETBPlusTreeIndex(const ETBPlusTreeIndex&) = delete;
    ETBPlusTreeIndex& operator=(const ETBPlusTreeIndex&) = delete;

    static Block AllocateBlock(korva_uint32 in_size);
    static void ReleaseBlock(Block& io_block);

    LeafNode* NewLeaf();
    InnerNode* NewInner();
    // A block of in_size bytes from the pool of the chunks given.
    static void* NewNode(std::vector<Block>& io_chunks, korva_uint32& io_left, size_t in_size);

    RowBlock& RowBlockAt(korva_uint32 in_reference) const
    {
        return reinterpret_cast<RowBlock*>(
            m_rowChunks[in_reference / BLOCKS_PER_CHUNK].m_bytes)[in_reference % BLOCKS_PER_CHUNK];
    }

    // A new row block's reference (never 0).
    korva_uint32 NewRowBlock();

    // Adds a row after the rows of key in_position of the leaf.
    void AppendRow(LeafNode* io_leaf, korva_int32 in_position, korva_uint32 in_row);

    // The packed key of a reference: per segment a 32-bit length (all ones for NULL) and its
    // bytes, padded to four bytes.
    const unsigned char* KeyBytes(korva_uint32 in_key) const;

    // Copies the key's segments into the key blocks; the key's reference.
    korva_uint32 StoreKey(const DSIExtIndexKey& in_key);

    // The order of a sought key and a stored key with its digest: by the digests where they differ.
    korva_int32 Compare(const Probe& in_probe, korva_uint64 in_prefix, korva_uint32 in_key) const;

    Probe MakeProbe(const DSIExtIndexKey& in_key) const;

    // Where the key is or would be inserted in a leaf.
    korva_int32 LeafFindKeyIndex(const LeafNode* in_leaf, const Probe& in_probe, bool& out_found) const;

    // The child of an inner node whose range holds the key: the number of separators not above it.
    korva_int32 InnerFindChildIndex(const InnerNode* in_node, const Probe& in_probe) const;

    // The first key under the node: its digest and reference.
    static void NodeGetSplitKey(const Node* in_node, korva_uint64& out_prefix, korva_uint32& out_key);

    InsertResult InsertionLeafNode(LeafNode* io_leaf, const Probe& in_probe, korva_uint32 in_row);
    InsertResult RecursiveInsertionInnerNode(InnerNode* io_node, const Probe& in_probe, korva_uint32 in_row);
    InsertResult InsertInto(Node* io_node, const Probe& in_probe, korva_uint32 in_row);

    // Stores the probe's key (when it is not its digest) and puts it with its row at the position.
    void LeafInsertAt(LeafNode* io_leaf, korva_int32 in_position, const Probe& in_probe, korva_uint32 in_row);
    static void InnerInsertChildAt(InnerNode* io_node, korva_int32 in_position, Node* in_child,
                                   korva_uint64 in_separatorPrefix, korva_uint32 in_separator);

    // Positions the cursor on a leaf entry (past the leaf's end: the next leaf's first) and gives
    // its first row; false when there is none.
    bool StartAt(LeafNode* in_leaf, korva_int32 in_position, korva_uint32& out_row);

    // Keys that come in ascending order (a table read in its key's order) go to the end of the last
    // leaf, where a descent from the root would take them: true when this one did.
    bool AppendToLastLeaf(const Probe& in_probe, korva_uint32 in_row);

    void Clear();

    static constexpr korva_uint32 BLOCKS_PER_CHUNK = CHUNK_SIZE / sizeof(RowBlock);

    std::unique_ptr<ETIndexComparator> m_comparator;
    // One key column whose digest is the value: no key bytes kept.
    bool m_isDigestKey;
    Node* m_root;
    // The leaf without a next leaf, which holds the greatest keys.
    LeafNode* m_lastLeaf;
    // The pools of leaves and of inner nodes, and the nodes left in each one's last chunk.
    std::vector<Block> m_leafChunks;
    korva_uint32 m_leavesLeft;
    std::vector<Block> m_innerChunks;
    korva_uint32 m_innersLeft;
    std::vector<Block> m_rowChunks;
    // Row blocks used in the last row chunk.
    korva_uint32 m_rowBlocksUsed;
    std::vector<Block> m_keyBlocks;
    // Offset of the free bytes in the last key block.
    korva_uint32 m_keyOffset;
    LeafNode* m_cursorLeaf;
    korva_uint16 m_cursorKey;
    // The row block holding the next row of the current key (0: no more rows of it) and the place
    // in it.
    korva_uint32 m_cursorBlock;
    korva_uint32 m_cursorSlot;
};
} // namespace SQLEngine
} // namespace Korva

#endif
