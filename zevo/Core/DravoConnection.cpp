#include "zevo/Core/DravoConnection.h"

#include "SQLEngine/SEScalarFnID.h"
#include "dsi/Diagnostics/DSILog.h"
#include "dsi/Handles/DSIPropertyUtilities.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/IWarningListener.h"
#include "support/Platform.h"
#include "support/Product/DSProductHelper.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/Settings/DravoAuthMech.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFileManager.h"

#include "support/ScopeGuard.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"

#include <sql.h>
#include <sqlext.h>

#include <atomic>

namespace Korva
{
namespace Dravo
{
using DSI::DSIConnSettingRequestMap;
using DSI::DSIConnSettingResponseMap;
using Support::AttributeData;
using Support::korva_wstring;
using Support::ScopeGuard;

std::atomic<korva_uint32> DravoConnection::s_counter(0);

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoConnection";
const char* const CONNECTION_LOG_NAME_PART = "_connection_";

struct StringProperty
{
    DSI::DSIConnPropertyKey m_key;
    const char* m_value;
};

struct NumberProperty
{
    DSI::DSIConnPropertyKey m_key;
    korva_uint32 m_value;
};

// The engine's string and numeric functions the Zevo driver leaves out of its masks (LEFT, RIGHT,
// INSERT, COT and TRUNCATE, which ZevoQL lacks, among them); it reports the others.
constexpr korva_uint32 UNREPORTED_STRING_FUNCTIONS = SQL_FN_STR_CHAR | SQL_FN_STR_INSERT | SQL_FN_STR_LEFT |
                                                     SQL_FN_STR_LOCATE_2 | SQL_FN_STR_REPLACE |
                                                     SQL_FN_STR_RIGHT | SQL_FN_STR_SOUNDEX;
constexpr korva_uint32 UNREPORTED_NUMERIC_FUNCTIONS =
    SQL_FN_NUM_ATAN2 | SQL_FN_NUM_COT | SQL_FN_NUM_MOD | SQL_FN_NUM_TRUNCATE;
// Holds the connect's state (DravoConnectDeadline) over its steps: sockets built meanwhile wait no
// longer than what is left of the login time-out; at the end the sockets that live on get the
// ordinary time-outs.
class ConnectScope
{
public:
    ConnectScope(DravoZevoClientFactory& in_factory, const DravoSettings& in_settings,
                 korva_uint32 in_attributeSeconds)
        : m_factory(in_factory)
    {
        m_factory.GetConnectDeadline().BeginConnect(in_settings, in_attributeSeconds);
    }

    ~ConnectScope() { m_factory.EndConnect(); }

    ConnectScope(const ConnectScope&) = delete;
    ConnectScope& operator=(const ConnectScope&) = delete;

