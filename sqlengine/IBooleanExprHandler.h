// A data store's taker of conditions on one of its tables (a filter) or on a join of two of its
// tables: offered a condition, it answers whether it takes it; afterwards its result set applies
// what it took.
#ifndef KORVA_SQLENGINE_IBOOLEANEXPRHANDLER_H
#define KORVA_SQLENGINE_IBOOLEANEXPRHANDLER_H

#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;
class DSIExtResultSet;

class IBooleanExprHandler
{
public:
    virtual ~IBooleanExprHandler() {}

    // Whether the handler takes this condition.
    virtual bool Passdown(AEBooleanExpr* in_condition) = 0;

    // The result set that applies what the handler took, or null.
    virtual Support::SharedPtr<DSIExtResultSet> TakeResult() = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
