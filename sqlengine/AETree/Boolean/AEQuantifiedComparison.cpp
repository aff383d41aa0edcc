/*
 * Compares a value with the columns of a subquery under a comparison operator and a quantifier,
 * fixing the common comparison type while the node is being constructed. The constructor passes
 * the coercion handler to InitializeMetadata, which offers it the first column's type and falls
 * back on the shared precedence rules over all columns if it declines. The handler is used only
 * during construction and is not kept.
 */
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/AETree/Boolean/AEPredicateTypes.h"
#include "sqlengine/ICoercionHandler.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SqlTypeMetadata;

namespace
{
const char* const QUANTIFIED_SOURCE_PATH = "AETree/Boolean/AEQuantifiedComparison";
}

AEQuantifiedComparison::AEQuantifiedComparison(ICoercionHandler* in_coercionHandler,
                                               SEComparisonType in_comparisonOp,
                                               SEQuantifierType in_quantifier, AutoPtr<AEValueList> in_left,
                                               AutoPtr<AERelationalExpr> in_right)
    : AEBinaryExprT(in_left, in_right), m_comparisonOp(in_comparisonOp), m_quantifier(in_quantifier)
{
    // InitializeMetadata dereferences the handler without a test of its own, so null has to be
    // refused here.
    if (nullptr == in_coercionHandler)
    {
        PSThrow::InvalidArgument(QUANTIFIED_SOURCE_PATH, __LINE__);
    }
    InitializeMetadata(in_coercionHandler);
}

// Without a stored handler the coercion is not run again for a copy; its metadata is whatever the
// base copy carries over.
AEQuantifiedComparison::AEQuantifiedComparison(const AEQuantifiedComparison& in_other)
    : AEBinaryExprT(in_other), m_comparisonOp(in_other.m_comparisonOp), m_quantifier(in_other.m_quantifier)
{
}

AEQuantifiedComparison::~AEQuantifiedComparison() {}

void AEQuantifiedComparison::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitQuantifiedComparison(this);
}

AEQuantifiedComparison* AEQuantifiedComparison::Clone() const
{
    return new AEQuantifiedComparison(*this);
}

korva_wstring AEQuantifiedComparison::GetLogString() const
{
    return korva_wstring("AEQuantifiedComparison: ") +
           AEPredicateTypes::ComparisonOpName(m_comparisonOp, QUANTIFIED_SOURCE_PATH);
}

// Reads both operands through the base, so it can run only after the base has been constructed.
// Only the first value of the left list takes part.
void AEQuantifiedComparison::InitializeMetadata(ICoercionHandler* in_coercionHandler)
{
    AEValueExpr* leftValue = GetLeftOperand()->GetChild(0)->GetAsValueExpr();
    AERelationalExpr* query = GetRightOperand()->GetChild(0)->GetAsRelationalExpr();
    // An empty column list must stop here, because entries.front() below and CoerceAgainstEntries
    // both require at least one entry.
    if (0 == query->GetColumnCount())
    {
        AEInvalidAetException::Raise(QUANTIFIED_SOURCE_PATH, __LINE__);
    }
    std::vector<AEPredicateTypes::RightEntry> entries;
    for (korva_uint16 i = 0; i < query->GetColumnCount(); ++i)
    {
        entries.push_back(AEPredicateTypes::EntryOf(*query->GetColumn(i)));
    }
    // The first column's description is the default and stays in use when the handler supplies the
    // type.
    DSI::DSIColumnMetadata* rightDescription = entries.front().m_columnMetadata;
    AutoPtr<SqlTypeMetadata> type(
        in_coercionHandler->CoerceComparisonType(*leftValue->GetMetadata(), *entries.front().m_metadata,
                                                 leftValue->GetColumnSize(), entries.front().m_columnSize));
    // A null type means the handler has no rule of its own. The fallback weighs every column and
    // may also redirect rightDescription, for instance to the second column's when that column's
    // type wins.
    if (type.IsNull())
    {
        type = AEPredicateTypes::CoerceAgainstEntries(*leftValue->GetMetadata(), entries, rightDescription);
    }
    AEPredicateTypes::SetCoercedMetadata(*this, *in_coercionHandler, type, *leftValue->GetColumnMetadata(),
                                         *rightDescription);
}

} // namespace SQLEngine
} // namespace Korva
