// A filter that the operator above an operand offers to it: the operand may apply the condition
// itself instead of leaving it to a filter node.
#ifndef KORVA_SQLENGINE_IPUSHDOWNFILTER_H
#define KORVA_SQLENGINE_IPUSHDOWNFILTER_H

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;

class IPushDownFilter
{
public:
    virtual ~IPushDownFilter() {}

    // The condition, still the filter's.
    virtual AEBooleanExpr* GetFilter() = 0;

    // Records that the operand below applies the filter.
    virtual void SetIsPushedDown() = 0;
    virtual bool WasPushedDown() const = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
