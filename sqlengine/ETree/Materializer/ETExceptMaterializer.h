// Materializes EXCEPT [ALL]: both operands sorted on every column, compared in the type a UNION of
// them would have (so a value is never cut or refused to fit the other side), and merged; the rows
// delivered are the left operand's, in its own column types.
#ifndef KORVA_SQLENGINE_ETEXCEPTMATERIALIZER_H
#define KORVA_SQLENGINE_ETEXCEPTMATERIALIZER_H

#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace DSI
{
class DSIResultSetColumns;
}
namespace SQLEngine
{
class AEExcept;
class ETMaterializer;

class ETExceptMaterializer
{
public:
    // A null materializer raises "InvalidArgument".
    explicit ETExceptMaterializer(ETMaterializer* in_materializer);

    // Left operand first, then right; the result is recorded on the node.
    Support::AutoPtr<ETRelationalExpr> Materialize(AEExcept* in_node);

private:
    // One description per column in the type both sides are compared in.
    Support::AutoPtr<DSI::DSIResultSetColumns> MakeComparedColumns(AEExcept* in_node);

    ETMaterializer* m_materializer;
};
} // namespace SQLEngine
} // namespace Korva

#endif
