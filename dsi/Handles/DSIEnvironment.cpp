#include "dsi/Handles/DSIEnvironment.h"

#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/DSIPropertyMaps.h"
#include "support/AttributeData.h"
#include "support/AutoPtr.h"
#include "support/ScopeGuard.h"

#include <vector>

namespace Korva
{
namespace DSI
{
using Support::AttributeData;
using Support::AutoPtr;
using Support::CriticalSectionGuard;
using Support::korva_wstring;
using Support::ScopeGuard;

DSIEnvironment::DSIEnvironment(IDriver* in_driver) : m_warningListener(nullptr), m_driver(in_driver)
{
    ScopeGuard undo([this]() { ClearOwnedValues(m_properties); });
    SetDefaultPropertyValues();
    undo.Dismiss();
}

DSIEnvironment::~DSIEnvironment()
{
    ClearOwnedValues(m_properties);
}

void DSIEnvironment::SetDefaultPropertyValues()
{
    SetProperty(DSI_ENV_OUTPUT_NTS, AttributeData::MakeNewUInt32AttributeData(1));
    SetProperty(DSI_ENV_MAX_DRIVER_CONNECTIONS, AttributeData::MakeNewUInt16AttributeData(0));
    SetProperty(DSI_ENV_ODBC_VERSION, AttributeData::MakeNewInt32AttributeData(3));
}

IConnection* DSIEnvironment::CreateConnection(IIntegratedSecurityManager* in_securityManager)
{
    throw DSIException(korva_wstring("FuncNotSupported"), -1, -1);
}

Support::ILogger* DSIEnvironment::GetLog()
{
    return GetParentDriver()->GetDriverLog();
}

Support::IMessageSource* DSIEnvironment::GetMessageSource()
{
    return GetParentDriver()->GetMessageSource();
}

IDriver* DSIEnvironment::GetParentDriver()
{
    return m_driver;
}

AttributeData* DSIEnvironment::GetProperty(DSIEnvPropertyKey in_key)
{
    AttributeData* value = nullptr;
    {
        CriticalSectionGuard guard(m_lock);
        if (FindMapped(m_properties, in_key, value))
        {
            return value;
        }
    }
    ThrowPropertyNotFound("DSIEnvPropNotFound", in_key);
}

void DSIEnvironment::RegisterWarningListener(Support::IWarningListener* in_listener)
{
    m_warningListener = in_listener;
}

void DSIEnvironment::SetProperty(DSIEnvPropertyKey in_key, AttributeData* in_value)
{
    AutoPtr<AttributeData> value(in_value);
    CriticalSectionGuard guard(m_lock);
    auto it = m_properties.find(in_key);
    if (m_properties.end() == it)
    {
        m_properties[in_key] = value.Get();
        value.Detach();
        return;
    }
    if (DSI_ENV_OUTPUT_NTS == in_key)
    {
        if (0 == value->GetInt32Value())
        {
            throw Support::ErrorException(Support::DIAG_HYC00, DSI_COMPONENT_ID,
                                          korva_wstring("EnvAttrOutputNtsNotSupported"), -1, -1);
        }
        // Output is always null-terminated: the stored value stays.
        return;
    }
    delete it->second;
    it->second = value.Detach();
}
} // namespace DSI
} // namespace Korva
