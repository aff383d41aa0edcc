// COUNT(*): the number of rows of a group, as an unsigned 64-bit count; never NULL.
#ifndef KORVA_SQLENGINE_ETCOUNTSTARAGGRFN_H
#define KORVA_SQLENGINE_ETCOUNTSTARAGGRFN_H

#include "sqlengine/ETree/Value/ETValueExpr.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
class ETCountStarAggrFn : public ETValueExpr
{
public:
    ETCountStarAggrFn() : m_count(0) {}
    ~ETCountStarAggrFn() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override { return 0; }

    // No child: "InvalidOperation".
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    void Close() override {}
    bool IsOpen() const override { return true; }
    void Reset() override { m_count = 0; }
    void Open() override {}
    bool RetrieveData(ETDataRequest& io_request) override;
    void Update() override { ++m_count; }

    // The group's count as a state kept apart, as ETAggregateFn keeps its own.
    static constexpr korva_uint32 STATE_SIZE = sizeof(korva_uint64);
    void SaveState(void* out_state) const { std::memcpy(out_state, &m_count, sizeof(m_count)); }
    void LoadState(const void* in_state) { std::memcpy(&m_count, in_state, sizeof(m_count)); }

private:
    korva_uint64 m_count;
};
} // namespace SQLEngine
} // namespace Korva

#endif
