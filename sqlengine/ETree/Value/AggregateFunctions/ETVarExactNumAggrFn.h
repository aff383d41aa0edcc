// VAR, VAR_POP, STDDEV and STDDEV_POP over exact decimals, computed exactly from the sum and the
// sum of squares, (sum of squares - sum * sum / n) / divisor, rounded to the result's scale; the
// standard deviation is the square root (in double) of that rounded variance.
#ifndef KORVA_SQLENGINE_ETVAREXACTNUMAGGRFN_H
#define KORVA_SQLENGINE_ETVAREXACTNUMAGGRFN_H

#include "sqlengine/ETree/ETDistinctAggregateFn.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace SQLEngine
{
// The exact variance of n values with sum S and sum of squares Q, rounded to in_scale; false
// (NULL) when the divisor is 0. With in_isStdDev the square root instead.
bool ComputeETExactVariance(const Support::TDWExactNumericType& in_sum,
                            const Support::TDWExactNumericType& in_sumOfSquares, korva_uint64 in_count,
                            bool in_isPopulation, bool in_isStdDev, korva_int16 in_scale,
                            Support::TDWExactNumericType& out_result);

class ETVarExactNumAggrFn : public ETAggregateFn
{
public:
    ETVarExactNumAggrFn(Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata,
                        bool in_isPopulation);
    ~ETVarExactNumAggrFn() override;

    Support::korva_wstring GetLogString() const override;
    void Reset() override;
    void Update() override;
    bool RetrieveData(ETDataRequest& io_request) override;

protected:
    virtual bool IsStdDev() const { return false; }

    Support::TDWExactNumericType m_sum;
    Support::TDWExactNumericType m_sumOfSquares;
    const Support::TDWExactNumericType* m_argData;
    korva_uint64 m_count;
    bool m_isPopulation;
};

class ETStdDevExactNumAggrFn : public ETVarExactNumAggrFn
{
public:
    using ETVarExactNumAggrFn::ETVarExactNumAggrFn;
    Support::korva_wstring GetLogString() const override;

protected:
    bool IsStdDev() const override { return true; }
};

class ETVarDistinctExactNumAggrFn
    : public ETDistinctAggregateFn<Support::TDWExactNumericType, Support::TDWExactNumericType>
{
public:
    ETVarDistinctExactNumAggrFn(Support::SharedPtr<ETValueExpr> in_argument,
                                Support::SqlTypeMetadata* in_argMetadata, korva_uint32 in_columnSize,
                                korva_int16 in_resultScale, const std::atomic<bool>& in_isCanceled,
                                DSIExtDataEngineContext* in_context, bool in_isPopulation);
    ~ETVarDistinctExactNumAggrFn() override;

    Support::korva_wstring GetLogString() const override;
    bool CalculateValue(Support::TDWExactNumericType& out_result) override;

protected:
    virtual bool IsStdDev() const { return false; }

    korva_int16 m_resultScale;
    bool m_isPopulation;
};

class ETStdDevDistinctExactNumAggrFn : public ETVarDistinctExactNumAggrFn
{
public:
    using ETVarDistinctExactNumAggrFn::ETVarDistinctExactNumAggrFn;
    Support::korva_wstring GetLogString() const override;

protected:
    bool IsStdDev() const override { return true; }
};
} // namespace SQLEngine
} // namespace Korva

#endif
