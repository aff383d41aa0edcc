// The residual condition of an index bookmark source: the predicate that screens each index row,
// marked stale by the operator it is registered with whenever that operator moves.
#ifndef KORVA_SQLENGINE_ETSCREENINGPREDICATE_H
#define KORVA_SQLENGINE_ETSCREENINGPREDICATE_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETScreeningPredicate : public ETCacheInvalidationListener
{
public:
    // Takes the predicate over; null raises "InvalidArgument".
    explicit ETScreeningPredicate(Support::AutoPtr<ETBooleanExpr> in_predicate);
    ~ETScreeningPredicate() override;

    // Still owned here.
    ETBooleanExpr* GetBooleanExpr() const { return m_predicate.Get(); }

private:
    Support::AutoPtr<ETBooleanExpr> m_predicate;
};
} // namespace SQLEngine
} // namespace Korva

#endif
