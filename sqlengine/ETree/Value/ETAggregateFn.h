// The base of the aggregate function nodes (AVG, COUNT, MAX, MIN, STDDEV, STDDEV_POP, SUM, VAR,
// VAR_POP, with or without DISTINCT). The aggregation operator drives each one: Reset at the start
// of a group, Update once per input row, RetrieveData for the group's result. The node pulls its
// argument through a request of its own, made once; a NULL argument never changes the group.
#ifndef KORVA_SQLENGINE_ETAGGREGATEFN_H
#define KORVA_SQLENGINE_ETAGGREGATEFN_H

#include "SQLEngine/SEAggrFunctionID.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETUnaryValueExpr.h"

#include <cstring>
#include <type_traits>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
class TDWExactNumericType;
} // namespace Support
namespace SQLEngine
{
// Whether a member's value is its bytes, to be kept apart as a copy of them: trivially copyable
// types, and exact decimals, whose fixed binary form is their whole value.
template <typename M> struct ETFoldsAsBytes : std::is_trivially_copyable<M>
{
};
template <> struct ETFoldsAsBytes<Support::TDWExactNumericType> : std::true_type
{
};

// The bytes a group's running state takes when it is kept apart from the function (GROUP BY folds
// many groups at once): the members' sizes one after another, or 0 when one is not its bytes.
template <typename... M> constexpr korva_uint32 GetETFoldStateSize()
{
    return (ETFoldsAsBytes<M>::value && ...) ? static_cast<korva_uint32>((sizeof(M) + ...)) : 0;
}

template <typename... M> void SaveETFoldState(void* out_state, const M&... in_members)
{
    if constexpr ((ETFoldsAsBytes<M>::value && ...))
    {
        char* at = static_cast<char*>(out_state);
        ((std::memcpy(at, static_cast<const void*>(&in_members), sizeof(M)), at += sizeof(M)), ...);
    }
}

template <typename... M> void LoadETFoldState(const void* in_state, M&... out_members)
{
    if constexpr ((ETFoldsAsBytes<M>::value && ...))
    {
        const char* at = static_cast<const char*>(in_state);
        ((std::memcpy(static_cast<void*>(&out_members), at, sizeof(M)), at += sizeof(M)), ...);
    }
}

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

    // The group's running state as GetStateSize bytes (0: the function cannot give it away), saved
    // and loaded back, so that rows of many groups can be folded in turn.
    virtual korva_uint32 GetStateSize() const { return 0; }
    virtual void SaveState(void*) const {}
    virtual void LoadState(const void*) {}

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
