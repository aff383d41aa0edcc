// The object behind one ODBC statement handle: the statement part of every statement call (its
// locks, cleared records, state operation and the rules by which its failures are recorded), the
// current state, the data store's statement, the attributes, the diagnostics, the four
// implicit descriptors (and the explicit ones in use), the query manager and the cursor name.
#ifndef KORVA_ODBC_STATEMENT_H
#define KORVA_ODBC_STATEMENT_H

#include "odbc/Connection/StatementCall.h"
#include "odbc/Descriptors/IDescriptorListener.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/Statement/CatalogFunctionId.h"
#include "odbc/Statement/StatementState.h"
#include "support/AsymmetricFence.h"
#include "support/CriticalSection.h"
#include "support/Variant.h"
#include "support/korva_wstring.h"

#include <atomic>
#include <sql.h>
#include <sqlext.h>

#include <vector>

namespace Korva
{
namespace Support
{
class ErrorException;
class ILogger;
} // namespace Support
namespace DSI
{
class IDataEngine;
class IStatement;
} // namespace DSI

namespace ODBC
{
class AppDescriptor;
class CallFrame;
class Connection;
class Descriptor;
class ImplParamDescriptor;
class ImplRowDescriptor;
class ImplicitAppDescriptor;
class QueryManager;
class StatementAttributes;

class Statement : public IDescriptorListener
{
    // SQLGetData's direct road reads the statement's state, records and cursor.
    friend class DirectGetData;

public:
    // in_handle was issued by the driver for this statement; in_connection owns it.
    Statement(void* in_handle, Connection* in_connection);

    // Releases everything the statement owns; takes no statement lock.
    ~Statement() override;

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    StatementAttributes* GetAttributes() { return m_attributes; }
    Support::CriticalSection& GetCriticalSection() { return m_callLock; }
    DiagManager* GetDiagManager() { return &m_diagManager; }
    DSI::IStatement* GetDSIStatement() { return m_dsiStatement; }
    Connection* GetParentConnection() { return m_parentConnection; }
    Support::ILogger* GetLog() { return m_log; }
    void* GetHandle() const { return m_handle; }

    AppDescriptor* GetARD() { return m_currentARD; }
    AppDescriptor* GetAPD() { return m_currentAPD; }
    ImplParamDescriptor* GetIPD() { return m_ipd; }
    ImplRowDescriptor* GetIRD() { return m_ird; }
    ImplicitAppDescriptor* GetImplicitAPD() { return m_implicitAPD; }
    ImplicitAppDescriptor* GetImplicitARD() { return m_implicitARD; }

    // The data engine of the last prepare, direct execution or catalog call, or null.
    DSI::IDataEngine* GetDataEngine() { return m_dataEngine; }

    // The current query manager, or null.
    QueryManager* GetQueryManager() { return m_queryManager; }

    // Asks the data store for its data engine and keeps a new one; the query manager of the old
    // one goes first. Only a prepare, a direct execution or a catalog call the state has accepted
    // does this: a refused call leaves the result it found.
    void RefreshDataEngine();

    const Support::korva_wstring& GetCursorName() { return m_cursorName; }

    // Refuses names with a reserved prefix (34000), tells the data store and keeps the name.
    void SetCursorName(const Support::korva_wstring& in_name);

    void SetPreparedBySQLPrepare(bool in_isPrepared) { m_isPreparedBySQLPrepare = in_isPrepared; }
    bool GetPreparedBySQLPrepare() const { return m_isPreparedBySQLPrepare; }

    // Whether the current state has an open cursor.
    bool HasCursor();

    // Deletes the current query manager and keeps the argument (null allowed). The IRD forgets the
    // columns of a result deleted here.
    void ReplaceQueryManager(QueryManager* in_queryManager);

    // HY008 when SQLCancel reached the running cancelable call.
    void CheckAndThrowCanceledOperation();

    // Makes the descriptor the current APD or ARD (the implicit one included).
    void SetAPDExplicitDescriptor(AppDescriptor* in_descriptor);
    void SetARDExplicitDescriptor(AppDescriptor* in_descriptor);

