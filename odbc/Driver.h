// The one process-wide object of the ODBC layer.
#ifndef KORVA_ODBC_DRIVER_H
#define KORVA_ODBC_DRIVER_H

#include "dsi/Driver/IDriver.h"
#include "odbc/AppDescriptorHandleMap.h"
#include "odbc/ConnectionHandleMap.h"
#include "odbc/EnvironmentHandleMap.h"
#include "odbc/HandleGenerator.h"
#include "odbc/ImplDescriptorHandleMap.h"
#include "odbc/StatementHandleMap.h"
#include "support/CriticalSection.h"

#include <list>

#include <sql.h>

namespace Korva
{
namespace Support
{
class ErrorException;
class StartupInitException;
class ILogger;
class Platform;
class UtilityFactory;
} // namespace Support

namespace ODBC
{
class AppDescriptor;
class Connection;
class Descriptor;
class Environment;
class Statement;

// Built when the library loads and destroyed when it unloads. Start-up is lazy: the first
// exported call reads the settings, makes the data store's driver, applies the encodings and
// creates the typed-data singletons. Every handle object is reached through this object.
class Driver
{
public:
    Driver();
    ~Driver();

    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The start-up guard: starts the driver if it has not started, then returns s_driver.
    static Driver* GetDriver();

    // Runs start-up unless it has completed; true when the driver is initialised afterwards.
    bool EnsureInitialized();

    bool IsInitialized() const { return m_isInitialized; }

    // The one-time start-up; the caller holds the driver mutex and found the flag clear.
    void Initialize();

    // The data store driver's log; null until start-up made it.
    Support::ILogger* GetDSILog() { return m_driverLog; }

    Support::CriticalSection& GetCriticalSection() { return m_lock; }

    // Creates an environment and writes its handle through out_handle.
    SQLRETURN CreateEnvironment(SQLHANDLE* out_handle);

    // Deletes the environment (and its connections); SQL_INVALID_HANDLE when unknown.
    SQLRETURN FreeEnvironment(SQLHANDLE in_handle);

    void* RegisterEnvironment(Environment* in_environment);
    void* RegisterConnection(Connection* in_connection);
    void RegisterStatement(void* in_handle, Statement* in_statement);
    void RegisterAppDescriptor(void* in_handle, AppDescriptor* in_descriptor);
    void RegisterImplDescriptor(void* in_handle, Descriptor* in_descriptor);
    void UnregisterEnvironment(void* in_handle);
    void UnregisterConnection(void* in_handle);
    void UnregisterStatement(void* in_handle);
    void UnregisterAppDescriptor(void* in_handle);
    void UnregisterImplDescriptor(void* in_handle);

    Environment* GetEnvironment(void* in_handle);
    AppDescriptor* GetAppDescriptor(void* in_handle);

    // An implementation descriptor, else an application descriptor, else null.
    Descriptor* GetDescriptor(void* in_handle);

    // New handles for objects that are built with their handle.
    void* GenerateStatementHandle();
    void* GenerateDescriptorHandle();

    ConnectionHandleMap& GetConnectionHandleMap() { return m_connectionMap; }
    StatementHandleMap& GetStatementHandleMap() { return m_statementMap; }

    static Driver s_driver;

    // The data store's event hook; null when it offers none.
    static DSI::DSIEventHandler s_dsiEventHandler;

private:
    void LogVersions(DSI::IDriver* in_driver);

    // The driver log's warning that an encoding setting (named by the refusal) is ignored.
    void LogIgnoredEncoding(const Support::StartupInitException& in_refusal);
    void InitializeSingletons(Support::UtilityFactory* in_factory);
    void DestroySingletons();

    // Start-up steps that make process-wide state; a failure after the data store's driver
    // was made undoes them so that the next attempt starts clean.
    void InitializeSteps();
    void UndoFailedStartUp();

    // Logs an error of CreateEnvironment; the error is never posted (there is no handle yet).
    void LogCreateEnvironmentFailure(const Support::ErrorException& in_error);

    Support::Platform* m_platform;
    Support::CriticalSection m_lock;
    Support::ILogger* m_driverLog;
    HandleGenerator m_handleGenerator;
    StatementHandleMap m_statementMap;
    ConnectionHandleMap m_connectionMap;
    EnvironmentHandleMap m_environmentMap;
    ImplDescriptorHandleMap m_implDescriptorMap;
    AppDescriptorHandleMap m_appDescriptorMap;
    std::list<Environment*> m_environments;
    bool m_isInitialized;
};
} // namespace ODBC
} // namespace Korva

#endif
