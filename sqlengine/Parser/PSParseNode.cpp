#include "SQLEngine/Parser/PSParseNode.h"

#include "SQLEngine/Parser/PSNodeIterator.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const char* const CLASS_NAME = "PSParseNode";
}

PSParseNode::PSParseNode() {}

PSParseNode::~PSParseNode() {}

PSParseNode* PSParseNode::AddChild(PSParseNode* in_child)
{
    PSThrow::InvalidOperation("AddChild", CLASS_NAME, __LINE__);
}

korva_uint32 PSParseNode::GetChildCount() const
{
    return 0;
}

PSParseNode* PSParseNode::GetChild(korva_uint32 in_index)
{
    PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
}

void PSParseNode::SetChild(korva_uint32 in_index, PSParseNode* in_child)
{
    PSThrow::InvalidOperation("SetChild", CLASS_NAME, __LINE__);
}

PSParseNode* PSParseNode::TakeChild(korva_uint32 in_index)
{
    PSThrow::InvalidOperation("TakeChild", CLASS_NAME, __LINE__);
}

PSFlagValue PSParseNode::GetFlagValue() const
{
    PSThrow::InvalidOperation("GetFlagValue", CLASS_NAME, __LINE__);
}

PSIntervalDataType PSParseNode::GetIntervalDataType() const
{
    PSThrow::InvalidOperation("GetIntervalDataType", CLASS_NAME, __LINE__);
}

PSLiteralType PSParseNode::GetLiteralType() const
{
    PSThrow::InvalidOperation("GetLiteralType", CLASS_NAME, __LINE__);
}

korva_wstring PSParseNode::GetLogString() const
{
    return korva_wstring(L"");
}

PSNonTerminalType PSParseNode::GetNonTerminalType() const
{
    PSThrow::InvalidOperation("GetNonTerminalType", CLASS_NAME, __LINE__);
}

const korva_wstring& PSParseNode::ToString() const
{
    return m_string;
}

void PSParseNode::SetString(const korva_wstring& in_string)
{
    m_string = in_string;
}

PSNonTerminalParseNode* PSParseNode::GetAsNonTerminalParseNode()
{
    PSThrow::InvalidOperation("GetAsNonTerminalParseNode", CLASS_NAME, __LINE__);
}

PSNodeIterator PSParseNode::GetChildren()
{
    return PSNodeIterator(this);
}

} // namespace SQLEngine
} // namespace Korva
