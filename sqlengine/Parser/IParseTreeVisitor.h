// Dispatch over the nine parse-node classes; AcceptVisitor of each class calls its own operation.
#ifndef KORVA_SQLENGINE_IPARSETREEVISITOR_H
#define KORVA_SQLENGINE_IPARSETREEVISITOR_H

namespace Korva
{
namespace SQLEngine
{
class PSFlagParseNode;
class PSIdentifierParseNode;
class PSIntervalDataTypeParseNode;
class PSIntervalLiteralParseNode;
class PSLiteralParseNode;
class PSNonTerminalParseNode;
class PSNullParseNode;
class PSParameterParseNode;
class PSScalarFnParseNode;

// The operations return nothing, so a visitor has to keep its results in its own state. They are
// pure virtual: adding a node class here means extending every concrete visitor.
class IParseTreeVisitor
{
public:
    virtual ~IParseTreeVisitor() {}

    virtual void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) = 0;
    virtual void VisitNullParseNode(PSNullParseNode* in_node) = 0;
    // PSFlagParseNode::AcceptVisitor passes itself, so the pointer is not null on that path. It is
    // not const either, which lets a visitor change the node during the visit.
    virtual void VisitFlagParseNode(PSFlagParseNode* in_node) = 0;
    virtual void VisitIdentifierParseNode(PSIdentifierParseNode* in_node) = 0;
    virtual void VisitParameterParseNode(PSParameterParseNode* in_node) = 0;
    virtual void VisitLiteralParseNode(PSLiteralParseNode* in_node) = 0;
    virtual void VisitIntervalLiteralParseNode(PSIntervalLiteralParseNode* in_node) = 0;
    virtual void VisitIntervalDataTypeParseNode(PSIntervalDataTypeParseNode* in_node) = 0;
    virtual void VisitScalarFnParseNode(PSScalarFnParseNode* in_node) = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
