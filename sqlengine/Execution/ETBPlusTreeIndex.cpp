/*
 * Builds an ordered index from keys to 32-bit rows and walks it in key order. Insert turns the key
 * into a probe, tries the end of the last leaf and otherwise descends from the root; a split hands
 * its new sibling to the caller, which links it in or grows a new root. Seek descends the same way
 * and leaves a cursor from which Next follows the leaf links. SetKeyComparator has to come before
 * the first Insert, and it empties the index. Insertions don't adjust the cursor, so a seek has to
 * follow them before Next is used.
 */
#include "sqlengine/Execution/ETBPlusTreeIndex.h"

#include "dsi/RowStore/MemoryFileBlock.h"
#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/RowStoreErrors.h"
#include "sqlengine/DSIExtIndexKey.h"
#include "sqlengine/Execution/ETIndexComparator.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Fills the length word of a NULL segment, so that NULL stays distinct from a value of length 0.
const korva_uint32 NULL_LENGTH = 0xFFFFFFFFU;
// A key reference holds the block above these bits and the offset in four-byte units below them.
const korva_uint32 KEY_OFFSET_BITS = 18;
// Eighteen bits of four-byte units address 1 MiB, the size of an ordinary key block; the other 14
// bits number up to 16384 blocks. KEY_OFFSET_BITS and KEY_BLOCK_SIZE therefore have to change
// together.
const korva_uint32 MAX_KEY_BLOCKS = 1U << (32 - KEY_OFFSET_BITS);

korva_uint32 Padded(korva_uint32 in_length)
{
    // Adds three and clears the two low bits: 5 becomes 8, while 8 stays 8.
    return (in_length + 3U) & ~3U;
}

// The bits below in_position.
korva_uint32 BitsBelow(korva_int32 in_position)
{
    // Shifting a 32-bit value by 32 is undefined in C++, so that case is answered apart. Position
    // 3 gives binary 111.
    return (in_position >= 32) ? 0xFFFFFFFFU : ((1U << in_position) - 1U);
}

// A node's block in its pool: its size rounded up to eight bytes.
constexpr size_t SlotSize(size_t in_size)
{
    // Chunks are cut at multiples of this size, so the rounding keeps each node's 64-bit fields
    // and pointers on eight-byte boundaries within the chunk.
    return ((in_size + 7U) / 8U) * 8U;
}
} // namespace

ETBPlusTreeIndex::ETBPlusTreeIndex()
    : m_isDigestKey(false), m_root(nullptr), m_lastLeaf(nullptr), m_leavesLeft(0), m_innersLeft(0),
      m_rowBlocksUsed(0), m_keyOffset(0), m_cursorLeaf(nullptr), m_cursorKey(0), m_cursorBlock(0),
      m_cursorSlot(0)
{
}

ETBPlusTreeIndex::~ETBPlusTreeIndex()
{
    Clear();
}

// Frees the blocks without destroying nodes one by one, since nodes are plain fields that own
// nothing. Pointers into the blocks are reset with them, and so are the counters: a leftover
// m_leavesLeft would make NewNode read the back of an empty chunk list. The comparator is kept.
void ETBPlusTreeIndex::Clear()
{
    for (std::vector<Block>* blocks : {&m_leafChunks, &m_innerChunks, &m_rowChunks, &m_keyBlocks})
    {
        for (Block& block : *blocks)
        {
            ReleaseBlock(block);
        }
        blocks->clear();
    }
    m_root = nullptr;
    m_lastLeaf = nullptr;
    m_leavesLeft = 0;
    m_innersLeft = 0;
    m_rowBlocksUsed = 0;
    m_keyOffset = 0;
    m_cursorLeaf = nullptr;
    m_cursorBlock = 0;
}

// One of m_charged and m_uncharged owns the returned block's memory, and m_bytes points into
// whichever it is. The budget is tried first; heap memory is the fallback where the manager can
// swap.
ETBPlusTreeIndex::Block ETBPlusTreeIndex::AllocateBlock(korva_uint32 in_size)
{
    DSI::MemoryManager* manager = DSI::MemoryManager::GetInstance();
    Block block;
    block.m_size = in_size;
    block.m_charged = manager->AllocateBlock(in_size);
    if (nullptr != block.m_charged)
    {
        block.m_bytes = reinterpret_cast<unsigned char*>(block.m_charged->GetBuffer());
        return block;
    }
    if (!manager->CanSwap())
    {
        // Memory only: the budget is the limit.
        DSI::ThrowRowStoreError("DSIMemAllocErr");
    }
    // The index stays in memory; past the budget the tables around it swap instead.
    block.m_uncharged.reset(new unsigned char[in_size]);
    block.m_bytes = block.m_uncharged.get();
    return block;
}

