// The base of every DISTINCT aggregate: during a group it only collects the non-NULL argument
// values in a distinct value store; the group's first read hands the sorted distinct values to the
// derived class's CalculateValue and keeps the result for the rest of the group. T is the result
// type, U the argument's value type.
#ifndef KORVA_SQLENGINE_ETDISTINCTAGGREGATEFN_H
#define KORVA_SQLENGINE_ETDISTINCTAGGREGATEFN_H

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeType.h"
#include "sqlengine/ETree/Value/ETAggregateFn.h"
#include "sqlengine/ETree/Value/ETDistinctValueStore.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <atomic>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
class DSIExtDataEngineContext;

// The distinct stores' row blocks, their resident limit and merge fan-in, and wide characters.
constexpr korva_uint32 ET_DISTINCT_STORE_BLOCK_SIZE = 16384;
constexpr korva_uint32 ET_DISTINCT_STORE_FAN_IN = 8;
constexpr korva_uint8 ET_DISTINCT_STORE_BYTES_PER_WIDE_CHAR = 2;

template <typename T, typename U> class ETDistinctAggregateFn : public ETAggregateFn
{
public:
    ETNodeType GetNodeType() const override { return ET_NT_DISTINCT_AGGREGATE_FN; }

    // Closes the argument and empties the store.
    void Close() override
    {
        m_operand->Close();
        m_store->Reset();
    }

    void Reset() override
    {
        m_store->Reset();
        m_isCalculated = false;
        m_isResultNull = true;
        m_hasCurrentValue = false;
    }

    void Update() override
    {
        if (!PullArgument())
        {
            return;
        }
        m_store->AppendCell();
        m_store->WriteData(m_argRequest.GetSqlData(), 0);
    }

    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (!m_isCalculated)
        {
            m_isResultNull = CalculateValue(m_result);
            m_isCalculated = true;
        }
        if (m_isResultNull)
        {
            io_request.GetSqlData()->SetNull(true);
        }
        else
        {
            *static_cast<T*>(io_request.GetSqlData()->GetBuffer()) = m_result;
        }
        return false;
    }

    // Computes the group's result from the distinct values; true when it is NULL.
    virtual bool CalculateValue(T& out_result) = 0;

protected:
    ETDistinctAggregateFn(Support::SharedPtr<ETValueExpr> in_argument,
                          Support::SqlTypeMetadata* in_argMetadata, korva_uint32 in_columnSize,
                          SEAggrFunctionID in_aggregationType, const std::atomic<bool>& in_isCanceled,
                          DSIExtDataEngineContext* in_context)
        : ETAggregateFn(in_argument, in_argMetadata, in_aggregationType, SE_SET_QUANTIFIER_DISTINCT),
          m_result(), m_isCalculated(false), m_isResultNull(true), m_hasCurrentValue(false)
    {
        // Distinct long values are told apart by their whole values, not their first bytes.
        if (in_argMetadata->IsLOBType())
        {
            m_argRequest.SetMaxSize(-1);
        }
        m_store.Attach(new ETDistinctValueStore(
            in_argMetadata, in_columnSize, ET_DISTINCT_STORE_BYTES_PER_WIDE_CHAR,
            ET_DISTINCT_STORE_BLOCK_SIZE, ET_DISTINCT_STORE_FAN_IN, in_isCanceled, in_context));
    }

    // The next distinct value of the group, in ascending order.
    bool MoveToNextDistinctValue()
    {
        m_hasCurrentValue = m_store->MoveNext();
        return m_hasCurrentValue;
    }

    // Hands every distinct value of the group to in_visit, in ascending order; answers their count.
    template <typename Visit> korva_uint64 ForEachDistinctValue(const Visit& in_visit)
    {
        korva_uint64 count = 0;
        while (MoveToNextDistinctValue())
        {
            U value{};
            GetDistinctValue(value);
            in_visit(value);
            ++count;
        }
        return count;
    }

    // The current distinct value; without one "InvalidOperation".
    void GetDistinctValue(U& out_value)
    {
        if (!m_hasCurrentValue)
        {
            PSThrow::InvalidOperation("GetDistinctValue", "ETree/Value/ETDistinctAggregateFn", __LINE__);
        }
        m_store->RetrieveValue(m_argRequest);
        out_value = *static_cast<const U*>(m_argRequest.GetSqlData()->GetBuffer());
    }

private:
    Support::AutoPtr<ETDistinctValueStore> m_store;
    T m_result;
    bool m_isCalculated;
    bool m_isResultNull;
    bool m_hasCurrentValue;
};
} // namespace SQLEngine
} // namespace Korva

#endif
