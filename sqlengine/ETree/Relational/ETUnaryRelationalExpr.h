// A relational operator over one relational operand, owned. Data-needed marks and bookmarks are
// the operand's.
#ifndef KORVA_SQLENGINE_ETUNARYRELATIONALEXPR_H
#define KORVA_SQLENGINE_ETUNARYRELATIONALEXPR_H

#include "sqlengine/ETree/ETUnaryExprT.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETUnaryRelationalExpr
    : public ETUnaryExprT<ETRelationalExpr, ETRelationalExpr, Support::AutoPtr<ETRelationalExpr>>
{
public:
    explicit ETUnaryRelationalExpr(Support::AutoPtr<ETRelationalExpr> in_operand);
    ~ETUnaryRelationalExpr() override;

    bool GetDataNeeded(korva_uint16 in_column) override;
    korva_uint16 GetBookmarkSize() override;
    void GetBookmark(unsigned char* out_bookmark) override;
    bool GotoBookmark(const unsigned char* in_bookmark) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
