/*
 * Builds a fake data store whose behaviour is dictated by one shared script object, reached
 * through GetScript. DSIDriverFactory makes the driver, and from there each object makes the next:
 * environment, connection, statement, then a data engine that hands out results and query
 * executors. On the way the methods read switches from the script to decide whether to fail,
 * refuse or answer, and write counters and captured arguments back into it for a test to inspect.
 * Some switches are read once in a constructor and others at each call, so a test must fill the
 * script before the object it shapes is created.
 */
#include "TestStoreDriver.h"
#include "TestStoreQueryExecutor.h"
#include "TestStoreResult.h"
#include "TestStoreSqlEngine.h"

#include "TestStoreScript.h"
#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Handles/DSIDriverFactory.h"
#include "support/AttributeData.h"
#include "support/AutoPtr.h"
#include "support/EncodingType.h"
#include "support/ErrorException.h"

#include "support/NumberConverter.h"
#include "support/UtilityFactory.h"
#include <sql.h>
#include <sqlext.h>

#include "dsi/Handles/ITransactionStateListener.h"
#include "support/ConnectionSetting.h"
#include "support/IWarningListener.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include <stdexcept>
#include <vector>

namespace Korva
{
namespace TestStore
{
namespace
{
// The handler that GetEventHandler gives out. It appends, so the script holds the events in the
// order they arrived, with the value kept as a plain integer and not interpreted.
void RecordEvent(korva_int32 in_event, korva_unsigned_native in_value)
{
    GetScript().m_events.push_back(RecordedEvent{in_event, static_cast<std::uintptr_t>(in_value)});
}
} // namespace

// The first call creates the script under the guard C++ puts on function statics; later calls
// return that same object. Callers get a mutable reference, so a change made by a test is seen by
// the next method that reads the switch.
TestStoreScript& GetScript()
{
    // Never destroyed: the driver deletes the store objects of handles an application left
    // allocated while the library unloads, after function statics would already be gone.
    static TestStoreScript* s_script = new TestStoreScript();
    return *s_script;
}

TestStoreDriver::TestStoreDriver()
{
    SetProperty(DSI::DSI_DRIVER_NAME, Support::AttributeData::MakeNewWStringAttributeData(
                                          new Support::korva_wstring("libzevoodbc_test.so")));
    // Read once, here: changing m_integratedSecurity after the driver exists does not alter this
    // property.
    SetProperty(DSI::DSI_DRIVER_SECURITY,
                Support::AttributeData::MakeNewUInt32AttributeData(GetScript().m_integratedSecurity ? 1 : 0));
    // Wide text as UTF-16LE, as the Zevo driver keeps it: the engine's temporary tables (sorts,
    // DISTINCT, caches) hold two bytes per wide character.
    SetProperty(DSI::DSI_DATABASE_WCHAR_ENCODING,
                Support::AttributeData::MakeNewInt16AttributeData(Support::ENC_UTF16_LE));
    // With the switch off the property is not set at all, which leaves whatever the base class
    // holds for it.
    if (GetScript().m_getDataExtensions)
    {
        SetProperty(DSI::DSI_GETDATA_EXTENSIONS_SWITCH, Support::AttributeData::MakeNewInt16AttributeData(1));
    }
    // Counted as the last step, so a constructor that throws earlier is not counted as a driver
    // made. The destructor would not run for it either, which keeps this count and
    // m_driversDeleted comparable.
    ++GetScript().m_driversMade;
}

TestStoreDriver::~TestStoreDriver()
{
    ++GetScript().m_driversDeleted;
}

DSI::IEnvironment* TestStoreDriver::CreateEnvironment()
{
    return new TestStoreEnvironment(this);
}

DSI::DSIEventHandler TestStoreDriver::GetEventHandler()
{
    // The script is consulted when the handler is asked for, not when an event fires. A handler
    // already handed out keeps recording even if m_recordEvents is cleared later.
    return GetScript().m_recordEvents ? &RecordEvent : nullptr;
}

Support::UtilityFactory* TestStoreDriver::CreateUtilityFactory()
{
    // The counter is the number of calls that still have to fail. With 2, the first two calls
    // throw and leave 1 and then 0, and the third reaches the base class. It is lowered before the
    // throw, since nothing after the throw would run.
    if (GetScript().m_utilityFactoryFailures > 0)
    {
        --GetScript().m_utilityFactoryFailures;
        throw std::runtime_error("scripted utility factory failure");
    }
    return DSIDriver::CreateUtilityFactory();
}

TestStoreEnvironment::TestStoreEnvironment(DSI::IDriver* in_driver) : DSIEnvironment(in_driver)
{
    ++GetScript().m_environmentsMade;
}

TestStoreEnvironment::~TestStoreEnvironment()
{
    ++GetScript().m_environmentsDeleted;
}

DSI::IConnection* TestStoreEnvironment::CreateConnection()
{
    return new TestStoreConnection(this);
}

// Takes ownership of in_value on both paths: the base gets it when the key is accepted, and it is
// deleted here when the key is refused. A caller must therefore not delete it after an exception.
void TestStoreEnvironment::SetProperty(DSI::DSIEnvPropertyKey in_key, Support::AttributeData* in_value)
{
    if (static_cast<int>(in_key) == GetScript().m_refusedEnvironmentProperty)
    {
        // Must come before the throw, or the refused value would leak.
        delete in_value;
        std::vector<Support::korva_wstring> params;
        // The key travels as text in the message parameters, so the error can name the property
        // that was refused.
        params.push_back(Support::NumberConverter::ConvertInt32ToWString(in_key));
        throw Support::ErrorException(Support::DIAG_HY092, 2, Support::korva_wstring("DSIEnvPropNotFound"),
                                      params, -1, -1);
    }
    DSIEnvironment::SetProperty(in_key, in_value);
}

// The custom value starts as a UInt32 zero, so GetCustomProperty has something to return before
// the first set. The property lists of the script are applied once, here, and later changes to
// them do not reach this connection.
TestStoreConnection::TestStoreConnection(DSI::IEnvironment* in_environment)
    : DSIConnection(in_environment, true),
      m_customValue(Support::AttributeData::MakeNewUInt32AttributeData(0))
{
    TestStoreScript& script = GetScript();
    if (script.m_sqlEngine)
    {
        // The engine road creates and drops the script's tables.
        SetProperty(DSI::DSI_CREATE_TABLE,
                    Support::AttributeData::MakeNewUInt32AttributeData(SQL_CT_CREATE_TABLE));
        SetProperty(DSI::DSI_DROP_TABLE,
                    Support::AttributeData::MakeNewUInt32AttributeData(SQL_DT_DROP_TABLE));
    }
    // The three lists differ only in the attribute type they create. They run after the engine
    // defaults above, so a script entry for the same key is set last. Keys are cast without a
    // check, and the numeric values are narrowed to the width of their list.
    for (const auto& entry : script.m_textProperties)
    {
        SetProperty(
            static_cast<DSI::DSIConnPropertyKey>(entry.first),
            Support::AttributeData::MakeNewWStringAttributeData(new Support::korva_wstring(entry.second)));
    }
    for (const auto& entry : script.m_uint16Properties)
    {
        SetProperty(
            static_cast<DSI::DSIConnPropertyKey>(entry.first),
            Support::AttributeData::MakeNewUInt16AttributeData(static_cast<korva_uint16>(entry.second)));
    }
    for (const auto& entry : script.m_uint32Properties)
    {
        SetProperty(
            static_cast<DSI::DSIConnPropertyKey>(entry.first),
            Support::AttributeData::MakeNewUInt32AttributeData(static_cast<korva_uint32>(entry.second)));
    }
    ++script.m_connectionsMade;
}

TestStoreConnection::~TestStoreConnection()
{
    delete m_customValue;
    // Takes this connection's listener out of the shared list, so the script does not keep a
    // pointer registered by a connection that is gone. The erase and remove pair drops each
    // matching entry, including repeats from registering twice.
    std::vector<DSI::ITransactionStateListener*>& listeners = GetScript().m_transactionListeners;
    if (nullptr != GetTransactionStateListener())
    {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), GetTransactionStateListener()),
                        listeners.end());
    }
    ++GetScript().m_connectionsDeleted;
}

