#include "odbc/Connection/ConnectionStateAllocated.h"

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "ConnectionStateAllocated";
}

SQLRETURN ConnectionStateAllocated::SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle,
                                                   SQLHANDLE* out_handle, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLAllocHandle");
    if (SQL_HANDLE_STMT == in_handleType || SQL_HANDLE_DESC == in_handleType)
    {
        Refuse(Support::DIAG_08003, "NoEstConn");
    }
    Refuse(Support::DIAG_HY000, "AllocNonStmtDescInConn");
}

SQLRETURN ConnectionStateAllocated::SQLDisconnect(SQLHDBC in_handle, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLDisconnect");
    Refuse(Support::DIAG_08003, "NoEstConn");
}
} // namespace ODBC
} // namespace Korva
