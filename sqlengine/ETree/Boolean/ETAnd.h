// AND in three-valued logic: false when either side is false, unknown when neither is false and one is
// unknown. A left side that is false decides without the right one.
#ifndef KORVA_SQLENGINE_ETAND_H
#define KORVA_SQLENGINE_ETAND_H

#include "sqlengine/ETree/Boolean/ETBinaryBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETAnd : public ETBinaryBooleanExpr
{
public:
    ETAnd(Support::AutoPtr<ETBooleanExpr> in_left, Support::AutoPtr<ETBooleanExpr> in_right);
    ~ETAnd() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;
    bool Evaluate() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
