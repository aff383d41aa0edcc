#include "sqlengine/ETree/Value/ETLiteral.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETLiteral::~ETLiteral() {}

void ETLiteral::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitLiteral(this);
}

ETNodeType ETLiteral::GetNodeType() const
{
    return ET_NT_LITERAL;
}

korva_uint32 ETLiteral::GetChildCount() const
{
    return 0;
}

ETNode* ETLiteral::GetChild(korva_uint32)
{
    PSThrow::InvalidArgument("ETree/Value/ETLiteral", __LINE__);
}

void ETLiteral::Open() {}

void ETLiteral::Close() {}

bool ETLiteral::IsOpen() const
{
    return true;
}

} // namespace SQLEngine
} // namespace Korva
