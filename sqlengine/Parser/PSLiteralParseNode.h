// A literal: its text as written and its kind.
#ifndef KORVA_SQLENGINE_PSLITERALPARSENODE_H
#define KORVA_SQLENGINE_PSLITERALPARSENODE_H

#include "SQLEngine/Parser/PSParseNode.h"

namespace Korva
{
namespace SQLEngine
{
class PSLiteralParseNode : public PSParseNode
{
public:
    PSLiteralParseNode(const Support::korva_wstring& in_text, PSLiteralType in_literalType);

    ~PSLiteralParseNode() override;

    PSDataType GetDataType() const override { return PS_DT_LITERAL; }

    void AcceptVisitor(IParseTreeVisitor& in_visitor) override;

    PSLiteralType GetLiteralType() const override { return m_literalType; }

    // "PS_DT_LITERAL: " and the text.
    Support::korva_wstring GetLogString() const override;

    PSParseNode* Clone() const override;

private:
    PSLiteralType m_literalType;
};

} // namespace SQLEngine
} // namespace Korva

#endif
