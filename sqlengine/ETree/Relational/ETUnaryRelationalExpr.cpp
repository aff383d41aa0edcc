/*
 * Hands data-needed marks and bookmarks through to the operand unchanged, so a column number or a
 * bookmark means the same on both levels; a derived operator that numbers its columns differently
 * has to override GetDataNeeded.
 */
#include "sqlengine/ETree/Relational/ETUnaryRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
ETUnaryRelationalExpr::ETUnaryRelationalExpr(Support::AutoPtr<ETRelationalExpr> in_operand)
    : ETUnaryExprT(in_operand)
{
}

ETUnaryRelationalExpr::~ETUnaryRelationalExpr() {}

bool ETUnaryRelationalExpr::GetDataNeeded(korva_uint16 in_column)
{
    return m_operand->GetDataNeeded(in_column);
}

korva_uint16 ETUnaryRelationalExpr::GetBookmarkSize()
{
    return m_operand->GetBookmarkSize();
}

void ETUnaryRelationalExpr::GetBookmark(unsigned char* out_bookmark)
{
    m_operand->GetBookmark(out_bookmark);
}

bool ETUnaryRelationalExpr::GotoBookmark(const unsigned char* in_bookmark)
{
    return m_operand->GotoBookmark(in_bookmark);
}

} // namespace SQLEngine
} // namespace Korva
