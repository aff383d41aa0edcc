// A filter condition offered to the operand below, held until the operand takes it over.
#ifndef KORVA_SQLENGINE_ETPUSHDOWNFILTER_H
#define KORVA_SQLENGINE_ETPUSHDOWNFILTER_H

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "sqlengine/ETree/IPushDownFilter.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETPushDownFilter : public IPushDownFilter
{
public:
    // A null condition raises "InvalidArgument".
    explicit ETPushDownFilter(Support::AutoPtr<AEBooleanExpr> in_filter);
    ~ETPushDownFilter() override;

    // "InvalidOperation" once the condition has been taken.
    AEBooleanExpr* GetFilter() override;

    void SetIsPushedDown() override { m_isPushedDown = true; }
    bool WasPushedDown() const override { return m_isPushedDown; }

    // Hands the condition over; "InvalidOperation" when it was pushed down or taken already.
    Support::AutoPtr<AEBooleanExpr> TakeFilter();

private:
    Support::AutoPtr<AEBooleanExpr> m_filter;
    bool m_isPushedDown;
};
} // namespace SQLEngine
} // namespace Korva

#endif
