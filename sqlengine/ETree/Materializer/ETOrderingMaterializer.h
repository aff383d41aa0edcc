// Materializes the operators that order, thin out or concatenate rows: ORDER BY, DISTINCT, TOP
// (with and without ORDER BY) and UNION (ALL). DISTINCT and UNION without ALL remove duplicates
// from fully sorted rows.
#ifndef KORVA_SQLENGINE_ETORDERINGMATERIALIZER_H
#define KORVA_SQLENGINE_ETORDERINGMATERIALIZER_H

#include "SQLEngine/SESortSpec.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/AutoPtr.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEDistinct;
class AEQueryOperation;
class AERelationalExpr;
class AESort;
class AETop;
class AETopNSort;
class AEUnion;
class AEValueExpr;
class ETMaterializer;

class ETOrderingMaterializer
{
public:
    // A null materializer raises "InvalidArgument".
    explicit ETOrderingMaterializer(ETMaterializer* in_materializer);

    Support::AutoPtr<ETRelationalExpr> Materialize(AESort* in_node);
    Support::AutoPtr<ETRelationalExpr> Materialize(AEDistinct* in_node);
    Support::AutoPtr<ETRelationalExpr> Materialize(AETop* in_node);
    Support::AutoPtr<ETRelationalExpr> Materialize(AETopNSort* in_node);
    Support::AutoPtr<ETRelationalExpr> Materialize(AEUnion* in_node);

    // A sort on every column of in_columnsOf, ascending, under a duplicate remover on all of them.
    Support::AutoPtr<ETRelationalExpr> MakeDistinct(Support::AutoPtr<ETRelationalExpr> in_operand,
                                                    AEQueryOperation* in_columnsOf);

private:
    // A sort of in_operand, whose columns are those of in_columnsOf, by in_specs.
    Support::AutoPtr<ETRelationalExpr> MakeSort(Support::AutoPtr<ETRelationalExpr> in_operand,
                                                AEQueryOperation* in_columnsOf,
                                                const std::vector<SESortSpec>& in_specs);

    Support::AutoPtr<ETRelationalExpr> MakeTop(Support::AutoPtr<ETRelationalExpr> in_operand,
                                               AEValueExpr* in_count, bool in_isPercent);

    ETMaterializer* m_materializer;
};
} // namespace SQLEngine
} // namespace Korva

#endif
