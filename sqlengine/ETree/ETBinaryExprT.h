// A node with a left and a right operand, each held by its holder (AutoPtr or SharedPtr). Null
// operands are refused at construction; the right operand is released before the left.
#ifndef KORVA_SQLENGINE_ETBINARYEXPRT_H
#define KORVA_SQLENGINE_ETBINARYEXPRT_H

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNode.h"

namespace Korva
{
namespace SQLEngine
{
template <typename Base, typename Left, typename Right, typename LeftHolder, typename RightHolder>
class ETBinaryExprT : public Base
{
public:
    ETBinaryExprT(LeftHolder in_left, RightHolder in_right) : m_left(in_left), m_right(in_right)
    {
        if (m_left.IsNull() || m_right.IsNull())
        {
            PSThrow::InvalidArgument("ETree/ETBinaryExprT", __LINE__);
        }
    }

    korva_uint32 GetChildCount() const override { return 2; }

    // The left operand for 0, the right for 1; any other index raises "InvalidArgument".
    ETNode* GetChild(korva_uint32 in_index) override
    {
        switch (in_index)
        {
        case 0:
            return m_left.Get();
        case 1:
            return m_right.Get();
        default:
            PSThrow::InvalidArgument("ETree/ETBinaryExprT", __LINE__);
        }
    }

    Left* GetLeftOperand() const { return m_left.Get(); }
    Right* GetRightOperand() const { return m_right.Get(); }

protected:
    // Declared left first, so the right one is destroyed first.
    LeftHolder m_left;
    RightHolder m_right;
};

} // namespace SQLEngine
} // namespace Korva

#endif
