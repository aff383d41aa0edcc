/*
 * Computes a 64-bit hash over the key cells of a stored row. Make looks at the comparator behind
 * each key and records how that cell must be read, and a single key that does not qualify means no
 * hasher at all. Hash then walks these records in key order and feeds each cell into one running
 * value, without looking at types again. Records for trimmed text point at a comparator held by
 * the key set, so the hasher must not be used once that set is gone.
 */
#include "sqlengine/Execution/ETKeyHasher.h"

#include "sqlengine/DSIExtCollator.h"
#include "sqlengine/Execution/ETBinaryCellComparator.h"
#include "sqlengine/Execution/ETCellComparatorT.h"
#include "sqlengine/Execution/ETKeySet.h"
#include "sqlengine/Execution/ETTrimCharCellComparator.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <cmath>
#include <cstring>
#include <typeinfo>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Dates and timestamps compare field by field; without padding their bytes are their fields.
static_assert(6 == sizeof(Support::TDWDate), "a date is three packed fields");
static_assert(16 == sizeof(Support::TDWTimestamp), "a timestamp is seven packed fields");

constexpr korva_uint64 HASH_SEED = 0x9E3779B97F4A7C15ULL;
// NULL and NaN each get a fixed word instead of their stored bytes. An ordinary value may still
// reach the same hash, because equal hashes never promise equal keys.
constexpr korva_uint64 HASH_NULL = 0x2545F4914F6CDD1DULL;
constexpr korva_uint64 HASH_NAN = 0x7FF8DEADBEEF0001ULL;

// Multiplication carries bits upward only, so the shift folds the high half back into the low one.
// The factor is odd, which means that for one in_hash two different words never give the same
// result.
inline korva_uint64 Mix(korva_uint64 in_hash, korva_uint64 in_word)
{
    korva_uint64 hash = (in_hash ^ in_word) * 0xFF51AFD7ED558CCDULL;
    return hash ^ (hash >> 32);
}

korva_uint64 HashBytes(korva_uint64 in_hash, const char* in_bytes, korva_uint32 in_length)
{
    // The length goes in first because the tail below is padded with zeros: without it, the bytes
    // 01 and 01 00 would hash alike.
    korva_uint64 hash = Mix(in_hash, in_length);
    korva_uint32 at = 0;
    for (; at + 8 <= in_length; at += 8)
    {
        korva_uint64 word = 0;
        std::memcpy(&word, in_bytes + at, 8);
        hash = Mix(hash, word);
    }
    // The rest is shorter than a word: of 11 bytes, the loop takes 8 and this step the last 3. The
    // word starts as zero so that the bytes not copied are the same on every call.
    if (at < in_length)
    {
        korva_uint64 word = 0;
        std::memcpy(&word, in_bytes + at, in_length - at);
        hash = Mix(hash, word);
    }
    return hash;
}

template <typename T> bool IsComparatorOf(const ICellComparator* in_comparator)
{
    return nullptr != dynamic_cast<const ETCellComparatorT<T>*>(in_comparator);
}

// The size of a value whose bytes are its only form, 0 for other comparators.
korva_uint32 FixedSize(const ICellComparator* in_comparator)
{
    // Signedness only affects order, and equality needs just the width, so both variants share a
    // size.
    if (IsComparatorOf<signed char>(in_comparator) || IsComparatorOf<unsigned char>(in_comparator))
    {
        return 1;
    }
    if (IsComparatorOf<short>(in_comparator) || IsComparatorOf<unsigned short>(in_comparator))
    {
        return 2;
    }
    if (IsComparatorOf<int>(in_comparator) || IsComparatorOf<unsigned int>(in_comparator))
    {
        return 4;
    }
    if (IsComparatorOf<long long>(in_comparator) || IsComparatorOf<unsigned long long>(in_comparator))
    {
        return 8;
    }
    if (IsComparatorOf<Support::TDWDate>(in_comparator))
    {
        return sizeof(Support::TDWDate);
    }
    if (IsComparatorOf<Support::TDWTimestamp>(in_comparator))
    {
        return sizeof(Support::TDWTimestamp);
    }
    // Exact numerics, times, GUIDs and intervals end up here, and Make then refuses the whole key
    // set.
    return 0;
}

// Text in the engine's own code-point order: equal only when the bytes left after trailing spaces
// are; null for any other comparator.
const ETTrimCharCellComparator* TrimmingBytewise(const ICellComparator* in_comparator)
{
    // The exact type is asked for, here and for the collator, since a derived class could call
    // other texts equal.
    if (typeid(*in_comparator) != typeid(ETTrimCharCellComparator))
    {
        return nullptr;
    }
    const ETTrimCharCellComparator* trim = static_cast<const ETTrimCharCellComparator*>(in_comparator);
    const ICollator* collator = trim->GetCollator();
    return ((nullptr != collator) && (typeid(*collator) == typeid(DSIExtCollator))) ? trim : nullptr;
}
} // namespace

