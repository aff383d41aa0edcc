/*
 * Keeps the key and row number pairs of a table as one long run of entries and answers seeks by
 * binary search. Insert takes a key's digest, packs its segments into the key blocks unless the
 * digest alone is the key, and notes whether keys still arrive in order. A seek first runs
 * OnFinishedInsertion, which sorts if needed, then finds a position and leaves the cursor one past
 * it for Next. A comparator must be set before the first Insert, and setting another empties the
 * index. CompareEntries and CompareProbe must apply the same order, or the search would miss what
 * the sort placed.
 */
#include "sqlengine/Execution/ETSortedKeyIndex.h"

#include "dsi/MemoryFileBlock.h"
#include "dsi/MemoryManager.h"
#include "dsi/RowStoreErrors.h"
#include "sqlengine/Execution/ETIndexComparator.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Stored in place of a segment's length to mark NULL, so that NULL and an empty value (length 0)
// stay distinct.
const korva_uint32 NULL_LENGTH = 0xFFFFFFFFU;
// A key reference holds the block above these bits and the offset in four-byte units below them.
const korva_uint32 KEY_OFFSET_BITS = 18;
// With 18 offset bits, 14 are left for the block number, hence 16,384 blocks. The offset field
// spans 2^18 units of four bytes, exactly the 1 MiB of KEY_BLOCK_SIZE, so neither constant can
// change alone.
const korva_uint32 MAX_KEY_BLOCKS = 1U << (32 - KEY_OFFSET_BITS);

bool IsFirstSegmentNull(const DSIExtIndexKey& in_key)
{
    return (0 == in_key.GetSegmentCount()) || (nullptr == in_key.GetSegment(0).first);
}

// Rounds up to a multiple of four: 5 becomes 8, 8 stays 8. StoreKey and both comparisons must step
// by the same amount, or they would read lengths from the wrong place.
korva_uint32 Padded(korva_uint32 in_length)
{
    return (in_length + 3U) & ~3U;
}

// The entries across their blocks as one sequence, for the sort.
class EntryIterator
{
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = ETSortedKeyIndex::Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = value_type*;
    using reference = value_type&;

    EntryIterator() = default;
    EntryIterator(const ETSortedKeyIndex::Block* in_blocks, difference_type in_position)
        : m_blocks(in_blocks), m_position(in_position)
    {
    }

    reference operator*() const
    {
        return reinterpret_cast<value_type*>(m_blocks[m_position / ETSortedKeyIndex::ENTRIES_PER_BLOCK]
                                                 .m_bytes)[m_position % ETSortedKeyIndex::ENTRIES_PER_BLOCK];
    }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type in_offset) const { return *(*this + in_offset); }

    EntryIterator& operator++()
    {
        ++m_position;
        return *this;
    }
    EntryIterator operator++(int)
    {
        EntryIterator before = *this;
        ++m_position;
        return before;
    }
    EntryIterator& operator--()
    {
        --m_position;
        return *this;
    }
    EntryIterator operator--(int)
    {
        EntryIterator before = *this;
        --m_position;
        return before;
    }
    EntryIterator& operator+=(difference_type in_offset)
    {
        m_position += in_offset;
        return *this;
    }
    EntryIterator& operator-=(difference_type in_offset)
    {
        m_position -= in_offset;
        return *this;
    }
    friend EntryIterator operator+(EntryIterator in_it, difference_type in_offset)
    {
        return in_it += in_offset;
    }
    friend EntryIterator operator+(difference_type in_offset, EntryIterator in_it)
    {
        return in_it += in_offset;
    }
    friend EntryIterator operator-(EntryIterator in_it, difference_type in_offset)
    {
        return in_it -= in_offset;
    }
    friend difference_type operator-(const EntryIterator& in_lhs, const EntryIterator& in_rhs)
    {
        return in_lhs.m_position - in_rhs.m_position;
    }
    friend bool operator==(const EntryIterator& in_lhs, const EntryIterator& in_rhs)
    {
        return in_lhs.m_position == in_rhs.m_position;
    }
    friend bool operator!=(const EntryIterator& in_lhs, const EntryIterator& in_rhs)
    {
        return in_lhs.m_position != in_rhs.m_position;
    }
    friend bool operator<(const EntryIterator& in_lhs, const EntryIterator& in_rhs)
    {
        return in_lhs.m_position < in_rhs.m_position;
    }
    friend bool operator>(const EntryIterator& in_lhs, const EntryIterator& in_rhs)
    {
        return in_lhs.m_position > in_rhs.m_position;
    }
    friend bool operator<=(const EntryIterator& in_lhs, const EntryIterator& in_rhs)
    {
        return in_lhs.m_position <= in_rhs.m_position;
    }
    friend bool operator>=(const EntryIterator& in_lhs, const EntryIterator& in_rhs)
    {
        return in_lhs.m_position >= in_rhs.m_position;
    }

