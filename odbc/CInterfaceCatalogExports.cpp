// Exported catalog functions: the names become catalog arguments and the calls run through the
// statement's connection.
#include "odbc/ODBCExports.h"

#include "odbc/CInterface.h"
#include "odbc/CatalogFunctionCalls.h"

using namespace Korva::ODBC;

SQLRETURN SQL_API SQLTables(SQLHSTMT StatementHandle, SQLCHAR* CatalogName, SQLSMALLINT NameLength1,
                            SQLCHAR* SchemaName, SQLSMALLINT NameLength2, SQLCHAR* TableName,
                            SQLSMALLINT NameLength3, SQLCHAR* TableType, SQLSMALLINT NameLength4)
{
    return CInterface::Run<Statement>(
        "SQLTables", SQL_API_SQLTABLES, StatementHandle, CInterface::CATCH_ERROR,
        [&](Statement* in_statement)
        {
            return DoTablesW(in_statement, CatalogArgument(CatalogName, NameLength1),
                             CatalogArgument(SchemaName, NameLength2),
                             CatalogArgument(TableName, NameLength3),
                             CatalogArgument(TableType, NameLength4));
        });
}

SQLRETURN SQL_API SQLTablesW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                             SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                             SQLSMALLINT cbTableName, SQLWCHAR* szTableType, SQLSMALLINT cbTableType)
{
    return CInterface::Run<Statement>("SQLTablesW", SQL_API_SQLTABLES, hstmt, CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement)
                                      {
                                          return DoTablesW(in_statement,
                                                           CatalogArgumentW(szCatalogName, cbCatalogName),
                                                           CatalogArgumentW(szSchemaName, cbSchemaName),
                                                           CatalogArgumentW(szTableName, cbTableName),
                                                           CatalogArgumentW(szTableType, cbTableType));
                                      });
}

SQLRETURN SQL_API SQLTablePrivileges(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                     SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szTableName,
                                     SQLSMALLINT cbTableName)
{
    return CInterface::Run<Statement>(
        "SQLTablePrivileges", SQL_API_SQLTABLEPRIVILEGES, hstmt, CInterface::CATCH_ERROR,
        [&](Statement* in_statement)
        {
            return DoTablePrivilegesW(in_statement, CatalogArgument(szCatalogName, cbCatalogName),
                                      CatalogArgument(szSchemaName, cbSchemaName),
                                      CatalogArgument(szTableName, cbTableName));
        });
}

SQLRETURN SQL_API SQLTablePrivilegesW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                      SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                                      SQLSMALLINT cbTableName)
{
    return CInterface::Run<Statement>(
        "SQLTablePrivilegesW", SQL_API_SQLTABLEPRIVILEGES, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement)
        {
            return DoTablePrivilegesW(in_statement, CatalogArgumentW(szCatalogName, cbCatalogName),
                                      CatalogArgumentW(szSchemaName, cbSchemaName),
                                      CatalogArgumentW(szTableName, cbTableName));
        });
}

SQLRETURN SQL_API SQLColumns(SQLHSTMT StatementHandle, SQLCHAR* CatalogName, SQLSMALLINT NameLength1,
                             SQLCHAR* SchemaName, SQLSMALLINT NameLength2, SQLCHAR* TableName,
                             SQLSMALLINT NameLength3, SQLCHAR* ColumnName, SQLSMALLINT NameLength4)
{
    return CInterface::Run<Statement>(
        "SQLColumns", SQL_API_SQLCOLUMNS, StatementHandle, CInterface::CATCH_ERROR,
        [&](Statement* in_statement)
        {
            return DoColumnsW(in_statement, CatalogArgument(CatalogName, NameLength1),
                              CatalogArgument(SchemaName, NameLength2),
                              CatalogArgument(TableName, NameLength3),
                              CatalogArgument(ColumnName, NameLength4));
        });
}

