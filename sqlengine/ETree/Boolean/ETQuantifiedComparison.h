// value op ALL (subquery) and value op ANY (subquery): the base of the typed forms, which supply
// Evaluate.
#ifndef KORVA_SQLENGINE_ETQUANTIFIEDCOMPARISON_H
#define KORVA_SQLENGINE_ETQUANTIFIEDCOMPARISON_H

#include "SQLEngine/SEQuantifierType.h"
#include "sqlengine/ETree/Boolean/ETComplexBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETQuantifiedComparison : public ETComplexBooleanExpr
{
public:
    ETQuantifiedComparison(SEQuantifierType in_quantifier, Support::SqlTypeMetadata* in_type,
                           Support::SharedPtr<ETValueExpr> in_left,
                           Support::AutoPtr<ETRelationalExpr> in_subquery);
    ~ETQuantifiedComparison() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // "ETQuantifiedComparison ALL" or "... ANY"; "InvalidArgument" for another quantifier.
    Support::korva_wstring GetLogString() const override;

    SEQuantifierType GetQuantifier() const { return m_quantifier; }

protected:
    // The log text of in_prefix with the quantifier's word.
    Support::korva_wstring QuantifiedLogString(const char* in_prefix) const;

private:
    SEQuantifierType m_quantifier;
};

} // namespace SQLEngine
} // namespace Korva

#endif
