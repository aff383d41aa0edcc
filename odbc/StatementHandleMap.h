// Statement handles; a statement is built with its handle, so generation and registration are two steps.
#ifndef KORVA_ODBC_STATEMENTHANDLEMAP_H
#define KORVA_ODBC_STATEMENTHANDLEMAP_H

#include "odbc/HandleMap.h"

namespace Korva
{
namespace ODBC
{
class Statement;

class StatementHandleMap : public HandleMap<Statement*>
{
public:
    explicit StatementHandleMap(HandleGenerator* in_generator) : HandleMap<Statement*>(in_generator) {}

    // The object of the handle, or null.
    Statement* MapStatementHandle(void* in_handle) { return Map(in_handle); }

    // The object, held until ReleaseStatement: statements are freed while other threads may
    // call on them (SQLDisconnect, SQLFreeHandle), and a held statement is never freed.
    // out_slot says how the hold was taken, for ReleaseStatement.
    Statement* HoldStatement(void* in_handle, ThreadHoldSlot*& out_slot) { return Hold(in_handle, out_slot); }
    void ReleaseStatement(void* in_handle, ThreadHoldSlot* in_slot) { Release(in_handle, in_slot); }

    // HoldStatement's common case inline; null when the call must ask HoldStatement. The hold ends
    // with the slot's Clear.
    Statement* HoldCachedStatement(void* in_handle, ThreadHoldSlot*& out_slot)
    {
        return HoldCached(in_handle, out_slot);
    }

    // Starts the removal of the handles unless another call holds one (see HandleMap::Retire).
    bool RetireStatements(const std::vector<void*>& in_handles, int in_ownHolds)
    {
        return Retire(in_handles, in_ownHolds);
    }
    void RestoreStatements(const std::vector<void*>& in_handles) { Restore(in_handles); }

    // Whether another call than the caller's own in_ownHolds holds the handle (see HandleMap::IsHeld).
    bool IsStatementHeld(void* in_handle, int in_ownHolds) { return IsHeld(in_handle, in_ownHolds); }

    // A new handle for an object about to be built; registered afterwards with AddStatement.
    void* GenerateStatementHandle() { return Generate(); }

    // Registers the object under a handle from GenerateStatementHandle.
    void AddStatement(void* in_handle, Statement* in_statement) { Add(in_handle, in_statement); }

    // Unregisters the handle and frees its value.
    void RemoveStatement(void* in_handle) { Remove(in_handle); }
};
} // namespace ODBC
} // namespace Korva

#endif
