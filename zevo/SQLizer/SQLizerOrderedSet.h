// A set that remembers the order in which its members came, so that everything the generator
// derives from it (names above all) follows the tree's order and never the memory layout.
#ifndef KORVA_SQLIZER_SQLIZERORDEREDSET_H
#define KORVA_SQLIZER_SQLIZERORDEREDSET_H

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

namespace Korva
{
namespace SQLizer
{
// Most sets hold a few members: they are searched in order of arrival, and only a large one keeps
// a tree beside its list.
template <typename T> class SQLizerOrderedSet
{
public:
    // False when in_item is a member already (nothing changes then).
    bool Insert(T in_item)
    {
        if (Contains(in_item))
        {
            return false;
        }
        m_order.push_back(in_item);
        if (!m_members.empty())
        {
            m_members.insert(in_item);
        }
        else if (LINEAR_LIMIT < m_order.size())
        {
            m_members.insert(m_order.begin(), m_order.end());
        }
        return true;
    }

    bool Contains(T in_item) const
    {
        if (!m_members.empty())
        {
            return 0 != m_members.count(in_item);
        }
        return m_order.end() != std::find(m_order.begin(), m_order.end(), in_item);
    }

    bool IsEmpty() const { return m_order.empty(); }
    const std::vector<T>& GetItems() const { return m_order; }

    void Clear()
    {
        m_members.clear();
        m_order.clear();
    }

private:
    static constexpr size_t LINEAR_LIMIT = 16;

    // Empty while the list is short.
    std::set<T> m_members;
    std::vector<T> m_order;
};
} // namespace SQLizer
} // namespace Korva

#endif
