#include "SQLEngine/AETree/Statement/AEStatements.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
AEStatements::~AEStatements()
{
    for (AEStatement* statement : m_statements)
    {
        delete statement;
    }
}

void AEStatements::AddStatement(Support::AutoPtr<AEStatement> in_statement)
{
    // Room first, so that a failed growth leaves the statement with the caller.
    m_statements.reserve(m_statements.size() + 1);
    m_statements.push_back(in_statement.Detach());
}

AEStatement* AEStatements::GetStatement(korva_uint32 in_index)
{
    if (in_index >= m_statements.size())
    {
        PSThrow::InvalidArgument("AETree/Statement/AEStatements", __LINE__);
    }
    return m_statements[in_index];
}

} // namespace SQLEngine
} // namespace Korva
