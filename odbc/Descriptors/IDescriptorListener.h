// Told when an explicit application descriptor that it uses goes away; implemented by the
// statement, which then takes back its own implicit descriptor for that role.
#ifndef KORVA_ODBC_IDESCRIPTORLISTENER_H
#define KORVA_ODBC_IDESCRIPTORLISTENER_H

namespace Korva
{
namespace ODBC
{
class Descriptor;

class IDescriptorListener
{
public:
    virtual ~IDescriptorListener() {}

    // The descriptor is being destroyed; it must not be used afterwards.
    virtual void DropDescriptor(Descriptor* in_descriptor) = 0;
};
} // namespace ODBC
} // namespace Korva

#endif
