#include "sqlengine/ETree/Value/ETSearchedWhenClause.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETSearchedWhenClause::ETSearchedWhenClause(Support::AutoPtr<ETBooleanExpr> in_condition,
                                           Support::SharedPtr<ETValueExpr> in_result)
    : m_condition(in_condition), m_result(in_result)
{
    if (m_condition.IsNull() || m_result.IsNull())
    {
        PSThrow::InvalidArgument("ETree/Value/ETSearchedWhenClause", __LINE__);
    }
}

ETSearchedWhenClause::~ETSearchedWhenClause() {}

void ETSearchedWhenClause::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSearchedWhenClause(this);
}

ETNodeType ETSearchedWhenClause::GetNodeType() const
{
    return ET_NT_CASE;
}

korva_uint32 ETSearchedWhenClause::GetChildCount() const
{
    return 2;
}

ETNode* ETSearchedWhenClause::GetChild(korva_uint32 in_index)
{
    if (0 == in_index)
    {
        return m_condition.Get();
    }
    return m_result.Get();
}

Support::korva_wstring ETSearchedWhenClause::GetLogString() const
{
    return Support::korva_wstring("ETSearchedWhenClause");
}

void ETSearchedWhenClause::Open()
{
    m_condition->Open();
    m_result->Open();
}

void ETSearchedWhenClause::Close()
{
    m_condition->Close();
    m_result->Close();
}

void ETSearchedWhenClause::Reset()
{
    m_condition->Reset();
    m_result->Reset();
}

bool ETSearchedWhenClause::IsOpen() const
{
    return m_condition->IsOpen() && m_result->IsOpen();
}

bool ETSearchedWhenClause::RetrieveData(ETDataRequest& io_request)
{
    return m_result->RetrieveData(io_request);
}

} // namespace SQLEngine
} // namespace Korva
