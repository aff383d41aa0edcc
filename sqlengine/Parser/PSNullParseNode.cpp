/*
 * Leaf node whose text is a fixed constant, whatever string the base class holds, and which tells
 * visitors its kind through its own callback.
 */
#include "sqlengine/Parser/PSNullParseNode.h"

#include "sqlengine/Parser/IParseTreeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

PSNullParseNode::PSNullParseNode() {}

PSNullParseNode::~PSNullParseNode() {}

void PSNullParseNode::AcceptVisitor(IParseTreeVisitor& in_visitor)
{
    in_visitor.VisitNullParseNode(this);
}

const korva_wstring& PSNullParseNode::ToString() const
{
    static const korva_wstring s_text(L"NULL");
    return s_text;
}

korva_wstring PSNullParseNode::GetLogString() const
{
    return korva_wstring(L"PS_DT_NULL");
}

PSParseNode* PSNullParseNode::Clone() const
{
    PSNullParseNode* copy = new PSNullParseNode();
    // Qualified on purpose: the override would return the constant and lose the string kept in the
    // base.
    copy->SetString(PSParseNode::ToString());
    return copy;
}

} // namespace SQLEngine
} // namespace Korva