    bool IsOriginalImplicitAPD(AppDescriptor* in_descriptor);
    bool IsOriginalImplicitARD(AppDescriptor* in_descriptor);

    // An explicit descriptor in use is going away: the implicit one takes its place.
    void DropDescriptor(Descriptor* in_descriptor) override;

    // The connection's transaction ended (completion type SQL_COMMIT or SQL_ROLLBACK).
    SQLRETURN EndTransaction(CallFrame& io_frame, SQLSMALLINT in_completionType, bool in_flag);

    // The statement parts of the ODBC calls, run inside the call's frame (io_frame), which reports
    // what escapes them. Calls that can begin a transaction or move the connection between C5 and
    // C6 hold the connection's call scope too.
    SQLRETURN SQLPrepareW(CallFrame& io_frame, SQLWCHAR* in_text, SQLINTEGER in_length);
    SQLRETURN SQLExecDirectW(CallFrame& io_frame, SQLWCHAR* in_text, SQLINTEGER in_length);
    SQLRETURN ExecuteCatalogFunction(CallFrame& io_frame, CatalogFunctionId in_function,
                                     const std::vector<Support::Variant>& in_arguments);
    SQLRETURN SQLExecute(CallFrame& io_frame);
    SQLRETURN SQLMoreResults(CallFrame& io_frame);
    SQLRETURN SQLCloseCursor(CallFrame& io_frame);
    SQLRETURN SQLFreeStmt(CallFrame& io_frame, SQLUSMALLINT in_option);

    // Reached through the connection, which SQLCancel must not wait for.
    SQLRETURN SQLCancel();

    // Calls of the statement alone.
    SQLRETURN SQLFetch(CallFrame& io_frame);
    SQLRETURN SQLFetchScroll(CallFrame& io_frame, SQLSMALLINT in_orientation, SQLLEN in_offset);
    SQLRETURN SQLExtendedFetch(CallFrame& io_frame, SQLUSMALLINT in_orientation, SQLLEN in_offset,
                               SQLULEN* out_rowCount, SQLUSMALLINT* out_rowStatus);
    // SQLGetData's common case in the lean frame (RunLeanFrame): the value written straight into
    // the buffer by the direct road (DirectGetData, which lists the cases it leaves). False, with
    // nothing changed, when the call needs SQLGetData. Inline, in StatementLeanFrame.h.
    [[gnu::always_inline]] inline bool SQLGetDataDirect(SQLUSMALLINT in_column, SQLSMALLINT in_cType,
                                                        SQLPOINTER out_value, SQLLEN in_bufferLength,
                                                        SQLLEN* out_lengthOrIndicator, SQLRETURN& out_result);
    // SQLFetch in the lean frame where it leaves the state as it is (a fetch after the first);
    // false, with nothing changed, when the call needs SQLFetch.
    bool SQLFetchInState(SQLRETURN& out_result);
    SQLRETURN SQLGetData(CallFrame& io_frame, SQLUSMALLINT in_column, SQLSMALLINT in_cType,
                         SQLPOINTER out_value, SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator);
    SQLRETURN SQLSetPos(CallFrame& io_frame, SQLSETPOSIROW in_row, SQLUSMALLINT in_operation,
                        SQLUSMALLINT in_lockType);
    SQLRETURN SQLPutData(CallFrame& io_frame, SQLPOINTER in_data, SQLLEN in_lengthOrIndicator);
    SQLRETURN SQLParamData(CallFrame& io_frame, SQLPOINTER* out_value);
    SQLRETURN SQLColAttributeW(CallFrame& io_frame, SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                               SQLPOINTER out_characterAttribute, SQLSMALLINT in_bufferLength,
                               SQLSMALLINT* out_stringLength, SQLLEN* out_numericAttribute);
    SQLRETURN SQLDescribeColW(CallFrame& io_frame, SQLUSMALLINT in_column, SQLWCHAR* out_name,
                              SQLSMALLINT in_bufferLength, SQLSMALLINT* out_nameLength,
                              SQLSMALLINT* out_dataType, SQLULEN* out_columnSize,
                              SQLSMALLINT* out_decimalDigits, SQLSMALLINT* out_nullable);
    SQLRETURN SQLDescribeParam(CallFrame& io_frame, SQLUSMALLINT in_parameter, SQLSMALLINT* out_dataType,
                               SQLULEN* out_size, SQLSMALLINT* out_decimalDigits, SQLSMALLINT* out_nullable);
    SQLRETURN SQLNumParams(CallFrame& io_frame, SQLSMALLINT* out_count);
    SQLRETURN SQLNumResultCols(CallFrame& io_frame, SQLSMALLINT* out_count);
    SQLRETURN SQLRowCount(CallFrame& io_frame, SQLLEN* out_rowCount);
    SQLRETURN SQLBindCol(CallFrame& io_frame, SQLUSMALLINT in_column, SQLSMALLINT in_cType,
                         SQLPOINTER in_target, SQLLEN in_bufferLength, SQLLEN* in_lengthOrIndicator);
    SQLRETURN SQLBindParameter(CallFrame& io_frame, SQLUSMALLINT in_parameter, SQLSMALLINT in_ioType,
                               SQLSMALLINT in_cType, SQLSMALLINT in_sqlType, SQLULEN in_columnSize,
                               SQLSMALLINT in_decimalDigits, SQLPOINTER in_value, SQLLEN in_bufferLength,
                               SQLLEN* in_lengthOrIndicator);
    SQLRETURN SQLSetStmtAttrW(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER in_value,
                              SQLINTEGER in_length);
    SQLRETURN SQLGetStmtAttrW(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER out_value,
                              SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength);
    SQLRETURN SQLSetCursorNameW(CallFrame& io_frame, SQLWCHAR* in_name, SQLSMALLINT in_length);
    SQLRETURN SQLGetCursorNameW(CallFrame& io_frame, SQLWCHAR* out_name, SQLSMALLINT in_bufferLength,
                                SQLSMALLINT* out_nameLength);

