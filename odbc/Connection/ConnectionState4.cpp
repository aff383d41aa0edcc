#include "odbc/Connection/ConnectionState4.h"

#include "odbc/Connection/ConnectionState5.h"

#include <sqlext.h>

using namespace Korva::Support;

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "ConnectionState4";
}

SQLRETURN ConnectionState4::SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle,
                                           SQLHANDLE* out_handle, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLAllocHandle");
    const SQLRETURN result =
        ConnectionState::SQLAllocHandle(in_handleType, in_inputHandle, out_handle, out_nextState);
    if (SQL_HANDLE_STMT == in_handleType)
    {
        out_nextState = new ConnectionState5(m_connection);
    }
    return result;
}

SQLRETURN ConnectionState4::SQLBrowseConnectW(SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*,
                                              ConnectionState*&)
{
    Refuse(DIAG_08002, "ConnAlreadyEst");
}

SQLRETURN ConnectionState4::SQLDisconnect(SQLHDBC in_handle, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLDisconnect");
    return Disconnect(out_nextState);
}

void ConnectionState4::SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                     ConnectionState*& out_nextState)
{
    FreeDescriptorOnly(in_handleType, in_handle, out_nextState);
}

void ConnectionState4::SQLSetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length,
                                         ConnectionState*& out_nextState)
{
    if (SQL_ATTR_PACKET_SIZE == in_attribute)
    {
        Refuse(DIAG_HY011, "AttrCantBeSetNow");
    }
    ConnectionState::SQLSetConnectAttr(in_attribute, in_value, in_length, out_nextState);
}
} // namespace ODBC
} // namespace Korva
