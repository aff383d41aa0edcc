// Offers a join of two data-store tables to the data store's join handler. When it is taken, one
// table over the joined result set replaces the join, every column reference to the two tables is
// re-pointed to it, and what is left of the join condition is offered to the new table's filter
// handler or kept in a selection above it.
#ifndef KORVA_SQLENGINE_AEPASSDOWNJOIN_H
#define KORVA_SQLENGINE_AEPASSDOWNJOIN_H

#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEJoin;
class AERelationalExpr;
class DSIExtOperationHandlerFactory;

class AEPassdownJoin
{
public:
    // The factory is not owned.
    explicit AEPassdownJoin(DSIExtOperationHandlerFactory* in_factory) : m_factory(in_factory) {}

    // The node that replaces the join (both of whose operands are tables), or null.
    Support::AutoPtr<AERelationalExpr> Passdown(AEJoin* in_join);

private:
    DSIExtOperationHandlerFactory* m_factory;
};

} // namespace SQLEngine
} // namespace Korva

#endif
