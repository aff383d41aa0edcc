#include "zevo/Core/DravoConnection.h"

#include "SQLEngine/SEScalarFnID.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Diagnostics/DSILog.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/DSIPropertyUtilities.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/IMessageSource.h"
#include "support/IWarningListener.h"
#include "support/KorvaSettingReader.h"
#include "support/NumberConverter.h"
#include "support/Platform.h"
#include "support/Product/DSProductHelper.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/Settings/DravoAuthMech.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/Runner/DravoConnectFailure.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFileManager.h"

#include "zevo/DataEngine/DravoSysEnvTable.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <sys/stat.h>

namespace Korva
{
namespace Dravo
{
using DSI::DSIConnSettingRequestMap;
using DSI::DSIConnSettingResponseMap;
using Support::AttributeData;
using Support::korva_wstring;

std::atomic<korva_uint32> DravoConnection::s_counter(0);

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoConnection";
const char* const CONNECTION_LOG_NAME_PART = "_connection_";

struct VersionPattern
{
    const char* m_prefix;
    int m_numbers;
};

struct VendorPattern
{
    const char* m_word;      // upper case
    bool m_refuseFollowingE; // the word counts only when a character other than an e follows
};

// Reads "<digits>(.<digits>){in_numbers - 1}" at in_pos; gives its length, or 0 when it is not there.
size_t DottedNumbersLength(const std::string& in_text, size_t in_pos, int in_numbers)
{
    size_t pos = in_pos;
    for (int i = 0; i < in_numbers; ++i)
    {
        if (i > 0)
        {
            if (pos >= in_text.size() || in_text[pos] != '.')
            {
                return 0;
            }
            ++pos;
        }
        const size_t start = pos;
        while (pos < in_text.size() && std::isdigit(static_cast<unsigned char>(in_text[pos])))
        {
            ++pos;
        }
        if (pos == start)
        {
            return 0;
        }
    }
    return pos - in_pos;
}

bool FindLastVersion(const std::string& in_text, const VersionPattern& in_pattern, std::string& out_version)
{
    const std::string prefix(in_pattern.m_prefix);
    size_t pos = in_text.rfind(prefix);
    while (pos != std::string::npos)
    {
        const size_t start = pos + prefix.size();
        const size_t length = DottedNumbersLength(in_text, start, in_pattern.m_numbers);
        if (length > 0)
        {
            out_version = in_text.substr(start, length);
            return true;
        }
        if (pos == 0)
        {
            break;
        }
        pos = in_text.rfind(prefix, pos - 1);
    }
    return false;
}

bool ContainsVendor(const std::string& in_text, const VendorPattern& in_pattern)
{
    const size_t length = std::strlen(in_pattern.m_word);
    for (size_t pos = 0; pos + length <= in_text.size(); ++pos)
    {
        if (strncasecmp(in_text.c_str() + pos, in_pattern.m_word, length) != 0)
        {
            continue;
        }
        if (!in_pattern.m_refuseFollowingE)
        {
            return true;
        }
        const size_t next = pos + length;
        if (next < in_text.size() && in_text[next] != 'e' && in_text[next] != 'E')
        {
            return true;
        }
    }
    return false;
}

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
// Holds the login time-out over the steps of a connect: sockets built meanwhile wait no longer
// than what is left of it; at the end the sockets that live on get the ordinary time-outs.
class LoginDeadline
{
public:
    LoginDeadline(DravoSettings& io_settings, DravoZevoClientFactory& in_factory, korva_uint32 in_seconds,
                  korva_int32 in_connectionTestTimeout)
        : m_settings(io_settings), m_factory(in_factory), m_connectionTestTimeout(in_connectionTestTimeout)
    {
        m_settings.m_isConnecting = true;
        m_settings.m_hasLoginDeadline = (in_seconds > 0);
        m_settings.m_loginDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(in_seconds);
        if (m_settings.m_hasLoginDeadline)
        {
            m_factory.GetConnectDeadline().Set(m_settings.m_loginDeadline);
        }
    }

