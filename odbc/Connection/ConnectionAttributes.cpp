#include "odbc/Connection/ConnectionAttributes.h"

#include "dsi/Handles/DSIConnProperties.h"
#include "dsi/Handles/IConnection.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Connection/ConnectionAttributesInfo.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/ODBCLog.h"
#include "odbc/Statement/StatementAttributes.h"
#include "odbc/Statement/StatementAttributesInfo.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/NumberConverter.h"

#include <sqlext.h>

#include <memory>

using namespace Korva::Support;
using namespace Korva::DSI;

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const NS = "Korva::ODBC";
const char* const CLASS_NAME = "ConnectionAttributes";
const korva_int32 ODBC_COMPONENT = 1;

[[noreturn]] void ThrowInvalidAttrIdent(SQLINTEGER in_attribute)
{
    std::vector<korva_wstring> params(1, NumberConverter::ConvertInt32ToWString(in_attribute));
    throw ErrorException(DIAG_HY092, ODBC_COMPONENT, korva_wstring("InvalidAttrIdent"), params, -1, -1);
}
} // namespace

ConnectionAttributes::ConnectionAttributes(Connection* in_connection,
                                           EnvironmentAttributes* in_environmentAttributes)
    : Attributes(in_connection->GetDiagManager()), m_connection(in_connection),
      m_environmentAttributes(in_environmentAttributes)
{
    SetDefaults();
}

ConnectionAttributes::~ConnectionAttributes() {}

void ConnectionAttributes::SetDefaults()
{
    Keep(SQL_ATTR_ASYNC_ENABLE, AttributeData::MakeNewUIntNativeAttributeData(SQL_ASYNC_ENABLE_OFF));
    Keep(SQL_ATTR_METADATA_ID, AttributeData::MakeNewUInt32AttributeData(SQL_FALSE));
}

void ConnectionAttributes::Keep(SQLINTEGER in_attribute, AttributeData* in_value)
{
    std::unique_ptr<AttributeData> value(in_value);
    AttributeData*& slot = m_values[in_attribute];
    delete slot;
    slot = value.release();
}

void ConnectionAttributes::AttributeChanged(korva_int32 in_attribute, void* in_value, korva_int32 in_length)
{
    SetAttribute(in_attribute, in_value, in_length);
}

void ConnectionAttributes::SetAttribute(korva_int32 in_attribute, SQLPOINTER in_value, SQLINTEGER in_length)
{
    LogEntrance(m_connection->GetLog(), NS, CLASS_NAME, "SetAttribute");
    CriticalSectionGuard guard(m_criticalSection);
    const ConnectionAttributesInfo& connectionInfo = ConnectionAttributesInfo::s_instance;
    const StatementAttributesInfo& statementInfo = StatementAttributesInfo::s_instance;
    IConnection* dsiConnection = m_connection->GetDSIConnection();

    if (SQL_ATTR_ASYNC_ENABLE == in_attribute &&
        SQL_ASYNC_ENABLE_ON == static_cast<SQLUINTEGER>(reinterpret_cast<SQLULEN>(in_value)))
    {
        throw ErrorException(DIAG_HYC00, ODBC_COMPONENT, korva_wstring("SetAsyncEnabNotSupported"), -1, -1);
    }
    if (connectionInfo.IsReadOnlyAttribute(in_attribute) ||
        (SQL_ATTR_ASYNC_ENABLE != in_attribute && SQL_ATTR_METADATA_ID != in_attribute &&
         statementInfo.IsReadOnlyAttribute(in_attribute)))
    {
        throw ErrorException(DIAG_HY092, ODBC_COMPONENT, korva_wstring("CannotSetReadOnlyAttr"), -1, -1);
    }

    AttributeType type;
    bool isStatementAttribute = false;
    if (connectionInfo.IsConnectionAttribute(in_attribute))
    {
        type = connectionInfo.GetAttributeType(in_attribute);
    }
    else if (statementInfo.IsStatementAttribute(in_attribute))
    {
        type = statementInfo.GetAttributeType(in_attribute);
        isStatementAttribute = true;
    }
    else if (dsiConnection->IsCustomProperty(in_attribute))
    {
        type = dsiConnection->GetCustomPropertyType(in_attribute);
    }
    else
    {
        Support::ILogger* log = m_connection->GetLog();
        if (nullptr != log && log->GetLogLevel() >= LOG_INFO)
        {
            log->LogInfo(NS, CLASS_NAME, "SetAttribute", "Invalid attribute: %d",
                         static_cast<int>(in_attribute));
        }
        ThrowInvalidAttrIdent(in_attribute);
    }

    std::unique_ptr<AttributeData> value(MakeNewAttrData(in_value, type, in_length));
    if (isStatementAttribute)
    {
        if (!StatementAttributes::IsValueSupported(in_attribute, value.get()))
        {
            if (SQL_ATTR_CURSOR_TYPE == in_attribute)
            {
                m_connection->GetDiagManager()->PostWarning(DIAG_01S02, ODBC_COMPONENT,
                                                            korva_wstring("OptAttrValChangedWarn"), -1, -1);
                return;
            }
            if (StatementAttributes::IsOnlyItsDefault(in_attribute))
            {
                std::vector<korva_wstring> parameters;
                parameters.push_back(NumberConverter::ConvertInt32ToWString(in_attribute));
                parameters.push_back(NumberConverter::ConvertUInt64ToWString(
                    static_cast<korva_uint64>(value->GetUIntNativeValue())));
                throw ErrorException(DIAG_HYC00, ODBC_COMPONENT, korva_wstring("AttrValueNotSupported"),
                                     parameters, -1, -1);
            }
            throw ErrorException(DIAG_HY024, ODBC_COMPONENT, korva_wstring("InvalidAttrVal"), -1, -1);
        }
        Keep(in_attribute, value.release());
    }
    else if (connectionInfo.IsNonDSIAttribute(in_attribute))
    {
        Keep(in_attribute, value.release());
    }
    else
    {
        DSIConnPropertyKey key;
        if (DSIConnProperties::GetInstance().MapConnAttrKeyToDSIConnPropKey(in_attribute, key))
        {
            dsiConnection->SetProperty(key, value.release());
        }
        else
        {
            // A refused custom value stays with the caller; an accepted one belongs to the store.
            dsiConnection->SetCustomProperty(in_attribute, value.get());
            value.release();
        }
    }
    NotifyAttributeChanged(in_attribute, in_value, in_length);
}