std::unique_ptr<ETKeyHasher> ETKeyHasher::Make(const ETKeySet& in_keySet,
                                               const std::vector<Support::SqlTypeMetadata*>& in_types)
{
    const std::vector<ETColumnKey>& keys = in_keySet.GetKeys();
    // The two lists are matched by position, so a difference in length leaves no way to pair them.
    if (keys.size() != in_types.size())
    {
        return nullptr;
    }
    std::vector<Key> hashed;
    for (size_t index = 0; index < keys.size(); ++index)
    {
        const ETColumnKey& key = keys[index];
        // A row keeps only the first bytes of a long value: equal beginnings say nothing.
        if ((nullptr == in_types[index]) || in_types[index]->IsLOBType() || (nullptr == key.m_comparator))
        {
            return nullptr;
        }
        const ICellComparator* comparator = key.m_comparator;
        // The cell's layout is settled first: behind a length prefix only binary and trimmed text
        // are known, and a fixed-size value is never read as if it had a length.
        if (key.m_hasLengthPrefix)
        {
            // Binary values are equal only when their bytes are.
            if (typeid(*comparator) == typeid(ETBinaryCellComparator))
            {
                hashed.push_back(Key{key.m_offset, ET_HASH_VARIABLE, 0, nullptr});
            }
            else if (const ETTrimCharCellComparator* trim = TrimmingBytewise(comparator))
            {
                hashed.push_back(Key{key.m_offset, ET_HASH_TRIMMED, 0, trim});
            }
            else
            {
                return nullptr;
            }
        }
        else if (IsComparatorOf<double>(comparator))
        {
            // Floating point is picked out before the fixed sizes because its equality is not that
            // of its bytes.
            hashed.push_back(Key{key.m_offset, ET_HASH_DOUBLE, sizeof(double), nullptr});
        }
        else if (IsComparatorOf<float>(comparator))
        {
            hashed.push_back(Key{key.m_offset, ET_HASH_REAL, sizeof(float), nullptr});
        }
        else if (const korva_uint32 size = FixedSize(comparator))
        {
            hashed.push_back(Key{key.m_offset, ET_HASH_FIXED, size, nullptr});
        }
        else
        {
            return nullptr;
        }
    }
    return std::unique_ptr<ETKeyHasher>(new ETKeyHasher(std::move(hashed)));
}

// Every cell is mixed into the result of the one before, so the order of the keys counts: (1, 2)
// and (2, 1) take different paths.
korva_uint64 ETKeyHasher::Hash(const char* in_row) const
{
    korva_uint64 hash = HASH_SEED;
    for (const Key& key : m_keys)
    {
        // A cell: a presence byte, three spare bytes, then the value (or a length and the bytes).
        const char* cell = in_row + key.m_offset;
        if (0 == cell[0])
        {
            // The value bytes of a NULL cell are not read, so whatever they hold cannot make two
            // NULLs hash differently.
            hash = Mix(hash, HASH_NULL);
            continue;
        }
        switch (key.m_kind)
        {
        case ET_HASH_FIXED:
            hash = HashBytes(hash, cell + 4, key.m_size);
            break;
        case ET_HASH_REAL:
        case ET_HASH_DOUBLE:
        {
            double value = 0;
            if (ET_HASH_REAL == key.m_kind)
            {
                float narrow = 0;
                std::memcpy(&narrow, cell + 4, sizeof(narrow));
                // Widening a float to double is exact, so both kinds can share the treatment of
                // NaN and zero below.
                value = narrow;
            }
            else
            {
                std::memcpy(&value, cell + 4, sizeof(value));
            }
            if (std::isnan(value))
            {
                // NaN has many bit patterns, and hashing the bits would separate values that the
                // comparator calls equal.
                hash = Mix(hash, HASH_NAN);
                break;
            }
            // -0 equals 0.
            value = (0 == value) ? 0.0 : value;
            // By now -0 has become 0.0, so its bits are all zero instead of having the sign bit
            // set.
            korva_uint64 bits = 0;
            std::memcpy(&bits, &value, sizeof(bits));
            hash = Mix(hash, bits);
            break;
        }
        case ET_HASH_VARIABLE:
        {
            korva_uint32 length = 0;
            std::memcpy(&length, cell + 4, sizeof(length));
            hash = HashBytes(hash, cell + 8, length);
            break;
        }
        case ET_HASH_TRIMMED:
        {
            // A value cut to its cell keeps its first bytes: equal values still agree there.
            korva_uint32 length = 0;
            std::memcpy(&length, cell + 4, sizeof(length));
            // Only the trimmed length may enter the hash. With one-byte spaces, "ab" and "ab  "
            // have stored lengths 2 and 4, but both are hashed as two bytes.
            hash = HashBytes(hash, cell + 8, key.m_trim->GetTrimmedLength(cell + 8, length));
            break;
        }
        }
    }
    return hash;
}
} // namespace SQLEngine
} // namespace Korva
