// A condition handler base for data stores that filter on single table columns: comparisons of a
// column with a literal or another column, IN lists of literals, and NULL tests; everything else
// is refused.
#ifndef KORVA_SQLENGINE_DSIEXTSIMPLEBOOLEANEXPRHANDLER_H
#define KORVA_SQLENGINE_DSIEXTSIMPLEBOOLEANEXPRHANDLER_H

#include "SQLEngine/SEComparisonType.h"
#include "sqlengine/DSIExtAbstractBooleanExprHandler.h"
#include "sqlengine/DSIExtColumnRef.h"

#include <utility>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AELiteral;

class DSIExtSimpleBooleanExprHandler : public DSIExtAbstractBooleanExprHandler
{
public:
    // A literal of an IN list and whether it stood under a unary minus.
    using LiteralItem = std::pair<AELiteral*, bool>;

    bool PassdownComparison(AEComparison* in_node) override;
    bool PassdownInPredicate(AEInPredicate* in_node) override;
    bool PassdownNot(AENot* in_node) override;
    bool PassdownNullPredicate(AENullPredicate* in_node) override;

    // column op literal, the column on the left; in_isNegated: the literal stood under a minus.
    virtual bool PassdownColumnLiteralComparison(const DSIExtColumnRef& in_column, AELiteral* in_literal,
                                                 bool in_isNegated, SEComparisonType in_op) = 0;
    virtual bool PassdownColumnColumnComparison(const DSIExtColumnRef& in_left,
                                                const DSIExtColumnRef& in_right, SEComparisonType in_op) = 0;
    virtual bool PassdownColumnInList(const DSIExtColumnRef& in_column,
                                      const std::vector<LiteralItem>& in_list) = 0;
    // in_isNull: IS NULL, else its negation.
    virtual bool PassdownColumnNullTest(const DSIExtColumnRef& in_column, bool in_isNull) = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
