#include "sqlengine/ETree/Statement/ETQuery.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_QUERY_SOURCE = "ETree/Statement/ETQuery";
}

ETQuery::ETQuery(Support::AutoPtr<ETRelationalExpr> in_operator) : m_operator(in_operator)
{
    if (m_operator.IsNull())
    {
        PSThrow::InvalidArgument(ET_QUERY_SOURCE, __LINE__);
    }
}

ETQuery::~ETQuery() {}

void ETQuery::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitQuery(this);
}

ETNodeType ETQuery::GetNodeType() const
{
    return ET_NT_QUERY;
}

ETNode* ETQuery::GetChild(korva_uint32 in_index)
{
    if (0 != in_index)
    {
        PSThrow::InvalidArgument(ET_QUERY_SOURCE, __LINE__);
    }
    return m_operator.Get();
}

Support::korva_wstring ETQuery::GetLogString() const
{
    return Support::korva_wstring("ETQuery");
}

ETQuery* ETQuery::GetAsQuery()
{
    return this;
}

} // namespace SQLEngine
} // namespace Korva
