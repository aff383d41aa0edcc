/*
 * Lets a subquery stand as a single value, typed by its first column. The constructor copies that
 * column's type and metadata into the node, and UpdateMetadata refreshes the copies when the
 * column's type no longer fits.
 */
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/AETree/AEBoundTypes.h"
#include "sqlengine/AETree/AEUtils.h"

namespace Korva
{
namespace SQLEngine
{
AEValueSubQuery::AEValueSubQuery(Support::AutoPtr<AERelationalExpr> in_subQuery, bool in_isCorrelated)
    : AEUnaryExprT(in_subQuery), m_isCorrelated(in_isCorrelated)
{
    // The subquery must already have a first column with a type. Both are cloned, so the node does
    // not depend on the column's own objects.
    DSI::IColumn* first = GetOperand()->GetColumn(0);
    SetOwnMetadata(AEUtils::CloneMetadata(*first->GetMetadata()));
    AEUtils::CopyColMetadata(*first, GetOwnColumnMetadata());
}

AEValueSubQuery::AEValueSubQuery(const AEValueSubQuery& in_other)
    : AEUnaryExprT(in_other), m_isCorrelated(in_other.m_isCorrelated)
{
}

AEValueSubQuery::~AEValueSubQuery() {}

void AEValueSubQuery::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitValueSubQuery(this);
}

AEValueSubQuery* AEValueSubQuery::Clone() const
{
    return new AEValueSubQuery(*this);
}

Support::korva_wstring AEValueSubQuery::GetLogString() const
{
    return Support::korva_wstring("AEValueSubQuery");
}

Support::SqlTypeMetadata* AEValueSubQuery::GetMetadata()
{
    // The place in the parent can influence the type, so it is settled before the held type is
    // read. A detached node has no such place and returns its type as it stands.
    if (nullptr != GetParent())
    {
        AEBoundTypes::TypeStandInByPlace(this);
    }
    return AEValueExpr::GetMetadata();
}

bool AEValueSubQuery::UpdateMetadata(DSIExtDataEngineContext*)
{
    DSI::IColumn* first = GetOperand()->GetColumn(0);
    const Support::SqlTypeMetadata& made = *first->GetMetadata();
    const Support::SqlTypeMetadata* own = GetOwnMetadata();
    // When the held type may stay, the column metadata is left alone too, and false tells the
    // caller that nothing changed.
    if ((nullptr != own) && AEBoundTypes::IsBoundTypeKept(*own, made))
    {
        return false;
    }
    SetOwnMetadata(AEUtils::CloneMetadata(made));
    AEUtils::CopyColMetadata(*first, GetOwnColumnMetadata());
    return true;
}

} // namespace SQLEngine
} // namespace Korva
