#include "AEParseTreeVisitor.h"

#include "SQLEngine/Parser/PSFlagParseNode.h"
#include "SQLEngine/Parser/PSIdentifierParseNode.h"
#include "SQLEngine/Parser/PSIntervalDataTypeParseNode.h"
#include "SQLEngine/Parser/PSIntervalLiteralParseNode.h"
#include "SQLEngine/Parser/PSLiteralParseNode.h"
#include "SQLEngine/Parser/PSNonTerminalParseNode.h"
#include "SQLEngine/Parser/PSNullParseNode.h"
#include "SQLEngine/Parser/PSParameterParseNode.h"
#include "SQLEngine/Parser/PSScalarFnParseNode.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
void AEParseTreeVisitor::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    DefaultVisit(in_node);
}

void AEParseTreeVisitor::VisitNullParseNode(PSNullParseNode* in_node)
{
    DefaultVisit(in_node);
}

void AEParseTreeVisitor::VisitFlagParseNode(PSFlagParseNode* in_node)
{
    DefaultVisit(in_node);
}

void AEParseTreeVisitor::VisitIdentifierParseNode(PSIdentifierParseNode* in_node)
{
    DefaultVisit(in_node);
}

void AEParseTreeVisitor::VisitParameterParseNode(PSParameterParseNode* in_node)
{
    DefaultVisit(in_node);
}

void AEParseTreeVisitor::VisitLiteralParseNode(PSLiteralParseNode* in_node)
{
    DefaultVisit(in_node);
}

void AEParseTreeVisitor::VisitIntervalLiteralParseNode(PSIntervalLiteralParseNode* in_node)
{
    DefaultVisit(in_node);
}

void AEParseTreeVisitor::VisitIntervalDataTypeParseNode(PSIntervalDataTypeParseNode* in_node)
{
    DefaultVisit(in_node);
}

void AEParseTreeVisitor::VisitScalarFnParseNode(PSScalarFnParseNode* in_node)
{
    DefaultVisit(in_node);
}

void AEParseTreeVisitor::DefaultVisit(PSParseNode*)
{
    PSThrow::InvalidParseTree("AEBuilder/AEParseTreeVisitor", __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
