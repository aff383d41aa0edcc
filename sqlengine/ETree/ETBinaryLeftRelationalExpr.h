// A relational operator over a relational input (the left operand) and a non-relational right
// operand (a condition or a value list), both owned. Data-needed marks and bookmarks are the
// input's.
#ifndef KORVA_SQLENGINE_ETBINARYLEFTRELATIONALEXPR_H
#define KORVA_SQLENGINE_ETBINARYLEFTRELATIONALEXPR_H

#include "sqlengine/ETree/ETBinaryExprT.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
template <typename Right, typename RightHolder = Support::AutoPtr<Right>>
class ETBinaryLeftRelationalExpr : public ETBinaryExprT<ETRelationalExpr, ETRelationalExpr, Right,
                                                        Support::AutoPtr<ETRelationalExpr>, RightHolder>
{
public:
    ETBinaryLeftRelationalExpr(Support::AutoPtr<ETRelationalExpr> in_left, RightHolder in_right)
        : ETBinaryExprT<ETRelationalExpr, ETRelationalExpr, Right, Support::AutoPtr<ETRelationalExpr>,
                        RightHolder>(in_left, in_right)
    {
    }

    bool GetDataNeeded(korva_uint16 in_column) override { return this->m_left->GetDataNeeded(in_column); }
    korva_uint16 GetBookmarkSize() override { return this->m_left->GetBookmarkSize(); }
    void GetBookmark(unsigned char* out_bookmark) override { this->m_left->GetBookmark(out_bookmark); }
    bool GotoBookmark(const unsigned char* in_bookmark) override
    {
        return this->m_left->GotoBookmark(in_bookmark);
    }
};

} // namespace SQLEngine
} // namespace Korva

#endif
