// ORDER BY together with TOP n [PERCENT] or LIMIT n: a sort that keeps only the first rows. The
// row-count expression is the node's second child, shared like every value expression.
#ifndef KORVA_SQLENGINE_AETOPNSORT_H
#define KORVA_SQLENGINE_AETOPNSORT_H

#include "SQLEngine/AETree/AESort.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEValueExpr;

class AETopNSort : public AESort
{
public:
    // The sort part is built and checked as for AESort; a null row-count expression raises
    // "InvalidArgument".
    AETopNSort(Support::AutoPtr<AERelationalExpr> in_operand, Support::SharedPtr<AEValueExpr> in_rowCount,
               bool in_isPercent, Support::AutoPtr<std::vector<SESortSpec>> in_sortSpecs,
               korva_uint16 in_visibleColumnCount);

    // The copy holds its own copy of the row-count expression.
    AETopNSort(const AETopNSort& in_other);

    ~AETopNSort() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AETopNSort* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_TOP_N_SORT; }
    Support::korva_wstring GetLogString() const override;

    AETopNSort* GetAsTopNSort() override { return this; }
    const AETopNSort* GetAsTopNSort() const override { return this; }

    // Child 0 is the operand, child 1 the row-count expression.
    korva_uint32 GetChildCount() const override { return 2; }
    AENode* GetChild(korva_uint32 in_index) override;
    const AENode* GetChild(korva_uint32 in_index) const override;

    // True for TOP n PERCENT.
    bool IsPercent() const { return m_isPercent; }

    // The row-count expression, still held by the node.
    AEValueExpr* GetValueExpr() { return m_rowCount.Get(); }

private:
    Support::SharedPtr<AEValueExpr> m_rowCount;
    bool m_isPercent;
};

} // namespace SQLEngine
} // namespace Korva

#endif
