// value IN (subquery): the predicate around a data store's functor, and the base of the typed
// forms, which test equality with their own functor. True at the first equal row; otherwise a
// row that met a NULL makes the answer unknown (so NOT IN over (NULL, 2) is unknown for 5).
#ifndef KORVA_SQLENGINE_ETINSQPREDICATE_H
#define KORVA_SQLENGINE_ETINSQPREDICATE_H

#include "SQLEngine/DSIExtBinaryBooleanFunctor.h"
#include "SQLEngine/ETree/ETComplexBooleanExpr.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
class ETInSQPredicate : public ETComplexBooleanExpr
{
public:
    // Takes the functor over; null for the typed forms.
    ETInSQPredicate(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                    Support::AutoPtr<ETRelationalExpr> in_subquery, DSIExtBinaryBooleanFunctor* in_functor);
    ~ETInSQPredicate() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // Through the data store's functor.
    bool Evaluate() override;

private:
    std::unique_ptr<DSIExtBinaryBooleanFunctor> m_functor;
};

} // namespace SQLEngine
} // namespace Korva

#endif