// m_charged is a plain pointer, so its buffer has to be handed back explicitly, while the heap
// fallback is freed by its owner. Both are cleared, so releasing a block twice does nothing more.
void ETBPlusTreeIndex::ReleaseBlock(Block& io_block)
{
    if (nullptr != io_block.m_charged)
    {
        DSI::MemoryManager::GetInstance()->ReleaseBlock(io_block.m_charged);
        io_block.m_charged = nullptr;
    }
    io_block.m_uncharged.reset();
    io_block.m_bytes = nullptr;
}

// Counts whole blocks, their free space included, charged or not. One short key with stored bytes
// and a single row gives 262144 + 1048576 = 1310720.
korva_uint64 ETBPlusTreeIndex::GetBytesHeld() const
{
    korva_uint64 bytes = 0;
    for (const std::vector<Block>* blocks : {&m_leafChunks, &m_innerChunks, &m_rowChunks, &m_keyBlocks})
    {
        for (const Block& block : *blocks)
        {
            bytes += block.m_size;
        }
    }
    return bytes;
}

void* ETBPlusTreeIndex::NewNode(std::vector<Block>& io_chunks, korva_uint32& io_left, size_t in_size)
{
    // With eight-byte pointers a leaf takes 400 bytes, so a chunk holds 655 of them and its last
    // 144 bytes stay unused.
    const korva_uint32 perChunk = static_cast<korva_uint32>(CHUNK_SIZE / in_size);
    if (0 == io_left)
    {
        io_chunks.push_back(AllocateBlock(CHUNK_SIZE));
        io_left = perChunk;
    }
    // Nodes are handed out from the front: with 655 leaves per chunk and 653 left, the next is at
    // byte 2 * 400 = 800. This needs io_left to belong to io_chunks and in_size to stay the same
    // for a pool.
    void* node = io_chunks.back().m_bytes + static_cast<size_t>(perChunk - io_left) * in_size;
    --io_left;
    return node;
}

ETBPlusTreeIndex::LeafNode* ETBPlusTreeIndex::NewLeaf()
{
    // The entry arrays are left uninitialised, so only positions below m_count may be read.
    LeafNode* leaf = new (NewNode(m_leafChunks, m_leavesLeft, SlotSize(sizeof(LeafNode)))) LeafNode;
    leaf->m_count = 0;
    leaf->m_isLeaf = true;
    leaf->m_moreRows = 0;
    leaf->m_next = nullptr;
    return leaf;
}

ETBPlusTreeIndex::InnerNode* ETBPlusTreeIndex::NewInner()
{
    InnerNode* inner = new (NewNode(m_innerChunks, m_innersLeft, SlotSize(sizeof(InnerNode)))) InnerNode;
    inner->m_count = 0;
    inner->m_isLeaf = false;
    inner->m_moreRows = 0;
    return inner;
}

korva_uint32 ETBPlusTreeIndex::NewRowBlock()
{
    if (m_rowChunks.empty() || (m_rowBlocksUsed == BLOCKS_PER_CHUNK))
    {
        // A chunk holds 8192 row blocks of 32 bytes; stopping at 524287 chunks keeps the
        // references computed below within 32 bits.
        if (m_rowChunks.size() >= 0xFFFFFFFFULL / BLOCKS_PER_CHUNK)
        {
            DSI::ThrowRowStoreError("DSIMemAllocErr");
        }
        m_rowChunks.push_back(AllocateBlock(CHUNK_SIZE));
        // Reference 0 means none: the first chunk's first block is never handed out.
        m_rowBlocksUsed = (1 == m_rowChunks.size()) ? 1 : 0;
    }
    // The second chunk's first block gets 1 * 8192 + 0 = 8192. RowBlockAt undoes this with a
    // division and a remainder.
    const korva_uint32 reference =
        static_cast<korva_uint32>(m_rowChunks.size() - 1) * BLOCKS_PER_CHUNK + m_rowBlocksUsed;
    ++m_rowBlocksUsed;
    return reference;
}

