#include "zevo/Core/DravoSettings.h"

#include <strings.h>

namespace Korva
{
namespace Dravo
{
const char* const DRAVO_AUTH_MECH_DISPLAY_NAMES[9] = {"No Authentication",
                                                      "Kerberos",
                                                      "User Name",
                                                      "User Name and Password",
                                                      "User Name and Password (SSL)",
                                                      "Hosted Zevo Emulator",
                                                      "Hosted Zevo Service",
                                                      "HTTP",
                                                      "HTTPS"};

const char* const DRAVO_AUTH_MECH_NAMES[5] = {"NOAUTH", "GSSAPI", "PLAIN", "PLAIN", "PLAIN"};

const char* const DRAVO_ZEVO_SERVER_TYPE_NAMES[2] = {"Zevo Server 1", "Zevo Server 2"};

namespace
{
struct AliasRow
{
    const char* m_key;
    std::vector<std::string> m_aliases;
};

const std::vector<AliasRow>& AliasRows()
{
    static const std::vector<AliasRow> s_rows = {
        {DRAVO_AUTHMECH_KEY, {"ZS2AuthMech"}},    {DRAVO_KRB_SERVICE_KEY, {"ZS2KrbServiceName"}},
        {DRAVO_KRB_REALM_KEY, {"ZS2KrbRealm"}},   {DRAVO_KRB_HOST_FQDN_KEY, {"ZS2HostFQDN"}},
        {DRAVO_UID_KEY, {"User ID", "UserName"}}, {DRAVO_PWD_KEY, {"Password"}},
    };
    return s_rows;
}
} // namespace

const std::vector<std::string>* GetConnectionKeyAliases(const std::string& in_key)
{
    for (const AliasRow& row : AliasRows())
    {
        if (strcasecmp(row.m_key, in_key.c_str()) == 0)
        {
            return &row.m_aliases;
        }
    }
    return nullptr;
}
} // namespace Dravo
} // namespace Korva
