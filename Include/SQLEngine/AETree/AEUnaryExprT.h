// A node with one operand, held by OperandPtrT (AutoPtr for a sole owner, SharedPtr for a shared
// value expression). The node is its operand's parent; an operand is replaced by TakeOperand
// followed by SetOperand.
#ifndef KORVA_SQLENGINE_AEUNARYEXPRT_H
#define KORVA_SQLENGINE_AEUNARYEXPRT_H

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
template <typename BaseT, typename OperandT, typename OperandPtrT> class AEUnaryExprT : public BaseT
{
public:
    // Takes the operand over; a null operand raises "InvalidArgument".
    explicit AEUnaryExprT(OperandPtrT in_operand) : BaseT(), m_operand(in_operand)
    {
        if (m_operand.IsNull())
        {
            PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
        }
        m_operand->SetParent(this);
    }

    // The copy holds a deep copy of the operand.
    AEUnaryExprT(const AEUnaryExprT& in_other)
        : BaseT(in_other), m_operand(AEOperandPtr::CloneOf(in_other.m_operand))
    {
        if (!m_operand.IsNull())
        {
            m_operand->SetParent(this);
        }
    }

    korva_uint32 GetChildCount() const override { return 1; }

    AENode* GetChild(korva_uint32 in_index) override
    {
        return const_cast<AENode*>(static_cast<const AEUnaryExprT*>(this)->AEUnaryExprT::GetChild(in_index));
    }

    const AENode* GetChild(korva_uint32 in_index) const override
    {
        if (0 != in_index)
        {
            PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
        }
        return m_operand.Get();
    }

    // The operand, still owned by the node; null after TakeOperand.
    OperandT* GetOperand() { return m_operand.Get(); }
    const OperandT* GetOperand() const { return m_operand.Get(); }

    // Fills the empty place: "InvalidArgument" for a null operand, "InvalidOperation" while the
    // place is occupied; the operand passed is released when it is refused.
    void SetOperand(OperandPtrT in_operand)
    {
        if (in_operand.IsNull())
        {
            PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
        }
        if (!m_operand.IsNull())
        {
            PSThrow::InvalidOperation("SetOperand", HEADER_PATH, __LINE__);
        }
        m_operand = in_operand;
        m_operand->SetParent(this);
    }

    // Hands the operand to the caller and leaves the place empty; its parent link stays.
    OperandPtrT TakeOperand()
    {
        if (m_operand.IsNull())
        {
            PSThrow::InvalidOperation("TakeOperand", HEADER_PATH, __LINE__);
        }
        return AEOperandPtr::Take(m_operand);
    }

protected:
    // An empty place, for a node that sets its operand itself after construction.
    AEUnaryExprT() : BaseT(), m_operand() {}

private:
    static constexpr const char* HEADER_PATH = "../../../Include/SQLEngine/AETree/AEUnaryExprT";

    OperandPtrT m_operand;
};

} // namespace SQLEngine
} // namespace Korva

#endif
