// Exported catalog functions. Statement handle objects are not part of the driver yet, so no
// statement handle is ever found and these answer SQL_INVALID_HANDLE.
#include "odbc/ODBCExports.h"

#include "odbc/CInterface.h"

using namespace Korva::ODBC;

SQLRETURN SQL_API SQLTables(SQLHSTMT StatementHandle, SQLCHAR* CatalogName, SQLSMALLINT NameLength1,
                            SQLCHAR* SchemaName, SQLSMALLINT NameLength2, SQLCHAR* TableName,
                            SQLSMALLINT NameLength3, SQLCHAR* TableType, SQLSMALLINT NameLength4)
{
    return CInterface::Run<Statement>(
        "SQLTables", SQL_API_SQLTABLES, StatementHandle, CInterface::CATCH_ERROR,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLTablesW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                             SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                             SQLSMALLINT cbTableName, SQLWCHAR* szTableType, SQLSMALLINT cbTableType)
{
    return CInterface::Run<Statement>("SQLTablesW", SQL_API_SQLTABLES, hstmt, CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement)
                                      { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLTablePrivileges(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                     SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szTableName,
                                     SQLSMALLINT cbTableName)
{
    return CInterface::Run<Statement>(
        "SQLTablePrivileges", SQL_API_SQLTABLEPRIVILEGES, hstmt, CInterface::CATCH_ERROR,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLTablePrivilegesW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                      SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                                      SQLSMALLINT cbTableName)
{
    return CInterface::Run<Statement>(
        "SQLTablePrivilegesW", SQL_API_SQLTABLEPRIVILEGES, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLColumns(SQLHSTMT StatementHandle, SQLCHAR* CatalogName, SQLSMALLINT NameLength1,
                             SQLCHAR* SchemaName, SQLSMALLINT NameLength2, SQLCHAR* TableName,
                             SQLSMALLINT NameLength3, SQLCHAR* ColumnName, SQLSMALLINT NameLength4)
{
    return CInterface::Run<Statement>(
        "SQLColumns", SQL_API_SQLCOLUMNS, StatementHandle, CInterface::CATCH_ERROR,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLColumnsW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                              SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                              SQLSMALLINT cbTableName, SQLWCHAR* szColumnName, SQLSMALLINT cbColumnName)
{
    return CInterface::Run<Statement>("SQLColumnsW", SQL_API_SQLCOLUMNS, hstmt, CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement)
                                      { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLColumnPrivileges(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                      SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szTableName,
                                      SQLSMALLINT cbTableName, SQLCHAR* szColumnName,
                                      SQLSMALLINT cbColumnName)
{
    return CInterface::Run<Statement>(
        "SQLColumnPrivileges", SQL_API_SQLCOLUMNPRIVILEGES, hstmt, CInterface::CATCH_ERROR,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLColumnPrivilegesW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                       SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName,
                                       SQLWCHAR* szTableName, SQLSMALLINT cbTableName, SQLWCHAR* szColumnName,
                                       SQLSMALLINT cbColumnName)
{
    return CInterface::Run<Statement>(
        "SQLColumnPrivilegesW", SQL_API_SQLCOLUMNPRIVILEGES, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLStatistics(SQLHSTMT StatementHandle, SQLCHAR* CatalogName, SQLSMALLINT NameLength1,
                                SQLCHAR* SchemaName, SQLSMALLINT NameLength2, SQLCHAR* TableName,
                                SQLSMALLINT NameLength3, SQLUSMALLINT Unique, SQLUSMALLINT Reserved)
{
    return CInterface::Run<Statement>(
        "SQLStatistics", SQL_API_SQLSTATISTICS, StatementHandle, CInterface::CATCH_ERROR,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLStatisticsW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                 SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                                 SQLSMALLINT cbTableName, SQLUSMALLINT fUnique, SQLUSMALLINT fAccuracy)
{
    return CInterface::Run<Statement>(
        "SQLStatisticsW", SQL_API_SQLSTATISTICS, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLSpecialColumns(SQLHSTMT StatementHandle, SQLUSMALLINT IdentifierType,
                                    SQLCHAR* CatalogName, SQLSMALLINT NameLength1, SQLCHAR* SchemaName,
                                    SQLSMALLINT NameLength2, SQLCHAR* TableName, SQLSMALLINT NameLength3,
                                    SQLUSMALLINT Scope, SQLUSMALLINT Nullable)
{
    return CInterface::Run<Statement>(
        "SQLSpecialColumns", SQL_API_SQLSPECIALCOLUMNS, StatementHandle, CInterface::CATCH_ERROR,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLSpecialColumnsW(SQLHSTMT hstmt, SQLUSMALLINT fColType, SQLWCHAR* szCatalogName,
                                     SQLSMALLINT cbCatalogName, SQLWCHAR* szSchemaName,
                                     SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName, SQLSMALLINT cbTableName,
                                     SQLUSMALLINT fScope, SQLUSMALLINT fNullable)
{
    return CInterface::Run<Statement>(
        "SQLSpecialColumnsW", SQL_API_SQLSPECIALCOLUMNS, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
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
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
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
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLProcedures(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szProcName,
                                SQLSMALLINT cbProcName)
{
    return CInterface::Run<Statement>("SQLProcedures", SQL_API_SQLPROCEDURES, hstmt, CInterface::CATCH_ERROR,
                                      [&](Statement* in_statement)
                                      { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLProceduresW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                 SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szProcName,
                                 SQLSMALLINT cbProcName)
{
    return CInterface::Run<Statement>(
        "SQLProceduresW", SQL_API_SQLPROCEDURES, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLProcedureColumns(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                      SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szProcName,
                                      SQLSMALLINT cbProcName, SQLCHAR* szColumnName, SQLSMALLINT cbColumnName)
{
    return CInterface::Run<Statement>(
        "SQLProcedureColumns", SQL_API_SQLPROCEDURECOLUMNS, hstmt, CInterface::CATCH_ERROR,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLProcedureColumnsW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                       SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szProcName,
                                       SQLSMALLINT cbProcName, SQLWCHAR* szColumnName,
                                       SQLSMALLINT cbColumnName)
{
    return CInterface::Run<Statement>(
        "SQLProcedureColumnsW", SQL_API_SQLPROCEDURECOLUMNS, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLPrimaryKeys(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                 SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szTableName,
                                 SQLSMALLINT cbTableName)
{
    return CInterface::Run<Statement>(
        "SQLPrimaryKeys", SQL_API_SQLPRIMARYKEYS, hstmt, CInterface::CATCH_ERROR,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLPrimaryKeysW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                  SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                                  SQLSMALLINT cbTableName)
{
    return CInterface::Run<Statement>(
        "SQLPrimaryKeysW", SQL_API_SQLPRIMARYKEYS, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLGetTypeInfo(SQLHSTMT StatementHandle, SQLSMALLINT DataType)
{
    return CInterface::Run<Statement>(
        "SQLGetTypeInfo", SQL_API_SQLGETTYPEINFO, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}

SQLRETURN SQL_API SQLGetTypeInfoW(SQLHSTMT StatementHandle, SQLSMALLINT DataType)
{
    return CInterface::Run<Statement>(
        "SQLGetTypeInfoW", SQL_API_SQLGETTYPEINFO, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement) { return CInterface::NotImplementedYet(in_statement); });
}
