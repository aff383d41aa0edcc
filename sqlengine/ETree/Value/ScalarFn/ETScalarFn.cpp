/*
 * Supplies the defaults of scalar-function nodes: visitor dispatch, node type, no children, and
 * for functions without arguments an Open and Close that do nothing.
 */
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFn.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETScalarFn::ETScalarFn() {}

ETScalarFn::~ETScalarFn() {}

void ETScalarFn::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitScalarFn(this);
}

ETNodeType ETScalarFn::GetNodeType() const
{
    return ET_NT_SCALAR_FN;
}

korva_uint32 ETScalarFn::GetChildCount() const
{
    return 0;
}

ETNode* ETScalarFn::GetChild(korva_uint32)
{
    // No return statement follows, so this call has to leave by exception.
    PSThrow::InvalidOperation("GetChild", "ETree/Value/ETScalarFn", __LINE__);
}

ETNullaryFn::ETNullaryFn() {}

ETNullaryFn::~ETNullaryFn() {}

void ETNullaryFn::Open() {}

void ETNullaryFn::Close() {}

bool ETNullaryFn::IsOpen() const
{
    return true;
}

} // namespace SQLEngine
} // namespace Korva
