// The NULL value: every retrieval marks the request NULL.
#ifndef KORVA_SQLENGINE_ETNULL_H
#define KORVA_SQLENGINE_ETNULL_H

#include "sqlengine/ETree/Value/ETValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETNull : public ETValueExpr
{
public:
    ETNull();
    ~ETNull() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // Raises "InvalidOperation".
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    void Open() override;
    void Close() override;
    bool IsOpen() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
