/*
 * Starts and stops the process-wide part of the ODBC layer and keeps the maps from handles to
 * objects. GetDriver runs start-up on first use under m_lock: settings, data store driver, log,
 * encodings and typed-data singletons, each step relying on earlier ones. A start-up that throws
 * is undone and leaves the flag clear, so a later call tries again. Environments are held twice,
 * in m_environments for ownership and in a handle map for lookup, and CreateEnvironment and
 * FreeEnvironment change both under m_lock. The destructor deletes the environments before the
 * data store driver that made their inner objects.
 */
#include "odbc/Driver.h"

#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Handles/DSIDriverFactory.h"
#include "dsi/Handles/IEnvironment.h"
#include "odbc/Environment.h"
#include "odbc/HandleObjects.h"
#include "odbc/ODBCLog.h"
#include "support/AsymmetricFence.h"
#include "support/AttributeData.h"
#include "support/AutoPtr.h"
#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/KorvaSettingReader.h"
#include "support/Platform.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/StartupInitException.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/SqlCDataPool.h"
#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/UtilityFactory.h"
#include "support/korva_wstring.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <new>

namespace Korva
{
namespace ODBC
{
using Support::AutoPtr;
using Support::CriticalSectionGuard;
using Support::korva_wstring;
using Support::KorvaSettingReader;
using Support::ScopeGuard;
using Support::SingletonWrapperT;

Driver Driver::s_driver;
DSI::DSIEventHandler Driver::s_dsiEventHandler = nullptr;

namespace
{
const char* const NS = "Korva::ODBC";
const char* const CLASS_NAME = "Driver";

// The handle protocol changed when the kernel refused a fence (a sandbox installed after start-up).
void LogFenceChange(const char* in_protocol)
{
    try
    {
        // Goes to s_driver directly instead of through GetDriver: the listener is installed only
        // once start-up has completed. The log can still be null if the data store's driver has
        // none.
        Support::ILogger* log = Driver::s_driver.GetDSILog();
        if (nullptr != log)
        {
            log->LogWarning(NS, CLASS_NAME, "Fence", "The kernel refused a fence; handle protocol now: %s",
                            in_protocol);
        }
    }
    catch (const abi::__forced_unwind&)
    {
        // The C++ runtime uses this exception to unwind a cancelled thread, and swallowing it ends
        // the process. It therefore has its own handler, ahead of the catch-all, that passes it
        // on.
        throw;
    }
    catch (...)
    {
        // A log line is never worth failing the call that met the refusal.
    }
}

// A driver property as a number; absent or of another type counts as 0.
korva_uint32 GetUInt32DriverProperty(DSI::IDriver* in_driver, DSI::DSIDriverPropertyKey in_key)
{
    Support::AttributeData* value = in_driver->GetProperty(in_key);
    if (nullptr == value)
    {
        return 0;
    }
    // A signed value is converted modulo 2^32: 1 stays 1, while -1 becomes 4294967295. The callers
    // here compare the result with 1, so such a value does not switch an option on.
    return (Support::ATTR_INT32 == value->GetType()) ? static_cast<korva_uint32>(value->GetInt32Value())
                                                     : value->GetUInt32Value();
}

// The data store's driver must define in_key as a 16-bit integer property. Unlike
// GetUInt32DriverProperty, this has no fallback for an absent one.
Support::EncodingType GetEncodingDriverProperty(DSI::IDriver* in_driver, DSI::DSIDriverPropertyKey in_key)
{
    return static_cast<Support::EncodingType>(in_driver->GetProperty(in_key)->GetInt16Value());
}
} // namespace

// The maps are given the address of m_handleGenerator, so it has to stay declared before them in
// the class: members are built in declaration order, whatever the order written here.
Driver::Driver()
    : m_platform(new Support::Platform(false)), m_driverLog(nullptr), m_handleGenerator(1),
      m_statementMap(&m_handleGenerator), m_connectionMap(&m_handleGenerator),
      m_environmentMap(&m_handleGenerator), m_implDescriptorMap(&m_handleGenerator),
      m_appDescriptorMap(&m_handleGenerator), m_isInitialized(false)
{
    Support::Platform::s_platform = m_platform;
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
}

Driver::~Driver()
{
    DSI::IDriver* dsiDriver = DSI::DSIDriverSingleton::GetDSIDriver();
    if (nullptr != dsiDriver)
    {
        // Raised before the first deletion, so the data store's driver knows during all the
        // clean-up below that the library is going away.
        dsiDriver->SetDriverUnloadingFlag();
    }
    s_dsiEventHandler = nullptr;
    // Each environment deletes its data store environment, an object the data store's driver
    // created, so this loop has to run while that driver still exists.
    for (Environment* environment : m_environments)
    {
        delete environment;
    }
    m_environments.clear();
    if (nullptr != dsiDriver)
    {
        // The singleton is emptied before the delete, so code reached from the driver's destructor
        // finds no instance instead of one that is half destroyed.
        DSI::DSIDriverSingleton::SetInstance(nullptr);
        delete dsiDriver;
    }
    // The log was obtained from the driver deleted above, so the pointer is dropped here and never
    // deleted by this class.
    m_driverLog = nullptr;
    KorvaSettingReader::Finalize();
    Support::SqlCDataPool::DestroyInstance();
    // Cleared only while it still points to this object's platform; a platform installed by
    // someone else is left in place.
    if (Support::Platform::s_platform == m_platform)
    {
        Support::Platform::s_platform = nullptr;
    }
    delete m_platform;
    m_platform = nullptr;
    DestroySingletons();
}

// The pointer is never null and is returned after a failed start-up too; IsInitialized tells the
// two cases apart.
Driver* Driver::GetDriver()
{
    s_driver.EnsureInitialized();
    return &s_driver;
}

bool Driver::EnsureInitialized()
{
    if (!m_isInitialized)
    {
        CriticalSectionGuard guard(m_lock);
        // Tested again under the lock because another thread may have completed start-up while
        // this one was waiting; without it the steps would run twice and replace live singletons.
        if (!m_isInitialized)
        {
            Initialize();
        }
    }
    return m_isInitialized;
}

// An ordinary exception from InitializeSteps is not passed on. The partial state is undone and the
// flag stays false, so the next EnsureInitialized runs all the steps again.
void Driver::Initialize()
{
    try
    {
        InitializeSteps();
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        UndoFailedStartUp();
        return;
    }
    m_isInitialized = true;
    // Installed only after success, so no failed attempt leaves behind a listener that looks for
    // the log.
    Support::AsymmetricFence::SetChangeListener(LogFenceChange);

    // These lines come after the steps because the encodings get their final values late in them,
    // some after a refused setting has been replaced by a default.
    if ((nullptr != m_driverLog) && (m_driverLog->GetLogLevel() > Support::LOG_WARNING))
    {
        using Support::EncodingInfo;
        m_driverLog->LogInfo(NS, CLASS_NAME, "Initialize", "Database CHAR Encoding: %s",
                             EncodingInfo::GetEncodingName(korva_wstring::s_databaseCharEncoding));
        m_driverLog->LogInfo(NS, CLASS_NAME, "Initialize", "Database WCHAR Encoding: %s",
                             EncodingInfo::GetEncodingName(korva_wstring::s_databaseWCharEncoding));
        m_driverLog->LogInfo(NS, CLASS_NAME, "Initialize", "ANSI CHAR Encoding: %s",
                             EncodingInfo::GetEncodingName(korva_wstring::s_appCharEncoding));
        m_driverLog->LogInfo(NS, CLASS_NAME, "Initialize", "Driver Manager WCHAR Encoding: %s",
                             EncodingInfo::GetEncodingName(korva_wstring::s_driverManagerEncoding));
        m_driverLog->LogInfo(NS, CLASS_NAME, "Initialize", "Handle protocol: %s",
                             Support::AsymmetricFence::Protocol());
    }
}

void Driver::InitializeSteps()
{
    // The settings have to come first: the trace target and both configurable encodings below are
    // read from them.
    KorvaSettingReader::InitializeInstance(korva_wstring("korva.ini"), korva_wstring("KORVAINI"),
                                           korva_wstring("Driver"));

    korva_uint32 instanceId = 0;
    // The AutoPtr owns the new driver until the singleton has it. If an exception comes before
    // that, the AutoPtr deletes the driver; after Detach, UndoFailedStartUp finds it through
    // GetDSIDriver and deletes it. So one owner exists at each point.
    AutoPtr<DSI::IDriver> driver(DSI::DSIDriverFactory(instanceId));
    s_dsiEventHandler = driver->GetEventHandler();
    LogVersions(driver.Get());
    DSI::DSIDriverSingleton::SetInstance(driver.Get(), instanceId);
    DSI::IDriver* dsiDriver = driver.Detach();

    Support::Platform::SetLogToStdErr(KorvaSettingReader::GetTraceToStdErr());
    // Has to be set before the encodings are applied, because LogIgnoredEncoding writes to this
    // log and stays silent while it is null.
    m_driverLog = dsiDriver->GetDriverLog();

    // An unusable encoding setting is ignored, as if it were not there, and the log says so. A
    // warning could reach no application: neither driver manager passes one of
    // SQLAllocHandle(SQL_HANDLE_ENV) on, and unixODBC fails every connect on it.
    try
    {
        korva_wstring::SetDriverManagerEncoding(KorvaSettingReader::GetDriverManagerEncoding());
    }
    catch (const Support::StartupInitException& e)
    {
        LogIgnoredEncoding(e);
        // The default is applied inside the handler, so an exception from this call is not caught
        // here and fails the whole start-up. The same holds for the application encoding below.
        korva_wstring::SetDriverManagerEncoding(KorvaSettingReader::GetDefaultDriverManagerEncoding());
    }
    try
    {
        korva_wstring::InitializeAppCharEncoding(KorvaSettingReader::GetAppCharEncoding());
    }
    catch (const Support::StartupInitException& e)
    {
        LogIgnoredEncoding(e);
        korva_wstring::InitializeAppCharEncoding(Support::ENC_DEFAULT);
    }

    {
        // The factory is needed only while the singletons are created; the block deletes it as
        // soon as they exist.
        AutoPtr<Support::UtilityFactory> factory(dsiDriver->CreateUtilityFactory());
        InitializeSingletons(factory.Get());
    }

    // The database encodings come from properties of the data store's driver and not from the
    // settings, so there is no refusal to log and no default to fall back on.
    korva_wstring::SetDatabaseWCharEncoding(
        GetEncodingDriverProperty(dsiDriver, DSI::DSI_DATABASE_WCHAR_ENCODING));
    korva_wstring::SetDatabaseCharEncoding(
        GetEncodingDriverProperty(dsiDriver, DSI::DSI_DATABASE_CHAR_ENCODING));
    // Only the value 1 turns the option on. For an absent property the helper gives 0, the
    // comparison is false and the option is off.
    Support::ConversionUtilities::s_keepNumstringLeadingZero =
        (1 == GetUInt32DriverProperty(dsiDriver, DSI::DSI_KEEP_NUMSTRING_LEADING_ZERO));
    Support::ConversionUtilities::s_padIntervalLeadingField =
        (1 == GetUInt32DriverProperty(dsiDriver, DSI::DSI_PAD_INTERVAL_LEADING_FIELD));
}

void Driver::LogIgnoredEncoding(const Support::StartupInitException& in_refusal)
{
    const std::vector<korva_wstring>& params = in_refusal.GetMessageParams();
    // The refusal has to carry the setting's name and then its value, as parameters 0 and 1. With
    // fewer than two there is nothing to name, and the vector must not be indexed.
    if ((nullptr == m_driverLog) || (params.size() < 2))
    {
        return;
    }
    m_driverLog->LogWarning(NS, CLASS_NAME, "Initialize",
                            "The %s setting %s is not an encoding the driver can use; it is ignored.",
                            params[0].GetAsUTF8().c_str(), params[1].GetAsUTF8().c_str());
}

// Called by Initialize with m_lock held. The platform object is kept, because the constructor made
// it and not the start-up steps, and the next attempt needs it again.
void Driver::UndoFailedStartUp()
{
    // The next call starts again from the settings; nothing of this attempt stays behind.
    s_dsiEventHandler = nullptr;
    m_driverLog = nullptr;
    // Null when the failure came before the singleton was set; the AutoPtr in InitializeSteps has
    // then already deleted the driver.
    DSI::IDriver* dsiDriver = DSI::DSIDriverSingleton::GetDSIDriver();
    if (nullptr != dsiDriver)
    {
        DSI::DSIDriverSingleton::SetInstance(nullptr);
        delete dsiDriver;
    }
    // Runs however far the attempt got, even if no singleton was created, so Destroy has to accept
    // a wrapper that was never filled.
    DestroySingletons();
    KorvaSettingReader::Finalize();
}

// Works on the driver passed in and asks it for its log, because InitializeSteps calls this before
// m_driverLog is set.
void Driver::LogVersions(DSI::IDriver* in_driver)
{
    Support::ILogger* log = in_driver->GetDriverLog();
    if ((nullptr == log) || (Support::LOG_OFF == log->GetLogLevel()))
    {
        return;
    }
    // The version lines are written whenever logging is on at all.
    Support::LogLevel level = log->GetLogLevel();
    // The level is changed just for the two lines and put back at the end. With LOG_WARNING, for
    // instance, it goes to LOG_INFO, both lines are written, and it returns to LOG_WARNING.
    log->SetLogLevel(Support::LOG_INFO);
    // %02d sets a minimum width and cuts nothing off, so the line ends in 09.01.11.1017.
    log->LogInfo(NS, CLASS_NAME, "LogVersions", "SDK Version: %02d.%02d.%02d.%02d", 9, 1, 11, 1017);
    std::string version;
    Support::AttributeData* property = in_driver->GetProperty(DSI::DSI_DRIVER_VER);
    // If the property or its string is missing, the version stays empty and the line is written
    // with nothing after the colon.
    if ((nullptr != property) && (nullptr != property->GetWStringValue()))
    {
        version = property->GetWStringValue()->GetAsUTF8();
    }
    log->LogInfo(NS, CLASS_NAME, "LogVersions", "DSII Version: %s", version.c_str());
    log->SetLogLevel(level);
}

// Each new object is handed to its wrapper at once. If a later Create call throws, the earlier
// objects are already in their wrappers, where DestroySingletons finds them.
void Driver::InitializeSingletons(Support::UtilityFactory* in_factory)
{
    SingletonWrapperT<Support::SqlConverterFactory>::SetInstance(in_factory->CreateSqlConverterFactory());
    SingletonWrapperT<Support::SqlDataFactory>::SetInstance(in_factory->CreateSqlDataFactory());
    SingletonWrapperT<Support::SqlDataTypeUtilities>::SetInstance(in_factory->CreateSqlDataTypeUtilities());
    SingletonWrapperT<Support::SqlTypeMetadataFactory>::SetInstance(
        in_factory->CreateSqlTypeMetadataFactory());
    SingletonWrapperT<Support::SqlCDataTypeUtilities>::SetInstance(in_factory->CreateSqlCDataTypeUtilities());
}

void Driver::DestroySingletons()
{
    SingletonWrapperT<Support::SqlCDataTypeUtilities>::Destroy();
    SingletonWrapperT<Support::SqlConverterFactory>::Destroy();
    SingletonWrapperT<Support::SqlDataFactory>::Destroy();
    SingletonWrapperT<Support::SqlDataTypeUtilities>::Destroy();
    SingletonWrapperT<Support::SqlTypeMetadataFactory>::Destroy();
}

void Driver::LogCreateEnvironmentFailure(const Support::ErrorException& in_error)
{
    LogErrorQuietly(m_driverLog, NS, CLASS_NAME, "CreateEnvironment", in_error);
}

SQLRETURN Driver::CreateEnvironment(SQLHANDLE* out_handle)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "CreateEnvironment");
    CriticalSectionGuard guard(m_lock);
    try
    {
        // Ownership moves in steps, so that a throw at any of them frees what exists: first the
        // data store environment alone, then the Environment that holds it, and finally the list
        // and the map.
        AutoPtr<DSI::IEnvironment> dsiEnvironment(
            DSI::DSIDriverSingleton::GetDSIDriver()->CreateEnvironment());
        AutoPtr<Environment> environment(new Environment(dsiEnvironment.Get()));
        // Released only now because the Environment constructor does not delete its argument when
        // it throws; releasing it earlier would leak it.
        dsiEnvironment.Detach();
        // Warnings the data store environment raises from here on go to this environment's
        // diagnostic records.
        environment->GetDSIEnvironment()->RegisterWarningListener(environment->GetDiagManager());

        m_environments.push_back(environment.Get());
        // If registering the handle throws, the entry just added is taken off again, so the list
        // never keeps an environment that the AutoPtr is about to delete. The last entry is the
        // right one because m_lock has been held since it was added.
        ScopeGuard undo([this]() { m_environments.pop_back(); });
        void* handle = RegisterEnvironment(environment.Get());
        undo.Dismiss();
        environment.Detach();
        *out_handle = handle;
        return SQL_SUCCESS;
    }
    catch (const Support::ErrorException& e)
    {
        LogCreateEnvironmentFailure(e);
    }
    catch (const std::bad_alloc&)
    {
        // With no handle to give back, the application has nowhere to read a diagnostic record
        // from, so the error goes to the log and the caller gets SQL_ERROR.
        LogCreateEnvironmentFailure(
            Support::ErrorException(Support::DIAG_HY001, 1, korva_wstring("MemAllocErr"), -1, -1));
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        LogCreateEnvironmentFailure(
            Support::ErrorException(Support::DIAG_HY000, 1, korva_wstring("GenErr"), -1, -1));
    }
    return SQL_ERROR;
}

