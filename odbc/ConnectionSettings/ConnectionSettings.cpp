/*
 * Collects the keywords of one connection from the application's string, the ini section, the data
 * store and its dialog, and writes them back as a connection string. The values in use live in
 * m_settings, their text for output in m_output, and what the data store still asks for in
 * m_required and m_optional. Settings are loaded first, then UpdateSettings or
 * UpdateSettingsWithDialog puts them to the data store and merges its response. While browsing,
 * AddAdditionalSettings checks the next string against those open requests before taking it.
 */
#include "odbc/ConnectionSettings/ConnectionSettings.h"

#include "dsi/Handles/IConnection.h"
#include "odbc/ConnectionSettings/ODBCIniReader.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/KorvaWStringHelper.h"
#include "support/ErrorException.h"
#include "support/IWarningListener.h"
#include "support/ScopeGuard.h"

#include <sqlext.h>

#include <iterator>

using namespace Korva::Support;
using namespace Korva::DSI;

namespace Korva
{
namespace ODBC
{
namespace
{
const korva_int32 ODBC_COMPONENT = 1;

// Two overloads let RequiredNames walk both a response, which holds pointers, and m_required,
// which holds values. A null pointer counts as not required.
bool IsRequiredEntry(const ConnectionSetting* in_setting)
{
    return nullptr != in_setting && in_setting->IsRequired();
}

bool IsRequiredEntry(const ConnectionSetting&)
{
    // The settings' own map of what is required holds nothing else.
    return true;
}

// Deletes every setting of a response and empties it.
void ClearResponseMap(DSIConnSettingResponseMap& io_response)
{
    for (DSIConnSettingResponseMap::iterator it = io_response.begin(); it != io_response.end(); ++it)
    {
        delete it->second;
    }
    io_response.clear();
}

// False when the data store asks for a keyword the request already holds without taking it.
bool CompareRequestResponseMaps(const DSIConnSettingRequestMap& in_request,
                                const DSIConnSettingResponseMap& in_response)
{
    for (DSIConnSettingResponseMap::const_iterator it = in_response.begin(); it != in_response.end(); ++it)
    {
        // A null entry counts as not taken. With UID in the request, a response that lists UID
        // unprocessed gives false; a response that asks only for PWD, absent from the request,
        // gives true.
        if ((nullptr == it->second || !it->second->IsProcessed()) &&
            in_request.find(it->first) != in_request.end())
        {
            return false;
        }
    }
    return true;
}

// The keys the data store still requires, for the message that refuses the connect.
template <typename Map> korva_wstring RequiredNames(const Map& in_settings)
{
    std::string names;
    for (const auto& entry : in_settings)
    {
        if (!IsRequiredEntry(entry.second))
        {
            continue;
        }
        // Joins the keys in map order, for example "PWD, UID".
        names += (names.empty() ? "" : ", ") + entry.first.GetAsUTF8();
    }
    return korva_wstring(names);
}

// The decoded form of a value as written in a connection string.
korva_wstring DecodeWrittenValue(const korva_wstring& in_written)
{
    DSIConnSettingRequestMap settings;
    DSIConnSettingRequestMap output;
    try
    {
        // The made-up key turns the value into a complete one-entry string, so the parser itself
        // undoes the quoting: "{a;b}" gives "a;b". Text that does not parse gives a null string.
        ConnectionSettingParser::ParseConnectionString(korva_wstring("K=") + in_written, settings, output);
    }
    catch (const ErrorException&)
    {
        return korva_wstring();
    }
    return settings.empty() ? korva_wstring() : settings.begin()->second.GetWStringValue();
}

// Whether a browse step's value is one the setting accepts: anything after "?", else one of its
// values exactly.
bool IsAcceptedValue(const ConnectionSetting& in_setting, const Variant& in_value)
{
    const std::vector<Variant>& values = in_setting.GetValues();
    // Only the first value is looked at for "?". A setting with no values at all accepts nothing.
    if (!values.empty() && values[0].GetWStringValue() == korva_wstring("?"))
    {
        return true;
    }
    for (const Variant& value : values)
    {
        if (value.GetWStringValue() == in_value.GetWStringValue())
        {
            return true;
        }
    }
    return false;
}

// Writes one result string the way every connect call hands strings back.
void WriteResult(const korva_wstring& in_text, SQLWCHAR* out_buffer, SQLSMALLINT in_bufferLength,
                 SQLSMALLINT* out_length, bool& out_isTruncated)
{
    out_isTruncated = false;
    KorvaWStringHelper::CheckOutputBufferLength(out_buffer, in_bufferLength);
    KorvaWStringHelper::ExtractWStringForODBCReturnValue(in_text, true, out_buffer, in_bufferLength,
                                                         out_length, nullptr, &out_isTruncated);
}
} // namespace

ConnectionSettings::ConnectionSettings() : m_isCleared(true), m_isDriverFirst(true) {}

ConnectionSettings::ConnectionSettings(const korva_wstring& in_connectionString)
    : m_isCleared(true), m_isDriverFirst(true)
{
    LoadSettings(in_connectionString);
}

// The arguments go into m_settings before the section is merged, so they win over it; a null user
// name or password is left out, which lets the section supply its own. Nothing is put into
// m_output here.
ConnectionSettings::ConnectionSettings(const korva_wstring& in_dataSourceName,
                                       const korva_wstring& in_userName,
                                       const korva_wstring& in_authentication)
    : m_isCleared(true), m_isDriverFirst(false)
{
    m_settings[korva_wstring(ConnectionSettingParser::DSN_STR)] = Variant(in_dataSourceName);
    if (in_userName != korva_wstring())
    {
        m_settings[korva_wstring("UID")] = Variant(in_userName);
    }
    if (in_authentication != korva_wstring())
    {
        m_settings[korva_wstring("PWD")] = Variant(in_authentication);
    }
    DSIConnSettingRequestMap section;
    ODBCIniReader::GetKeyValuePairs(true, in_dataSourceName, section);
    MergeMapContents(section);
    m_isCleared = false;
}

ConnectionSettings::~ConnectionSettings()
{
    ClearAllSettings();
}

ConnectionSettings& ConnectionSettings::operator=(const ConnectionSettings& in_other)
{
    if (this != &in_other)
    {
        m_settings = in_other.m_settings;
        m_required = in_other.m_required;
        m_optional = in_other.m_optional;
        m_output = in_other.m_output;
        m_isCleared = in_other.m_isCleared;
        m_isDriverFirst = in_other.m_isDriverFirst;
    }
    return *this;
}

// The caller owns the returned object and must delete it.
ConnectionSettings* ConnectionSettings::Clone() const
{
    ConnectionSettings* copy = new ConnectionSettings();
    *copy = *this;
    return copy;
}

// Replaces the settings but does not empty m_output, where the parser only adds keys that are not
// there yet. m_isCleared turns false only at the end, so a load that throws leaves it true even
// though entries parsed before the error remain.
void ConnectionSettings::LoadSettings(const korva_wstring& in_connectionString)
{
    ClearAllSettings();
    m_isDriverFirst =
        ConnectionSettingParser::ParseConnectionString(in_connectionString, m_settings, m_output);

    // The first of the two keywords decides which section is read: "DSN=Sales;DRIVER=X" reads the
    // data source Sales. A string with neither, such as "UID=me", is refused below.
    const korva_wstring sectionKey(m_isDriverFirst ? ConnectionSettingParser::DRIVER_STR
                                                   : ConnectionSettingParser::DSN_STR);
    DSIConnSettingRequestMap::const_iterator section = m_settings.find(sectionKey);
    if (section == m_settings.end())
    {
        throw ODBCInternalException(korva_wstring("InvalidConnStr"));
    }

    DSIConnSettingRequestMap sectionSettings;
    ODBCIniReader::GetKeyValuePairs(!m_isDriverFirst, section->second.GetWStringValue(), sectionSettings);
    // The string wins over the section, keyword by keyword.
    MergeMapContents(sectionSettings);
    m_isCleared = false;
}

// One round with the data store and no dialog. Settings it still requires are no error here: they
// end up in m_required for the caller to report.
void ConnectionSettings::UpdateSettings(IConnection& in_connection)
{
    DSIConnSettingResponseMap response;
    // The response holds raw pointers that must be deleted if anything below throws; after a
    // successful merge the map has already been emptied.
    ScopeGuard undo([&response]() { ClearResponseMap(response); });
    in_connection.UpdateConnectionSettings(m_settings, response);
    // Being asked again for a keyword already supplied means the value was not taken, so the
    // connect fails instead of asking without end.
    if (!CompareRequestResponseMaps(m_settings, response))
    {
        throw ErrorException(DIAG_08001, ODBC_COMPONENT, korva_wstring("UnableToEstConn"), -1, -1);
    }
    MergeMapContents(response);
    undo.Dismiss();
}

// Alternates between asking the data store and showing its dialog until no required setting is
// missing, then returns 0. If the dialog returns false the result is SQL_NO_DATA. With
// SQL_DRIVER_COMPLETE and a missing PWD, for example, the first round finds PWD required, the
// dialog adds it to the request, and the second round ends the loop.
korva_int16 ConnectionSettings::UpdateSettingsWithDialog(IConnection& in_connection, void* in_windowHandle,
                                                         korva_uint16 in_completionMode)
{
    // The loop works on a copy, so a cancelled dialog or an error leaves m_settings as it was.
    DSIConnSettingRequestMap request = m_settings;
    DSIConnSettingResponseMap response;
    ScopeGuard undo([&response]() { ClearResponseMap(response); });
    // SQL_DRIVER_PROMPT shows the dialog before the data store has been asked, so the first dialog
    // gets an empty response.
    bool isPromptNow = (SQL_DRIVER_PROMPT == in_completionMode);
    PromptType promptType = PROMPT_ALL;
    for (;;)
    {
        if (!isPromptNow)
        {
            // The settings of the round before are deleted first, or the data store would fill a
            // map that still holds them.
            ClearResponseMap(response);
            in_connection.UpdateConnectionSettings(request, response);
            if (!CompareRequestResponseMaps(request, response))
            {
                throw ODBCInternalException(korva_wstring("DataSourceDidNotGiveProperResp"));
            }
            bool isRequiredMissing = false;
            for (DSIConnSettingResponseMap::const_iterator it = response.begin(); it != response.end(); ++it)
            {
                // Optional settings alone do not keep the loop going.
                isRequiredMissing = isRequiredMissing || (nullptr != it->second && it->second->IsRequired());
            }
            if (!isRequiredMissing)
            {
                break;
            }
            switch (in_completionMode)
            {
            case SQL_DRIVER_NOPROMPT:
                throw ODBCInternalException(korva_wstring("NotEnoughConnInfoButDriverNoPrompt"),
                                            {RequiredNames(response)});
            case SQL_DRIVER_COMPLETE:
            // Reached in this mode only from the second round on, when the first dialog left
            // something required open.
            case SQL_DRIVER_PROMPT:
                promptType = PROMPT_ALL;
                break;
            case SQL_DRIVER_COMPLETE_REQUIRED:
                promptType = PROMPT_REQUIRED;
                break;
            default:
                throw ODBCInternalException(korva_wstring("InvalidDriverComplFlag"));
            }
        }
        // After any dialog the data store must judge the new request, also in the mode that began
        // with the prompt.
        isPromptNow = false;
        if (!in_connection.PromptDialog(response, request, in_windowHandle, promptType))
        {
            ClearResponseMap(response);
            undo.Dismiss();
            return SQL_NO_DATA;
        }
    }
    UpdateSettingsWithMaps(request, response);
    undo.Dismiss();
    return 0;
}

void ConnectionSettings::UpdateSettingsWithMaps(const DSIConnSettingRequestMap& in_request,
                                                DSIConnSettingResponseMap& io_response)
{
    // The response goes in first and the request after it, so where both carry a keyword with
    // different values the request's value stays. This call also deletes the response's settings.
    MergeMapContents(io_response);
    for (DSIConnSettingRequestMap::const_iterator it = in_request.begin(); it != in_request.end(); ++it)
    {
        DSIConnSettingRequestMap::iterator current = m_settings.find(it->first);
        // An unchanged value keeps the text the application wrote. A new or changed one is quoted
        // afresh, so "a;b" from the dialog is stored in the output as "{a;b}".
        if (current == m_settings.end() || current->second != it->second)
        {
            m_settings[it->first] = it->second;
            m_output[it->first] =
                Variant(ConnectionSettingParser::FormatAttrValue(it->second.GetWStringValue()));
        }
    }
}

// Sorts a response into the members and consumes it. Required and optional settings are replaced
// as a whole, so they reflect the latest answer only, and a processed value overwrites the one in
// m_settings. Settings are copied before the response is cleared, because clearing deletes them.
void ConnectionSettings::MergeMapContents(DSIConnSettingResponseMap& io_response)
{
    ClearRequiredAndOptionalSettings();
    for (DSIConnSettingResponseMap::const_iterator it = io_response.begin(); it != io_response.end(); ++it)
    {
        const ConnectionSetting* setting = it->second;
        if (nullptr == setting)
        {
            continue;
        }
        // The order of the tests matters: a setting that is optional or required is filed as an
        // open request even if it also counts as processed. One that fits no branch is dropped.
        if (setting->IsOptional())
        {
            m_optional[it->first] = *setting;
        }
        else if (setting->IsRequired())
        {
            m_required[it->first] = *setting;
        }
        else if (setting->IsProcessed() && !setting->GetValues().empty())
        {
            const Variant& value = setting->GetValues()[0];
            m_settings[it->first] = value;
            m_output[it->first] = Variant(ConnectionSettingParser::FormatAttrValue(value.GetWStringValue()));
        }
    }
    ClearResponseMap(io_response);
}

void ConnectionSettings::MergeMapContents(const DSIConnSettingRequestMap& in_request)
{
    for (DSIConnSettingRequestMap::const_iterator it = in_request.begin(); it != in_request.end(); ++it)
    {
        // Unlike the overload for responses, insert leaves an existing keyword alone, so whatever
        // was set earlier wins.
        m_settings.insert(*it);
    }
}

// The return value tells the caller which string was written: true for the complete connection
// string, false for the browse result that lists what is still asked for.
bool ConnectionSettings::GetResultConnectionString(bool& out_isTruncated, SQLWCHAR* out_buffer,
                                                   SQLSMALLINT& io_bufferLength, SQLSMALLINT* out_length)
{
    out_isTruncated = false;
    if (IsRequiredUnknownSettingsEmpty())
    {
        RetrieveWholeConnectionString(out_buffer, io_bufferLength, out_length, out_isTruncated);
        return true;
    }
    RetrieveUnknownsAsConnectionString(out_buffer, io_bufferLength, out_length, out_isTruncated);
    return false;
}

void ConnectionSettings::RetrieveWholeConnectionString(SQLWCHAR* out_buffer, SQLSMALLINT in_bufferLength,
                                                       SQLSMALLINT* out_length, bool& out_isTruncated)
{
    WriteResult(GetOutputConnectionString(), out_buffer, in_bufferLength, out_length, out_isTruncated);
}

void ConnectionSettings::RetrieveUnknownsAsConnectionString(SQLWCHAR* out_buffer, SQLSMALLINT in_bufferLength,
                                                            SQLSMALLINT* out_length, bool& out_isTruncated)
{
    WriteResult(GetBrowseResultString(), out_buffer, in_bufferLength, out_length, out_isTruncated);
}

korva_wstring ConnectionSettings::GetOutputConnectionString() const
{
    // Only keywords the settings still hold, with the value actually used: a keyword dropped by
    // a restart of the browse, or whose value the section or the data store replaced, must not
    // reach the application with its old text.
    DSIConnSettingRequestMap used;
    // Walking m_output rather than m_settings keeps out keywords that only the ini section
    // supplied.
    for (DSIConnSettingRequestMap::const_iterator it = m_output.begin(); it != m_output.end(); ++it)
    {
        DSIConnSettingRequestMap::const_iterator setting = m_settings.find(it->first);
        if (setting == m_settings.end())
        {
            continue;
        }
        const korva_wstring& value = setting->second.GetWStringValue();
        // Written text and value are compared decoded: "{a;b}" stays as written while the value is
        // "a;b", but if the data store replaced it with "c", "c" goes out.
        if (DecodeWrittenValue(it->second.GetWStringValue()) == value)
        {
            used.insert(*it);
        }
        else
        {
            used.insert(std::make_pair(it->first, Variant(ConnectionSettingParser::FormatAttrValue(value))));
        }
    }
    return ConnectionSettingParser::BuildConnectionString(used, m_isDriverFirst);
}

korva_wstring ConnectionSettings::GetRequiredSettingNames() const
{
    return RequiredNames(m_required);
}

korva_wstring ConnectionSettings::GetBrowseResultString() const
{
    // Required settings come before the optional ones, which the builder marks with "*", as in
    // "PWD=?;*DATABASE=?;".
    return ConnectionSettingParser::BuildConnectionString(m_required) +
           ConnectionSettingParser::BuildConnectionString(m_optional);
}

korva_wstring ConnectionSettings::GetDataSourceName() const
{
    DSIConnSettingRequestMap::const_iterator dsn =
        m_settings.find(korva_wstring(ConnectionSettingParser::DSN_STR));
    // A missing or null name comes back as an empty string, not a null one.
    if (dsn == m_settings.end() || dsn->second.GetWStringValue() == korva_wstring())
    {
        return korva_wstring(std::string());
    }
    return dsn->second.GetWStringValue();
}

// Goes back to the DSN or DRIVER keyword alone and loads again, which also reads its ini section
// anew. Does nothing while no load has completed.
void ConnectionSettings::RemoveExceptDSNOrDriver()
{
    if (m_isCleared)
    {
        return;
    }
    const korva_wstring key(m_isDriverFirst ? ConnectionSettingParser::DRIVER_STR
                                            : ConnectionSettingParser::DSN_STR);
    korva_wstring text = key + korva_wstring(ConnectionSettingParser::KEYVALUE_SEPARATOR_STR);
    DSIConnSettingRequestMap::const_iterator written = m_output.find(key);
    if (written != m_output.end())
    {
        // The text as written is reused, not the decoded value, so braces survive the second
        // parse: "DRIVER={My Driver}".
        text += written->second.GetWStringValue();
    }
    // The dropped keywords leave the output string too: the application gets back only what the
    // connection used, not the texts of a string the data store refused.
    const DSIConnSettingRequestMap::key_compare isBefore = m_output.key_comp();
    for (DSIConnSettingRequestMap::iterator it = m_output.begin(); it != m_output.end();)
    {
        // Two keys are the same when neither sorts before the other, which follows the map's own
        // comparison instead of a plain ==.
        const bool isKey = !isBefore(it->first, key) && !isBefore(key, it->first);
        it = isKey ? std::next(it) : m_output.erase(it);
    }
    // Must come after the trimming, because loading does not remove old entries from m_output.
    LoadSettings(text);
}

// Drops the credentials wherever they came from, the ini section included, as nothing is reloaded.
// The open requests go too, so the data store has to be asked again to fill them.
void ConnectionSettings::RemoveUidPwdSettings()
{
    for (const char* key : {"UID", "PWD"})
    {
        m_settings.erase(korva_wstring(key));
        m_output.erase(korva_wstring(key));
    }
    ClearRequiredAndOptionalSettings();
}

// Takes the next string of a browse. It is parsed into local maps and checked first, so a refused
// string changes no member. Accepted keywords are added only where none exists yet, and the open
// requests stay until the next response is merged.
bool ConnectionSettings::AddAdditionalSettings(IWarningListener* in_listener,
                                               const korva_wstring& in_connectionString)
{
    DSIConnSettingRequestMap request;
    DSIConnSettingRequestMap output;
    ConnectionSettingParser::ParseConnectionString(in_connectionString, request, output);
    if (!CheckRequestCSMap(in_listener, request))
    {
        return false;
    }
    MergeMapContents(request);
    for (DSIConnSettingRequestMap::const_iterator it = output.begin(); it != output.end(); ++it)
    {
        m_output.insert(*it);
    }
    return true;
}

// Accepts a step only if it answers every required setting with an allowed value and otherwise
// names only optional ones. With PWD required and DATABASE optional, both "?", "PWD=x;DATABASE=y"
// passes, "DATABASE=y" fails for want of PWD, and "PWD=x;LANG=z" fails with a warning.
bool ConnectionSettings::CheckRequestCSMap(IWarningListener* in_listener,
                                           const DSIConnSettingRequestMap& in_request)
{
    if (in_request.empty())
    {
        return false;
    }
    DSIConnSettingRequestMap remaining = in_request;
    for (ConnectionSettingMap::const_iterator it = m_required.begin(); it != m_required.end(); ++it)
    {
        DSIConnSettingRequestMap::iterator given = remaining.find(it->first);
        if (given == remaining.end() || !IsAcceptedValue(it->second, given->second))
        {
            return false;
        }
        // What was matched is taken out, so the loop below sees only keywords that are not
        // required.
        remaining.erase(given);
    }
    while (!remaining.empty())
    {
        DSIConnSettingRequestMap::iterator given = remaining.begin();
        ConnectionSettingMap::const_iterator optional = m_optional.find(given->first);
        if (optional == m_optional.end())
        {
            // Only an unknown keyword posts 01S00; a missing required setting or a value not on
            // offer gives false without a record.
            if (nullptr != in_listener)
            {
                in_listener->PostWarning(DIAG_01S00, ODBC_COMPONENT, korva_wstring("InvalidConnStrAttr"), -1,
                                         -1);
            }
            return false;
        }
        if (!IsAcceptedValue(optional->second, given->second))
        {
            return false;
        }
        remaining.erase(given);
    }
    return true;
}

// m_output and m_isDriverFirst are left as they are; callers that need them reset must do it
// themselves.
void ConnectionSettings::ClearAllSettings()
{
    ClearRequiredAndOptionalSettings();
    m_settings.clear();
    m_isCleared = true;
}

void ConnectionSettings::ClearRequiredAndOptionalSettings()
{
    m_required.clear();
    m_optional.clear();
}
} // namespace ODBC
} // namespace Korva
