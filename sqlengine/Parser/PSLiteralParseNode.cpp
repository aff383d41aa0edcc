/*
 * Keeps a literal's text in the base class and its kind in the node itself, and hands the node to
 * the visitor's literal method.
 */
#include "sqlengine/Parser/PSLiteralParseNode.h"

#include "sqlengine/Parser/IParseTreeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

PSLiteralParseNode::PSLiteralParseNode(const korva_wstring& in_text, PSLiteralType in_literalType)
    : m_literalType(in_literalType)
{
    SetString(in_text);
}

PSLiteralParseNode::~PSLiteralParseNode() {}

void PSLiteralParseNode::AcceptVisitor(IParseTreeVisitor& in_visitor)
{
    in_visitor.VisitLiteralParseNode(this);
}

korva_wstring PSLiteralParseNode::GetLogString() const
{
    return korva_wstring(L"PS_DT_LITERAL: ") + ToString();
}

PSParseNode* PSLiteralParseNode::Clone() const
{
    // Goes through the public constructor, so only the text and the kind carry over.
    return new PSLiteralParseNode(ToString(), m_literalType);
}

} // namespace SQLEngine
} // namespace Korva