SQLRETURN SQL_API SQLColumnsW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                              SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                              SQLSMALLINT cbTableName, SQLWCHAR* szColumnName, SQLSMALLINT cbColumnName)
{
    return CInterface::Run<Statement>("SQLColumnsW", SQL_API_SQLCOLUMNS, hstmt, CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement)
                                      {
                                          return DoColumnsW(in_statement,
                                                            CatalogArgumentW(szCatalogName, cbCatalogName),
                                                            CatalogArgumentW(szSchemaName, cbSchemaName),
                                                            CatalogArgumentW(szTableName, cbTableName),
                                                            CatalogArgumentW(szColumnName, cbColumnName));
                                      });
}

SQLRETURN SQL_API SQLColumnPrivileges(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                      SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szTableName,
                                      SQLSMALLINT cbTableName, SQLCHAR* szColumnName,
                                      SQLSMALLINT cbColumnName)
{
    return CInterface::Run<Statement>(
        "SQLColumnPrivileges", SQL_API_SQLCOLUMNPRIVILEGES, hstmt, CInterface::CATCH_ERROR,
        [&](Statement* in_statement)
        {
            return DoColumnPrivilegesW(in_statement, CatalogArgument(szCatalogName, cbCatalogName),
                                       CatalogArgument(szSchemaName, cbSchemaName),
                                       CatalogArgument(szTableName, cbTableName),
                                       CatalogArgument(szColumnName, cbColumnName));
        });
}

SQLRETURN SQL_API SQLColumnPrivilegesW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                       SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName,
                                       SQLWCHAR* szTableName, SQLSMALLINT cbTableName, SQLWCHAR* szColumnName,
                                       SQLSMALLINT cbColumnName)
{
    return CInterface::Run<Statement>(
        "SQLColumnPrivilegesW", SQL_API_SQLCOLUMNPRIVILEGES, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement)
        {
            return DoColumnPrivilegesW(in_statement, CatalogArgumentW(szCatalogName, cbCatalogName),
                                       CatalogArgumentW(szSchemaName, cbSchemaName),
                                       CatalogArgumentW(szTableName, cbTableName),
                                       CatalogArgumentW(szColumnName, cbColumnName));
        });
}

SQLRETURN SQL_API SQLStatistics(SQLHSTMT StatementHandle, SQLCHAR* CatalogName, SQLSMALLINT NameLength1,
                                SQLCHAR* SchemaName, SQLSMALLINT NameLength2, SQLCHAR* TableName,
                                SQLSMALLINT NameLength3, SQLUSMALLINT Unique, SQLUSMALLINT Reserved)
{
    return CInterface::Run<Statement>(
        "SQLStatistics", SQL_API_SQLSTATISTICS, StatementHandle, CInterface::CATCH_ERROR,
        [&](Statement* in_statement)
        {
            return DoStatisticsW(in_statement, CatalogArgument(CatalogName, NameLength1),
                                 CatalogArgument(SchemaName, NameLength2),
                                 CatalogArgument(TableName, NameLength3), static_cast<unsigned short>(Unique),
                                 static_cast<unsigned short>(Reserved));
        });
}

SQLRETURN SQL_API SQLStatisticsW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                 SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                                 SQLSMALLINT cbTableName, SQLUSMALLINT fUnique, SQLUSMALLINT fAccuracy)
{
    return CInterface::Run<Statement>(
        "SQLStatisticsW", SQL_API_SQLSTATISTICS, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement)
        {
            return DoStatisticsW(
                in_statement, CatalogArgumentW(szCatalogName, cbCatalogName),
                CatalogArgumentW(szSchemaName, cbSchemaName), CatalogArgumentW(szTableName, cbTableName),
                static_cast<unsigned short>(fUnique), static_cast<unsigned short>(fAccuracy));
        });
}

SQLRETURN SQL_API SQLSpecialColumns(SQLHSTMT StatementHandle, SQLUSMALLINT IdentifierType,
                                    SQLCHAR* CatalogName, SQLSMALLINT NameLength1, SQLCHAR* SchemaName,
                                    SQLSMALLINT NameLength2, SQLCHAR* TableName, SQLSMALLINT NameLength3,
                                    SQLUSMALLINT Scope, SQLUSMALLINT Nullable)
{
    return CInterface::Run<Statement>(
        "SQLSpecialColumns", SQL_API_SQLSPECIALCOLUMNS, StatementHandle, CInterface::CATCH_ERROR,
        [&](Statement* in_statement)
        {
            return DoSpecialColumnsW(
                in_statement, static_cast<short>(IdentifierType), CatalogArgument(CatalogName, NameLength1),
                CatalogArgument(SchemaName, NameLength2), CatalogArgument(TableName, NameLength3),
                static_cast<short>(Scope), static_cast<short>(Nullable));
        });
}

