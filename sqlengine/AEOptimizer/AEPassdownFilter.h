// Offers a condition to a data store's condition handler, first whole and then clause by clause,
// and removes from the condition what the handler took once it delivers a result set.
#ifndef KORVA_SQLENGINE_AEPASSDOWNFILTER_H
#define KORVA_SQLENGINE_AEPASSDOWNFILTER_H

#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"
#include "support/SharedPtr.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;
class AECNFWalker;
class DSIExtResultSet;
class IBooleanExprHandler;

class AEPassdownFilter
{
public:
    // The handler is not owned.
    explicit AEPassdownFilter(IBooleanExprHandler* in_handler) : m_handler(in_handler) {}

    // The handler's result set, or null; io_condition keeps what was not taken (empty when all was).
    Support::SharedPtr<DSIExtResultSet> Passdown(Support::AutoPtr<AEBooleanExpr>& io_condition);

private:
    Support::SharedPtr<DSIExtResultSet> PassdownClauseWise(AECNFWalker& io_walker);

    IBooleanExprHandler* m_handler;
};

// Removes the clauses of the given numbers (counted from 0 as they were offered) from the
// condition under the walker, which starts at the first clause.
void DeletePassdownClauses(AECNFWalker& io_walker, const std::vector<korva_uint32>& in_accepted);

} // namespace SQLEngine
} // namespace Korva

#endif
