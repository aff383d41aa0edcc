#include "sqlengine/ETree/Value/ETDefault.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETDefault::ETDefault() {}

ETDefault::~ETDefault() {}

void ETDefault::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitDefault(this);
}

ETNodeType ETDefault::GetNodeType() const
{
    return ET_NT_DEFAULT;
}

korva_uint32 ETDefault::GetChildCount() const
{
    return 0;
}

ETNode* ETDefault::GetChild(korva_uint32)
{
    PSThrow::InvalidOperation("GetChild", "ETree/Value/ETDefault", __LINE__);
}

Support::korva_wstring ETDefault::GetLogString() const
{
    return Support::korva_wstring("ETDefault");
}

void ETDefault::Open() {}

void ETDefault::Close() {}

bool ETDefault::IsOpen() const
{
    return true;
}

bool ETDefault::RetrieveData(ETDataRequest& io_request)
{
    io_request.SetDefault(true);
    return false;
}

} // namespace SQLEngine
} // namespace Korva
