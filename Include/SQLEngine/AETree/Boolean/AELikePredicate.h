// value LIKE pattern [ESCAPE character]; NOT LIKE is a NOT over it. Both operands must be character
// data or convert to it; the result type is the type every operand is converted to before the
// match.
#ifndef KORVA_SQLENGINE_AELIKEPREDICATE_H
#define KORVA_SQLENGINE_AELIKEPREDICATE_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ICoercionHandler;

class AELikePredicate : public AEBinaryExprT<AEBooleanExpr, AEValueExpr, AEValueExpr,
                                             Support::SharedPtr<AEValueExpr>, Support::SharedPtr<AEValueExpr>>
{
public:
    // Shares match value, pattern and the escape character (which may be null) and works the type
    // out; operands that are not character data and do not convert to it raise
    // "LikePredicateRequiresCharTypes". The handler is not owned.
    AELikePredicate(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_matchValue,
                    Support::SharedPtr<AEValueExpr> in_pattern,
                    Support::SharedPtr<AEValueExpr> in_escapeChar);

    // The copy holds copies of every operand and of the type.
    AELikePredicate(const AELikePredicate& in_other);

    ~AELikePredicate() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AELikePredicate* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_LIKE_PREDICATE; }
    Support::korva_wstring GetLogString() const override;

    bool IsPredicate() const override { return true; }

    // Match value, pattern and, when there is one, the escape character.
    korva_uint32 GetChildCount() const override;
    AENode* GetChild(korva_uint32 in_index) override;
    const AENode* GetChild(korva_uint32 in_index) const override;

    AELikePredicate* GetAsLikePredicate() override { return this; }
    const AELikePredicate* GetAsLikePredicate() const override { return this; }

    bool HasEscapeCharacter() const { return !m_escapeChar.IsNull(); }

    // The escape character or null; the predicate keeps its reference.
    AEValueExpr* GetEscapeCharacter() const { return m_escapeChar.Get(); }

    // Installs an escape character into a predicate without one; the type is not worked out again.
    void SetEscapeCharacter(Support::SharedPtr<AEValueExpr> in_escapeChar);

    // Hands the escape character to the caller; the predicate has none afterwards.
    Support::SharedPtr<AEValueExpr> TakeEscapeCharacter();

private:
    void InitializeMetadata(ICoercionHandler* in_coercionHandler);

    Support::SharedPtr<AEValueExpr> m_escapeChar;
};

} // namespace SQLEngine
} // namespace Korva

#endif