private:
    // Points into the vector's own storage, so no entry block may be added while iterators are in
    // use. Comparisons and differences look at the position alone and make sense only within one
    // index.
    const ETSortedKeyIndex::Block* m_blocks = nullptr;
    difference_type m_position = 0;
};
} // namespace

ETSortedKeyIndex::ETSortedKeyIndex()
    : m_prefixKind(ETKeyPrefix::NONE), m_isDigestKey(false), m_isSorted(true), m_count(0), m_keyOffset(0),
      m_cursor(0), m_hasCursor(false)
{
}

ETSortedKeyIndex::~ETSortedKeyIndex()
{
    Clear();
}

// Blocks go back one by one because a Block has no destructor that returns charged memory;
// clearing the vectors alone would free just the uncharged buffers.
void ETSortedKeyIndex::Clear()
{
    for (Block& block : m_entryBlocks)
    {
        ReleaseBlock(block);
    }
    for (Block& block : m_keyBlocks)
    {
        ReleaseBlock(block);
    }
    m_entryBlocks.clear();
    m_keyBlocks.clear();
    m_count = 0;
    m_keyOffset = 0;
    m_hasCursor = false;
    m_isSorted = true;
}

ETSortedKeyIndex::Block ETSortedKeyIndex::AllocateBlock(korva_uint32 in_size)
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

void ETSortedKeyIndex::ReleaseBlock(Block& io_block)
{
    if (nullptr != io_block.m_charged)
    {
        DSI::MemoryManager::GetInstance()->ReleaseBlock(io_block.m_charged);
        io_block.m_charged = nullptr;
    }
    io_block.m_uncharged.reset();
    io_block.m_bytes = nullptr;
}

// Counts whole blocks, charged or not, however little of them is used: 70,000 rows with a digest
// key hold two entry blocks of 65,536 * 16 bytes, 2,097,152 in all.
korva_uint64 ETSortedKeyIndex::GetBytesHeld() const
{
    korva_uint64 bytes = 0;
    for (const Block& block : m_entryBlocks)
    {
        bytes += block.m_size;
    }
    for (const Block& block : m_keyBlocks)
    {
        bytes += block.m_size;
    }
    return bytes;
}

void ETSortedKeyIndex::SetKeyComparator(Support::AutoPtr<ETIndexComparator> in_comparator)
{
    // The stored digests and their order belong to the old comparator, so the entries must go with
    // it.
    Clear();
    m_comparator.reset(in_comparator.Detach());
    m_prefixKind = (nullptr == m_comparator) ? ETKeyPrefix::NONE : m_comparator->GetPrefixKind();
    // An integer's digest is the value itself, in its order.
    m_isDigestKey = (nullptr != m_comparator) && (1 == m_comparator->GetCellComparatorCount()) &&
                    (ETKeyPrefix::SIGNED_8 <= m_prefixKind) && (ETKeyPrefix::UNSIGNED_64 >= m_prefixKind);
}

// Undoes the reference StoreKey built. It applies only to stored keys: in a digest-key index m_key
// is the NULL flag and there are no key blocks.
const unsigned char* ETSortedKeyIndex::KeyBytes(const Entry& in_entry) const
{
    return m_keyBlocks[in_entry.m_key >> KEY_OFFSET_BITS].m_bytes +
           (static_cast<korva_uint64>(in_entry.m_key & ((1U << KEY_OFFSET_BITS) - 1)) << 2);
}

// Measures the key first so that it lies whole in one block. A 5-byte segment and a NULL one take
// 4 + 8 + 4 = 16 bytes.
korva_uint32 ETSortedKeyIndex::StoreKey(const DSIExtIndexKey& in_key)
{
    const korva_uint32 count = in_key.GetSegmentCount();
    korva_uint64 size = 0;
    for (korva_uint32 i = 0; i < count; ++i)
    {
        const DSIExtIndexKey::Segment& segment = in_key.GetSegment(i);
        size += sizeof(korva_uint32) + ((nullptr == segment.first) ? 0 : Padded(segment.second));
    }
    // The size is summed in 64 bits and must fit the 32-bit block size and offset it is cast to
    // below.
    if (size > NULL_LENGTH - 3U)
    {
        DSI::ThrowRowStoreError("DSIMemAllocErr");
    }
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
    // Every stored key's size is a multiple of four, so the shift loses nothing: block 2, offset
    // 16 gives 2 << 18 | 4 = 524,292. An oversized block holds its one key at offset 0, so it
    // needs no wider offset field.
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
            out += Padded(segment.second);
        }
    }
    m_keyOffset += static_cast<korva_uint32>(size);
    return reference;
}

