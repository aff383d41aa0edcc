/*
 * Holds an ordered list of value expressions as one tree node. The dynamic-parameter state is not
 * stored on the list: reading it asks the elements, and setting it passes the flag to each
 * element, which spreads it to its own children.
 */
#include "SQLEngine/AETree/Value/AEValueList.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AEValueList::AEValueList() {}

AEValueList::AEValueList(const AEValueList& in_other) : AENodeListT(in_other) {}

AEValueList::~AEValueList() {}

void AEValueList::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitValueList(this);
}

AEValueList* AEValueList::Clone() const
{
    return new AEValueList(*this);
}

Support::korva_wstring AEValueList::GetLogString() const
{
    return Support::korva_wstring("AEValueList");
}

// True as soon as one element is flagged, and false for an empty list. Only the elements' own
// flags are read, with no descent into their children.
bool AEValueList::HasDynamicParameterExpr() const
{
    for (korva_uint32 i = 0; i < GetChildCount(); ++i)
    {
        if (GetChild(i)->GetAsValueExpr()->IsDynamicParameterExpr())
        {
            return true;
        }
    }
    return false;
}

void AEValueList::SetDynamicParameterExpr(bool in_isDynamicParameterExpr)
{
    for (korva_uint32 i = 0; i < GetChildCount(); ++i)
    {
        GetChild(i)->GetAsValueExpr()->SetDynamicParameterExpr(in_isDynamicParameterExpr);
    }
}

} // namespace SQLEngine
} // namespace Korva
