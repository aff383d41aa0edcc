// WHEN value THEN result of a simple CASE: delivers its result; the CASE compares the value.
#ifndef KORVA_SQLENGINE_ETSIMPLEWHENCLAUSE_H
#define KORVA_SQLENGINE_ETSIMPLEWHENCLAUSE_H

#include "sqlengine/ETree/Value/ETValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETSimpleWhenClause : public ETValueExpr
{
public:
    // Empty operands raise "InvalidArgument".
    ETSimpleWhenClause(Support::SharedPtr<ETValueExpr> in_whenOperand,
                       Support::SharedPtr<ETValueExpr> in_result);
    ~ETSimpleWhenClause() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // The WHEN value for 0, the result for any other index.
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    // The WHEN value, then the result.
    void Open() override;
    void Close() override;
    void Reset() override;
    bool IsOpen() const override;

    // The result's value.
    bool RetrieveData(ETDataRequest& io_request) override;

    Support::SharedPtr<ETValueExpr> GetWhenOperand() const { return m_whenOperand; }
    Support::SharedPtr<ETValueExpr> GetResult() const { return m_result; }

private:
    Support::SharedPtr<ETValueExpr> m_whenOperand;
    Support::SharedPtr<ETValueExpr> m_result;
};

} // namespace SQLEngine
} // namespace Korva

#endif
