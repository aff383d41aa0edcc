#include "sqlengine/ETree/Value/AggregateFunctions/ETCountAggrFn.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
ETCountAggrFn::ETCountAggrFn(Support::SharedPtr<ETValueExpr> in_argument,
                             Support::SqlTypeMetadata* in_argMetadata)
    : ETAggregateFn(in_argument, in_argMetadata, SE_FUNCT_COUNT, SE_SET_QUANTIFIER_ALL), m_count(0)
{
}

ETCountAggrFn::~ETCountAggrFn() {}

Support::korva_wstring ETCountAggrFn::GetLogString() const
{
    return Support::korva_wstring("ETCountAggrFn");
}

void ETCountAggrFn::Update()
{
    if (PullArgument())
    {
        ++m_count;
    }
}

bool ETCountAggrFn::RetrieveData(ETDataRequest& io_request)
{
    std::memcpy(io_request.GetSqlData()->GetBuffer(), &m_count, sizeof(m_count));
    return false;
}

ETCountDistinctAggrFn::ETCountDistinctAggrFn(Support::SharedPtr<ETValueExpr> in_argument,
                                             Support::SqlTypeMetadata* in_argMetadata,
                                             korva_uint32 in_columnSize,
                                             const std::atomic<bool>& in_isCanceled,
                                             DSIExtDataEngineContext* in_context)
    : ETDistinctAggregateFn(in_argument, in_argMetadata, in_columnSize, SE_FUNCT_COUNT, in_isCanceled,
                            in_context)
{
}

ETCountDistinctAggrFn::~ETCountDistinctAggrFn() {}

Support::korva_wstring ETCountDistinctAggrFn::GetLogString() const
{
    return Support::korva_wstring("ETCountDistinctAggrFn");
}

bool ETCountDistinctAggrFn::CalculateValue(korva_uint64& out_result)
{
    out_result = 0;
    // Counting needs no value.
    while (MoveToNextDistinctValue())
    {
        ++out_result;
    }
    return false;
}
} // namespace SQLEngine
} // namespace Korva
