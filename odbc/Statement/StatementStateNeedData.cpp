/*
 * Drives a data-at-execution sequence and turns away the other calls made during it. Each
 * SQLParamData or SQLPutData step runs as a lambda inside RunStep, which either passes the step's
 * transition on or turns an exception into a recorded error, an abandoned execution and the state
 * chosen by m_source. That source is handed unchanged to each S9 or S10 object, so the way out is
 * still known after many steps. SQLCancel ends an idle sequence directly, but leaves a running
 * step to notice the cancel itself.
 */
#include "odbc/Statement/StatementStateNeedData.h"

#include "dsi/Data/IResult.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/Descriptors/ImplRowDescriptor.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/Statement/QueryExecutor.h"
#include "odbc/Statement/QueryManager.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementState1.h"
#include "odbc/Statement/StatementState10.h"
#include "odbc/Statement/StatementState2.h"
#include "odbc/Statement/StatementState3.h"
#include "odbc/Statement/StatementState4.h"
#include "odbc/Statement/StatementState5.h"
#include "odbc/Statement/StatementState6.h"
#include "odbc/Statement/StatementState7.h"
#include "odbc/Statement/StatementState9.h"
#include "support/CriticalSection.h"
#include "support/ScopeGuard.h"

#include <cxxabi.h>

