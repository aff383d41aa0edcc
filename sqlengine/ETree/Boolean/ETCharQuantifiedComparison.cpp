/*
 * Gives character quantified comparisons their own visitor call, node type and log name, and
 * leaves the rest to the quantified base, which receives all constructor arguments unchanged.
 */
#include "sqlengine/ETree/Boolean/ETCharQuantifiedComparison.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETCharQuantifiedComparison::ETCharQuantifiedComparison(SEQuantifierType in_quantifier,
                                                       Support::SqlTypeMetadata* in_type,
                                                       Support::SharedPtr<ETValueExpr> in_left,
                                                       Support::AutoPtr<ETRelationalExpr> in_subquery)
    : ETQuantifiedComparison(in_quantifier, in_type, in_left, in_subquery)
{
}

ETCharQuantifiedComparison::~ETCharQuantifiedComparison() {}

// Visitors reach character forms through this separate call, so one that handles only the typed
// quantified comparisons does not cover them.
void ETCharQuantifiedComparison::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitCharQuantifiedComparison(this);
}

ETNodeType ETCharQuantifiedComparison::GetNodeType() const
{
    return ET_NT_CHAR_QUANTIFIED_COMPARISON;
}

Support::korva_wstring ETCharQuantifiedComparison::GetLogString() const
{
    return QuantifiedLogString("ETCharQuantifiedComparison");
}

} // namespace SQLEngine
} // namespace Korva
