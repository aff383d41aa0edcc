#include "sqlengine/ETree/Relational/ETBinaryRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
ETBinaryRelationalExpr::ETBinaryRelationalExpr(Support::AutoPtr<ETRelationalExpr> in_left,
                                               Support::AutoPtr<ETRelationalExpr> in_right)
    : ETBinaryExprT(in_left, in_right)
{
}

ETBinaryRelationalExpr::~ETBinaryRelationalExpr() {}

} // namespace SQLEngine
} // namespace Korva
