// An identifier; the identifier is the node's text.
#ifndef KORVA_SQLENGINE_PSIDENTIFIERPARSENODE_H
#define KORVA_SQLENGINE_PSIDENTIFIERPARSENODE_H

#include "SQLEngine/Parser/PSParseNode.h"

namespace Korva
{
namespace SQLEngine
{
class PSIdentifierParseNode : public PSParseNode
{
public:
    explicit PSIdentifierParseNode(const Support::korva_wstring& in_identifier);

    ~PSIdentifierParseNode() override;

    PSDataType GetDataType() const override { return PS_DT_IDENTIFIER; }

    void AcceptVisitor(IParseTreeVisitor& in_visitor) override;

    // "PS_DT_IDENTIFIER: " and the identifier.
    Support::korva_wstring GetLogString() const override;

    PSParseNode* Clone() const override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
