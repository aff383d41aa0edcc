/*
 * Answers two questions about connection keys: whether a key is known at all, and which other
 * spellings stand for a given key. Both lookups ignore letter case and share one alias table, so a
 * row added there serves both. The list of plain keys and the server-side property prefix matter
 * to the first question only. The name arrays at the top are constant data that neither lookup
 * reads.
 */
#include "zevo/Core/DravoSettings.h"

#include <string>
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

// Entries 2, 3 and 4 are all "PLAIN", so a mechanism name cannot be turned back into a single
// index.
const char* const DRAVO_AUTH_MECH_NAMES[5] = {"NOAUTH", "GSSAPI", "PLAIN", "PLAIN", "PLAIN"};

const char* const DRAVO_ZEVO_SERVER_TYPE_NAMES[2] = {"Zevo Server 1", "Zevo Server 2"};

namespace
{
// One main key with the other spellings accepted for it; a key without aliases simply has no row.
struct AliasRow
{
    const char* m_key;
    std::vector<std::string> m_aliases;
};

const std::vector<AliasRow>& AliasRows()
{
    // Built on the first call and kept until the program ends, which is what lets
    // GetConnectionKeyAliases return a pointer into a row.
    static const std::vector<AliasRow> s_rows = {
        {DRAVO_AUTHMECH_KEY, {"ZS2AuthMech"}},    {DRAVO_KRB_SERVICE_KEY, {"ZS2KrbServiceName"}},
        {DRAVO_KRB_REALM_KEY, {"ZS2KrbRealm"}},   {DRAVO_KRB_HOST_FQDN_KEY, {"ZS2HostFQDN"}},
        {DRAVO_UID_KEY, {"User ID", "UserName"}}, {DRAVO_PWD_KEY, {"Password"}},
    };
    return s_rows;
}
// Every key a connection reads, besides the aliases and the server-side properties.
const char* const CONNECTION_KEYS[] = {
    DRAVO_HOST_KEY, DRAVO_PORT_KEY, DRAVO_DATABASE_KEY, DRAVO_DEFAULT_STRING_COLUMN_LENGTH_KEY,
    DRAVO_BINARY_COLUMN_LENGTH_KEY, DRAVO_DECIMAL_COLUMN_SCALE_KEY, DRAVO_FAST_SQL_PREPARE_KEY,
    DRAVO_ROWS_FETCHED_PER_BLOCK_KEY, DRAVO_USE_NATIVE_QUERY_KEY, DRAVO_FIX_UNQUOTED_DEFAULT_SCHEMA_NAME_KEY,
    DRAVO_ZEVO_SERVER_TYPE_KEY, DRAVO_AUTHMECH_KEY, DRAVO_KRB_SERVICE_KEY, DRAVO_KRB_REALM_KEY,
    DRAVO_KRB_HOST_FQDN_KEY, DRAVO_CONNECTIONTEST_TIMEOUT_KEY, DRAVO_LOGIN_TIMEOUT_KEY,
    DRAVO_TSASLTRANSPORT_BUF_SIZE_KEY, DRAVO_APPLY_SSP_WITH_QUERIES_KEY, DRAVO_HTTP_PATH_KEY,
    DRAVO_TRUSTED_CERTS_KEY, DRAVO_UID_KEY, DRAVO_PWD_KEY, DRAVO_DELEGATION_UID_KEY,
    DRAVO_ZEVO_SYS_TABLE_ROW_LIMIT_KEY, DRAVO_CA_ISSUED_CERT_NAMES_MISMATCH_KEY,
    DRAVO_ALLOW_SELF_SIGNED_SERVER_CERT_KEY, DRAVO_ASYNC_EXEC_POLL_INTERVAL_KEY,
    DRAVO_FORCE_SYNCHRONOUS_EXEC_KEY, DRAVO_ENABLE_ASYNC_EXEC_KEY, DRAVO_WEBHDFS_HOST_KEY,
    DRAVO_WEBHDFS_PORT_KEY, DRAVO_HDFS_TEMP_TABLE_DIR_KEY, DRAVO_HDFS_USER_KEY, DRAVO_TEMP_TABLE_TTL_KEY,
    DRAVO_DRIVER_CONFIG_TAKE_PRECEDENCE_KEY, DRAVO_SASL_PLAIN_DEFAULT_UIDPWD_KEY,
    // Read by the ODBC layer and the connection's locale.
    "DSN", "DRIVER", "FILEDSN", "SAVEFILE", "LOCALE",
    // Written by driver managers and their tools into data source sections.
    "Description", "Trace", "TraceFile", "Threading", "Setup", "UsageCount", "FileUsage", "CPTimeout",
    "CPTimeToLive", "CPReuse", "DontDLClose", "DisableGetFunctions", "IconvEncoding",
    // Driver-wide settings, which a data source section may carry too.
    "LogLevel", "LogPath", "LogNamespace", "ErrorMessagesPath", "DriverManagerEncoding", "ODBCInstLib",
    "AnsiEncoding", "TraceToStdErr", "DriverLocale", "SwapFilePath"};
} // namespace

// Tries the server-side prefix first, then the plain keys, then the aliases. A new alias needs
// only its row in AliasRows, not an entry in CONNECTION_KEYS as well.
bool IsKnownConnectionKey(const std::string& in_key)
{
    // The length must be strictly greater: a key equal to the bare prefix names no property and
    // goes on to the lists below. Whatever follows the prefix makes the key known, since property
    // names are not looked up here.
    if (in_key.size() > std::char_traits<char>::length(SSP_PREFIX) &&
        strncasecmp(in_key.c_str(), SSP_PREFIX, std::char_traits<char>::length(SSP_PREFIX)) == 0)
    {
        return true;
    }
    for (const char* key : CONNECTION_KEYS)
    {
        if (strcasecmp(key, in_key.c_str()) == 0)
        {
            return true;
        }
    }
    for (const AliasRow& row : AliasRows())
    {
        for (const std::string& alias : row.m_aliases)
        {
            if (strcasecmp(alias.c_str(), in_key.c_str()) == 0)
            {
                return true;
            }
        }
    }
    return false;
}

// Compares main keys only, so passing an alias does not lead to its row. Null means that the key
// has no aliases; otherwise the vector belongs to the static table and the caller must not delete
// it. DRAVO_UID_KEY, in any letter case, yields "User ID" and then "UserName".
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
