// SUM and SUM(DISTINCT) over one argument value type U, delivering a T: an exact BIGINT for integer
// and BIT arguments, a double for floating ones, an exact decimal for exact ones, the argument's interval
// type for intervals (those with seconds through the IntervalSecond forms, which keep the fractional-seconds
// precision). A group without a non-NULL value sums to NULL.
#ifndef KORVA_SQLENGINE_ETSUMAGGRFN_H
#define KORVA_SQLENGINE_ETSUMAGGRFN_H

#include "sqlengine/ETree/ETAggrAccumulatorT.h"
#include "sqlengine/ETree/ETDistinctAggregateFn.h"

namespace Korva
{
namespace SQLEngine
{
template <typename T, typename U> class ETSumAggrFn : public ETAggregateFn
{
public:
    ETSumAggrFn(Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata)
        : ETAggregateFn(in_argument, in_argMetadata, SE_FUNCT_SUM, SE_SET_QUANTIFIER_ALL),
          m_sum(ETAggrAccumulatorT<U>::IS_INTERVAL ? in_argMetadata->GetPrecision() : 0), m_hasValue(false),
          m_argData(static_cast<const U*>(GetArgBuffer()))
    {
    }

    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("ETSumAggrFn"); }

    void Reset() override
    {
        m_sum.Reset();
        m_hasValue = false;
    }

    void Update() override
    {
        if (!PullArgument())
        {
            return;
        }
        m_hasValue = true;
        m_sum.Add(*m_argData);
    }

    bool RetrieveData(ETDataRequest& io_request) override
    {
        Support::SqlData* data = io_request.GetSqlData();
        if (!m_hasValue)
        {
            data->SetNull(true);
            return false;
        }
        m_sum.template WriteSum<T>(data->GetBuffer(), data->GetMetadata());
        return false;
    }

    korva_uint32 GetStateSize() const override { return GetETFoldStateSize<ETAggrAccumulatorT<U>, bool>(); }
    void SaveState(void* out_state) const override { SaveETFoldState(out_state, m_sum, m_hasValue); }
    void LoadState(const void* in_state) override { LoadETFoldState(in_state, m_sum, m_hasValue); }

private:
    ETAggrAccumulatorT<U> m_sum;
    bool m_hasValue;
    const U* m_argData;
};

template <typename T, typename U> class ETSumDistinctAggrFn : public ETDistinctAggregateFn<T, U>
{
public:
    ETSumDistinctAggrFn(Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata,
                        korva_uint32 in_columnSize, const std::atomic<bool>& in_isCanceled,
                        DSIExtDataEngineContext* in_context)
        : ETDistinctAggregateFn<T, U>(in_argument, in_argMetadata, in_columnSize, SE_FUNCT_SUM, in_isCanceled,
                                      in_context),
          m_fracPrecision(ETAggrAccumulatorT<U>::IS_INTERVAL ? in_argMetadata->GetPrecision() : 0)
    {
    }

    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring("ETSumDistinctAggrFn");
    }

    // The sum of the distinct values in ascending order; the interval leading precision is tested
    // as for the plain sum.
    bool CalculateValue(T& out_result) override
    {
        ETAggrAccumulatorT<U> sum(m_fracPrecision);
        if (0 == this->ForEachDistinctValue([&sum](const U& in_value) { sum.Add(in_value); }))
        {
            return true;
        }
        sum.template WriteSum<T>(&out_result, this->m_argMetadata);
        return false;
    }

private:
    korva_int16 m_fracPrecision;
};

// The forms for intervals with seconds.
template <typename T, typename U> class ETSumIntervalSecondAggrFn : public ETSumAggrFn<T, U>
{
public:
    using ETSumAggrFn<T, U>::ETSumAggrFn;
    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring("ETSumIntervalSecondAggrFn");
    }
};

template <typename T, typename U> class ETSumDistinctIntervalSecondAggrFn : public ETSumDistinctAggrFn<T, U>
{
public:
    using ETSumDistinctAggrFn<T, U>::ETSumDistinctAggrFn;
    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring("ETSumDistinctIntervalSecondAggrFn");
    }
};
} // namespace SQLEngine
} // namespace Korva

#endif