SQLRETURN SQL_API SQLSpecialColumnsW(SQLHSTMT hstmt, SQLUSMALLINT fColType, SQLWCHAR* szCatalogName,
                                     SQLSMALLINT cbCatalogName, SQLWCHAR* szSchemaName,
                                     SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName, SQLSMALLINT cbTableName,
                                     SQLUSMALLINT fScope, SQLUSMALLINT fNullable)
{
    return CInterface::Run<Statement>(
        "SQLSpecialColumnsW", SQL_API_SQLSPECIALCOLUMNS, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement)
        {
            return DoSpecialColumnsW(
                in_statement, static_cast<short>(fColType), CatalogArgumentW(szCatalogName, cbCatalogName),
                CatalogArgumentW(szSchemaName, cbSchemaName), CatalogArgumentW(szTableName, cbTableName),
                static_cast<short>(fScope), static_cast<short>(fNullable));
        });
}

SQLRETURN SQL_API SQLForeignKeys(SQLHSTMT hstmt, SQLCHAR* szPkCatalogName, SQLSMALLINT cbPkCatalogName,
                                 SQLCHAR* szPkSchemaName, SQLSMALLINT cbPkSchemaName, SQLCHAR* szPkTableName,
                                 SQLSMALLINT cbPkTableName, SQLCHAR* szFkCatalogName,
                                 SQLSMALLINT cbFkCatalogName, SQLCHAR* szFkSchemaName,
                                 SQLSMALLINT cbFkSchemaName, SQLCHAR* szFkTableName,
                                 SQLSMALLINT cbFkTableName)
{
    return CInterface::Run<Statement>(
        "SQLForeignKeys", SQL_API_SQLFOREIGNKEYS, hstmt, CInterface::CATCH_ERROR,
        [&](Statement* in_statement)
        {
            return DoForeignKeysW(in_statement, CatalogArgument(szPkCatalogName, cbPkCatalogName),
                                  CatalogArgument(szPkSchemaName, cbPkSchemaName),
                                  CatalogArgument(szPkTableName, cbPkTableName),
                                  CatalogArgument(szFkCatalogName, cbFkCatalogName),
                                  CatalogArgument(szFkSchemaName, cbFkSchemaName),
                                  CatalogArgument(szFkTableName, cbFkTableName));
        });
}

SQLRETURN SQL_API SQLForeignKeysW(SQLHSTMT hstmt, SQLWCHAR* szPkCatalogName, SQLSMALLINT cbPkCatalogName,
                                  SQLWCHAR* szPkSchemaName, SQLSMALLINT cbPkSchemaName,
                                  SQLWCHAR* szPkTableName, SQLSMALLINT cbPkTableName,
                                  SQLWCHAR* szFkCatalogName, SQLSMALLINT cbFkCatalogName,
                                  SQLWCHAR* szFkSchemaName, SQLSMALLINT cbFkSchemaName,
                                  SQLWCHAR* szFkTableName, SQLSMALLINT cbFkTableName)
{
    return CInterface::Run<Statement>(
        "SQLForeignKeysW", SQL_API_SQLFOREIGNKEYS, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement)
        {
            return DoForeignKeysW(in_statement, CatalogArgumentW(szPkCatalogName, cbPkCatalogName),
                                  CatalogArgumentW(szPkSchemaName, cbPkSchemaName),
                                  CatalogArgumentW(szPkTableName, cbPkTableName),
                                  CatalogArgumentW(szFkCatalogName, cbFkCatalogName),
                                  CatalogArgumentW(szFkSchemaName, cbFkSchemaName),
                                  CatalogArgumentW(szFkTableName, cbFkTableName));
        });
}