void TestStoreConnection::BeginTransaction()
{
    // The throw comes before the count, so m_begins holds only the transactions that really began.
    // Commit and Rollback count in the same way.
    if (GetScript().m_beginFails)
    {
        throw DSI::DSIException(Support::korva_wstring("FuncNotSupported"), -1, -1);
    }
    ++GetScript().m_begins;
}

void TestStoreConnection::Commit()
{
    if (GetScript().m_commitFails)
    {
        throw DSI::DSIException(Support::korva_wstring("FuncNotSupported"), -1, -1);
    }
    ++GetScript().m_commits;
}

void TestStoreConnection::Rollback()
{
    // Shares its switch with Commit: setting m_commitFails makes both ways of ending a transaction
    // fail.
    if (GetScript().m_commitFails)
    {
        throw DSI::DSIException(Support::korva_wstring("FuncNotSupported"), -1, -1);
    }
    ++GetScript().m_rollbacks;
}

// Runs the script's hook, records the attempt, checks the password, and only then keeps the
// settings. A rejected attempt is therefore still counted in m_connects and leaves its settings in
// m_lastConnectSettings.
void TestStoreConnection::Connect(const DSI::DSIConnSettingRequestMap& in_connectionSettings)
{
    TestStoreScript& script = GetScript();
    if (script.m_duringConnect)
    {
        // The hook runs before anything is recorded. If it throws, m_connects and the last
        // settings stay as they were.
        script.m_duringConnect(GetWarningListener());
    }
    ++script.m_connects;
    // Cleared first, so the map shows this attempt alone and no keywords left from an earlier one.
    script.m_lastConnectSettings.clear();
    for (const auto& entry : in_connectionSettings)
    {
        script.m_lastConnectSettings[entry.first.GetAsUTF8()] = entry.second.GetWStringValue().GetAsUTF8();
    }
    // An empty scripted password switches the check off. Otherwise a missing PWD and a different
    // PWD are treated alike, and the comparison is exact, including case.
    if (!script.m_password.empty())
    {
        auto password = in_connectionSettings.find(Support::korva_wstring("PWD"));
        if ((in_connectionSettings.end() == password) ||
            (password->second.GetWStringValue().GetAsUTF8() != script.m_password))
        {
            throw Support::ErrorException(true, Support::DIAG_28000, 1,
                                          Support::korva_wstring("The test store rejected the password."), -1,
                                          -1);
        }
    }
    // Reports the failure through the listener and returns normally instead of throwing, so the
    // caller has to notice the posted error. The connection's own settings are left unchanged.
    // Without a listener the switch has no effect and the connect succeeds.
    if (script.m_connectPostsError && (nullptr != GetWarningListener()))
    {
        GetWarningListener()->PostPreformattedError(
            Support::DIAG_08001, 1, Support::korva_wstring("The test store refused."), -1, -1);
        return;
    }
    GetConnectionSettings() = in_connectionSettings;
}

