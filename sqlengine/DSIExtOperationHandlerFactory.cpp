/*
 * Gives the answers of a data store that takes over no operation: each method returns an empty
 * handler without looking at its arguments. A caller has to test the result before using it. The
 * operands come in as shared pointers by value, and nothing here keeps them beyond the call.
 */
#include "SQLEngine/DSIExtOperationHandlerFactory.h"

#include "SQLEngine/DSIExtResultSet.h"
#include "sqlengine/IAggregationHandler.h"
#include "sqlengine/IBooleanExprHandler.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

AutoPtr<IAggregationHandler>
DSIExtOperationHandlerFactory::CreateAggregationHandler(SharedPtr<DSIExtResultSet>)
{
    return AutoPtr<IAggregationHandler>();
}

AutoPtr<IBooleanExprHandler> DSIExtOperationHandlerFactory::CreateFilterHandler(SharedPtr<DSIExtResultSet>)
{
    return AutoPtr<IBooleanExprHandler>();
}

// The join type is not examined, so inner and outer joins get the same empty answer.
AutoPtr<IBooleanExprHandler> DSIExtOperationHandlerFactory::CreateJoinHandler(SharedPtr<DSIExtResultSet>,
                                                                              SharedPtr<DSIExtResultSet>,
                                                                              AEJoinType)
{
    return AutoPtr<IBooleanExprHandler>();
}

} // namespace SQLEngine
} // namespace Korva
