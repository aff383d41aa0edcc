// The index of an indexed join's table: one entry of 16 bytes per row (the key's digest, the row and
// where its key lies) in blocks of 65,536 entries, sorted by key once the rows are in, and the keys'
// bytes packed one after another in blocks of 1 MiB. A one-column integer key is its digest, so it
// keeps no bytes at all. The blocks are charged to the row store's budget while it has room. An
// index of n rows makes about n / 65,536 allocations instead of several per row, and a seek is a
// binary search whose comparisons the digests decide where they differ.
#ifndef KORVA_SQLENGINE_ETSORTEDKEYINDEX_H
#define KORVA_SQLENGINE_ETSORTEDKEYINDEX_H

#include "sqlengine/DSIExtIndexKey.h"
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
class ETSortedKeyIndex : public ITemporaryIndex
{
public:
    ETSortedKeyIndex();
    ~ETSortedKeyIndex() override;

    // Copies the key; the rows of equal keys come back in the order they were inserted.
    void Insert(const DSIExtIndexKey& in_key, korva_uint32 in_row) override;
    bool Next(korva_uint32& out_row) override;

    // Sorts the entries (nothing to do when the keys came in order); a seek before it does it.
    void OnFinishedInsertion() override;

    bool Seek(const DSIExtIndexKey& in_key, DSIExtSeekType in_seekType, korva_uint32& out_row) override;
    void SetKeyComparator(Support::AutoPtr<ETIndexComparator> in_comparator) override;

    // The first row of the first key.
    bool SeekFirst(korva_uint32& out_row);

    // The first row of the first key greater than the all-NULL key.
    bool SeekFirstNotNull(korva_uint32& out_row);

    // The last row of the last key.
    bool SeekLast(korva_uint32& out_row);

    // The bytes of the blocks held, for tests of the index's size.
    korva_uint64 GetBytesHeld() const;

    static constexpr korva_uint32 ENTRIES_PER_BLOCK = 65536;
    static constexpr korva_uint32 KEY_BLOCK_SIZE = 1048576;

    struct Entry
    {
        korva_uint64 m_prefix;
        korva_uint32 m_row;
        // Where the key's bytes are (block << 18 | offset / 4); for a key that is its digest, 1 for
        // a value and 0 for NULL.
        korva_uint32 m_key;
    };

    // A block of memory, charged to the row store's budget when it had room.
    struct Block
    {
        DSI::MemoryFileBlock* m_charged = nullptr;
        std::unique_ptr<unsigned char[]> m_uncharged;
        unsigned char* m_bytes = nullptr;
        korva_uint32 m_size = 0;
    };

private:
    ETSortedKeyIndex(const ETSortedKeyIndex&) = delete;
    ETSortedKeyIndex& operator=(const ETSortedKeyIndex&) = delete;

    static Block AllocateBlock(korva_uint32 in_size);
    static void ReleaseBlock(Block& io_block);

    Entry& EntryAt(korva_uint64 in_position) const
    {
        return reinterpret_cast<Entry*>(
            m_entryBlocks[in_position / ENTRIES_PER_BLOCK].m_bytes)[in_position % ENTRIES_PER_BLOCK];
    }

    // The packed key of an entry: per segment a 32-bit length (all ones for NULL) and its bytes,
    // padded to four bytes.
    const unsigned char* KeyBytes(const Entry& in_entry) const;

    // Copies the key's segments into the key blocks; the entry's key reference.
    korva_uint32 StoreKey(const DSIExtIndexKey& in_key);

    // Entry order: digest, then the key (NULLs first). Equal keys compare 0.
    korva_int32 CompareEntries(const Entry& in_lhs, const Entry& in_rhs) const;

    // The order of a sought key (with its digest and NULL flag) and an entry.
    korva_int32 CompareProbe(const DSIExtIndexKey& in_key, korva_uint64 in_prefix, bool in_isNull,
                             const Entry& in_entry) const;

    // The first position whose entry is not below the key (in_strict: above it).
    korva_uint64 Bound(const DSIExtIndexKey& in_key, bool in_strict) const;

    // Positions the cursor on in_position; false past the last entry.
    bool StartAt(korva_uint64 in_position, korva_uint32& out_row);

    void Clear();

    std::unique_ptr<ETIndexComparator> m_comparator;
    ETKeyPrefix::Kind m_prefixKind;
    // One key column whose digest is the value: no key bytes kept.
    bool m_isDigestKey;
    bool m_isSorted;
    std::vector<Block> m_entryBlocks;
    std::vector<Block> m_keyBlocks;
    korva_uint64 m_count;
    // Offset of the free bytes in the last key block.
    korva_uint32 m_keyOffset;
    korva_uint64 m_cursor;
    bool m_hasCursor;
};
} // namespace SQLEngine
} // namespace Korva

#endif
