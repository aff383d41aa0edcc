#include "zevo/Settings/DravoSettings.h"

#include "dsi/Diagnostics/DSIExceptionUtilities.h"
#include "support/ConnectionSetting.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/IWarningListener.h"
#include "support/NumberConverter.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <strings.h>
#include <type_traits>
#include <variant>

namespace Korva
{
namespace Dravo
{
using DSI::DSIConnSettingRequestMap;
using DSI::DSIConnSettingResponseMap;
using Support::korva_wstring;

namespace
{
const char* const NS = "Korva::Dravo";
// The lines are the connect's, under the connection's name.
const char* const CLS = "DravoConnection";
const char* const PASSWORD_MASK = "****";
constexpr long long INT32_LIMIT = std::numeric_limits<korva_int32>::max();

// When a key is read, asked for or logged, by the server type and AuthMech read before it.
bool Always(const DravoSettings&)
{
    return true;
}

// SASL PLAIN with a password, whose PWD SQLBrowseConnect asks for under that name.
bool UsesSaslPassword(const DravoSettings& in_settings)
{
    return UsesSasl(in_settings) && UsesPassword(in_settings);
}

// The HTTP mechanisms without credentials; the others log the user name instead.
bool UsesHttpWithoutCredentials(const DravoSettings& in_settings)
{
    return UsesHttp(in_settings) && !UsesBasicCredentials(in_settings);
}

// Known only once the connect has learnt the server's version.
bool PollsStatements(const DravoSettings& in_settings)
{
    return in_settings.m_asyncStartAtPrepare;
}

const std::vector<DravoConnectionKey>& Rows()
{
    using T = DravoKeyType;
    using S = DravoSettings;
    const char* const seconds = "seconds from 0, 0 for no time-out";
    // In the order of reading: DriverConfigTakePrecedence decides the order of the sources for the
    // keys after it, the server type and AuthMech decide which keys after them are read. The order
    // is also the connection log's.
    static const std::vector<DravoConnectionKey> s_rows = {
        {.m_name = DRAVO_DRIVER_CONFIG_TAKE_PRECEDENCE_KEY,
         .m_type = T::FLAG,
         .m_member = &S::m_driverConfigTakePrecedence,
         .m_default = "0",
         .m_min = 0,
         .m_max = 1,
         .m_takes = "0 or 1",
         .m_browseWhen = Always},
        {.m_name = DRAVO_HOST_KEY,
         .m_member = &S::m_host,
         .m_requiredWhen = Always,
         .m_browseWhen = Always,
         .m_logLabel = "Host",
         .m_logWhen = Always},
        {.m_name = DRAVO_PORT_KEY,
         .m_type = T::PORT,
         .m_member = &S::m_port,
         .m_requiredWhen = Always,
         .m_browseWhen = Always,
         .m_logLabel = "Port",
         .m_logWhen = Always},
        {.m_name = DRAVO_DATABASE_KEY,
         .m_member = &S::m_schema,
         .m_default = "default",
         .m_browseWhen = Always,
         .m_logLabel = "Schema",
         .m_logWhen = Always},
        // A column size below 1 is no size: SQLDescribeCol would answer it as a huge unsigned one.
        {.m_name = DRAVO_DEFAULT_STRING_COLUMN_LENGTH_KEY,
         .m_type = T::INTEGER,
         .m_member = &S::m_defaultStringColumnLength,
         .m_default = "255",
         .m_min = 1,
         .m_max = INT32_LIMIT,
         .m_takes = "a number of characters from 1",
         .m_browseWhen = Always,
         .m_logLabel = "Default string column length",
         .m_logWhen = Always},
        // A negative scale describes no column an application can read (the values above 38 are
        // capped where the scale is used).
        {.m_name = DRAVO_DECIMAL_COLUMN_SCALE_KEY,
         .m_type = T::INTEGER,
         .m_member = &S::m_decimalColumnScale,
         .m_default = "10",
         .m_min = 0,
         .m_max = INT32_LIMIT,
         .m_takes = "a number of places from 0",
         .m_browseWhen = Always,
         .m_logLabel = "Decimal column scale",
         .m_logWhen = Always},
        // A value below 1 means the default.
        {.m_name = DRAVO_BINARY_COLUMN_LENGTH_KEY,
         .m_type = T::INTEGER,
         .m_member = &S::m_binaryColumnLength,
         .m_default = "32767",
         .m_min = 1,
         .m_max = INT32_LIMIT,
         .m_browseWhen = Always,
         .m_logLabel = "Binary column length",
         .m_logWhen = Always},
        // Fewer than one row a block would end every result at once.
        {.m_name = DRAVO_ROWS_FETCHED_PER_BLOCK_KEY,
         .m_type = T::INTEGER,
         .m_member = &S::m_rowsFetchedPerBlock,
         .m_default = "10000",
         .m_min = 1,
         .m_max = INT32_LIMIT,
         .m_takes = "a number of rows from 1",
         .m_browseWhen = Always,
         .m_logLabel = "Number of rows per result set fetch block",
         .m_logWhen = Always},
        {.m_name = DRAVO_USE_NATIVE_QUERY_KEY,
         .m_type = T::FLAG,
         .m_member = &S::m_useNativeQuery,
         .m_default = "0",
         .m_min = 0,
         .m_max = 1,
         .m_takes = "0 or 1",
         .m_logLabel = "Native Query",
         .m_logWhen = Always},
        {.m_name = DRAVO_FAST_SQL_PREPARE_KEY,
         .m_type = T::FLAG,
         .m_member = &S::m_fastSqlPrepare,
         .m_default = "0",
         .m_min = 0,
         .m_max = 1,
         .m_takes = "0 or 1",
         .m_browseWhen = Always,
         .m_logLabel = "Fast SQLPrepare",
         .m_logWhen = Always},
        {.m_name = DRAVO_FIX_UNQUOTED_DEFAULT_SCHEMA_NAME_KEY,
         .m_type = T::FLAG,
         .m_member = &S::m_fixUnquotedDefaultSchemaName,
         .m_default = "1",
         .m_min = 0,
         .m_max = 1,
         .m_takes = "0 or 1",
         .m_logLabel = "Fix unquoted default schema name",
         .m_logWhen = Always},
        {.m_name = DRAVO_ZEVO_SERVER_TYPE_KEY,
         .m_type = T::INTEGER,
         .m_member = &S::m_zevoServerType,
         .m_default = "1",
         .m_min = 1,
         .m_max = DRAVO_SERVER_TYPE_COUNT,
         .m_takes = "1 or 2",
         .m_browseWhen = Always,
         .m_logLabel = "Zevo Server Type",
         .m_logWhen = Always,
         .m_logNames = DRAVO_ZEVO_SERVER_TYPE_NAMES,
         .m_logNamesFrom = 1},
        // ZevoServer1 takes no authentication.
        {.m_name = DRAVO_AUTHMECH_KEY,
         .m_aliases = {"ZS2AuthMech"},
         .m_type = T::INTEGER,
         .m_member = &S::m_authMech,
         .m_default = "0",
         .m_min = 0,
         .m_max = DRAVO_AUTH_MECH_COUNT - 1,
         .m_takes = DRAVO_AUTH_MECH_RANGE_TEXT,
         .m_readWhen = OnZevoServer2,
         .m_browseWhen = Always,
         .m_logLabel = "Authentication Mechanism",
         .m_logWhen = Always,
         .m_logNames = DRAVO_AUTH_MECH_DISPLAY_NAMES},
        {.m_name = DRAVO_KRB_REALM_KEY,
         .m_aliases = {"ZS2KrbRealm"},
         .m_member = &S::m_krbRealm,
         .m_readWhen = UsesKerberos,
         .m_browseWhen = UsesKerberos,
         .m_logLabel = "Realm",
         .m_logWhen = UsesKerberos},
        {.m_name = DRAVO_KRB_HOST_FQDN_KEY,
         .m_aliases = {"ZS2HostFQDN"},
         .m_member = &S::m_krbHostFqdn,
         .m_readWhen = UsesKerberos,
         .m_requiredWhen = UsesKerberos,
         .m_browseWhen = UsesKerberos,
         .m_logLabel = "Host FQDN",
         .m_logWhen = UsesKerberos},
        {.m_name = DRAVO_KRB_SERVICE_KEY,
         .m_aliases = {"ZS2KrbServiceName"},
         .m_member = &S::m_krbServiceName,
         .m_readWhen = UsesKerberos,
         .m_requiredWhen = UsesKerberos,
         .m_browseWhen = UsesKerberos,
         .m_logLabel = "Service name",
         .m_logWhen = UsesKerberos},
        // A setting so that a server which refuses the default word can still be reached.
        {.m_name = DRAVO_SASL_PLAIN_DEFAULT_UIDPWD_KEY,
         .m_member = &S::m_plainAuthPlaceholder,
         .m_default = DRAVO_SASL_PLAIN_DEFAULT_UIDPWD,
         .m_readWhen = UsesPlaceholderWord,
         .m_secret = true},
        {.m_name = DRAVO_UID_KEY,
         .m_aliases = {"User ID", "UserName"},
         .m_member = &S::m_uid,
         .m_readWhen = UsesUserName,
         .m_requiredWhen = UsesPassword,
         .m_browseWhen = UsesUserName,
         .m_logLabel = "User name",
         .m_logWhen = UsesUserName},
        {.m_name = DRAVO_PWD_KEY,
         .m_aliases = {DRAVO_PWD_ALIAS_KEY},
         .m_member = &S::m_pwd,
         .m_readWhen = UsesPassword,
         .m_requiredWhen = UsesPassword,
         .m_browseWhen = UsesPassword,
         .m_browseOwnNameWhen = UsesSaslPassword,
         .m_secret = true},
        {.m_name = DRAVO_HTTP_PATH_KEY,
         .m_member = &S::m_httpPath,
         .m_readWhen = UsesHttp,
         .m_browseWhen = UsesHttp,
         .m_logLabel = "HTTP path",
         .m_logWhen = UsesHttpWithoutCredentials},
        {.m_name = DRAVO_TRUSTED_CERTS_KEY,
         .m_member = &S::m_trustedCerts,
         .m_readWhen = UsesTls,
         .m_browseWhen = UsesTls,
         .m_logLabel = "Trusted certs",
         .m_logWhen = UsesTls},
        {.m_name = DRAVO_CA_ISSUED_CERT_NAMES_MISMATCH_KEY,
         .m_type = T::FLAG,
         .m_member = &S::m_caIssuedCertNamesMismatch,
         .m_default = "0",
         .m_min = 0,
         .m_max = 1,
         .m_takes = "0 or 1",
         .m_readWhen = UsesTls},
        {.m_name = DRAVO_ALLOW_SELF_SIGNED_SERVER_CERT_KEY,
         .m_type = T::FLAG,
         .m_member = &S::m_allowSelfSignedServerCert,
         .m_default = "0",
         .m_min = 0,
         .m_max = 1,
         .m_takes = "0 or 1",
         .m_readWhen = UsesTls},
        {.m_name = DRAVO_CONNECTIONTEST_TIMEOUT_KEY,
         .m_type = T::INTEGER,
         .m_member = &S::m_connectionTestTimeout,
         .m_default = "30",
         .m_min = 0,
         .m_max = INT32_LIMIT,
         .m_takes = seconds,
         .m_browseWhen = Always,
         .m_logLabel = "Connection Test Timeout",
         .m_logWhen = Always,
         .m_logUnit = " seconds",
         .m_logZero = "No Timeout"},
        // Bounds the whole connect when the application sets no SQL_ATTR_LOGIN_TIMEOUT.
        {.m_name = DRAVO_LOGIN_TIMEOUT_KEY,
         .m_type = T::INTEGER,
         .m_member = &S::m_loginTimeout,
         .m_default = "0",
         .m_min = 0,
         .m_max = INT32_LIMIT,
         .m_takes = seconds},
        {.m_name = DRAVO_TSASLTRANSPORT_BUF_SIZE_KEY,
         .m_type = T::INTEGER,
         .m_member = &S::m_tSaslTransportBufSize,
         .m_default = "2048"},
        {.m_name = DRAVO_ZEVO_SYS_TABLE_ROW_LIMIT_KEY,
         .m_type = T::INTEGER,
         .m_member = &S::m_sysTblRowLimit,
         .m_default = "2048",
         .m_browseWhen = Always,
         .m_logLabel = "System environment table row limit",
         .m_logWhen = Always},
        {.m_name = DRAVO_APPLY_SSP_WITH_QUERIES_KEY,
         .m_type = T::FLAG,
         .m_member = &S::m_applySspWithQueries,
         .m_default = "1",
         .m_min = 0,
         .m_max = 1,
         .m_takes = "0 or 1",
         .m_browseWhen = Always},
        {.m_name = DRAVO_ENABLE_ASYNC_EXEC_KEY,
         .m_type = T::FLAG,
         .m_member = &S::m_enableAsyncExec,
         .m_default = "0",
         .m_readWhen = OnZevoServer2},
        {.m_name = DRAVO_FORCE_SYNCHRONOUS_EXEC_KEY,
         .m_type = T::FLAG,
         .m_member = &S::m_forceSynchronousExec,
         .m_default = "0",
         .m_readWhen = OnZevoServer2,
         .m_browseWhen = OnZevoServer2},
        {.m_name = DRAVO_ASYNC_EXEC_POLL_INTERVAL_KEY,
         .m_type = T::INTEGER,
         .m_member = &S::m_asyncExecPollInterval,
         .m_default = "100",
         .m_readWhen = PollsStatements,
         .m_browseWhen = OnZevoServer2,
         .m_logLabel = "Async exec poll interval",
         .m_logWhen = Always,
         .m_logUnit = " milliseconds"},
        {.m_name = DRAVO_WEBHDFS_HOST_KEY,
         .m_member = &S::m_webHdfsHost,
         .m_defaultFrom = &S::m_host,
         .m_readWhen = UsesTemporaryTables,
         .m_browseWhen = Always,
         .m_logLabel = "WebHDFS Host",
         .m_logWhen = Always},
        // Port 0 is no port a name node listens on.
        {.m_name = DRAVO_WEBHDFS_PORT_KEY,
         .m_type = T::PORT,
         .m_member = &S::m_webHdfsPort,
         .m_default = "50070",
         .m_min = 1,
         .m_max = 65535,
         .m_takes = "a port from 1 to 65535",
         .m_readWhen = UsesTemporaryTables,
         .m_browseWhen = Always,
         .m_logLabel = "WebHDFS Port",
         .m_logWhen = Always},
        {.m_name = DRAVO_HDFS_TEMP_TABLE_DIR_KEY,
         .m_member = &S::m_hdfsTempTableDir,
         .m_default = "/tmp/korva",
         .m_readWhen = UsesTemporaryTables,
         .m_browseWhen = Always,
         .m_logLabel = "HDFS temp table dir",
         .m_logWhen = Always},
        {.m_name = DRAVO_HDFS_USER_KEY,
         .m_member = &S::m_hdfsUser,
         .m_default = "hdfs",
         .m_readWhen = UsesTemporaryTables,
         .m_browseWhen = Always,
         .m_logLabel = "HDFS user name",
         .m_logWhen = Always},
        {.m_name = DRAVO_TEMP_TABLE_TTL_KEY,
         .m_type = T::INTEGER,
         .m_member = &S::m_tempTableTtl,
         .m_default = "10",
         .m_readWhen = UsesTemporaryTables,
         .m_browseWhen = Always},
        {.m_name = DRAVO_DELEGATION_UID_KEY,
         .m_member = &S::m_delegationUid,
         .m_readWhen = OnZevoServer2,
         .m_browseWhen = OnZevoServer2,
         .m_secret = true,
         .m_logLabel = "Delegation UID",
         .m_logWhen = OnZevoServer2},
    };
    return s_rows;
}

// Keys a connection takes that fill no setting.
const char* const OTHER_KEYS[] = {
    // Read by the ODBC layer and the connection's locale.
    "DSN", "DRIVER", "FILEDSN", "SAVEFILE", "LOCALE",
    // Written by driver managers and their tools into data source sections.
    "Description", "Trace", "TraceFile", "Threading", "Setup", "UsageCount", "FileUsage", "CPTimeout",
    "CPTimeToLive", "CPReuse", "DontDLClose", "DisableGetFunctions", "IconvEncoding",
    // Driver-wide settings, which a data source section may carry too.
    "LogLevel", "LogPath", "LogNamespace", "ErrorMessagesPath", "DriverManagerEncoding", "ODBCInstLib",
    "AnsiEncoding", "TraceToStdErr", "DriverLocale", "SwapFilePath"};

bool IsServerSidePropertyKey(const std::string& in_key)
{
    const size_t length = std::char_traits<char>::length(SSP_PREFIX);
    return in_key.size() > length && strncasecmp(in_key.c_str(), SSP_PREFIX, length) == 0;
}

bool GetDriverWideSettingAsUtf8(const DravoConnectionKey& in_key, std::string& out_value)
{
    if (DravoUtils::ReadDriverConfigurationUTF8(korva_wstring(in_key.m_name), out_value))
    {
        return true;
    }
    for (const std::string& alias : in_key.m_aliases)
    {
        if (DravoUtils::ReadDriverConfigurationUTF8(korva_wstring(alias), out_value))
        {
            return true;
        }
    }
    return false;
}

bool FindInRequest(const std::string& in_key, const DSIConnSettingRequestMap& in_map, std::string& out_value)
{
    DSIConnSettingRequestMap::const_iterator it = in_map.find(korva_wstring(in_key));
    if (it == in_map.end())
    {
        return false;
    }
    out_value = it->second.GetWStringValue().GetAsUTF8();
    return true;
}

bool GetConnectionWideSettingAsUtf8(const DravoConnectionKey& in_key, const DSIConnSettingRequestMap& in_map,
                                    std::string& out_value)
{
    if (FindInRequest(in_key.m_name, in_map, out_value))
    {
        return true;
    }
    for (const std::string& alias : in_key.m_aliases)
    {
        if (FindInRequest(alias, in_map, out_value))
        {
            return true;
        }
    }
    return false;
}

// The text of a key from the first source that has it (or one of its aliases).
bool ReadText(const DravoConnectionKey& in_key, const DSIConnSettingRequestMap& in_map,
              std::string& out_value, bool in_driverConfigFirst)
{
    if (in_driverConfigFirst)
    {
        return GetDriverWideSettingAsUtf8(in_key, out_value) ||
               GetConnectionWideSettingAsUtf8(in_key, in_map, out_value);
    }
    return GetConnectionWideSettingAsUtf8(in_key, in_map, out_value) ||
           GetDriverWideSettingAsUtf8(in_key, out_value);
}

// The number type a member is read and written as: an enumeration's underlying type.
template <typename T>
using NumberOf =
    typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

// The whole text as a number of the type; nothing when it is not one.
template <typename T> std::optional<T> ParseNumber(const std::string& in_text)
{
    try
    {
        if constexpr (std::is_same_v<T, korva_int32>)
        {
            return Support::NumberConverter::ConvertStringToInt32(in_text, true);
        }
        else if constexpr (std::is_same_v<T, korva_uint32>)
        {
            return Support::NumberConverter::ConvertStringToUInt32(in_text, true);
        }
        else
        {
            static_assert(std::is_same_v<T, korva_uint16>, "a key's member is text, a flag or a number");
            return Support::NumberConverter::ConvertStringToUInt16(in_text, true);
        }
    }
    catch (const Support::ErrorException&)
    {
        return std::nullopt;
    }
}

// Puts the text into the member as its type reads it: a number only when it is one within the
// row's range, a flag only on 0 and 1; otherwise the member keeps its value and the answer is false.
bool Assign(const DravoConnectionKey& in_key, const std::string& in_text, DravoSettings& io_settings)
{
    return std::visit(
        [&](auto in_member) -> bool
        {
            using Value = std::remove_reference_t<decltype(io_settings.*in_member)>;
            if constexpr (std::is_same_v<Value, std::string>)
            {
                io_settings.*in_member = in_text;
                return true;
            }
            else if constexpr (std::is_same_v<Value, bool>)
            {
                const std::optional<korva_int32> flag = ParseNumber<korva_int32>(in_text);
                if (!flag || *flag < 0 || *flag > 1)
                {
                    return false;
                }
                io_settings.*in_member = (*flag == 1);
                return true;
            }
            else
            {
                const std::optional<NumberOf<Value>> value = ParseNumber<NumberOf<Value>>(in_text);
                const bool hasRange = in_key.m_min != 0 || in_key.m_max != 0;
                if (!value || (hasRange && (static_cast<long long>(*value) < in_key.m_min ||
                                            static_cast<long long>(*value) > in_key.m_max)))
                {
                    return false;
                }
                io_settings.*in_member = static_cast<Value>(*value);
                return true;
            }
        },
        in_key.m_member);
}

void ReadKey(const DravoConnectionKey& in_key, const DSIConnSettingRequestMap& in_map,
             DravoSettings& io_settings)
{
    if (in_key.m_defaultFrom != nullptr)
    {
        io_settings.*std::get<std::string DravoSettings::*>(in_key.m_member) =
            io_settings.*in_key.m_defaultFrom;
    }
    std::string text;
    if (!ReadText(in_key, in_map, text, io_settings.m_driverConfigTakePrecedence))
    {
        if (in_key.m_requiredWhen != nullptr && in_key.m_requiredWhen(io_settings))
        {
            DSI::DSIExceptionUtilities::DSIThrowRequiredSettingNotFoundException(
                korva_wstring(in_key.m_name));
        }
        return;
    }
    const bool isAssigned = Assign(in_key, text, io_settings);
    if (in_key.m_type == DravoKeyType::PORT && in_key.m_requiredWhen != nullptr &&
        in_key.m_requiredWhen(io_settings) &&
        (!isAssigned || io_settings.*std::get<korva_uint16 DravoSettings::*>(in_key.m_member) == 0))
    {
        // A port given but not one (0 is none either): the same state as a missing port, with the
        // value shown.
        throw Support::ErrorException(Support::DIAG_28000, DRAVO_COMPONENT_ID,
                                      korva_wstring("InvalidPortSetting"),
                                      {korva_wstring(in_key.m_name), korva_wstring(text)}, -1, -1);
    }
}

void ExtractServerSideProperty(const korva_wstring& in_key, const korva_wstring& in_value,
                               std::map<std::string, std::string>& io_properties)
{
    korva_wstring key = in_key;
    key.LTrim();
    key.ToLower();
    const std::string name = key.GetAsUTF8();
    if (name.size() <= 4 || name.compare(0, 4, "ssp_") != 0)
    {
        return;
    }
    io_properties[name.substr(4)] = in_value.GetAsUTF8();
}

// Every "SSP_" setting of both sources, the preferred source last, so that it wins.
void ExtractServerSideProperties(const DSIConnSettingRequestMap& in_map, DravoSettings& io_settings)
{
    std::map<std::string, std::string>& properties = io_settings.m_serverSideProperties;
    const Support::ConfigurationMap& driverWide = DravoUtils::GetDriverConfigurations();
    auto extractConnectionWide = [&]()
    {
        for (const auto& entry : in_map)
        {
            ExtractServerSideProperty(entry.first, entry.second.GetWStringValue(), properties);
        }
    };
    auto extractDriverWide = [&]()
    {
        for (const auto& entry : driverWide)
        {
            ExtractServerSideProperty(entry.first, entry.second.GetWStringValue(), properties);
        }
    };
    if (io_settings.m_driverConfigTakePrecedence)
    {
        extractConnectionWide();
        extractDriverWide();
    }
    else
    {
        extractDriverWide();
        extractConnectionWide();
    }
}

// What follows from the keys read: settings made of several keys, and the session's own.
void Complete(DravoSettings& io_settings)
{
    DravoSettings& s = io_settings;
    std::transform(s.m_schema.begin(), s.m_schema.end(), s.m_schema.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    s.m_decimalColumnScale = std::min<korva_int32>(s.m_decimalColumnScale, DRAVO_DECIMAL_PRECISION);

    if (UsesTemporaryTables(s))
    {
        s.m_tempTablesEnabled = true;
        std::string uuid = boost::uuids::to_string(boost::uuids::random_generator()());
        uuid.erase(std::remove(uuid.begin(), uuid.end(), '-'), uuid.end());
        s.m_sessionId = uuid;
        DravoUtils::UrlEncodeHdfsPath(s.m_hdfsTempTableDir, s.m_encodedHdfsTempTableDir);
        s.m_hdfsTimestampFilePath = s.m_encodedHdfsTempTableDir;
        DravoUtils::Concat(s.m_hdfsTimestampFilePath, ZEVO_TEMP_TABLE_PREFIX, HDFS_PATH_SEPARATOR[0]);
        s.m_hdfsTimestampFilePath += s.m_sessionId + TEMP_TABLE_NAME_DELIMITER + HDFS_TIMESTAMP_FILE_SUFFIX;
    }
    if (UsesHttp(s))
    {
        std::string path = s.m_httpPath;
        s.m_httpPath = HttpPathBaseOf(s);
        // Exactly one "/" between the prefix and the path, whichever of them brings it.
        const bool prefixEnds = !s.m_httpPath.empty() && s.m_httpPath.back() == '/';
        const bool pathStarts = !path.empty() && path.front() == '/';
        if (prefixEnds && pathStarts)
        {
            path.erase(0, 1);
        }
        else if (!path.empty() && !prefixEnds && !pathStarts)
        {
            s.m_httpPath += "/";
        }
        s.m_httpPath += path;
    }
    if (UsesPlaceholderWord(s))
    {
        if (s.m_uid.empty())
        {
            s.m_uid = s.m_plainAuthPlaceholder;
        }
        s.m_pwd = s.m_plainAuthPlaceholder;
    }
    if (UsesBasicCredentials(s))
    {
        const std::string credentials = s.m_uid + ":" + s.m_pwd;
        s.m_basicCredentials.clear();
        DravoUtils::AppendBase64(credentials.data(), credentials.size(), s.m_basicCredentials);
    }
    if (UsesTls(s))
    {
        s.m_trustedCertsDefault = s.m_trustedCerts.empty();
        if (s.m_trustedCerts.empty())
        {
            s.m_trustedCerts = DravoUtils::GetDefaultTrustedCertsPath().GetAsPlatformString();
        }
    }
}

// The member's value as the log shows it; secrets masked.
std::string LogValue(const DravoConnectionKey& in_key, const DravoSettings& in_settings)
{
    return std::visit(
        [&](auto in_member) -> std::string
        {
            const auto& value = in_settings.*in_member;
            using Value = std::remove_cv_t<std::remove_reference_t<decltype(value)>>;
            if constexpr (std::is_same_v<Value, std::string>)
            {
                if (in_key.m_secret)
                {
                    return value.empty() ? "" : PASSWORD_MASK;
                }
                return value;
            }
            else if constexpr (std::is_same_v<Value, bool>)
            {
                return value ? ENABLED_STR : DISABLED_STR;
            }
            else
            {
                const NumberOf<Value> number = static_cast<NumberOf<Value>>(value);
                if (number == 0 && in_key.m_logZero != nullptr)
                {
                    return in_key.m_logZero;
                }
                if (!in_key.m_logNames.empty())
                {
                    const long long at =
                        static_cast<long long>(number) - static_cast<long long>(in_key.m_logNamesFrom);
                    return (at >= 0 && at < static_cast<long long>(in_key.m_logNames.size()))
                               ? in_key.m_logNames[static_cast<size_t>(at)]
                               : "";
                }
                return std::to_string(number) + in_key.m_logUnit;
            }
        },
        in_key.m_member);
}
} // namespace

DravoSettings::DravoSettings()
{
    for (const DravoConnectionKey& key : Rows())
    {
        if (key.m_default != nullptr)
        {
            Assign(key, key.m_default, *this);
        }
    }
}

const std::vector<DravoConnectionKey>& GetConnectionKeys()
{
    return Rows();
}

const DravoConnectionKey* FindConnectionKey(const std::string& in_name)
{
    for (const DravoConnectionKey& key : Rows())
    {
        if (strcasecmp(key.m_name, in_name.c_str()) == 0)
        {
            return &key;
        }
        for (const std::string& alias : key.m_aliases)
        {
            if (strcasecmp(alias.c_str(), in_name.c_str()) == 0)
            {
                return &key;
            }
        }
    }
    return nullptr;
}

bool IsKnownConnectionKey(const std::string& in_key)
{
    if (IsServerSidePropertyKey(in_key) || FindConnectionKey(in_key) != nullptr)
    {
        return true;
    }
    for (const char* key : OTHER_KEYS)
    {
        if (strcasecmp(key, in_key.c_str()) == 0)
        {
            return true;
        }
    }
    return false;
}

const std::vector<std::string>* GetConnectionKeyAliases(const std::string& in_key)
{
    for (const DravoConnectionKey& key : Rows())
    {
        if (strcasecmp(key.m_name, in_key.c_str()) == 0)
        {
            return key.m_aliases.empty() ? nullptr : &key.m_aliases;
        }
    }
    return nullptr;
}

bool IsSecretConnectionKey(const std::string& in_key)
{
    if (strncasecmp(in_key.c_str(), SSP_PREFIX, std::char_traits<char>::length(SSP_PREFIX)) == 0)
    {
        return true;
    }
    const DravoConnectionKey* key = FindConnectionKey(in_key);
    return key != nullptr && key->m_secret;
}

void ReadConnectionKeys(const DSIConnSettingRequestMap& in_map, DravoSettings& io_settings)
{
    for (const DravoConnectionKey& key : Rows())
    {
        if (key.m_readWhen == nullptr || key.m_readWhen(io_settings))
        {
            ReadKey(key, in_map, io_settings);
        }
    }
    ExtractServerSideProperties(in_map, io_settings);
    Complete(io_settings);
}

void ReadConnectionKey(const char* in_name, const DSIConnSettingRequestMap& in_map,
                       DravoSettings& io_settings)
{
    const DravoConnectionKey* key = FindConnectionKey(in_name);
    if (key != nullptr && (key->m_readWhen == nullptr || key->m_readWhen(io_settings)))
    {
        ReadKey(*key, in_map, io_settings);
    }
}

DravoAuthMech ReadAskedAuthMech(const DSIConnSettingRequestMap& in_map, const DravoSettings& in_settings)
{
    DravoSettings asked;
    asked.m_driverConfigTakePrecedence = in_settings.m_driverConfigTakePrecedence;
    // A connection read before keeps what it read where the keys give none.
    asked.m_authMech = in_settings.m_authMech;
    ReadKey(*FindConnectionKey(DRAVO_AUTHMECH_KEY), in_map, asked);
    return asked.m_authMech;
}

void WarnOfRefusedConnectionKeys(const DSIConnSettingRequestMap& in_map, const DravoSettings& in_settings,
                                 Support::ILogger& in_log, Support::IWarningListener* in_listener)
{
    // A refused value was not taken: the warning names the key, the value given and the value
    // used, whether or not the key is read in this context.
    for (const DravoConnectionKey& key : Rows())
    {
        std::string text;
        if (key.m_takes == nullptr || !ReadText(key, in_map, text, in_settings.m_driverConfigTakePrecedence))
        {
            continue;
        }
        errno = 0;
        char* end = nullptr;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        const bool isNumber = !text.empty() && errno == 0 && end != nullptr && *end == '\0' &&
                              !std::isspace(static_cast<unsigned char>(text.front()));
        if (isNumber && value >= key.m_min && value <= key.m_max)
        {
            continue;
        }
        const std::string used = std::visit(
            [&](auto in_member) -> std::string
            {
                const auto& member = in_settings.*in_member;
                using Value = std::remove_cv_t<std::remove_reference_t<decltype(member)>>;
                if constexpr (std::is_same_v<Value, std::string>)
                {
                    return member;
                }
                else if constexpr (std::is_same_v<Value, bool>)
                {
                    return member ? "1" : "0";
                }
                else
                {
                    return std::to_string(static_cast<NumberOf<Value>>(member));
                }
            },
            key.m_member);
        in_log.LogWarning(NS, CLS, "Connect",
                          "The connection setting %s is '%s', which it does not take (%s); %s is used.",
                          key.m_name, text.c_str(), key.m_takes, used.c_str());
        if (in_listener != nullptr)
        {
            in_listener->PostWarning(Support::DIAG_01S00, DRAVO_COMPONENT_ID,
                                     korva_wstring("InvalidSettingValue"),
                                     {korva_wstring(key.m_name), DravoUtils::FromUTF8(text),
                                      korva_wstring(key.m_takes), DravoUtils::FromUTF8(used)},
                                     -1, -1);
        }
    }
}

std::vector<std::pair<const char*, bool>> BrowseConnectionKeys(const DSIConnSettingRequestMap& in_map,
                                                               bool in_driverConfigFirst)
{
    // The server type and AuthMech given decide what else is asked for, as reading decides what
    // it reads.
    DravoSettings given;
    given.m_driverConfigTakePrecedence = in_driverConfigFirst;
    ReadConnectionKey(DRAVO_ZEVO_SERVER_TYPE_KEY, in_map, given);
    ReadConnectionKey(DRAVO_AUTHMECH_KEY, in_map, given);
    std::vector<std::pair<const char*, bool>> keys;
    for (const DravoConnectionKey& key : Rows())
    {
        if (key.m_browseWhen == nullptr || !key.m_browseWhen(given))
        {
            continue;
        }
        bool required = key.m_requiredWhen != nullptr && key.m_requiredWhen(given);
        // A key an alias gives is there already, and so is one the driver-wide file gives unless
        // m_browseOwnNameWhen holds.
        std::string value;
        const bool isRequestOnly = key.m_browseOwnNameWhen != nullptr && key.m_browseOwnNameWhen(given);
        if (required && (isRequestOnly ? GetConnectionWideSettingAsUtf8(key, in_map, value)
                                       : ReadText(key, in_map, value, false)))
        {
            required = false;
        }
        keys.emplace_back(key.m_name, required);
    }
    return keys;
}

void LogConnectionKeys(const DravoSettings& in_settings, const std::string& in_serverVersion,
                       Support::ILogger& in_log)
{
    const char* fn = "Connect";
    for (const DravoConnectionKey& key : Rows())
    {
        if (key.m_logLabel == nullptr || key.m_logWhen == nullptr || !key.m_logWhen(in_settings))
        {
            continue;
        }
        const std::string value = LogValue(key, in_settings);
        in_log.LogInfo(NS, CLS, fn, "%s: %s", key.m_logLabel, value.c_str());
        if (std::strcmp(key.m_name, DRAVO_PORT_KEY) == 0)
        {
            // The server the address names.
            in_log.LogInfo(NS, CLS, fn, "Zevo vendor: %s", in_settings.m_zevoDistributionVendor.c_str());
            in_log.LogInfo(NS, CLS, fn, "Zevo version: %s", in_serverVersion.c_str());
        }
    }
    in_log.LogInfo(NS, CLS, fn, "Server side properties:");
    for (const auto& property : in_settings.m_serverSideProperties)
    {
        in_log.LogInfo(NS, CLS, fn, "   %s=%s", property.first.c_str(), PASSWORD_MASK);
    }
}

void LogConnectionSettingMaps(const DSIConnSettingRequestMap& in_map,
                              const DSIConnSettingResponseMap& in_response, Support::ILogger& in_log)
{
    const Support::LogLevel level = in_log.GetLogLevel();
    if (level != Support::LOG_DEBUG && level != Support::LOG_TRACE)
    {
        return;
    }
    const char* fn = "LogConnectionSettings";
    in_log.LogDebug(NS, CLS, fn, "DSIConnSettingRequestMap: ");
    for (const auto& entry : in_map)
    {
        const std::string key = entry.first.GetAsUTF8();
        const std::string value =
            IsSecretConnectionKey(key) ? PASSWORD_MASK : entry.second.GetWStringValue().GetAsUTF8();
        in_log.LogDebug(NS, CLS, fn, "%s=%s", key.c_str(), value.c_str());
    }
    in_log.LogDebug(NS, CLS, fn, "End of DSIConnSettingRequestMap.");
    in_log.LogDebug(NS, CLS, fn, "DSIConnSettingResponseMap: ");
    for (const auto& entry : in_response)
    {
        const std::string key = entry.first.GetAsUTF8();
        const std::vector<Support::Variant>& values = entry.second->GetValues();
        const std::string value =
            values.empty() ? std::string() : values.front().GetWStringValue().GetAsUTF8();
        in_log.LogDebug(NS, CLS, fn, "%s setting: %s=%s",
                        entry.second->GetStatus() == Support::SETTING_REQUIRED ? "Required" : "Optional",
                        key.c_str(), value.c_str());
    }
    in_log.LogDebug(NS, CLS, fn, "End of DSIConnSettingResponseMap.");
}
} // namespace Dravo
} // namespace Korva
