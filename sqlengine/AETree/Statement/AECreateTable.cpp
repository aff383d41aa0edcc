#include "SQLEngine/AETree/Statement/AECreateTable.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AECreateTable::AECreateTable(Support::SharedPtr<TableSpecification> in_tableSpec) : m_tableSpec(in_tableSpec)
{
}

AECreateTable::AECreateTable(const AECreateTable& in_other)
    : AETerminalExprT(in_other), m_tableSpec(in_other.m_tableSpec)
{
}

AECreateTable::~AECreateTable() {}

void AECreateTable::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitCreateTable(this);
}

AECreateTable* AECreateTable::Clone() const
{
    return new AECreateTable(*this);
}

Support::korva_wstring AECreateTable::GetLogString() const
{
    return Support::korva_wstring("AECreateTable");
}

} // namespace SQLEngine
} // namespace Korva
