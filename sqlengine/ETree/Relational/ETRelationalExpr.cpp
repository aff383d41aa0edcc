/*
 * Holds the defaults and the shared bookkeeping of relational operators. Reopen and reset
 * permissions spread recursively to relational children, while Move wraps the operator's own
 * DoMove so that values cached from the old row are marked stale. The column and cast accessors
 * raise an error until an operator overrides them.
 */
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETMoveRequest.h"

#include <algorithm>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_RELATIONAL_EXPR_SOURCE = "ETree/Relational/ETRelationalExpr";
}

ETRelationalExpr::ETRelationalExpr()
    : m_canReopenAfterClose(false), m_canBeReset(false), m_cachesSubtree(false)
{
}

ETRelationalExpr::~ETRelationalExpr() {}

bool ETRelationalExpr::IsRelationalExpr() const
{
    return true;
}

bool ETRelationalExpr::IsJoinExpr() const
{
    return false;
}

ETTable* ETRelationalExpr::GetAsTable()
{
    PSThrow::InvalidOperation("GetAsTable", ET_RELATIONAL_EXPR_SOURCE, __LINE__);
}

ETJoin* ETRelationalExpr::GetAsJoin()
{
    PSThrow::InvalidOperation("GetAsJoin", ET_RELATIONAL_EXPR_SOURCE, __LINE__);
}

DSI::IColumn* ETRelationalExpr::GetColumn(korva_uint16)
{
    PSThrow::InvalidOperation("GetColumn", ET_RELATIONAL_EXPR_SOURCE, __LINE__);
}

DSI::IColumns* ETRelationalExpr::GetColumns()
{
    PSThrow::InvalidOperation("GetColumns", ET_RELATIONAL_EXPR_SOURCE, __LINE__);
}

bool ETRelationalExpr::GetDataNeeded(korva_uint16)
{
    return true;
}

void ETRelationalExpr::SetCanReopenAfterClose()
{
    // The flag is never taken back, so a node that has it has already passed it to the children it
    // had then.
    if (m_canReopenAfterClose)
    {
        return;
    }
    m_canReopenAfterClose = true;
    const korva_uint32 count = GetChildCount();
    for (korva_uint32 index = 0; index < count; ++index)
    {
        ETNode* child = GetChild(index);
        // The static_cast below relies on this test; children that are not relational are skipped
        // along with everything beneath them.
        if (child->IsRelationalExpr())
        {
            static_cast<ETRelationalExpr*>(child)->SetCanReopenAfterClose();
        }
    }
}

void ETRelationalExpr::SetCanBeReset(bool in_canBeReset)
{
    // A call that changes nothing here stops here, so a child whose flag was set directly keeps
    // it.
    if (m_canBeReset == in_canBeReset)
    {
        return;
    }
    m_canBeReset = in_canBeReset;
    const korva_uint32 count = GetChildCount();
    for (korva_uint32 index = 0; index < count; ++index)
    {
        ETNode* child = GetChild(index);
        if (child->IsRelationalExpr())
        {
            static_cast<ETRelationalExpr*>(child)->SetCanBeReset(in_canBeReset);
        }
    }
}

bool ETRelationalExpr::Move(const ETMoveRequest& in_request)
{
    // A failed move leaves the listeners alone: there is no new row to read from.
    if (!DoMove(in_request))
    {
        return false;
    }
    for (ETCacheInvalidationListener* listener : m_listeners)
    {
        listener->SetStale(true);
    }
    return true;
}

void ETRelationalExpr::RegisterCacheInvalidationListener(ETCacheInvalidationListener* in_listener)
{
    if (nullptr == in_listener)
    {
        PSThrow::InvalidArgument(ET_RELATIONAL_EXPR_SOURCE, __LINE__);
    }
    // Listeners are kept as plain pointers and never deleted or removed here, so each must outlive
    // the moves of this operator.
    if (m_listeners.end() == std::find(m_listeners.begin(), m_listeners.end(), in_listener))
    {
        m_listeners.push_back(in_listener);
    }
}

ETCacheInvalidationListener::~ETCacheInvalidationListener() {}

ETRowListener::~ETRowListener() {}

} // namespace SQLEngine
} // namespace Korva
