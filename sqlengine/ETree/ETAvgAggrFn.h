// AVG and AVG(DISTINCT) over one argument value type U, delivering a T: a double for integer, BIT
// and floating arguments; an exact decimal rounded to the result's scale for exact ones; the
// argument's interval type, truncated toward zero, for intervals (those with seconds through the
// IntervalSecond forms). A group without a non-NULL value averages to NULL.
#ifndef KORVA_SQLENGINE_ETAVGAGGRFN_H
#define KORVA_SQLENGINE_ETAVGAGGRFN_H

#include "sqlengine/ETree/ETAggrAccumulatorT.h"
#include "sqlengine/ETree/ETDistinctAggregateFn.h"

namespace Korva
{
namespace SQLEngine
{
// Update folds rows into m_sum and m_count, and RetrieveData divides one by the other, so the two
// must change together. Integer arguments 1, NULL and 4 leave sum 5 and count 2, giving 2.5.
template <typename T, typename U> class ETAvgAggrFn : public ETAggregateFn
{
public:
    // The argument buffer's address is taken once here and read for each row, so that buffer must
    // not move during the object's life.
    ETAvgAggrFn(Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata)
        : ETAggregateFn(in_argument, in_argMetadata, SE_FUNCT_AVG, SE_SET_QUANTIFIER_ALL), m_count(0),
          m_sum(ETAggrAccumulatorT<U>::IS_INTERVAL ? in_argMetadata->GetPrecision() : 0),
          m_argData(static_cast<const U*>(GetArgBuffer()))
    {
    }

    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("ETAvgAggrFn"); }

    void Reset() override
    {
        m_count = 0;
        m_sum.Reset();
    }

    void Update() override
    {
        if (!PullArgument())
        {
            return;
        }
        // Add comes before the count because it can raise on overflow; a value that failed to add
        // is then not counted.
        m_sum.Add(*m_argData);
        ++m_count;
    }

    bool RetrieveData(ETDataRequest& io_request) override
    {
        Support::SqlData* data = io_request.GetSqlData();
        // WriteAverage needs a count of at least 1, so the empty group is answered before the
        // division.
        if (0 == m_count)
        {
            data->SetNull(true);
            return false;
        }
        // The scale matters to exact decimals only: a sum of 10 over 3 values at scale 2 gives
        // 3.33.
        m_sum.template WriteAverage<T>(data->GetBuffer(), m_count, data->GetMetadata()->GetScale());
        return false;
    }

    // The size, SaveState and LoadState must name the same fields in the same order. m_argData
    // stays out, as it points into this object's own argument buffer.
    korva_uint32 GetStateSize() const override
    {
        return GetETFoldStateSize<korva_uint64, ETAggrAccumulatorT<U>>();
    }
    void SaveState(void* out_state) const override { SaveETFoldState(out_state, m_count, m_sum); }
    void LoadState(const void* in_state) override { LoadETFoldState(in_state, m_count, m_sum); }

private:
    korva_uint64 m_count;
    ETAggrAccumulatorT<U> m_sum;
    const U* m_argData;
};

// Keeps no running sum: the base supplies the distinct values and CalculateValue adds them up at
// the end. Integers 2, 2 and 5 average to 7 / 2 = 3.5.
template <typename T, typename U> class ETAvgDistinctAggrFn : public ETDistinctAggregateFn<T, U>
{
public:
    ETAvgDistinctAggrFn(Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata,
                        korva_uint32 in_columnSize, korva_int16 in_resultScale,
                        const std::atomic<bool>& in_isCanceled, DSIExtDataEngineContext* in_context)
        : ETDistinctAggregateFn<T, U>(in_argument, in_argMetadata, in_columnSize, SE_FUNCT_AVG, in_isCanceled,
                                      in_context),
          m_resultScale(in_resultScale),
          m_fracPrecision(ETAggrAccumulatorT<U>::IS_INTERVAL ? in_argMetadata->GetPrecision() : 0)
    {
    }

    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring("ETAvgDistinctAggrFn");
    }

    // Returns true for a NULL result, leaving out_result unwritten, and false when a value was
    // written.
    bool CalculateValue(T& out_result) override
    {
        // A fresh local sum, so a repeated call does not add to an earlier total.
        ETAggrAccumulatorT<U> sum(m_fracPrecision);
        const korva_uint64 count =
            this->ForEachDistinctValue([&sum](const U& in_value) { sum.Add(in_value); });
        if (0 == count)
        {
            return true;
        }
        sum.template WriteAverage<T>(&out_result, count, m_resultScale);
        return false;
    }

private:
    korva_int16 m_resultScale;
    // Kept because the accumulator is built anew in each CalculateValue, after the constructor's
    // metadata argument is gone.
    korva_int16 m_fracPrecision;
};

// The forms for intervals with seconds.
template <typename T, typename U> class ETAvgIntervalSecondAggrFn : public ETAvgAggrFn<T, U>
{
public:
    using ETAvgAggrFn<T, U>::ETAvgAggrFn;
    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring("ETAvgIntervalSecondAggrFn");
    }
};

// Passes 0 as the result scale, which the interval branch of WriteAverage does not read.
template <typename T, typename U> class ETAvgDistinctIntervalSecondAggrFn : public ETAvgDistinctAggrFn<T, U>
{
public:
    ETAvgDistinctIntervalSecondAggrFn(Support::SharedPtr<ETValueExpr> in_argument,
                                      Support::SqlTypeMetadata* in_argMetadata, korva_uint32 in_columnSize,
                                      const std::atomic<bool>& in_isCanceled,
                                      DSIExtDataEngineContext* in_context)
        : ETAvgDistinctAggrFn<T, U>(in_argument, in_argMetadata, in_columnSize, 0, in_isCanceled, in_context)
    {
    }
    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring("ETAvgDistinctIntervalSecondAggrFn");
    }
};
} // namespace SQLEngine
} // namespace Korva

#endif
