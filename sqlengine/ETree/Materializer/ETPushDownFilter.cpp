/*
 * Holds one filter condition while it is on offer. The condition ends in one of two ways: it is
 * marked as pushed down, or TakeFilter gives it back to be applied elsewhere.
 */
#include "sqlengine/ETree/Materializer/ETPushDownFilter.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
ETPushDownFilter::ETPushDownFilter(Support::AutoPtr<AEBooleanExpr> in_filter)
    : m_filter(in_filter), m_isPushedDown(false)
{
    if (m_filter.IsNull())
    {
        PSThrow::InvalidArgument("ETree/Materializer/ETPushDownFilter", __LINE__);
    }
}

ETPushDownFilter::~ETPushDownFilter() {}

AEBooleanExpr* ETPushDownFilter::GetFilter()
{
    // The pushed-down flag is not tested, so the condition stays readable after SetIsPushedDown.
    if (m_filter.IsNull())
    {
        PSThrow::InvalidOperation("GetFilter", "ETree/Materializer/ETPushDownFilter", __LINE__);
    }
    return m_filter.Get();
}

Support::AutoPtr<AEBooleanExpr> ETPushDownFilter::TakeFilter()
{
    if (m_isPushedDown || m_filter.IsNull())
    {
        PSThrow::InvalidOperation("TakeFilter", "ETree/Materializer/ETPushDownFilter", __LINE__);
    }
    // Detach empties m_filter, which is how later calls of GetFilter and TakeFilter recognize that
    // the condition is gone.
    return Support::AutoPtr<AEBooleanExpr>(m_filter.Detach());
}
} // namespace SQLEngine
} // namespace Korva
