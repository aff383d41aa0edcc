/*
 * Offers a condition to one handler and trims it by what was accepted. Acceptance alone changes
 * nothing: clauses are removed only after the handler has delivered a result set, so without one
 * the caller keeps the complete condition.
 */
#include "sqlengine/AEOptimizer/AEPassdownFilter.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "sqlengine/AEOptimizer/AECNFWalker.h"
#include "sqlengine/IBooleanExprHandler.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

SharedPtr<DSIExtResultSet> AEPassdownFilter::Passdown(AutoPtr<AEBooleanExpr>& io_condition)
{
    // The walker works on the caller's own pointer, so clauses removed through it disappear from
    // the caller's condition.
    AECNFWalker walker(io_condition);
    if (m_handler->Passdown(io_condition.Get()))
    {
        SharedPtr<DSIExtResultSet> result = m_handler->TakeResult();
        if (!result.IsNull())
        {
            walker.RemoveAll();
        }
        return result;
    }
    // A single clause has just been offered as the whole condition, so offering it again would
    // gain nothing.
    if (walker.GetClauseCount() <= 1)
    {
        return m_handler->TakeResult();
    }
    return PassdownClauseWise(walker);
}

SharedPtr<DSIExtResultSet> AEPassdownFilter::PassdownClauseWise(AECNFWalker& io_walker)
{
    std::vector<korva_uint32> accepted;
    for (korva_uint32 number = 0; io_walker.HasMoreClauses(); ++number)
    {
        if (m_handler->Passdown(io_walker.GetNextClause()))
        {
            accepted.push_back(number);
        }
    }
    SharedPtr<DSIExtResultSet> result = m_handler->TakeResult();
    if (!result.IsNull())
    {
        // The offering loop has used up the walker; removal counts from the first clause again.
        io_walker.Reset();
        DeletePassdownClauses(io_walker, accepted);
    }
    return result;
}

void DeletePassdownClauses(AECNFWalker& io_walker, const std::vector<korva_uint32>& in_accepted)
{
    if (in_accepted.empty())
    {
        return;
    }
    if (in_accepted.size() == io_walker.GetClauseCount())
    {
        io_walker.RemoveAll();
        return;
    }
    // Numbers must ascend, since the walker only moves forward. The position counts clauses as
    // offered, including removed ones: for 0 and 2 out of four, one step reaches clause 0 and
    // removes it, then two more steps reach clause 2.
    korva_uint32 position = 0;
    for (korva_uint32 number : in_accepted)
    {
        while (position <= number)
        {
            io_walker.GetNextClause();
            ++position;
        }
        io_walker.RemoveCurClause();
    }
}

} // namespace SQLEngine
} // namespace Korva
