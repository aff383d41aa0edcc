/*
 * Answers the environment's calls while it has no connection. Allocating one is the only way out
 * of this state: the new connection is handed to an EnvironmentState2Connection, which goes back
 * to the caller as the next state.
 */
#include "odbc/EnvironmentState1Allocated.h"

#include "odbc/Environment.h"
#include "odbc/EnvironmentAttributes.h"
#include "odbc/EnvironmentState2Connection.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace ODBC
{
SQLRETURN EnvironmentState1Allocated::SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle,
                                                     SQLHANDLE* out_outputHandle,
                                                     EnvironmentState*& out_nextState)
{
    // Passes false because the constructor of the next state appends the connection; with true it
    // would be in the list twice.
    Connection* connection =
        AllocateConnection("EnvironmentState1Allocated", in_handleType, out_outputHandle, false);
    // Reached only when the allocation succeeded; an exception leaves out_nextState untouched and
    // the environment in this state.
    out_nextState = new EnvironmentState2Connection(m_environment, connection);
    return SQL_SUCCESS;
}

SQLRETURN EnvironmentState1Allocated::SQLEndTran(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                                 SQLSMALLINT in_completionType,
                                                 EnvironmentState*& out_nextState)
{
    return SQL_ERROR;
}

void EnvironmentState1Allocated::SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                               EnvironmentState*& out_nextState)
{
    throw ODBCInternalException(Support::korva_wstring("InvalidFreeHandleOperationInEnvAllocState"));
}

void EnvironmentState1Allocated::SQLSetEnvAttr(SQLINTEGER in_attribute, SQLPOINTER in_value,
                                               SQLINTEGER in_stringLength)
{
    // Attributes can be set only in this state; the state with connections refuses the call.
    m_environment->GetAttributes()->SetAttribute(in_attribute, in_value, in_stringLength);
}
} // namespace ODBC
} // namespace Korva
