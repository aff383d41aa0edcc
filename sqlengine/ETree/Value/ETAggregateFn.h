// The base of the aggregate function nodes (AVG, COUNT, MAX, MIN, STDDEV, STDDEV_POP, SUM, VAR,
// VAR_POP, with or without DISTINCT). The aggregation operator drives each one: Reset at the start
// of a group, Update once per input row, RetrieveData for the group's result. The node pulls its
// argument through a request of its own, made once; a NULL argument never changes the group.
#ifndef KORVA_SQLENGINE_ETAGGREGATEFN_H
#define KORVA_SQLENGINE_ETAGGREGATEFN_H

#include "SQLEngine/SEAggrFunctionID.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETUnaryValueExpr.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class ETAggregateFn : public ETUnaryValueExpr
{
public:
    ~ETAggregateFn() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // Closes the argument, then starts an empty group.
    void Close() override;

    // Start an empty group; fold the current row; deliver the group's result whole (false).
    void Reset() override = 0;
    void Update() override = 0;
    bool RetrieveData(ETDataRequest& io_request) override = 0;

    SESetQuantifier GetQuantifierType() const { return m_quantifierType; }
    SEAggrFunctionID GetAggregationType() const { return m_aggregationType; }

protected:
    // The argument's type (not taken over) gives the request a private copy: whole values for
    // character and binary types, the first 256 bytes of a long value.
    ETAggregateFn(Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata,
                  SEAggrFunctionID in_aggregationType, SESetQuantifier in_quantifierType);

    // Pulls the argument's value for the current row; false when it is NULL.
    bool PullArgument();

    // The value bytes of the argument request, fixed for the node's life for fixed-size types.
    const void* GetArgBuffer();

    Support::SqlTypeMetadata* m_argMetadata;
    ETDataRequest m_argRequest;
    SEAggrFunctionID m_aggregationType;
    SESetQuantifier m_quantifierType;
};
} // namespace SQLEngine
} // namespace Korva

#endif
