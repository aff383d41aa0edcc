// One setting of a connection string as connection completion exchanges it: its status,
// its label and its value or the values it may take.
#ifndef KORVA_SUPPORT_CONNECTIONSETTING_H
#define KORVA_SUPPORT_CONNECTIONSETTING_H

#include "support/Variant.h"
#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace Support
{
enum ConnectionSettingStatus
{
    SETTING_OPTIONAL = 0,
    SETTING_REQUIRED = 1,
    SETTING_PROCESSED = 2
};

class ConnectionSetting
{
public:
    explicit ConnectionSetting(ConnectionSettingStatus in_status = SETTING_OPTIONAL);
    ConnectionSetting(const ConnectionSetting& in_other);
    ConnectionSetting& operator=(const ConnectionSetting& in_other);

    bool IsOptional() const { return SETTING_OPTIONAL == m_status; }
    bool IsRequired() const { return SETTING_REQUIRED == m_status; }
    bool IsProcessed() const { return SETTING_PROCESSED == m_status; }

    ConnectionSettingStatus GetStatus() const { return m_status; }
    void SetStatus(ConnectionSettingStatus in_status) { m_status = in_status; }

    void SetLabel(const korva_wstring& in_label) { m_label = in_label; }

    // Copies the label into out_label.
    void GetLabel(korva_wstring& out_label) const { out_label = m_label; }

    const std::vector<Variant>& GetValues() const { return m_values; }

    // Appends a copy; a null value, or a further value of a processed setting, is ignored.
    void InsertValue(const Variant& in_value);

    // Replaces the values; ignored when in_values is empty, holds a null value, or a
    // processed setting would get other than exactly one value.
    void SetValues(const std::vector<Variant>& in_values);

private:
    korva_wstring m_label;
    std::vector<Variant> m_values;
    ConnectionSettingStatus m_status;
};
} // namespace Support
} // namespace Korva

#endif
