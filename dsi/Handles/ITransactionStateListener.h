// Told by a data-store connection when a transaction begins, commits or rolls back.
#ifndef KORVA_DSI_ITRANSACTIONSTATELISTENER_H
#define KORVA_DSI_ITRANSACTIONSTATELISTENER_H

namespace Korva
{
namespace DSI
{
class ITransactionStateListener
{
public:
    virtual ~ITransactionStateListener() {}

    virtual void NotifyBegin() = 0;

    // in_isComplete: whether the commit finished the transaction.
    virtual void NotifyCommit(bool in_isComplete) = 0;

    virtual void NotifyRollback(bool in_isComplete) = 0;
};
} // namespace DSI
} // namespace Korva

#endif