void TestStoreConnection::Disconnect()
{
    ++GetScript().m_disconnects;
}

TestStoreStatement::~TestStoreStatement()
{
    delete m_customValue;
}

bool TestStoreStatement::IsCustomProperty(korva_int32 in_key)
{
    // A negative scripted key means that there is no custom attribute, so a negative in_key can
    // never match by accident.
    return (GetScript().m_customStatementTextAttribute >= 0) &&
           (in_key == GetScript().m_customStatementTextAttribute);
}

Support::AttributeType TestStoreStatement::GetCustomPropertyType(korva_int32 in_key)
{
    return IsCustomProperty(in_key) ? Support::ATTR_WSTRING : DSIStatement::GetCustomPropertyType(in_key);
}

Support::AttributeData* TestStoreStatement::GetCustomProperty(korva_int32 in_key)
{
    // Until a value has been set there is nothing to return, and the base answers even for the
    // scripted key. The returned pointer stays owned by the statement and is replaced by the next
    // set.
    if (!IsCustomProperty(in_key) || (nullptr == m_customValue))
    {
        return DSIStatement::GetCustomProperty(in_key);
    }
    return m_customValue;
}

void TestStoreStatement::SetCustomProperty(korva_int32 in_key, Support::AttributeData* in_value)
{
    if (!IsCustomProperty(in_key))
    {
        DSIStatement::SetCustomProperty(in_key, in_value);
    }
    // The statement owns the value it was given: the old one is deleted here and the last one in
    // the destructor.
    delete m_customValue;
    m_customValue = in_value;
}

