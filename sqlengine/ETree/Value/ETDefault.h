// The keyword DEFAULT: a retrieval delivers no value but sets the request's default marker, from
// which INSERT and UPDATE store the column's default. The value and its null flag are untouched.
#ifndef KORVA_SQLENGINE_ETDEFAULT_H
#define KORVA_SQLENGINE_ETDEFAULT_H

#include "sqlengine/ETree/Value/ETValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETDefault : public ETValueExpr
{
public:
    ETDefault();
    ~ETDefault() override;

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
