/*
 * Represents CASE WHEN condition THEN value, with an optional ELSE, and derives one result type
 * from the THEN values and the ELSE. Both setters and the copy constructor end in
 * InitializeMetadata, which collects the branches and leaves the choice of type to
 * AECaseResultType. The type is thus renewed whenever a part is set while the WHEN list is
 * present. Taking a part out leaves the last type in place, and a slot must be emptied by its Take
 * method before it can be set again.
 */
#include "SQLEngine/AETree/Value/AESearchedCase.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/Value/AECaseResultType.h"
#include "support/ScopeGuard.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/Value/AESearchedCase";
}

AESearchedCase::AESearchedCase(Support::AutoPtr<AEValueList>& in_whenClauses,
                               Support::SharedPtr<AEValueExpr> in_else, ICoercionHandler* in_coercionHandler)
    : m_coercionHandler(in_coercionHandler)
{
    // The ELSE goes in first, untyped, so that a marker among the THEN values can take its type
    // when the clauses type the CASE.
    if (!in_else.IsNull())
    {
        SetElseClause(in_else);
    }
    // This call types the CASE with the ELSE already in place, so no separate InitializeMetadata
    // call is needed.
    SetWhenClauseList(in_whenClauses);
}

// The members are filled directly and not through the setters, so the type is derived once, when
// both parts are there. A CASE whose WHEN list is taken out cannot be cloned.
AESearchedCase::AESearchedCase(const AESearchedCase& in_other)
    : AEValueExpr(in_other), m_coercionHandler(in_other.m_coercionHandler)
{
    if (in_other.m_whenClauses.IsNull())
    {
        PSThrow::InvalidOperation("Clone", SOURCE_PATH, __LINE__);
    }
    m_whenClauses = Support::AutoPtr<AEValueList>(in_other.m_whenClauses->Clone());
    m_whenClauses->SetParent(this);
    if (!in_other.m_else.IsNull())
    {
        m_else = Support::SharedPtr<AEValueExpr>(in_other.m_else->Clone());
        m_else->SetParent(this);
    }
    InitializeMetadata();
}

AESearchedCase::~AESearchedCase() {}

void AESearchedCase::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSearchedCase(this);
}

AESearchedCase* AESearchedCase::Clone() const
{
    return new AESearchedCase(*this);
}

Support::korva_wstring AESearchedCase::GetLogString() const
{
    return Support::korva_wstring("AESearchedCase");
}

// The WHEN list counts as one child however many clauses it holds, and it is counted even while
// taken out; GetChild(0) then returns null.
korva_uint32 AESearchedCase::GetChildCount() const
{
    return m_else.IsNull() ? 1 : 2;
}

AENode* AESearchedCase::GetChild(korva_uint32 in_index)
{
    return const_cast<AENode*>(static_cast<const AESearchedCase*>(this)->GetChild(in_index));
}

const AENode* AESearchedCase::GetChild(korva_uint32 in_index) const
{
    if (0 == in_index)
    {
        return m_whenClauses.Get();
    }
    if ((1 == in_index) && !m_else.IsNull())
    {
        return m_else.Get();
    }
    PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
}

void AESearchedCase::SetWhenClauseList(Support::AutoPtr<AEValueList> in_whenClauses)
{
    // A CASE has at least one WHEN; an empty list leaves nothing to type.
    if (in_whenClauses.IsNull() || (0 == in_whenClauses->GetChildCount()))
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    if (!m_whenClauses.IsNull())
    {
        PSThrow::InvalidOperation("SetWhenClauseList", SOURCE_PATH, __LINE__);
    }
    m_whenClauses = in_whenClauses;
    m_whenClauses->SetParent(this);
    // Clauses that do not fit together (or with the ELSE) are not kept.
    Support::ScopeGuard undo([this]() { m_whenClauses.Attach(nullptr); });
    InitializeMetadata();
    undo.Dismiss();
}

void AESearchedCase::SetElseClause(Support::SharedPtr<AEValueExpr> in_else)
{
    if (in_else.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    if (!m_else.IsNull())
    {
        PSThrow::InvalidOperation("SetElseClause", SOURCE_PATH, __LINE__);
    }
    m_else = in_else;
    m_else->SetParent(this);
    // An ELSE that does not fit the THEN values is not kept.
    Support::ScopeGuard undo([this]() { m_else = Support::SharedPtr<AEValueExpr>(); });
    InitializeMetadata();
    undo.Dismiss();
}

Support::AutoPtr<AEValueList> AESearchedCase::TakeWhenClauseList()
{
    if (m_whenClauses.IsNull())
    {
        PSThrow::InvalidOperation("TakeWhenClauseList", SOURCE_PATH, __LINE__);
    }
    // The AutoPtr copy moves the list out and leaves m_whenClauses null, which makes
    // InitializeMetadata return early until a list is set back.
    Support::AutoPtr<AEValueList> taken(m_whenClauses);
    return taken;
}

Support::SharedPtr<AEValueExpr> AESearchedCase::TakeElseClause()
{
    if (m_else.IsNull())
    {
        PSThrow::InvalidOperation("TakeElseClause", SOURCE_PATH, __LINE__);
    }
    Support::SharedPtr<AEValueExpr> taken(m_else);
    // Copying a SharedPtr leaves the source set, so the member has to be reset by hand, unlike the
    // AutoPtr above.
    m_else = Support::SharedPtr<AEValueExpr>();
    return taken;
}

AEValueExpr* AESearchedCase::GetElseClause() const
{
    if (m_else.IsNull())
    {
        PSThrow::InvalidOperation("GetElseClause", SOURCE_PATH, __LINE__);
    }
    return m_else.Get();
}

void AESearchedCase::InitializeMetadata()
{
    // While the clauses are taken out there is nothing to type; setting them back types the CASE.
    if (m_whenClauses.IsNull())
    {
        return;
    }
    std::vector<AEValueExpr*> branches;
    for (korva_uint32 i = 0; i < m_whenClauses->GetChildCount(); ++i)
    {
        // The clause itself goes in as the branch, since it reports the type of its THEN value.
        // Two WHENs and an ELSE give three branches, with the ELSE last.
        branches.push_back(m_whenClauses->GetChild(i)->GetAsValueExpr());
    }
    if (!m_else.IsNull())
    {
        branches.push_back(m_else.Get());
    }
    // The result is built in locals, so when Derive throws the node keeps its former type and
    // column metadata.
    Support::AutoPtr<Support::SqlTypeMetadata> type;
    DSI::DSIColumnMetadata column;
    AECaseResultType::Derive(m_coercionHandler, branches, !m_else.IsNull(), type, column);
    GetOwnColumnMetadata() = column;
    SetOwnMetadata(type);
}

} // namespace SQLEngine
} // namespace Korva
