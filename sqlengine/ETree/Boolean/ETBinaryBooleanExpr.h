// A predicate over two owned predicates, forwarding the life-cycle calls left first.
#ifndef KORVA_SQLENGINE_ETBINARYBOOLEANEXPR_H
#define KORVA_SQLENGINE_ETBINARYBOOLEANEXPR_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETBinaryExprT.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETBinaryBooleanExpr
    : public ETBinaryExprT<ETBooleanExpr, ETBooleanExpr, ETBooleanExpr, Support::AutoPtr<ETBooleanExpr>,
                           Support::AutoPtr<ETBooleanExpr>>
{
public:
    ETBinaryBooleanExpr(Support::AutoPtr<ETBooleanExpr> in_left, Support::AutoPtr<ETBooleanExpr> in_right);
    ~ETBinaryBooleanExpr() override;

    void Open() override;
    void Close() override;
    void Reset() override;

    // The right operand is asked only when the left one is open.
    bool IsOpen() const override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
