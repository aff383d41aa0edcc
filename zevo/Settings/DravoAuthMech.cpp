#include "zevo/Settings/DravoAuthMech.h"

#include "zevo/Settings/DravoSettings.h"

#include <cstddef>
#include <iterator>

namespace Korva
{
namespace Dravo
{
namespace
{
// How the requests travel above the socket.
enum class Transport
{
    BUFFERED,
    SASL,
    HTTP
};

// What the mechanism sends of the user.
enum class Credentials
{
    NONE,
    KERBEROS,
    USER_NAME,
    USER_NAME_AND_PASSWORD
};

// What one AuthMech uses; every rule of the header reads these rows.
struct MechRow
{
    DravoAuthMech m_mech;
    const char* m_displayName;
    Transport m_transport = Transport::BUFFERED;
    // The SASL mechanism's name, where the SASL transport can speak it.
    const char* m_saslMechanism = nullptr;
    // The base of the HTTP path (HTTP only).
    const char* m_httpPathBase = nullptr;
    bool m_tls = false;
    Credentials m_credentials = Credentials::NONE;
    // AllowSelfSignedServerCert and CAIssuedCertNamesMismatch apply.
    bool m_relaxableCertChecks = false;
    bool m_hosted = false;
    bool m_webHdfs = true;
};

using M = DravoAuthMech;
constexpr MechRow MECHS[] = {
    {.m_mech = M::NO_AUTHENTICATION, .m_displayName = "No Authentication", .m_saslMechanism = "NOAUTH"},
    {.m_mech = M::KERBEROS,
     .m_displayName = "Kerberos",
     .m_transport = Transport::SASL,
     .m_saslMechanism = "GSSAPI",
     .m_credentials = Credentials::KERBEROS},
    {.m_mech = M::USER_NAME,
     .m_displayName = "User Name",
     .m_transport = Transport::SASL,
     .m_saslMechanism = "PLAIN",
     .m_credentials = Credentials::USER_NAME},
    {.m_mech = M::USER_NAME_AND_PASSWORD,
     .m_displayName = "User Name and Password",
     .m_transport = Transport::SASL,
     .m_saslMechanism = "PLAIN",
     .m_credentials = Credentials::USER_NAME_AND_PASSWORD},
    {.m_mech = M::USER_NAME_AND_PASSWORD_SSL,
     .m_displayName = "User Name and Password (SSL)",
     .m_transport = Transport::SASL,
     .m_saslMechanism = "PLAIN",
     .m_tls = true,
     .m_credentials = Credentials::USER_NAME_AND_PASSWORD,
     .m_relaxableCertChecks = true},
    {.m_mech = M::HOSTED_ZEVO_EMULATOR,
     .m_displayName = "Hosted Zevo Emulator",
     .m_transport = Transport::HTTP,
     .m_httpPathBase = DRAVO_DEFAULT_HOSTED_ZEVO_HTTP_PATH,
     .m_hosted = true},
    {.m_mech = M::HOSTED_ZEVO_SERVICE,
     .m_displayName = "Hosted Zevo Service",
     .m_transport = Transport::HTTP,
     .m_httpPathBase = DRAVO_DEFAULT_HOSTED_ZEVO_SERVICE_HTTP_PATH,
     .m_tls = true,
     .m_credentials = Credentials::USER_NAME_AND_PASSWORD,
     .m_hosted = true,
     .m_webHdfs = false},
    {.m_mech = M::HTTP,
     .m_displayName = "HTTP",
     .m_transport = Transport::HTTP,
     .m_httpPathBase = DRAVO_DEFAULT_HOSTED_ZEVO_HTTP_PATH},
    {.m_mech = M::HTTPS,
     .m_displayName = "HTTPS",
     .m_transport = Transport::HTTP,
     .m_httpPathBase = DRAVO_DEFAULT_HOSTED_ZEVO_SERVICE_HTTP_PATH,
     .m_tls = true,
     .m_credentials = Credentials::USER_NAME_AND_PASSWORD,
     .m_webHdfs = false},
};

constexpr bool RowsAreInOrder()
{
    for (size_t i = 0; i < std::size(MECHS); ++i)
    {
        if (static_cast<size_t>(MECHS[i].m_mech) != i)
        {
            return false;
        }
    }
    return true;
}
static_assert(std::size(MECHS) == DRAVO_AUTH_MECH_COUNT, "a row for every AuthMech");
static_assert(RowsAreInOrder(), "the row of an AuthMech at its number");

constexpr std::array<const char*, DRAVO_AUTH_MECH_COUNT> DisplayNames()
{
    std::array<const char*, DRAVO_AUTH_MECH_COUNT> names{};
    for (size_t i = 0; i < names.size(); ++i)
    {
        names[i] = MECHS[i].m_displayName;
    }
    return names;
}

// Every AuthMech a connection holds came through the key's range; a number beyond it (a failure's
// copy, a test's settings) uses nothing.
constexpr MechRow NO_MECH = {.m_mech = M::NO_AUTHENTICATION, .m_displayName = "", .m_webHdfs = false};

const MechRow& RowOf(DravoAuthMech in_mech)
{
    const auto at = static_cast<korva_uint32>(in_mech);
    return (at < DRAVO_AUTH_MECH_COUNT) ? MECHS[at] : NO_MECH;
}

const MechRow& RowOf(const DravoSettings& in_settings)
{
    return RowOf(in_settings.m_authMech);
}
} // namespace

constexpr std::array<const char*, DRAVO_AUTH_MECH_COUNT> DRAVO_AUTH_MECH_DISPLAY_NAMES = DisplayNames();

constexpr std::array<const char*, DRAVO_SERVER_TYPE_COUNT> DRAVO_ZEVO_SERVER_TYPE_NAMES = {"Zevo Server 1",
                                                                                           "Zevo Server 2"};

static_assert(DRAVO_AUTH_MECH_COUNT == 9, "the range text names the last AuthMech");
const char* const DRAVO_AUTH_MECH_RANGE_TEXT = "a number from 0 to 8";

const char* DisplayNameOf(DravoAuthMech in_mech)
{
    return RowOf(in_mech).m_displayName;
}

const char* SaslMechanismOf(DravoAuthMech in_mech)
{
    return RowOf(in_mech).m_saslMechanism;
}

bool OnZevoServer2(const DravoSettings& in_settings)
{
    return in_settings.m_zevoServerType == DravoServerType::ZEVO_SERVER_2;
}

bool UsesAuthentication(const DravoSettings& in_settings)
{
    return in_settings.m_authMech != DravoAuthMech::NO_AUTHENTICATION;
}

bool UsesKerberos(const DravoSettings& in_settings)
{
    return RowOf(in_settings).m_credentials == Credentials::KERBEROS;
}

bool UsesUserName(const DravoSettings& in_settings)
{
    const Credentials credentials = RowOf(in_settings).m_credentials;
    return credentials == Credentials::USER_NAME || credentials == Credentials::USER_NAME_AND_PASSWORD;
}

bool UsesPlaceholderWord(const DravoSettings& in_settings)
{
    return RowOf(in_settings).m_credentials == Credentials::USER_NAME;
}

bool UsesPassword(const DravoSettings& in_settings)
{
    return RowOf(in_settings).m_credentials == Credentials::USER_NAME_AND_PASSWORD;
}

bool UsesSasl(const DravoSettings& in_settings)
{
    return OnZevoServer2(in_settings) && RowOf(in_settings).m_transport == Transport::SASL;
}

bool UsesHttp(const DravoSettings& in_settings)
{
    return RowOf(in_settings).m_transport == Transport::HTTP;
}

const char* HttpPathBaseOf(const DravoSettings& in_settings)
{
    return RowOf(in_settings).m_httpPathBase;
}

bool UsesBasicCredentials(const DravoSettings& in_settings)
{
    return UsesHttp(in_settings) && UsesPassword(in_settings);
}

bool UsesTls(const DravoSettings& in_settings)
{
    return RowOf(in_settings).m_tls;
}

bool MayRelaxCertificateChecks(const DravoSettings& in_settings)
{
    return RowOf(in_settings).m_relaxableCertChecks;
}

bool UsesHostedZevo(const DravoSettings& in_settings)
{
    return RowOf(in_settings).m_hosted;
}

bool UsesTemporaryTables(const DravoSettings& in_settings)
{
    return RowOf(in_settings).m_webHdfs;
}
} // namespace Dravo
} // namespace Korva
