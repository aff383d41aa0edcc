/*
 * A leaf predicate without operands or resources, so opening and closing do nothing and it reports
 * itself open at all times. Under a binary connective, the open state therefore depends on the
 * other operand alone.
 */
#include "sqlengine/ETree/Boolean/ETBooleanTrue.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETBooleanTrue::ETBooleanTrue() {}

ETBooleanTrue::~ETBooleanTrue() {}

void ETBooleanTrue::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitBooleanTrue(this);
}

ETNodeType ETBooleanTrue::GetNodeType() const
{
    return ET_NT_BOOLEAN_TRUE;
}

korva_uint32 ETBooleanTrue::GetChildCount() const
{
    return 0;
}

ETNode* ETBooleanTrue::GetChild(korva_uint32)
{
    PSThrow::InvalidOperation("GetChild", "ETree/Boolean/ETBooleanTrue", __LINE__);
}

Support::korva_wstring ETBooleanTrue::GetLogString() const
{
    return Support::korva_wstring("ETBooleanTrue");
}

void ETBooleanTrue::Open() {}

void ETBooleanTrue::Close() {}

bool ETBooleanTrue::IsOpen() const
{
    return true;
}

bool ETBooleanTrue::Evaluate()
{
    // Going through Known also clears the unknown flag, which the connectives read after
    // evaluating.
    return Known(true);
}

} // namespace SQLEngine
} // namespace Korva
