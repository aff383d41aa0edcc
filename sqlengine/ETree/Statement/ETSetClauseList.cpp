#include "sqlengine/ETree/Statement/ETSetClauseList.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETSetClauseList::ETSetClauseList() {}

ETSetClauseList::~ETSetClauseList() {}

void ETSetClauseList::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSetClauseList(this);
}

ETNodeType ETSetClauseList::GetNodeType() const
{
    return ET_NT_SET_CLAUSE_LIST;
}

Support::korva_wstring ETSetClauseList::GetLogString() const
{
    return Support::korva_wstring("ETSetClauseList");
}

void ETSetClauseList::Open()
{
    for (Support::SharedPtr<ETSetClause>& clause : m_items)
    {
        clause->Open();
    }
}

void ETSetClauseList::Close()
{
    for (Support::SharedPtr<ETSetClause>& clause : m_items)
    {
        clause->Close();
    }
}

bool ETSetClauseList::IsOpen(korva_uint32 in_position) const
{
    return GetItem(in_position)->IsOpen();
}

bool ETSetClauseList::RetrieveData(korva_uint32 in_position, ETDataRequest& io_request)
{
    return GetItem(in_position)->RetrieveData(io_request);
}

korva_uint16 ETSetClauseList::GetColumnIndex(korva_uint32 in_position) const
{
    return GetItem(in_position)->GetColumnIndex();
}
} // namespace SQLEngine
} // namespace Korva
