// Base of the two ODBC environment states.
#ifndef KORVA_ODBC_ENVIRONMENTSTATE_H
#define KORVA_ODBC_ENVIRONMENTSTATE_H

#include <sql.h>

namespace Korva
{
namespace ODBC
{
class Connection;
class Environment;

// A state decides the environment's calls; an operation hands back the next state (owned by
// the caller) through out_nextState, or leaves it null to stay.
class EnvironmentState
{
public:
    explicit EnvironmentState(Environment* in_environment) : m_environment(in_environment) {}

    virtual ~EnvironmentState() {}

    EnvironmentState(const EnvironmentState&) = delete;
    EnvironmentState& operator=(const EnvironmentState&) = delete;

    virtual SQLRETURN SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle,
                                     SQLHANDLE* out_outputHandle, EnvironmentState*& out_nextState) = 0;

    virtual SQLRETURN SQLEndTran(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                 SQLSMALLINT in_completionType, EnvironmentState*& out_nextState) = 0;

    virtual void SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                               EnvironmentState*& out_nextState) = 0;

    virtual void SQLSetEnvAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_stringLength) = 0;

    // The same in every state: reads through the environment's attribute store.
    void SQLGetEnvAttr(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                       SQLINTEGER* out_stringLength);

protected:
    // Makes a connection over a new data store connection, registers it and writes its handle.
    // With in_isAppended the connection is appended to the environment first (the state with
    // connections); otherwise the caller appends it (the allocated state, through its next state).
    Connection* AllocateConnection(const char* in_stateName, SQLSMALLINT in_handleType,
                                   SQLHANDLE* out_outputHandle, bool in_isAppended);

    Environment* m_environment;
};
} // namespace ODBC
} // namespace Korva

#endif
