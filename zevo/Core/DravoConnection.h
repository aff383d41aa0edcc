// The Zevo data store's connection: its settings, its log, the connect sequence and the objects
// its statements share.
#ifndef KORVA_DRAVO_DRAVOCONNECTION_H
#define KORVA_DRAVO_DRAVOCONNECTION_H

#include "dsi/Handles/DSIConnection.h"
#include "support/CriticalSection.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"

#include <atomic>
#include <exception>

namespace Korva
{
namespace DSI
{
class DSILog;
}

namespace Support
{
class ErrorException;
class SqlData;
} // namespace Support

namespace Dravo
{
class DravoConnectDeadline;
class DravoSysEnvTable;
class DravoTemporaryTableManager;
class DravoZevoClientFactory;
class HDFSFileManager;

constexpr const char* DRAVO_DEFAULT_ZEVO_DBMS_NAME = "Zevo";
constexpr const char* DRAVO_DEFAULT_ZEVO_DBMS_VER = "0.7.0";
constexpr const char* DRAVO_NATIVE_QUERY_IDENTIFIER_QUOTE_CHAR = "`";
constexpr const char* DRAVO_NON_NATIVE_QUERY_IDENTIFIER_QUOTE_CHAR = "\"";

class DravoConnection : public DSI::DSIConnection
{
public:
    // in_environment is not owned.
    explicit DravoConnection(DSI::IEnvironment* in_environment);

    ~DravoConnection() override;

    // Reads the settings, tests the connection and logs the effective settings.
    void Connect(const DSI::DSIConnSettingRequestMap& in_connectionSettings) override;

    // A new DravoStatement, owned by the caller.
    DSI::IStatement* CreateStatement() override;

    // Removes the session's temporary tables and what other sessions left behind and has expired
    // (a failure there never fails the disconnect), then releases the client factory, closing the
    // shared client's session; the settings stay.
    void Disconnect() override;

    // The connection log, made on the first call.
    Support::ILogger* GetLog() override;

    // False: the Zevo layer shows no dialog.
    bool PromptDialog(DSI::DSIConnSettingResponseMap& io_promptSettings,
                      DSI::DSIConnSettingRequestMap& io_connectionSettings, void* in_parentWindow,
                      DSI::PromptType in_promptType) override;

    // Reports the settings still to be asked for.
    void UpdateConnectionSettings(const DSI::DSIConnSettingRequestMap& in_connectionSettings,
                                  DSI::DSIConnSettingResponseMap& out_responseSettings) override;

    // Only "ZEVO", without regard to case.
    bool IsValidCatalog(const Support::korva_wstring& in_catalog) override;

    // Keeps SQL_ATTR_CONNECTION_TIMEOUT also where the clients' waits read it from any thread.
    void SetProperty(DSI::DSIConnPropertyKey in_key, Support::AttributeData* in_value) override;

    // The client factory, made on the first call.
    DravoZevoClientFactory* GetClientFactory();

    // The WebHDFS client of the temporary tables, made on the first call.
    HDFSFileManager* GetHDFSFileManager();

    // The session's temporary tables, made on the first call; statements of the connection share it.
    DravoTemporaryTableManager* GetTemporaryTableManager();

    DravoSettings& GetSettings() { return m_settings; }

    bool IsConnected() const { return m_isConnected; }

    // Zevo 0.8 and later.
    bool IsBinaryAndTimestampTypesSupported() const;

    // Zevo 0.11 and later.
    bool IsDecimalTypeSupported() const;

    korva_uint16 GetZevoMajorVersion() const { return m_zevoMajorVersion; }
    korva_uint16 GetZevoMinorVersion() const { return m_zevoMinorVersion; }

    // ZevoServer1 with an AuthMech that asks for TLS or Kerberos: 08001, nothing sent; one whose
    // login it cannot make: a 01S00 warning that it is not used.
    void ValidateSettings(const DSI::DSIConnSettingRequestMap& in_map);

    // The steps of Connect, which undoes what they made when one fails.
    void ConnectWithSettings(const DSI::DSIConnSettingRequestMap& in_connectionSettings);

    // Logs and posts a warning for each setting the driver does not know and for a driver-wide
    // file that KORVAINI names but that does not exist.
    void WarnOfIgnoredSettings(const DSI::DSIConnSettingRequestMap& in_map);
    // 01000 once in the process when the driver's or this connection's log file was refused.
    void WarnOfUnopenedLog();

    // Posts 01S00 for each value that its key does not take, naming the key, the value given and
    // the value used (the default); a value that would change results is never used.
    void WarnOfRefusedValues(const DSI::DSIConnSettingRequestMap& in_map);

    // Throws the failure of a connect: HYT00 when the login time-out expired, else the error
    // itself, with its hint when the first reply showed a server type or a transport other than
    // the settings'.
    [[noreturn]] void RethrowConnectFailure(const Support::ErrorException& in_error,
                                            const DravoConnectDeadline& in_connect);

    // Reads every connection key into the record (by the key table of DravoSettings.cpp), ending
    // with ValidateSettings.
    void ReadSettings(const DSI::DSIConnSettingRequestMap& in_connectionSettings);

private:
    void SetConnectionPropertyValues();
    void EnableDisableAsyncExec(const DSI::DSIConnSettingRequestMap& in_connectionSettings);
    void SetConnectionPropertiesUsingZevoSysEnvTable();

    // Posts 01000 for a "set -v" that failed at the end of the connect (in_bound: the seconds its
    // wait had; in_isTimeSpent: the login time-out ran out meanwhile), naming the step and why.
    void WarnOfUnreadServerSettings(const std::exception_ptr& in_failure, korva_uint32 in_bound,
                                    bool in_isTimeSpent);
    // The whole text of a column of the table's current row; empty when NULL.
    void RetrieveAllDataFromZevoSysTable(DravoSysEnvTable& in_table, Support::SqlData* io_data,
                                         korva_uint16 in_column, std::string& out_value);
    void ParseZevoVersion();
    void UpdateSQLtoSQLConversionsConnectionProperties();
    void AddZevoVersionSpecificDataTypes();
    void LogConnectionSettings(korva_int32 in_connectionTestTimeout);

    DravoSettings m_settings;
    DSI::DSILog* m_log;
    DravoZevoClientFactory* m_clientFactory;
    HDFSFileManager* m_hdfsFileManager;
    DravoTemporaryTableManager* m_tempTableManager;
    Support::CriticalSection m_tempTableManagerLock;
    korva_uint16 m_zevoMajorVersion;
    korva_uint16 m_zevoMinorVersion;
    bool m_isConnected;

    static std::atomic<korva_uint32> s_counter;
    // SQL_ATTR_CONNECTION_TIMEOUT in seconds, for the waits of the clients (fetch threads
    // included) that it bounds.
    std::atomic<korva_uint32> m_connectionTimeout{0};
};
} // namespace Dravo
} // namespace Korva

#endif
