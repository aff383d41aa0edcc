// The push-down container: filters in the order added, at most one sort, and the subtree
// dependencies, which propagate once to every enclosing container.
#ifndef KORVA_SQLENGINE_ETPUSHDOWNCONTAINER_H
#define KORVA_SQLENGINE_ETPUSHDOWNCONTAINER_H

#include "sqlengine/ETree/IPushDownContainer.h"

namespace Korva
{
namespace SQLEngine
{
class ETPushDownContainer : public IPushDownContainer
{
public:
    // The enclosing container may be null.
    explicit ETPushDownContainer(IPushDownContainer* in_parent);
    ~ETPushDownContainer() override;

    // A null subtree raises "InvalidArgument".
    void AddSubtreeDependency(AERelationalExpr* in_subtree) override;

    // The filter stays the caller's; null raises "InvalidArgument".
    void AddFilter(IPushDownFilter* in_filter);

    // The sort stays the caller's; null raises "InvalidArgument", a second sort "InvalidOperation".
    void SetSort(IPushDownSort* in_sort);

    const std::vector<IPushDownFilter*>& GetFilters() const override { return m_filters; }
    IPushDownSort* GetSort() const override { return m_sort; }
    const std::set<AERelationalExpr*>& GetSubTreeDependencies() const override { return m_dependencies; }

private:
    IPushDownContainer* m_parent;
    std::vector<IPushDownFilter*> m_filters;
    IPushDownSort* m_sort;
    std::set<AERelationalExpr*> m_dependencies;
};
} // namespace SQLEngine
} // namespace Korva

#endif
