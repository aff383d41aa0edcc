// A node with three operands (children 0, 1 and 2), each held by its own pointer kind. The node
// is the parent of all three; only the third can be taken out and put back.
#ifndef KORVA_SQLENGINE_AETERNARYEXPRT_H
#define KORVA_SQLENGINE_AETERNARYEXPRT_H

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
template <typename BaseT, typename FirstT, typename SecondT, typename ThirdT, typename FirstPtrT,
          typename SecondPtrT, typename ThirdPtrT>
class AETernaryExprT : public BaseT
{
public:
    // Takes the three operands over; a null one raises "InvalidArgument" and all are released.
    AETernaryExprT(FirstPtrT in_first, SecondPtrT in_second, ThirdPtrT in_third)
        : BaseT(), m_first(in_first), m_second(in_second), m_third(in_third)
    {
        if (m_first.IsNull() || m_second.IsNull() || m_third.IsNull())
        {
            PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
        }
        m_first->SetParent(this);
        m_second->SetParent(this);
        m_third->SetParent(this);
    }

    // The copy holds deep copies of the operands, made in order.
    AETernaryExprT(const AETernaryExprT& in_other)
        : BaseT(in_other), m_first(AEOperandPtr::CloneOf(in_other.m_first)),
          m_second(AEOperandPtr::CloneOf(in_other.m_second)), m_third(AEOperandPtr::CloneOf(in_other.m_third))
    {
        AttachCopy(m_first);
        AttachCopy(m_second);
        AttachCopy(m_third);
    }

    korva_uint32 GetChildCount() const override { return 3; }

    AENode* GetChild(korva_uint32 in_index) override
    {
        return const_cast<AENode*>(
            static_cast<const AETernaryExprT*>(this)->AETernaryExprT::GetChild(in_index));
    }

    const AENode* GetChild(korva_uint32 in_index) const override
    {
        switch (in_index)
        {
        case 0:
            return m_first.Get();
        case 1:
            return m_second.Get();
        case 2:
            return m_third.Get();
        default:
            PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
        }
    }

    // The operands, still owned by the node.
    FirstT* GetFirstOperand() { return m_first.Get(); }
    const FirstT* GetFirstOperand() const { return m_first.Get(); }
    SecondT* GetSecondOperand() { return m_second.Get(); }
    const SecondT* GetSecondOperand() const { return m_second.Get(); }
    ThirdT* GetThirdOperand() { return m_third.Get(); }
    const ThirdT* GetThirdOperand() const { return m_third.Get(); }

    // Fills the empty third place: "InvalidArgument" for a null operand, "InvalidOperation" while
    // the place is occupied; the operand passed is released when it is refused.
    void SetThirdOperand(ThirdPtrT in_third)
    {
        if (in_third.IsNull())
        {
            PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
        }
        if (!m_third.IsNull())
        {
            PSThrow::InvalidOperation("SetThirdOperand", HEADER_PATH, __LINE__);
        }
        m_third = in_third;
        m_third->SetParent(this);
    }

    // Hands the third operand to the caller and leaves its place empty; its parent link stays.
    ThirdPtrT TakeThirdOperand()
    {
        if (m_third.IsNull())
        {
            PSThrow::InvalidOperation("TakeThirdOperand", HEADER_PATH, __LINE__);
        }
        return AEOperandPtr::Take(m_third);
    }

private:
    static constexpr const char* HEADER_PATH = "../../../Include/SQLEngine/AETree/AETernaryExprT";

    template <typename PtrT> void AttachCopy(PtrT& io_operand)
    {
        if (!io_operand.IsNull())
        {
            io_operand->SetParent(this);
        }
    }

    FirstPtrT m_first;
    SecondPtrT m_second;
    ThirdPtrT m_third;
};

} // namespace SQLEngine
} // namespace Korva

#endif
