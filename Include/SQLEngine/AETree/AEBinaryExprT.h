// A node with a left (child 0) and a right operand (child 1), each held by its own pointer kind
// (AutoPtr for a sole owner, SharedPtr for a shared value expression). The node is the parent of
// both; an operand is replaced by its take operation followed by its setter.
#ifndef KORVA_SQLENGINE_AEBINARYEXPRT_H
#define KORVA_SQLENGINE_AEBINARYEXPRT_H

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
template <typename BaseT, typename LeftT, typename RightT, typename LeftPtrT, typename RightPtrT>
class AEBinaryExprT : public BaseT
{
public:
    // Takes both operands over; a null one raises "InvalidArgument" and both are released.
    AEBinaryExprT(LeftPtrT in_left, RightPtrT in_right) : BaseT(), m_left(in_left), m_right(in_right)
    {
        if (m_left.IsNull() || m_right.IsNull())
        {
            PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
        }
        m_left->SetParent(this);
        m_right->SetParent(this);
    }

    // The copy holds deep copies of both operands, the left one made first; the copy becomes
    // their parent only once both exist.
    AEBinaryExprT(const AEBinaryExprT& in_other)
        : BaseT(in_other), m_left(AEOperandPtr::CloneOf(in_other.m_left)),
          m_right(AEOperandPtr::CloneOf(in_other.m_right))
    {
        if (!m_left.IsNull())
        {
            m_left->SetParent(this);
        }
        if (!m_right.IsNull())
        {
            m_right->SetParent(this);
        }
    }

    korva_uint32 GetChildCount() const override { return 2; }

    AENode* GetChild(korva_uint32 in_index) override
    {
        return const_cast<AENode*>(
            static_cast<const AEBinaryExprT*>(this)->AEBinaryExprT::GetChild(in_index));
    }

    const AENode* GetChild(korva_uint32 in_index) const override
    {
        switch (in_index)
        {
        case 0:
            return m_left.Get();
        case 1:
            return m_right.Get();
        default:
            PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
        }
    }

    // The operands, still owned by the node; null after their take operation.
    LeftT* GetLeftOperand() { return m_left.Get(); }
    const LeftT* GetLeftOperand() const { return m_left.Get(); }
    RightT* GetRightOperand() { return m_right.Get(); }
    const RightT* GetRightOperand() const { return m_right.Get(); }

    // Fill an empty place: "InvalidArgument" for a null operand, "InvalidOperation" while the
    // place is occupied; the operand passed is released when it is refused.
    void SetLeftOperand(LeftPtrT in_left) { Install(m_left, in_left, "SetLeftOperand", __LINE__); }
    void SetRightOperand(RightPtrT in_right) { Install(m_right, in_right, "SetRightOperand", __LINE__); }

    // Hand an operand to the caller and leave its place empty; its parent link stays.
    LeftPtrT TakeLeftOperand() { return Remove(m_left, "TakeLeftOperand", __LINE__); }
    RightPtrT TakeRightOperand() { return Remove(m_right, "TakeRightOperand", __LINE__); }

private:
    static constexpr const char* HEADER_PATH = "../../../Include/SQLEngine/AETree/AEBinaryExprT";

    template <typename PtrT>
    void Install(PtrT& io_place, PtrT& in_operand, const char* in_operation, int in_line)
    {
        if (in_operand.IsNull())
        {
            PSThrow::InvalidArgument(HEADER_PATH, in_line);
        }
        if (!io_place.IsNull())
        {
            PSThrow::InvalidOperation(in_operation, HEADER_PATH, in_line);
        }
        io_place = in_operand;
        io_place->SetParent(this);
    }

    template <typename PtrT> PtrT Remove(PtrT& io_place, const char* in_operation, int in_line)
    {
        if (io_place.IsNull())
        {
            PSThrow::InvalidOperation(in_operation, HEADER_PATH, in_line);
        }
        return AEOperandPtr::Take(io_place);
    }

    // Declared left first, so that the right operand is released first.
    LeftPtrT m_left;
    RightPtrT m_right;
};

} // namespace SQLEngine
} // namespace Korva

#endif
