// The strict order and the equality of two stored rows by a key set, read in place.
#ifndef KORVA_SQLENGINE_ETROWCOMPARATOR_H
#define KORVA_SQLENGINE_ETROWCOMPARATOR_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class ETKeySet;

class ETRowComparator
{
public:
    ETRowComparator() : m_lhsBuffer(nullptr), m_rhsBuffer(nullptr), m_keySet(nullptr) {}
    explicit ETRowComparator(ETKeySet* in_keySet)
        : m_lhsBuffer(nullptr), m_rhsBuffer(nullptr), m_keySet(in_keySet)
    {
    }

    // Attaches a key set, which must outlive the comparator.
    void SetKeySet(ETKeySet* in_keySet) { m_keySet = in_keySet; }
    bool IsKeySetSet() const { return nullptr != m_keySet; }

    // The buffers the lhs and rhs row offsets count from.
    void SetBuffers(const char* in_lhsBuffer, const char* in_rhsBuffer)
    {
        m_lhsBuffer = in_lhsBuffer;
        m_rhsBuffer = in_rhsBuffer;
    }

    // True when the lhs row orders strictly before the rhs row.
    bool operator()(korva_uint64 in_lhsOffset, korva_uint64 in_rhsOffset) const;

    // True when the rows are equal in every key; two NULLs are equal.
    bool AreEqual(korva_uint64 in_lhsOffset, korva_uint64 in_rhsOffset) const;

private:
    const char* m_lhsBuffer;
    const char* m_rhsBuffer;
    ETKeySet* m_keySet;
};
} // namespace SQLEngine
} // namespace Korva

#endif
