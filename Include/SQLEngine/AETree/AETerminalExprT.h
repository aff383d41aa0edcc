// A node without children: a leaf of the tree.
#ifndef KORVA_SQLENGINE_AETERMINALEXPRT_H
#define KORVA_SQLENGINE_AETERMINALEXPRT_H

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
template <typename BaseT> class AETerminalExprT : public BaseT
{
public:
    AETerminalExprT() : BaseT() {}

    AETerminalExprT(const AETerminalExprT& in_other) : BaseT(in_other) {}

    korva_uint32 GetChildCount() const override { return 0; }

    // A leaf has no child at any index.
    AENode* GetChild(korva_uint32 in_index) override
    {
        return const_cast<AENode*>(
            static_cast<const AETerminalExprT*>(this)->AETerminalExprT::GetChild(in_index));
    }

    const AENode* GetChild(korva_uint32) const override { PSThrow::InvalidArgument(HEADER_PATH, __LINE__); }

private:
    static constexpr const char* HEADER_PATH = "../../../Include/SQLEngine/AETree/AETerminalExprT";
};

} // namespace SQLEngine
} // namespace Korva

#endif
