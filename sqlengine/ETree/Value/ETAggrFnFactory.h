// Chooses the aggregate node for an aggregate call from its function, its quantifier and its
// argument's SQL type and sign, once per call at materialization.
#ifndef KORVA_SQLENGINE_ETAGGRFNFACTORY_H
#define KORVA_SQLENGINE_ETAGGRFNFACTORY_H

#include "SQLEngine/SEAggrFunctionID.h"
#include "dsi/Data/DSICollatingSequence.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "support/SharedPtr.h"

#include <atomic>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class AEAggrFunction;
class DSIExtDataEngineContext;
class ICollatorFactory;

class ETAggrFnFactory
{
public:
    ETAggrFnFactory() = delete;

    // The node over the materialized argument; the caller owns it. A function or an argument type
    // the node family does not serve raises "InvalidArgument" with this source and a line telling
    // the rejections apart. Character MAX and MIN order through the collator factory (null: the
    // engine's own).
    static ETValueExpr* MakeNewAggrFn(AEAggrFunction* in_function,
                                      Support::SharedPtr<ETValueExpr> in_argument,
                                      const std::atomic<bool>& in_isCanceled,
                                      DSIExtDataEngineContext* in_context,
                                      ICollatorFactory* in_collators = nullptr);

    // The same from the call's parts: its function and quantifier, the argument's type, column size
    // and collating sequence, and the scale of the call's result type.
    static ETValueExpr* MakeNewAggrFn(SEAggrFunctionID in_id, SESetQuantifier in_quantifier,
                                      Support::SqlTypeMetadata* in_argMetadata, korva_uint32 in_columnSize,
                                      const DSI::DSICollatingSequence& in_sequence,
                                      korva_int16 in_resultScale, Support::SharedPtr<ETValueExpr> in_argument,
                                      const std::atomic<bool>& in_isCanceled,
                                      DSIExtDataEngineContext* in_context,
                                      ICollatorFactory* in_collators = nullptr);
};
} // namespace SQLEngine
} // namespace Korva

#endif
