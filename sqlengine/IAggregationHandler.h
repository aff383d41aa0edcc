// A data store's taker of an aggregation over one of its tables.
#ifndef KORVA_SQLENGINE_IAGGREGATIONHANDLER_H
#define KORVA_SQLENGINE_IAGGREGATIONHANDLER_H

#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEAggregate;
class DSIExtResultSet;

class IAggregationHandler
{
public:
    virtual ~IAggregationHandler() {}

    // The aggregated rows as a result set, or null to refuse.
    virtual Support::SharedPtr<DSIExtResultSet> Passdown(AEAggregate* in_aggregate) = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
