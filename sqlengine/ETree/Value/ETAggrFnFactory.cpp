#include "sqlengine/ETree/Value/ETAggrFnFactory.h"

#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/DSIExtCollatorFactory.h"
#include "sqlengine/ETree/ETAvgAggrFn.h"
#include "sqlengine/ETree/ETExtremeAggrFn.h"
#include "sqlengine/ETree/ETSumAggrFn.h"
#include "sqlengine/ETree/ETVarAggrFn.h"
#include "sqlengine/ETree/Value/AggregateFunctions/ETCountAggrFn.h"
#include "sqlengine/ETree/Value/AggregateFunctions/ETVarExactNumAggrFn.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <memory>
#include <sqlext.h>
#include <type_traits>

namespace Korva
{
namespace SQLEngine
{
using namespace Support;

namespace
{
const char* const ET_AGGR_FACTORY_SOURCE = "ETree/Value/ETAggrFnFactory";

// The lines that tell the rejections apart.
enum ETAggrFactoryRejection : int
{
    ET_AGGR_REJECT_AVG_DISTINCT = 821,
    ET_AGGR_REJECT_AVG = 825,
    ET_AGGR_REJECT_MAX = 848,
    ET_AGGR_REJECT_MIN = 854,
    ET_AGGR_REJECT_STDDEV_DISTINCT = 868,
    ET_AGGR_REJECT_STDDEV = 872,
    ET_AGGR_REJECT_STDDEV_POP_DISTINCT = 887,
    ET_AGGR_REJECT_STDDEV_POP = 891,
    ET_AGGR_REJECT_SUM_DISTINCT = 899,
    ET_AGGR_REJECT_SUM = 903,
    ET_AGGR_REJECT_VAR_DISTINCT = 918,
    ET_AGGR_REJECT_VAR = 922,
    ET_AGGR_REJECT_VAR_POP_DISTINCT = 937,
    ET_AGGR_REJECT_VAR_POP = 941,
    ET_AGGR_REJECT_FUNCTION = 948
};

// What every node of one call is built from.
struct ETAggrCall
{
    SharedPtr<ETValueExpr> m_argument;
    SqlTypeMetadata* m_metadata;
    korva_uint32 m_columnSize;
    korva_int16 m_resultScale;
    const std::atomic<bool>& m_isCanceled;
    DSIExtDataEngineContext* m_context;
    bool m_isDistinct;
};

[[noreturn]] void RejectETAggr(int in_line)
{
    PSThrow::InvalidArgument(ET_AGGR_FACTORY_SOURCE, in_line);
}

// SUM and AVG over value type U: the plain form, the distinct form, or the second-interval forms. An
// integer SUM delivers the exact BIGINT its tree types it with; an integer AVG a T.
template <typename T, typename U, bool IS_SECOND>
ETValueExpr* MakeETSumOrAvg(const ETAggrCall& in_call, bool in_isSum)
{
    if (in_isSum)
    {
        typedef std::conditional_t<std::is_integral_v<U>, korva_int64, T> S;
        if (in_call.m_isDistinct)
        {
            if constexpr (IS_SECOND)
            {
                return new ETSumDistinctIntervalSecondAggrFn<S, U>(in_call.m_argument, in_call.m_metadata,
                                                                   in_call.m_columnSize, in_call.m_isCanceled,
                                                                   in_call.m_context);
            }
            return new ETSumDistinctAggrFn<S, U>(in_call.m_argument, in_call.m_metadata, in_call.m_columnSize,
                                                 in_call.m_isCanceled, in_call.m_context);
        }
        if constexpr (IS_SECOND)
        {
            return new ETSumIntervalSecondAggrFn<S, U>(in_call.m_argument, in_call.m_metadata);
        }
        return new ETSumAggrFn<S, U>(in_call.m_argument, in_call.m_metadata);
    }
    if (in_call.m_isDistinct)
    {
        if constexpr (IS_SECOND)
        {
            return new ETAvgDistinctIntervalSecondAggrFn<T, U>(in_call.m_argument, in_call.m_metadata,
                                                               in_call.m_columnSize, in_call.m_isCanceled,
                                                               in_call.m_context);
        }
        return new ETAvgDistinctAggrFn<T, U>(in_call.m_argument, in_call.m_metadata, in_call.m_columnSize,
                                             in_call.m_resultScale, in_call.m_isCanceled, in_call.m_context);
    }
    if constexpr (IS_SECOND)
    {
        return new ETAvgIntervalSecondAggrFn<T, U>(in_call.m_argument, in_call.m_metadata);
    }
    return new ETAvgAggrFn<T, U>(in_call.m_argument, in_call.m_metadata);
}

ETValueExpr* MakeETSumOrAvgNode(const ETAggrCall& in_call, bool in_isSum)
{
    const bool isUnsigned = in_call.m_metadata->IsUnsigned();
    switch (in_call.m_metadata->GetSqlType())
    {
    case SQL_BIT:
        return MakeETSumOrAvg<double, unsigned char, false>(in_call, in_isSum);
    case SQL_TINYINT:
        return isUnsigned ? MakeETSumOrAvg<double, unsigned char, false>(in_call, in_isSum)
                          : MakeETSumOrAvg<double, signed char, false>(in_call, in_isSum);
    case SQL_BIGINT:
        return isUnsigned ? MakeETSumOrAvg<double, unsigned long long, false>(in_call, in_isSum)
                          : MakeETSumOrAvg<double, long long, false>(in_call, in_isSum);
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return MakeETSumOrAvg<TDWExactNumericType, TDWExactNumericType, false>(in_call, in_isSum);
    case SQL_INTEGER:
        return isUnsigned ? MakeETSumOrAvg<double, unsigned int, false>(in_call, in_isSum)
                          : MakeETSumOrAvg<double, int, false>(in_call, in_isSum);
    case SQL_SMALLINT:
        return isUnsigned ? MakeETSumOrAvg<double, unsigned short, false>(in_call, in_isSum)
                          : MakeETSumOrAvg<double, short, false>(in_call, in_isSum);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return MakeETSumOrAvg<double, double, false>(in_call, in_isSum);
    case SQL_REAL:
        return MakeETSumOrAvg<double, float, false>(in_call, in_isSum);
    case SQL_INTERVAL_YEAR:
    case SQL_INTERVAL_MONTH:
    case SQL_INTERVAL_DAY:
    case SQL_INTERVAL_HOUR:
    case SQL_INTERVAL_MINUTE:
        return MakeETSumOrAvg<TDWSingleFieldInterval, TDWSingleFieldInterval, false>(in_call, in_isSum);
    case SQL_INTERVAL_YEAR_TO_MONTH:
        return MakeETSumOrAvg<TDWYearMonthInterval, TDWYearMonthInterval, false>(in_call, in_isSum);
    case SQL_INTERVAL_DAY_TO_HOUR:
        return MakeETSumOrAvg<TDWDayHourInterval, TDWDayHourInterval, false>(in_call, in_isSum);
    case SQL_INTERVAL_DAY_TO_MINUTE:
        return MakeETSumOrAvg<TDWDayMinuteInterval, TDWDayMinuteInterval, false>(in_call, in_isSum);
    case SQL_INTERVAL_HOUR_TO_MINUTE:
        return MakeETSumOrAvg<TDWHourMinuteInterval, TDWHourMinuteInterval, false>(in_call, in_isSum);
    case SQL_INTERVAL_SECOND:
        return MakeETSumOrAvg<TDWSecondInterval, TDWSecondInterval, true>(in_call, in_isSum);
    case SQL_INTERVAL_DAY_TO_SECOND:
        return MakeETSumOrAvg<TDWDaySecondInterval, TDWDaySecondInterval, true>(in_call, in_isSum);
    case SQL_INTERVAL_HOUR_TO_SECOND:
        return MakeETSumOrAvg<TDWHourSecondInterval, TDWHourSecondInterval, true>(in_call, in_isSum);
    case SQL_INTERVAL_MINUTE_TO_SECOND:
        return MakeETSumOrAvg<TDWMinuteSecondInterval, TDWMinuteSecondInterval, true>(in_call, in_isSum);
    default:
        return nullptr;
    }
}

template <typename T> ETValueExpr* MakeETExtreme(const ETAggrCall& in_call, bool in_isMax)
{
    if (in_isMax)
    {
        return new ETMaxAggrFn<T>(in_call.m_argument, in_call.m_metadata);
    }
    return new ETMinAggrFn<T>(in_call.m_argument, in_call.m_metadata);
}

ETValueExpr* MakeETExtremeNode(const ETAggrCall& in_call, bool in_isMax,
                               const DSI::DSICollatingSequence& in_sequence, ICollatorFactory* in_collators)
{
    const bool isUnsigned = in_call.m_metadata->IsUnsigned();
    switch (in_call.m_metadata->GetSqlType())
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    // Long text is ordered as other text, over whole values (long binary values are refused
    // before they come here).
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR:
    {
        std::unique_ptr<DSIExtCollatorFactory> own;
        if (nullptr == in_collators)
        {
            own.reset(new DSIExtCollatorFactory());
            in_collators = own.get();
        }
        SharedPtr<ICollator> collator =
            in_collators->CreateCollator(in_sequence, in_call.m_metadata->GetEncoding());
        if (in_isMax)
        {
            return new ETExtremeCharAggrFn<ETMaxCharFunctor>(in_call.m_argument, in_call.m_metadata,
                                                             collator);
        }
        return new ETExtremeCharAggrFn<ETMinCharFunctor>(in_call.m_argument, in_call.m_metadata, collator);
    }
    case SQL_BINARY:
    case SQL_VARBINARY:
        if (in_isMax)
        {
            return new ETExtremeCharAggrFn<ETMaxBinaryFunctor>(in_call.m_argument, in_call.m_metadata,
                                                               SharedPtr<ICollator>());
        }
        return new ETExtremeCharAggrFn<ETMinBinaryFunctor>(in_call.m_argument, in_call.m_metadata,
                                                           SharedPtr<ICollator>());
    case SQL_BIT:
        return MakeETExtreme<unsigned char>(in_call, in_isMax);
    case SQL_TINYINT:
        return isUnsigned ? MakeETExtreme<unsigned char>(in_call, in_isMax)
                          : MakeETExtreme<signed char>(in_call, in_isMax);
    case SQL_BIGINT:
        return isUnsigned ? MakeETExtreme<unsigned long long>(in_call, in_isMax)
                          : MakeETExtreme<long long>(in_call, in_isMax);
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return MakeETExtreme<TDWExactNumericType>(in_call, in_isMax);
    case SQL_INTEGER:
        return isUnsigned ? MakeETExtreme<unsigned int>(in_call, in_isMax)
                          : MakeETExtreme<int>(in_call, in_isMax);
    case SQL_SMALLINT:
        return isUnsigned ? MakeETExtreme<unsigned short>(in_call, in_isMax)
                          : MakeETExtreme<short>(in_call, in_isMax);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return MakeETExtreme<double>(in_call, in_isMax);
    case SQL_REAL:
        return MakeETExtreme<float>(in_call, in_isMax);
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return MakeETExtreme<TDWDate>(in_call, in_isMax);
    case SQL_TIME:
    case SQL_TYPE_TIME:
        return MakeETExtreme<TDWTime>(in_call, in_isMax);
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return MakeETExtreme<TDWTimestamp>(in_call, in_isMax);
    case SQL_INTERVAL_YEAR:
    case SQL_INTERVAL_MONTH:
    case SQL_INTERVAL_DAY:
    case SQL_INTERVAL_HOUR:
    case SQL_INTERVAL_MINUTE:
        return MakeETExtreme<TDWSingleFieldInterval>(in_call, in_isMax);
    case SQL_INTERVAL_SECOND:
        return MakeETExtreme<TDWSecondInterval>(in_call, in_isMax);
    case SQL_INTERVAL_YEAR_TO_MONTH:
        return MakeETExtreme<TDWYearMonthInterval>(in_call, in_isMax);
    case SQL_INTERVAL_DAY_TO_HOUR:
        return MakeETExtreme<TDWDayHourInterval>(in_call, in_isMax);
    case SQL_INTERVAL_DAY_TO_MINUTE:
        return MakeETExtreme<TDWDayMinuteInterval>(in_call, in_isMax);
    case SQL_INTERVAL_DAY_TO_SECOND:
        return MakeETExtreme<TDWDaySecondInterval>(in_call, in_isMax);
    case SQL_INTERVAL_HOUR_TO_MINUTE:
        return MakeETExtreme<TDWHourMinuteInterval>(in_call, in_isMax);
    case SQL_INTERVAL_HOUR_TO_SECOND:
        return MakeETExtreme<TDWHourSecondInterval>(in_call, in_isMax);
    case SQL_INTERVAL_MINUTE_TO_SECOND:
        return MakeETExtreme<TDWMinuteSecondInterval>(in_call, in_isMax);
    default:
        return nullptr;
    }
}

template <typename U>
ETValueExpr* MakeETVariance(const ETAggrCall& in_call, bool in_isStdDev, bool in_isPopulation)
{
    if (in_call.m_isDistinct)
    {
        if (in_isStdDev)
        {
            return new ETStdDevDistinctAggrFn<double, U>(
                in_call.m_argument, in_call.m_metadata, in_call.m_columnSize, in_call.m_resultScale,
                in_call.m_isCanceled, in_call.m_context, in_isPopulation);
        }
        return new ETVarDistinctAggrFn<double, U>(in_call.m_argument, in_call.m_metadata,
                                                  in_call.m_columnSize, in_call.m_resultScale,
                                                  in_call.m_isCanceled, in_call.m_context, in_isPopulation);
    }
    if (in_isStdDev)
    {
        return new ETStdDevAggrFn<double, U>(in_call.m_argument, in_call.m_metadata, in_isPopulation);
    }
    return new ETVarAggrFn<double, U>(in_call.m_argument, in_call.m_metadata, in_isPopulation);
}

ETValueExpr* MakeETVarianceNode(const ETAggrCall& in_call, bool in_isStdDev, bool in_isPopulation)
{
    const bool isUnsigned = in_call.m_metadata->IsUnsigned();
    switch (in_call.m_metadata->GetSqlType())
    {
    case SQL_BIT:
        return MakeETVariance<unsigned char>(in_call, in_isStdDev, in_isPopulation);
    case SQL_TINYINT:
        return isUnsigned ? MakeETVariance<unsigned char>(in_call, in_isStdDev, in_isPopulation)
                          : MakeETVariance<signed char>(in_call, in_isStdDev, in_isPopulation);
    case SQL_BIGINT:
        return isUnsigned ? MakeETVariance<unsigned long long>(in_call, in_isStdDev, in_isPopulation)
                          : MakeETVariance<long long>(in_call, in_isStdDev, in_isPopulation);
    case SQL_INTEGER:
        return isUnsigned ? MakeETVariance<unsigned int>(in_call, in_isStdDev, in_isPopulation)
                          : MakeETVariance<int>(in_call, in_isStdDev, in_isPopulation);
    case SQL_SMALLINT:
        return isUnsigned ? MakeETVariance<unsigned short>(in_call, in_isStdDev, in_isPopulation)
                          : MakeETVariance<short>(in_call, in_isStdDev, in_isPopulation);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return MakeETVariance<double>(in_call, in_isStdDev, in_isPopulation);
    case SQL_REAL:
        return MakeETVariance<float>(in_call, in_isStdDev, in_isPopulation);
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        if (in_call.m_isDistinct)
        {
            if (in_isStdDev)
            {
                return new ETStdDevDistinctExactNumAggrFn(
                    in_call.m_argument, in_call.m_metadata, in_call.m_columnSize, in_call.m_resultScale,
                    in_call.m_isCanceled, in_call.m_context, in_isPopulation);
            }
            return new ETVarDistinctExactNumAggrFn(in_call.m_argument, in_call.m_metadata,
                                                   in_call.m_columnSize, in_call.m_resultScale,
                                                   in_call.m_isCanceled, in_call.m_context, in_isPopulation);
        }
        if (in_isStdDev)
        {
            return new ETStdDevExactNumAggrFn(in_call.m_argument, in_call.m_metadata, in_isPopulation);
        }
        return new ETVarExactNumAggrFn(in_call.m_argument, in_call.m_metadata, in_isPopulation);
    default:
        return nullptr;
    }
}
} // namespace

ETValueExpr* ETAggrFnFactory::MakeNewAggrFn(AEAggrFunction* in_function, SharedPtr<ETValueExpr> in_argument,
                                            const std::atomic<bool>& in_isCanceled,
                                            DSIExtDataEngineContext* in_context,
                                            ICollatorFactory* in_collators)
{
    if (nullptr == in_function)
    {
        RejectETAggr(__LINE__);
    }
    AEValueExpr* operand = in_function->GetOperand();
    DSI::DSIColumnMetadata* column = operand->GetColumnMetadata();
    return MakeNewAggrFn(in_function->GetFunctionID(), in_function->GetSetQuantifier(),
                         operand->GetMetadata(), operand->GetColumnSize(),
                         (nullptr == column) ? DSI::DSICollatingSequence() : column->m_collatingSequence,
                         in_function->GetMetadata()->GetScale(), in_argument, in_isCanceled, in_context,
                         in_collators);
}

ETValueExpr* ETAggrFnFactory::MakeNewAggrFn(SEAggrFunctionID in_id, SESetQuantifier in_quantifier,
                                            SqlTypeMetadata* in_argMetadata, korva_uint32 in_columnSize,
                                            const DSI::DSICollatingSequence& in_sequence,
                                            korva_int16 in_resultScale, SharedPtr<ETValueExpr> in_argument,
                                            const std::atomic<bool>& in_isCanceled,
                                            DSIExtDataEngineContext* in_context,
                                            ICollatorFactory* in_collators)
{
    const ETAggrCall call{in_argument,
                          in_argMetadata,
                          in_columnSize,
                          in_resultScale,
                          in_isCanceled,
                          in_context,
                          SE_SET_QUANTIFIER_DISTINCT == in_quantifier};
    const SEAggrFunctionID id = in_id;
    if (static_cast<unsigned int>(id) > SE_FUNCT_VAR_POP)
    {
        RejectETAggr(ET_AGGR_REJECT_FUNCTION);
    }
    ETValueExpr* node = nullptr;
    int rejection = 0;
    switch (id)
    {
    case SE_FUNCT_COUNT:
    case SE_FUNCT_COUNT_STAR:
        if (call.m_isDistinct)
        {
            return new ETCountDistinctAggrFn(in_argument, call.m_metadata, call.m_columnSize, in_isCanceled,
                                             in_context);
        }
        return new ETCountAggrFn(in_argument, call.m_metadata);
    case SE_FUNCT_AVG:
        node = MakeETSumOrAvgNode(call, false);
        rejection = call.m_isDistinct ? ET_AGGR_REJECT_AVG_DISTINCT : ET_AGGR_REJECT_AVG;
        break;
    case SE_FUNCT_SUM:
        node = MakeETSumOrAvgNode(call, true);
        rejection = call.m_isDistinct ? ET_AGGR_REJECT_SUM_DISTINCT : ET_AGGR_REJECT_SUM;
        break;
    case SE_FUNCT_MAX:
        node = MakeETExtremeNode(call, true, in_sequence, in_collators);
        rejection = ET_AGGR_REJECT_MAX;
        break;
    case SE_FUNCT_MIN:
        node = MakeETExtremeNode(call, false, in_sequence, in_collators);
        rejection = ET_AGGR_REJECT_MIN;
        break;
    case SE_FUNCT_STDDEV:
        node = MakeETVarianceNode(call, true, false);
        rejection = call.m_isDistinct ? ET_AGGR_REJECT_STDDEV_DISTINCT : ET_AGGR_REJECT_STDDEV;
        break;
    case SE_FUNCT_STDDEV_POP:
        node = MakeETVarianceNode(call, true, true);
        rejection = call.m_isDistinct ? ET_AGGR_REJECT_STDDEV_POP_DISTINCT : ET_AGGR_REJECT_STDDEV_POP;
        break;
    case SE_FUNCT_VAR:
        node = MakeETVarianceNode(call, false, false);
        rejection = call.m_isDistinct ? ET_AGGR_REJECT_VAR_DISTINCT : ET_AGGR_REJECT_VAR;
        break;
    case SE_FUNCT_VAR_POP:
        node = MakeETVarianceNode(call, false, true);
        rejection = call.m_isDistinct ? ET_AGGR_REJECT_VAR_POP_DISTINCT : ET_AGGR_REJECT_VAR_POP;
        break;
    }
    if (nullptr == node)
    {
        RejectETAggr(rejection);
    }
    return node;
}
} // namespace SQLEngine
} // namespace Korva
