/*
 * Routes each environment attribute to its keeper: those that DSIEnvProperties maps to a property
 * key live in the data store's environment, the others in the local m_values. Reads go through
 * LookUp and writes through SetAttribute, both under the store's lock. A write also needs an entry
 * in m_types, so an attribute can be readable and still refuse a set. Setting the ODBC version
 * raises m_isVersionSet, which opens the other attributes.
 */
#include "odbc/EnvironmentAttributes.h"

#include "dsi/Handles/DSIEnvProperties.h"
#include "dsi/Handles/IEnvironment.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/PlatformAbstraction/VoidPtrConverter.h"
#include "support/korva_wstring.h"

#include <sqlext.h>

#include <memory>

namespace Korva
{
namespace ODBC
{
using Support::AttributeData;
using Support::CriticalSectionGuard;
using Support::korva_wstring;

namespace
{
// Byte order does not matter here: UTF-16 LE and BE both give 1.
korva_uint32 DriverManagerEncodingCode(Support::EncodingType in_encoding)
{
    switch (in_encoding)
    {
    case Support::ENC_UTF8:
        return 2;
    case Support::ENC_UTF16_LE:
    case Support::ENC_UTF16_BE:
        return 1;
    case Support::ENC_UTF32_LE:
    case Support::ENC_UTF32_BE:
        return 3;
    default:
        return 0;
    }
}
} // namespace

EnvironmentAttributes::EnvironmentAttributes(Environment* in_environment, DiagManager* in_diagnostics,
                                             DSI::IEnvironment* in_dsiEnvironment, Support::ILogger* in_log)
    : Attributes(in_diagnostics), m_environment(in_environment), m_diagnostics(in_diagnostics),
      m_dsiEnvironment(in_dsiEnvironment), m_log(in_log), m_isVersionSet(false)
{
    m_values[SQL_ATTR_CONNECTION_POOLING] = AttributeData::MakeNewUInt32AttributeData(SQL_CP_OFF);
    m_values[SQL_ATTR_CP_MATCH] = AttributeData::MakeNewUInt32AttributeData(SQL_CP_STRICT_MATCH);
    // Has a value but no entry in m_types, so a set of it ends in "CannotFindAttrType".
    m_values[SQL_ATTR_DRIVER_MANAGER_ENCODING] = AttributeData::MakeNewUInt32AttributeData(
        DriverManagerEncodingCode(korva_wstring::s_driverManagerEncoding));

    m_types[SQL_ATTR_CONNECTION_POOLING] = Support::ATTR_UINT32;
    m_types[SQL_ATTR_CP_MATCH] = Support::ATTR_UINT32;
    // The version and SQL_ATTR_OUTPUT_NTS get a type but no starting value; unless the data store
    // keeps them, reading them before a set ends in "AttrValNotFound".
    m_types[SQL_ATTR_ODBC_VERSION] = Support::ATTR_INT32;
    m_types[SQL_ATTR_OUTPUT_NTS] = Support::ATTR_INT32;
}

EnvironmentAttributes::~EnvironmentAttributes() {}

void EnvironmentAttributes::CheckFunctionSequenceError()
{
    if (!m_isVersionSet)
    {
        throw Support::ErrorException(Support::DIAG_HY010, ODBC_COMPONENT_ID, korva_wstring("FuncSeqErr"), -1,
                                      -1);
    }
}

AttributeData* EnvironmentAttributes::LookUp(korva_int32 in_attribute)
{
    // The version itself is exempt, otherwise it could never be set or asked for first.
    if (SQL_ATTR_ODBC_VERSION != in_attribute)
    {
        CheckFunctionSequenceError();
    }
    DSI::DSIEnvPropertyKey key;
    // The mapping is asked before m_values, so for a mapped attribute a local default is not used.
    // The key is read only when the mapping succeeds.
    if (DSI::DSIEnvProperties::GetInstance().MapEnvAttrKeyToDSIEnvPropKey(in_attribute, key))
    {
        return m_dsiEnvironment->GetProperty(key);
    }
    auto found = m_values.find(in_attribute);
    if (m_values.end() == found)
    {
        throw NoDataException(korva_wstring("AttrValNotFound"));
    }
    return found->second;
}

// The lock ends with this call, but the pointer goes on: a later set of the same local attribute
// deletes the value behind it.
AttributeData* EnvironmentAttributes::GetAttribute(korva_int32 in_attribute)
{
    CriticalSectionGuard guard(m_criticalSection);
    return LookUp(in_attribute);
}

void EnvironmentAttributes::GetAttribute(korva_int32 in_attribute, SQLPOINTER out_value,
                                         SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    CriticalSectionGuard guard(m_criticalSection);
    // The value is extracted while the guard is held, so a set on another thread cannot delete it
    // halfway.
    ExtractAttrData(m_warningListener, LookUp(in_attribute), in_bufferLength, out_value, out_stringLength);
}

void EnvironmentAttributes::SetAttribute(korva_int32 in_attribute, SQLPOINTER in_value, SQLINTEGER in_length)
{
    if ((nullptr != m_log) && (m_log->GetLogLevel() > Support::LOG_DEBUG))
    {
        m_log->LogFunctionEntrance("Korva::ODBC", "EnvironmentAttributes", "SetAttribute");
    }
    CriticalSectionGuard guard(m_criticalSection);
    if (SQL_ATTR_ODBC_VERSION != in_attribute)
    {
        CheckFunctionSequenceError();
    }
    auto type = m_types.find(in_attribute);
    if (m_types.end() == type)
    {
        throw ODBCInternalException(korva_wstring("CannotFindAttrType"));
    }
    if (Support::ATTR_WSTRING == type->second)
    {
        throw ODBCInternalException(korva_wstring("AttrTypeNotSupported"));
    }
    // Held by a smart pointer until a keeper takes it, so an exception before that frees the new
    // value.
    std::unique_ptr<AttributeData> value(MakeNewAttrData(in_value, type->second, in_length));

    DSI::DSIEnvPropertyKey key;
    if (DSI::DSIEnvProperties::GetInstance().MapEnvAttrKeyToDSIEnvPropKey(in_attribute, key))
    {
        // The data-store environment owns the value from here on, also when it refuses it.
        m_dsiEnvironment->SetProperty(key, value.release());
    }
    else
    {
        // For an attribute without a value the map inserts a null pointer, which delete accepts;
        // otherwise the old value is freed before it is replaced.
        AttributeData*& stored = m_values[in_attribute];
        delete stored;
        stored = value.release();
    }

    // Done only after the value was stored: if SetProperty throws, neither the flag nor the
    // diagnostics' 2.x mode changes.
    if (SQL_ATTR_ODBC_VERSION == in_attribute)
    {
        m_isVersionSet = true;
        m_diagnostics->SetIs2x(SQL_OV_ODBC2 == Support::VoidPtrConverter::GetUInt32FromVoidPtr(in_value));
    }
    // Listeners hear only of accepted values, and they are called with this store's lock still
    // held.
    NotifyAttributeChanged(in_attribute, in_value, in_length);
}

// Takes the normal set path, so the version rule and the type check apply here too, and this
// store's own listeners are notified in turn.
void EnvironmentAttributes::AttributeChanged(korva_int32 in_attribute, void* in_value, korva_int32 in_length)
{
    SetAttribute(in_attribute, in_value, in_length);
}
} // namespace ODBC
} // namespace Korva
