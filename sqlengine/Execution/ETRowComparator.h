// The strict order and the equality of two stored rows by a key set, read in place.
#ifndef KORVA_SQLENGINE_ETROWCOMPARATOR_H
#define KORVA_SQLENGINE_ETROWCOMPARATOR_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class ETKeySet;
class ETLongKeyReader;

class ETRowComparator
{
public:
    ETRowComparator() : m_lhsBuffer(nullptr), m_rhsBuffer(nullptr), m_keySet(nullptr), m_longKeys(nullptr) {}
    explicit ETRowComparator(ETKeySet* in_keySet)
        : m_lhsBuffer(nullptr), m_rhsBuffer(nullptr), m_keySet(in_keySet), m_longKeys(nullptr)
    {
    }

    // Attaches a key set, which must outlive the comparator.
    void SetKeySet(ETKeySet* in_keySet) { m_keySet = in_keySet; }
    bool IsKeySetSet() const { return nullptr != m_keySet; }

    // Attaches the reader of long keys' whole values (null: cells compare as stored); it must
    // outlive the comparator.
    void SetLongKeyReader(ETLongKeyReader* in_reader) { m_longKeys = in_reader; }

    // The buffers the lhs and rhs row offsets count from.
    void SetBuffers(const char* in_lhsBuffer, const char* in_rhsBuffer)
    {
        m_lhsBuffer = in_lhsBuffer;
        m_rhsBuffer = in_rhsBuffer;
    }

    // True when the lhs row orders strictly before the rhs row.
    bool operator()(korva_uint64 in_lhsOffset, korva_uint64 in_rhsOffset) const
    {
        return Order(in_lhsOffset, in_rhsOffset) < 0;
    }

    // -1 when the lhs row goes first, 1 when the rhs row does, 0 when their keys are equal.
    korva_int32 Order(korva_uint64 in_lhsOffset, korva_uint64 in_rhsOffset) const;

    // Whether rows can be ordered by a digest of their first key first (ETKeyPrefix): where two
    // rows' digests differ they order as the digests do, else operator() decides. Not while long
    // keys are read whole, whose cells hold only the values' first bytes.
    bool HasPrefix() const;

    // The digest of a row's first key, NULL placed as the key places it; only with HasPrefix.
    korva_uint64 GetPrefix(const char* in_row) const;

    // True when the rows are equal in every key; two NULLs are equal.
    bool AreEqual(korva_uint64 in_lhsOffset, korva_uint64 in_rhsOffset) const;

private:
    // The order of two present cells of key in_key: a long value whose row keeps only its first
    // bytes is compared whole.
    korva_int32 CompareCells(korva_uint32 in_key, const char* in_lhsRow, const char* in_lhsBytes,
                             korva_uint32 in_lhsLength, const char* in_rhsRow, const char* in_rhsBytes,
                             korva_uint32 in_rhsLength) const;

    const char* m_lhsBuffer;
    const char* m_rhsBuffer;
    ETKeySet* m_keySet;
    ETLongKeyReader* m_longKeys;
};
} // namespace SQLEngine
} // namespace Korva

#endif
