#include "dsi/DSIStatement.h"

#include "dsi/DSIException.h"
#include "dsi/DSIPropertyMaps.h"
#include "dsi/DSIStmtProperties.h"
#include "dsi/IConnection.h"

#include <vector>

namespace Korva
{
namespace DSI
{
using Support::AttributeData;
using Support::korva_wstring;

DSIStatement::DSIStatement(IConnection* in_connection, bool in_setDefaults)
    : m_warningListener(nullptr), m_connection(in_connection)
{
    if (in_setDefaults)
    {
        try
        {
            SetDefaultPropertyValuesAndLimitations();
        }
        catch (...)
        {
            ClearPropertyValues();
            throw;
        }
    }
}

DSIStatement::~DSIStatement()
{
    ClearPropertyValues();
}

void DSIStatement::SetDefaultPropertyValuesAndLimitations()
{
    SetProperty(DSI_STMT_MAX_LENGTH, AttributeData::MakeNewUIntNativeAttributeData(0));
    SetProperty(DSI_STMT_MAX_ROWS, AttributeData::MakeNewUIntNativeAttributeData(0));
    SetProperty(DSI_STMT_QUERY_TIMEOUT, AttributeData::MakeNewUIntNativeAttributeData(0));
    SetProperty(DSI_STMT_KEY_4, AttributeData::MakeNewUInt16AttributeData(0));
    SetProperty(DSI_STMT_RETRIEVE_DATA, AttributeData::MakeNewUIntNativeAttributeData(1));
    SetProperty(DSI_STMT_MAX_LENGTH_MAX, AttributeData::MakeNewUIntNativeAttributeData(4294967295u));
    SetProperty(DSI_STMT_QUERY_TIMEOUT_MAX, AttributeData::MakeNewUIntNativeAttributeData(0));
    SetProperty(DSI_STMT_QUERY_TIMEOUT_MIN, AttributeData::MakeNewUIntNativeAttributeData(0));
}

void DSIStatement::ClearPropertyValues()
{
    ClearOwnedValues(m_properties);
}

void DSIStatement::ClonePropertyMap(DSIStmtPropertyKeyValueMap& io_map)
{
    CloneOwnedValues(m_properties, io_map);
}

AttributeData* DSIStatement::GetCustomProperty(korva_int32 in_key)
{
    ThrowPropertyNotFound("CustomPropNotFound", in_key);
}

Support::AttributeType DSIStatement::GetCustomPropertyType(korva_int32 in_key)
{
    ThrowPropertyNotFound("CustomPropNotFound", in_key);
}

void DSIStatement::SetCustomProperty(korva_int32 in_key, AttributeData* in_value)
{
    // The refused value stays the caller's.
    ThrowPropertyNotFound("CustomPropNotFound", in_key);
}

bool DSIStatement::IsCustomProperty(korva_int32 in_key)
{
    return false;
}

Support::ILogger* DSIStatement::GetLog()
{
    return GetParentConnection()->GetLog();
}

Support::IMessageSource* DSIStatement::GetMessageSource()
{
    return GetParentConnection()->GetMessageSource();
}

void DSIStatement::GetLimits(DSIStmtPropertyKey in_key, bool& out_hasUpper, korva_unsigned_native& out_upper,
                             DSIStmtPropertyKey& out_upperKey, bool& out_hasLower,
                             korva_unsigned_native& out_lower, DSIStmtPropertyKey& out_lowerKey)
{
    DSIStmtPropertyLimitKeys limitKeys;
    if (!DSIStmtProperties::GetInstance().MapDSIStmtPropKeyToDSIStmtPropLimitations(in_key, limitKeys))
    {
        ThrowPropertyNotFound("DSIStmtPropLimitNotFound", in_key);
    }
    out_upperKey = limitKeys.first;
    out_lowerKey = limitKeys.second;
    out_hasUpper = false;
    out_hasLower = false;
    auto upper = m_properties.find(limitKeys.first);
    if (m_properties.end() != upper)
    {
        out_upper = upper->second->GetUIntNativeValue();
        // An upper limit of 0 means that there is none.
        out_hasUpper = (0 != out_upper);
    }
    auto lower = m_properties.find(limitKeys.second);
    if (m_properties.end() != lower)
    {
        out_lower = lower->second->GetUIntNativeValue();
        out_hasLower = true;
    }
}

AttributeData* DSIStatement::GetNewSimilarValue(DSIStmtPropertyKey in_key, const AttributeData* in_value)
{
    bool hasUpper = false;
    bool hasLower = false;
    korva_unsigned_native upper = 0;
    korva_unsigned_native lower = 0;
    DSIStmtPropertyKey upperKey = in_key;
    DSIStmtPropertyKey lowerKey = in_key;
    GetLimits(in_key, hasUpper, upper, upperKey, hasLower, lower, lowerKey);
    if (hasUpper && hasLower && (upper == lower))
    {
        return nullptr;
    }
    if (hasUpper && (in_value->GetUIntNativeValue() > upper))
    {
        return m_properties[upperKey]->Clone();
    }
    if (hasLower && (in_value->GetUIntNativeValue() < lower))
    {
        return m_properties[lowerKey]->Clone();
    }
    return nullptr;
}

IConnection* DSIStatement::GetParentConnection()
{
    return m_connection;
}

AttributeData* DSIStatement::GetProperty(DSIStmtPropertyKey in_key)
{
    return GetOwnedValue(m_properties, in_key, "DSIStmtPropNotFound");
}

Support::IWarningListener* DSIStatement::GetWarningListener()
{
    return m_warningListener;
}

bool DSIStatement::IsValueSupported(DSIStmtPropertyKey in_key, const AttributeData* in_value)
{
    if (DSI_STMT_RETRIEVE_DATA == in_key)
    {
        return true;
    }
    // The candidate is read first, so a value of another kind fails even for a key without limits.
    const korva_unsigned_native value = in_value->GetUIntNativeValue();
    bool hasUpper = false;
    bool hasLower = false;
    korva_unsigned_native upper = 0;
    korva_unsigned_native lower = 0;
    DSIStmtPropertyKey upperKey = in_key;
    DSIStmtPropertyKey lowerKey = in_key;
    GetLimits(in_key, hasUpper, upper, upperKey, hasLower, lower, lowerKey);
    if (hasUpper)
    {
        if (hasLower && (lower == upper))
        {
            return value == upper;
        }
        if (value > upper)
        {
            return false;
        }
    }
    if (hasLower)
    {
        return value >= lower;
    }
    return true;
}

void DSIStatement::RegisterWarningListener(Support::IWarningListener* in_listener)
{
    m_warningListener = in_listener;
}

void DSIStatement::NotifyCursorNameChange(const korva_wstring& in_cursorName) {}

void DSIStatement::SetProperty(DSIStmtPropertyKey in_key, AttributeData* in_value)
{
    SetOwnedValue(m_properties, in_key, in_value);
}
} // namespace DSI
} // namespace Korva
