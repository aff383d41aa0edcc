/*
 * Holds the WHEN value and the THEN result of one branch and delivers only the result.
 * ETSimpleCase takes the value through GetWhenOperand to build its condition, and calls
 * RetrieveData here once that condition holds.
 */
#include "sqlengine/ETree/Value/ETSimpleWhenClause.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETSimpleWhenClause::ETSimpleWhenClause(Support::SharedPtr<ETValueExpr> in_whenOperand,
                                       Support::SharedPtr<ETValueExpr> in_result)
    : m_whenOperand(in_whenOperand), m_result(in_result)
{
    // Checked once here, because the methods below call through both pointers without a test.
    if (m_whenOperand.IsNull() || m_result.IsNull())
    {
        PSThrow::InvalidArgument("ETree/Value/ETSimpleWhenClause", __LINE__);
    }
}

ETSimpleWhenClause::~ETSimpleWhenClause() {}

void ETSimpleWhenClause::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSimpleWhenClause(this);
}

ETNodeType ETSimpleWhenClause::GetNodeType() const
{
    return ET_NT_SIMPLE_WHEN_CLAUSE;
}

korva_uint32 ETSimpleWhenClause::GetChildCount() const
{
    return 2;
}

ETNode* ETSimpleWhenClause::GetChild(korva_uint32 in_index)
{
    if (0 == in_index)
    {
        return m_whenOperand.Get();
    }
    return m_result.Get();
}

Support::korva_wstring ETSimpleWhenClause::GetLogString() const
{
    return Support::korva_wstring("ETSimpleWhenClause");
}

// The WHEN value is shared with the condition ETSimpleCase builds from it, so it can be opened
// from there as well.
void ETSimpleWhenClause::Open()
{
    m_whenOperand->Open();
    m_result->Open();
}

void ETSimpleWhenClause::Close()
{
    m_whenOperand->Close();
    m_result->Close();
}

void ETSimpleWhenClause::Reset()
{
    m_whenOperand->Reset();
    m_result->Reset();
}

bool ETSimpleWhenClause::IsOpen() const
{
    return m_whenOperand->IsOpen() && m_result->IsOpen();
}

bool ETSimpleWhenClause::RetrieveData(ETDataRequest& io_request)
{
    // No match is tested here: a clause whose condition fails would still deliver its result, so
    // the caller has to evaluate the condition first.
    return m_result->RetrieveData(io_request);
}

} // namespace SQLEngine
} // namespace Korva
