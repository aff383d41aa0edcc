// A predicate over one owned predicate, forwarding the life-cycle calls.
#ifndef KORVA_SQLENGINE_ETUNARYBOOLEANEXPR_H
#define KORVA_SQLENGINE_ETUNARYBOOLEANEXPR_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETUnaryExprT.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETUnaryBooleanExpr : public ETUnaryExprT<ETBooleanExpr, ETBooleanExpr, Support::AutoPtr<ETBooleanExpr>>
{
public:
    explicit ETUnaryBooleanExpr(Support::AutoPtr<ETBooleanExpr> in_operand);
    ~ETUnaryBooleanExpr() override;

    void Open() override;
    void Close() override;
    void Reset() override;
    bool IsOpen() const override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
