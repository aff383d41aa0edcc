/*
 * Compares stored rows key by key, finding them by offsets into a left and a right buffer that
 * must be set beforehand. Order gives a three-way result with sort direction and null placement
 * applied, while AreEqual only tests for sameness; both leave present values to CompareCells,
 * which turns to the long-key reader when a cell may be cut. HasPrefix and GetPrefix offer the
 * sort a 64-bit digest of the first key, a quick first test that leaves ties to a full comparison.
 */
#include "sqlengine/Execution/ETRowComparator.h"

#include "sqlengine/Execution/ETKeySet.h"
#include "sqlengine/Execution/ETLongKeyReader.h"
#include "sqlengine/ICellComparator.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Presence, bytes and length of one cell.
struct CellView
{
    // False for a null cell. The other two fields are filled in even then, so this one has to be
    // tested first.
    bool m_isPresent;
    const char* m_bytes;
    // Stays 0 for a cell that has no length prefix.
    korva_uint32 m_length;
};

// Byte 0 of a cell tells presence. The value starts at byte 4, or, with a length prefix, the
// length is at byte 4 and the value at byte 8.
inline CellView ReadCell(const char* in_cell, bool in_hasLengthPrefix)
{
    CellView view;
    view.m_isPresent = (0 != in_cell[0]);
    if (in_hasLengthPrefix)
    {
        std::memcpy(&view.m_length, in_cell + 4, sizeof(view.m_length));
        view.m_bytes = in_cell + 8;
    }
    else
    {
        view.m_length = 0;
        view.m_bytes = in_cell + 4;
    }
    return view;
}

// Narrow text in byte order without its trailing spaces, as the trimming comparator over the
// engine's collator orders it.
inline korva_int32 CompareTrimmedBytes(const char* in_lhs, korva_uint32 in_lhsLength, const char* in_rhs,
                                       korva_uint32 in_rhsLength)
{
    // "ab" followed by two spaces shrinks from length 4 to 2 and so equals "ab"; text of spaces
    // alone becomes empty.
    while ((0 != in_lhsLength) && (' ' == in_lhs[in_lhsLength - 1]))
    {
        --in_lhsLength;
    }
    while ((0 != in_rhsLength) && (' ' == in_rhs[in_rhsLength - 1]))
    {
        --in_rhsLength;
    }
    const korva_uint32 common = std::min(in_lhsLength, in_rhsLength);
    // memcmp compares bytes as unsigned, so bytes from 0x80 up sort after ASCII whether or not
    // char is signed.
    const int order = (0 == common) ? 0 : std::memcmp(in_lhs, in_rhs, common);
    if (0 != order)
    {
        return (order < 0) ? -1 : 1;
    }
    // When the common part agrees the shorter text comes first: "ab" against "abc" gives -1.
    return (in_lhsLength < in_rhsLength) ? -1 : ((in_lhsLength > in_rhsLength) ? 1 : 0);
}
} // namespace

korva_int32 ETRowComparator::CompareCells(korva_uint32 in_key, const char* in_lhsRow, const char* in_lhsBytes,
                                          korva_uint32 in_lhsLength, const char* in_rhsRow,
                                          const char* in_rhsBytes, korva_uint32 in_rhsLength) const
{
    const ETColumnKey& key = m_keySet->GetKeys()[in_key];
    const ICellComparator* comparator = key.m_comparator;
    // One cell that may be cut is enough to read both values whole, as a cut start cannot be
    // weighed against a full value.
    if ((nullptr != m_longKeys) &&
        (m_longKeys->MayBeCut(in_key, in_lhsLength) || m_longKeys->MayBeCut(in_key, in_rhsLength)))
    {
        const unsigned char* lhs = nullptr;
        const unsigned char* rhs = nullptr;
        korva_uint32 lhsLength = 0;
        korva_uint32 rhsLength = 0;
        m_longKeys->ReadWhole(in_lhsRow, in_key, 0, lhs, lhsLength);
        // The right side uses the other slot, since reading into slot 0 again would overwrite the
        // bytes lhs points to.
        m_longKeys->ReadWhole(in_rhsRow, in_key, 1, rhs, rhsLength);
        return comparator->Compare(lhs, lhsLength, rhs, rhsLength);
    }
    if (key.m_isTrimmedBytes)
    {
        return CompareTrimmedBytes(in_lhsBytes, in_lhsLength, in_rhsBytes, in_rhsLength);
    }
    return comparator->Compare(in_lhsBytes, in_lhsLength, in_rhsBytes, in_rhsLength);
}

