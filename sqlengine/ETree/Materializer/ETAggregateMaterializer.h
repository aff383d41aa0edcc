// Materializes an aggregation. Without GROUP BY the aggregation reads its input directly. With it
// the algebraic tree is rewritten first: the grouping expressions and the aggregates' arguments
// become the columns of a new projection under the aggregation, read through proxy columns; the
// projection is sorted on the grouping columns, and a duplicate remover cuts the sorted rows into
// groups, telling the aggregation of each row of a group.
#ifndef KORVA_SQLENGINE_ETAGGREGATEMATERIALIZER_H
#define KORVA_SQLENGINE_ETAGGREGATEMATERIALIZER_H

#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEAggregate;
class AEProxyColumn;
class AEQueryScope;
class AEValueExpr;
class AEValueList;
class ETMaterializer;
class ETSort;
class IPushDownContainer;

class ETAggregateMaterializer
{
public:
    // A null materializer raises "InvalidArgument"; the container is not consulted.
    ETAggregateMaterializer(ETMaterializer* in_materializer, IPushDownContainer* in_container);

    // The aggregation, recorded on the algebraic node; a null node raises "InvalidArgument".
    Support::AutoPtr<ETRelationalExpr> Materialize(AEAggregate* in_node);

    // The grouped input: the rewritten projection, sorted, under the duplicate remover of the groups;
    // out_sort is the sort (owned by the input).
    Support::AutoPtr<ETRelationalExpr> MaterializeAggrInput(AEAggregate* in_node, ETSort*& out_sort);

private:
    ETMaterializer* m_materializer;
    [[maybe_unused]] IPushDownContainer* m_container;
};

// A new projection list taking over the aggregation list's grouping expressions and its aggregates'
// column-reading arguments, each replaced by a proxy of its projection column. An argument reading
// columns of two query levels raises "MultiColumnsInAggrFn".
Support::AutoPtr<AEValueList> CreateProjListFromAggrList(AEValueList* in_aggregationList,
                                                         AEQueryScope* in_scope);

// Appends the expression to the projection list and answers a proxy of its new column; a null
// expression raises "InvalidArgument".
Support::SharedPtr<AEProxyColumn> CreateProxyExpr(AEValueList* io_projectionList,
                                                  Support::SharedPtr<AEValueExpr> in_expression,
                                                  AEQueryScope* in_scope);
} // namespace SQLEngine
} // namespace Korva

#endif
