// A sort that the operator above an operand offers to it: the operand may deliver its rows in
// that order (or in an order of which the wanted keys are a prefix) instead of leaving the sort to
// a sort node.
#ifndef KORVA_SQLENGINE_IPUSHDOWNSORT_H
#define KORVA_SQLENGINE_IPUSHDOWNSORT_H

#include "SQLEngine/SESortSpec.h"
#include "support/KorvaTypes.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class IPushDownSort
{
public:
    virtual ~IPushDownSort() {}

    // Whether the operand may take over a prefix of the wanted keys only.
    virtual bool CanPushDownSortPrefix() const = 0;

    // Whether the operand may gain from sorting on every wanted key.
    virtual bool CanTakeAdvantageOfTotalSort() const = 0;

    // The keys the operand sorts by, or null while it has taken nothing over.
    virtual const std::vector<SESortSpec>* GetPushedDownSort() const = 0;

    virtual const std::vector<SESortSpec>& GetSortSpecs() const = 0;

    // With a TOP row count: stores it in out_count and answers true; else false.
    virtual bool GetTopRowCount(korva_uint64& out_count) const = 0;

    // The keys the operand below sorts by.
    virtual void SetPushedDownSort(const std::vector<SESortSpec>& in_specs) = 0;

    // True when the operand's keys begin with every wanted key.
    virtual bool WasFullyPushedDown() const = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
