// A data-store connection that answers connection-setting questions from a script: settings it
// requires or offers when absent, settings it takes over, and what its dialog does.
#ifndef KORVA_TESTS_ODBC_SETTINGSDATASTORE_H
#define KORVA_TESTS_ODBC_SETTINGSDATASTORE_H

#include "dsi/Handles/IConnection.h"
#include "support/ConnectionSetting.h"
#include "support/IWarningListener.h"
#include "support/KorvaSettingReader.h"

#include <cstdlib>

#include <stdexcept>
#include <string>
#include <vector>

namespace Korva
{
namespace ODBCTest
{
// One scripted answer. The status decides when it is reported, and the values are inserted into
// the setting in the order given here.
struct ScriptedSetting
{
    std::string key;
    Support::ConnectionSettingStatus status;
    std::string label;
    std::vector<std::string> values;
};

// A test fills the script fields first, hands the object to the code under test and then reads the
// counters back. Nothing resets the counters, so they add up over the object's whole life.
class SettingsDataStore : public DSI::IConnection
{
public:
    // Reported when the request lacks the key (required and optional ones) or holds it
    // (processed ones, with the first value as the new one).
    std::vector<ScriptedSetting> script;
    // Keys a dialog fills in (with "dialog-" and the key as value); empty: the dialog shows
    // nothing and answers false.
    std::vector<std::string> dialogFills;
    // Reports even keys the request holds as required.
    bool isMisbehaving = false;
    int updateCalls = 0;
    int promptCalls = 0;
    // The starting value is itself a valid prompt type, so check promptCalls as well before
    // concluding that a dialog was requested.
    DSI::PromptType lastPromptType = DSI::PROMPT_ALL;

    // Walks the script in order and adds a setting to the response for each entry that applies to
    // the request. Entries already in the response under other keys are left alone.
    void UpdateConnectionSettings(const DSI::DSIConnSettingRequestMap& in_settings,
                                  DSI::DSIConnSettingResponseMap& out_response) override
    {
        ++updateCalls;
        for (const ScriptedSetting& s : script)
        {
            const Support::korva_wstring key(s.key);
            // Only the presence of the key counts; a key held with an empty value is present too.
            const bool isPresent = in_settings.find(key) != in_settings.end();
            // A processed setting is reported if its key is present, the other statuses if it is
            // absent. For a required key the request already holds, the comparison is false !=
            // true, so the entry is skipped. With isMisbehaving set nothing is skipped, whatever
            // the status.
            if ((Support::SETTING_PROCESSED == s.status) != isPresent && !isMisbehaving)
            {
                continue;
            }
            // Allocated anew on each call and not freed here: once stored, the response map holds
            // the pointer to it.
            Support::ConnectionSetting* setting = new Support::ConnectionSetting(s.status);
            setting->SetLabel(Support::korva_wstring(s.label));
            for (const std::string& v : s.values)
            {
                setting->InsertValue(Support::Variant(Support::korva_wstring(v)));
            }
            out_response[key] = setting;
        }
    }

    bool PromptDialog(DSI::DSIConnSettingResponseMap& io_prompt, DSI::DSIConnSettingRequestMap& io_settings,
                      void* in_window, DSI::PromptType in_type) override
    {
        // Counted before the early return, so a dialog that declines is counted as well.
        ++promptCalls;
        lastPromptType = in_type;
        if (dialogFills.empty())
        {
            return false;
        }
        for (const std::string& key : dialogFills)
        {
            // Adds the key if it is missing and replaces its value if the request already has one.
            // The prompt map is neither read nor changed.
            io_settings[Support::korva_wstring(key)] =
                Support::Variant(Support::korva_wstring("dialog;" + key));
        }
        return true;
    }

