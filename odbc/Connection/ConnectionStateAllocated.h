// Base of the unconnected state: nothing that needs a connection can run.
#ifndef KORVA_ODBC_CONNECTIONSTATEALLOCATED_H
#define KORVA_ODBC_CONNECTIONSTATEALLOCATED_H

#include "odbc/Connection/ConnectionState.h"

namespace Korva
{
namespace ODBC
{
class ConnectionStateAllocated : public ConnectionState
{
public:
    explicit ConnectionStateAllocated(Connection* in_connection) : ConnectionState(in_connection) {}

    // Statements and descriptors need a connection: 08003.
    SQLRETURN SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle, SQLHANDLE* out_handle,
                             ConnectionState*& out_nextState) override;

    // 08003: nothing to disconnect.
    SQLRETURN SQLDisconnect(SQLHDBC in_handle, ConnectionState*& out_nextState) override;
};
} // namespace ODBC
} // namespace Korva

#endif
