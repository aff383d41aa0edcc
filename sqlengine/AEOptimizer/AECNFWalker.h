// Reads a condition as a conjunction of clauses (the nodes under the top AND tree, of any shape),
// walks them left to right and removes chosen ones, repairing the AND tree as it goes. It owns no
// node: it changes the caller's condition handle in place.
#ifndef KORVA_SQLENGINE_AECNFWALKER_H
#define KORVA_SQLENGINE_AECNFWALKER_H

#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;

class AECNFWalker
{
public:
    // Walks io_condition, which must hold a condition ("InvalidArgument" otherwise).
    explicit AECNFWalker(Support::AutoPtr<AEBooleanExpr>& io_condition);

    bool HasMoreClauses() const { return nullptr != m_nextClause; }
    bool HasCurClause() const { return nullptr != m_curClause; }

    // Makes the next clause current and returns it; past the end "InvalidOperation".
    AEBooleanExpr* GetNextClause();

    // Takes the current clause out of the condition and hands it over; the AND that held it
    // dissolves. Without a current clause "InvalidOperation".
    Support::AutoPtr<AEBooleanExpr> RemoveCurClause();

    // Deletes the whole condition and leaves the caller's handle empty.
    void RemoveAll();

    // Starts again at the first clause of the condition as it now is.
    void Reset();

    // The number of clauses; 0 once the condition is gone.
    korva_uint32 GetClauseCount() const;

private:
    AECNFWalker(const AECNFWalker&) = delete;
    AECNFWalker& operator=(const AECNFWalker&) = delete;

    // Down the left operands while the node is an AND.
    static AEBooleanExpr* FindLeftMostClause(AEBooleanExpr* in_node);

    void PrepareNextClause();

    Support::AutoPtr<AEBooleanExpr>& m_condition;
    AEBooleanExpr* m_curClause;
    AEBooleanExpr* m_nextClause;
};

} // namespace SQLEngine
} // namespace Korva

#endif
