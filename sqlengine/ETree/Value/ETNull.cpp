#include "sqlengine/ETree/Value/ETNull.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
ETNull::ETNull() {}

ETNull::~ETNull() {}

void ETNull::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitNull(this);
}

ETNodeType ETNull::GetNodeType() const
{
    return ET_NT_NULL;
}

korva_uint32 ETNull::GetChildCount() const
{
    return 0;
}

ETNode* ETNull::GetChild(korva_uint32)
{
    PSThrow::InvalidOperation("GetChild", "ETree/Value/ETNull", __LINE__);
}

Support::korva_wstring ETNull::GetLogString() const
{
    return Support::korva_wstring("ETNull");
}

void ETNull::Open() {}

void ETNull::Close() {}

bool ETNull::IsOpen() const
{
    return true;
}

bool ETNull::RetrieveData(ETDataRequest& io_request)
{
    io_request.GetSqlData()->SetNull(true);
    return false;
}

} // namespace SQLEngine
} // namespace Korva
