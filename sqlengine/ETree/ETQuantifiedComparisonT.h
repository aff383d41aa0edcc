// The ALL and ANY comparisons over one functor: the typed forms (fixed-size values) and the
// character forms (a character functor with its collator and the empty-string-is-NULL setting).
#ifndef KORVA_SQLENGINE_ETQUANTIFIEDCOMPARISONT_H
#define KORVA_SQLENGINE_ETQUANTIFIEDCOMPARISONT_H

#include "sqlengine/ETree/Boolean/ETCharQuantifiedComparison.h"
#include "sqlengine/ETree/ETCharComparisonFunctors.h"

namespace Korva
{
namespace SQLEngine
{
// Evaluates a left value against the rows of a subquery under ALL or ANY, with the functor and the
// quantifier fixed at compile time. Evaluate hands the base's Scan a flag, true for ALL and false
// for ANY, and a callback that judges the current pair through ETPairTruth. The functor is built
// once from the base's m_leftData and m_rightData and is reused for each pair; this works because
// the base part is constructed before m_functor. The aliases at the end fix the quantifier,
// leaving the functor as the only parameter.
template <typename F, SEQuantifierType Quantifier>
class ETTypedQuantifiedComparisonT : public ETQuantifiedComparison
{
public:
    ETTypedQuantifiedComparisonT(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                                 Support::AutoPtr<ETRelationalExpr> in_subquery)
        : ETQuantifiedComparison(Quantifier, in_type, in_left, in_subquery),
          m_functor(m_leftData, m_rightData)
    {
    }

    bool Evaluate() override
    {
        // The false argument switches off the empty-string rule, which has no meaning for
        // fixed-size values.
        return Scan(SE_QUANT_ALL == Quantifier,
                    [this]() { return ETPairTruth(m_leftData, m_rightData, false, m_functor); });
    }

private:
    F m_functor;
};

template <typename F, SEQuantifierType Quantifier>
class ETCharQuantifiedComparisonT : public ETCharQuantifiedComparison
{
public:
    // The empty-string setting goes both to the functor and to the member that Evaluate passes to
    // ETPairTruth, so the two agree. m_functor is declared first and so is initialized first; it
    // must take the parameter, as m_isEmptyStringNull is not yet set at that point.
    ETCharQuantifiedComparisonT(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                                Support::AutoPtr<ETRelationalExpr> in_subquery,
                                Support::SharedPtr<ICollator> in_collator, bool in_isEmptyStringNull)
        : ETCharQuantifiedComparison(Quantifier, in_type, in_left, in_subquery),
          m_functor(m_leftData, m_rightData, in_collator, in_isEmptyStringNull),
          m_isEmptyStringNull(in_isEmptyStringNull)
    {
    }

    bool Evaluate() override
    {
        return Scan(SE_QUANT_ALL == Quantifier, [this]()
                    { return ETPairTruth(m_leftData, m_rightData, m_isEmptyStringNull, m_functor); });
    }

private:
    F m_functor;
    bool m_isEmptyStringNull;
};

template <typename F> using ETAllQuantifiedComparisonT = ETTypedQuantifiedComparisonT<F, SE_QUANT_ALL>;
template <typename F> using ETAnyQuantifiedComparisonT = ETTypedQuantifiedComparisonT<F, SE_QUANT_ANY>;
template <typename F> using ETAllCharQuantifiedComparisonT = ETCharQuantifiedComparisonT<F, SE_QUANT_ALL>;
template <typename F> using ETAnyCharQuantifiedComparisonT = ETCharQuantifiedComparisonT<F, SE_QUANT_ANY>;

} // namespace SQLEngine
} // namespace Korva

#endif
