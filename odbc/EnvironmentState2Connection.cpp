/*
 * Answers the environment's calls while it has connections. Further connections are appended to
 * the environment's list, transactions are ended across that list, and freeing the last connection
 * hands back the allocated state. Attribute changes are refused throughout.
 */
#include "odbc/EnvironmentState2Connection.h"

#include "odbc/Driver.h"
#include "odbc/Environment.h"
#include "odbc/EnvironmentState1Allocated.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCLog.h"
#include "support/ErrorException.h"
#include "support/korva_wstring.h"

#include <cxxabi.h>

namespace Korva
{
namespace ODBC
{
EnvironmentState2Connection::EnvironmentState2Connection(Environment* in_environment,
                                                         Connection* in_firstConnection)
    : EnvironmentState(in_environment)
{
    // Appending here means the list is not empty once this state exists.
    m_environment->AddConnection(in_firstConnection);
}

SQLRETURN EnvironmentState2Connection::SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle,
                                                      SQLHANDLE* out_outputHandle,
                                                      EnvironmentState*& out_nextState)
{
    // Passes true, since no state change follows that would append the connection; out_nextState
    // stays as it is.
    AllocateConnection("EnvironmentState2Connection", in_handleType, out_outputHandle, true);
    return SQL_SUCCESS;
}

SQLRETURN EnvironmentState2Connection::SQLEndTran(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                                  SQLSMALLINT in_completionType,
                                                  EnvironmentState*& out_nextState)
{
    LogEntrance(m_environment->GetLog(), "Korva::ODBC", "EnvironmentState2Connection", "SQLEndTran");
    // Checked outside the try block, so that a bad completion type gets its HY012 record instead
    // of the plain SQL_ERROR below.
    if ((SQL_COMMIT != in_completionType) && (SQL_ROLLBACK != in_completionType))
    {
        throw Support::ErrorException(Support::DIAG_HY012, 1, Support::korva_wstring("InvalidTransType"), -1,
                                      -1);
    }
    try
    {
        return (SQL_COMMIT == in_completionType) ? m_environment->CommitAllTransactions(in_handle)
                                                 : m_environment->RollbackAllTransactions(in_handle);
    }
    catch (const abi::__forced_unwind&)
    {
        // Thread cancellation unwinds the stack with this exception. It must be rethrown, because
        // the runtime aborts the process when a catch-all swallows it.
        throw;
    }
    catch (...)
    {
        // The connections keep their own records; the environment gets none.
        return SQL_ERROR;
    }
}

void EnvironmentState2Connection::SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                                EnvironmentState*& out_nextState)
{
    Driver* driver = Driver::GetDriver();
    Connection* connection = driver->GetConnectionHandleMap().MapConnectionHandle(in_handle);
    // A handle that is not in the map is refused before anything is deleted.
    if (nullptr == connection)
    {
        throw ODBCInternalException(Support::korva_wstring("InvalidConn"));
    }
    m_environment->DeleteConnection(connection);
    driver->UnregisterConnection(in_handle);
    // Counted after the deletion: with two connections, the first free leaves 1 and keeps this
    // state, the second leaves 0 and returns to the allocated state.
    if (0 == m_environment->NumAssociatedConnections())
    {
        out_nextState = new EnvironmentState1Allocated(m_environment);
    }
}

void EnvironmentState2Connection::SQLSetEnvAttr(SQLINTEGER in_attribute, SQLPOINTER in_value,
                                                SQLINTEGER in_stringLength)
{
    // Thrown before the attribute store is touched, whichever attribute is named.
    throw Support::ErrorException(Support::DIAG_HY010, 1, Support::korva_wstring("FuncSeqErr"), -1, -1);
}
} // namespace ODBC
} // namespace Korva
