/*
 * Guards the value list: input that breaks a rule is dropped silently and the list stays as it
 * was. The status is tested only when values arrive, so it must be set before them.
 */
#include "support/ConnectionSetting.h"

using namespace Korva::Support;

ConnectionSetting::ConnectionSetting(ConnectionSettingStatus in_status) : m_status(in_status) {}

ConnectionSetting::ConnectionSetting(const ConnectionSetting& in_other)
    : m_label(in_other.m_label), m_values(in_other.m_values), m_status(in_other.m_status)
{
}

ConnectionSetting& ConnectionSetting::operator=(const ConnectionSetting& in_other)
{
    if (this != &in_other)
    {
        m_label = in_other.m_label;
        m_values = in_other.m_values;
        m_status = in_other.m_status;
    }
    return *this;
}

void ConnectionSetting::InsertValue(const Variant& in_value)
{
    if (VARIANT_NULL == in_value.GetValueType())
    {
        return;
    }
    // A processed setting still accepts its first value.
    if (IsProcessed() && !m_values.empty())
    {
        return;
    }
    m_values.push_back(in_value);
}

void ConnectionSetting::SetValues(const std::vector<Variant>& in_values)
{
    if (in_values.empty())
    {
        return;
    }
    // The whole input is checked before the assignment, so one null cannot leave a half-replaced
    // list.
    for (const Variant& value : in_values)
    {
        if (VARIANT_NULL == value.GetValueType())
        {
            return;
        }
    }
    if (IsProcessed() && (1 != in_values.size()))
    {
        return;
    }
    m_values = in_values;
}
