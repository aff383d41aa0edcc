/*
 * Sends the visit of every parse node class to DefaultVisit, which raises "InvalidParseTree". A
 * builder overrides the visits for the constructs it accepts, and a node of another class then
 * stops the build instead of leaving an empty result. Since DefaultVisit is virtual, a builder can
 * also change the treatment of all remaining node classes in one place.
 */
#include "sqlengine/AEBuilder/AEParseTreeVisitor.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/Parser/PSFlagParseNode.h"
#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSIntervalDataTypeParseNode.h"
#include "sqlengine/Parser/PSIntervalLiteralParseNode.h"
#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "sqlengine/Parser/PSParameterParseNode.h"
#include "sqlengine/Parser/PSScalarFnParseNode.h"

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

// This does not return, so a visit that ends here leaves through the exception and
// AEBuilderBaseT::Build does not reach its hand-over of the result. An override must keep to that,
// as the declaration is noreturn.
void AEParseTreeVisitor::DefaultVisit(PSParseNode*)
{
    PSThrow::InvalidParseTree("AEBuilder/AEParseTreeVisitor", __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
