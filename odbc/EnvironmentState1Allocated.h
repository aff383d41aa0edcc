// ODBC environment state E1: allocated, no connection.
#ifndef KORVA_ODBC_ENVIRONMENTSTATE1ALLOCATED_H
#define KORVA_ODBC_ENVIRONMENTSTATE1ALLOCATED_H

#include "odbc/EnvironmentState.h"

namespace Korva
{
namespace ODBC
{
class EnvironmentState1Allocated : public EnvironmentState
{
public:
    explicit EnvironmentState1Allocated(Environment* in_environment) : EnvironmentState(in_environment) {}

    // Allocates a connection; "AllocNonConnInEnv" for any other handle type.
    SQLRETURN SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle, SQLHANDLE* out_outputHandle,
                             EnvironmentState*& out_nextState) override;

    // Nothing to commit: SQL_ERROR without a record.
    SQLRETURN SQLEndTran(SQLSMALLINT in_handleType, SQLHANDLE in_handle, SQLSMALLINT in_completionType,
                         EnvironmentState*& out_nextState) override;

    // "InvalidFreeHandleOperationInEnvAllocState": there is no connection to free.
    void SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                       EnvironmentState*& out_nextState) override;

    // Sets through the environment's attribute store.
    void SQLSetEnvAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_stringLength) override;
};
} // namespace ODBC
} // namespace Korva

#endif
