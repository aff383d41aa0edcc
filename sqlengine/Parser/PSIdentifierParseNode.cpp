/*
 * Holds an identifier of the parse tree as the base node's text, set by the constructor. Visitors
 * reach it through their identifier method, and a clone is a new node made from the same text.
 */
#include "sqlengine/Parser/PSIdentifierParseNode.h"

#include "sqlengine/Parser/IParseTreeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

PSIdentifierParseNode::PSIdentifierParseNode(const korva_wstring& in_identifier)
{
    SetString(in_identifier);
}

PSIdentifierParseNode::~PSIdentifierParseNode() {}

void PSIdentifierParseNode::AcceptVisitor(IParseTreeVisitor& in_visitor)
{
    in_visitor.VisitIdentifierParseNode(this);
}

korva_wstring PSIdentifierParseNode::GetLogString() const
{
    return korva_wstring(L"PS_DT_IDENTIFIER: ") + ToString();
}

PSParseNode* PSIdentifierParseNode::Clone() const
{
    return new PSIdentifierParseNode(ToString());
}

} // namespace SQLEngine
} // namespace Korva
