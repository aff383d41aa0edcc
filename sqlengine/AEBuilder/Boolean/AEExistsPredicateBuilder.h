// EXISTS over a subquery of any width.
#ifndef KORVA_SQLENGINE_AEEXISTSPREDICATEBUILDER_H
#define KORVA_SQLENGINE_AEEXISTSPREDICATEBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

// The result type is the predicate itself, not AEBooleanExpr as in the IN and LIKE builders,
// because this builder never wraps it in a NOT.
class AEExistsPredicateBuilder : public AEBuilderBaseT<AEExistsPredicate, Support::AutoPtr<AEExistsPredicate>>
{
public:
    explicit AEExistsPredicateBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    ~AEExistsPredicateBuilder() override {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    // Borrowed: the builder never frees it, so the scope must outlive it.
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
