// value op value. The base of the typed comparisons, which supply their own Evaluate, and itself
// the comparison around a data store's functor. Both operands arrive converted to the comparison
// type; each evaluation clears both requests and reads both operands afresh, so a value of the
// previous row is never read as the current one.
#ifndef KORVA_SQLENGINE_ETCOMPARISON_H
#define KORVA_SQLENGINE_ETCOMPARISON_H

#include "SQLEngine/SEComparisonType.h"
#include "sqlengine/DSIExtBinaryBooleanFunctor.h"
#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETBinaryExprT.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"

#include <memory>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class ETComparison : public ETBinaryExprT<ETBooleanExpr, ETValueExpr, ETValueExpr,
                                          Support::SharedPtr<ETValueExpr>, Support::SharedPtr<ETValueExpr>>
{
public:
    // Takes the functor over (null for the typed comparisons); the type is read, not kept.
    ETComparison(SEComparisonType in_operator, Support::SqlTypeMetadata* in_type,
                 Support::SharedPtr<ETValueExpr> in_left, Support::SharedPtr<ETValueExpr> in_right,
                 DSIExtBinaryBooleanFunctor* in_functor, bool in_isEmptyStringNull);
    ~ETComparison() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // "ETComparison: " and the operator; "InvalidOperation" for an operator outside the six.
    Support::korva_wstring GetLogString() const override;

    void Open() override;
    void Close() override;
    void Reset() override;
    bool IsOpen() const override;

    // Through the data store's functor. A NULL side is unknown, except that with the
    // empty-string-is-NULL setting NULL counts as an empty string.
    bool Evaluate() override;

    SEComparisonType GetOperator() const { return m_operator; }

protected:
    // Clears both values, then reads the left and the right operand.
    void FetchOperands();

    bool IsLeftNull() const;
    bool IsRightNull() const;

    ETDataRequest m_leftData;
    ETDataRequest m_rightData;
    SEComparisonType m_operator;
    bool m_isEmptyStringNull;

private:
    std::unique_ptr<DSIExtBinaryBooleanFunctor> m_functor;
};

// "EQ", "NE", "GT", "GE", "LT" or "LE"; "InvalidOperation" for any other value.
Support::korva_wstring ETComparisonOperatorText(SEComparisonType in_operator);

} // namespace SQLEngine
} // namespace Korva

#endif