// Appends at the chain's last block, which the leaf refers to directly, so the chain is not
// walked. The second row of a key turns its slot from a row into a block reference, and the bit in
// m_moreRows tells which of the two the slot holds. A row inserted twice under a key is kept
// twice.
void ETBPlusTreeIndex::AppendRow(LeafNode* io_leaf, korva_int32 in_position, korva_uint32 in_row)
{
    const korva_uint32 bit = 1U << in_position;
    if (0 == (io_leaf->m_moreRows & bit))
    {
        const korva_uint32 reference = NewRowBlock();
        RowBlock& block = RowBlockAt(reference);
        // A chain of one block links to itself, so its first block is found through its last just
        // as in a longer chain.
        block.m_next = reference;
        block.m_count = 2;
        // The first row has to be copied out before its slot is overwritten with the reference.
        block.m_rows[0] = io_leaf->m_rows[in_position];
        block.m_rows[1] = in_row;
        io_leaf->m_rows[in_position] = reference;
        io_leaf->m_moreRows |= bit;
        return;
    }
    RowBlock& last = RowBlockAt(io_leaf->m_rows[in_position]);
    if (last.m_count < ROWS_PER_BLOCK)
    {
        last.m_rows[last.m_count++] = in_row;
        return;
    }
    const korva_uint32 reference = NewRowBlock();
    // NewRowBlock may have added a chunk, but blocks never move.
    RowBlock& added = RowBlockAt(reference);
    RowBlock& before = RowBlockAt(io_leaf->m_rows[in_position]);
    // The new block takes over the link to the first one before the old last block is pointed at
    // it. When the seventh row adds B after a single block A, A links to B, B links back to A, and
    // the leaf refers to B.
    added.m_next = before.m_next;
    added.m_count = 1;
    added.m_rows[0] = in_row;
    before.m_next = reference;
    io_leaf->m_rows[in_position] = reference;
}

void ETBPlusTreeIndex::SetKeyComparator(Support::AutoPtr<ETIndexComparator> in_comparator)
{
    // The stored digests and the order of the keys come from the previous comparator, so they
    // can't be used with another.
    Clear();
    m_comparator.reset(in_comparator.Detach());
    // A null comparator is accepted here, but MakeProbe then refuses keys until one is set.
    const ETKeyPrefix::Kind kind =
        (nullptr == m_comparator) ? ETKeyPrefix::NONE : m_comparator->GetPrefixKind();
    // An integer's digest is the value itself, in its order.
    m_isDigestKey = (nullptr != m_comparator) && (1 == m_comparator->GetCellComparatorCount()) &&
                    (ETKeyPrefix::SIGNED_8 <= kind) && (ETKeyPrefix::UNSIGNED_64 >= kind);
}

void ETBPlusTreeIndex::OnFinishedInsertion() {}

// The upper 14 bits choose the block and the lower 18, times four, the byte in it: reference
// 524298 is block 2, byte 40. Only references from StoreKey may be passed; the 0 and 1 held for
// digest keys are flags, not places.
const unsigned char* ETBPlusTreeIndex::KeyBytes(korva_uint32 in_key) const
{
    return m_keyBlocks[in_key >> KEY_OFFSET_BITS].m_bytes +
           (static_cast<korva_uint64>(in_key & ((1U << KEY_OFFSET_BITS) - 1)) << 2);
}

// Measures the key first, so that it can be placed whole in one block, and then writes it. A
// five-byte value followed by a NULL takes 4 + 8 + 4 = 16 bytes.
korva_uint32 ETBPlusTreeIndex::StoreKey(const DSIExtIndexKey& in_key)
{
    const korva_uint32 count = in_key.GetSegmentCount();
    korva_uint64 size = 0;
    for (korva_uint32 i = 0; i < count; ++i)
    {
        const DSIExtIndexKey::Segment& segment = in_key.GetSegment(i);
        size += sizeof(korva_uint32) + ((nullptr == segment.first) ? 0 : Padded(segment.second));
    }
    // The total is added up in 64 bits and refused here when it would not fit the 32-bit casts
    // below.
    if (size > NULL_LENGTH - 3U)
    {
        DSI::ThrowRowStoreError("DSIMemAllocErr");
    }
    // A key is not spread over two blocks, so the end of a block that is too short for it stays
    // unused.
    if (m_keyBlocks.empty() || (m_keyOffset + size > m_keyBlocks.back().m_size))
    {
        if (m_keyBlocks.size() >= MAX_KEY_BLOCKS)
        {
            DSI::ThrowRowStoreError("DSIMemAllocErr");
        }
        // A key longer than a block gets a block of its own.
        m_keyBlocks.push_back(
            AllocateBlock(std::max<korva_uint32>(KEY_BLOCK_SIZE, static_cast<korva_uint32>(size))));
        m_keyOffset = 0;
    }
    // Packed keys are multiples of four bytes long, so m_keyOffset is one too and the shift loses
    // nothing.
    const korva_uint32 reference =
        (static_cast<korva_uint32>(m_keyBlocks.size() - 1) << KEY_OFFSET_BITS) | (m_keyOffset >> 2);
    unsigned char* out = m_keyBlocks.back().m_bytes + m_keyOffset;
    for (korva_uint32 i = 0; i < count; ++i)
    {
        const DSIExtIndexKey::Segment& segment = in_key.GetSegment(i);
        const korva_uint32 length = (nullptr == segment.first) ? NULL_LENGTH : segment.second;
        std::memcpy(out, &length, sizeof(length));
        out += sizeof(length);
        if (nullptr != segment.first)
        {
            std::memcpy(out, segment.first, segment.second);
            // The padding bytes are stepped over, not written; Compare passes on the true length
            // and skips them as well.
            out += Padded(segment.second);
        }
    }
    m_keyOffset += static_cast<korva_uint32>(size);
    return reference;
}

