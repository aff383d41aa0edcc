#include "sqlengine/Parser/PSParseTreeLogVisitor.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "sqlengine/Parser/PSFlagParseNode.h"
#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSIntervalDataTypeParseNode.h"
#include "sqlengine/Parser/PSIntervalLiteralParseNode.h"
#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "sqlengine/Parser/PSParameterParseNode.h"
#include "sqlengine/Parser/PSParseTreeLog.h"
#include "sqlengine/Parser/PSScalarFnParseNode.h"
#include "support/NumberConverter.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
PSParseTreeLogVisitor::PSParseTreeLogVisitor(PSParseTreeLog* in_log)
    : m_log(in_log), m_indentLevel(0), m_pendingLevels(1, 0)
{
}

PSParseTreeLogVisitor::~PSParseTreeLogVisitor() {}

void PSParseTreeLogVisitor::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    WriteLogString(in_node);
}

void PSParseTreeLogVisitor::VisitNullParseNode(PSNullParseNode* in_node)
{
    WriteLogString(in_node);
}

void PSParseTreeLogVisitor::VisitFlagParseNode(PSFlagParseNode* in_node)
{
    // A flag without a keyword text (DEFAULT, CASCADE, ALL PRIVILEGES ...) has no log string; the
    // log names it after its keyword so that one such flag does not end the whole dump.
    std::string logString;
    try
    {
        logString = in_node->GetLogString().GetAsUTF8();
    }
    catch (const SEInvalidArgumentException&)
    {
        logString = std::string("PS_DT_FLAG: ") + FlagName(in_node->GetFlagValue());
    }
    WriteLine(in_node, logString);
}

std::string PSParseTreeLogVisitor::FlagName(PSFlagValue in_flag)
{
    switch (in_flag)
    {
    case PS_FLAG_ALL_PRIVILEGES:
        return "ALL PRIVILEGES";
    case PS_FLAG_CASCADE:
        return "CASCADE";
    case PS_FLAG_DEFAULT:
        return "DEFAULT";
    case PS_FLAG_DELETE:
        return "DELETE";
    case PS_FLAG_PERCENT:
        return "PERCENT";
    case PS_FLAG_PUBLIC:
        return "PUBLIC";
    case PS_FLAG_RESTRICT:
        return "RESTRICT";
    case PS_FLAG_USAGE:
        return "USAGE";
    default:
        return Support::NumberConverter::ConvertInt32ToString(in_flag);
    }
}

void PSParseTreeLogVisitor::VisitIdentifierParseNode(PSIdentifierParseNode* in_node)
{
    WriteLogString(in_node);
}

void PSParseTreeLogVisitor::VisitParameterParseNode(PSParameterParseNode* in_node)
{
    WriteLogString(in_node);
}

void PSParseTreeLogVisitor::VisitLiteralParseNode(PSLiteralParseNode* in_node)
{
    WriteLogString(in_node);
}

void PSParseTreeLogVisitor::VisitIntervalLiteralParseNode(PSIntervalLiteralParseNode* in_node)
{
    WriteLogString(in_node);
}

void PSParseTreeLogVisitor::VisitIntervalDataTypeParseNode(PSIntervalDataTypeParseNode* in_node)
{
    WriteLogString(in_node);
}

void PSParseTreeLogVisitor::VisitScalarFnParseNode(PSScalarFnParseNode* in_node)
{
    WriteLogString(in_node);
}

void PSParseTreeLogVisitor::WriteLogString(PSParseNode* in_node)
{
    WriteLine(in_node, in_node->GetLogString().GetAsUTF8());
}

void PSParseTreeLogVisitor::WriteLine(PSParseNode* in_node, const std::string& in_logString)
{
    std::string line(static_cast<std::size_t>(4 * m_indentLevel), ' ');
    line += in_logString;
    // The line goes through "%s": a percent sign in a literal is text, not a directive.
    m_log->LogDebug("Korva::SQLEngine", "PSParseTreeLogVisitor", "WriteLogString", "%s", line.c_str());
    AdjustIndentWidth(in_node);
}

void PSParseTreeLogVisitor::AdjustIndentWidth(PSParseNode* in_node)
{
    korva_uint32 childCount = (PS_DT_NON_TERMINAL == in_node->GetDataType()) ? in_node->GetChildCount() : 0;
    if (0 != childCount)
    {
        ++m_indentLevel;
        m_pendingLevels.insert(m_pendingLevels.end(), childCount - 1, m_indentLevel);
        return;
    }
    if (m_pendingLevels.empty())
    {
        m_indentLevel = 0;
        return;
    }
    m_indentLevel = m_pendingLevels.back();
    m_pendingLevels.pop_back();
}

} // namespace SQLEngine
} // namespace Korva
