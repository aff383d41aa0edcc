// A node whose children are a list of shared items, in the order they were appended. Child access
// does not check the index: callers keep below GetChildCount.
#ifndef KORVA_SQLENGINE_ETNODELISTT_H
#define KORVA_SQLENGINE_ETNODELISTT_H

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNode.h"
#include "support/SharedPtr.h"

#include <cassert>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
template <typename Base, typename Item> class ETNodeListT : public Base
{
public:
    // Releases the items in order.
    ~ETNodeListT() override
    {
        for (Support::SharedPtr<Item>& item : m_items)
        {
            item.Reset();
        }
    }

    korva_uint32 GetChildCount() const override { return static_cast<korva_uint32>(m_items.size()); }

    ETNode* GetChild(korva_uint32 in_index) override
    {
        assert(in_index < m_items.size() && "list child index out of range");
        return m_items[in_index].Get();
    }

    // Appends one item; an empty one raises "InvalidArgument".
    void AddItem(Support::SharedPtr<Item> in_item)
    {
        if (in_item.IsNull())
        {
            PSThrow::InvalidArgument("ETree/ETNodeListT", __LINE__);
        }
        m_items.push_back(in_item);
    }

    Item* GetItem(korva_uint32 in_index) const
    {
        assert(in_index < m_items.size() && "list item index out of range");
        return m_items[in_index].Get();
    }

    std::size_t GetItemCount() const { return m_items.size(); }

protected:
    std::vector<Support::SharedPtr<Item>> m_items;
};

} // namespace SQLEngine
} // namespace Korva

#endif
