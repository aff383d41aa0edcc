// The statements prepared from one SQL text, in order, owned by the list; callers borrow them.
#ifndef KORVA_SQLENGINE_AESTATEMENTS_H
#define KORVA_SQLENGINE_AESTATEMENTS_H

#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEStatements
{
public:
    AEStatements() {}

    AEStatements(const AEStatements&) = delete;
    AEStatements& operator=(const AEStatements&) = delete;

    // Deletes every statement, first to last.
    ~AEStatements();

    // Appends the statement and takes it from the caller; an empty pointer is kept as an empty
    // entry.
    void AddStatement(Support::AutoPtr<AEStatement> in_statement);

    korva_uint32 GetCount() const { return static_cast<korva_uint32>(m_statements.size()); }

    // The statement at a zero-based position, still owned by the list; a position at or past the
    // count raises "InvalidArgument".
    AEStatement* GetStatement(korva_uint32 in_index);

private:
    std::vector<AEStatement*> m_statements;
};

} // namespace SQLEngine
} // namespace Korva

#endif
