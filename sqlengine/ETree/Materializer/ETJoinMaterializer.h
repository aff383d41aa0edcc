// Materializes joins: CROSS JOIN as a cross join, and a join with an ON condition as the inner,
// left or right outer join its type names (indexed when allowed and the condition can drive a
// seek, else a nested loop) or the full outer join.
#ifndef KORVA_SQLENGINE_ETJOINMATERIALIZER_H
#define KORVA_SQLENGINE_ETJOINMATERIALIZER_H

#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AECrossJoin;
class AEJoin;
class ETMaterializer;

class ETJoinMaterializer
{
public:
    // A null materializer raises "InvalidArgument". With in_useIndexes an inner or one-sided outer
    // join whose condition can drive a seek indexes its inner operand.
    ETJoinMaterializer(ETMaterializer* in_materializer, bool in_useIndexes);

    // Left operand first, then right; no condition.
    Support::AutoPtr<ETRelationalExpr> Materialize(AECrossJoin* in_node);

    // Left operand, right operand, then the condition; the join is recorded on the node. A join
    // type outside the four raises "InvalidAET".
    Support::AutoPtr<ETRelationalExpr> Materialize(AEJoin* in_node);

private:
    ETMaterializer* m_materializer;
    bool m_useIndexes;
};
} // namespace SQLEngine
} // namespace Korva

#endif