korva_int32 ETRowComparator::Order(korva_uint64 in_lhsOffset, korva_uint64 in_rhsOffset) const
{
    const char* lhsRow = m_lhsBuffer + in_lhsOffset;
    const char* rhsRow = m_rhsBuffer + in_rhsOffset;
    // A row compared with itself needs no key read, which also spares long keys two trips to the
    // cache.
    if (lhsRow == rhsRow)
    {
        return 0;
    }
    const std::vector<ETColumnKey>& keys = m_keySet->GetKeys();
    for (korva_uint32 index = 0; index < keys.size(); ++index)
    {
        const ETColumnKey& key = keys[index];
        const CellView lhs = ReadCell(lhsRow + key.m_offset, key.m_hasLengthPrefix);
        const CellView rhs = ReadCell(rhsRow + key.m_offset, key.m_hasLengthPrefix);
        if (lhs.m_isPresent && rhs.m_isPresent)
        {
            const korva_int32 rc =
                CompareCells(index, lhsRow, lhs.m_bytes, lhs.m_length, rhsRow, rhs.m_bytes, rhs.m_length);
            if (0 != rc)
            {
                // The sign is flipped for a descending key: rc = -5 gives -1 when ascending and 1
                // when descending.
                return ((rc < 0) == key.m_isAscending) ? -1 : 1;
            }
        }
        else if (rhs.m_isPresent)
        {
            // Null placement follows its own flag and is not reversed by a descending key. Two
            // nulls match none of the branches, so the next key decides.
            return key.m_isNullsFirst ? -1 : 1;
        }
        else if (lhs.m_isPresent)
        {
            return key.m_isNullsFirst ? 1 : -1;
        }
    }
    return 0;
}

bool ETRowComparator::HasPrefix() const
{
    // A long-key reader turns digests off for the whole key set, even if the first key is not
    // long. GetPrefix reads the first key unchecked, so it may be called only when this holds.
    return (nullptr != m_keySet) && (nullptr == m_longKeys) && !m_keySet->GetKeys().empty() &&
           (ETKeyPrefix::NONE != m_keySet->GetKeys()[0].m_prefixKind);
}

korva_uint64 ETRowComparator::GetPrefix(const char* in_row) const
{
    const ETColumnKey& key = m_keySet->GetKeys()[0];
    const CellView cell = ReadCell(in_row + key.m_offset, key.m_hasLengthPrefix);
    if (!cell.m_isPresent)
    {
        // Nulls take an end of the digest range according to their placement flag, before the
        // direction is applied. A present value may share that digest; the full comparison then
        // separates them.
        return key.m_isNullsFirst ? 0 : ~0ULL;
    }
    const korva_uint64 digest = ETKeyPrefix::Of(key.m_prefixKind, cell.m_bytes, cell.m_length);
    // The complement reverses unsigned order: 5 is below 9, but ~5 is above ~9, as a descending
    // key needs.
    return key.m_isAscending ? digest : ~digest;
}

bool ETRowComparator::AreEqual(korva_uint64 in_lhsOffset, korva_uint64 in_rhsOffset) const
{
    const char* lhsRow = m_lhsBuffer + in_lhsOffset;
    const char* rhsRow = m_rhsBuffer + in_rhsOffset;
    const std::vector<ETColumnKey>& keys = m_keySet->GetKeys();
    for (korva_uint32 index = 0; index < keys.size(); ++index)
    {
        const ETColumnKey& key = keys[index];
        const CellView lhs = ReadCell(lhsRow + key.m_offset, key.m_hasLengthPrefix);
        const CellView rhs = ReadCell(rhsRow + key.m_offset, key.m_hasLengthPrefix);
        // A null differs from any value but equals another null, so rows with nulls in the same
        // keys can be duplicates. Sort direction plays no part here.
        if (lhs.m_isPresent != rhs.m_isPresent)
        {
            return false;
        }
        if (lhs.m_isPresent &&
            (0 != CompareCells(index, lhsRow, lhs.m_bytes, lhs.m_length, rhsRow, rhs.m_bytes, rhs.m_length)))
        {
            return false;
        }
    }
    // With an empty key set the loop never runs, and any two rows count as equal.
    return true;
}
} // namespace SQLEngine
} // namespace Korva
