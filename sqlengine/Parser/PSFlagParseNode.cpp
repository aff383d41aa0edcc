/*
 * A parse-tree leaf that holds one flag value and turns it into its SQL keyword. ToString uses the
 * flag as an index into a fixed table, so the table's order must match the values of PSFlagValue;
 * GetLogString builds on ToString and raises the same error for a flag without text.
 */
#include "sqlengine/Parser/PSFlagParseNode.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/Parser/IParseTreeVisitor.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const char* const CLASS_NAME = "PSFlagParseNode";

// The keyword of each flag value; null where the value has no text.
const wchar_t* const FLAG_TEXTS[] = {
    L"ALL",  nullptr,     L"AND",  L"ANY",    L"AS",       L"ASC",  nullptr,   nullptr, nullptr,
    L"DESC", L"DISTINCT", L"IS",   L"NOT",    L"NOT NULL", L"NULL", L"OR",     nullptr, L"PRIMARY KEY",
    L"? = ", nullptr,     nullptr, L"SELECT", nullptr,     L"*",    L"UNIQUE", nullptr, L"USER"};
} // namespace

PSFlagParseNode::PSFlagParseNode(PSNonTerminalType in_construct, PSFlagValue in_flag)
    : m_flag(in_flag), m_construct(in_construct)
{
}

PSFlagParseNode::~PSFlagParseNode() {}

void PSFlagParseNode::AcceptVisitor(IParseTreeVisitor& in_visitor)
{
    in_visitor.VisitFlagParseNode(this);
}

const korva_wstring& PSFlagParseNode::ToString() const
{
    static const std::vector<korva_wstring> s_texts = []()
    {
        std::vector<korva_wstring> texts;
        // A null entry becomes an empty string instead of being skipped, so both tables keep the
        // same indexes.
        for (const wchar_t* text : FLAG_TEXTS)
        {
            texts.push_back((nullptr == text) ? korva_wstring() : korva_wstring(text));
        }
        return texts;
    }();
    // Flag 2 gives AND, while flag 1 has a null entry and raises the error.
    if ((m_flag < 0) || (static_cast<std::size_t>(m_flag) >= s_texts.size()) ||
        (nullptr == FLAG_TEXTS[m_flag]))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    return s_texts[m_flag];
}

korva_wstring PSFlagParseNode::GetLogString() const
{
    return korva_wstring(L"PS_DT_FLAG: ") + ToString();
}

PSParseNode* PSFlagParseNode::Clone() const
{
    PSFlagParseNode* copy = new PSFlagParseNode(m_construct, m_flag);
    // The qualified call copies the base class's string; a plain ToString would give the keyword
    // or raise.
    copy->SetString(PSParseNode::ToString());
    return copy;
}

} // namespace SQLEngine
} // namespace Korva
