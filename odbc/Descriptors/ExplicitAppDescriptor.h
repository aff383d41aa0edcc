// An application descriptor the application allocated on a connection. Statements may take it
// as their APD or ARD; they register as listeners and are told when it is destroyed.
#ifndef KORVA_ODBC_EXPLICITAPPDESCRIPTOR_H
#define KORVA_ODBC_EXPLICITAPPDESCRIPTOR_H

#include "odbc/Descriptors/AppDescriptor.h"

#include <set>

namespace Korva
{
namespace ODBC
{
class ExplicitAppDescriptor : public AppDescriptor
{
public:
    // Serves the bookmark record, so that it can act as an ARD.
    ExplicitAppDescriptor(SQLHANDLE in_handle, Support::IMessageSource* in_messageSource,
                          Support::ILogger* in_log, Connection* in_parent);

    // Tells every listener, from a copy of the set, that the descriptor goes away.
    ~ExplicitAppDescriptor() override;

    bool IsExplicit() const override;

    // A listener registered twice is kept once.
    void RegisterListener(IDescriptorListener* in_listener) override;
    void UnregisterListener(IDescriptorListener* in_listener) override;

private:
    std::set<IDescriptorListener*> m_listeners;
};
} // namespace ODBC
} // namespace Korva

#endif
