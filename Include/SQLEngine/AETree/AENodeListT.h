// A node whose children are a list of shared elements (value expressions or SET clauses), each
// held by SharedPtr; the list is the parent of every element it holds.
#ifndef KORVA_SQLENGINE_AENODELISTT_H
#define KORVA_SQLENGINE_AENODELISTT_H

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "support/KorvaTypes.h"
#include "support/SharedPtr.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
template <typename BaseT, typename ElementT> class AENodeListT : public BaseT
{
public:
    AENodeListT() : BaseT() {}

    // The copy holds a deep copy of every element, in order.
    AENodeListT(const AENodeListT& in_other) : BaseT(in_other)
    {
        m_nodes.reserve(in_other.m_nodes.size());
        for (const Support::SharedPtr<ElementT>& element : in_other.m_nodes)
        {
            m_nodes.push_back(Support::SharedPtr<ElementT>(element->Clone()));
            m_nodes.back()->SetParent(this);
        }
    }

    // Releases the elements in list order.
    ~AENodeListT() override
    {
        for (Support::SharedPtr<ElementT>& element : m_nodes)
        {
            element.Reset();
        }
    }

    // Appends an element and returns its position; a null element raises "InvalidArgument".
    korva_uint32 AddNode(Support::SharedPtr<ElementT> in_element)
    {
        if (in_element.IsNull())
        {
            PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
        }
        m_nodes.push_back(in_element);
        in_element->SetParent(this);
        return static_cast<korva_uint32>(m_nodes.size() - 1);
    }

    // Puts another element at an existing position; the element replaced loses the list's
    // reference but keeps its parent link. A null element or a position at or past the count
    // raises "InvalidArgument".
    void ReplaceNode(korva_uint32 in_position, Support::SharedPtr<ElementT> in_element)
    {
        if (in_element.IsNull() || (in_position >= m_nodes.size()))
        {
            PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
        }
        m_nodes[in_position] = in_element;
        in_element->SetParent(this);
    }

    korva_uint32 GetChildCount() const override { return static_cast<korva_uint32>(m_nodes.size()); }

    AENode* GetChild(korva_uint32 in_index) override
    {
        return const_cast<AENode*>(static_cast<const AENodeListT*>(this)->AENodeListT::GetChild(in_index));
    }

    const AENode* GetChild(korva_uint32 in_index) const override
    {
        if (in_index >= m_nodes.size())
        {
            PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
        }
        return m_nodes[in_index].Get();
    }

private:
    static constexpr const char* HEADER_PATH = "../../../Include/SQLEngine/AETree/AENodeListT";

    std::vector<Support::SharedPtr<ElementT>> m_nodes;
};

} // namespace SQLEngine
} // namespace Korva

#endif
