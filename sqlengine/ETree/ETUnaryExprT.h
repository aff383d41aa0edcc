// A node with one operand held by the given holder: AutoPtr (owned alone) or SharedPtr (one
// reference). A null operand is refused at construction.
#ifndef KORVA_SQLENGINE_ETUNARYEXPRT_H
#define KORVA_SQLENGINE_ETUNARYEXPRT_H

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNode.h"

namespace Korva
{
namespace SQLEngine
{
template <typename Base, typename Operand, typename Holder> class ETUnaryExprT : public Base
{
public:
    explicit ETUnaryExprT(Holder in_operand) : m_operand(in_operand)
    {
        if (m_operand.IsNull())
        {
            PSThrow::InvalidArgument("ETree/ETUnaryExprT", __LINE__);
        }
    }

    korva_uint32 GetChildCount() const override { return 1; }

    // The operand for 0; any other index raises "InvalidArgument".
    ETNode* GetChild(korva_uint32 in_index) override
    {
        if (0 != in_index)
        {
            PSThrow::InvalidArgument("ETree/ETUnaryExprT", __LINE__);
        }
        return m_operand.Get();
    }

    Operand* GetOperand() const { return m_operand.Get(); }

protected:
    Holder m_operand;
};

} // namespace SQLEngine
} // namespace Korva

#endif
