// Gives a value a column name: the alias of a select-list item, or the generated name of an unnamed
// one. Type and column properties stay the operand's; name and label are the rename's own.
#ifndef KORVA_SQLENGINE_AERENAME_H
#define KORVA_SQLENGINE_AERENAME_H

#include "SQLEngine/AETree/Value/AEUnaryValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AERename : public AEUnaryValueExpr
{
public:
    // A null operand or an empty name raises "InvalidArgument".
    AERename(Support::SharedPtr<AEValueExpr> in_operand, const Support::korva_wstring& in_name);

    AERename(const AERename& in_other);

    ~AERename() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AERename* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_RENAME; }

    // "AERename: " and the alias.
    Support::korva_wstring GetLogString() const override;

    // Name and label become the alias; an empty alias raises "InvalidArgument" and changes nothing.
    void SetName(const Support::korva_wstring& in_name);
};

} // namespace SQLEngine
} // namespace Korva

#endif
