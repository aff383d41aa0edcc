// An interval literal: its text (sign and value), its kind and its two precisions.
#ifndef KORVA_SQLENGINE_PSINTERVALLITERALPARSENODE_H
#define KORVA_SQLENGINE_PSINTERVALLITERALPARSENODE_H

#include "SQLEngine/Parser/PSParseNode.h"

namespace Korva
{
namespace SQLEngine
{
class PSIntervalLiteralParseNode : public PSParseNode
{
public:
    PSIntervalLiteralParseNode(PSLiteralType in_literalType, const Support::korva_wstring& in_text,
                               korva_uint32 in_leadingPrecision, korva_uint32 in_fractionalPrecision);

    ~PSIntervalLiteralParseNode() override;

    PSDataType GetDataType() const override { return PS_DT_INTERVAL_LITERAL; }

    void AcceptVisitor(IParseTreeVisitor& in_visitor) override;

    PSLiteralType GetLiteralType() const override { return m_literalType; }

    // "PS_DT_INTERVAL_LITERAL: ", the text, "; " and the name of the interval kind.
    Support::korva_wstring GetLogString() const override;

    PSParseNode* Clone() const override;

    korva_uint32 GetLeadingFieldPrecision() const { return m_leadingPrecision; }

    korva_uint32 GetFractionalSecondsPrecision() const { return m_fractionalPrecision; }

private:
    PSLiteralType m_literalType;
    korva_uint32 m_leadingPrecision;
    korva_uint32 m_fractionalPrecision;
};

} // namespace SQLEngine
} // namespace Korva

#endif
