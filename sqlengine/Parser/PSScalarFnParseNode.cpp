#include "sqlengine/Parser/PSScalarFnParseNode.h"

#include "sqlengine/Parser/IParseTreeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

PSScalarFnParseNode::PSScalarFnParseNode(const korva_wstring& in_name) : m_name(in_name) {}

PSScalarFnParseNode::~PSScalarFnParseNode() {}

void PSScalarFnParseNode::AcceptVisitor(IParseTreeVisitor& in_visitor)
{
    in_visitor.VisitScalarFnParseNode(this);
}

korva_wstring PSScalarFnParseNode::GetLogString() const
{
    return korva_wstring(L"PS_DT_SCALARFN: ") + m_name;
}

PSParseNode* PSScalarFnParseNode::Clone() const
{
    PSScalarFnParseNode* copy = new PSScalarFnParseNode(m_name);
    copy->SetString(PSParseNode::ToString());
    return copy;
}

} // namespace SQLEngine
} // namespace Korva
