// Connection handles; a connection gets its handle when it is registered.
#ifndef KORVA_ODBC_CONNECTIONHANDLEMAP_H
#define KORVA_ODBC_CONNECTIONHANDLEMAP_H

#include "odbc/HandleMap.h"

namespace Korva
{
namespace ODBC
{
class Connection;

class ConnectionHandleMap : public HandleMap<Connection*>
{
public:
    explicit ConnectionHandleMap(HandleGenerator* in_generator) : HandleMap<Connection*>(in_generator) {}

    // The object of the handle, or null.
    Connection* MapConnectionHandle(void* in_handle) { return Map(in_handle); }

    // Registers the object under a new handle and returns it.
    void* AddConnection(Connection* in_connection) { return AddWithNewHandle(in_connection); }

    // Unregisters the handle and frees its value.
    void RemoveConnection(void* in_handle) { Remove(in_handle); }
};
} // namespace ODBC
} // namespace Korva

#endif
