// Implementation descriptors (the implicit IPD and IRD of each statement).
#ifndef KORVA_ODBC_IMPLDESCRIPTORHANDLEMAP_H
#define KORVA_ODBC_IMPLDESCRIPTORHANDLEMAP_H

#include "odbc/HandleMap.h"

namespace Korva
{
namespace ODBC
{
class Descriptor;

class ImplDescriptorHandleMap : public HandleMap<Descriptor*>
{
public:
    explicit ImplDescriptorHandleMap(HandleGenerator* in_generator) : HandleMap<Descriptor*>(in_generator) {}

    // The object of the handle, or null.
    Descriptor* MapDescriptorHandle(void* in_handle) { return Map(in_handle); }

    // A new handle for an object about to be built; registered afterwards with AddDescriptor.
    void* GenerateDescriptorHandle() { return Generate(); }

    // Registers the object under a handle from GenerateDescriptorHandle.
    void AddDescriptor(void* in_handle, Descriptor* in_descriptor) { Add(in_handle, in_descriptor); }

    // Unregisters the handle and frees its value.
    void RemoveDescriptor(void* in_handle) { Remove(in_handle); }
};
} // namespace ODBC
} // namespace Korva

#endif
