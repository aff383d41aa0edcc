// value IS NULL; with the empty-string-is-NULL setting an empty value counts as NULL. Never unknown.
#ifndef KORVA_SQLENGINE_ETNULLPREDICATE_H
#define KORVA_SQLENGINE_ETNULLPREDICATE_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETUnaryExprT.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
// The operand is a value expression, not a predicate, so this derives from ETUnaryExprT directly
// instead of ETUnaryBooleanExpr and declares its own life-cycle overrides.
class ETNullPredicate : public ETUnaryExprT<ETBooleanExpr, ETValueExpr, Support::SharedPtr<ETValueExpr>>
{
public:
    // The operand comes in a SharedPtr, so it may have other owners besides this node.
    ETNullPredicate(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_operand,
                    bool in_isEmptyStringNull);
    ~ETNullPredicate() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    void Open() override;
    void Close() override;
    void Reset() override;
    bool IsOpen() const override;
    bool Evaluate() override;

private:
    // A member rather than a local of Evaluate, so one request lasts as long as the node.
    ETDataRequest m_data;
    bool m_isEmptyStringNull;
};

} // namespace SQLEngine
} // namespace Korva

#endif