namespace Korva
{
namespace ODBC
{
using Support::CriticalSectionGuard;
using Support::korva_wstring;
using Support::ScopeGuard;

namespace
{
const char* const CLASS_NAME = "StatementStateNeedData";
}

// Throws rather than returning null when there is no query manager, so callers use the result
// unchecked. Inside a RunStep lambda the throw becomes an SQL_ERROR transition.
QueryExecutor* StatementStateNeedData::GetExecutor()
{
    QueryManager* queryManager = m_statement->GetQueryManager();
    if (nullptr == queryManager)
    {
        throw ODBCInternalException(korva_wstring("InvalidQueryMgr"));
    }
    return queryManager->GetQueryExecutor();
}

// Picks the state from m_source alone and allocates it; the caller takes over the object. A source
// outside the listed ones gives null.
StatementState* StatementStateNeedData::MakeNewLeaveNeedDataState()
{
    switch (m_source)
    {
    case NEED_DATA_EXEC_DIRECT_RESULT_SET:
    case NEED_DATA_EXEC_DIRECT_NO_RESULT_SET:
        // Direct execution left no prepared statement to go back to, with or without a result set.
        return new StatementState1(m_statement);
    case NEED_DATA_EXECUTE_RESULT_SET:
        // The statement is still prepared, so it can be executed again: S3 when it yields a result
        // set, S2 when it does not.
        return new StatementState3(m_statement);
    case NEED_DATA_EXECUTE_NO_RESULT_SET:
        return new StatementState2(m_statement);
    // A sequence begun by SQLSetPos goes back to the same cursor state it interrupted.
    case NEED_DATA_SETPOS_FROM_S7:
        return new StatementState7(m_statement);
    case NEED_DATA_SETPOS_FROM_S5:
        return new StatementState5(m_statement);
    case NEED_DATA_SETPOS_FROM_S6:
        return new StatementState6(m_statement);
    }
    return nullptr;
}

// The step runs first and the cancel check second, so a cancel that arrived during a successful
// step still turns it into a failure. Both kinds of failure meet in the same handler and share the
// cleanup below it.
template <typename Step>
StatementTransition StatementStateNeedData::RunStep(const char* in_className, const char* in_functionName,
                                                    Step&& in_step)
{
    try
    {
        StatementTransition transition = in_step();
        // The check below may throw after the step has already allocated a next state; the guard
        // frees it then. Deleting null is harmless when the step stays in its state.
        ScopeGuard undo([&transition]() { delete transition.m_nextState; });
        // A cancel from another thread only reached the data store; this call ends the sequence.
        m_statement->CheckAndThrowCanceledOperation();
        // From here the caller owns the next state, so the guard must not delete it.
        undo.Dismiss();
        return transition;
    }
    catch (const abi::__forced_unwind&)
    {
        // Thread cancellation in glibc unwinds the stack as this exception, and the process is
        // aborted if a handler swallows it. It must therefore be caught before the catch-all and
        // rethrown.
        throw;
    }
    catch (...)
    {
        RecordEscaped(in_className, in_functionName, true);
    }
    // Giving up the execution has its own try block, because a second failure here, including a
    // missing query manager, must not keep the statement from leaving the sequence.
    try
    {
        GetExecutor()->AbandonExecution();
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // The sequence ends whatever the data store says to the cancel.
    }
    // Built afresh: the step's own transition either never came out or had its state deleted by
    // the guard.
    StatementTransition transition;
    transition.m_nextState = MakeNewLeaveNeedDataState();
    transition.m_returnCode = SQL_ERROR;
    return transition;
}

// The first piece of a value is sent with in_isFirstPiece true and moves on to S10. Later pieces
// pass false and leave the next state null, so the statement stays where it is.
StatementTransition StatementStateNeedData::DoPutData(const char* in_className, SQLPOINTER in_data,
                                                      SQLLEN in_length, bool in_isFirstPiece)
{
    return RunStep(in_className, "SQLPutData",
                   [&]()
                   {
                       GetExecutor()->PutData(in_data, in_length);
                       StatementTransition transition;
                       if (in_isFirstPiece)
                       {
                           // Allocated only after the executor took the piece; a rejected piece
                           // never reaches S10.
                           transition.m_nextState = new StatementState10(m_statement, m_source);
                       }
                       return transition;
                   });
}

// Makes no search, unlike DoNextParamData: searching here would skip the first value. A null
// out_value drops the token, but the sequence still advances.
StatementTransition StatementStateNeedData::DoFirstParamData(const char* in_className, SQLPOINTER* out_value)
{
    return RunStep(in_className, "SQLParamData",
                   [&]()
                   {
                       // The execution that entered S8 already found the value.
                       if (nullptr != out_value)
                       {
                           *out_value = GetExecutor()->GetNeedDataPtr();
                       }
                       return StatementTransition{new StatementState9(m_statement, m_source), SQL_NEED_DATA};
                   });
}

// With two values to send, the S8 call hands out the first token, the next call comes here and
// finds the second, and the call after that finds none and goes on to execute.
StatementTransition StatementStateNeedData::DoNextParamData(const char* in_className, SQLPOINTER* out_value)
{
    return RunStep(in_className, "SQLParamData",
                   [&]()
                   {
                       // Both descriptors stay locked through the search and the execution, so
                       // bindings cannot change between them. Code that needs both locks should
                       // take them in this order, APD first, to avoid a deadlock.
                       CriticalSectionGuard apdGuard(m_statement->GetAPD()->GetLock());
                       CriticalSectionGuard ipdGuard(m_statement->GetIPD()->GetLock());
                       QueryExecutor* executor = GetExecutor();
                       StatementTransition transition;
                       if (executor->FindNextNeedDataParam())
                       {
                           if (nullptr != out_value)
                           {
                               *out_value = executor->GetNeedDataPtr();
                           }
                           transition.m_nextState = new StatementState9(m_statement, m_source);
                           transition.m_returnCode = SQL_NEED_DATA;
                           return transition;
                       }
                       // Sources from SQLSetPos leave here, before Execute, so the statement is
                       // not run again and the IRD is not repopulated.
                       switch (m_source)
                       {
                       case NEED_DATA_SETPOS_FROM_S7:
                       case NEED_DATA_SETPOS_FROM_S5:
                       case NEED_DATA_SETPOS_FROM_S6:
                           transition.m_nextState = MakeNewLeaveNeedDataState();
                           return transition;
                       default:
                           break;
                       }
                       m_statement->GetDiagManager()->ClearRecords();
                       // Last chance to stop before the statement runs: a cancel seen here throws,
                       // and RunStep records it after the clearing above, so its record survives.
                       m_statement->CheckAndThrowCanceledOperation();
                       // The return code of the execution is passed on as it is, not reduced to
                       // success or error.
                       transition.m_returnCode = executor->Execute();
                       DSI::IResult* result = m_statement->GetQueryManager()->GetCurrentResult();
                       // Done after Execute, so that the columns come from the result it produced.
                       // Without a current result the IRD gets null.
                       m_statement->GetIRD()->PopulateRecords((nullptr != result) ? result->GetSelectColumns()
                                                                                  : nullptr);
                       // The source decides, not the result just fetched: both RESULT_SET sources
                       // go to S5, the other two execution sources to S4.
                       const bool opensCursor = (NEED_DATA_EXEC_DIRECT_RESULT_SET == m_source) ||
                                                (NEED_DATA_EXECUTE_RESULT_SET == m_source);
                       if (opensCursor)
                       {
                           transition.m_nextState = new StatementState5(m_statement);
                       }
                       else
                       {
                           transition.m_nextState = new StatementState4(m_statement);
                       }
                       return transition;
                   });
}

// A missing query manager is tolerated on both paths, since there is then nothing to cancel. An
// exception from AbandonExecution is not caught here, unlike in RunStep.
StatementState* StatementStateNeedData::SQLCancel(bool in_isCallRunning)
{
    LogEntry(CLASS_NAME, "SQLCancel");
    QueryManager* queryManager = m_statement->GetQueryManager();
    if (in_isCallRunning)
    {
        // Another thread runs SQLPutData or SQLParamData: only the data store hears of the
        // cancel here; that call gives the execution up under its own locks.
        if (nullptr != queryManager)
        {
            queryManager->CancelOperation();
        }
        // Null keeps the current state, because the running call is still working in it. Its
        // cancel check in RunStep makes the move.
        return nullptr;
    }
    if (nullptr != queryManager)
    {
        queryManager->GetQueryExecutor()->AbandonExecution();
    }
    return MakeNewLeaveNeedDataState();
}

void StatementStateNeedData::SQLBindCol(SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLBindCol");
    RefuseSequence();
}

// A new binding would alter the parameter descriptors that the sequence is still searching.
void StatementStateNeedData::SQLBindParameter(SQLUSMALLINT, SQLSMALLINT, SQLSMALLINT, SQLSMALLINT, SQLULEN,
                                              SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLBindParameter");
    RefuseSequence();
}

// Ends without a return statement, as do the other refusing methods with a result; this relies on
// RefuseSequence never returning.
StatementState* StatementStateNeedData::SQLCloseCursor()
{
    LogEntry(CLASS_NAME, "SQLCloseCursor");
    RefuseSequence();
}

StatementTransition StatementStateNeedData::SQLColAttributeW(SQLUSMALLINT, SQLUSMALLINT, SQLPOINTER,
                                                             SQLSMALLINT, SQLSMALLINT*, SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLColAttributeW");
    RefuseSequence();
}

void StatementStateNeedData::SQLDescribeColW(SQLUSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*, SQLSMALLINT*,
                                             SQLULEN*, SQLSMALLINT*, SQLSMALLINT*)
{
    LogEntry(CLASS_NAME, "SQLDescribeColW");
    RefuseSequence();
}

StatementTransition StatementStateNeedData::EndTransaction(SQLSMALLINT, bool)
{
    LogEntry(CLASS_NAME, "EndTransaction");
    RefuseSequence();
}

StatementTransition StatementStateNeedData::SQLExecDirectW(SQLWCHAR*, SQLINTEGER)
{
    LogEntry(CLASS_NAME, "SQLExecDirectW");
    RefuseSequence();
}

StatementTransition StatementStateNeedData::SQLExecute()
{
    LogEntry(CLASS_NAME, "SQLExecute");
    RefuseSequence();
}

StatementTransition StatementStateNeedData::SQLFetch()
{
    LogEntry(CLASS_NAME, "SQLFetch");
    RefuseSequence();
}

StatementTransition StatementStateNeedData::SQLFetchScroll(SQLSMALLINT, SQLLEN)
{
    LogEntry(CLASS_NAME, "SQLFetchScroll");
    RefuseSequence();
}

// The option is not looked at: even unbinding is refused until the sequence has ended.
StatementState* StatementStateNeedData::SQLFreeStmt(SQLUSMALLINT)
{
    LogEntry(CLASS_NAME, "SQLFreeStmt");
    RefuseSequence();
}

StatementTransition StatementStateNeedData::SQLGetData(SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLGetData");
    RefuseSequence();
}

void StatementStateNeedData::SQLGetStmtAttrW(SQLINTEGER, SQLPOINTER, SQLINTEGER, SQLINTEGER*)
{
    LogEntry(CLASS_NAME, "SQLGetStmtAttrW");
    RefuseSequence();
}

StatementTransition StatementStateNeedData::SQLMoreResults()
{
    LogEntry(CLASS_NAME, "SQLMoreResults");
    RefuseSequence();
}

void StatementStateNeedData::SQLNumParams(SQLSMALLINT*)
{
    LogEntry(CLASS_NAME, "SQLNumParams");
    RefuseSequence();
}

void StatementStateNeedData::SQLNumResultCols(SQLSMALLINT*)
{
    LogEntry(CLASS_NAME, "SQLNumResultCols");
    RefuseSequence();
}

StatementTransition StatementStateNeedData::SQLPrepareW(SQLWCHAR*, SQLINTEGER)
{
    LogEntry(CLASS_NAME, "SQLPrepareW");
    RefuseSequence();
}

SQLRETURN StatementStateNeedData::SQLRowCount(SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLRowCount");
    RefuseSequence();
}

void StatementStateNeedData::SQLSetCursorNameW(SQLWCHAR*, SQLSMALLINT)
{
    LogEntry(CLASS_NAME, "SQLSetCursorNameW");
    RefuseSequence();
}

// Also refused when SQLSetPos itself began the sequence, so sequences do not nest.
StatementTransition StatementStateNeedData::SQLSetPos(SQLSETPOSIROW, SQLUSMALLINT, SQLUSMALLINT)
{
    LogEntry(CLASS_NAME, "SQLSetPos");
    RefuseSequence();
}

void StatementStateNeedData::SQLSetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER, SQLINTEGER)
{
    LogEntry(CLASS_NAME, "SQLSetStmtAttrW");
    // Must be tested first, since RefuseSequence does not return: cursor attributes get their own
    // refusal, all others the general one.
    if (IsCursorAttribute(in_attribute))
    {
        RefuseNow();
    }
    RefuseSequence();
}

StatementTransition StatementStateNeedData::ExecuteCatalogFunction(CatalogFunctionId,
                                                                   std::vector<Support::Variant>&)
{
    LogEntry(CLASS_NAME, "ExecuteCatalogFunction");
    RefuseSequence();
}
} // namespace ODBC
} // namespace Korva
