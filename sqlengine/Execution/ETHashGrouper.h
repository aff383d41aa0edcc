// Brings the rows of a row store whose keys are equal together, in place and without ordering the
// groups: each row's key is hashed into a table of groups (equality decided by the row comparator),
// then the rows are moved, each once, so that every group's rows follow each other, the groups in
// the order their first rows came and each group's rows in their own order. Used for GROUP BY and
// DISTINCT, which need equal keys side by side but no order.
#ifndef KORVA_SQLENGINE_ETHASHGROUPER_H
#define KORVA_SQLENGINE_ETHASHGROUPER_H

#include "support/KorvaTypes.h"

#include <atomic>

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

class ETHashGrouper
{
public:
    // Groups the rows; false, with the rows untouched, when a block of the store is not resident
    // (the rows outgrew memory: a sort handles them) or the group table would not fit in what is
    // left of the row store's budget. The hasher must agree with the comparator's equality. A set
    // cancel flag raises "OperationCanceled".
    static bool Group(DSI::SwapManager& io_rows, const ETKeyHasher& in_hasher, ETRowComparator& io_comparator,
                      const std::atomic<bool>& in_cancel);
};
} // namespace SQLEngine
} // namespace Korva

#endif
