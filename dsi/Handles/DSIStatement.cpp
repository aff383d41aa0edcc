/*
 * Holds a statement's property values and their limits together in one owned map, m_properties,
 * and judges candidate values against those limits. A limited property finds its limits through
 * the key pairs in DSIStmtProperties, and GetLimits then looks those keys up in the same map.
 * IsValueSupported and GetNewSimilarValue both build on GetLimits, so they read the limits as they
 * stand at the time of the call. SetProperty stores without consulting either, so a caller that
 * wants the limits respected has to ask first. Log and message source come from the parent
 * connection.
 */
#include "dsi/Handles/DSIStatement.h"

#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Handles/DSIPropertyMaps.h"
#include "dsi/Handles/DSIStmtProperties.h"
#include "dsi/Handles/IConnection.h"
#include "support/ScopeGuard.h"

#include <vector>

namespace Korva
{
namespace DSI
{
using Support::AttributeData;
using Support::korva_wstring;
using Support::ScopeGuard;

DSIStatement::DSIStatement(IConnection* in_connection, bool in_setDefaults)
    : m_warningListener(nullptr), m_connection(in_connection)
{
    if (in_setDefaults)
    {
        // A constructor that throws never runs its own destructor, and the map would drop its raw
        // pointers without deleting them. The guard frees the defaults stored so far; Dismiss
        // keeps them once all are in place.
        ScopeGuard undo([this]() { ClearPropertyValues(); });
        SetDefaultPropertyValuesAndLimitations();
        undo.Dismiss();
    }
}

DSIStatement::~DSIStatement()
{
    // The map owns its values through raw pointers, so they must be deleted explicitly. The
    // connection and the listener are not owned and are left alone.
    ClearPropertyValues();
}

void DSIStatement::SetDefaultPropertyValuesAndLimitations()
{
    // During construction the virtual SetProperty resolves to this class's version, even when a
    // derived class overrides it.
    SetProperty(DSI_STMT_MAX_LENGTH, AttributeData::MakeNewUIntNativeAttributeData(0));
    SetProperty(DSI_STMT_MAX_ROWS, AttributeData::MakeNewUIntNativeAttributeData(0));
    SetProperty(DSI_STMT_QUERY_TIMEOUT, AttributeData::MakeNewUIntNativeAttributeData(0));
    SetProperty(DSI_STMT_RESERVED_UINT16, AttributeData::MakeNewUInt16AttributeData(0));
    SetProperty(DSI_STMT_RETRIEVE_DATA, AttributeData::MakeNewUIntNativeAttributeData(1));
    // No lower limit is stored for the length and no limit at all for the row count, so
    // GetProperty throws for those keys until a value is set.
    SetProperty(DSI_STMT_MAX_LENGTH_MAX, AttributeData::MakeNewUIntNativeAttributeData(4294967295u));
    // 0 as the upper limit means none and 0 as the lower limit admits every unsigned value, so any
    // timeout is accepted by default.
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

// Having a limit pair and having limit values are separate matters: a key without a pair throws,
// while a pair whose values are not in the map just leaves the flags false. DSI_STMT_MAX_ROWS
// starts out in the second state.
DSIStatement::Limits DSIStatement::GetLimits(DSIStmtPropertyKey in_key)
{
    DSIStmtPropertyLimitKeys limitKeys;
    if (!DSIStmtProperties::GetInstance().MapDSIStmtPropKeyToDSIStmtPropLimitations(in_key, limitKeys))
    {
        ThrowPropertyNotFound("DSIStmtPropLimitNotFound", in_key);
    }
    Limits limits;
    limits.m_upperKey = limitKeys.first;
    limits.m_lowerKey = limitKeys.second;
    auto upper = m_properties.find(limitKeys.first);
    if (m_properties.end() != upper)
    {
        limits.m_upper = upper->second->GetUIntNativeValue();
        // An upper limit of 0 means that there is none.
        limits.m_hasUpper = (0 != limits.m_upper);
    }
    auto lower = m_properties.find(limitKeys.second);
    if (m_properties.end() != lower)
    {
        limits.m_lower = lower->second->GetUIntNativeValue();
        limits.m_hasLower = true;
    }
    return limits;
}

// With limits 10 and 20, a value of 25 yields a copy of 20, 5 yields a copy of 10, and 15 yields
// null. The copy belongs to the caller, so the stored limit stays untouched.
AttributeData* DSIStatement::GetNewSimilarValue(DSIStmtPropertyKey in_key, const AttributeData* in_value)
{
    const Limits limits = GetLimits(in_key);
    if (limits.m_hasUpper && limits.m_hasLower && (limits.m_upper == limits.m_lower))
    {
        return nullptr;
    }
    if (limits.m_hasUpper && (in_value->GetUIntNativeValue() > limits.m_upper))
    {
        // The flag proves that the key is present; otherwise operator[] would insert a null
        // pointer here.
        return m_properties[limits.m_upperKey]->Clone();
    }
    if (limits.m_hasLower && (in_value->GetUIntNativeValue() < limits.m_lower))
    {
        return m_properties[limits.m_lowerKey]->Clone();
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
    // This key has no limit pair, so GetLimits would throw for it; it must be answered before that
    // call.
    if (DSI_STMT_RETRIEVE_DATA == in_key)
    {
        return true;
    }
    // The candidate is read first, so a value of another kind fails even for a key without limits.
    const korva_unsigned_native value = in_value->GetUIntNativeValue();
    const Limits limits = GetLimits(in_key);
    if (limits.m_hasUpper)
    {
        if (limits.m_hasLower && (limits.m_lower == limits.m_upper))
        {
            // Equal non-zero limits fix the property to that single value.
            return value == limits.m_upper;
        }
        if (value > limits.m_upper)
        {
            return false;
        }
    }
    if (limits.m_hasLower)
    {
        return value >= limits.m_lower;
    }
    return true;
}

void DSIStatement::RegisterWarningListener(Support::IWarningListener* in_listener)
{
    m_warningListener = in_listener;
}

void DSIStatement::NotifyCursorNameChange(const korva_wstring& in_cursorName) {}

// Limits are ordinary entries, so storing under a limit key changes later answers: after 30 is
// stored under DSI_STMT_QUERY_TIMEOUT_MAX, IsValueSupported refuses a timeout of 31.
void DSIStatement::SetProperty(DSIStmtPropertyKey in_key, AttributeData* in_value)
{
    SetOwnedValue(m_properties, in_key, in_value);
}
} // namespace DSI
} // namespace Korva
