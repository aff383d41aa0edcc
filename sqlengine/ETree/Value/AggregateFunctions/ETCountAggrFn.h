// COUNT(x) and COUNT(DISTINCT x): the number of non-NULL, or of different non-NULL, argument
// values of a group, as an unsigned 64-bit count; never NULL.
#ifndef KORVA_SQLENGINE_ETCOUNTAGGRFN_H
#define KORVA_SQLENGINE_ETCOUNTAGGRFN_H

#include "sqlengine/ETree/ETDistinctAggregateFn.h"

namespace Korva
{
namespace SQLEngine
{
class ETCountAggrFn : public ETAggregateFn
{
public:
    ETCountAggrFn(Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata);
    ~ETCountAggrFn() override;

    Support::korva_wstring GetLogString() const override;
    void Reset() override { m_count = 0; }
    void Update() override;
    bool RetrieveData(ETDataRequest& io_request) override;

    korva_uint32 GetStateSize() const override { return GetETFoldStateSize<korva_uint64>(); }
    void SaveState(void* out_state) const override { SaveETFoldState(out_state, m_count); }
    void LoadState(const void* in_state) override { LoadETFoldState(in_state, m_count); }

private:
    korva_uint64 m_count;
};

class ETCountDistinctAggrFn : public ETDistinctAggregateFn<korva_uint64, korva_uint64>
{
public:
    ETCountDistinctAggrFn(Support::SharedPtr<ETValueExpr> in_argument,
                          Support::SqlTypeMetadata* in_argMetadata, korva_uint32 in_columnSize,
                          const std::atomic<bool>& in_isCanceled, DSIExtDataEngineContext* in_context);
    ~ETCountDistinctAggrFn() override;

    Support::korva_wstring GetLogString() const override;

    // Counts the distinct values; never NULL.
    bool CalculateValue(korva_uint64& out_result) override;
};
} // namespace SQLEngine
} // namespace Korva

#endif