void ETSortedKeyIndex::Insert(const DSIExtIndexKey& in_key, korva_uint32 in_row)
{
    // The comparisons walk as many segments as the comparator has cells, so a key of another
    // length must be turned away here.
    if ((nullptr == m_comparator) || (in_key.GetSegmentCount() != m_comparator->GetCellComparatorCount()))
    {
        ThrowETInvalidArgument("ETSortedKeyIndex", __LINE__);
    }
    if (0 == m_count % ENTRIES_PER_BLOCK)
    {
        m_entryBlocks.push_back(AllocateBlock(ENTRIES_PER_BLOCK * sizeof(Entry)));
    }
    Entry& entry = EntryAt(m_count);
    entry.m_row = in_row;
    entry.m_prefix = m_comparator->GetPrefix(&in_key);
    if (m_isDigestKey)
    {
        // The flag tells NULL apart from a value with the same digest.
        entry.m_key = (nullptr == in_key.GetSegment(0).first) ? 0 : 1;
    }
    else
    {
        entry.m_key = StoreKey(in_key);
    }
    ++m_count;
    // Rows read in their key's order (the common case) need no sort.
    if (m_isSorted && (1 < m_count) && (0 < CompareEntries(EntryAt(m_count - 2), entry)))
    {
        // While the flag holds, the last entry is the greatest, so comparing with it alone is
        // enough. An equal key does not clear the flag, because insertion order is the wanted one.
        m_isSorted = false;
    }
}

korva_int32 ETSortedKeyIndex::CompareEntries(const Entry& in_lhs, const Entry& in_rhs) const
{
    if (m_isDigestKey)
    {
        // The flag comes first, so NULL (0) precedes the values (1) whatever digest it was given.
        if (in_lhs.m_key != in_rhs.m_key)
        {
            return (in_lhs.m_key < in_rhs.m_key) ? -1 : 1;
        }
        return (in_lhs.m_prefix == in_rhs.m_prefix) ? 0 : ((in_lhs.m_prefix < in_rhs.m_prefix) ? -1 : 1);
    }
    // The packed bytes are read only when the digests agree.
    if (in_lhs.m_prefix != in_rhs.m_prefix)
    {
        return (in_lhs.m_prefix < in_rhs.m_prefix) ? -1 : 1;
    }
    const unsigned char* lhs = KeyBytes(in_lhs);
    const unsigned char* rhs = KeyBytes(in_rhs);
    const korva_uint32 count = m_comparator->GetCellComparatorCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        korva_uint32 lhsLength = 0;
        korva_uint32 rhsLength = 0;
        std::memcpy(&lhsLength, lhs, sizeof(lhsLength));
        std::memcpy(&rhsLength, rhs, sizeof(rhsLength));
        lhs += sizeof(lhsLength);
        rhs += sizeof(rhsLength);
        // A NULL segment has a length but no bytes. When both are NULL the pointers already stand
        // at the next length, hence the continue without a further step.
        if ((NULL_LENGTH == lhsLength) || (NULL_LENGTH == rhsLength))
        {
            if (lhsLength != rhsLength)
            {
                return (NULL_LENGTH == lhsLength) ? -1 : 1;
            }
            continue;
        }
        const korva_int32 order = m_comparator->CompareValues(i, lhs, lhsLength, rhs, rhsLength);
        if (0 != order)
        {
            return order;
        }
        lhs += Padded(lhsLength);
        rhs += Padded(rhsLength);
    }
    return 0;
}

