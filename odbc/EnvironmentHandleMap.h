// Environment handles; an environment gets its handle when it is registered.
#ifndef KORVA_ODBC_ENVIRONMENTHANDLEMAP_H
#define KORVA_ODBC_ENVIRONMENTHANDLEMAP_H

#include "odbc/HandleMap.h"

namespace Korva
{
namespace ODBC
{
class Environment;

class EnvironmentHandleMap : public HandleMap<Environment*>
{
public:
    explicit EnvironmentHandleMap(HandleGenerator* in_generator) : HandleMap<Environment*>(in_generator) {}

    // The object of the handle, or null.
    Environment* MapEnvironmentHandle(void* in_handle) { return Map(in_handle); }

    // Registers the object under a new handle and returns it.
    void* AddEnvironment(Environment* in_environment) { return AddWithNewHandle(in_environment); }

    // Unregisters the handle and frees its value.
    void RemoveEnvironment(void* in_handle) { Remove(in_handle); }
};
} // namespace ODBC
} // namespace Korva

#endif