SQLRETURN Driver::FreeEnvironment(SQLHANDLE in_handle)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "FreeEnvironment");
    CriticalSectionGuard guard(m_lock);
    // Looked up under the lock: when two threads free the same handle, the second finds it gone
    // from the map and gets SQL_INVALID_HANDLE.
    Environment* environment = GetEnvironment(in_handle);
    if (nullptr == environment)
    {
        return SQL_INVALID_HANDLE;
    }
    auto it = std::find(m_environments.begin(), m_environments.end(), environment);
    if (m_environments.end() != it)
    {
        // Taken off the list before the delete, or the Driver destructor would delete the same
        // environment again.
        m_environments.erase(it);
    }
    // The handle is withdrawn before the object dies, so a lookup in between cannot return a
    // pointer to a deleted environment.
    UnregisterEnvironment(in_handle);
    delete environment;
    return SQL_SUCCESS;
}

void* Driver::RegisterEnvironment(Environment* in_environment)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "RegisterEnvironment");
    return m_environmentMap.AddEnvironment(in_environment);
}

void* Driver::RegisterConnection(Connection* in_connection)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "RegisterConnection");
    return m_connectionMap.AddConnection(in_connection);
}

// A statement brings its handle with it, while the environment and connection maps choose the
// handle and return it. The descriptor functions below work in the same way as this one.
void Driver::RegisterStatement(void* in_handle, Statement* in_statement)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "RegisterStatement");
    m_statementMap.AddStatement(in_handle, in_statement);
}