DSI::IDataEngine* TestStoreStatement::CreateDataEngine()
{
    // The SQL engine wins when both switches are on. With both off the caller gets a null engine.
    if (GetScript().m_sqlEngine)
    {
        return new TestStoreSqlEngine(this);
    }
    return GetScript().m_makeDataEngines ? new TestStoreDataEngine() : nullptr;
}

TestStoreDataEngine::TestStoreDataEngine()
{
    ++GetScript().m_dataEnginesMade;
}

TestStoreDataEngine::~TestStoreDataEngine()
{
    ++GetScript().m_dataEnginesDeleted;
}

// Logs the request and answers with the script's columns and rows, whatever table was asked for.
// The ids and the argument lists grow by one entry per call, so equal positions belong to the same
// call, while the flag keeps only the latest value.
DSI::IResult* TestStoreDataEngine::MakeNewMetadataResult(DSI::DSIMetadataTableID in_tableId,
                                                         const std::vector<Support::Variant>& in_arguments,
                                                         const Support::korva_wstring&,
                                                         const Support::korva_wstring&, bool in_isMetadataId)
{
    TestStoreScript& script = GetScript();
    script.m_metadataTableIds.push_back(static_cast<int>(in_tableId));
    std::vector<std::string> arguments;
    for (const Support::Variant& argument : in_arguments)
    {
        const Support::korva_wstring& text = argument.GetWStringValue();
        arguments.push_back((text == Support::korva_wstring()) ? std::string("<null>") : text.GetAsUTF8());
    }
    script.m_metadataArguments.push_back(arguments);
    script.m_lastMetadataIdFlag = in_isMetadataId;
    return new TestStoreResult(script.m_metadataColumns, script.m_metadataRows);
}

DSI::IQueryExecutor* TestStoreDataEngine::Prepare(const Support::korva_wstring& in_sql,
                                                  const DSI::DSIPrepareOptions&)
{
    return new TestStoreQueryExecutor(in_sql.GetAsUTF8());
}

DSI::IStatement* TestStoreConnection::CreateStatement()
{
    return new TestStoreStatement(this);
}