// Takes the digest once, so a descent needn't do so at each comparison. The probe only points to
// in_key, which has to outlive it. m_isNull looks at the first segment alone, because it is read
// only for digest keys, which have just one.
ETBPlusTreeIndex::Probe ETBPlusTreeIndex::MakeProbe(const DSIExtIndexKey& in_key) const
{
    // Compare reads one segment per cell comparator, so a key with another number of segments has
    // to be stopped here.
    if ((nullptr == m_comparator) || (in_key.GetSegmentCount() != m_comparator->GetCellComparatorCount()))
    {
        ThrowETInvalidArgument("ETBPlusTreeIndex", __LINE__);
    }
    return Probe{&in_key, m_comparator->GetPrefix(&in_key),
                 (0 == in_key.GetSegmentCount()) || (nullptr == in_key.GetSegment(0).first)};
}

korva_int32 ETBPlusTreeIndex::Compare(const Probe& in_probe, korva_uint64 in_prefix,
                                      korva_uint32 in_key) const
{
    if (m_isDigestKey)
    {
        // The flag is compared before the digest, so that NULL and a value stay apart even if
        // their digests are equal.
        const korva_uint32 key = in_probe.m_isNull ? 0 : 1;
        if (key != in_key)
        {
            return (key < in_key) ? -1 : 1;
        }
        return (in_probe.m_prefix == in_prefix) ? 0 : ((in_probe.m_prefix < in_prefix) ? -1 : 1);
    }
    if (in_probe.m_prefix != in_prefix)
    {
        return (in_probe.m_prefix < in_prefix) ? -1 : 1;
    }
    // Equal digests don't prove equal keys, so the segments are now compared in turn until one
    // decides.
    const unsigned char* stored = KeyBytes(in_key);
    const korva_uint32 count = m_comparator->GetCellComparatorCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        const DSIExtIndexKey::Segment& segment = in_probe.m_key->GetSegment(i);
        korva_uint32 length = 0;
        std::memcpy(&length, stored, sizeof(length));
        stored += sizeof(length);
        const bool isNull = (NULL_LENGTH == length);
        if ((nullptr == segment.first) || isNull)
        {
            if ((nullptr == segment.first) != isNull)
            {
                return (nullptr == segment.first) ? -1 : 1;
            }
            // Two NULLs count as equal, so keys that are NULL in the same segments can share an
            // entry. A NULL has no bytes after its length word, hence nothing more to step over.
            continue;
        }
        const korva_int32 order =
            m_comparator->CompareValues(i, segment.first, segment.second, stored, length);
        if (0 != order)
        {
            return order;
        }
        stored += Padded(length);
    }
    return 0;
}

// Signed bounds throughout: hi may fall below lo (to -1) without wrapping.
korva_int32 ETBPlusTreeIndex::LeafFindKeyIndex(const LeafNode* in_leaf, const Probe& in_probe,
                                               bool& out_found) const
{
    out_found = false;
    if (0 == in_leaf->m_count)
    {
        return 0;
    }
    // Among 10, 20, 30 and 40, a probe of 25 passes 20 (lo = 2), falls below 30 (hi = 1) and ends
    // the loop; comparing with 30 again gives position 2. The comparison after the loop is needed
    // because the loop can end with lo untested.
    korva_int32 lo = 0;
    korva_int32 hi = in_leaf->m_count - 1;
    while (lo < hi)
    {
        const korva_int32 mid = lo + (hi - lo) / 2;
        const korva_int32 c = Compare(in_probe, in_leaf->m_prefixes[mid], in_leaf->m_keys[mid]);
        if (c < 0)
        {
            hi = mid - 1;
        }
        else if (0 == c)
        {
            out_found = true;
            return mid;
        }
        else
        {
            lo = mid + 1;
        }
    }
    const korva_int32 c = Compare(in_probe, in_leaf->m_prefixes[lo], in_leaf->m_keys[lo]);
    if (0 == c)
    {
        out_found = true;
        return lo;
    }
    // The result equals m_count when the key is above the whole leaf, so it isn't always an
    // existing entry.
    return (c > 0) ? lo + 1 : lo;
}

// A half-open search [lo, hi) over the separators for the first one above the key.
korva_int32 ETBPlusTreeIndex::InnerFindChildIndex(const InnerNode* in_node, const Probe& in_probe) const
{
    // An equal separator sends the probe right, as it is itself the first key under the child
    // after it. With separators 20 and 40, a probe of 20 ends at child 1 and one of 45 at child 2,
    // the last.
    korva_int32 lo = 0;
    korva_int32 hi = in_node->m_count - 1;
    while (lo < hi)
    {
        const korva_int32 mid = lo + (hi - lo) / 2;
        if (Compare(in_probe, in_node->m_separatorPrefixes[mid], in_node->m_separators[mid]) < 0)
        {
            hi = mid;
        }
        else
        {
            lo = mid + 1;
        }
    }
    return lo;
}

