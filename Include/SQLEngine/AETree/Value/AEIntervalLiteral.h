// An interval constant (INTERVAL '1-2' YEAR TO MONTH and the like) with the leading-field and
// fractional-seconds precision written for it.
#ifndef KORVA_SQLENGINE_AEINTERVALLITERAL_H
#define KORVA_SQLENGINE_AEINTERVALLITERAL_H

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/Parser/PSLiteralType.h"

namespace Korva
{
namespace SQLEngine
{
class AEIntervalLiteral : public AETerminalExprT<AEValueExpr>
{
public:
    // An empty text raises "InvalidArgument"; a leading precision above 9 "MaxPrecisionExceeded".
    AEIntervalLiteral(PSLiteralType in_literalType, const Support::korva_wstring& in_text,
                      korva_uint32 in_leadingPrecision, korva_uint32 in_fractionalPrecision);

    AEIntervalLiteral(const AEIntervalLiteral& in_other);

    ~AEIntervalLiteral() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEIntervalLiteral* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_INTERVAL_LITERAL; }
    Support::korva_wstring GetLogString() const override;

    // Same interval kind and exactly the same text.
    bool IsEqual(const AENode* in_other) const override;

    korva_uint32 GetColumnSize() override;

    AEIntervalLiteral* GetAsIntervalLiteral() override { return this; }
    const AEIntervalLiteral* GetAsIntervalLiteral() const override { return this; }

    // The interval SQL type of an interval literal kind; "InvalidArgument" for another kind.
    static korva_int16 GetSqlTypeForLiteral(PSLiteralType in_literalType);

    PSLiteralType GetLiteralType() const { return m_literalType; }
    const Support::korva_wstring& GetLiteralValue() const { return m_literalValue; }
    korva_int16 GetSqlType() const { return m_sqlType; }

private:
    PSLiteralType m_literalType;
    Support::korva_wstring m_literalValue;
    korva_int16 m_sqlType;
};

} // namespace SQLEngine
} // namespace Korva

#endif