    DravoConnectDeadline& Deadline() { return m_factory.GetConnectDeadline(); }

private:
    DravoZevoClientFactory& m_factory;
};

} // namespace

DravoConnection::DravoConnection(DSI::IEnvironment* in_environment)
    : DSI::DSIConnection(in_environment, true), m_log(nullptr), m_clientFactory(nullptr),
      m_hdfsFileManager(nullptr), m_tempTableManager(nullptr), m_zevoMajorVersion(0), m_zevoMinorVersion(7),
      m_isConnected(false)
{
    ScopeGuard undo([this]() { delete m_log; });
    GetLog()->LogFunctionEntrance(NS, CLS, "DravoConnection");
    SetConnectionPropertyValues();
    undo.Dismiss();
}

DravoConnection::~DravoConnection()
{
    GetLog()->LogFunctionEntrance(NS, CLS, "~DravoConnection");
    try
    {
        Disconnect();
    }
    catch (...)
    {
        // Destruction must not throw; the client already swallows its own failures.
    }
    delete m_log;
}

void DravoConnection::SetConnectionPropertyValues()
{
    using namespace DSI;
    DSIPropertyUtilities::SetReadOnly(this, false);
    DSIPropertyUtilities::SetStoredProcedureSupport(this, true);

    static const StringProperty STRINGS[] = {
        {DSI_ACCESSIBLE_PROCEDURES, "N"},
        {DSI_ACCESSIBLE_TABLES, "Y"},
        {DSI_CATALOG_NAME, "Y"},
        {DSI_CATALOG_NAME_SEPARATOR, "."},
        {DSI_COLLATION_SEQ, ""},
        {DSI_COLUMN_ALIAS, "Y"},
        {DSI_CONN_CURRENT_CATALOG, DRAVO_ZEVO_CATALOG},
        {DSI_DBMS_NAME, DRAVO_DEFAULT_ZEVO_DBMS_NAME},
        {DSI_DBMS_VER, DRAVO_DEFAULT_ZEVO_DBMS_VER},
        {DSI_DESCRIBE_PARAMETER, "Y"},
        {DSI_EXPRESSIONS_IN_ORDERBY, "Y"},
        {DSI_IDENTIFIER_QUOTE_CHAR, DRAVO_NON_NATIVE_QUERY_IDENTIFIER_QUOTE_CHAR},
        {DSI_INTEGRITY, "N"},
        {DSI_KEYWORDS, ""},
        {DSI_LIKE_ESCAPE_CLAUSE, "Y"},
        {DSI_MAX_ROW_SIZE_INCLUDES_LONG, "N"},
        {DSI_MULT_RESULT_SETS, "N"},
        {DSI_MULTIPLE_ACTIVE_TXN, "N"},
        {DSI_ORDER_BY_COLUMNS_IN_SELECT, "Y"},
        {DSI_OUTER_JOINS, "Y"},
        {DSI_ROW_UPDATES, "N"},
        {DSI_SCHEMA_TERM, "schema"},
        {DSI_SEARCH_PATTERN_ESCAPE, "\\"},
        {DSI_SPECIAL_CHARACTERS, ""},
        {DSI_TABLE_TERM, "table"},
        {DSI_USER_NAME, ""},
    };
    for (const StringProperty& p : STRINGS)
    {
        SetProperty(p.m_key, AttributeData::MakeNewWStringAttributeData(new korva_wstring(p.m_value)));
    }

    static const NumberProperty UINT32S[] = {
        {DSI_AGGREGATE_FUNCTIONS,
         SQL_AF_AVG | SQL_AF_COUNT | SQL_AF_MAX | SQL_AF_MIN | SQL_AF_SUM | SQL_AF_DISTINCT | SQL_AF_ALL},
        {DSI_CATALOG_USAGE, SQL_CU_DML_STATEMENTS},
        {DSI_CONN_AUTO_IPD, SQL_TRUE},
        {DSI_CONN_AUTOCOMMIT, SQL_AUTOCOMMIT_ON},
        {DSI_CONN_PACKET_SIZE, 1024},
        {DSI_CONVERT_FUNCTIONS, SQL_FN_CVT_CONVERT},
        {DSI_CREATE_TABLE, SQL_CT_CREATE_TABLE},
        {DSI_DROP_TABLE, SQL_DT_DROP_TABLE},
        {DSI_INSERT_STATEMENT, SQL_IS_INSERT_LITERALS},
        {DSI_NUMERIC_FUNCTIONS,
         SQLEngine::SEGetScalarFnInfoMask(SQL_NUMERIC_FUNCTIONS) & ~UNREPORTED_NUMERIC_FUNCTIONS},
        {DSI_OJ_CAPABILITIES, SQL_OJ_LEFT | SQL_OJ_RIGHT | SQL_OJ_FULL},
        {DSI_SCHEMA_USAGE, SQL_SU_DML_STATEMENTS | SQL_SU_TABLE_DEFINITION},
        {DSI_SQL_CONFORMANCE, SQL_SC_SQL92_ENTRY},
        {DSI_SQL92_PREDICATES,
         SQL_SP_ISNOTNULL | SQL_SP_ISNULL | SQL_SP_LIKE | SQL_SP_IN | SQL_SP_COMPARISON},
        {DSI_SQL92_RELATIONAL_JOIN_OPERATORS, SQL_SRJO_CROSS_JOIN | SQL_SRJO_FULL_OUTER_JOIN |
                                                  SQL_SRJO_INNER_JOIN | SQL_SRJO_LEFT_OUTER_JOIN |
                                                  SQL_SRJO_RIGHT_OUTER_JOIN},
        {DSI_SQL92_ROW_VALUE_CONSTRUCTOR, SQL_SRVC_VALUE_EXPRESSION},
        {DSI_SQL92_STRING_FUNCTIONS, SQL_SSF_CONVERT | SQL_SSF_LOWER | SQL_SSF_UPPER | SQL_SSF_SUBSTRING |
                                         SQL_SSF_TRIM_LEADING | SQL_SSF_TRIM_TRAILING},
        {DSI_SQL92_VALUE_EXPRESSIONS, SQL_SVE_CAST},
        {DSI_STRING_FUNCTIONS,
         SQLEngine::SEGetScalarFnInfoMask(SQL_STRING_FUNCTIONS) & ~UNREPORTED_STRING_FUNCTIONS},
        {DSI_UNION, SQL_U_UNION_ALL},
        {DSI_ALTER_DOMAIN, 0},
        {DSI_ALTER_TABLE, 0},
        {DSI_BATCH_ROW_COUNT, 0},
        {DSI_BATCH_SUPPORT, 0},
        {DSI_BOOKMARK_PERSISTENCE, 0},
        {DSI_CONN_CONNECTION_DEAD, SQL_CD_FALSE},
        {DSI_CONN_CONNECTION_TIMEOUT, 0},
        {DSI_CONN_LOGIN_TIMEOUT, 0},
        {DSI_CONN_TXN_ISOLATION, 0},
        {DSI_CREATE_ASSERTION, 0},
        {DSI_CREATE_CHARACTER_SET, 0},
        {DSI_CREATE_COLLATION, 0},
        {DSI_CREATE_DOMAIN, 0},
        {DSI_CREATE_SCHEMA, 0},
        {DSI_CREATE_TRANSLATION, 0},
        {DSI_CREATE_VIEW, 0},
        {DSI_DATETIME_LITERALS, 0},
        {DSI_DEFAULT_TXN_ISOLATION, 0},
        {DSI_DROP_ASSERTION, 0},
        {DSI_DROP_CHARACTER_SET, 0},
        {DSI_DROP_COLLATION, 0},
        {DSI_DROP_DOMAIN, 0},
        {DSI_DROP_SCHEMA, 0},
        {DSI_DROP_TRANSLATION, 0},
        {DSI_DROP_VIEW, 0},
        {DSI_DYNAMIC_CURSOR_ATTRIBUTES1, 0},
        {DSI_DYNAMIC_CURSOR_ATTRIBUTES2, 0},
        {DSI_FORWARD_ONLY_CURSOR_ATTRIBUTES1, 0},
        {DSI_FORWARD_ONLY_CURSOR_ATTRIBUTES2, 0},
        {DSI_INDEX_KEYWORDS, 0},
        {DSI_INFO_SCHEMA_VIEWS, 0},
        {DSI_KEYSET_CURSOR_ATTRIBUTES1, 0},
        {DSI_KEYSET_CURSOR_ATTRIBUTES2, 0},
        {DSI_MAX_ASYNC_CONCURRENT_STATEMENTS, 0},
        {DSI_MAX_BINARY_LITERAL_LEN, 0},
        {DSI_MAX_CHAR_LITERAL_LEN, 0},
        {DSI_MAX_INDEX_SIZE, 0},
        {DSI_MAX_ROW_SIZE, 0},
        {DSI_MAX_STATEMENT_LEN, 0},
        // An array of parameter sets gives one row count, the sum of its sets' (what applications
        // that read SQLRowCount once take for the whole array), and a result set of each set of a
        // SELECT: 0 would be no value ODBC defines.
        {DSI_PARAM_ARRAY_ROW_COUNTS, SQL_PARC_NO_BATCH},
        {DSI_PARAM_ARRAY_SELECTS, SQL_PAS_BATCH},
        {DSI_STATIC_CURSOR_ATTRIBUTES1, 0},
        {DSI_STATIC_CURSOR_ATTRIBUTES2, 0},
        {DSI_SQL92_DATETIME_FUNCTIONS, 0},
        {DSI_SQL92_FOREIGN_KEY_DELETE_RULE, 0},
        {DSI_SQL92_FOREIGN_KEY_UPDATE_RULE, 0},
        {DSI_SQL92_GRANT, 0},
        {DSI_SQL92_NUMERIC_VALUE_FUNCTIONS, 0},
        {DSI_SQL92_REVOKE, 0},
        {DSI_SUBQUERIES, 0},
        {DSI_SYSTEM_FUNCTIONS, 0},
        {DSI_TIMEDATE_ADD_INTERVALS, 0},
        {DSI_TIMEDATE_DIFF_INTERVALS, 0},
        {DSI_TIMEDATE_FUNCTIONS, 0},
        {DSI_TXN_ISOLATION_OPTION, 0},
    };
    for (const NumberProperty& p : UINT32S)
    {
        SetProperty(p.m_key, AttributeData::MakeNewUInt32AttributeData(p.m_value));
    }

    static const NumberProperty UINT16S[] = {
        {DSI_CATALOG_LOCATION, SQL_CL_START},
        {DSI_CORRELATION_NAME, SQL_CN_ANY},
        {DSI_CURSOR_COMMIT_BEHAVIOR, SQL_CB_CLOSE},
        {DSI_CURSOR_ROLLBACK_BEHAVIOR, SQL_CB_CLOSE},
        {DSI_GROUP_BY, SQL_GB_GROUP_BY_CONTAINS_SELECT},
        {DSI_IDENTIFIER_CASE, SQL_IC_LOWER},
        {DSI_MAX_CATALOG_NAME_LEN, 128},
        {DSI_MAX_COLUMN_NAME_LEN, 128},
        {DSI_MAX_IDENTIFIER_LEN, 128},
        {DSI_MAX_SCHEMA_NAME_LEN, 128},
        {DSI_MAX_TABLE_NAME_LEN, 128},
        {DSI_NULL_COLLATION, SQL_NC_LOW},
        {DSI_QUOTED_IDENTIFIER_CASE, SQL_IC_LOWER},
        {DSI_CONN_RESERVED_UINT16, 0},
        {DSI_CONCAT_NULL_BEHAVIOR, SQL_CB_NULL},
        {DSI_MAX_COLUMNS_IN_GROUP_BY, 0},
        {DSI_MAX_COLUMNS_IN_INDEX, 0},
        {DSI_MAX_COLUMNS_IN_ORDER_BY, 0},
        {DSI_MAX_COLUMNS_IN_SELECT, 0},
        {DSI_MAX_COLUMNS_IN_TABLE, 0},
        {DSI_MAX_CONCURRENT_ACTIVITIES, 0},
        {DSI_MAX_PROCEDURE_NAME_LEN, 0},
        {DSI_MAX_TABLES_IN_SELECT, 0},
        {DSI_MAX_USER_NAME_LEN, 0},
        {DSI_NON_NULLABLE_COLUMNS, 0},
        {DSI_TXN_CAPABLE, SQL_TC_NONE},
    };
    for (const NumberProperty& p : UINT16S)
    {
        SetProperty(p.m_key, AttributeData::MakeNewUInt16AttributeData(static_cast<korva_uint16>(p.m_value)));
    }

    SetProperty(DSI_CONN_ANSI_APP, AttributeData::MakeNewInt32AttributeData(SQL_AA_FALSE));
    SetProperty(DSI_CONN_QUIET_MODE, AttributeData::MakeNewUIntNativeAttributeData(0));
    SetProperty(DSI_CURSOR_SENSITIVITY, AttributeData::MakeNewUIntNativeAttributeData(SQL_UNSPECIFIED));
    SetProperty(DSI_ODBC_SQL_CONFORMANCE, AttributeData::MakeNewInt16AttributeData(SQL_OSC_CORE));
}

Support::ILogger* DravoConnection::GetLog()
{
    if (m_log == nullptr)
    {
        const korva_uint32 number = s_counter.fetch_add(1);
        const std::string name = DriverSupport::DSProductHelper::GetDriverName().GetAsPlatformString() +
                                 CONNECTION_LOG_NAME_PART + std::to_string(number) +
                                 DRAVO_LOG_FILE_NAME_POSTFIX;
        m_log = new DSI::DSILog(korva_wstring(name));
    }
    return m_log;
}

bool DravoConnection::PromptDialog(DSIConnSettingResponseMap&, DSIConnSettingRequestMap&, void*,
                                   DSI::PromptType)
{
    GetLog()->LogFunctionEntrance(NS, CLS, "PromptDialog");
    return false;
}

bool DravoConnection::IsValidCatalog(const korva_wstring& in_catalog)
{
    GetLog()->LogFunctionEntrance(NS, CLS, "IsValidCatalog");
    return in_catalog.IsEqual(korva_wstring(DRAVO_ZEVO_CATALOG), false);
}

bool DravoConnection::IsBinaryAndTimestampTypesSupported() const
{
    return m_zevoMajorVersion != 0 || m_zevoMinorVersion > 7;
}

bool DravoConnection::IsDecimalTypeSupported() const
{
    return m_zevoMajorVersion != 0 || m_zevoMinorVersion > 10;
}

DravoZevoClientFactory* DravoConnection::GetClientFactory()
{
    if (m_clientFactory == nullptr)
    {
        m_clientFactory = new DravoZevoClientFactory(m_settings, *GetLog(), *GetWarningListener());
        m_clientFactory->SetConnectionTimeoutSource(&m_connectionTimeout);
    }
    return m_clientFactory;
}

void DravoConnection::SetProperty(DSI::DSIConnPropertyKey in_key, Support::AttributeData* in_value)
{
    if (DSI::DSI_CONN_CONNECTION_TIMEOUT == in_key && nullptr != in_value)
    {
        m_connectionTimeout = in_value->GetUInt32Value();
    }
    DSI::DSIConnection::SetProperty(in_key, in_value);
}

HDFSFileManager* DravoConnection::GetHDFSFileManager()
{
    Support::CriticalSectionGuard guard(m_tempTableManagerLock);
    if (m_hdfsFileManager == nullptr)
    {
        m_hdfsFileManager = new HDFSFileManager(
            m_settings.m_webHdfsHost + ":" + std::to_string(m_settings.m_webHdfsPort), m_settings);
        // SQL_ATTR_CONNECTION_TIMEOUT, when set, bounds every WebHDFS request as it bounds the
        // connection's other requests; otherwise the WebHDFS stall time-out does.
        const korva_uint32 timeout = GetProperty(DSI::DSI_CONN_CONNECTION_TIMEOUT)->GetUInt32Value();
        if (timeout > 0)
        {
            m_hdfsFileManager->SetStallTimeout(timeout);
        }
    }
    return m_hdfsFileManager;
}

DravoTemporaryTableManager* DravoConnection::GetTemporaryTableManager()
{
    Support::CriticalSectionGuard guard(m_tempTableManagerLock);
    if (m_tempTableManager == nullptr)
    {
        HDFSFileManager& fileManager = *GetHDFSFileManager();
        m_tempTableManager = new DravoTemporaryTableManager(
            m_settings, [this] { return GetClientFactory()->GetConnectionClient(); }, fileManager);
    }
    return m_tempTableManager;
}

DSI::IStatement* DravoConnection::CreateStatement()
{
    GetLog()->LogFunctionEntrance(NS, CLS, "CreateStatement");
    return new DravoStatement(this, m_settings, *GetClientFactory(),
                              [this] { return GetTemporaryTableManager(); });
}

void DravoConnection::Disconnect()
{
    GetLog()->LogFunctionEntrance(NS, CLS, "Disconnect");
    // The manager exists only once a statement used temporary tables: a session that made none
    // has nothing to clean up and never contacts WebHDFS. Its end never raises; it uses the shared
    // client, so it goes before the factory.
    delete m_tempTableManager;
    m_tempTableManager = nullptr;
    delete m_hdfsFileManager;
    m_hdfsFileManager = nullptr;
    delete m_clientFactory;
    m_clientFactory = nullptr;
    m_isConnected = false;
}

void DravoConnection::Connect(const DSIConnSettingRequestMap& in_connectionSettings)
{
    GetLog()->LogFunctionEntrance(NS, CLS, "Connect");
    GetConnectionSettings() = in_connectionSettings;
    // A connect after a failed one starts from nothing: no client of the earlier attempt, and no
    // setting it read that this one does not give.
    delete m_clientFactory;
    m_clientFactory = nullptr;
    m_settings = DravoSettings();
    // A failed attempt's client goes with it (its session closed), so that nothing of it is used
    // later or waits on the same server, without time-outs, from SQLFreeHandle.
    ScopeGuard undo(
        [this]()
        {
            delete m_clientFactory;
            m_clientFactory = nullptr;
        });
    ConnectWithSettings(in_connectionSettings);
    undo.Dismiss();
}

void DravoConnection::ConnectWithSettings(const DSIConnSettingRequestMap& in_connectionSettings)
{
    ReadSettings(in_connectionSettings);
    WarnOfRefusedValues(in_connectionSettings);
    WarnOfIgnoredSettings(in_connectionSettings);

    const korva_int32 connectionTestTimeout = m_settings.m_connectionTestTimeout;
    {
        ConnectScope connect(*GetClientFactory(), m_settings,
                             GetProperty(DSI::DSI_CONN_LOGIN_TIMEOUT)->GetUInt32Value());
        try
        {
            connect.Deadline().BeginConnectionTest();
            GetClientFactory()->GetConnectionClient()->TestConnection();
            connect.Deadline().EndConnectionTest();
            // The server's settings are read within the connection test's bound too: the sockets
            // of that query are built before it is lifted.
            SetConnectionPropertiesUsingZevoSysEnvTable();
            // Every transport opened from now on has no connection-test time-out.
            m_settings.m_connectionTestTimeout = 0;
        }
        catch (const Support::ErrorException& e)
        {
            RethrowConnectFailure(e, connect.Deadline());
        }
    }
    ParseZevoVersion();
    UpdateSQLtoSQLConversionsConnectionProperties();
    AddZevoVersionSpecificDataTypes();

    EnableDisableAsyncExec(in_connectionSettings);
    m_isConnected = true;
    LogConnectionSettings(connectionTestTimeout);
}

void DravoConnection::ReadSettings(const DSIConnSettingRequestMap& in_map)
{
    ReadConnectionKeys(in_map, m_settings);
    SetProperty(DSI::DSI_IDENTIFIER_QUOTE_CHAR,
                AttributeData::MakeNewWStringAttributeData(new korva_wstring(
                    m_settings.m_useNativeQuery ? DRAVO_NATIVE_QUERY_IDENTIFIER_QUOTE_CHAR
                                                : DRAVO_NON_NATIVE_QUERY_IDENTIFIER_QUOTE_CHAR)));
    ValidateSettings(in_map);
}

void DravoConnection::ValidateSettings(const DSIConnSettingRequestMap& in_map)
{
    if (OnZevoServer2(m_settings))
    {
        return;
    }
    // ZevoServer1 speaks over a plain socket without a login. Keys that ask for TLS or Kerberos
    // must not be met by a connection that has neither: the connect stops before anything is sent.
    // A login it cannot make only goes unused, which the application is told.
    DravoSettings asked;
    asked.m_zevoServerType = DravoServerType::ZEVO_SERVER_2;
    asked.m_authMech = ReadAskedAuthMech(in_map, m_settings);
    if (!UsesAuthentication(asked) && !UsesHttp(asked))
    {
        return;
    }
    const std::vector<korva_wstring> params{korva_wstring(std::to_string(static_cast<int>(asked.m_authMech))),
                                            korva_wstring(DisplayNameOf(asked.m_authMech))};
    if (UsesTls(asked) || UsesKerberos(asked))
    {
        throw Support::ErrorException(Support::DIAG_08001, DRAVO_COMPONENT_ID,
                                      korva_wstring("InvalidZS1AuthMechError"), params, -1, -1);
    }
    GetLog()->LogWarning(NS, CLS, "Connect", "ZevoServerType=1 takes no login: AuthMech=%d is not used.",
                         static_cast<int>(asked.m_authMech));
    if (Support::IWarningListener* listener = GetWarningListener())
    {
        listener->PostWarning(Support::DIAG_01S00, DRAVO_COMPONENT_ID, korva_wstring("ZS1AuthMechNotUsed"),
                              params, -1, -1);
    }
}

void DravoConnection::EnableDisableAsyncExec(const DSIConnSettingRequestMap& in_map)
{
    DravoSettings& s = m_settings;
    if (!OnZevoServer2(s) || s.m_forceSynchronousExec)
    {
        return;
    }
    const bool serverRunsAsync = m_zevoMinorVersion > 11;
    s.m_asyncExecEnabled = UsesHostedZevo(s) || (s.m_enableAsyncExec && serverRunsAsync);
    // The query SQLPrepare sends is started asynchronously wherever the server can run it so,
    // whatever EnableAsyncExec says: SQLPrepare then does not wait for the run, and the time-out in
    // force at SQLExecute bounds that wait.
    s.m_asyncStartAtPrepare = s.m_asyncExecEnabled || serverRunsAsync;
    // The poll interval counts only where statements are polled.
    ReadConnectionKey(DRAVO_ASYNC_EXEC_POLL_INTERVAL_KEY, in_map, s);
}

void DravoConnection::UpdateConnectionSettings(const DSIConnSettingRequestMap& in_map,
                                               DSIConnSettingResponseMap& out_response)
{
    GetLog()->LogFunctionEntrance(NS, CLS, "UpdateConnectionSettings");
    for (const auto& [key, required] : BrowseConnectionKeys(in_map, m_settings.m_driverConfigTakePrecedence))
    {
        if (required)
        {
            VerifyRequiredSetting(korva_wstring(key), in_map, out_response);
        }
        else
        {
            VerifyOptionalSetting(korva_wstring(key), in_map, out_response);
        }
    }
    LogConnectionSettingMaps(in_map, out_response, *GetLog());
}

void DravoConnection::LogConnectionSettings(korva_int32 in_connectionTestTimeout)
{
    Support::ILogger* log = GetLog();
    const char* fn = "Connect";
    // No driver manager here tells the application's name: the process's own, and the width this
    // build was made for.
    const std::string application =
        (program_invocation_short_name != nullptr && *program_invocation_short_name != '\0')
            ? program_invocation_short_name
            : Support::Platform::GetApplicationName().GetAsUTF8();
    DravoUtils::LogString(log, NS, CLS, fn,
                          application + " loaded this " + std::to_string(sizeof(void*) * 8) + "-bit driver",
                          Support::LOG_INFO);
    // The connection test's time-out as the connect had it: it is lifted once the connect is done.
    DravoSettings shown = m_settings;
    shown.m_connectionTestTimeout = in_connectionTestTimeout;
    LogConnectionKeys(shown, GetProperty(DSI::DSI_DBMS_VER)->GetWStringValue()->GetAsUTF8(), *log);
}
} // namespace Dravo
} // namespace Korva
