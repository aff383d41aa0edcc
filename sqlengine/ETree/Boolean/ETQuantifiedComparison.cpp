/*
 * Keeps the quantifier of a comparison with a subquery and turns it into log text; the comparing
 * itself is left to derived classes, which can pass their own prefix to QuantifiedLogString.
 */
#include "sqlengine/ETree/Boolean/ETQuantifiedComparison.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETQuantifiedComparison::ETQuantifiedComparison(SEQuantifierType in_quantifier,
                                               Support::SqlTypeMetadata* in_type,
                                               Support::SharedPtr<ETValueExpr> in_left,
                                               Support::AutoPtr<ETRelationalExpr> in_subquery)
    : ETComplexBooleanExpr(in_type, in_left, in_subquery), m_quantifier(in_quantifier)
{
}

ETQuantifiedComparison::~ETQuantifiedComparison() {}

void ETQuantifiedComparison::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    // A typed form that does not override this is visited as a plain quantified comparison.
    in_visitor->VisitQuantifiedComparison(this);
}

ETNodeType ETQuantifiedComparison::GetNodeType() const
{
    return ET_NT_QUANTIFIED_COMPARISON;
}

// The prefix "ETX" with SE_QUANT_ALL gives "ETX ALL".
Support::korva_wstring ETQuantifiedComparison::QuantifiedLogString(const char* in_prefix) const
{
    Support::korva_wstring text(in_prefix);
    switch (m_quantifier)
    {
    case SE_QUANT_ALL:
        text += Support::korva_wstring(" ALL");
        return text;
    case SE_QUANT_ANY:
        text += Support::korva_wstring(" ANY");
        return text;
    }
    // The constructor stores the quantifier untested, so a value outside both cases is refused
    // here; with no return after it, this call must not come back.
    PSThrow::InvalidArgument("ETree/Boolean/ETQuantifiedComparison", __LINE__);
}

Support::korva_wstring ETQuantifiedComparison::GetLogString() const
{
    return QuantifiedLogString("ETQuantifiedComparison");
}

} // namespace SQLEngine
} // namespace Korva
