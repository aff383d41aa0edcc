// A relational operator over two relational operands, both owned (the joins and UNION ALL).
#ifndef KORVA_SQLENGINE_ETBINARYRELATIONALEXPR_H
#define KORVA_SQLENGINE_ETBINARYRELATIONALEXPR_H

#include "sqlengine/ETree/ETBinaryExprT.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETBinaryRelationalExpr
    : public ETBinaryExprT<ETRelationalExpr, ETRelationalExpr, ETRelationalExpr,
                           Support::AutoPtr<ETRelationalExpr>, Support::AutoPtr<ETRelationalExpr>>
{
public:
    ETBinaryRelationalExpr(Support::AutoPtr<ETRelationalExpr> in_left,
                           Support::AutoPtr<ETRelationalExpr> in_right);
    ~ETBinaryRelationalExpr() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