// Mirrors CompareEntries with the sought key still in its own segments, so a seek copies nothing
// into the key blocks. Digest and NULL flag are passed in because they stay the same throughout a
// binary search.
korva_int32 ETSortedKeyIndex::CompareProbe(const DSIExtIndexKey& in_key, korva_uint64 in_prefix,
                                           bool in_isNull, const Entry& in_entry) const
{
    if (m_isDigestKey)
    {
        const korva_uint32 key = in_isNull ? 0 : 1;
        if (key != in_entry.m_key)
        {
            return (key < in_entry.m_key) ? -1 : 1;
        }
        return (in_prefix == in_entry.m_prefix) ? 0 : ((in_prefix < in_entry.m_prefix) ? -1 : 1);
    }
    if (in_prefix != in_entry.m_prefix)
    {
        return (in_prefix < in_entry.m_prefix) ? -1 : 1;
    }
    const unsigned char* stored = KeyBytes(in_entry);
    const korva_uint32 count = m_comparator->GetCellComparatorCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        const DSIExtIndexKey::Segment& segment = in_key.GetSegment(i);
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

// Returns at once while the flag holds, so each seek can afford the call. An Insert after a sort
// is checked against the last entry again, and the next seek sorts again if it broke the order.
void ETSortedKeyIndex::OnFinishedInsertion()
{
    if (m_isSorted)
    {
        return;
    }
    // Stable: the rows of one key stay in the order they came.
    std::stable_sort(EntryIterator(m_entryBlocks.data(), 0),
                     EntryIterator(m_entryBlocks.data(), static_cast<std::ptrdiff_t>(m_count)),
                     [this](const Entry& in_lhs, const Entry& in_rhs)
                     { return CompareEntries(in_lhs, in_rhs) < 0; });
    m_isSorted = true;
}

// Binary search over entries that must already be sorted. For the keys 10, 20, 20, 30 and a sought
// 20 it returns 1 when not strict and 3 when strict; when no entry qualifies it returns m_count.
korva_uint64 ETSortedKeyIndex::Bound(const DSIExtIndexKey& in_key, bool in_strict) const
{
    if ((nullptr == m_comparator) || (in_key.GetSegmentCount() != m_comparator->GetCellComparatorCount()))
    {
        ThrowETInvalidArgument("ETSortedKeyIndex", __LINE__);
    }
    const korva_uint64 prefix = m_comparator->GetPrefix(&in_key);
    const bool isNull = IsFirstSegmentNull(in_key);
    korva_uint64 low = 0;
    korva_uint64 high = m_count;
    while (low < high)
    {
        const korva_uint64 middle = low + (high - low) / 2;
        const korva_int32 order = CompareProbe(in_key, prefix, isNull, EntryAt(middle));
        // A positive order means that the entry lies below the sought key. The strict search also
        // passes equal entries and so ends behind them.
        if (in_strict ? (order >= 0) : (order > 0))
        {
            low = middle + 1;
        }
        else
        {
            high = middle;
        }
    }
    return low;
}

// On failure the cursor is dropped and out_row left as it was, so a following Next returns false
// too.
bool ETSortedKeyIndex::StartAt(korva_uint64 in_position, korva_uint32& out_row)
{
    if (in_position >= m_count)
    {
        m_hasCursor = false;
        return false;
    }
    out_row = EntryAt(in_position).m_row;
    m_cursor = in_position + 1;
    m_hasCursor = true;
    return true;
}

bool ETSortedKeyIndex::SeekFirst(korva_uint32& out_row)
{
    OnFinishedInsertion();
    return StartAt(0, out_row);
}

bool ETSortedKeyIndex::SeekFirstNotNull(korva_uint32& out_row)
{
    if (nullptr == m_comparator)
    {
        m_hasCursor = false;
        return false;
    }
    // NULL sorts before a value, so the first entry above this key has a value in at least one
    // segment. With two columns, (NULL, 5) qualifies and (NULL, NULL) does not.
    const DSIExtIndexKey allNull(new std::vector<DSIExtIndexKey::Segment>(
        m_comparator->GetCellComparatorCount(), DSIExtIndexKey::Segment(nullptr, 0)));
    return Seek(allNull, DSIEXT_SEEK_GREATER, out_row);
}

bool ETSortedKeyIndex::SeekLast(korva_uint32& out_row)
{
    OnFinishedInsertion();
    if (0 == m_count)
    {
        m_hasCursor = false;
        return false;
    }
    out_row = EntryAt(m_count - 1).m_row;
    m_cursor = m_count;
    m_hasCursor = true;
    return true;
}

bool ETSortedKeyIndex::Seek(const DSIExtIndexKey& in_key, DSIExtSeekType in_seekType, korva_uint32& out_row)
{
    OnFinishedInsertion();
    // Beyond this point a comparator exists, because Insert refuses entries without one and
    // SetKeyComparator empties the index.
    if (0 == m_count)
    {
        m_hasCursor = false;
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
    {
        // Bound may land on a greater key or on the end, so equality must be checked. Among 10 and
        // 30, a sought 20 lands on 30 and the seek fails.
        const korva_uint64 position = Bound(in_key, false);
        if ((position < m_count) && (0 == CompareProbe(in_key, m_comparator->GetPrefix(&in_key),
                                                       IsFirstSegmentNull(in_key), EntryAt(position))))
        {
            return StartAt(position, out_row);
        }
        m_hasCursor = false;
        return false;
    }
    case DSIEXT_SEEK_GREATER:
        return StartAt(Bound(in_key, true), out_row);
    case DSIEXT_SEEK_GREATER_OR_EQUAL:
        return StartAt(Bound(in_key, false), out_row);
    default:
        m_hasCursor = false;
        return false;
    }
}

// Walks on in sorted order and does not stop where the sought key ends; a caller that wants only
// equal keys has to notice the change itself.
bool ETSortedKeyIndex::Next(korva_uint32& out_row)
{
    if (!m_hasCursor || (m_cursor >= m_count))
    {
        return false;
    }
    out_row = EntryAt(m_cursor).m_row;
    ++m_cursor;
    return true;
}
} // namespace SQLEngine
} // namespace Korva
