#include "SQLEngine/AETree/Statement/AEDropTable.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

AEDropTable::AEDropTable(const korva_wstring& in_catalog, const korva_wstring& in_schema,
                         const korva_wstring& in_table)
    : m_catalog(in_catalog), m_schema(in_schema), m_table(in_table)
{
}

AEDropTable::AEDropTable(const AEDropTable& in_other)
    : AETerminalExprT(in_other), m_catalog(in_other.m_catalog), m_schema(in_other.m_schema),
      m_table(in_other.m_table)
{
}

AEDropTable::~AEDropTable() {}

void AEDropTable::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitDropTable(this);
}

AEDropTable* AEDropTable::Clone() const
{
    return new AEDropTable(*this);
}

korva_wstring AEDropTable::GetLogString() const
{
    return korva_wstring("AEDropTable");
}

} // namespace SQLEngine
} // namespace Korva
