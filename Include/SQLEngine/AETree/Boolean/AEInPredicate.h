// value IN (list) or value IN (subquery): the tested value is compared under the common type of
// the value and all the right-hand values.
#ifndef KORVA_SQLENGINE_AEINPREDICATE_H
#define KORVA_SQLENGINE_AEINPREDICATE_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ICoercionHandler;

class AEInPredicate : public AEBinaryExprT<AEBooleanExpr, AEValueList, AENode, Support::AutoPtr<AEValueList>,
                                           Support::AutoPtr<AENode>>
{
public:
    // Takes both operands over and works the type out; a right operand that is neither a value
    // list nor a subquery raises "InvalidAET". The handler is not owned.
    AEInPredicate(ICoercionHandler* in_coercionHandler, Support::AutoPtr<AEValueList> in_left,
                  Support::AutoPtr<AENode> in_right);

    AEInPredicate(const AEInPredicate& in_other);

    ~AEInPredicate() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEInPredicate* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_IN_PREDICATE; }
    Support::korva_wstring GetLogString() const override;

    bool IsPredicate() const override { return true; }

    AEInPredicate* GetAsInPredicate() override { return this; }
    const AEInPredicate* GetAsInPredicate() const override { return this; }

    // Types the predicate again from its operands (after a marker took its bound type).
    void RetypeOperands(ICoercionHandler* in_coercionHandler) { InitializeMetadata(in_coercionHandler); }

private:
    void InitializeMetadata(ICoercionHandler* in_coercionHandler);
};

} // namespace SQLEngine
} // namespace Korva

#endif
