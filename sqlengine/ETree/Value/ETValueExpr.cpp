/*
 * Supplies the defaults of the value-node protocol: Reset and Update do nothing and the checked
 * casts raise an error, so a node class overrides only what applies to it.
 */
#include "sqlengine/ETree/Value/ETValueExpr.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_VALUE_EXPR_SOURCE = "ETree/Value/ETValueExpr";
}

ETValueExpr::~ETValueExpr() {}

void ETValueExpr::Reset() {}

void ETValueExpr::Update() {}

// A failed cast raises instead of returning null, so the caller has to know the node's kind
// beforehand.
ETParameter* ETValueExpr::GetAsParameter()
{
    PSThrow::InvalidOperation("GetAsParameter", ET_VALUE_EXPR_SOURCE, __LINE__);
}

const ETParameter* ETValueExpr::GetAsParameter() const
{
    PSThrow::InvalidOperation("GetAsParameter", ET_VALUE_EXPR_SOURCE, __LINE__);
}

ETColumnRef* ETValueExpr::GetAsColumnRef()
{
    PSThrow::InvalidOperation("GetAsColumnRef", ET_VALUE_EXPR_SOURCE, __LINE__);
}

const ETColumnRef* ETValueExpr::GetAsColumnRef() const
{
    PSThrow::InvalidOperation("GetAsColumnRef", ET_VALUE_EXPR_SOURCE, __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
