#include "sqlengine/ETree/Statement/ETSetClause.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETSetClause::ETSetClause(korva_uint16 in_column, Support::SharedPtr<ETValueExpr> in_value)
    : ETUnaryValueExpr(in_value), m_column(in_column)
{
}

ETSetClause::~ETSetClause() {}

void ETSetClause::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSetClause(this);
}

ETNodeType ETSetClause::GetNodeType() const
{
    return ET_NT_SET_CLAUSE;
}

Support::korva_wstring ETSetClause::GetLogString() const
{
    return Support::korva_wstring("ETSetClause");
}

bool ETSetClause::RetrieveData(ETDataRequest& io_request)
{
    return m_operand->RetrieveData(io_request);
}
} // namespace SQLEngine
} // namespace Korva
