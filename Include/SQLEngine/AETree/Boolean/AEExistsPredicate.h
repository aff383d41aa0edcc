// EXISTS (subquery): true when the subquery yields a row. NOT EXISTS is a NOT over it.
#ifndef KORVA_SQLENGINE_AEEXISTSPREDICATE_H
#define KORVA_SQLENGINE_AEEXISTSPREDICATE_H

#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEExistsPredicate
    : public AEUnaryExprT<AEBooleanExpr, AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // Takes the operand over; a null one raises "InvalidArgument".
    explicit AEExistsPredicate(Support::AutoPtr<AERelationalExpr> in_operand);

    AEExistsPredicate(const AEExistsPredicate& in_other);

    ~AEExistsPredicate() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEExistsPredicate* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_EXISTS_PREDICATE; }
    Support::korva_wstring GetLogString() const override;

    bool IsPredicate() const override { return true; }

    AEExistsPredicate* GetAsExistsPredicate() override { return this; }
    const AEExistsPredicate* GetAsExistsPredicate() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