// A separator shares the key reference of the leaf entry and copies no bytes, which works because
// key blocks stay until Clear. The node must not be empty, and callers ask only once the new key
// is in place, since it may have become the smallest.
void ETBPlusTreeIndex::NodeGetSplitKey(const Node* in_node, korva_uint64& out_prefix, korva_uint32& out_key)
{
    const Node* node = in_node;
    while (!node->m_isLeaf)
    {
        node = static_cast<const InnerNode*>(node)->m_children[0];
    }
    out_prefix = static_cast<const LeafNode*>(node)->m_prefixes[0];
    out_key = static_cast<const LeafNode*>(node)->m_keys[0];
}

void ETBPlusTreeIndex::LeafInsertAt(LeafNode* io_leaf, korva_int32 in_position, const Probe& in_probe,
                                    korva_uint32 in_row)
{
    // Storing the key can fail, so it is done before any entry of the leaf is moved.
    const korva_uint32 key = m_isDigestKey ? (in_probe.m_isNull ? 0 : 1) : StoreKey(*in_probe.m_key);
    const korva_int32 moved = io_leaf->m_count - in_position;
    if (0 < moved)
    {
        std::memmove(&io_leaf->m_prefixes[in_position + 1], &io_leaf->m_prefixes[in_position],
                     moved * sizeof(korva_uint64));
        std::memmove(&io_leaf->m_keys[in_position + 1], &io_leaf->m_keys[in_position],
                     moved * sizeof(korva_uint32));
        std::memmove(&io_leaf->m_rows[in_position + 1], &io_leaf->m_rows[in_position],
                     moved * sizeof(korva_uint32));
    }
    // Bits at and above the position move up with their entries, and the new entry's bit is left
    // clear: binary 1010 with an insertion at 2 becomes 10010.
    const korva_uint32 below = io_leaf->m_moreRows & BitsBelow(in_position);
    io_leaf->m_moreRows = below | ((io_leaf->m_moreRows & ~below) << 1);
    io_leaf->m_prefixes[in_position] = in_probe.m_prefix;
    io_leaf->m_keys[in_position] = key;
    io_leaf->m_rows[in_position] = in_row;
    ++io_leaf->m_count;
}

// The child at position p goes with separator p - 1, so in_position must be at least 1, and the
// node must have room. Putting D at 2 among children A, B, C with separators b, c gives A, B, D, C
// with b, d, c. Both loops run from the end down, so nothing is overwritten before it is copied.
void ETBPlusTreeIndex::InnerInsertChildAt(InnerNode* io_node, korva_int32 in_position, Node* in_child,
                                          korva_uint64 in_separatorPrefix, korva_uint32 in_separator)
{
    for (korva_int32 i = io_node->m_count; i > in_position; --i)
    {
        io_node->m_children[i] = io_node->m_children[i - 1];
    }
    for (korva_int32 i = io_node->m_count - 1; i > in_position - 1; --i)
    {
        io_node->m_separators[i] = io_node->m_separators[i - 1];
        io_node->m_separatorPrefixes[i] = io_node->m_separatorPrefixes[i - 1];
    }
    io_node->m_children[in_position] = in_child;
    io_node->m_separators[in_position - 1] = in_separator;
    io_node->m_separatorPrefixes[in_position - 1] = in_separatorPrefix;
    ++io_node->m_count;
}