AttributeData* ConnectionAttributes::GetAttribute(SQLINTEGER in_attribute)
{
    CriticalSectionGuard guard(m_criticalSection);
    if (StatementAttributesInfo::s_instance.IsStatementAttribute(in_attribute))
    {
        std::map<korva_int32, AttributeData*>::iterator kept = m_values.find(in_attribute);
        if (kept != m_values.end())
        {
            return kept->second;
        }
    }
    if (SQL_ATTR_ANSI_APP == in_attribute)
    {
        ThrowInvalidAttrIdent(in_attribute);
    }
    IConnection* dsiConnection = m_connection->GetDSIConnection();
    if (ConnectionAttributesInfo::s_instance.IsNonDSIAttribute(in_attribute))
    {
        std::map<korva_int32, AttributeData*>::iterator kept = m_values.find(in_attribute);
        if (kept == m_values.end())
        {
            throw NoDataException(korva_wstring("AttrValNotFound"));
        }
        return kept->second;
    }
    DSIConnPropertyKey key;
    if (DSIConnProperties::GetInstance().MapConnAttrKeyToDSIConnPropKey(in_attribute, key))
    {
        return dsiConnection->GetProperty(key);
    }
    if (dsiConnection->IsCustomProperty(in_attribute))
    {
        return dsiConnection->GetCustomProperty(in_attribute);
    }
    ThrowInvalidAttrIdent(in_attribute);
}

void ConnectionAttributes::GetAttribute(korva_int32 in_attribute, SQLPOINTER out_value,
                                        SQLINTEGER in_bufferLength, SQLINTEGER* out_length)
{
    CriticalSectionGuard guard(m_criticalSection);
    AttributeData* value = GetAttribute(in_attribute);
    ExtractAttrData(m_connection->GetDiagManager(), value, in_bufferLength, out_value, out_length);
}

AttributeData* ConnectionAttributes::GetODBCAttribute(SQLINTEGER in_attribute)
{
    CriticalSectionGuard guard(m_criticalSection);
    const StatementAttributesInfo& statementInfo = StatementAttributesInfo::s_instance;
    if (statementInfo.IsStatementAttribute(in_attribute))
    {
        if (!statementInfo.IsNonDSIAttribute(in_attribute))
        {
            return nullptr;
        }
        std::map<korva_int32, AttributeData*>::iterator kept = m_values.find(in_attribute);
        return (kept == m_values.end()) ? nullptr : kept->second;
    }
    const ConnectionAttributesInfo& connectionInfo = ConnectionAttributesInfo::s_instance;
    if (!connectionInfo.IsConnectionAttribute(in_attribute))
    {
        ThrowInvalidAttrIdent(in_attribute);
    }
    if (!connectionInfo.IsNonDSIAttribute(in_attribute))
    {
        return nullptr;
    }
    std::map<korva_int32, AttributeData*>::iterator kept = m_values.find(in_attribute);
    return (kept == m_values.end()) ? nullptr : kept->second;
}

AttributeData* ConnectionAttributes::GetStatementDefault(SQLINTEGER in_attribute)
{
    CriticalSectionGuard guard(m_criticalSection);
    if (!StatementAttributesInfo::s_instance.IsStatementAttribute(in_attribute))
    {
        return nullptr;
    }
    std::map<korva_int32, AttributeData*>::iterator kept = m_values.find(in_attribute);
    return (kept == m_values.end()) ? nullptr : kept->second;
}

bool ConnectionAttributes::IsConnectionAttributeSet(SQLINTEGER in_attribute)
{
    CriticalSectionGuard guard(m_criticalSection);
    const ConnectionAttributesInfo& connectionInfo = ConnectionAttributesInfo::s_instance;
    if (!connectionInfo.IsConnectionAttribute(in_attribute))
    {
        return false;
    }
    if (connectionInfo.IsNonDSIAttribute(in_attribute) && m_values.count(in_attribute) > 0)
    {
        return true;
    }
    return m_connection->GetDSIConnection()->IsCustomProperty(in_attribute);
}

bool ConnectionAttributes::IsCustomAttribute(SQLINTEGER in_attribute)
{
    CriticalSectionGuard guard(m_criticalSection);
    return m_connection->GetDSIConnection()->IsCustomProperty(in_attribute);
}

AttributeType ConnectionAttributes::GetCustomAttributeType(SQLINTEGER in_attribute)
{
    if (!IsCustomAttribute(in_attribute))
    {
        ThrowInvalidAttrIdent(in_attribute);
    }
    return m_connection->GetDSIConnection()->GetCustomPropertyType(in_attribute);
}
} // namespace ODBC
} // namespace Korva
