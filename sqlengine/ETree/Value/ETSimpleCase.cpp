/*
 * Evaluates a simple CASE by testing the WHEN conditions in order and delivering the result of the
 * first one that holds, or else the ELSE value. The constructor wraps the operand in a cache and
 * gathers the clauses as typed pointers; InitializeConditions then builds one condition per
 * clause, so m_clauses and m_conditions run parallel by index. The conditions are all built on the
 * one cached operand, which RetrieveData clears when it is done. Open has to come before
 * RetrieveData.
 */
#include "sqlengine/ETree/Value/ETSimpleCase.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/Boolean/ETComparisonFactory.h"
#include "sqlengine/ETree/Boolean/ETNullPredicate.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Value/ETNull.h"

namespace Korva
{
namespace SQLEngine
{
using Support::SharedPtr;

ETSimpleCase::ETSimpleCase(SharedPtr<ETValueExpr> in_operand, Support::AutoPtr<ETValueList> in_whenClauses,
                           SharedPtr<ETValueExpr> in_else, const ETSimpleCaseComparisons& in_comparisons)
    : m_else(in_else), m_whenClauses(in_whenClauses)
{
    if (in_operand.IsNull() || m_whenClauses.IsNull())
    {
        PSThrow::InvalidArgument("ETree/Value/ETSimpleCase", __LINE__);
    }
    // The conditions get this same wrapper, so the operand need not be computed again for each
    // WHEN, and one ClearCache serves them all.
    m_operand = SharedPtr<ETCachedValueExpr>(new ETCachedValueExpr(in_operand));
    // A left-out ELSE becomes a NULL node, so the methods below use m_else without a null test.
    if (m_else.IsNull())
    {
        m_else = SharedPtr<ETValueExpr>(new ETNull());
    }
    const korva_uint32 count = m_whenClauses->GetChildCount();
    for (korva_uint32 index = 0; index < count; ++index)
    {
        // The list holds general value expressions, so the class is checked once here. The plain
        // pointers stay valid because m_whenClauses keeps the nodes alive.
        ETSimpleWhenClause* clause = dynamic_cast<ETSimpleWhenClause*>(m_whenClauses->GetChild(index));
        if (nullptr == clause)
        {
            PSThrow::InvalidArgument("ETree/Value/ETSimpleCase", __LINE__);
        }
        m_clauses.push_back(clause);
    }
    InitializeConditions(in_comparisons);
}

ETSimpleCase::~ETSimpleCase() {}

void ETSimpleCase::InitializeConditions(const ETSimpleCaseComparisons& in_comparisons)
{
    // Both vectors are indexed by clause below: three WHEN clauses need exactly three types and
    // three columns. A clause without a column still needs a null entry, which is accepted for
    // WHEN NULL only.
    if ((in_comparisons.m_comparisonTypes.size() != m_clauses.size()) ||
        (in_comparisons.m_comparisonColumns.size() != m_clauses.size()))
    {
        PSThrow::InvalidArgument("ETree/Value/ETSimpleCase", __LINE__);
    }
    m_conditions.clear();
    const SharedPtr<ETValueExpr> cached(m_operand);
    for (size_t index = 0; index < m_clauses.size(); ++index)
    {
        Support::SqlTypeMetadata* type = in_comparisons.m_comparisonTypes[index];
        const DSI::DSIColumnMetadata* column = in_comparisons.m_comparisonColumns[index];
        SharedPtr<ETValueExpr> whenValue = m_clauses[index]->GetWhenOperand();
        // Decided by node type at construction, so a WHEN value that merely turns out NULL at run
        // time goes through the equality comparison instead.
        if (ET_NT_NULL == whenValue->GetNodeType())
        {
            // WHEN NULL matches a NULL operand.
            m_conditions.emplace_back(new ETNullPredicate(type, cached, false));
            continue;
        }
        if (nullptr == column)
        {
            PSThrow::InvalidArgument("ETree/Value/ETSimpleCase", __LINE__);
        }
        // Converted per clause, since each may compare in another type: an operand tested against
        // an integer and then a decimal is handed to the converter twice.
        SharedPtr<ETValueExpr> left =
            in_comparisons.m_convert ? in_comparisons.m_convert(cached, in_comparisons.m_operandType, type)
                                     : cached;
        Support::AutoPtr<ETBooleanExpr> condition = ETComparisonFactory::MakeNewComparison(
            SE_COMP_EQ, type, *column, left, whenValue, in_comparisons.m_functorFactory,
            in_comparisons.m_collatorFactory, in_comparisons.m_isEmptyStringNull);
        m_conditions.emplace_back(condition.Detach());
    }
}

void ETSimpleCase::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSimpleCase(this);
}

ETNodeType ETSimpleCase::GetNodeType() const
{
    return ET_NT_CASE;
}

korva_uint32 ETSimpleCase::GetChildCount() const
{
    return 2;
}

ETNode* ETSimpleCase::GetChild(korva_uint32 in_index)
{
    // Neither the operand nor the conditions can be reached as children; a walker finds the WHEN
    // values through the clause list.
    if (0 == in_index)
    {
        return m_whenClauses.Get();
    }
    return m_else.Get();
}

Support::korva_wstring ETSimpleCase::GetLogString() const
{
    return Support::korva_wstring("ETSimpleCase");
}

// The conditions share the operand and the WHEN values with the nodes opened before them, so such
// a node may get Open more than once and has to bear it.
void ETSimpleCase::Open()
{
    m_operand->Open();
    m_whenClauses->Open();
    m_else->Open();
    for (const std::unique_ptr<ETBooleanExpr>& condition : m_conditions)
    {
        condition->Open();
    }
}

void ETSimpleCase::Close()
{
    m_operand->Close();
    m_whenClauses->Close();
    m_else->Close();
    for (const std::unique_ptr<ETBooleanExpr>& condition : m_conditions)
    {
        condition->Close();
    }
}

void ETSimpleCase::Reset()
{
    m_operand->Reset();
    m_whenClauses->Reset();
    m_else->Reset();
    for (const std::unique_ptr<ETBooleanExpr>& condition : m_conditions)
    {
        condition->Reset();
    }
}

bool ETSimpleCase::IsOpen() const
{
    // One counter serves both vectors, which relies on InitializeConditions adding a condition for
    // every clause, WHEN NULL included.
    for (size_t index = 0; index < m_clauses.size(); ++index)
    {
        if (!m_clauses[index]->IsOpen() || !m_conditions[index]->IsOpen())
        {
            return false;
        }
    }
    return m_operand->IsOpen() && m_else->IsOpen();
}

bool ETSimpleCase::RetrieveData(ETDataRequest& io_request)
{
    bool more = false;
    bool matched = false;
    for (size_t index = 0; index < m_clauses.size(); ++index)
    {
        // Stops at the first match: for operand 2 with WHEN 1, WHEN 2, WHEN 2, the second clause
        // delivers and the third condition is not evaluated.
        if (m_conditions[index]->Evaluate())
        {
            // When the result has more pieces, the next call evaluates the conditions again to get
            // back to this clause.
            more = m_clauses[index]->RetrieveData(io_request);
            matched = true;
            break;
        }
    }
    if (!matched)
    {
        more = m_else->RetrieveData(io_request);
    }
    // The next retrieval (next row, or next piece) reads the operand afresh.
    m_operand->ClearCache();
    return more;
}

} // namespace SQLEngine
} // namespace Korva
