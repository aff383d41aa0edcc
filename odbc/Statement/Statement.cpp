/*
 * Carries out the ODBC calls made on one statement handle. Apart from SQLCancel and the lean
 * fetch, the SQL entry points pass a lambda to RunFrame, which clears old diagnostics, runs the
 * lambda on the current state object, installs the state it returns and settles the return code.
 * ReportEscaped turns escaped exceptions into diagnostic records. SQLCancel may run beside a call
 * on another thread, so calls swap the state and the query manager under m_flagLock, which the
 * cancel holds throughout. Construction and destruction share ReleaseAll.
 */
#include "odbc/Statement/Statement.h"

#include "dsi/DataEngine/IDataEngine.h"
#include "dsi/Diagnostics/OperationCanceledException.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IStatement.h"
#include "odbc/CallFrame.h"
#include "odbc/CatalogFunctionInfo.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/Descriptors/ImplRowDescriptor.h"
#include "odbc/Descriptors/ImplicitAppDescriptor.h"
#include "odbc/Driver.h"
#include "odbc/Exceptions/InvalidCTypeException.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCLog.h"
#include "odbc/ODBCMessageKeys.h"
#include "odbc/Statement/QueryManager.h"
#include "odbc/Statement/StatementAttributes.h"
#include "odbc/Statement/StatementLeanFrame.h"
#include "odbc/Statement/StatementState1.h"
#include "support/AsymmetricFence.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"

#include <cxxabi.h>
#include <new>
#include <optional>