// Posts a warning for each rejected keyword found in the request, then answers with the scripted
// settings that fit it. The two lists are independent, so a keyword in both gets a warning and can
// get a response too.
void TestStoreConnection::UpdateConnectionSettings(const DSI::DSIConnSettingRequestMap& in_request,
                                                   DSI::DSIConnSettingResponseMap& out_response)
{
    TestStoreScript& script = GetScript();
    for (const std::string& keyword : script.m_rejectedKeywords)
    {
        if ((in_request.end() != in_request.find(Support::korva_wstring(keyword))) &&
            (nullptr != GetWarningListener()))
        {
            GetWarningListener()->PostWarning(Support::DIAG_01S00, 1,
                                              Support::korva_wstring("InvalidConnStrAttr"), -1, -1);
        }
    }
    for (const ScriptedSetting& scripted : script.m_settings)
    {
        const Support::korva_wstring keyword(scripted.m_keyword);
        const bool isProcessed = (Support::SETTING_PROCESSED == scripted.m_status);
        // A processed setting is reported only if the request contains its keyword, and one with
        // another status only if the keyword is absent. For example, a setting that is not
        // processed for UID is returned while UID is missing and disappears once the request
        // supplies it.
        if (isProcessed != (in_request.end() != in_request.find(keyword)))
        {
            continue;
        }
        Support::ConnectionSetting* setting =
            new Support::ConnectionSetting(static_cast<Support::ConnectionSettingStatus>(scripted.m_status));
        setting->SetLabel(Support::korva_wstring(scripted.m_label));
        for (const std::string& value : scripted.m_values)
        {
            setting->InsertValue(Support::Variant(Support::korva_wstring(value)));
        }
        out_response[keyword] = setting;
    }
}

void TestStoreConnection::RegisterTransactionStateListner(DSI::ITransactionStateListener* in_listener)
{
    // The base stores the listener first, which is what lets the destructor find it again and take
    // it out of the script's list.
    DSIConnection::RegisterTransactionStateListner(in_listener);
    GetScript().m_transactionListeners.push_back(in_listener);
}

bool TestStoreConnection::IsCustomProperty(korva_int32 in_key)
{
    return (GetScript().m_customAttribute >= 0) && (in_key == GetScript().m_customAttribute);
}

Support::AttributeType TestStoreConnection::GetCustomPropertyType(korva_int32 in_key)
{
    return IsCustomProperty(in_key) ? Support::ATTR_UINT32 : DSIConnection::GetCustomPropertyType(in_key);
}

Support::AttributeData* TestStoreConnection::GetCustomProperty(korva_int32 in_key)
{
    return IsCustomProperty(in_key) ? m_customValue : DSIConnection::GetCustomProperty(in_key);
}

void TestStoreConnection::SetCustomProperty(korva_int32 in_key, Support::AttributeData* in_value)
{
    // The refusal switch sends even the scripted key to the base class, as if the store did not
    // know the attribute.
    if (!IsCustomProperty(in_key) || GetScript().m_customAttributeRefused)
    {
        DSIConnection::SetCustomProperty(in_key, in_value);
    }
    delete m_customValue;
    m_customValue = in_value;
}

void TestStoreConnection::ToNativeSQL(const Support::korva_wstring& in_sql, Support::korva_wstring& out_sql)
{
    std::string text = in_sql.GetAsUTF8();
    for (char& c : text)
    {
        // Works byte by byte on UTF-8. The cast to unsigned char is required because std::toupper
        // is undefined for negative values other than EOF, and plain char may be signed.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    out_sql = Support::korva_wstring(text);
}
} // namespace TestStore

namespace DSI
{
IDriver* DSIDriverFactory(korva_uint32& out_instanceId)
{
    TestStore::TestStoreScript& script = TestStore::GetScript();
    // Counts attempts, not successes: the calls that throw below are included. With
    // m_factoryFailures at 1, the first call throws, the second returns a driver, and
    // m_factoryCalls ends at 2.
    ++script.m_factoryCalls;
    if (script.m_factoryFailures > 0)
    {
        --script.m_factoryFailures;
        throw std::runtime_error("scripted driver factory failure");
    }
    // Set only on success. The process id makes the instance id the same for repeated calls within
    // one process.
    out_instanceId = static_cast<korva_uint32>(getpid());
    return new TestStore::TestStoreDriver();
}
} // namespace DSI
} // namespace Korva

// C linkage keeps the name unmangled and the attribute exports it even when symbols are hidden by
// default, so a test can look it up by name in the loaded library and reach the very script the
// driver uses. The pointer must not be deleted.
extern "C" __attribute__((visibility("default"))) Korva::TestStore::TestStoreScript* KorvaTestStoreScript()
{
    return &Korva::TestStore::GetScript();
}
