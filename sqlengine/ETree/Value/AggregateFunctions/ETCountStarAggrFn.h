// COUNT(*): the number of rows of a group, as an unsigned 64-bit count; never NULL.
#ifndef KORVA_SQLENGINE_ETCOUNTSTARAGGRFN_H
#define KORVA_SQLENGINE_ETCOUNTSTARAGGRFN_H

#include "sqlengine/ETree/Value/ETValueExpr.h"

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

private:
    korva_uint64 m_count;
};
} // namespace SQLEngine
} // namespace Korva

#endif
