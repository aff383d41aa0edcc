// OR in three-valued logic: true when either side is true, unknown when neither is true and one is unknown. A
// left side that is true decides without the right one.
#ifndef KORVA_SQLENGINE_ETOR_H
#define KORVA_SQLENGINE_ETOR_H

#include "sqlengine/ETree/Boolean/ETBinaryBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETOr : public ETBinaryBooleanExpr
{
public:
    ETOr(Support::AutoPtr<ETBooleanExpr> in_left, Support::AutoPtr<ETBooleanExpr> in_right);
    ~ETOr() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;
    bool Evaluate() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