ETBPlusTreeIndex::InsertResult ETBPlusTreeIndex::InsertionLeafNode(LeafNode* io_leaf, const Probe& in_probe,
                                                                   korva_uint32 in_row)
{
    bool found = false;
    const korva_int32 position = LeafFindKeyIndex(io_leaf, in_probe, found);
    if (found)
    {
        AppendRow(io_leaf, position, in_row);
        // Another row changes neither the number of entries nor the smallest key, so there is
        // nothing to report upwards.
        return InsertResult{nullptr, false, 0, 0};
    }
    if (io_leaf->m_count < CAPACITY)
    {
        LeafInsertAt(io_leaf, position, in_probe, in_row);
        return InsertResult{nullptr, 0 == position, io_leaf->m_prefixes[0], io_leaf->m_keys[0]};
    }

    const korva_int32 count = io_leaf->m_count;
    // A full leaf of 24 keeps 12 entries and gives 12 away, so the new key finds room on either
    // side.
    korva_int32 keep = count / 2;
    if ((0 != count % 2) && (position >= count / 2))
    {
        ++keep;
    }
    LeafNode* sibling = NewLeaf();
    const korva_int32 moved = count - keep;
    std::memcpy(sibling->m_prefixes, &io_leaf->m_prefixes[keep], moved * sizeof(korva_uint64));
    std::memcpy(sibling->m_keys, &io_leaf->m_keys[keep], moved * sizeof(korva_uint32));
    std::memcpy(sibling->m_rows, &io_leaf->m_rows[keep], moved * sizeof(korva_uint32));
    // The bits follow their entries: with keep at 12, bit 14 becomes bit 2 of the sibling.
    sibling->m_moreRows = io_leaf->m_moreRows >> keep;
    io_leaf->m_moreRows &= BitsBelow(keep);
    sibling->m_count = static_cast<korva_uint16>(moved);
    io_leaf->m_count = static_cast<korva_uint16>(keep);
    sibling->m_next = io_leaf->m_next;
    io_leaf->m_next = sibling;
    // AppendToLastLeaf needs the end of the leaf chain, which is now the sibling.
    if (m_lastLeaf == io_leaf)
    {
        m_lastLeaf = sibling;
    }
    // A key that falls exactly at the cut becomes the sibling's first. That isn't reported as a
    // new first key, because the sibling's separator is read from it afterwards.
    if (position >= keep)
    {
        LeafInsertAt(sibling, position - keep, in_probe, in_row);
        return InsertResult{sibling, false, 0, 0};
    }
    LeafInsertAt(io_leaf, position, in_probe, in_row);
    return InsertResult{sibling, 0 == position, io_leaf->m_prefixes[0], io_leaf->m_keys[0]};
}

ETBPlusTreeIndex::InsertResult ETBPlusTreeIndex::InsertInto(Node* io_node, const Probe& in_probe,
                                                            korva_uint32 in_row)
{
    if (io_node->m_isLeaf)
    {
        return InsertionLeafNode(static_cast<LeafNode*>(io_node), in_probe, in_row);
    }
    return RecursiveInsertionInnerNode(static_cast<InnerNode*>(io_node), in_probe, in_row);
}

// Inserts below first and mends this node on the way back up: first a changed smallest key, then
// the sibling of a child that split.
ETBPlusTreeIndex::InsertResult
ETBPlusTreeIndex::RecursiveInsertionInnerNode(InnerNode* io_node, const Probe& in_probe, korva_uint32 in_row)
{
    const korva_int32 c = InnerFindChildIndex(io_node, in_probe);
    const InsertResult below = InsertInto(io_node->m_children[c], in_probe, in_row);
    InsertResult result{nullptr, false, 0, 0};
    if (below.m_hasNewFirstKey)
    {
        // Separator c - 1 holds the smallest key under child c. The leftmost child has no
        // separator in this node, so its change is passed on to the parent.
        if (c > 0)
        {
            io_node->m_separators[c - 1] = below.m_newFirstKey;
            io_node->m_separatorPrefixes[c - 1] = below.m_newFirstPrefix;
        }
        else
        {
            result.m_hasNewFirstKey = true;
            result.m_newFirstKey = below.m_newFirstKey;
            result.m_newFirstPrefix = below.m_newFirstPrefix;
        }
    }
    if (nullptr == below.m_sibling)
    {
        return result;
    }

    InnerNode* split = nullptr;
    // Room is made before the new child goes in. A full node of 24 children keeps 12 with
    // separators 0 to 10, and the split node takes separators 12 to 22. Separator 11 stood between
    // the halves and isn't copied; the caller gets that key again through NodeGetSplitKey.
    if (io_node->m_count == CAPACITY)
    {
        const korva_int32 count = io_node->m_count;
        korva_int32 keep = count / 2;
        if ((0 != count % 2) && (c + 1 >= count / 2))
        {
            ++keep;
        }
        split = NewInner();
        for (korva_int32 i = keep; i < count; ++i)
        {
            split->m_children[i - keep] = io_node->m_children[i];
        }
        for (korva_int32 i = keep; i < count - 1; ++i)
        {
            split->m_separators[i - keep] = io_node->m_separators[i];
            split->m_separatorPrefixes[i - keep] = io_node->m_separatorPrefixes[i];
        }
        split->m_count = static_cast<korva_uint16>(count - keep);
        io_node->m_count = static_cast<korva_uint16>(keep);
    }
    korva_uint64 separatorPrefix = 0;
    korva_uint32 separator = 0;
    NodeGetSplitKey(below.m_sibling, separatorPrefix, separator);
    // After a split m_count is the reduced count: with 12 kept, c = 11 puts the child at 12 in
    // this node, and c = 15 puts it at 4 in the split one. Without a split c is below m_count, so
    // the null split is not touched.
    if (c < io_node->m_count)
    {
        InnerInsertChildAt(io_node, c + 1, below.m_sibling, separatorPrefix, separator);
    }
    else
    {
        InnerInsertChildAt(split, c - io_node->m_count + 1, below.m_sibling, separatorPrefix, separator);
    }
    result.m_sibling = split;
    return result;
}

