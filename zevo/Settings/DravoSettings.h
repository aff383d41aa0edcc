// The settings of one Zevo connection, the keys they are read from (one descriptor row per key)
// and their name tables.
#ifndef KORVA_DRAVO_DRAVOSETTINGS_H
#define KORVA_DRAVO_DRAVOSETTINGS_H

#include "dsi/Data/DSITypes.h"
#include "support/KorvaTypes.h"
#include "zevo/Settings/DravoAuthMech.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Korva
{
namespace Support
{
class ILogger;
class IWarningListener;
} // namespace Support

namespace Dravo
{
// Setting keys, compared without regard to case.
constexpr const char* DRAVO_HOST_KEY = "Host";
constexpr const char* DRAVO_PORT_KEY = "Port";
constexpr const char* DRAVO_DATABASE_KEY = "Schema";
constexpr const char* DRAVO_DEFAULT_STRING_COLUMN_LENGTH_KEY = "DefaultStringColumnLength";
constexpr const char* DRAVO_BINARY_COLUMN_LENGTH_KEY = "BinaryColumnLength";
constexpr const char* DRAVO_DECIMAL_COLUMN_SCALE_KEY = "DecimalColumnScale";
// The precision of a decimal column whose server sends none.
constexpr korva_int16 DRAVO_DECIMAL_PRECISION = 38;
constexpr const char* DRAVO_FAST_SQL_PREPARE_KEY = "FastSQLPrepare";
constexpr const char* DRAVO_ROWS_FETCHED_PER_BLOCK_KEY = "RowsFetchedPerBlock";
constexpr const char* DRAVO_USE_NATIVE_QUERY_KEY = "UseNativeQuery";
constexpr const char* DRAVO_FIX_UNQUOTED_DEFAULT_SCHEMA_NAME_KEY = "FixUnquotedDefaultSchemaNameInQuery";
constexpr const char* DRAVO_ZEVO_SERVER_TYPE_KEY = "ZevoServerType";
constexpr const char* DRAVO_AUTHMECH_KEY = "AuthMech";
constexpr const char* DRAVO_KRB_SERVICE_KEY = "KrbServiceName";
constexpr const char* DRAVO_KRB_REALM_KEY = "KrbRealm";
constexpr const char* DRAVO_KRB_HOST_FQDN_KEY = "KrbHostFQDN";
constexpr const char* DRAVO_CONNECTIONTEST_TIMEOUT_KEY = "ConnectionTestTimeout";
// Seconds that bound the whole connect when the application sets no SQL_ATTR_LOGIN_TIMEOUT: the
// only way to bound a connect from a connection string or a data source (isql has no other).
constexpr const char* DRAVO_LOGIN_TIMEOUT_KEY = "LoginTimeout";
constexpr const char* DRAVO_TSASLTRANSPORT_BUF_SIZE_KEY = "TSaslTransportBufSize";
constexpr const char* DRAVO_APPLY_SSP_WITH_QUERIES_KEY = "ApplySSPWithQueries";
constexpr const char* DRAVO_HTTP_PATH_KEY = "HTTPPath";
constexpr const char* DRAVO_TRUSTED_CERTS_KEY = "TrustedCerts";
constexpr const char* DRAVO_UID_KEY = "UID";
constexpr const char* DRAVO_PWD_KEY = "PWD";
constexpr const char* DRAVO_DELEGATION_UID_KEY = "DelegationUID";
constexpr const char* DRAVO_ZEVO_SYS_TABLE_ROW_LIMIT_KEY = "SysTblRowLimit";
constexpr const char* DRAVO_CA_ISSUED_CERT_NAMES_MISMATCH_KEY = "CAIssuedCertNamesMismatch";
constexpr const char* DRAVO_ALLOW_SELF_SIGNED_SERVER_CERT_KEY = "AllowSelfSignedServerCert";
constexpr const char* DRAVO_ASYNC_EXEC_POLL_INTERVAL_KEY = "AsyncExecPollInterval";
constexpr const char* DRAVO_FORCE_SYNCHRONOUS_EXEC_KEY = "ForceSynchronousExec";
constexpr const char* DRAVO_ENABLE_ASYNC_EXEC_KEY = "EnableAsyncExec";
constexpr const char* DRAVO_WEBHDFS_HOST_KEY = "WebHDFSHost";
constexpr const char* DRAVO_WEBHDFS_PORT_KEY = "WebHDFSPort";
constexpr const char* DRAVO_HDFS_TEMP_TABLE_DIR_KEY = "HDFSTempTableDir";
constexpr const char* DRAVO_HDFS_USER_KEY = "HDFSUser";
constexpr const char* DRAVO_TEMP_TABLE_TTL_KEY = "TempTableTTL";
constexpr const char* DRAVO_DRIVER_CONFIG_TAKE_PRECEDENCE_KEY = "DriverConfigTakePrecedence";
// The word sent as user name (when none is given) and as password for AuthMech 2; a setting so
// that a server which refuses the default word can still be reached.
constexpr const char* DRAVO_SASL_PLAIN_DEFAULT_UIDPWD_KEY = "PlainAuthPlaceholder";
constexpr const char* DRAVO_PWD_ALIAS_KEY = "Password";

// Prefix of the server-side property keys.
constexpr const char* SSP_PREFIX = "SSP_";

constexpr const char* DRAVO_SASL_PLAIN_DEFAULT_UIDPWD = "anonymous";
constexpr const char* DRAVO_DEFAULT_HOSTED_ZEVO_HTTP_PATH = "/";
constexpr const char* DRAVO_DEFAULT_HOSTED_ZEVO_SERVICE_HTTP_PATH = "/zevo2";
constexpr const char* ENABLED_STR = "enabled";
constexpr const char* DISABLED_STR = "disabled";
constexpr const char* ZEVO_TEMP_TABLE_PREFIX = "korvatemp_";
constexpr const char* TEMP_TABLE_NAME_DELIMITER = "_";
constexpr const char* HDFS_PATH_SEPARATOR = "/";
constexpr const char* HDFS_TIMESTAMP_FILE_SUFFIX = "timestamp";
// The escape character and NULL marker of temporary tables' data files, as their CREATE TABLE declares them.
constexpr char TEMP_TABLE_ESCAPE_CHAR = '\\';
constexpr const char* TEMP_TABLE_NULL_MARKER = "\\N";

constexpr const char* ZEVO_TYPE_NAME_TIMESTAMP = "TIMESTAMP";
constexpr const char* ZEVO_TYPE_NAME_BINARY = "BINARY";
constexpr const char* ZEVO_TYPE_NAME_DECIMAL = "DECIMAL";
constexpr const char* ZEVO_TYPE_NAME_STRING = "STRING";
constexpr const char* ZEVO_TYPE_NAME_BOOLEAN = "BOOLEAN";
constexpr const char* ZEVO_TYPE_NAME_TINYINT = "TINYINT";
constexpr const char* ZEVO_TYPE_NAME_SMALLINT = "SMALLINT";
constexpr const char* ZEVO_TYPE_NAME_INT = "INT";
constexpr const char* ZEVO_TYPE_NAME_BIGINT = "BIGINT";
constexpr const char* ZEVO_TYPE_NAME_FLOAT = "FLOAT";
constexpr const char* ZEVO_TYPE_NAME_DOUBLE = "DOUBLE";

// The settings of one connection; text fields are UTF-8. A member that a connection key fills
// starts at the default of the key's row (DravoSettings.cpp), which the constructor gives it.
struct DravoSettings
{
    DravoSettings();

    std::map<std::string, std::string> m_serverSideProperties;
    std::set<std::string> m_zevoTypeNames;
    std::string m_host;
    std::string m_schema;
    std::string m_zevoDistributionVendor = "UNKNOWN";
    std::string m_krbRealm;
    std::string m_krbServiceName;
    std::string m_uid;
    std::string m_pwd;
    // AuthMech 2: the word sent as user name when none is given, and as password.
    std::string m_plainAuthPlaceholder;
    std::string m_delegationUid;
    std::string m_basicCredentials;
    std::string m_krbHostFqdn;
    std::string m_trustedCerts;
    // TrustedCerts was not given: the file beside the library when it exists, else the system's
    // trust store.
    bool m_trustedCertsDefault = false;
    std::string m_httpPath;
    std::string m_hdfsTempTableDir;
    std::string m_encodedHdfsTempTableDir;
    std::string m_hdfsUser;
    std::string m_sessionId;
    std::string m_tableRowTerminator = "\n";
    std::string m_tableFieldDelimiter = "\t";
    std::string m_webHdfsHost;
    std::string m_hdfsTimestampFilePath;
    korva_int32 m_defaultStringColumnLength = 0;
    korva_int32 m_binaryColumnLength = 0;
    korva_int32 m_rowsFetchedPerBlock = 0;
    // ConnectionTestTimeout until the connection test is done; the connect then sets it to 0.
    // Read it through NewSocketTimeoutSeconds (below).
    korva_int32 m_connectionTestTimeout = 0;
    // The LoginTimeout key's seconds (0 for none). The connect's login time-out, which the
    // application's SQL_ATTR_LOGIN_TIMEOUT overrides, is the connect's state (DravoConnectDeadline).
    korva_uint32 m_loginTimeout = 0;
    korva_uint32 m_tSaslTransportBufSize = 0;
    korva_int32 m_decimalColumnScale = 0;
    korva_uint32 m_sysTblRowLimit = 0;
    korva_uint32 m_asyncExecPollInterval = 0;
    korva_uint32 m_tempTableTtl = 0;
    DravoServerType m_zevoServerType = DravoServerType::ZEVO_SERVER_1;
    korva_uint16 m_webHdfsPort = 0;
    korva_uint16 m_port = 0;
    bool m_fastSqlPrepare = false;
    bool m_useNativeQuery = false;
    bool m_fixUnquotedDefaultSchemaName = false;
    bool m_applySspWithQueries = false;
    bool m_caIssuedCertNamesMismatch = false;
    bool m_allowSelfSignedServerCert = false;
    bool m_selfSignedCertSeen = false;
    bool m_tempTablesEnabled = false;
    bool m_asyncExecEnabled = false;
    // EnableAsyncExec and ForceSynchronousExec as given; the connect decides m_asyncExecEnabled
    // and m_asyncStartAtPrepare from them and the server's version.
    bool m_enableAsyncExec = false;
    bool m_forceSynchronousExec = false;
    // The query SQLPrepare sends on the native road is started asynchronously (the server can run
    // it so, and ForceSynchronousExec does not forbid it), even with m_asyncExecEnabled off.
    bool m_asyncStartAtPrepare = false;
    bool m_driverConfigTakePrecedence = false;
    DravoAuthMech m_authMech = DravoAuthMech::NO_AUTHENTICATION;
};

// The send and receive time-out in seconds (0 or less: none) of a socket built now. The connect
// sets m_connectionTestTimeout to 0 once its connection test (and the read of the server's
// settings) is done, so this is ConnectionTestTimeout for the sockets of the connection test and
// none for every socket built later: statements' clients, reconnections, tidy-ups. The bounds the
// connect derives from the connection test's time-out for its own steps are read from the
// connect's state (DravoConnectDeadline::GetConnectionTestSeconds), which keeps the key's value
// for the whole connect.
inline korva_int32 NewSocketTimeoutSeconds(const DravoSettings& in_settings)
{
    return in_settings.m_connectionTestTimeout;
}

// The kinds of value a key takes, as docs/connection-keys.md names them: text; integer; port;
// flag (1 on, 0 off).
enum class DravoKeyType
{
    TEXT,
    INTEGER,
    PORT,
    FLAG
};

// A condition on the settings read so far (the server type and AuthMech come before the keys
// that depend on them).
using DravoKeyCondition = bool (*)(const DravoSettings&);

// The member a key fills; its type is how the key's text is read (an enumeration as its number).
using DravoSettingsMember =
    std::variant<std::string DravoSettings::*, korva_int32 DravoSettings::*, korva_uint32 DravoSettings::*,
                 korva_uint16 DravoSettings::*, bool DravoSettings::*, DravoServerType DravoSettings::*,
                 DravoAuthMech DravoSettings::*>;

// One connection key: reading it, checking its range, SQLBrowseConnect's list, the connection log
// and what docs/connection-keys.md says of it all go by its row.
struct DravoConnectionKey
{
    const char* m_name = nullptr;
    // Other names of the key, tried in order after it.
    std::vector<std::string> m_aliases = {};
    DravoKeyType m_type = DravoKeyType::TEXT;
    DravoSettingsMember m_member = {};
    // The member's value while the key is absent, as written in a connection string; nullptr for
    // none (an empty text, 0).
    const char* m_default = nullptr;
    // The default is this member's value, read before.
    std::string DravoSettings::*m_defaultFrom = nullptr;
    // A number outside [m_min, m_max] is not taken: the member keeps its default.
    long long m_min = 0;
    long long m_max = 0;
    // What the key takes, in the warning (01S00) on a value it refuses; nullptr: refused silently.
    const char* m_takes = nullptr;
    // When the key is read (nullptr: always) and when it must be given (nullptr: never).
    DravoKeyCondition m_readWhen = nullptr;
    DravoKeyCondition m_requiredWhen = nullptr;
    // When SQLBrowseConnect lists it (nullptr: never). A required key that an alias gives is listed
    // as optional, and so is one the driver-wide file gives, except when m_browseOwnNameWhen holds.
    DravoKeyCondition m_browseWhen = nullptr;
    DravoKeyCondition m_browseOwnNameWhen = nullptr;
    // The value never reaches a log, under the key's name or an alias.
    bool m_secret = false;
    // The label of its line in the connection log (nullptr: no line) and when the line is written
    // (nullptr: never).
    const char* m_logLabel = nullptr;
    DravoKeyCondition m_logWhen = nullptr;
    // Written after the value, and instead of the value and unit when it is 0.
    const char* m_logUnit = "";
    const char* m_logZero = nullptr;
    // Names the log shows instead of the numbers m_logNamesFrom and up.
    std::span<const char* const> m_logNames = {};
    korva_uint32 m_logNamesFrom = 0;
};

// Every connection key, in the order the keys are read and logged.
const std::vector<DravoConnectionKey>& GetConnectionKeys();

// The row of a key or of one of its aliases, without regard to case; nullptr for another key.
const DravoConnectionKey* FindConnectionKey(const std::string& in_name);

// Whether a connection reads the key (or it belongs to the ODBC layer, the driver manager's data
// source sections or the driver-wide file): an unknown key is logged, never refused.
bool IsKnownConnectionKey(const std::string& in_key);

// The aliases of a key, tried in order.
const std::vector<std::string>* GetConnectionKeyAliases(const std::string& in_key);

// Keys whose values are secrets and never reach a log: the passwords, the server-side properties
// (often storage credentials) and the user the session acts for.
bool IsSecretConnectionKey(const std::string& in_key);

// Reads every key its row's condition asks for from the connection settings and the driver-wide
// file (in the order DriverConfigTakePrecedence gives), then what follows from them; throws for a
// required key that is missing and for a port that is not one.
void ReadConnectionKeys(const DSI::DSIConnSettingRequestMap& in_map, DravoSettings& io_settings);

// Reads one key again, when its row's condition holds now.
void ReadConnectionKey(const char* in_name, const DSI::DSIConnSettingRequestMap& in_map,
                       DravoSettings& io_settings);

// The AuthMech the keys ask for, whatever the server type (ZevoServer1 reads none); the one
// in_settings holds when none is given or the value is not one.
DravoAuthMech ReadAskedAuthMech(const DSI::DSIConnSettingRequestMap& in_map,
                                const DravoSettings& in_settings);

// Logs and posts 01S00 for each value that its key does not take, naming the key, the value
// given, what it takes and the value used.
void WarnOfRefusedConnectionKeys(const DSI::DSIConnSettingRequestMap& in_map,
                                 const DravoSettings& in_settings, Support::ILogger& in_log,
                                 Support::IWarningListener* in_listener);

// SQLBrowseConnect's list for the server type and AuthMech given: each key to ask for, and
// whether it is required.
std::vector<std::pair<const char*, bool>> BrowseConnectionKeys(const DSI::DSIConnSettingRequestMap& in_map,
                                                               bool in_driverConfigFirst);

// The connection log's lines of the settings, secrets masked; the server's vendor and version
// (in_serverVersion) follow its address.
void LogConnectionKeys(const DravoSettings& in_settings, const std::string& in_serverVersion,
                       Support::ILogger& in_log);

// At DEBUG and TRACE: the settings given and the ones still asked for, secrets masked.
void LogConnectionSettingMaps(const DSI::DSIConnSettingRequestMap& in_map,
                              const DSI::DSIConnSettingResponseMap& in_response, Support::ILogger& in_log);
} // namespace Dravo
} // namespace Korva

#endif
