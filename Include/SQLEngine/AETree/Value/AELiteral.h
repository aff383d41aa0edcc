// A numeric, character, binary, date, time or timestamp constant written in a statement. The node
// works the SQL type out from the literal's kind and text (validating the text on the way), and can
// be re-typed to the type of the value it meets.
#ifndef KORVA_SQLENGINE_AELITERAL_H
#define KORVA_SQLENGINE_AELITERAL_H

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/Parser/PSLiteralType.h"

namespace Korva
{
namespace SQLEngine
{
class AELiteral : public AETerminalExprT<AEValueExpr>
{
public:
    // Types the literal from its kind and text (one pair of enclosing quotes removed). Character
    // literals are wide in a Unicode driver; in_isUnsigned is false for a literal under a sign.
    // An empty text raises "InvalidArgument"; a rejected text raises the parser's error.
    AELiteral(PSLiteralType in_literalType, const Support::korva_wstring& in_text, bool in_isWide,
              bool in_isUnsigned);

    AELiteral(const AELiteral& in_other);

    ~AELiteral() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AELiteral* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_LITERAL; }

    // "AELiteral: ", the text, "; " and the kind's name.
    Support::korva_wstring GetLogString() const override;

    // Same kind and text (approximate numbers compared without regard to case); binary and
    // data-type-keyword literals are never equal.
    bool IsEqual(const AENode* in_other) const override;

    // Precision for numbers, the byte width for integers, the length for the other kinds.
    korva_uint32 GetColumnSize() override;

    AELiteral* GetAsLiteral() override { return this; }
    const AELiteral* GetAsLiteral() const override { return this; }

    // The SQL type of a literal of the kind and text; fills precision and scale (0 unless the
    // kind sets them).
    static korva_int16 GetSqlTypeForLiteral(PSLiteralType in_literalType,
                                            const Support::korva_wstring& in_text, korva_int16& out_precision,
                                            korva_int16& out_scale, bool in_isWide, bool in_isUnsigned);

    // Re-types the literal to another SQL type; nothing happens for its own type. An exact
    // numeric target reads the text as an exact number and raises the parser's error (the literal
    // keeps its type) when it cannot.
    void UpdateSqlType(korva_int16 in_sqlType);

    // Sets the type with the scale and precision given; the kind follows the type.
    void UpdateSqlType(korva_int16 in_sqlType, korva_int16 in_scale, korva_int16 in_precision);

    // Gives a numeric literal assigned to a numeric column (an INSERT value, an UPDATE
    // assignment) the column's type: DECIMAL and NUMERIC targets their own, others the comparison
    // coercion of the pair, whose refusal raises. Any other pairing is left alone.
    void FitToTarget(const Support::SqlTypeMetadata* in_target);

    // Types an integer literal as a signed INTEGER, or BIGINT beyond an INTEGER's range, as a
    // server without unsigned types reads it. False (nothing changed) for a literal that is no
    // integer, is typed otherwise already (a decimal or double beside one) or is beyond BIGINT.
    bool TypeAsSignedInteger();

    PSLiteralType GetLiteralType() const { return m_literalType; }
    const Support::korva_wstring& GetLiteralValue() const { return m_literalValue; }
    korva_int16 GetSqlType() const { return m_sqlType; }
    bool IsUnsigned() const { return m_isUnsigned; }

private:
    PSLiteralType m_literalType;
    Support::korva_wstring m_literalValue;
    korva_int16 m_sqlType;
    bool m_isUnsigned;
};

} // namespace SQLEngine
} // namespace Korva

#endif