void Driver::RegisterAppDescriptor(void* in_handle, AppDescriptor* in_descriptor)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "RegisterAppDescriptor");
    m_appDescriptorMap.AddDescriptor(in_handle, in_descriptor);
}

void Driver::RegisterImplDescriptor(void* in_handle, Descriptor* in_descriptor)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "RegisterImplDescriptor");
    m_implDescriptorMap.AddDescriptor(in_handle, in_descriptor);
}

void Driver::UnregisterEnvironment(void* in_handle)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "UnregisterEnvironment");
    m_environmentMap.RemoveEnvironment(in_handle);
}

void Driver::UnregisterConnection(void* in_handle)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "UnregisterConnection");
    m_connectionMap.RemoveConnection(in_handle);
}

void Driver::UnregisterStatement(void* in_handle)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "UnregisterStatement");
    m_statementMap.RemoveStatement(in_handle);
}

void Driver::UnregisterAppDescriptor(void* in_handle)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "UnregisterAppDescriptor");
    m_appDescriptorMap.RemoveDescriptor(in_handle);
}

void Driver::UnregisterImplDescriptor(void* in_handle)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "UnregisterImplDescriptor");
    m_implDescriptorMap.RemoveDescriptor(in_handle);
}

Environment* Driver::GetEnvironment(void* in_handle)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "GetEnvironment");
    return m_environmentMap.MapEnvironmentHandle(in_handle);
}

