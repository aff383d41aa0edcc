// ODBC environment state E2: at least one connection.
#ifndef KORVA_ODBC_ENVIRONMENTSTATE2CONNECTION_H
#define KORVA_ODBC_ENVIRONMENTSTATE2CONNECTION_H

#include "odbc/EnvironmentState.h"

namespace Korva
{
namespace ODBC
{
class EnvironmentState2Connection : public EnvironmentState
{
public:
    // Appends in_firstConnection, which the environment owns from now on.
    EnvironmentState2Connection(Environment* in_environment, Connection* in_firstConnection);

    // Allocates another connection.
    SQLRETURN SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle, SQLHANDLE* out_outputHandle,
                             EnvironmentState*& out_nextState) override;

    // Commits or rolls back every connection with an open transaction.
    SQLRETURN SQLEndTran(SQLSMALLINT in_handleType, SQLHANDLE in_handle, SQLSMALLINT in_completionType,
                         EnvironmentState*& out_nextState) override;

    // Frees a connection; back to the allocated state after the last one.
    void SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                       EnvironmentState*& out_nextState) override;

    // "FuncSeqErr": attributes are fixed once a connection exists.
    void SQLSetEnvAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_stringLength) override;
};
} // namespace ODBC
} // namespace Korva

#endif