void ETBPlusTreeIndex::Insert(const DSIExtIndexKey& in_key, korva_uint32 in_row)
{
    // Made before anything else, so a key that doesn't fit the comparator is refused before a root
    // is created.
    const Probe probe = MakeProbe(in_key);
    if (nullptr == m_root)
    {
        LeafNode* leaf = NewLeaf();
        m_root = leaf;
        m_cursorLeaf = leaf;
        m_lastLeaf = leaf;
    }
    if (AppendToLastLeaf(probe, in_row))
    {
        return;
    }
    const InsertResult result = InsertInto(m_root, probe, in_row);
    if (nullptr == result.m_sibling)
    {
        return;
    }
    // The tree grows taller only here, at the top, which keeps all leaves at the same depth. A new
    // first key reported by the old root needs no action, as no separator stands for the leftmost
    // child.
    InnerNode* root = NewInner();
    root->m_children[0] = m_root;
    root->m_children[1] = result.m_sibling;
    NodeGetSplitKey(result.m_sibling, root->m_separatorPrefixes[0], root->m_separators[0]);
    root->m_count = 2;
    m_root = root;
}

// Decides with one comparison against the last leaf's greatest key. Separators need no change,
// since the leaf's smallest key stays the same. With ascending new keys the 25th takes the descent
// and splits the leaf into 12 and 13; the next 11 are placed here again.
bool ETBPlusTreeIndex::AppendToLastLeaf(const Probe& in_probe, korva_uint32 in_row)
{
    LeafNode* leaf = m_lastLeaf;
    if ((nullptr == leaf) || (0 == leaf->m_count))
    {
        return false;
    }
    const korva_int32 last = leaf->m_count - 1;
    const korva_int32 order = Compare(in_probe, leaf->m_prefixes[last], leaf->m_keys[last]);
    // Tested before the capacity, because another row for the last key needs no free entry even in
    // a full leaf.
    if (0 == order)
    {
        AppendRow(leaf, last, in_row);
        return true;
    }
    // A full leaf splits, which the descent does.
    if ((order < 0) || (leaf->m_count >= CAPACITY))
    {
        return false;
    }
    LeafInsertAt(leaf, leaf->m_count, in_probe, in_row);
    return true;
}

bool ETBPlusTreeIndex::StartAt(LeafNode* in_leaf, korva_int32 in_position, korva_uint32& out_row)
{
    LeafNode* leaf = in_leaf;
    korva_int32 position = in_position;
    // One step along the link is enough: both halves of a split hold entries, and entries are not
    // removed.
    if ((nullptr != leaf) && (position >= leaf->m_count))
    {
        leaf = leaf->m_next;
        position = 0;
    }
    if ((nullptr == leaf) || (0 == leaf->m_count))
    {
        // Clearing the leaf makes later calls of Next return false as well.
        m_cursorLeaf = nullptr;
        return false;
    }
    m_cursorLeaf = leaf;
    m_cursorKey = static_cast<korva_uint16>(position);
    if (0 == (leaf->m_moreRows & (1U << position)))
    {
        out_row = leaf->m_rows[position];
        m_cursorBlock = 0;
        return true;
    }
    // The chain's last block links to its first.
    const korva_uint32 first = RowBlockAt(leaf->m_rows[position]).m_next;
    out_row = RowBlockAt(first).m_rows[0];
    m_cursorBlock = first;
    // Slot 0 has just been given out, so Next goes on with slot 1.
    m_cursorSlot = 1;
    return true;
}

bool ETBPlusTreeIndex::SeekFirst(korva_uint32& out_row)
{
    if (nullptr == m_root)
    {
        return false;
    }
    const Node* node = m_root;
    while (!node->m_isLeaf)
    {
        node = static_cast<const InnerNode*>(node)->m_children[0];
    }
    return StartAt(static_cast<LeafNode*>(const_cast<Node*>(node)), 0, out_row);
}

// The cursor is left on the last entry with no rows pending, so a following Next finds neither
// another entry nor a linked leaf and returns false.
bool ETBPlusTreeIndex::SeekLast(korva_uint32& out_row)
{
    if (nullptr == m_root)
    {
        return false;
    }
    Node* node = m_root;
    while (!node->m_isLeaf)
    {
        InnerNode* inner = static_cast<InnerNode*>(node);
        node = inner->m_children[inner->m_count - 1];
    }
    LeafNode* leaf = static_cast<LeafNode*>(node);
    if (0 == leaf->m_count)
    {
        m_cursorLeaf = nullptr;
        return false;
    }
    m_cursorLeaf = leaf;
    m_cursorKey = static_cast<korva_uint16>(leaf->m_count - 1);
    if (0 == (leaf->m_moreRows & (1U << m_cursorKey)))
    {
        out_row = leaf->m_rows[m_cursorKey];
    }
    else
    {
        // The leaf refers to the chain's last block, so the last filled slot there is the row
        // added most recently.
        const RowBlock& last = RowBlockAt(leaf->m_rows[m_cursorKey]);
        out_row = last.m_rows[last.m_count - 1];
    }
    // No row of the key remains.
    m_cursorBlock = 0;
    return true;
}

