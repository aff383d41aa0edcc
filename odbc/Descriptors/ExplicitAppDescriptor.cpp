#include "odbc/Descriptors/ExplicitAppDescriptor.h"

#include "odbc/Descriptors/IDescriptorListener.h"

namespace Korva
{
namespace ODBC
{
using namespace Support;

ExplicitAppDescriptor::ExplicitAppDescriptor(SQLHANDLE in_handle, IMessageSource* in_messageSource,
                                             ILogger* in_log, Connection* in_parent)
    : AppDescriptor(in_handle, in_messageSource, in_log, true, in_parent)
{
    m_header.SetAllocType(SQL_DESC_ALLOC_USER);
}

ExplicitAppDescriptor::~ExplicitAppDescriptor()
{
    // Each statement unregisters itself while it is told, so the walk goes over a copy.
    std::set<IDescriptorListener*> listeners;
    {
        CriticalSectionGuard guard(GetLock());
        listeners = m_listeners;
    }
    for (IDescriptorListener* listener : listeners)
    {
        try
        {
            listener->DropDescriptor(this);
        }
        catch (...)
        {
            // A statement that cannot let go must not stop the others from being told.
        }
    }
}

bool ExplicitAppDescriptor::IsExplicit() const
{
    return true;
}

void ExplicitAppDescriptor::RegisterListener(IDescriptorListener* in_listener)
{
    CriticalSectionGuard guard(GetLock());
    m_listeners.insert(in_listener);
}

void ExplicitAppDescriptor::UnregisterListener(IDescriptorListener* in_listener)
{
    CriticalSectionGuard guard(GetLock());
    m_listeners.erase(in_listener);
}
} // namespace ODBC
} // namespace Korva
