#include "sqlengine/Execution/ETRowComparator.h"

#include "SQLEngine/ICellComparator.h"
#include "sqlengine/Execution/ETKeySet.h"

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
    bool m_isPresent;
    const char* m_bytes;
    korva_uint32 m_length;
};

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
} // namespace

bool ETRowComparator::operator()(korva_uint64 in_lhsOffset, korva_uint64 in_rhsOffset) const
{
    const char* lhsRow = m_lhsBuffer + in_lhsOffset;
    const char* rhsRow = m_rhsBuffer + in_rhsOffset;
    if (lhsRow == rhsRow)
    {
        return false;
    }
    for (const ETColumnKey& key : m_keySet->GetKeys())
    {
        const CellView lhs = ReadCell(lhsRow + key.m_offset, key.m_hasLengthPrefix);
        const CellView rhs = ReadCell(rhsRow + key.m_offset, key.m_hasLengthPrefix);
        if (lhs.m_isPresent && rhs.m_isPresent)
        {
            const korva_int32 rc =
                key.m_comparator->Compare(lhs.m_bytes, lhs.m_length, rhs.m_bytes, rhs.m_length);
            if (0 != rc)
            {
                return key.m_isAscending ? (rc < 0) : (rc > 0);
            }
        }
        else if (rhs.m_isPresent)
        {
            return key.m_isNullsFirst;
        }
        else if (lhs.m_isPresent)
        {
            return !key.m_isNullsFirst;
        }
    }
    return false;
}

bool ETRowComparator::AreEqual(korva_uint64 in_lhsOffset, korva_uint64 in_rhsOffset) const
{
    const char* lhsRow = m_lhsBuffer + in_lhsOffset;
    const char* rhsRow = m_rhsBuffer + in_rhsOffset;
    for (const ETColumnKey& key : m_keySet->GetKeys())
    {
        const CellView lhs = ReadCell(lhsRow + key.m_offset, key.m_hasLengthPrefix);
        const CellView rhs = ReadCell(rhsRow + key.m_offset, key.m_hasLengthPrefix);
        if (lhs.m_isPresent != rhs.m_isPresent)
        {
            return false;
        }
        if (lhs.m_isPresent &&
            (0 != key.m_comparator->Compare(lhs.m_bytes, lhs.m_length, rhs.m_bytes, rhs.m_length)))
        {
            return false;
        }
    }
    return true;
}
} // namespace SQLEngine
} // namespace Korva
