#include "SQLEngine/AETree/Statement/AEDropIndex.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

AEDropIndex::AEDropIndex(const korva_wstring& in_name, Support::SharedPtr<DSIExtResultSet> in_table)
    : m_name(in_name), m_table(in_table)
{
}

AEDropIndex::AEDropIndex(const AEDropIndex& in_other)
    : AETerminalExprT(in_other), m_name(in_other.m_name), m_table(in_other.m_table)
{
}

AEDropIndex::~AEDropIndex() {}

void AEDropIndex::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitDropIndex(this);
}

AEDropIndex* AEDropIndex::Clone() const
{
    return new AEDropIndex(*this);
}

korva_wstring AEDropIndex::GetLogString() const
{
    return korva_wstring("AEDropIndex");
}

} // namespace SQLEngine
} // namespace Korva
