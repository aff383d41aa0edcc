#include "odbc/Connection/ConnectionStateStatement.h"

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
} // namespace ODBC
} // namespace Korva