SQLRETURN SQL_API SQLProcedures(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szProcName,
                                SQLSMALLINT cbProcName)
{
    return CInterface::Run<Statement>("SQLProcedures", SQL_API_SQLPROCEDURES, hstmt, CInterface::CATCH_ERROR,
                                      [&](Statement* in_statement)
                                      {
                                          return DoProceduresW(in_statement,
                                                               CatalogArgument(szCatalogName, cbCatalogName),
                                                               CatalogArgument(szSchemaName, cbSchemaName),
                                                               CatalogArgument(szProcName, cbProcName));
                                      });
}

SQLRETURN SQL_API SQLProceduresW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                 SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szProcName,
                                 SQLSMALLINT cbProcName)
{
    return CInterface::Run<Statement>(
        "SQLProceduresW", SQL_API_SQLPROCEDURES, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement)
        {
            return DoProceduresW(in_statement, CatalogArgumentW(szCatalogName, cbCatalogName),
                                 CatalogArgumentW(szSchemaName, cbSchemaName),
                                 CatalogArgumentW(szProcName, cbProcName));
        });
}

SQLRETURN SQL_API SQLProcedureColumns(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                      SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szProcName,
                                      SQLSMALLINT cbProcName, SQLCHAR* szColumnName, SQLSMALLINT cbColumnName)
{
    return CInterface::Run<Statement>(
        "SQLProcedureColumns", SQL_API_SQLPROCEDURECOLUMNS, hstmt, CInterface::CATCH_ERROR,
        [&](Statement* in_statement)
        {
            return DoProcedureColumnsW(in_statement, CatalogArgument(szCatalogName, cbCatalogName),
                                       CatalogArgument(szSchemaName, cbSchemaName),
                                       CatalogArgument(szProcName, cbProcName),
                                       CatalogArgument(szColumnName, cbColumnName));
        });
}

SQLRETURN SQL_API SQLProcedureColumnsW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                       SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szProcName,
                                       SQLSMALLINT cbProcName, SQLWCHAR* szColumnName,
                                       SQLSMALLINT cbColumnName)
{
    return CInterface::Run<Statement>(
        "SQLProcedureColumnsW", SQL_API_SQLPROCEDURECOLUMNS, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement)
        {
            return DoProcedureColumnsW(in_statement, CatalogArgumentW(szCatalogName, cbCatalogName),
                                       CatalogArgumentW(szSchemaName, cbSchemaName),
                                       CatalogArgumentW(szProcName, cbProcName),
                                       CatalogArgumentW(szColumnName, cbColumnName));
        });
}

SQLRETURN SQL_API SQLPrimaryKeys(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                 SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szTableName,
                                 SQLSMALLINT cbTableName)
{
    return CInterface::Run<Statement>(
        "SQLPrimaryKeys", SQL_API_SQLPRIMARYKEYS, hstmt, CInterface::CATCH_ERROR,
        [&](Statement* in_statement)
        {
            return DoPrimaryKeysW(in_statement, CatalogArgument(szCatalogName, cbCatalogName),
                                  CatalogArgument(szSchemaName, cbSchemaName),
                                  CatalogArgument(szTableName, cbTableName));
        });
}

SQLRETURN SQL_API SQLPrimaryKeysW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                  SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                                  SQLSMALLINT cbTableName)
{
    return CInterface::Run<Statement>(
        "SQLPrimaryKeysW", SQL_API_SQLPRIMARYKEYS, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement)
        {
            return DoPrimaryKeysW(in_statement, CatalogArgumentW(szCatalogName, cbCatalogName),
                                  CatalogArgumentW(szSchemaName, cbSchemaName),
                                  CatalogArgumentW(szTableName, cbTableName));
        });
}

SQLRETURN SQL_API SQLGetTypeInfo(SQLHSTMT StatementHandle, SQLSMALLINT DataType)
{
    return CInterface::Run<Statement>(
        "SQLGetTypeInfo", SQL_API_SQLGETTYPEINFO, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement) { return DoGetTypeInfoW(in_statement, static_cast<short>(DataType)); });
}

SQLRETURN SQL_API SQLGetTypeInfoW(SQLHSTMT StatementHandle, SQLSMALLINT DataType)
{
    return CInterface::Run<Statement>(
        "SQLGetTypeInfoW", SQL_API_SQLGETTYPEINFO, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement) { return DoGetTypeInfoW(in_statement, static_cast<short>(DataType)); });
}