bool ETBPlusTreeIndex::SeekFirstNotNull(korva_uint32& out_row)
{
    if (nullptr == m_comparator)
    {
        return false;
    }
    // With several columns, a key such as (NULL, 5) sorts above the all-NULL key and can be the
    // result; only a key that is NULL throughout is passed over.
    const DSIExtIndexKey allNull(new std::vector<DSIExtIndexKey::Segment>(
        m_comparator->GetCellComparatorCount(), DSIExtIndexKey::Segment(nullptr, 0)));
    return Seek(allNull, DSIEXT_SEEK_GREATER, out_row);
}

bool ETBPlusTreeIndex::Seek(const DSIExtIndexKey& in_key, DSIExtSeekType in_seekType, korva_uint32& out_row)
{
    if (nullptr == m_root)
    {
        return false;
    }
    switch (in_seekType)
    {
    case DSIEXT_SEEK_FIRST:
        return SeekFirst(out_row);
    case DSIEXT_SEEK_FIRST_NOT_NULL:
        return SeekFirstNotNull(out_row);
    case DSIEXT_SEEK_LAST:
        return SeekLast(out_row);
    case DSIEXT_SEEK_EQUAL:
    case DSIEXT_SEEK_GREATER:
    case DSIEXT_SEEK_GREATER_OR_EQUAL:
        break;
    default:
        return false;
    }
    const Probe probe = MakeProbe(in_key);
    Node* node = m_root;
    while (!node->m_isLeaf)
    {
        InnerNode* inner = static_cast<InnerNode*>(node);
        node = inner->m_children[InnerFindChildIndex(inner, probe)];
    }
    LeafNode* leaf = static_cast<LeafNode*>(node);
    bool found = false;
    // For an absent key this is the next greater entry, or m_count when that entry is in the next
    // leaf, which StartAt then moves to.
    const korva_int32 position = LeafFindKeyIndex(leaf, probe, found);
    switch (in_seekType)
    {
    case DSIEXT_SEEK_EQUAL:
        if (!found)
        {
            // A missed equality search ends the scan, so Next can't resume an earlier one.
            m_cursorLeaf = nullptr;
            return false;
        }
        return StartAt(leaf, position, out_row);
    case DSIEXT_SEEK_GREATER:
        return StartAt(leaf, found ? position + 1 : position, out_row);
    // Only DSIEXT_SEEK_GREATER_OR_EQUAL arrives here; the first switch has already dealt with the
    // other types.
    default:
        return StartAt(leaf, position, out_row);
    }
}

// Finishes the rows of the current key before going to the next entry. Eight rows lie as six in
// block A and two in B: after the seek gives the first, five calls empty A, the next follows its
// link to B, and once B is used up the cursor moves to the next key.
bool ETBPlusTreeIndex::Next(korva_uint32& out_row)
{
    if ((nullptr == m_root) || (nullptr == m_cursorLeaf) || (m_cursorKey >= m_cursorLeaf->m_count))
    {
        return false;
    }
    if (0 != m_cursorBlock)
    {
        const RowBlock& block = RowBlockAt(m_cursorBlock);
        if (m_cursorSlot < block.m_count)
        {
            out_row = block.m_rows[m_cursorSlot++];
            return true;
        }
        // The last block of the chain is the leaf's; past it the key has no more rows.
        if (m_cursorBlock != m_cursorLeaf->m_rows[m_cursorKey])
        {
            m_cursorBlock = block.m_next;
            const RowBlock& next = RowBlockAt(m_cursorBlock);
            out_row = next.m_rows[0];
            m_cursorSlot = 1;
            return true;
        }
        m_cursorBlock = 0;
    }
    return StartAt(m_cursorLeaf, m_cursorKey + 1, out_row);
}

// Walking down the leftmost children is enough, because all leaves are equally deep.
korva_uint32 ETBPlusTreeIndex::GetHeight() const
{
    korva_uint32 height = 0;
    const Node* node = m_root;
    while (nullptr != node)
    {
        ++height;
        node = node->m_isLeaf ? nullptr : static_cast<const InnerNode*>(node)->m_children[0];
    }
    return height;
}
} // namespace SQLEngine
} // namespace Korva
