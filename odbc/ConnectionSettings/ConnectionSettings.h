// The settings of one connect attempt: parsed from a connection string or taken from the
// SQLConnect arguments, completed from the odbc.ini or odbcinst.ini section, checked with the
// data store, completed by its dialog, and written back as output or browse-result strings.
#ifndef KORVA_ODBC_CONNECTIONSETTINGS_H
#define KORVA_ODBC_CONNECTIONSETTINGS_H

#include "dsi/Data/DSITypes.h"
#include "odbc/ConnectionSettings/ConnectionSettingParser.h"
#include "support/korva_wstring.h"

#include <sql.h>

namespace Korva
{
namespace Support
{
class IWarningListener;
}
namespace DSI
{
class IConnection;
}

namespace ODBC
{
class ConnectionSettings
{
public:
    // No settings: cleared, driver first.
    ConnectionSettings();

    // Loads the string (LoadSettings).
    explicit ConnectionSettings(const Support::korva_wstring& in_connectionString);

    // The SQLConnect form: DSN, and UID and PWD unless null, over the data source's section.
    ConnectionSettings(const Support::korva_wstring& in_dataSourceName,
                       const Support::korva_wstring& in_userName,
                       const Support::korva_wstring& in_authentication);

    ~ConnectionSettings();

    ConnectionSettings(const ConnectionSettings&) = delete;
    ConnectionSettings& operator=(const ConnectionSettings& in_other);

    // Replaces everything by the string's settings over the section it names. Throws
    // "InvalidConnStr" when it names neither DSN nor DRIVER.
    void LoadSettings(const Support::korva_wstring& in_connectionString);

    // Asks the data store what it still requires or offers, and takes what it processed.
    // "UnableToEstConn" (08001) when it asks for a keyword it was given.
    void UpdateSettings(DSI::IConnection& in_connection);

    // The completion modes of SQLDriverConnect; SQL_NO_DATA when the dialog was cancelled or
    // showed nothing, else 0.
    korva_int16 UpdateSettingsWithDialog(DSI::IConnection& in_connection, void* in_windowHandle,
                                         korva_uint16 in_completionMode);

    // Takes the data store's answer and the values a dialog changed in the request.
    void UpdateSettingsWithMaps(const DSI::DSIConnSettingRequestMap& in_request,
                                DSI::DSIConnSettingResponseMap& io_response);

    // Sorts the answer into required and optional settings and takes processed values; deletes
    // the answer's settings.
    void MergeMapContents(DSI::DSIConnSettingResponseMap& io_response);

    // Adds the keywords the settings lack; present keywords keep their values.
    void MergeMapContents(const DSI::DSIConnSettingRequestMap& in_request);

    // Writes the output connection string (true) or, while something required is missing, the
    // browse-result string (false). Lengths in characters; out_isTruncated tells a cut.
    bool GetResultConnectionString(bool& out_isTruncated, SQLWCHAR* out_buffer, SQLSMALLINT& io_bufferLength,
                                   SQLSMALLINT* out_length);

    void RetrieveWholeConnectionString(SQLWCHAR* out_buffer, SQLSMALLINT in_bufferLength,
                                       SQLSMALLINT* out_length, bool& out_isTruncated);

    void RetrieveUnknownsAsConnectionString(SQLWCHAR* out_buffer, SQLSMALLINT in_bufferLength,
                                            SQLSMALLINT* out_length, bool& out_isTruncated);

    // The output connection string: the keywords taken from the application's strings that the
    // settings still hold, each with the value actually used.
    Support::korva_wstring GetOutputConnectionString() const;

    // The browse-result string of what is still required, then of what is optional.
    Support::korva_wstring GetBrowseResultString() const;

    const DSI::DSIConnSettingRequestMap& RetrieveAllSettings() const { return m_settings; }

    // The DSN the settings hold; empty when a driver was named instead.
    Support::korva_wstring GetDataSourceName() const;

    bool IsRequiredUnknownSettingsEmpty() const { return m_required.empty(); }

    // The keys still required, comma-separated, for the message that refuses the connect.
    Support::korva_wstring GetRequiredSettingNames() const;

    bool IsSettingClear() const { return m_isCleared; }

    // Starts over from the DSN or DRIVER keyword alone.
    void RemoveExceptDSNOrDriver();

    // Drops UID and PWD, wherever they came from.
    void RemoveUidPwdSettings();

    // A further browse step: false (nothing merged) when the step's keywords do not satisfy what
    // is required or name something neither required nor optional (01S00 on in_listener).
    bool AddAdditionalSettings(Support::IWarningListener* in_listener,
                               const Support::korva_wstring& in_connectionString);

    bool CheckRequestCSMap(Support::IWarningListener* in_listener,
                           const DSI::DSIConnSettingRequestMap& in_request);

    void ClearAllSettings();
    void ClearRequiredAndOptionalSettings();

    // A new, owned copy.
    ConnectionSettings* Clone() const;

private:
    DSI::DSIConnSettingRequestMap m_settings;
    ConnectionSettingMap m_required;
    ConnectionSettingMap m_optional;
    DSI::DSIConnSettingRequestMap m_output;
    bool m_isCleared;
    bool m_isDriverFirst;
};
} // namespace ODBC
} // namespace Korva

#endif
