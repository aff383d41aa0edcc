// VAR, VAR_POP, STDDEV and STDDEV_POP over native numbers (U), as doubles: a running mean and sum of
// squared deviations (which keeps the accuracy that sums of squares lose for values with a large
// common offset), divided by n (population) or n - 1 (sample); a divisor of 0 gives NULL. The
// standard deviation is the square root of the finished variance. Exact decimals have their own
// classes.
#ifndef KORVA_SQLENGINE_ETVARAGGRFN_H
#define KORVA_SQLENGINE_ETVARAGGRFN_H

#include "sqlengine/ETree/ETDistinctAggregateFn.h"

#include <cmath>

namespace Korva
{
namespace SQLEngine
{
// The running mean and sum of squared deviations of a group.
struct ETVarianceState
{
    // Number of values added so far. It is unsigned, which is why GetVariance tests it for 0
    // before subtracting 1.
    korva_uint64 m_count = 0;
    double m_mean = 0;
    double m_sumSquaredDev = 0;

    // Folds in one value without keeping it. Adding 2, 4 and 9 moves the mean through 2, 3 and 5
    // and the sum through 0, 2 and 26, which equals 9 + 1 + 16, the squared deviations from the
    // final mean 5.
    void Add(double in_value)
    {
        // The count goes up first because the new value is part of the divisor; for the first
        // value this also avoids a division by 0.
        ++m_count;
        const double delta = in_value - m_mean;
        m_mean += delta / static_cast<double>(m_count);
        // One factor uses the mean before this value and the other the mean after it, so this line
        // must follow the update of m_mean. The new mean lies between the old one and the value,
        // so both factors have the same sign and the sum does not shrink.
        m_sumSquaredDev += delta * (in_value - m_mean);
    }

    // False (NULL) when the divisor is 0.
    bool GetVariance(bool in_isPopulation, double& out_variance) const
    {
        // With one value the population divisor is 1 and the variance 0, while the sample divisor
        // is 0 and the result NULL. An empty group is caught separately, since 0 - 1 would wrap to
        // a huge unsigned divisor and give 0 instead of NULL.
        const korva_uint64 divisor = in_isPopulation ? m_count : ((0 == m_count) ? 0 : m_count - 1);
        if (0 == divisor)
        {
            return false;
        }
        out_variance = m_sumSquaredDev / static_cast<double>(divisor);
        return true;
    }
};

template <typename T, typename U> class ETVarAggrFn : public ETAggregateFn
{
public:
    // The argument buffer is fetched once here, after the base has been constructed, and Update
    // reads through that pointer for each row.
    ETVarAggrFn(Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata,
                bool in_isPopulation)
        : ETAggregateFn(in_argument, in_argMetadata, in_isPopulation ? SE_FUNCT_VAR_POP : SE_FUNCT_VAR,
                        SE_SET_QUANTIFIER_ALL),
          m_argData(static_cast<const U*>(GetArgBuffer())), m_isPopulation(in_isPopulation)
    {
    }

    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring(m_isPopulation ? "ETVarAggrFn - Population" : "ETVarAggrFn - Sample");
    }

    void Reset() override { m_state = ETVarianceState(); }

    void Update() override
    {
        // A row for which PullArgument answers false leaves the count, mean and sum as they were,
        // so it does not enter the divisor either.
        if (PullArgument())
        {
            m_state.Add(static_cast<double>(*m_argData));
        }
    }

    bool RetrieveData(ETDataRequest& io_request) override
    {
        double variance = 0;
        // NULL is reported through the SQL data; the return value is false on both paths.
        if (!m_state.GetVariance(m_isPopulation, variance))
        {
            io_request.GetSqlData()->SetNull(true);
            return false;
        }
        *static_cast<double*>(io_request.GetSqlData()->GetBuffer()) = Finish(variance);
        return false;
    }

protected:
    // Last step applied to a variance that exists; a subclass overrides it to change the result
    // without touching the accumulation. It is not called for a NULL result.
    virtual double Finish(double in_variance) const { return in_variance; }

    ETVarianceState m_state;
    const U* m_argData;
    bool m_isPopulation;
};

template <typename T, typename U> class ETStdDevAggrFn : public ETVarAggrFn<T, U>
{
public:
    using ETVarAggrFn<T, U>::ETVarAggrFn;

    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring(this->m_isPopulation ? "ETStdDevAggrFn - Population"
                                                           : "ETStdDevtAggrFn - Sample");
    }

protected:
    double Finish(double in_variance) const override { return std::sqrt(in_variance); }
};

// Keeps no running state between rows: the variance is computed in one pass over the distinct
// values that the base class hands out.
template <typename T, typename U> class ETVarDistinctAggrFn : public ETDistinctAggregateFn<T, U>
{
public:
    ETVarDistinctAggrFn(Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata,
                        korva_uint32 in_columnSize, korva_int16, const std::atomic<bool>& in_isCanceled,
                        DSIExtDataEngineContext* in_context, bool in_isPopulation)
        : ETDistinctAggregateFn<T, U>(in_argument, in_argMetadata, in_columnSize,
                                      in_isPopulation ? SE_FUNCT_VAR_POP : SE_FUNCT_VAR, in_isCanceled,
                                      in_context),
          m_isPopulation(in_isPopulation)
    {
    }

    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring(m_isPopulation ? "ETVarDistinctAggrFn - Population"
                                                     : "ETVarDistinctAggrFn - Sample");
    }

    bool CalculateValue(T& out_result) override
    {
        // A fresh state for each call, so nothing carries over from an earlier group. The values
        // 2, 2 and 4 count as 2 and 4: the sum is 2, the sample variance 2 and the population
        // variance 1.
        ETVarianceState state;
        this->ForEachDistinctValue([&state](const U& in_value) { state.Add(static_cast<double>(in_value)); });
        double variance = 0;
        if (!state.GetVariance(m_isPopulation, variance))
        {
            // True means NULL here, the reverse of GetVariance's answer, and out_result stays
            // unset.
            return true;
        }
        out_result = Finish(variance);
        return false;
    }

protected:
    virtual double Finish(double in_variance) const { return in_variance; }

    bool m_isPopulation;
};

template <typename T, typename U> class ETStdDevDistinctAggrFn : public ETVarDistinctAggrFn<T, U>
{
public:
    using ETVarDistinctAggrFn<T, U>::ETVarDistinctAggrFn;

    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring(this->m_isPopulation ? "ETStdDevDistinctAggrFn - Population"
                                                           : "ETStdDevDistinctAggrFn - Sample");
    }

protected:
    double Finish(double in_variance) const override { return std::sqrt(in_variance); }
};
} // namespace SQLEngine
} // namespace Korva

#endif
