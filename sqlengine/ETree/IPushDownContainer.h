// What the operator above an operand collects for it to take over: filters, a sort, and the
// algebraic subtrees those depend on. The engine's materializer passes no container today.
#ifndef KORVA_SQLENGINE_IPUSHDOWNCONTAINER_H
#define KORVA_SQLENGINE_IPUSHDOWNCONTAINER_H

#include <set>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AERelationalExpr;
class IPushDownFilter;
class IPushDownSort;

class IPushDownContainer
{
public:
    virtual ~IPushDownContainer() {}

    // Records a subtree the collected items depend on; an enclosing container learns it too.
    virtual void AddSubtreeDependency(AERelationalExpr* in_subtree) = 0;

    virtual const std::vector<IPushDownFilter*>& GetFilters() const = 0;

    // The sort, or null.
    virtual IPushDownSort* GetSort() const = 0;

    virtual const std::set<AERelationalExpr*>& GetSubTreeDependencies() const = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
