// A value node with one shared value operand; the life-cycle calls go to the operand.
#ifndef KORVA_SQLENGINE_ETUNARYVALUEEXPR_H
#define KORVA_SQLENGINE_ETUNARYVALUEEXPR_H

#include "sqlengine/ETree/ETUnaryExprT.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETUnaryValueExpr : public ETUnaryExprT<ETValueExpr, ETValueExpr, Support::SharedPtr<ETValueExpr>>
{
public:
    explicit ETUnaryValueExpr(Support::SharedPtr<ETValueExpr> in_operand);
    ~ETUnaryValueExpr() override;

    void Open() override;
    void Close() override;
    bool IsOpen() const override;
    void Reset() override;
    void Update() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