namespace Korva
{
namespace ODBC
{
using Support::CriticalSectionGuard;
using Support::ErrorException;
using Support::korva_wstring;
using Support::ScopeGuard;

namespace
{
const char* const NAMESPACE = "Korva::ODBC";
const char* const CLASS_NAME = "Statement";

// Built when the library loads, before any statement exists.
const std::vector<korva_wstring> s_reservedCursorNamePrefixes = {korva_wstring("SQL_CUR"),
                                                                 korva_wstring("SQLCUR")};

// The length test comes first, so Substr is never asked for more characters than the text has.
// With the prefix SQL_CUR (7 characters), SQL is refused by its length, while SQL_CUR and
// SQL_CUR12 both match.
bool BeginsWith(const korva_wstring& in_text, const korva_wstring& in_prefix)
{
    const korva_int32 length = in_prefix.GetLength();
    return (in_text.GetLength() >= length) && (in_text.Substr(0, length) == in_prefix);
}
} // namespace

Statement::Statement(void* in_handle, Connection* in_connection)
    : m_state(nullptr), m_dsiStatement(nullptr), m_parentConnection(in_connection), m_attributes(nullptr),
      m_diagManager(in_connection->GetDSIConnection()->GetMessageSource(), korva_wstring(), korva_wstring()),
      m_log(nullptr), m_ipd(nullptr), m_ird(nullptr), m_implicitAPD(nullptr), m_implicitARD(nullptr),
      m_currentARD(nullptr), m_currentAPD(nullptr), m_isCancelRequested(false),
      m_isInCancelableFunction(false), m_isCancelArriving(false), m_queryManager(nullptr),
      m_isPreparedBySQLPrepare(false), m_dataEngine(nullptr), m_handle(in_handle)
{
    // A constructor that throws never has its destructor run, so this guard calls ReleaseAll for
    // whatever was built before the failure. That works at any point because the initializer list
    // sets every owned pointer to null first. Dismiss on the last line leaves the cleanup to the
    // destructor.
    ScopeGuard undo([this]() { ReleaseAll(); });
    try
    {
        DSI::IConnection* dsiConnection = in_connection->GetDSIConnection();
        Support::IMessageSource* messageSource = dsiConnection->GetMessageSource();
        m_dsiStatement = dsiConnection->CreateStatement();
        m_attributes = new StatementAttributes(this, in_connection->GetAttributes());
        m_log = dsiConnection->GetLog();
        // From here on the data store can post warnings into m_diagManager. As a direct member,
        // m_diagManager is destroyed only after the destructor body has deleted m_dsiStatement, so
        // the listener outlives its source.
        m_dsiStatement->RegisterWarningListener(&m_diagManager);
        m_diagManager.SetLocale(in_connection->GetDiagManager()->GetLocale());
        m_diagManager.SetIs2x(in_connection->GetDiagManager()->Is2x());
        MakeImplicitDescriptors(messageSource);
        m_attributes->SetDescriptorDefaults();
        // The default name is SQL_CUR followed by the number of the handle, so statements with
        // different handles get different names. It is assigned directly, because SetCursorName
        // refuses names that begin with this prefix.
        m_cursorName =
            s_reservedCursorNamePrefixes[0] + Support::NumberConverter::ConvertUIntNativeToWString(
                                                  reinterpret_cast<korva_unsigned_native>(in_handle));
        m_dsiStatement->NotifyCursorNameChange(m_cursorName);
        m_state = new StatementState1(this);
    }
    catch (const std::bad_alloc&)
    {
        // m_log is still null if memory ran out before the log was fetched; then nothing is
        // logged. The exception goes on to the caller in either case.
        if (nullptr != m_log)
        {
            LogErrorQuietly(
                m_log, NAMESPACE, CLASS_NAME, CLASS_NAME,
                ErrorException(Support::DIAG_HY001, ODBC_COMPONENT_ID, korva_wstring("MemAllocErr"), -1, -1));
        }
        throw;
    }
    undo.Dismiss();
}

Statement::~Statement()
{
    ReleaseAll();
}

// Builds the four descriptors alike. Each object is stored in its member before it is set up and
// registered, so that ReleaseAll can find and delete it if a later step throws. The locale and the
// 2.x flag are read from m_diagManager, so the constructor must set them first.
void Statement::MakeImplicitDescriptors(Support::IMessageSource* in_messageSource)
{
    Driver* driver = Driver::GetDriver();
    const std::string locale = m_diagManager.GetLocale();
    const bool is2x = m_diagManager.Is2x();

    void* handle = driver->GenerateDescriptorHandle();
    m_ipd = new ImplParamDescriptor(handle, in_messageSource, m_log, m_parentConnection);
    m_ipd->GetDiagManager()->SetLocale(locale);
    m_ipd->GetDiagManager()->SetIs2x(is2x);
    driver->RegisterImplDescriptor(handle, m_ipd);

    handle = driver->GenerateDescriptorHandle();
    m_ird = new ImplRowDescriptor(handle, in_messageSource, m_log, this);
    m_ird->GetDiagManager()->SetLocale(locale);
    m_ird->GetDiagManager()->SetIs2x(is2x);
    driver->RegisterImplDescriptor(handle, m_ird);

    handle = driver->GenerateDescriptorHandle();
    m_implicitAPD = new ImplicitAppDescriptor(handle, in_messageSource, m_log, false, m_parentConnection);
    m_implicitAPD->GetDiagManager()->SetLocale(locale);
    m_implicitAPD->GetDiagManager()->SetIs2x(is2x);
    driver->RegisterAppDescriptor(handle, m_implicitAPD);

    handle = driver->GenerateDescriptorHandle();
    m_implicitARD = new ImplicitAppDescriptor(handle, in_messageSource, m_log, true, m_parentConnection);
    m_implicitARD->GetDiagManager()->SetLocale(locale);
    m_implicitARD->GetDiagManager()->SetIs2x(is2x);
    driver->RegisterAppDescriptor(handle, m_implicitARD);

    m_currentAPD = m_implicitAPD;
    m_currentARD = m_implicitARD;
}

// Frees what the statement owns, from any stage of construction: deleting null does nothing, and
// each pointer is cleared after its delete, so a second run finds nothing left. m_log and
// m_parentConnection are not owned and stay untouched.
void Statement::ReleaseAll()
{
    // The query manager's objects may refer to the data engine, so the manager goes first.
    delete m_queryManager;
    m_queryManager = nullptr;
    delete m_dataEngine;
    m_dataEngine = nullptr;
    delete m_dsiStatement;
    m_dsiStatement = nullptr;
    delete m_state;
    m_state = nullptr;
    delete m_attributes;
    m_attributes = nullptr;

    // An explicit descriptor is not owned and can outlive the statement, so it must give up its
    // listener pointer to this object. One that serves as both APD and ARD was registered once for
    // each role and is unregistered once for each.
    if ((nullptr != m_currentAPD) && m_currentAPD->IsExplicit())
    {
        m_currentAPD->UnregisterListener(this);
    }
    if ((nullptr != m_currentARD) && m_currentARD->IsExplicit())
    {
        m_currentARD->UnregisterListener(this);
    }
    m_currentAPD = nullptr;
    m_currentARD = nullptr;

    // The driver is looked up only if at least one descriptor was made. Handles are unregistered
    // before the deletes, because GetHandle needs the live object and the driver must not keep a
    // deleted descriptor.
    if ((nullptr != m_ipd) || (nullptr != m_ird) || (nullptr != m_implicitAPD) || (nullptr != m_implicitARD))
    {
        Driver* driver = Driver::GetDriver();
        if (nullptr != m_ipd)
        {
            driver->UnregisterImplDescriptor(m_ipd->GetHandle());
        }
        if (nullptr != m_ird)
        {
            driver->UnregisterImplDescriptor(m_ird->GetHandle());
        }
        if (nullptr != m_implicitAPD)
        {
            driver->UnregisterAppDescriptor(m_implicitAPD->GetHandle());
        }
        if (nullptr != m_implicitARD)
        {
            driver->UnregisterAppDescriptor(m_implicitARD->GetHandle());
        }
    }
    delete m_ipd;
    m_ipd = nullptr;
    delete m_ird;
    m_ird = nullptr;
    delete m_implicitAPD;
    m_implicitAPD = nullptr;
    delete m_implicitARD;
    m_implicitARD = nullptr;
}

const std::vector<korva_wstring>& Statement::GetReservedCursorNamePrefixes()
{
    return s_reservedCursorNamePrefixes;
}

// Throws SQLSTATE 34000 and changes nothing if the name starts with a prefix kept for generated
// names, so an application's name cannot collide with a default one.
void Statement::SetCursorName(const korva_wstring& in_name)
{
    CriticalSectionGuard guard(m_callLock);
    for (const korva_wstring& prefix : s_reservedCursorNamePrefixes)
    {
        if (BeginsWith(in_name, prefix))
        {
            throw ErrorException(Support::DIAG_34000, ODBC_COMPONENT_ID,
                                 korva_wstring("CursorNameBeginWithReservedPrefix"), -1, -1);
        }
    }
    // The data store is told first: if it throws, m_cursorName keeps the old name.
    m_dsiStatement->NotifyCursorNameChange(in_name);
    m_cursorName = in_name;
}

bool Statement::HasCursor()
{
    CriticalSectionGuard guard(m_callLock);
    return m_state->HasCursor();
}

// Takes ownership of in_queryManager and deletes the old one; null just drops it. SQLCancel reads
// m_queryManager under the same lock, so it cannot meet a manager that is being deleted. Passing
// the current manager changes nothing; without that test, the object to be kept would be deleted.
void Statement::ReplaceQueryManager(QueryManager* in_queryManager)
{
    CriticalSectionGuard guard(m_flagLock);
    if (in_queryManager != m_queryManager)
    {
        if ((nullptr != m_queryManager) && (nullptr != m_ird))
        {
            // Its columns go with it.
            m_ird->ForgetRecords();
        }
        delete m_queryManager;
        m_queryManager = in_queryManager;
    }
}

// Lets an operation stop itself after a cancel. Both flags are needed: SQLCancel sets
// m_isCancelRequested even when no call runs, and such a request must not throw outside a
// cancelable function.
void Statement::CheckAndThrowCanceledOperation()
{
    if (m_isInCancelableFunction && m_isCancelRequested)
    {
        throw DSI::OperationCanceledException(ODBC_COMPONENT_ID, korva_wstring("OperationCanceled"));
    }
}

void Statement::SetAPDExplicitDescriptor(AppDescriptor* in_descriptor)
{
    SwitchAppDescriptor(m_currentAPD, in_descriptor);
}

void Statement::SetARDExplicitDescriptor(AppDescriptor* in_descriptor)
{
    SwitchAppDescriptor(m_currentARD, in_descriptor);
}

// io_current refers to the member pointer itself, so one body serves both roles. Only explicit
// descriptors get a listener, since only they can be dropped while in use. Setting the same
// explicit descriptor again unregisters and re-registers it.
void Statement::SwitchAppDescriptor(AppDescriptor*& io_current, AppDescriptor* in_descriptor)
{
    if (io_current->IsExplicit())
    {
        io_current->UnregisterListener(this);
    }
    if (in_descriptor->IsExplicit())
    {
        in_descriptor->RegisterListener(this);
    }
    io_current = in_descriptor;
}

bool Statement::IsOriginalImplicitAPD(AppDescriptor* in_descriptor)
{
    return in_descriptor == m_implicitAPD;
}

bool Statement::IsOriginalImplicitARD(AppDescriptor* in_descriptor)
{
    return in_descriptor == m_implicitARD;
}

// Puts the implicit descriptor back in each role that the explicit one filled. The roles are
// tested separately because one descriptor may fill both. Implicit descriptors, and explicit ones
// this statement does not use, raise an internal error.
void Statement::DropDescriptor(Descriptor* in_descriptor)
{
    if (!in_descriptor->IsExplicit())
    {
        throw ODBCInternalException(korva_wstring("DropImplicitAppDesc"));
    }
    bool isInUse = false;
    if (in_descriptor == m_currentAPD)
    {
        m_currentAPD = m_implicitAPD;
        isInUse = true;
    }
    if (in_descriptor == m_currentARD)
    {
        m_currentARD = m_implicitARD;
        isInUse = true;
    }
    if (!isInUse)
    {
        throw ODBCInternalException(korva_wstring("ExplAppDescNotFound"));
    }
}

// Null means that the current state stays; otherwise takes ownership of in_nextState. Callers hold
// m_flagLock. RunFrame calls this only after the operation has returned, because the operation is
// a method of the very object deleted here.
void Statement::InstallState(StatementState* in_nextState)
{
    if (nullptr != in_nextState)
    {
        delete m_state;
        m_state = in_nextState;
    }
}

// Compares pointers: if the data store returns the engine already held, both the engine and the
// query manager are kept.
void Statement::RefreshDataEngine()
{
    DSI::IDataEngine* engine = m_dsiStatement->CreateDataEngine();
    if (engine != m_dataEngine)
    {
        // Whatever the query manager holds may refer to the engine it came from.
        ReplaceQueryManager(nullptr);
        delete m_dataEngine;
        m_dataEngine = engine;
    }
}

// Logs first, so the error has been offered to the log even if AddError throws.
void Statement::Record(const char* in_functionName, ErrorException& io_error)
{
    LogErrorQuietly(m_log, NAMESPACE, CLASS_NAME, in_functionName, io_error);
    m_diagManager.AddError(io_error);
}

// The frame is given a plain function pointer and a void pointer, so this static function casts
// back to the statement. The template argument fixes the frame kind in the function's address, so
// the call is left as the same kind it was entered as.
template <Statement::FrameKind KIND> void Statement::LeaveCallOf(void* io_statement)
{
    LeaveCall<KIND>(static_cast<Statement*>(io_statement), FenceMode<KIND>());
}

SQLRETURN Statement::ReportOf(void* io_statement, const char* in_functionName, int in_catch)
{
    return static_cast<Statement*>(io_statement)->ReportEscaped(in_functionName, in_catch);
}

// Must be called while an exception is being handled: the bare throw below rethrows it, and with
// none in flight the program would terminate. in_catch selects the special treatment of two
// exception types. The outer try keeps a failure during reporting, such as a lack of memory, from
// escaping.
SQLRETURN Statement::ReportEscaped(const char* in_functionName, int in_catch)
{
    try
    {
        try
        {
            throw;
        }
        catch (NoDataException& e)
        {
            // SQLGetData passes CATCH_NO_DATA, where running out of data is a normal result and
            // leaves no record. This handler and the next must precede the one for ErrorException,
            // from which both types derive.
            if (CATCH_NO_DATA == in_catch)
            {
                return SQL_NO_DATA;
            }
            Record(in_functionName, e);
        }
        catch (InvalidCTypeException& e)
        {
            if (CATCH_INVALID_C_TYPE != in_catch)
            {
                Record(in_functionName, e);
            }
            else
            {
                // For SQLBindCol the error is rebuilt under HY003, the SQLSTATE for an invalid
                // application buffer type, keeping the component and message of the original.
                ErrorException error(Support::DIAG_HY003, e.GetComponentId(), e.GetMessageKeyOrText(), -1,
                                     -1);
                Record(in_functionName, error);
            }
        }
        catch (ErrorException& e)
        {
            Record(in_functionName, e);
        }
        catch (const std::bad_alloc&)
        {
            ErrorException error(Support::DIAG_HY001, ODBC_COMPONENT_ID, korva_wstring("MemAllocErr"), -1,
                                 -1);
            Record(in_functionName, error);
        }
        catch (const abi::__forced_unwind&)
        {
            // A forced unwind is how the platform ends a thread on pthread_cancel or pthread_exit.
            // Swallowing it would abort the process, so it is rethrown here and once more by the
            // outer try.
            throw;
        }
        catch (...)
        {
            ErrorException error(Support::DIAG_HY000, ODBC_COMPONENT_ID, korva_wstring("GenErr"), -1, -1);
            Record(in_functionName, error);
        }
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // Reporting never ends the call differently.
    }
    return SQL_ERROR;
}

// Catches nothing itself: EnterPart gives io_frame the functions that leave the call and report an
// exception, so it follows EnterCall directly. in_connectionCall is null for calls that concern
// only the statement. Otherwise the connection is held around the whole call, a transaction is
// begun if asked for, and the connection learns the result at the end.
template <Statement::FrameKind KIND, typename Operation>
SQLRETURN Statement::RunFrame(CallFrame& io_frame, const char* in_functionName, FrameCatch in_catch,
                              Operation&& in_operation, const ConnectionCall* in_connectionCall)
{
    // The connection first, then the statement: the order every call that holds both keeps.
    if (nullptr != in_connectionCall)
    {
        // Only FRAME_SHORT holds the connection as a short call; the other kinds hold it as
        // cancelable.
        io_frame.HoldConnection(*m_parentConnection,
                                (FRAME_SHORT == KIND) ? Connection::CALL_SHORT : Connection::CALL_CANCELABLE);
    }
    EnterCall<KIND>(this, FenceMode<KIND>());
    io_frame.EnterPart(this, &LeaveCallOf<KIND>, &ReportOf, in_functionName, in_catch);
    LogEntrance(m_log, NAMESPACE, CLASS_NAME, in_functionName);
    // Diagnostics belong to the latest call, so the previous call's records go before the
    // operation can add its own.
    if (m_diagManager.HasErrorRecords() || m_diagManager.HasWarningRecords())
    {
        m_diagManager.ClearRecords();
    }
    // This is the value returned when BeginTransaction fails, since the operation is then skipped.
    SQLRETURN result = SQL_ERROR;
    // A failed begin is on this statement's records; the call then does nothing.
    if ((nullptr == in_connectionCall) || !in_connectionCall->m_beginsTransaction ||
        m_parentConnection->BeginTransaction(this))
    {
        StatementTransition transition = in_operation();
        if (nullptr != transition.m_nextState)
        {
            // SQLCancel calls into m_state under this lock, so the old state cannot be deleted in
            // the middle of a cancel.
            CriticalSectionGuard guard(m_flagLock);
            InstallState(transition.m_nextState);
        }
        result = WithWarnings(transition.m_returnCode);
        if (nullptr != in_connectionCall)
        {
            // The connection's next state asks every statement whether it has a cursor, so this
            // statement's lock goes first; the connection's scope still keeps other calls out.
            io_frame.KeepRulesOnly();
            LeaveCall<KIND>(this, FenceMode<KIND>());
            // The connection is still held here and is released only after it has dealt with the
            // result.
            m_parentConnection->FinishStatementCall(in_connectionCall->m_call, in_connectionCall->m_option,
                                                    result);
            io_frame.LeavePart();
            io_frame.ReleaseConnection();
            return result;
        }
    }
    // Reached by calls without a connection call and by those whose transaction could not begin.
    // For the latter FinishStatementCall is skipped, as no operation ran.
    LeaveCall<KIND>(this, FenceMode<KIND>());
    io_frame.LeavePart();
    if (nullptr != in_connectionCall)
    {
        io_frame.ReleaseConnection();
    }
    return result;
}

namespace
{
// The transition of an operation that returns only a next state.
StatementTransition StateOnly(StatementState* in_nextState)
{
    StatementTransition transition;
    transition.m_nextState = in_nextState;
    return transition;
}

// The transition of an operation that changes nothing.
StatementTransition Nothing()
{
    return StatementTransition();
}
} // namespace

// Passes no connection call, so RunFrame neither takes the connection nor begins a transaction
// here.
SQLRETURN Statement::EndTransaction(CallFrame& io_frame, SQLSMALLINT in_completionType, bool in_flag)
{
    return RunFrame<FRAME_SHORT>(io_frame, "EndTransaction", CATCH_DEFAULT,
                                 [&]() { return m_state->EndTransaction(in_completionType, in_flag); });
}

SQLRETURN Statement::SQLPrepareW(CallFrame& io_frame, SQLWCHAR* in_text, SQLINTEGER in_length)
{
    // The fields are the kind of call, whether a transaction must be begun, and an option that is
    // zero except in SQLFreeStmt. A local is enough, because RunFrame is done with it when it
    // returns.
    const ConnectionCall call{STATEMENT_CALL_PREPARE, true, 0};
    return RunFrame<FRAME_CANCELABLE>(
        io_frame, "SQLPrepareW", CATCH_DEFAULT, [&]() { return m_state->SQLPrepareW(in_text, in_length); },
        &call);
}

SQLRETURN Statement::SQLExecDirectW(CallFrame& io_frame, SQLWCHAR* in_text, SQLINTEGER in_length)
{
    // The connection is given the same kind of call as for SQLExecute.
    const ConnectionCall call{STATEMENT_CALL_EXECUTE, true, 0};
    return RunFrame<FRAME_CANCELABLE>(
        io_frame, "SQLExecDirectW", CATCH_DEFAULT,
        [&]() { return m_state->SQLExecDirectW(in_text, in_length); }, &call);
}

SQLRETURN Statement::ExecuteCatalogFunction(CallFrame& io_frame, CatalogFunctionId in_function,
                                            const std::vector<Support::Variant>& in_arguments)
{
    const ConnectionCall call{STATEMENT_CALL_CATALOG, true, 0};
    return RunFrame<FRAME_CANCELABLE>(
        io_frame, "ExecuteCatalogFunction", CATCH_DEFAULT,
        [&]()
        {
            if ((nullptr != m_log) && (m_log->GetLogLevel() >= Support::LOG_INFO))
            {
                m_log->LogInfo(NAMESPACE, CLASS_NAME, "ExecuteCatalogFunction", "%s",
                               CatalogFunctionInfo::GetInstance().GetString(in_function));
            }
            // The state works on a copy, so the caller's vector stays as it was whatever happens
            // to the arguments.
            std::vector<Support::Variant> arguments(in_arguments);
            return m_state->ExecuteCatalogFunction(in_function, arguments);
        },
        &call);
}

SQLRETURN Statement::SQLExecute(CallFrame& io_frame)
{
    const ConnectionCall call{STATEMENT_CALL_EXECUTE, true, 0};
    return RunFrame<FRAME_CANCELABLE>(
        io_frame, "SQLExecute", CATCH_DEFAULT, [&]() { return m_state->SQLExecute(); }, &call);
}

SQLRETURN Statement::SQLMoreResults(CallFrame& io_frame)
{
    // The connection takes part because moving on ends the current cursor, and its next state
    // depends on which statements have one.
    const ConnectionCall call{STATEMENT_CALL_MORE_RESULTS, true, 0};
    return RunFrame<FRAME_CANCELABLE>(
        io_frame, "SQLMoreResults", CATCH_DEFAULT, [&]() { return m_state->SQLMoreResults(); }, &call);
}

SQLRETURN Statement::SQLCloseCursor(CallFrame& io_frame)
{
    // Closing begins no transaction, yet the connection must hear of it: this may have been its
    // last open cursor.
    const ConnectionCall call{STATEMENT_CALL_CLOSE_CURSOR, false, 0};
    return RunFrame<FRAME_SHORT>(
        io_frame, "SQLCloseCursor", CATCH_DEFAULT, [&]() { return StateOnly(m_state->SQLCloseCursor()); },
        &call);
}

SQLRETURN Statement::SQLFreeStmt(CallFrame& io_frame, SQLUSMALLINT in_option)
{
    // The option goes to the state and to the connection, because the effect depends on it: in
    // ODBC, SQL_CLOSE ends the cursor, while SQL_UNBIND and SQL_RESET_PARAMS only drop bindings.
    const ConnectionCall call{STATEMENT_CALL_FREE_STMT, false, in_option};
    return RunFrame<FRAME_SHORT>(
        io_frame, "SQLFreeStmt", CATCH_DEFAULT, [&]() { return StateOnly(m_state->SQLFreeStmt(in_option)); },
        &call);
}

namespace
{
// Marks a cancel as under way for its whole run (see Statement::EnterCall).
class StatementCancelAnnouncement
{
public:
    // The default store is sequentially consistent, so the mark cannot slip behind the cancel's
    // later read of the call's flag. Clearing needs only release order, which publishes the
    // cancel's writes to a thread that reads the cleared mark with acquire order.
    explicit StatementCancelAnnouncement(std::atomic<bool>& io_flag) : m_flag(io_flag) { m_flag.store(true); }
    ~StatementCancelAnnouncement() { m_flag.store(false, std::memory_order_release); }