    // The two prefixes a cursor name may not begin with, in the order they are checked.
    static const std::vector<Support::korva_wstring>& GetReservedCursorNamePrefixes();

private:
    // Makes in_descriptor the current APD or ARD (io_current): only explicit descriptors keep
    // the statement as a listener.
    void SwitchAppDescriptor(AppDescriptor*& io_current, AppDescriptor* in_descriptor);

    enum FrameKind
    {
        FRAME_CANCELABLE,
        // Cancelable, and sets and clears its flag without the flag mutex: for SQLFetch and
        // SQLGetData, called once per row and per value. State changes still take the mutex.
        FRAME_RETRIEVAL,
        FRAME_SHORT
    };

    // Which escaped exceptions a frame reports in its own way.
    enum FrameCatch
    {
        CATCH_DEFAULT,
        CATCH_NO_DATA,       // NoDataException ends the call with SQL_NO_DATA and no record
        CATCH_INVALID_C_TYPE // InvalidCTypeException becomes HY003
    };

    // The call lock and the flags a call of the kind takes, and their release; the kind is the
    // template argument, so that a retrieval call's entry and exit are their own code.
    // in_isAsymmetric: a retrieval call's reading of the asymmetric fence's mode (FenceMode), once
    // for both.
    template <FrameKind KIND>
    [[gnu::always_inline]] static inline void EnterCall(Statement* io_statement, bool in_isAsymmetric);
    template <FrameKind KIND>
    [[gnu::always_inline]] static inline void LeaveCall(Statement* io_statement, bool in_isAsymmetric);

    // The fence's mode for a call of the kind: read only by a retrieval call.
    template <FrameKind KIND> static bool FenceMode()
    {
        return (FRAME_RETRIEVAL == KIND) && Support::AsymmetricFence::IsAsymmetric();
    }

    // What a call that concerns the connection asks of it.
    struct ConnectionCall
    {
        StatementCall m_call;
        // Begins the transaction first when autocommit is off (a prepare, an execution, a catalog
        // function, SQLMoreResults).
        bool m_beginsTransaction;
        SQLUSMALLINT m_option;
    };

