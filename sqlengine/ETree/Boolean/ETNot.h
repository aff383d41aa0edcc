// NOT in three-valued logic: the negation of a known operand; an unknown operand stays unknown.
#ifndef KORVA_SQLENGINE_ETNOT_H
#define KORVA_SQLENGINE_ETNOT_H

#include "sqlengine/ETree/Boolean/ETUnaryBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETNot : public ETUnaryBooleanExpr
{
public:
    explicit ETNot(Support::AutoPtr<ETBooleanExpr> in_operand);
    ~ETNot() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;
    bool Evaluate() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