    // A copy would clear the flag on its own destruction, while the cancel is still under way.
    StatementCancelAnnouncement(const StatementCancelAnnouncement&) = delete;
    StatementCancelAnnouncement& operator=(const StatementCancelAnnouncement&) = delete;

private:
    std::atomic<bool>& m_flag;
};
} // namespace

// Ends a running call from another thread, or acts as a call of its own when none runs. It never
// waits for the call lock, since the call to be stopped may hold that lock until it is done.
// SQL_SUCCESS says only that the request was passed on, not that the operation stopped.
SQLRETURN Statement::SQLCancel()
{
    // Held to the end: RunFrame installs states and ReplaceQueryManager swaps managers under this
    // lock, so neither object can be deleted while the cancel uses it.
    CriticalSectionGuard guard(m_flagLock);
    StatementCancelAnnouncement announcement(m_isCancelArriving);
    // A retrieval call stores its flag without a fence of its own (see EnterCall), and holds the
    // call lock while it is set: a cancel that takes the free lock knows no call runs, and a call
    // that takes it after sees the announcement. Only a cancel that meets a call pays the fence.
    bool isCallRunning = false;
    // Only a probe: the lock is given back at once, so it is not held while the state and the data
    // store carry out the cancel.
    if (m_callLock.TryLockIfFree())
    {
        m_callLock.Unlock();
    }
    else
    {
        Support::AsymmetricFence::Heavy();
        // Must be read after the fence; read earlier, the flag could still look unset although the
        // call has stored it.
        isCallRunning = m_isInCancelableFunction.load();
    }
    try
    {
        if (!isCallRunning && (m_diagManager.HasErrorRecords() || m_diagManager.HasWarningRecords()))
        {
            m_diagManager.ClearRecords();
        }
        // Set before the state passes the cancel on, so that an operation woken by it finds the
        // request in CheckAndThrowCanceledOperation.
        m_isCancelRequested = true;
        LogEntrance(m_log, NAMESPACE, CLASS_NAME, "SQLCancel");
        StatementState* nextState = m_state->SQLCancel(isCallRunning);
        if (isCallRunning && (nullptr == m_queryManager))
        {
            // A catalog function or a prepare runs: it has no query manager yet (ReplaceQueryManager
            // takes this lock), so its waits are ended in the data store directly.
            m_dsiStatement->CancelWaits();
        }
        if (nullptr != nextState)
        {
            if (isCallRunning)
            {
                // The running call owns the state; the cancel only reaches its operation.
                delete nextState;
            }
            else
            {
                InstallState(nextState);
            }
        }
        // A running call owns the diagnostics; the cancel reads them only when it is the call.
        return (!isCallRunning && m_diagManager.HasWarningRecords()) ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
    }
    catch (ErrorException& e)
    {
        LogErrorQuietly(m_log, NAMESPACE, CLASS_NAME, "SQLCancel", e);
        if (!isCallRunning)
        {
            // AddError can fail too, for example for lack of memory. Such a failure is dropped,
            // because the cancel returns SQL_ERROR anyway; only a forced unwind passes through.
            try
            {
                m_diagManager.AddError(e);
            }
            catch (const abi::__forced_unwind&)
            {
                throw;
            }
            catch (...)
            {
            }
        }
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // A std::bad_alloc also ends up here as the general error HY000, whereas ReportEscaped
        // gives it HY001.
        ErrorException error(Support::DIAG_HY000, ODBC_COMPONENT_ID, korva_wstring("GenErr"), -1, -1);
        LogErrorQuietly(m_log, NAMESPACE, CLASS_NAME, "SQLCancel", error);
        if (!isCallRunning)
        {
            try
            {
                m_diagManager.AddError(error);
            }
            catch (const abi::__forced_unwind&)
            {
                throw;
            }
            catch (...)
            {
            }
        }
    }
    return SQL_ERROR;
}

SQLRETURN Statement::SQLFetch(CallFrame& io_frame)
{
    return RunFrame<FRAME_RETRIEVAL>(io_frame, "SQLFetch", CATCH_DEFAULT,
                                     [&]() { return m_state->SQLFetch(); });
}

SQLRETURN Statement::SQLFetchScroll(CallFrame& io_frame, SQLSMALLINT in_orientation, SQLLEN in_offset)
{
    return RunFrame<FRAME_RETRIEVAL>(io_frame, "SQLFetchScroll", CATCH_DEFAULT,
                                     [&]() { return m_state->SQLFetchScroll(in_orientation, in_offset); });
}

SQLRETURN Statement::SQLExtendedFetch(CallFrame& io_frame, SQLUSMALLINT in_orientation, SQLLEN in_offset,
                                      SQLULEN* out_rowCount, SQLUSMALLINT* out_rowStatus)
{
    // Runs as a cancelable call, not as a retrieval one like SQLFetch and SQLFetchScroll. Its row
    // count and row status buffers come with the call.
    return RunFrame<FRAME_CANCELABLE>(
        io_frame, "SQLExtendedFetch", CATCH_DEFAULT,
        [&]() { return m_state->SQLExtendedFetch(in_orientation, in_offset, out_rowCount, out_rowStatus); });
}

SQLRETURN Statement::SQLGetData(CallFrame& io_frame, SQLUSMALLINT in_column, SQLSMALLINT in_cType,
                                SQLPOINTER out_value, SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator)
{
    // With CATCH_NO_DATA, a NoDataException from the state ends the call with SQL_NO_DATA and no
    // record. An application reading a long value in parts relies on this: if the third call
    // delivers the last part, the fourth returns SQL_NO_DATA.
    return RunFrame<FRAME_RETRIEVAL>(io_frame, "SQLGetData", CATCH_NO_DATA,
                                     [&]() {
                                         return m_state->SQLGetData(in_column, in_cType, out_value,
                                                                    in_bufferLength, out_lengthOrIndicator);
                                     });
}

bool Statement::SQLFetchInState(SQLRETURN& out_result)
{
    // A fetch without a CallFrame. When HasFrameWork is true, the lambda returns an empty optional
    // and leaves the state untouched; otherwise the state's own optional is passed on. The name
    // given is SQLFetch, the same one the full path uses.
    return RunLeanFrame("SQLFetch", CATCH_DEFAULT, out_result,
                        [&]() { return HasFrameWork() ? std::nullopt : m_state->SQLFetchInState(); });
}

SQLRETURN Statement::SQLSetPos(CallFrame& io_frame, SQLSETPOSIROW in_row, SQLUSMALLINT in_operation,
                               SQLUSMALLINT in_lockType)
{
    return RunFrame<FRAME_CANCELABLE>(io_frame, "SQLSetPos", CATCH_DEFAULT,
                                      [&]()
                                      { return m_state->SQLSetPos(in_row, in_operation, in_lockType); });
}

SQLRETURN Statement::SQLPutData(CallFrame& io_frame, SQLPOINTER in_data, SQLLEN in_lengthOrIndicator)
{
    // No connection call is needed: an execute that answered SQL_NEED_DATA has already been
    // through BeginTransaction.
    return RunFrame<FRAME_CANCELABLE>(io_frame, "SQLPutData", CATCH_DEFAULT,
                                      [&]() { return m_state->SQLPutData(in_data, in_lengthOrIndicator); });
}

SQLRETURN Statement::SQLParamData(CallFrame& io_frame, SQLPOINTER* out_value)
{
    return RunFrame<FRAME_CANCELABLE>(io_frame, "SQLParamData", CATCH_DEFAULT,
                                      [&]() { return m_state->SQLParamData(out_value); });
}

SQLRETURN Statement::SQLColAttributeW(CallFrame& io_frame, SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                      SQLPOINTER out_characterAttribute, SQLSMALLINT in_bufferLength,
                                      SQLSMALLINT* out_stringLength, SQLLEN* out_numericAttribute)
{
    return RunFrame<FRAME_CANCELABLE>(io_frame, "SQLColAttributeW", CATCH_DEFAULT,
                                      [&]()
                                      {
                                          // The state's whole transition is passed on, so even
                                          // this query may install a new state, unlike
                                          // SQLDescribeColW, which ends with Nothing.
                                          return m_state->SQLColAttributeW(
                                              in_column, in_field, out_characterAttribute, in_bufferLength,
                                              out_stringLength, out_numericAttribute);
                                      });
}

SQLRETURN Statement::SQLDescribeColW(CallFrame& io_frame, SQLUSMALLINT in_column, SQLWCHAR* out_name,
                                     SQLSMALLINT in_bufferLength, SQLSMALLINT* out_nameLength,
                                     SQLSMALLINT* out_dataType, SQLULEN* out_columnSize,
                                     SQLSMALLINT* out_decimalDigits, SQLSMALLINT* out_nullable)
{
    return RunFrame<FRAME_CANCELABLE>(io_frame, "SQLDescribeColW", CATCH_DEFAULT,
                                      [&]()
                                      {
                                          // The state can signal failure here only by throwing. If
                                          // it returns, Nothing keeps the state object and
                                          // RunFrame settles the code.
                                          m_state->SQLDescribeColW(
                                              in_column, out_name, in_bufferLength, out_nameLength,
                                              out_dataType, out_columnSize, out_decimalDigits, out_nullable);
                                          return Nothing();
                                      });
}

SQLRETURN Statement::SQLDescribeParam(CallFrame& io_frame, SQLUSMALLINT in_parameter,
                                      SQLSMALLINT* out_dataType, SQLULEN* out_size,
                                      SQLSMALLINT* out_decimalDigits, SQLSMALLINT* out_nullable)
{
    return RunFrame<FRAME_CANCELABLE>(io_frame, "SQLDescribeParam", CATCH_DEFAULT,
                                      [&]()
                                      {
                                          m_state->SQLDescribeParam(in_parameter, out_dataType, out_size,
                                                                    out_decimalDigits, out_nullable);
                                          return Nothing();
                                      });
}

SQLRETURN Statement::SQLNumParams(CallFrame& io_frame, SQLSMALLINT* out_count)
{
    return RunFrame<FRAME_CANCELABLE>(io_frame, "SQLNumParams", CATCH_DEFAULT,
                                      [&]()
                                      {
                                          m_state->SQLNumParams(out_count);
                                          return Nothing();
                                      });
}

SQLRETURN Statement::SQLNumResultCols(CallFrame& io_frame, SQLSMALLINT* out_count)
{
    return RunFrame<FRAME_CANCELABLE>(io_frame, "SQLNumResultCols", CATCH_DEFAULT,
                                      [&]()
                                      {
                                          // In ODBC a count of 0 is a success and means that the
                                          // statement yields no result set.
                                          m_state->SQLNumResultCols(out_count);
                                          return Nothing();
                                      });
}

SQLRETURN Statement::SQLRowCount(CallFrame& io_frame, SQLLEN* out_rowCount)
{
    return RunFrame<FRAME_SHORT>(io_frame, "SQLRowCount", CATCH_DEFAULT,
                                 [&]()
                                 {
                                     // The state's own return code goes into the transition;
                                     // m_nextState keeps its default, so no new state is asked
                                     // for.
                                     StatementTransition transition;
                                     transition.m_returnCode = m_state->SQLRowCount(out_rowCount);
                                     return transition;
                                 });
}

SQLRETURN Statement::SQLBindCol(CallFrame& io_frame, SQLUSMALLINT in_column, SQLSMALLINT in_cType,
                                SQLPOINTER in_target, SQLLEN in_bufferLength, SQLLEN* in_lengthOrIndicator)
{
    // CATCH_INVALID_C_TYPE makes ReportEscaped record a bad C type as HY003. The target and
    // indicator are deferred buffers in ODBC: later fetches write to them, so they must stay valid
    // until the column is unbound.
    return RunFrame<FRAME_SHORT>(io_frame, "SQLBindCol", CATCH_INVALID_C_TYPE,
                                 [&]()
                                 {
                                     m_state->SQLBindCol(in_column, in_cType, in_target, in_bufferLength,
                                                         in_lengthOrIndicator);
                                     return Nothing();
                                 });
}

SQLRETURN Statement::SQLBindParameter(CallFrame& io_frame, SQLUSMALLINT in_parameter, SQLSMALLINT in_ioType,
                                      SQLSMALLINT in_cType, SQLSMALLINT in_sqlType, SQLULEN in_columnSize,
                                      SQLSMALLINT in_decimalDigits, SQLPOINTER in_value,
                                      SQLLEN in_bufferLength, SQLLEN* in_lengthOrIndicator)
{
    // CATCH_DEFAULT records an InvalidCTypeException unchanged, unlike in SQLBindCol. The value
    // and indicator are deferred here too: input is read at execution, so changing the buffer
    // between two executions sends a new value without a new bind.
    return RunFrame<FRAME_SHORT>(io_frame, "SQLBindParameter", CATCH_DEFAULT,
                                 [&]()
                                 {
                                     m_state->SQLBindParameter(in_parameter, in_ioType, in_cType, in_sqlType,
                                                               in_columnSize, in_decimalDigits, in_value,
                                                               in_bufferLength, in_lengthOrIndicator);
                                     return Nothing();
                                 });
}

SQLRETURN Statement::SQLSetStmtAttrW(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER in_value,
                                     SQLINTEGER in_length)
{
    return RunFrame<FRAME_SHORT>(io_frame, "SQLSetStmtAttrW", CATCH_DEFAULT,
                                 [&]()
                                 {
                                     // Only the attribute's number is logged: in_value holds an
                                     // integer or a pointer depending on the attribute, so no
                                     // single format would fit it.
                                     if ((nullptr != m_log) && (m_log->GetLogLevel() > Support::LOG_WARNING))
                                     {
                                         m_log->LogInfo(NAMESPACE, CLASS_NAME, "SQLSetStmtAttrW",
                                                        "Attribute: %d", static_cast<int>(in_attribute));
                                     }
                                     m_state->SQLSetStmtAttrW(in_attribute, in_value, in_length);
                                     return Nothing();
                                 });
}

SQLRETURN Statement::SQLGetStmtAttrW(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER out_value,
                                     SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    return RunFrame<FRAME_SHORT>(io_frame, "SQLGetStmtAttrW", CATCH_DEFAULT,
                                 [&]()
                                 {
                                     if ((nullptr != m_log) && (m_log->GetLogLevel() > Support::LOG_WARNING))
                                     {
                                         m_log->LogInfo(NAMESPACE, CLASS_NAME, "SQLGetStmtAttrW",
                                                        "Attribute: %d", static_cast<int>(in_attribute));
                                     }
                                     m_state->SQLGetStmtAttrW(in_attribute, out_value, in_bufferLength,
                                                              out_stringLength);
                                     return Nothing();
                                 });
}

SQLRETURN Statement::SQLSetCursorNameW(CallFrame& io_frame, SQLWCHAR* in_name, SQLSMALLINT in_length)
{
    // The connection checks the other statements' names under its call lock; taking it before our
    // own keeps the lock order of the calls that pass through the connection.
    CriticalSectionGuard connectionGuard(m_parentConnection->GetCriticalSection());
    // No connection call is passed: a rename begins no transaction, and FinishStatementCall is not
    // run for it. The guard above, declared first, is released last, after RunFrame has left the
    // statement.
    return RunFrame<FRAME_SHORT>(io_frame, "SQLSetCursorNameW", CATCH_DEFAULT,
                                 [&]()
                                 {
                                     m_state->SQLSetCursorNameW(in_name, in_length);
                                     return Nothing();
                                 });
}

SQLRETURN Statement::SQLGetCursorNameW(CallFrame& io_frame, SQLWCHAR* out_name, SQLSMALLINT in_bufferLength,
                                       SQLSMALLINT* out_nameLength)
{
    // Reading a name involves no other statement, so the connection's lock is not taken as it is
    // for setting one.
    return RunFrame<FRAME_SHORT>(io_frame, "SQLGetCursorNameW", CATCH_DEFAULT,
                                 [&]()
                                 {
                                     m_state->SQLGetCursorNameW(out_name, in_bufferLength, out_nameLength);
                                     return Nothing();
                                 });
}
} // namespace ODBC
} // namespace Korva
