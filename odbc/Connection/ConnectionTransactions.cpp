// The connection's transaction: begun before a statement that needs one when autocommit is off,
// ended by SQLEndTran (here or through the environment), and told to each statement when it ends.
#include "odbc/Connection/Connection.h"

#include "dsi/Handles/IConnection.h"
#include "odbc/Connection/ConnectionAttributes.h"
#include "odbc/Environment.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/HandleObjects.h"
#include "odbc/ODBCLog.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"

#include <sqlext.h>

using namespace Korva::Support;
using namespace Korva::DSI;

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const NS = "Korva::ODBC";
const char* const CLASS_NAME = "Connection";
const korva_int32 ODBC_COMPONENT = 1;
} // namespace

// A missing attribute counts as autocommit on, the ODBC default; a stored value other than 1 turns
// it off. The result is cached in an atomic, so a change of the attribute takes effect here only
// when this runs again.
void Connection::GetAndSetAutocommitEnabled()
{
    AttributeData* value = m_attributes->GetAttribute(SQL_ATTR_AUTOCOMMIT);
    m_isAutocommitEnabled.store(nullptr == value || 1 == value->GetUInt32Value());
}

// A data store that gives no answer for SQL_TXN_CAPABLE is treated as one without transactions.
bool Connection::IsTransactionsSupported()
{
    AttributeData* capable = GetInfo(SQL_TXN_CAPABLE);
    return nullptr != capable && SQL_TC_NONE != capable->GetUInt16Value();
}

// True means the statement may go on, also when there was nothing to begin; false means that an
// error has been posted to the statement, or to the connection when in_statement is null.
bool Connection::BeginTransaction(Statement* in_statement)
{
    if (IsAutocommitEnabled() || IsTransactionInProgress())
    {
        return true;
    }
    DiagManager* diagnostics =
        (nullptr != in_statement) ? HandleObjects::GetDiagManager(in_statement) : &m_diagManager;
    if (!IsTransactionsSupported())
    {
        ErrorException e(DIAG_HYC00, ODBC_COMPONENT, korva_wstring("TransNotSupported"), -1, -1);
        diagnostics->AddError(e);
        return false;
    }
    CriticalSectionGuard guard(m_callLock);
    bool isNotified = false;
    try
    {
        // The bookkeeping comes before the data store's begin, and isNotified records that it
        // succeeded. If NotifyBegin itself throws, the handler must not call NotifyRollback, which
        // throws when no transaction is in progress.
        NotifyBegin();
        isNotified = true;
        m_dsiConnection->BeginTransaction();
    }
    catch (ErrorException& e)
    {
        if (nullptr != in_statement)
        {
            diagnostics->ClearRecords();
        }
        diagnostics->AddError(e);
        LogErrorQuietly(m_log, NS, CLASS_NAME, "BeginTransaction", e);
        if (isNotified)
        {
            NotifyRollback(false);
            // The begin never happened: nothing is left for the statements to hear about.
            m_isTransactionCompleted.store(false);
        }
        return false;
    }
    return true;
}

// Also refuses while an earlier end is still waiting to be told to the statements. The flag is set
// last, so a throw from the environment leaves the connection outside a transaction.
void Connection::NotifyBegin()
{
    if (IsTransactionInProgress() || m_isTransactionCompleted.load())
    {
        throw ODBCInternalException(korva_wstring("InvalidTransState"));
    }
    m_environment->BeginTransaction(this);
    m_isTransactionInProgress.store(true);
}

void Connection::NotifyCommit(bool in_completionFlag)
{
    NotifyEnd(SQL_COMMIT, in_completionFlag);
}

void Connection::NotifyRollback(bool in_completionFlag)
{
    NotifyEnd(SQL_ROLLBACK, in_completionFlag);
}

// Bookkeeping only: the data store is not called. The completion type and flag are kept for
// CompleteStatementTransactions, which passes them to the statements.
void Connection::NotifyEnd(SQLSMALLINT in_completionType, bool in_completionFlag)
{
    if (!IsTransactionInProgress())
    {
        throw ODBCInternalException(korva_wstring("InvalidTransState"));
    }
    m_environment->FinishTransaction();
    m_isTransactionInProgress.store(false);
    m_isTransactionCompleted.store(true);
    m_completionType = in_completionType;
    m_completionFlag = in_completionFlag;
}

void Connection::CommitAllTransactions(bool in_completionFlag)
{
    EndAllTransactions(SQL_COMMIT, in_completionFlag);
}

void Connection::RollbackAllTransactions(bool in_completionFlag)
{
    EndAllTransactions(SQL_ROLLBACK, in_completionFlag);
}

void Connection::EndAllTransactions(SQLSMALLINT in_completionType, bool in_completionFlag)
{
    if (!IsTransactionInProgress())
    {
        return;
    }
    if (!IsTransactionsSupported())
    {
        throw ErrorException(DIAG_HYC00, ODBC_COMPONENT, korva_wstring("TransNotSupported"), -1, -1);
    }
    CriticalSectionGuard guard(m_callLock);
    // The data store goes first: if its commit or rollback throws, the transaction still counts as
    // in progress and no statement is told that it ended.
    if (SQL_COMMIT == in_completionType)
    {
        m_dsiConnection->Commit();
        NotifyCommit(in_completionFlag);
    }
    else
    {
        m_dsiConnection->Rollback();
        NotifyRollback(in_completionFlag);
    }
    CompleteStatementTransactions();
}

void Connection::CompleteStatementTransactions()
{
    if (!m_isTransactionCompleted.load())
    {
        return;
    }
    for (Statement* statement : m_statements)
    {
        HandleObjects::EndTransaction(statement, m_completionType, m_completionFlag);
    }
    // Cleared only after the loop, since the statements need the stored outcome until then; while
    // it stays set, NotifyBegin refuses the next transaction.
    m_isTransactionCompleted.store(false);
}
} // namespace ODBC
} // namespace Korva