    // Unused by the settings.
    void BeginTransaction() override {}
    void ClonePropertyMap(DSI::DSIConnPropertyKeyValueMap&) override {}
    void Commit() override {}
    void Connect(const DSI::DSIConnSettingRequestMap&) override {}
    // There is no statement behind this connection, so it serves tests that stop at the settings.
    DSI::IStatement* CreateStatement() override { return nullptr; }
    void Disconnect() override {}
    // There is no attribute to hand back, so an unexpected call ends in an exception instead of a
    // made-up value.
    Support::AttributeData* GetCustomProperty(korva_int32) override { throw std::logic_error("unused"); }
    Support::AttributeType GetCustomPropertyType(korva_int32) override { throw std::logic_error("unused"); }
    const Support::korva_wstring& GetDataSourceName() override { return m_name; }
    const std::string& GetLocale() override { return m_locale; }
    Support::ILogger* GetLog() override { return nullptr; }
    Support::IMessageSource* GetMessageSource() override { return nullptr; }
    DSI::IEnvironment* GetParentEnvironment() override { return nullptr; }
    Support::AttributeData* GetProperty(DSI::DSIConnPropertyKey) override
    {
        throw std::logic_error("unused");
    }
    bool IsCustomProperty(korva_int32) override { return false; }
    void RegisterTransactionStateListner(DSI::ITransactionStateListener*) override {}
    void RegisterWarningListener(Support::IWarningListener*) override {}
    void Rollback() override {}
    // The value is deleted, not stored: this override takes ownership of it, and dropping the
    // pointer would leak it.
    void SetCustomProperty(korva_int32, Support::AttributeData* in_value) override { delete in_value; }
    void SetProperty(DSI::DSIConnPropertyKey, Support::AttributeData* in_value) override { delete in_value; }
    void ToNativeSQL(const Support::korva_wstring& in_sql, Support::korva_wstring& out_sql) override
    {
        out_sql = in_sql;
    }

private:
    // Never assigned, so both stay empty. They are members because the getters return references,
    // which need an object that lives as long as the connection.
    Support::korva_wstring m_name;
    std::string m_locale;
};

// Keeps the keys of the warnings posted to it.
class RecordingListener : public Support::IWarningListener
{
public:
    // In the order posted, with repeats kept, so a test can check both sequence and count.
    std::vector<std::string> keys;

    std::string GetLocale() const override { return "en-US"; }
    // The preformatted overloads are ignored: what they carry is finished text, not a message key.
    void PostPreformattedError(Support::DiagState, korva_int32, const Support::korva_wstring&, korva_int32,
                               korva_int32) override
    {
    }
    void PostPreformattedError(Support::SQLState, korva_int32, const Support::korva_wstring&, korva_int32,
                               korva_int32) override
    {
    }
    void PostPreformattedWarning(Support::DiagState, korva_int32, const Support::korva_wstring&, korva_int32,
                                 korva_int32) override
    {
    }
    void PostPreformattedWarning(Support::SQLState, korva_int32, const Support::korva_wstring&, korva_int32,
                                 korva_int32) override
    {
    }
    // The four overloads that take a key record it alike; state, codes and parameters are dropped,
    // so a test cannot tell from the list which overload was called.
    void PostWarning(Support::DiagState, korva_int32, const Support::korva_wstring& in_key, korva_int32,
                     korva_int32) override
    {
        keys.push_back(in_key.GetAsUTF8());
    }
    void PostWarning(Support::SQLState, korva_int32, const Support::korva_wstring& in_key, korva_int32,
                     korva_int32) override
    {
        keys.push_back(in_key.GetAsUTF8());
    }
    void PostWarning(Support::DiagState, korva_int32, const Support::korva_wstring& in_key,
                     const std::vector<Support::korva_wstring>&, korva_int32, korva_int32) override
    {
        keys.push_back(in_key.GetAsUTF8());
    }
    void PostWarning(Support::SQLState, korva_int32, const Support::korva_wstring& in_key,
                     const std::vector<Support::korva_wstring>&, korva_int32, korva_int32) override
    {
        keys.push_back(in_key.GetAsUTF8());
    }
    // Warnings posted as an exception leave no trace in the list.
    void PostWarning(Support::ErrorException&, Support::DiagState) override {}
    void PostWarning(Support::ErrorException&, Support::SQLState) override {}
    void SetLocale(const std::string&) override {}
};

// Driver-wide settings of a test, with the driver manager's installer library reading the test
// data folder's odbc.ini and odbcinst.ini.
class IniScope
{
public:
    IniScope()
    {
        // Clears the settings an earlier test may have left before new ones are initialised.
        Support::KorvaSettingReader::Finalize();
        Support::KorvaSettingReader::InitializeInstance(
            Support::korva_wstring("zevo-odbc-tests-absent.ini"),
            Support::korva_wstring("ZEVO_ODBC_TESTS_NO_SUCH_VARIABLE"), Support::korva_wstring("Driver"));
        Support::KorvaSettingReader::SetODBCInstLib("libodbcinst.so.2");
        // The last argument makes setenv replace a value inherited from the shell, which would
        // otherwise point the installer library at the developer's own data sources.
        setenv("ODBCINI", ZEVO_TEST_DATA_DIR "/odbc.ini", 1);
        setenv("ODBCSYSINI", ZEVO_TEST_DATA_DIR, 1);
    }
    // The variables are removed, not restored to an earlier value. Environment and settings are
    // shared by the whole process, so two scopes must not overlap: the end of the inner one would
    // also clear what the outer one set.
    ~IniScope()
    {
        unsetenv("ODBCINI");
        unsetenv("ODBCSYSINI");
        Support::KorvaSettingReader::Finalize();
    }
    // A copy would run the destructor a second time and tear the settings down while the other
    // object still relies on them.
    IniScope(const IniScope&) = delete;
    IniScope& operator=(const IniScope&) = delete;
};
} // namespace ODBCTest
} // namespace Korva

#endif
