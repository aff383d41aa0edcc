#include "SQLEngine/AETree/Statement/AESetClauseList.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/SESqlErrorException.h"

#include <set>
#include <string>

namespace Korva
{
namespace SQLEngine
{
AESetClauseList::AESetClauseList() {}

AESetClauseList::AESetClauseList(const AESetClauseList& in_other) : AENodeListT(in_other) {}

AESetClauseList::~AESetClauseList() {}

void AESetClauseList::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSetClauseList(this);
}

AESetClauseList* AESetClauseList::Clone() const
{
    return new AESetClauseList(*this);
}

Support::korva_wstring AESetClauseList::GetLogString() const
{
    return Support::korva_wstring("AESetClauseList");
}

AESetClause* AESetClauseList::GetClause(korva_uint32 in_index)
{
    return static_cast<AESetClause*>(GetChild(in_index));
}

void AESetClauseList::Validate()
{
    std::set<std::string> names;
    for (korva_uint32 i = 0; i < GetChildCount(); ++i)
    {
        Support::korva_wstring name;
        GetClause(i)->GetColumn()->GetName(name);
        if (!names.insert(name.GetAsUTF8()).second)
        {
            throw SESqlErrorException(SESqlError(SE_ERR_DUPLICATED_UPDATE_COLUMN_NAME), {name});
        }
    }
    AENode::Validate();
}

} // namespace SQLEngine
} // namespace Korva
