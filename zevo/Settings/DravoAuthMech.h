// The server types and authentication mechanisms a connection names by number (ZevoServerType,
// AuthMech), and every rule that follows from them: which socket, transport and credentials a
// connection uses, which keys it reads, what it logs. The numbers are what users write in
// connection strings and data sources; code compares the names and asks the predicates.
#ifndef KORVA_DRAVO_DRAVOAUTHMECH_H
#define KORVA_DRAVO_DRAVOAUTHMECH_H

#include "support/KorvaTypes.h"

#include <array>

namespace Korva
{
namespace Dravo
{
struct DravoSettings;

// ZevoServerType.
enum class DravoServerType : korva_uint32
{
    ZEVO_SERVER_1 = 1,
    ZEVO_SERVER_2 = 2
};

// AuthMech; a new one also gets its row in DravoAuthMech.cpp, which says what it uses.
enum class DravoAuthMech : korva_uint32
{
    NO_AUTHENTICATION = 0,
    KERBEROS = 1,
    USER_NAME = 2,
    USER_NAME_AND_PASSWORD = 3,
    USER_NAME_AND_PASSWORD_SSL = 4,
    HOSTED_ZEVO_EMULATOR = 5,
    HOSTED_ZEVO_SERVICE = 6,
    HTTP = 7,
    HTTPS = 8
};

constexpr korva_uint32 DRAVO_SERVER_TYPE_COUNT = 2;
constexpr korva_uint32 DRAVO_AUTH_MECH_COUNT = static_cast<korva_uint32>(DravoAuthMech::HTTPS) + 1;

// Display names by AuthMech.
extern const std::array<const char*, DRAVO_AUTH_MECH_COUNT> DRAVO_AUTH_MECH_DISPLAY_NAMES;
// Server kind names by ZevoServerType minus 1.
extern const std::array<const char*, DRAVO_SERVER_TYPE_COUNT> DRAVO_ZEVO_SERVER_TYPE_NAMES;
// What the AuthMech key takes, in the warning on a value it refuses: "a number from 0 to 8".
extern const char* const DRAVO_AUTH_MECH_RANGE_TEXT;

// The mechanism's display name; empty for a number that names none.
const char* DisplayNameOf(DravoAuthMech in_mech);

// The SASL mechanism the SASL transport asks for ("GSSAPI", "PLAIN"; "NOAUTH" for no
// authentication); null for a mechanism without one.
const char* SaslMechanismOf(DravoAuthMech in_mech);

// The rules, by the server type and AuthMech of the settings.

// The server speaks TCLIService (ZevoServer2), not ThriftZevo (ZevoServer1).
bool OnZevoServer2(const DravoSettings& in_settings);

// Any AuthMech but no authentication (ZevoServer1 takes none).
bool UsesAuthentication(const DravoSettings& in_settings);

// GSSAPI with a Kerberos ticket: KrbHostFQDN, KrbServiceName and KrbRealm.
bool UsesKerberos(const DravoSettings& in_settings);

// A user name (UID) is sent.
bool UsesUserName(const DravoSettings& in_settings);

// The user name goes without a password: the placeholder word stands in for it (and for a user
// name not given).
bool UsesPlaceholderWord(const DravoSettings& in_settings);

// A password (PWD) is sent with the user name.
bool UsesPassword(const DravoSettings& in_settings);

// A SASL transport over the socket (ZevoServer2 only; ZevoServer1 has a buffered one).
bool UsesSasl(const DravoSettings& in_settings);

// The HTTP transport, to the path HTTPPath gives below the mechanism's base path.
bool UsesHttp(const DravoSettings& in_settings);

// The base of the HTTP path; null without HTTP.
const char* HttpPathBaseOf(const DravoSettings& in_settings);

// HTTP requests carry the user name and password as "Authorization: Basic".
bool UsesBasicCredentials(const DravoSettings& in_settings);

// A TLS socket, checked against TrustedCerts and the host name.
bool UsesTls(const DravoSettings& in_settings);

// AllowSelfSignedServerCert and CAIssuedCertNamesMismatch may relax the TLS checks.
bool MayRelaxCertificateChecks(const DravoSettings& in_settings);

// A hosted Zevo: its vendor is known without asking, and statements run asynchronously.
bool UsesHostedZevo(const DravoSettings& in_settings);

// Temporary tables, through the WebHDFS beside the server (the hosted service has none).
bool UsesTemporaryTables(const DravoSettings& in_settings);
} // namespace Dravo
} // namespace Korva

#endif
