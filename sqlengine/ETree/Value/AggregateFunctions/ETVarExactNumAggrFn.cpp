#include "sqlengine/ETree/Value/AggregateFunctions/ETVarExactNumAggrFn.h"

#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cmath>

namespace Korva
{
namespace SQLEngine
{
using Support::TDWExactNumericType;

bool ComputeETExactVariance(const TDWExactNumericType& in_sum, const TDWExactNumericType& in_sumOfSquares,
                            korva_uint64 in_count, bool in_isPopulation, bool in_isStdDev,
                            korva_int16 in_scale, TDWExactNumericType& out_result)
{
    const korva_uint64 divisor = in_isPopulation ? in_count : ((0 == in_count) ? 0 : in_count - 1);
    if (0 == divisor)
    {
        return false;
    }
    const TDWExactNumericType meanSquare = (in_sum * in_sum) / static_cast<unsigned long long>(in_count);
    out_result = (in_sumOfSquares - meanSquare) / static_cast<unsigned long long>(divisor);
    out_result.Round(in_scale);
    if (in_isStdDev)
    {
        out_result = std::sqrt(out_result.GetDouble());
        // A double keeps only its shortest digits (0.1): the result has the result's scale.
        out_result.Round(in_scale);
        out_result.SetScale(in_scale);
    }
    return true;
}

ETVarExactNumAggrFn::ETVarExactNumAggrFn(Support::SharedPtr<ETValueExpr> in_argument,
                                         Support::SqlTypeMetadata* in_argMetadata, bool in_isPopulation)
    : ETAggregateFn(in_argument, in_argMetadata, in_isPopulation ? SE_FUNCT_VAR_POP : SE_FUNCT_VAR,
                    SE_SET_QUANTIFIER_ALL),
      m_argData(static_cast<const TDWExactNumericType*>(GetArgBuffer())), m_count(0),
      m_isPopulation(in_isPopulation)
{
}

ETVarExactNumAggrFn::~ETVarExactNumAggrFn() {}

Support::korva_wstring ETVarExactNumAggrFn::GetLogString() const
{
    return Support::korva_wstring(m_isPopulation ? "ETVarExactNumAggrFn - Population"
                                                 : "ETVarExactNumAggrFn - Sample");
}

void ETVarExactNumAggrFn::Reset()
{
    m_count = 0;
    m_sumOfSquares = TDWExactNumericType();
    m_sum = TDWExactNumericType();
}

void ETVarExactNumAggrFn::Update()
{
    if (!PullArgument())
    {
        return;
    }
    ++m_count;
    m_sum += *m_argData;
    m_sumOfSquares += (*m_argData) * (*m_argData);
}

bool ETVarExactNumAggrFn::RetrieveData(ETDataRequest& io_request)
{
    Support::SqlData* data = io_request.GetSqlData();
    TDWExactNumericType* result = static_cast<TDWExactNumericType*>(data->GetBuffer());
    if (!ComputeETExactVariance(m_sum, m_sumOfSquares, m_count, m_isPopulation, IsStdDev(),
                                data->GetMetadata()->GetScale(), *result))
    {
        data->SetNull(true);
    }
    return false;
}

Support::korva_wstring ETStdDevExactNumAggrFn::GetLogString() const
{
    return Support::korva_wstring(m_isPopulation ? "ETStdDevExactNumAggrFn - Population"
                                                 : "ETStdDevtAggrFn - Sample");
}

ETVarDistinctExactNumAggrFn::ETVarDistinctExactNumAggrFn(
    Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata,
    korva_uint32 in_columnSize, korva_int16 in_resultScale, const std::atomic<bool>& in_isCanceled,
    DSIExtDataEngineContext* in_context, bool in_isPopulation)
    : ETDistinctAggregateFn(in_argument, in_argMetadata, in_columnSize,
                            in_isPopulation ? SE_FUNCT_VAR_POP : SE_FUNCT_VAR, in_isCanceled, in_context),
      m_resultScale(in_resultScale), m_isPopulation(in_isPopulation)
{
}

ETVarDistinctExactNumAggrFn::~ETVarDistinctExactNumAggrFn() {}

Support::korva_wstring ETVarDistinctExactNumAggrFn::GetLogString() const
{
    return Support::korva_wstring(m_isPopulation ? "ETVarDistinctExactNumAggrFn - Population"
                                                 : "ETVarDistinctExactNumAggrFn - Sample");
}

bool ETVarDistinctExactNumAggrFn::CalculateValue(TDWExactNumericType& out_result)
{
    TDWExactNumericType sum;
    TDWExactNumericType sumOfSquares;
    const korva_uint64 count = ForEachDistinctValue(
        [&sum, &sumOfSquares](const TDWExactNumericType& in_value)
        {
            sum += in_value;
            sumOfSquares += in_value * in_value;
        });
    return !ComputeETExactVariance(sum, sumOfSquares, count, m_isPopulation, IsStdDev(), m_resultScale,
                                   out_result);
}

Support::korva_wstring ETStdDevDistinctExactNumAggrFn::GetLogString() const
{
    return Support::korva_wstring(m_isPopulation ? "ETStdDevDistinctExactNumAggrFn - Population"
                                                 : "ETStdDevDistinctExactNumAggrFn - Sample");
}
} // namespace SQLEngine
} // namespace Korva
