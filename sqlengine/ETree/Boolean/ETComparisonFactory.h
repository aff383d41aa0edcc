// Turns a comparison, an IN over a subquery or an ALL/ANY comparison into one predicate node. The
// operands arrive converted to the comparison type; the type's SQL code (and, for integers, its
// sign) and the operator choose the node class once, so a row is compared with no type or
// operator test. Character values compare through a collator for the comparison's collation,
// binary values byte by byte. A data store's comparison functor is asked first for a plain
// comparison.
#ifndef KORVA_SQLENGINE_ETCOMPARISONFACTORY_H
#define KORVA_SQLENGINE_ETCOMPARISONFACTORY_H

#include "SQLEngine/SEComparisonType.h"
#include "SQLEngine/SEQuantifierType.h"
#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "sqlengine/ICollatorFactory.h"
#include "sqlengine/IFunctorFactory.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace DSI
{
class DSIColumnMetadata;
}
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class ETComparisonFactory
{
public:
    ETComparisonFactory() = delete;

    // in_left op in_right. Empty operands, a null type or collator factory, or an operator outside
    // the six raise "InvalidArgument"; a type that cannot be compared "InvalidSqlDataType". A
    // null functor factory supplies no functor.
    static Support::AutoPtr<ETBooleanExpr>
    MakeNewComparison(SEComparisonType in_operator, Support::SqlTypeMetadata* in_type,
                      const DSI::DSIColumnMetadata& in_column, Support::SharedPtr<ETValueExpr> in_left,
                      Support::SharedPtr<ETValueExpr> in_right, IFunctorFactory* in_functorFactory,
                      ICollatorFactory* in_collatorFactory, bool in_isEmptyStringNull);

    // The comparison around the data store's functor, or empty when it supplies none.
    static Support::AutoPtr<ETBooleanExpr>
    MakeNewCustomComparison(SEComparisonType in_operator, Support::SqlTypeMetadata* in_type,
                            const DSI::DSIColumnMetadata& in_column, Support::SharedPtr<ETValueExpr> in_left,
                            Support::SharedPtr<ETValueExpr> in_right, IFunctorFactory* in_functorFactory,
                            ICollatorFactory* in_collatorFactory, bool in_isEmptyStringNull);

    // in_left IN (in_subquery), over the subquery's first column. The subquery is taken over only
    // when a node is built. A subquery independent of the outer row is read once per execution.
    static Support::AutoPtr<ETBooleanExpr>
    MakeNewInPredicate(Support::SqlTypeMetadata* in_type, const DSI::DSIColumnMetadata& in_column,
                       Support::SharedPtr<ETValueExpr> in_left,
                       Support::AutoPtr<ETRelationalExpr>& io_subquery, ICollatorFactory* in_collatorFactory,
                       bool in_isEmptyStringNull, bool in_isSubqueryIndependent = false);

    // in_left op ALL/ANY (in_subquery); any quantifier but ANY is ALL.
    static Support::AutoPtr<ETBooleanExpr>
    MakeNewQuantifiedComparison(SEQuantifierType in_quantifier, SEComparisonType in_operator,
                                Support::SqlTypeMetadata* in_type, const DSI::DSIColumnMetadata& in_column,
                                Support::SharedPtr<ETValueExpr> in_left,
                                Support::AutoPtr<ETRelationalExpr>& io_subquery,
                                ICollatorFactory* in_collatorFactory, bool in_isEmptyStringNull);
};

} // namespace SQLEngine
} // namespace Korva

#endif
