// value IN (subquery) over the engine's own equality functors: ETInSQPredicateT for fixed-size
// values, ETCharInSQPredicateT for character (and binary) values with a collator.
#ifndef KORVA_SQLENGINE_ETINSQPREDICATET_H
#define KORVA_SQLENGINE_ETINSQPREDICATET_H

#include "SQLEngine/ETree/ETCharComparisonFunctors.h"
#include "SQLEngine/ETree/ETInSQPredicate.h"

namespace Korva
{
namespace SQLEngine
{
template <typename F> class ETInSQPredicateT : public ETInSQPredicate
{
public:
    ETInSQPredicateT(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                     Support::AutoPtr<ETRelationalExpr> in_subquery)
        : ETInSQPredicate(in_type, in_left, in_subquery, nullptr), m_functor(m_leftData, m_rightData)
    {
    }

    bool Evaluate() override
    {
        return Scan(false, [this]() { return ETPairTruth(m_leftData, m_rightData, false, m_functor); });
    }

private:
    F m_functor;
};

template <typename F> class ETCharInSQPredicateT : public ETInSQPredicate
{
public:
    ETCharInSQPredicateT(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                         Support::AutoPtr<ETRelationalExpr> in_subquery,
                         Support::SharedPtr<ICollator> in_collator, bool in_isEmptyStringNull)
        : ETInSQPredicate(in_type, in_left, in_subquery, nullptr),
          m_functor(m_leftData, m_rightData, in_collator, in_isEmptyStringNull),
          m_isEmptyStringNull(in_isEmptyStringNull)
    {
    }

    bool Evaluate() override
    {
        return Scan(false, [this]()
                    { return ETPairTruth(m_leftData, m_rightData, m_isEmptyStringNull, m_functor); });
    }

private:
    F m_functor;
    bool m_isEmptyStringNull;
};

} // namespace SQLEngine
} // namespace Korva

#endif
