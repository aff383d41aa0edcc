#include "sqlengine/ETree/Value/AggregateFunctions/ETCountStarAggrFn.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
ETCountStarAggrFn::~ETCountStarAggrFn() {}

void ETCountStarAggrFn::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitCountStarAggrFn(this);
}

ETNodeType ETCountStarAggrFn::GetNodeType() const
{
    return ET_NT_COUNT_STAR_AGGR_FN;
}

ETNode* ETCountStarAggrFn::GetChild(korva_uint32)
{
    PSThrow::InvalidOperation("GetChild", "ETree/Value/AggregateFunctions/ETCountStarAggrFn", __LINE__);
}

Support::korva_wstring ETCountStarAggrFn::GetLogString() const
{
    return Support::korva_wstring("ETCountStarAggrFn");
}

bool ETCountStarAggrFn::RetrieveData(ETDataRequest& io_request)
{
    std::memcpy(io_request.GetSqlData()->GetBuffer(), &m_count, sizeof(m_count));
    return false;
}
} // namespace SQLEngine
} // namespace Korva
