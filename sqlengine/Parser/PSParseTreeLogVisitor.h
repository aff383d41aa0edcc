// Writes one line per parse node into a parse-tree log, indented four blanks per level of depth.
#ifndef KORVA_SQLENGINE_PSPARSETREELOGVISITOR_H
#define KORVA_SQLENGINE_PSPARSETREELOGVISITOR_H

#include "SQLEngine/Parser/PSFlagValue.h"
#include "sqlengine/Parser/IParseTreeVisitor.h"
#include "support/KorvaTypes.h"

#include <string>

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class PSParseNode;
class PSParseTreeLog;

class PSParseTreeLogVisitor : public IParseTreeVisitor
{
public:
    // The log is not owned.
    explicit PSParseTreeLogVisitor(PSParseTreeLog* in_log);

    ~PSParseTreeLogVisitor() override;

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;
    void VisitNullParseNode(PSNullParseNode* in_node) override;
    void VisitFlagParseNode(PSFlagParseNode* in_node) override;
    void VisitIdentifierParseNode(PSIdentifierParseNode* in_node) override;
    void VisitParameterParseNode(PSParameterParseNode* in_node) override;
    void VisitLiteralParseNode(PSLiteralParseNode* in_node) override;
    void VisitIntervalLiteralParseNode(PSIntervalLiteralParseNode* in_node) override;
    void VisitIntervalDataTypeParseNode(PSIntervalDataTypeParseNode* in_node) override;
    void VisitScalarFnParseNode(PSScalarFnParseNode* in_node) override;

    // Writes the node's line at the current indent, then sets the indent of the next line.
    virtual void WriteLogString(PSParseNode* in_node);

private:
    // The keyword a flag without text stands for.
    static std::string FlagName(PSFlagValue in_flag);
    void WriteLine(PSParseNode* in_node, const std::string& in_logString);

    // A non-terminal with children deepens the next line and keeps its level for the later
    // children; any other node hands the next line the level waiting on the stack.
    void AdjustIndentWidth(PSParseNode* in_node);

    PSParseTreeLog* m_log;
    korva_int16 m_indentLevel;
    std::vector<korva_int16> m_pendingLevels;
};

} // namespace SQLEngine
} // namespace Korva

#endif
