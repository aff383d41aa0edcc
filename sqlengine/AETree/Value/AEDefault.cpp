/*
 * Represents the DEFAULT keyword as a value, which has no type of its own. SetMetadata must supply
 * the target's type before GetMetadata is called, or GetMetadata raises InvalidOperation.
 */
#include "SQLEngine/AETree/Value/AEDefault.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
AEDefault::AEDefault() : m_targetMetadata(nullptr) {}

// The copy points at the same target metadata as the original; no second metadata object is made.
AEDefault::AEDefault(const AEDefault& in_other)
    : AETerminalExprT(in_other), m_targetMetadata(in_other.m_targetMetadata)
{
}

AEDefault::~AEDefault() {}

void AEDefault::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitDefault(this);
}

AEDefault* AEDefault::Clone() const
{
    return new AEDefault(*this);
}

Support::korva_wstring AEDefault::GetLogString() const
{
    return Support::korva_wstring("AEDefault");
}

Support::SqlTypeMetadata* AEDefault::GetMetadata()
{
    if (nullptr == m_targetMetadata)
    {
        PSThrow::InvalidOperation("GetMetadata", "AETree/Value/AEDefault", __LINE__);
    }
    return m_targetMetadata;
}

void AEDefault::SetMetadata(Support::SqlTypeMetadata* in_metadata)
{
    m_targetMetadata = in_metadata;
}

} // namespace SQLEngine
} // namespace Korva
