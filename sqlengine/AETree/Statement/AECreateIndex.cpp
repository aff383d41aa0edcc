#include "SQLEngine/AETree/Statement/AECreateIndex.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

AECreateIndex::AECreateIndex(const korva_wstring& in_name, const std::vector<DSIExtIndexColumn>& in_columns,
                             const korva_wstring& in_type, bool in_isUnique,
                             Support::SharedPtr<DSIExtResultSet> in_table)
    : m_name(in_name), m_columns(in_columns), m_type(in_type), m_isUnique(in_isUnique), m_table(in_table)
{
}

AECreateIndex::AECreateIndex(const AECreateIndex& in_other)
    : AETerminalExprT(in_other), m_name(in_other.m_name), m_columns(in_other.m_columns),
      m_type(in_other.m_type), m_isUnique(in_other.m_isUnique), m_table(in_other.m_table)
{
}

AECreateIndex::~AECreateIndex() {}

void AECreateIndex::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitCreateIndex(this);
}

AECreateIndex* AECreateIndex::Clone() const
{
    return new AECreateIndex(*this);
}

korva_wstring AECreateIndex::GetLogString() const
{
    return korva_wstring("AECreateIndex");
}

} // namespace SQLEngine
} // namespace Korva
