// value op ALL/ANY (subquery) over character values: the base of the character forms, which differ
// from the typed ones in their node kind, visit and log text.
#ifndef KORVA_SQLENGINE_ETCHARQUANTIFIEDCOMPARISON_H
#define KORVA_SQLENGINE_ETCHARQUANTIFIEDCOMPARISON_H

#include "sqlengine/ETree/Boolean/ETQuantifiedComparison.h"

namespace Korva
{
namespace SQLEngine
{
class ETCharQuantifiedComparison : public ETQuantifiedComparison
{
public:
    ETCharQuantifiedComparison(SEQuantifierType in_quantifier, Support::SqlTypeMetadata* in_type,
                               Support::SharedPtr<ETValueExpr> in_left,
                               Support::AutoPtr<ETRelationalExpr> in_subquery);
    ~ETCharQuantifiedComparison() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
