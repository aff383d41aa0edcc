/*
 * Gives an operand expression a new column name, which must not be empty and which the log text
 * reads from the node's own column metadata.
 */
#include "SQLEngine/AETree/Value/AERename.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
AERename::AERename(Support::SharedPtr<AEValueExpr> in_operand, const Support::korva_wstring& in_name)
    : AEUnaryValueExpr(in_operand)
{
    SetName(in_name);
}

AERename::AERename(const AERename& in_other) : AEUnaryValueExpr(in_other) {}

AERename::~AERename() {}

void AERename::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitRename(this);
}

AERename* AERename::Clone() const
{
    return new AERename(*this);
}

Support::korva_wstring AERename::GetLogString() const
{
    return Support::korva_wstring("AERename: ") + GetOwnColumnMetadata().m_name;
}

// The constructor comes through here too, so an empty name is refused at creation as well.
void AERename::SetName(const Support::korva_wstring& in_name)
{
    if (0 == in_name.GetLength())
    {
        PSThrow::InvalidArgument("AETree/Value/AERename", __LINE__);
    }
    // The base class is named because a plain SetName call would call this method again.
    AEValueExpr::SetName(in_name);
}

} // namespace SQLEngine
} // namespace Korva