    // Runs the statement part of one call inside io_frame: locks and flags by kind, entry log,
    // cleared diagnostics, the state operation and the installation of the state it returns. From
    // the lock on, what escapes is io_frame's to report by this statement's rules (in_catch). With
    // in_connectionCall the connection's call scope is held around all of it, the transaction is
    // begun before the operation and the connection's next state installed after it.
    template <FrameKind KIND, typename Operation>
    SQLRETURN RunFrame(CallFrame& io_frame, const char* in_functionName, FrameCatch in_catch,
                       Operation&& in_operation, const ConnectionCall* in_connectionCall = nullptr);

    // The frame of a retrieval call's common case, for a call made once per row or value: the call
    // lock and cancelable flag as RunFrame takes them, and in_operation(), which returns the call's
    // code, or nothing when it did nothing and the call needs RunFrame (false, with nothing done;
    // the operation steps aside while HasFrameWork()). What escapes is reported as RunFrame
    // reports it, in out_result. No state changes here.
    template <typename Operation>
    [[gnu::always_inline]] inline bool RunLeanFrame(const char* in_functionName, FrameCatch in_catch,
                                                    SQLRETURN& out_result, Operation&& in_operation);

    // Records an escaped exception on the diagnostics and logs it by the rules in_catch (a
    // FrameCatch) names; call inside a catch block. SQL_ERROR, or SQL_NO_DATA without a record.
    SQLRETURN ReportEscaped(const char* in_functionName, int in_catch);

    // LeaveCall and ReportEscaped as the call frame keeps them.
    template <FrameKind KIND> static void LeaveCallOf(void* io_statement);
    static SQLRETURN ReportOf(void* io_statement, const char* in_functionName, int in_catch);

    // Logs the error and adds it to the records this call posted.
    void Record(const char* in_functionName, Support::ErrorException& io_error);

    // Whether the full frame has work of its own for the call: entry lines to log, or records an
    // earlier call left to clear. A lean frame's operation then leaves the call to it.
    // Inline, in StatementLeanFrame.h.
    [[gnu::always_inline]] inline bool HasFrameWork() const;

    // SQL_SUCCESS_WITH_INFO for a successful call that posted a warning.
    SQLRETURN WithWarnings(SQLRETURN in_returnCode)
    {
        return ((SQL_SUCCESS == in_returnCode) && m_diagManager.HasWarningRecords()) ? SQL_SUCCESS_WITH_INFO
                                                                                     : in_returnCode;
    }

    // Deletes the current state and installs the next; the caller holds the flag mutex.
    void InstallState(StatementState* in_nextState);

    // Makes the four implicit descriptors and registers their handles with the driver.
    void MakeImplicitDescriptors(Support::IMessageSource* in_messageSource);

    // Unregisters and deletes whatever the constructor or the lifetime made.
    void ReleaseAll();

    StatementState* m_state;
    DSI::IStatement* m_dsiStatement;
    Connection* m_parentConnection;
    StatementAttributes* m_attributes;
    DiagManager m_diagManager;
    Support::ILogger* m_log;
    ImplParamDescriptor* m_ipd;
    ImplRowDescriptor* m_ird;
    ImplicitAppDescriptor* m_implicitAPD;
    ImplicitAppDescriptor* m_implicitARD;
    AppDescriptor* m_currentARD;
    AppDescriptor* m_currentAPD;
    Support::CriticalSection m_callLock;
    Support::CriticalSection m_flagLock;
    // Written under the flag lock; read without it by the running call's cancel check, which may
    // hold descriptor locks that the flag lock's other holders take after it.
    std::atomic<bool> m_isCancelRequested;
    std::atomic<bool> m_isInCancelableFunction;
    // True while SQLCancel runs: a retrieval call that set its flag without the flag lock waits
    // for that lock when it sees this.
    std::atomic<bool> m_isCancelArriving;
    QueryManager* m_queryManager;
    Support::korva_wstring m_cursorName;
    bool m_isPreparedBySQLPrepare;
    DSI::IDataEngine* m_dataEngine;
    void* m_handle;
};
} // namespace ODBC
} // namespace Korva

#endif
