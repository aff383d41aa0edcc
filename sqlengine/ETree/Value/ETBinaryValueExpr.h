// A value node with two shared value operands; the life-cycle calls go to the left, then the
// right one.
#ifndef KORVA_SQLENGINE_ETBINARYVALUEEXPR_H
#define KORVA_SQLENGINE_ETBINARYVALUEEXPR_H

#include "sqlengine/ETree/ETBinaryExprT.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETBinaryValueExpr
    : public ETBinaryExprT<ETValueExpr, ETValueExpr, ETValueExpr, Support::SharedPtr<ETValueExpr>,
                           Support::SharedPtr<ETValueExpr>>
{
public:
    ETBinaryValueExpr(Support::SharedPtr<ETValueExpr> in_left, Support::SharedPtr<ETValueExpr> in_right);
    ~ETBinaryValueExpr() override;

    void Open() override;
    void Close() override;

    // The right operand is not asked when the left one is closed.
    bool IsOpen() const override;
    void Reset() override;
    void Update() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