    ~LoginDeadline() { End(); }

    LoginDeadline(const LoginDeadline&) = delete;
    LoginDeadline& operator=(const LoginDeadline&) = delete;

    bool HasExpired() const
    {
        return m_settings.m_hasLoginDeadline &&
               std::chrono::steady_clock::now() >= m_settings.m_loginDeadline;
    }

    // The connection test as a whole, however slowly its replies come, ends within
    // ConnectionTestTimeout of its start too (and so does each tidy-up of the connect).
    void BeginConnectionTest()
    {
        if (m_connectionTestTimeout <= 0)
        {
            return;
        }
        std::chrono::steady_clock::time_point end =
            std::chrono::steady_clock::now() + std::chrono::seconds(m_connectionTestTimeout);
        if (m_settings.m_hasLoginDeadline)
        {
            end = std::min(end, m_settings.m_loginDeadline);
        }
        m_factory.GetConnectDeadline().Set(end);
    }

    void EndConnectionTest()
    {
        if (m_settings.m_hasLoginDeadline)
        {
            m_factory.GetConnectDeadline().Set(m_settings.m_loginDeadline);
        }
        else
        {
            m_factory.GetConnectDeadline().Clear();
        }
    }

    void End()
    {
        m_settings.m_isConnecting = false;
        m_factory.GetConnectDeadline().Clear();
        if (m_settings.m_hasLoginDeadline)
        {
            m_settings.m_hasLoginDeadline = false;
            // The connection client keeps the time-outs of the connection test only.
            m_factory.EndLoginDeadline(m_connectionTestTimeout);
        }
    }

private:
    DravoSettings& m_settings;
    DravoZevoClientFactory& m_factory;
    korva_int32 m_connectionTestTimeout;
};

// unixODBC keeps SQL_MAX_MESSAGE_LENGTH characters of a connect's record, its terminator
// included, and drops the rest: the end of a longer text, where the fix is, never reaches the
// application. Counted in bytes of UTF-8, never fewer than the characters.
const std::size_t CONNECT_MESSAGE_ROOM = SQL_MAX_MESSAGE_LENGTH - 1;

// The text without the "[vendor][component] (code) " a message source puts before it: a part
// placed inside another record's text goes under that record's.
std::string WithoutMessagePrefix(const std::string& in_text)
{
    if (in_text.empty() || '[' != in_text[0])
    {
        return in_text;
    }
    const std::size_t open = in_text.find("] (");
    const std::size_t close = (std::string::npos == open) ? std::string::npos : in_text.find(") ", open + 3);
    if (std::string::npos == close || close == open + 3 ||
        !std::all_of(in_text.begin() + static_cast<std::ptrdiff_t>(open + 3),
                     in_text.begin() + static_cast<std::ptrdiff_t>(close),
                     [](char in_c) { return 0 != std::isdigit(static_cast<unsigned char>(in_c)); }))
    {
        return in_text;
    }
    return in_text.substr(close + 2);
}

// The first in_room bytes of the text or fewer, ending at a blank where one is near, never inside
// a UTF-8 character.
std::string CutAtBlank(const std::string& in_text, std::size_t in_room)
{
    if (in_text.size() <= in_room)
    {
        return in_text;
    }
    std::size_t end = in_text.rfind(' ', in_room);
    if (std::string::npos == end || end < in_room / 2)
    {
        end = in_room;
        while (end > 0 && 0x80 == (static_cast<unsigned char>(in_text[end]) & 0xC0))
        {
            --end;
        }
    }
    return in_text.substr(0, end);
}

// in_text, then each of in_parts (the hints, the fix first) after a blank, within in_room bytes:
// the parts that do not fit are left out, the last first; when the text and the fix alone do not
// fit, the text is cut at a blank and marked "..." to leave the fix its room.
std::string FitConnectMessage(const std::string& in_text, std::vector<std::string> in_parts,
                              std::size_t in_room)
{
    auto joined = [&]
    {
        std::string all = in_text;
        for (const std::string& part : in_parts)
        {
            all += " " + part;
        }
        return all;
    };
    while (in_parts.size() > 1 && joined().size() > in_room)
    {
        in_parts.pop_back();
    }
    std::string all = joined();
    const std::string mark = "...";
    if (all.size() <= in_room)
    {
        return all;
    }
    const std::size_t fix = in_parts.empty() ? 0 : in_parts.front().size() + 1;
    if (fix + mark.size() >= in_room)
    {
        return CutAtBlank(all, in_room - std::min(in_room, mark.size())) + mark;
    }
    const std::string text = CutAtBlank(in_text, in_room - fix - mark.size()) + mark;
    return in_parts.empty() ? text : text + " " + in_parts.front();
}

} // namespace

DravoConnection::DravoConnection(DSI::IEnvironment* in_environment)
    : DSI::DSIConnection(in_environment, true), m_log(nullptr), m_clientFactory(nullptr),
      m_hdfsFileManager(nullptr), m_tempTableManager(nullptr), m_zevoMajorVersion(0), m_zevoMinorVersion(7),
      m_isConnected(false)
{
    try
    {
        GetLog()->LogFunctionEntrance(NS, CLS, "DravoConnection");
        SetConnectionPropertyValues();
    }
    catch (...)
    {
        delete m_log;
        throw;
    }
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
        {DSI_PARAM_ARRAY_ROW_COUNTS, 0},
        {DSI_PARAM_ARRAY_SELECTS, 0},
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
    try
    {
        ConnectWithSettings(in_connectionSettings);
    }
    catch (...)
    {
        // The attempt's client goes with it (its session closed), so that nothing of it is used
        // later or waits on the same server, without time-outs, from SQLFreeHandle.
        delete m_clientFactory;
        m_clientFactory = nullptr;
        throw;
    }
}

void DravoConnection::ConnectWithSettings(const DSIConnSettingRequestMap& in_connectionSettings)
{
    ReadSettings(in_connectionSettings);
    WarnOfRefusedValues(in_connectionSettings);
    WarnOfIgnoredSettings(in_connectionSettings);

    const korva_int32 connectionTestTimeout = m_settings.m_connectionTestTimeout;
    // The application's SQL_ATTR_LOGIN_TIMEOUT, else the LoginTimeout key.
    const korva_uint32 fromKey = m_settings.m_loginTimeout;
    m_settings.m_loginTimeout = GetProperty(DSI::DSI_CONN_LOGIN_TIMEOUT)->GetUInt32Value();
    m_settings.m_loginTimeoutFromKey = (m_settings.m_loginTimeout == 0 && fromKey > 0);
    if (m_settings.m_loginTimeoutFromKey)
    {
        m_settings.m_loginTimeout = fromKey;
    }
    LoginDeadline deadline(m_settings, *GetClientFactory(), m_settings.m_loginTimeout, connectionTestTimeout);
    try
    {
        deadline.BeginConnectionTest();
        GetClientFactory()->GetConnectionClient()->TestConnection();
        deadline.EndConnectionTest();
        // The server's settings are read within the connection test's bound too: the sockets of
        // that query are built before it is lifted.
        SetConnectionPropertiesUsingZevoSysEnvTable();
        m_settings.m_connectionTestTimeout = 0;
    }
    catch (const Support::ErrorException& e)
    {
        const bool expired = deadline.HasExpired();
        RethrowConnectFailure(e, expired);
    }
    deadline.End();
    ParseZevoVersion();
    UpdateSQLtoSQLConversionsConnectionProperties();
    AddZevoVersionSpecificDataTypes();

    EnableDisableAsyncExec(in_connectionSettings);
    m_isConnected = true;
    LogConnectionSettings(connectionTestTimeout);
}

void DravoConnection::WarnOfRefusedValues(const DSIConnSettingRequestMap& in_map)
{
    WarnOfRefusedConnectionKeys(in_map, m_settings, *GetLog(), GetWarningListener());
}

void DravoConnection::WarnOfUnopenedLog()
{
    // Told once in the process: every connection's log lies in the same folder, and an
    // application that connects often would otherwise collect the same warning on each.
    static std::atomic<bool> s_told(false);
    if (s_told.load())
    {
        return;
    }
    std::string failure;
    DSI::IDriver* driver = DSI::DSIDriverSingleton::GetDSIDriver();
    const DSI::DSILog* driverLog =
        driver != nullptr ? dynamic_cast<const DSI::DSILog*>(driver->GetDriverLog()) : nullptr;
    if (driverLog != nullptr)
    {
        failure = driverLog->GetOpenFailure();
    }
    GetLog();
    if (failure.empty())
    {
        failure = m_log->GetOpenFailure();
    }
    if (failure.empty() || s_told.exchange(true))
    {
        return;
    }
    Support::IWarningListener* listener = GetWarningListener();
    if (listener != nullptr)
    {
        listener->PostWarning(Support::DIAG_01000, DRAVO_COMPONENT_ID, korva_wstring("LogFileUnopened"),
                              {DravoUtils::FromUTF8(failure)}, -1, -1);
    }
}

void DravoConnection::WarnOfIgnoredSettings(const DSIConnSettingRequestMap& in_map)
{
    // Connecting goes on as before; the log and a warning record say what was not used.
    Support::IWarningListener* listener = GetWarningListener();
    // One record for them all: a string of thousands of unknown keys gives one warning, naming the
    // first few, instead of thousands.
    const std::size_t NAMED_KEYS = 20;
    std::vector<korva_wstring> unknown;
    std::string namedKeys;
    std::size_t count = 0;
    for (const auto& entry : in_map)
    {
        const std::string key = entry.first.GetAsUTF8();
        if (IsKnownConnectionKey(key))
        {
            continue;
        }
        GetLog()->LogWarning(NS, CLS, "Connect",
                             "The connection setting %s is not known to the driver; it is ignored.",
                             key.c_str());
        if (++count == 1)
        {
            unknown.push_back(entry.first);
        }
        if (count <= NAMED_KEYS)
        {
            namedKeys += (namedKeys.empty() ? "" : ", ") + key;
        }
    }
    if (listener != nullptr && count == 1)
    {
        listener->PostWarning(Support::DIAG_01S00, DRAVO_COMPONENT_ID,
                              korva_wstring("UnknownConnectionSetting"), unknown, -1, -1);
    }
    else if (listener != nullptr && count > 1)
    {
        if (count > NAMED_KEYS)
        {
            namedKeys += " and " + std::to_string(count - NAMED_KEYS) + " more";
        }
        listener->PostWarning(Support::DIAG_01S00, DRAVO_COMPONENT_ID,
                              korva_wstring("UnknownConnectionSettings"), {DravoUtils::FromUTF8(namedKeys)},
                              -1, -1);
    }
    WarnOfUnopenedLog();
    const char* named = std::getenv("KORVAINI");
    struct stat info;
    const bool exists = named != nullptr && *named != '\0' && stat(named, &info) == 0;
    if (named != nullptr && *named != '\0' && !(exists && S_ISREG(info.st_mode)))
    {
        // A file that is missing or no regular file (a folder, a FIFO, a device) was passed over
        // when read, and the defaults hold.
        std::vector<korva_wstring> params = {korva_wstring(std::string(named))};
        std::string text = "does not exist";
        if (exists)
        {
            const char* kind = S_ISDIR(info.st_mode)    ? "a folder"
                               : S_ISFIFO(info.st_mode) ? "a FIFO"
                               : S_ISSOCK(info.st_mode) ? "a socket"
                                                        : "a device";
            params.push_back(korva_wstring(kind));
            text = std::string("is ") + kind + ", not a regular file";
        }
        GetLog()->LogWarning(NS, CLS, "Connect",
                             "The driver-wide file %s named by KORVAINI %s; the defaults are used.", named,
                             text.c_str());
        if (listener != nullptr)
        {
            listener->PostWarning(
                Support::DIAG_01000, DRAVO_COMPONENT_ID,
                korva_wstring(exists ? "DriverWideFileNotRegular" : "DriverWideFileMissing"), params, -1, -1);
        }
    }
    // A driver-wide file left behind by a removed package names a folder that is gone: the
    // message reader falls back to the files installed with the library, and says so here.
    std::string messages = Support::KorvaSettingReader::GetErrorMessagesPath();
    if (messages != "/" && stat(messages.c_str(), &info) != 0)
    {
        messages.pop_back();
        GetLog()->LogWarning(NS, CLS, "Connect",
                             "The folder %s named by ErrorMessagesPath does not exist; the message files "
                             "installed with the driver are used.",
                             messages.c_str());
        if (listener != nullptr)
        {
            listener->PostWarning(Support::DIAG_01000, DRAVO_COMPONENT_ID,
                                  korva_wstring("ErrorMessagesPathMissing"), {DravoUtils::FromUTF8(messages)},
                                  -1, -1);
        }
    }
}

void DravoConnection::RethrowConnectFailure(const Support::ErrorException& in_error,
                                            bool in_loginTimeoutExpired)
{
    Support::IMessageSource* messages = GetMessageSource();
    const std::string locale = GetLocale();
    // Read from a copy: reading loads the text into the exception, which then would no longer
    // carry its key to the caller.
    const Support::ErrorException probe(in_error);
    const std::string text = probe.GetMessageText(messages, locale).GetAsUTF8();
    const auto* failure = dynamic_cast<const DravoConnectFailure*>(&in_error);
    std::vector<std::string> hints;
    if (failure != nullptr && failure->HasHint())
    {
        for (const korva_wstring& hint : failure->HintTexts(messages, locale))
        {
            hints.push_back(WithoutMessagePrefix(hint.GetAsUTF8()));
        }
    }
    std::string whole = text;
    for (const std::string& hint : hints)
    {
        whole += " " + hint;
    }
    GetLog()->LogWarning(NS, CLS, "Connect", "%s", whole.c_str());
    if (in_loginTimeoutExpired)
    {
        const char* key =
            m_settings.m_loginTimeoutFromKey ? DRAVO_LOGIN_TIMEOUT_KEY : "SQL_ATTR_LOGIN_TIMEOUT";
        const korva_wstring seconds(std::to_string(m_settings.m_loginTimeout));
        const korva_wstring endpoint(DravoConnectFailure::Endpoint(m_settings));
        // The failure goes into the time-out's own text: what room it leaves.
        const Support::ErrorException frame(
            Support::DIAG_HYT00, DRAVO_COMPONENT_ID, korva_wstring("LoginTimeoutExpired"),
            {seconds, korva_wstring(""), korva_wstring(key), endpoint}, -1, -1);
        const std::size_t used = frame.GetMessageText(messages, locale).GetAsUTF8().size();
        const std::string inner = FitConnectMessage(
            WithoutMessagePrefix(text), hints, CONNECT_MESSAGE_ROOM > used ? CONNECT_MESSAGE_ROOM - used : 0);
        throw Support::ErrorException(
            Support::DIAG_HYT00, DRAVO_COMPONENT_ID, korva_wstring("LoginTimeoutExpired"),
            {seconds, DravoUtils::FromUTF8(inner), korva_wstring(key), endpoint}, -1, -1);
    }
    if (hints.empty() && text.size() <= CONNECT_MESSAGE_ROOM)
    {
        throw in_error;
    }
    // The same error, state and native code, with the hints after its own text, all within the
    // room a record has.
    const korva_wstring fitted = DravoUtils::FromUTF8(FitConnectMessage(text, hints, CONNECT_MESSAGE_ROOM));
    const korva_int32 native = probe.GetNativeErrorCode(messages, locale);
    if (in_error.HasCustomState())
    {
        throw Support::ErrorException(true, in_error.GetCustomState(), native, fitted, -1, -1);
    }
    throw Support::ErrorException(true, in_error.GetStateKey(), native, fitted, -1, -1);
}

void DravoConnection::ReadSettings(const DSIConnSettingRequestMap& in_map)
{
    ReadConnectionKeys(in_map, m_settings);
    SetProperty(DSI::DSI_IDENTIFIER_QUOTE_CHAR,
                AttributeData::MakeNewWStringAttributeData(new korva_wstring(
                    m_settings.m_useNativeQuery ? DRAVO_NATIVE_QUERY_IDENTIFIER_QUOTE_CHAR
                                                : DRAVO_NON_NATIVE_QUERY_IDENTIFIER_QUOTE_CHAR)));
    ValidateSettings();
}

void DravoConnection::ValidateSettings()
{
    if (!OnZevoServer2(m_settings) && UsesAuthentication(m_settings))
    {
        const char* name = DisplayNameOf(m_settings.m_authMech);
        throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                      korva_wstring("InvalidZS1AuthMechError"),
                                      std::vector<korva_wstring>{korva_wstring(name)}, -1, -1);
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

void DravoConnection::SetConnectionPropertiesUsingZevoSysEnvTable()
{
    // A version is the last "<prefix><digits>(.<digits>)..." of a value; the prefixes count in order.
    static const VersionPattern VERSION_PATTERNS[] = {
        {"zevo-exec-", 3}, {"zevo-service-", 3}, {"zevo-common-", 3}, {"zevo-hwi-", 3}, {"zevo-", 2}};
    // A vendor is one of these words, in any letter case, in a key or a value; "takr" only when
    // another letter than an e follows it.
    static const VendorPattern VENDOR_PATTERNS[] = {
        {"NIMBORA", false}, {"TAKR", true}, {"ARBORWORKS", false}, {"DATAMAST", false}};

    bool vendorFound = false;
    if (UsesHostedZevo(m_settings))
    {
        m_settings.m_zevoDistributionVendor = "ARBORWORKS";
        vendorFound = true;
    }
    bool versionFound = false;

    // The server's environment is read through the environment table on a statement client of its
    // own, as any query of that table would; the table absorbs a failing "set -v", which the
    // connect reports as a warning: the settings only inform it. Their whole wait, however the
    // reply comes (a byte at a time too), is bounded by the connection test's time-out or what is
    // left of the login time-out, the smaller.
    DravoStatement statement(this, m_settings, *GetClientFactory(),
                             [this] { return GetTemporaryTableManager(); });
    korva_uint32 bound = (m_settings.m_connectionTestTimeout > 0)
                             ? static_cast<korva_uint32>(m_settings.m_connectionTestTimeout)
                             : 0;
    if (m_settings.m_hasLoginDeadline)
    {
        const long long left = std::chrono::duration_cast<std::chrono::seconds>(
                                   m_settings.m_loginDeadline - std::chrono::steady_clock::now() +
                                   std::chrono::milliseconds(999))
                                   .count();
        const korva_uint32 loginLeft = static_cast<korva_uint32>(
            std::min<long long>(std::max<long long>(left, 1), DravoStatement::MAX_QUERY_TIMEOUT));
        bound = (bound > 0) ? std::min(bound, loginLeft) : loginLeft;
    }
    if (bound > 0)
    {
        statement.SetProperty(DSI::DSI_STMT_QUERY_TIMEOUT,
                              AttributeData::MakeNewUIntNativeAttributeData(bound));
    }
    DravoMetadataCache cache(*GetClientFactory()->GetConnectionClient());
    DravoSysEnvTable table(statement, m_settings, cache, DRAVO_ZEVO_CATALOG, SYS_ENV_SCHEMA, SYS_ENV_TABLE);
    table.SetServerRowsOptional(true);
    DSI::IColumns* columns = table.GetSelectColumns();
    Support::SqlDataFactory* values = Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance;
    Support::AutoPtr<Support::SqlData> keyData(
        values->CreateNewSqlData(columns->GetColumn(0)->GetMetadata()));
    Support::AutoPtr<Support::SqlData> valueData(
        values->CreateNewSqlData(columns->GetColumn(1)->GetMetadata()));
    std::string key;
    std::string value;
    while (!(versionFound && vendorFound) && table.Move(DSI::DSI_DIR_NEXT, 0))
    {
        RetrieveAllDataFromZevoSysTable(table, keyData.Get(), 0, key);
        RetrieveAllDataFromZevoSysTable(table, valueData.Get(), 1, value);
        for (const VersionPattern& pattern : VERSION_PATTERNS)
        {
            if (versionFound)
            {
                break;
            }
            std::string version;
            if (FindLastVersion(value, pattern, version))
            {
                SetProperty(DSI::DSI_DBMS_VER,
                            AttributeData::MakeNewWStringAttributeData(new korva_wstring(version)));
                versionFound = true;
            }
        }
        for (const VendorPattern& pattern : VENDOR_PATTERNS)
        {
            if (vendorFound)
            {
                break;
            }
            if (ContainsVendor(key, pattern) || ContainsVendor(value, pattern))
            {
                m_settings.m_zevoDistributionVendor = pattern.m_word;
                vendorFound = true;
            }
        }
    }
    if (table.GetServerRowsFailure())
    {
        // The sockets of the connect stop waiting at the login deadline, which the bound rounds up
        // to whole seconds: a read that ran out there failed for want of time, as at the bound.
        const bool loginTimeSpent =
            m_settings.m_hasLoginDeadline && std::chrono::steady_clock::now() >= m_settings.m_loginDeadline;
        WarnOfUnreadServerSettings(table.GetServerRowsFailure(), bound, loginTimeSpent);
    }
}

void DravoConnection::WarnOfUnreadServerSettings(const std::exception_ptr& in_failure, korva_uint32 in_bound,
                                                 bool in_isTimeSpent)
{
    std::string why;
    try
    {
        std::rethrow_exception(in_failure);
    }
    catch (const Support::ErrorException& e)
    {
        // The bound is the connect's, not a query time-out the application set.
        why = (in_isTimeSpent || e.GetStateKey() == Support::DIAG_HYT00)
                  ? "no whole answer came within " + std::to_string(in_bound) + " seconds"
                  : e.GetMessageText(GetMessageSource(), GetLocale()).GetAsUTF8();
    }
    catch (const std::exception& e)
    {
        why = e.what();
    }
    GetLog()->LogWarning(NS, CLS, "Connect", "The server's settings (set -v) were not read: %s", why.c_str());
    Support::IWarningListener* listener = GetWarningListener();
    if (listener != nullptr)
    {
        listener->PostWarning(Support::DIAG_01000, DRAVO_COMPONENT_ID,
                              korva_wstring("DravoServerSettingsUnread"), {DravoUtils::FromUTF8(why)}, -1,
                              -1);
    }
}

void DravoConnection::RetrieveAllDataFromZevoSysTable(DravoSysEnvTable& in_table, Support::SqlData* io_data,
                                                      korva_uint16 in_column, std::string& out_value)
{
    io_data->SetNull(false);
    in_table.RetrieveData(in_column, io_data, 0, -1);
    out_value.clear();
    if (!io_data->IsNull())
    {
        out_value.assign(static_cast<const char*>(io_data->GetBuffer()), io_data->GetLength());
    }
}

void DravoConnection::ParseZevoVersion()
{
    const std::string version = GetProperty(DSI::DSI_DBMS_VER)->GetWStringValue()->GetAsUTF8();
    if (version.empty())
    {
        return;
    }
    const size_t firstDot = version.find('.');
    if (firstDot == std::string::npos)
    {
        return;
    }
    const size_t secondDot = version.find('.', firstDot + 1);
    const std::string major = version.substr(0, firstDot);
    const std::string minor = version.substr(
        firstDot + 1, (secondDot == std::string::npos) ? std::string::npos : secondDot - firstDot - 1);
    try
    {
        const korva_uint16 majorValue = Support::NumberConverter::ConvertStringToUInt16(major, true);
        const korva_uint16 minorValue = Support::NumberConverter::ConvertStringToUInt16(minor, true);
        m_zevoMajorVersion = majorValue;
        m_zevoMinorVersion = minorValue;
    }
    catch (const Support::ErrorException&)
    {
        // A version text that is not two numbers keeps the version as it was.
    }
}

void DravoConnection::UpdateSQLtoSQLConversionsConnectionProperties()
{
    using namespace DSI;
    const bool binaryAndTimestamp = IsBinaryAndTimestampTypesSupported();
    // The types a Zevo value converts to; VARBINARY and TIMESTAMP only where the server has them.
    constexpr korva_uint32 CAST_TARGETS = SQL_CVT_NUMERIC | SQL_CVT_DECIMAL | SQL_CVT_INTEGER |
                                          SQL_CVT_SMALLINT | SQL_CVT_REAL | SQL_CVT_DOUBLE | SQL_CVT_VARCHAR |
                                          SQL_CVT_BIT | SQL_CVT_TINYINT | SQL_CVT_BIGINT;
    const korva_uint32 mask =
        binaryAndTimestamp ? (CAST_TARGETS | SQL_CVT_VARBINARY | SQL_CVT_TIMESTAMP) : CAST_TARGETS;
    const DSIConnPropertyKey masked[] = {DSI_CONVERT_BIGINT,  DSI_CONVERT_BIT,    DSI_CONVERT_DOUBLE,
                                         DSI_CONVERT_INTEGER, DSI_CONVERT_REAL,   DSI_CONVERT_SMALLINT,
                                         DSI_CONVERT_TINYINT, DSI_CONVERT_VARCHAR};
    for (DSIConnPropertyKey key : masked)
    {
        SetProperty(key, AttributeData::MakeNewUInt32AttributeData(mask));
    }
    SetProperty(DSI_CONVERT_DECIMAL,
                AttributeData::MakeNewUInt32AttributeData(IsDecimalTypeSupported() ? mask : 0));
    SetProperty(DSI_CONVERT_TIMESTAMP,
                AttributeData::MakeNewUInt32AttributeData(binaryAndTimestamp ? mask : 0));
    SetProperty(DSI_CONVERT_VARBINARY,
                AttributeData::MakeNewUInt32AttributeData(binaryAndTimestamp ? mask : 0));
    const DSIConnPropertyKey zero[] = {DSI_CONVERT_BINARY,
                                       DSI_CONVERT_CHAR,
                                       DSI_CONVERT_DATE,
                                       DSI_CONVERT_FLOAT,
                                       DSI_CONVERT_GUID,
                                       DSI_CONVERT_INTERVAL_DAY_TIME,
                                       DSI_CONVERT_INTERVAL_YEAR_MONTH,
                                       DSI_CONVERT_LONGVARBINARY,
                                       DSI_CONVERT_LONGVARCHAR,
                                       DSI_CONVERT_NUMERIC,
                                       DSI_CONVERT_TIME,
                                       DSI_CONVERT_WCHAR,
                                       DSI_CONVERT_WVARCHAR};
    for (DSIConnPropertyKey key : zero)
    {
        SetProperty(key, AttributeData::MakeNewUInt32AttributeData(0));
    }
}

void DravoConnection::AddZevoVersionSpecificDataTypes()
{
    if (IsBinaryAndTimestampTypesSupported())
    {
        m_settings.m_zevoTypeNames.insert(ZEVO_TYPE_NAME_TIMESTAMP);
        m_settings.m_zevoTypeNames.insert(ZEVO_TYPE_NAME_BINARY);
    }
    if (IsDecimalTypeSupported())
    {
        m_settings.m_zevoTypeNames.insert(ZEVO_TYPE_NAME_DECIMAL);
    }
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
