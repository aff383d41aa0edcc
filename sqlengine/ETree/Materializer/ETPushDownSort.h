// A sort offered to the operand below: the wanted keys, whether a prefix of them may be taken
// over, whether a total sort helps, an optional TOP row count, and the keys the operand took.
#ifndef KORVA_SQLENGINE_ETPUSHDOWNSORT_H
#define KORVA_SQLENGINE_ETPUSHDOWNSORT_H

#include "sqlengine/ETree/IPushDownSort.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
class ETPushDownSort : public IPushDownSort
{
public:
    // Empty keys raise "InvalidArgument".
    ETPushDownSort(const std::vector<SESortSpec>& in_specs, bool in_canTakeAdvantageOfTotalSort,
                   bool in_canPushDownSortPrefix);
    ETPushDownSort(const std::vector<SESortSpec>& in_specs, korva_uint64 in_topRowCount,
                   bool in_canTakeAdvantageOfTotalSort, bool in_canPushDownSortPrefix);
    ~ETPushDownSort() override;

    bool CanPushDownSortPrefix() const override { return m_canPushDownSortPrefix; }
    bool CanTakeAdvantageOfTotalSort() const override { return m_canTakeAdvantageOfTotalSort; }
    const std::vector<SESortSpec>* GetPushedDownSort() const override { return m_pushedDown.get(); }
    const std::vector<SESortSpec>& GetSortSpecs() const override { return m_specs; }
    bool GetTopRowCount(korva_uint64& out_count) const override;

    // "InvalidOperation" when a sort was taken over already; "InvalidArgument" for empty keys,
    // for keys that do not begin with every wanted key (unless prefixes may be pushed down), and
    // for a first key other than the first wanted key.
    void SetPushedDownSort(const std::vector<SESortSpec>& in_specs) override;
    bool WasFullyPushedDown() const override;

    // Whether every key of in_first equals the key at its place in in_second (column and
    // direction); an empty first list is a prefix of anything.
    static bool IsFirstPrefixOfSecond(const std::vector<SESortSpec>& in_first,
                                      const std::vector<SESortSpec>& in_second);

private:
    std::vector<SESortSpec> m_specs;
    std::unique_ptr<std::vector<SESortSpec>> m_pushedDown;
    bool m_canTakeAdvantageOfTotalSort;
    bool m_canPushDownSortPrefix;
    bool m_hasTopRowCount;
    korva_uint64 m_topRowCount;
};
} // namespace SQLEngine
} // namespace Korva

#endif
