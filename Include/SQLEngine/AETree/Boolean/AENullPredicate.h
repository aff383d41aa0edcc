// value IS NULL; IS NOT NULL is a NOT over it. It answers the tested value's type.
#ifndef KORVA_SQLENGINE_AENULLPREDICATE_H
#define KORVA_SQLENGINE_AENULLPREDICATE_H

#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AENullPredicate : public AEUnaryExprT<AEBooleanExpr, AEValueList, Support::AutoPtr<AEValueList>>
{
public:
    // Takes the operand over; a null one raises "InvalidArgument".
    explicit AENullPredicate(Support::AutoPtr<AEValueList> in_operand);

    AENullPredicate(const AENullPredicate& in_other);

    ~AENullPredicate() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AENullPredicate* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_NULL_PREDICATE; }
    Support::korva_wstring GetLogString() const override;

    bool IsPredicate() const override { return true; }

    // The type of the tested row's first value, owned by that value.
    Support::SqlTypeMetadata* GetMetadata() override;

    AENullPredicate* GetAsNullPredicate() override { return this; }
    const AENullPredicate* GetAsNullPredicate() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