AppDescriptor* Driver::GetAppDescriptor(void* in_handle)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "GetAppDescriptor");
    return m_appDescriptorMap.MapDescriptorHandle(in_handle);
}

Descriptor* Driver::GetDescriptor(void* in_handle)
{
    LogEntrance(m_driverLog, NS, CLASS_NAME, "GetDescriptor");
    // The two kinds of descriptor live in separate maps. Trying one after the other gives a clear
    // answer only as long as a handle is registered in just one of them.
    Descriptor* descriptor = m_implDescriptorMap.MapDescriptorHandle(in_handle);
    if (nullptr != descriptor)
    {
        return descriptor;
    }
    AppDescriptor* appDescriptor = m_appDescriptorMap.MapDescriptorHandle(in_handle);
    return (nullptr != appDescriptor) ? HandleObjects::AsDescriptor(appDescriptor) : nullptr;
}

void* Driver::GenerateStatementHandle()
{
    return m_statementMap.GenerateStatementHandle();
}

// Drawn from the application descriptor map, but all the maps were built on the same generator, so
// the numbers do not come from a separate sequence for each kind of object.
void* Driver::GenerateDescriptorHandle()
{
    return m_appDescriptorMap.GenerateDescriptorHandle();
}
} // namespace ODBC
} // namespace Korva
