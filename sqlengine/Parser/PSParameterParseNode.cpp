/*
 * Leaf node for a parameter: its text never shows which one it is, so the index and the default
 * flag, both set only at construction, carry that.
 */
#include "sqlengine/Parser/PSParameterParseNode.h"

#include "sqlengine/Parser/IParseTreeVisitor.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

PSParameterParseNode::PSParameterParseNode(korva_uint16 in_index, bool in_isDefault)
    : m_index(in_index), m_isDefault(in_isDefault)
{
}

PSParameterParseNode::~PSParameterParseNode() {}

void PSParameterParseNode::AcceptVisitor(IParseTreeVisitor& in_visitor)
{
    in_visitor.VisitParameterParseNode(this);
}

const korva_wstring& PSParameterParseNode::ToString() const
{
    static const korva_wstring s_text(L"?");
    return s_text;
}

korva_wstring PSParameterParseNode::GetLogString() const
{
    return korva_wstring(L"PS_DT_PARAMETER: ") + Support::NumberConverter::ConvertUInt16ToWString(m_index);
}

PSParseNode* PSParameterParseNode::Clone() const
{
    PSParameterParseNode* copy = new PSParameterParseNode(m_index, m_isDefault);
    // The base version reads the stored string, where the override would give "?". The caller owns
    // the copy until it hands it on, for example to PSParseTreeBuilder::Adopt.
    copy->SetString(PSParseNode::ToString());
    return copy;
}

} // namespace SQLEngine
} // namespace Korva
