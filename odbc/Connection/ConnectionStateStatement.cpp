#include "odbc/Connection/ConnectionStateStatement.h"

#include "odbc/Connection/Connection.h"
#include "odbc/HandleObjects.h"

namespace Korva
{
namespace ODBC
{
SQLRETURN ConnectionStateStatement::SQLBrowseConnectW(SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT,
                                                      SQLSMALLINT*, ConnectionState*&)
{
    Refuse(Support::DIAG_08002, "ConnAlreadyEst");
}

SQLRETURN ConnectionStateStatement::SQLConnectW(SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*,
                                                SQLSMALLINT, ConnectionState*&)
{
    Refuse(Support::DIAG_08002, "ConnAlreadyEst");
}

SQLRETURN ConnectionStateStatement::SQLDriverConnectW(SQLHWND, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT,
                                                      SQLSMALLINT*, SQLUSMALLINT, ConnectionState*&)
{
    Refuse(Support::DIAG_08002, "ConnAlreadyEst");
}
SQLRETURN ConnectionStateStatement::ExecuteCatalogFunction(Statement* in_statement,
                                                           CatalogFunctionId in_function,
                                                           const std::vector<Support::Variant>& in_arguments,
                                                           ConnectionState*&)
{
    LogEntry("ConnectionStateStatement", "ExecuteCatalogFunction");
    if (!m_connection->BeginTransaction(in_statement))
    {
        return SQL_ERROR;
    }
    return HandleObjects::ExecuteCatalogFunction(in_statement, in_function, in_arguments);
}
} // namespace ODBC
} // namespace Korva
