// An interval data type with its precisions; its text is built from them.
#ifndef KORVA_SQLENGINE_PSINTERVALDATATYPEPARSENODE_H
#define KORVA_SQLENGINE_PSINTERVALDATATYPEPARSENODE_H

#include "SQLEngine/Parser/PSParseNode.h"

namespace Korva
{
namespace SQLEngine
{
class PSIntervalDataTypeParseNode : public PSParseNode
{
public:
    PSIntervalDataTypeParseNode(PSIntervalDataType in_intervalType, korva_uint32 in_leadingPrecision,
                                korva_uint32 in_fractionalPrecision);

    ~PSIntervalDataTypeParseNode() override;

    PSDataType GetDataType() const override { return PS_DT_INTERVAL_DATATYPE; }

    void AcceptVisitor(IParseTreeVisitor& in_visitor) override;

    PSIntervalDataType GetIntervalDataType() const override { return m_intervalType; }

    // "PS_DT_INTERVAL_DATATYPE: ", the text and "; ".
    Support::korva_wstring GetLogString() const override;

    PSParseNode* Clone() const override;

    korva_uint32 GetLeadingFieldPrecision() const { return m_leadingPrecision; }

    korva_uint32 GetFractionalSecondsPrecision() const { return m_fractionalPrecision; }

    // The ODBC interval type code; a type outside the enumeration is an invalid argument.
    korva_int16 GetSqlType() const;

    // Rebuilds the text, such as INTERVAL DAY(4) TO SECOND(6).
    void UpdateString();

private:
    PSIntervalDataType m_intervalType;
    korva_uint32 m_leadingPrecision;
    korva_uint32 m_fractionalPrecision;
};

} // namespace SQLEngine
} // namespace Korva

#endif
