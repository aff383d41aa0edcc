#include "sqlengine/ETree/Value/ETSearchedCase.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Value/ETNull.h"

namespace Korva
{
namespace SQLEngine
{
ETSearchedCase::ETSearchedCase(Support::AutoPtr<ETValueList> in_whenClauses,
                               Support::SharedPtr<ETValueExpr> in_else)
    : m_whenClauses(in_whenClauses), m_else(in_else)
{
    if (m_whenClauses.IsNull())
    {
        PSThrow::InvalidArgument("ETree/Value/ETSearchedCase", __LINE__);
    }
    if (m_else.IsNull())
    {
        m_else = Support::SharedPtr<ETValueExpr>(new ETNull());
    }
    const korva_uint32 count = m_whenClauses->GetChildCount();
    for (korva_uint32 index = 0; index < count; ++index)
    {
        ETSearchedWhenClause* clause = dynamic_cast<ETSearchedWhenClause*>(m_whenClauses->GetChild(index));
        if (nullptr == clause)
        {
            PSThrow::InvalidArgument("ETree/Value/ETSearchedCase", __LINE__);
        }
        m_clauses.push_back(clause);
    }
}

ETSearchedCase::~ETSearchedCase() {}

void ETSearchedCase::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSearchedCase(this);
}

ETNodeType ETSearchedCase::GetNodeType() const
{
    return ET_NT_CASE;
}

korva_uint32 ETSearchedCase::GetChildCount() const
{
    return 2;
}

ETNode* ETSearchedCase::GetChild(korva_uint32 in_index)
{
    switch (in_index)
    {
    case 0:
        return m_whenClauses.Get();
    case 1:
        return m_else.Get();
    default:
        PSThrow::InvalidOperation("GetChild", "ETree/Value/ETSearchedCase", __LINE__);
    }
}

Support::korva_wstring ETSearchedCase::GetLogString() const
{
    return Support::korva_wstring("ETSearchedCase");
}

void ETSearchedCase::Open()
{
    m_whenClauses->Open();
    m_else->Open();
}

void ETSearchedCase::Close()
{
    m_whenClauses->Close();
    m_else->Close();
}

void ETSearchedCase::Reset()
{
    m_whenClauses->Reset();
    m_else->Reset();
}

bool ETSearchedCase::IsOpen() const
{
    for (const ETSearchedWhenClause* clause : m_clauses)
    {
        if (!clause->IsOpen())
        {
            return false;
        }
    }
    return m_else->IsOpen();
}

bool ETSearchedCase::RetrieveData(ETDataRequest& io_request)
{
    for (ETSearchedWhenClause* clause : m_clauses)
    {
        if (clause->EvaluateCondition())
        {
            return clause->RetrieveData(io_request);
        }
    }
    return m_else->RetrieveData(io_request);
}

} // namespace SQLEngine
} // namespace Korva
