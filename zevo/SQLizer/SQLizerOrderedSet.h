// A set that remembers the order in which its members came, so that everything the generator
// derives from it (names above all) follows the tree's order and never the memory layout.
#ifndef KORVA_SQLIZER_SQLIZERORDEREDSET_H
#define KORVA_SQLIZER_SQLIZERORDEREDSET_H

#include <set>
#include <vector>

namespace Korva
{
namespace SQLizer
{
template <typename T> class SQLizerOrderedSet
{
public:
    // False when in_item is a member already (nothing changes then).
    bool Insert(T in_item)
    {
        if (!m_members.insert(in_item).second)
        {
            return false;
        }
        m_order.push_back(in_item);
        return true;
    }

    bool Contains(T in_item) const { return 0 != m_members.count(in_item); }
    bool IsEmpty() const { return m_order.empty(); }
    const std::vector<T>& GetItems() const { return m_order; }

    void Clear()
    {
        m_members.clear();
        m_order.clear();
    }

private:
    std::set<T> m_members;
    std::vector<T> m_order;
};
} // namespace SQLizer
} // namespace Korva

#endif
