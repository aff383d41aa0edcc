// An ordered list of shared value expressions: a select list, an argument list, a row value, a
// GROUP BY or IN list, a VALUES row. Not itself a value: each element answers for itself.
#ifndef KORVA_SQLENGINE_AEVALUELIST_H
#define KORVA_SQLENGINE_AEVALUELIST_H

#include "SQLEngine/AETree/AENodeListT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEValueList : public AENodeListT<AENode, AEValueExpr>
{
public:
    // An empty list without parent.
    AEValueList();

    // Holds a deep copy of each element, in order.
    AEValueList(const AEValueList& in_other);

    ~AEValueList() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEValueList* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_VALUE_LIST; }
    Support::korva_wstring GetLogString() const override;

    AEValueList* GetAsValueList() override { return this; }
    const AEValueList* GetAsValueList() const override { return this; }

    // Whether an element (not a descendant) is marked as depending on a dynamic parameter.
    bool HasDynamicParameterExpr() const;

    // Marks every element and the value nodes below it.
    void SetDynamicParameterExpr(bool in_isDynamicParameterExpr);
};

} // namespace SQLEngine
} // namespace Korva

#endif
