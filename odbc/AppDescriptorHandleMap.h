// Application descriptors (the implicit ARD and APD of each statement and the explicitly allocated ones).
#ifndef KORVA_ODBC_APPDESCRIPTORHANDLEMAP_H
#define KORVA_ODBC_APPDESCRIPTORHANDLEMAP_H

#include "odbc/HandleMap.h"

namespace Korva
{
namespace ODBC
{
class AppDescriptor;

class AppDescriptorHandleMap : public HandleMap<AppDescriptor*>
{
public:
    explicit AppDescriptorHandleMap(HandleGenerator* in_generator) : HandleMap<AppDescriptor*>(in_generator)
    {
    }

    // The object of the handle, or null.
    AppDescriptor* MapDescriptorHandle(void* in_handle) { return Map(in_handle); }

    // A new handle for an object about to be built; registered afterwards with AddDescriptor.
    void* GenerateDescriptorHandle() { return Generate(); }

    // Registers the object under a handle from GenerateDescriptorHandle.
    void AddDescriptor(void* in_handle, AppDescriptor* in_descriptor) { Add(in_handle, in_descriptor); }

    // Unregisters the handle and frees its value.
    void RemoveDescriptor(void* in_handle) { Remove(in_handle); }
};
} // namespace ODBC
} // namespace Korva

#endif
