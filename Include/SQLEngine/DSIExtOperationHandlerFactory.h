// Makes the handlers through which a data store takes filters, aggregations and joins over its
// tables from the engine; each creator answers null to refuse, as the default does.
#ifndef KORVA_SQLENGINE_DSIEXTOPERATIONHANDLERFACTORY_H
#define KORVA_SQLENGINE_DSIEXTOPERATIONHANDLERFACTORY_H

#include "SQLEngine/AETree/AEJoinType.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtResultSet;
class IAggregationHandler;
class IBooleanExprHandler;

class DSIExtOperationHandlerFactory
{
public:
    virtual ~DSIExtOperationHandlerFactory() {}

    // A handler for an aggregation over the table, owned by the caller, or null.
    virtual Support::AutoPtr<IAggregationHandler>
    CreateAggregationHandler(Support::SharedPtr<DSIExtResultSet> in_table);

    // A handler for conditions on the table, owned by the caller, or null.
    virtual Support::AutoPtr<IBooleanExprHandler>
    CreateFilterHandler(Support::SharedPtr<DSIExtResultSet> in_table);

    // A handler for the condition of a join of the two tables, owned by the caller, or null.
    virtual Support::AutoPtr<IBooleanExprHandler>
    CreateJoinHandler(Support::SharedPtr<DSIExtResultSet> in_left,
                      Support::SharedPtr<DSIExtResultSet> in_right, AEJoinType in_joinType);
};

} // namespace SQLEngine
} // namespace Korva

#endif
