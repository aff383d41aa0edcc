// WHEN condition THEN result of a searched CASE: delivers its result; the CASE tests the condition.
#ifndef KORVA_SQLENGINE_ETSEARCHEDWHENCLAUSE_H
#define KORVA_SQLENGINE_ETSEARCHEDWHENCLAUSE_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETSearchedWhenClause : public ETValueExpr
{
public:
    // Empty operands raise "InvalidArgument".
    ETSearchedWhenClause(Support::AutoPtr<ETBooleanExpr> in_condition,
                         Support::SharedPtr<ETValueExpr> in_result);
    ~ETSearchedWhenClause() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // The condition for 0, the result for any other index.
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    // The condition, then the result.
    void Open() override;
    void Close() override;
    void Reset() override;
    bool IsOpen() const override;

    // The result's value.
    bool RetrieveData(ETDataRequest& io_request) override;

    bool EvaluateCondition() { return m_condition->Evaluate(); }

private:
    Support::AutoPtr<ETBooleanExpr> m_condition;
    Support::SharedPtr<ETValueExpr> m_result;
};

} // namespace SQLEngine
} // namespace Korva

#endif
