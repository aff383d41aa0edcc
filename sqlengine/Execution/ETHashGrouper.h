// Brings the rows of a row store whose keys are equal together, in place and without ordering the
// groups: each row's key is hashed into a table of groups (equality decided by the row comparator),
// then the rows are moved, each once, so that every group's rows follow each other, the groups in
// the order their first rows came and each group's rows in their own order. Used for GROUP BY and
// DISTINCT, which need equal keys side by side but no order.
#ifndef KORVA_SQLENGINE_ETHASHGROUPER_H
#define KORVA_SQLENGINE_ETHASHGROUPER_H

#include "support/KorvaTypes.h"

#include <atomic>
#include <vector>

namespace Korva
{
namespace DSI
{
class SwapManager;
}
namespace SQLEngine
{
class ETKeyHasher;
class ETRowComparator;

// Doubles an open-addressing table whose slots hold a group number plus one (0: free) in m_group and
// a hash in m_hash (at least the bits that index a table of this size), placing each group again
// by its hash with linear probing.
template <typename Slot> void GrowETGroupSlots(std::vector<Slot>& io_slots)
{
    std::vector<Slot> grown(io_slots.size() * 2, Slot{});
    const size_t mask = grown.size() - 1;
    for (const Slot& slot : io_slots)
    {
        if (0 == slot.m_group)
        {
            continue;
        }
        size_t at = slot.m_hash & mask;
        while (0 != grown[at].m_group)
        {
            at = (at + 1) & mask;
        }
        grown[at] = slot;
    }
    io_slots.swap(grown);
}

class ETHashGrouper
{
public:
    // Groups the rows; false, with the rows untouched, when a block of the store is not resident
    // (the rows outgrew memory: a sort handles them) or the group table would not fit in what is
    // left of the row store's budget. The hasher must agree with the comparator's equality. A set
    // cancel flag raises "OperationCanceled".
    static bool Group(DSI::SwapManager& io_rows, const ETKeyHasher& in_hasher, ETRowComparator& io_comparator,
                      const std::atomic<bool>& in_cancel);

    // Whether in_bytes more fit in what is left of the row store's budget.
    static bool Fits(korva_uint64 in_bytes);
};
} // namespace SQLEngine
} // namespace Korva

#endif
