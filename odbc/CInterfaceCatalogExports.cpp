// Exported catalog functions: the names become catalog arguments and the calls run through the
// statement's connection.
#include "odbc/ODBCExports.h"

#include "odbc/CInterface.h"
#include "odbc/CatalogFunctionCalls.h"

#include <type_traits>

using namespace Korva::ODBC;

namespace
{
// A name argument as the application passed it. It is read inside the call frame, so that a text
// that cannot be converted is reported on the statement.
template <typename Char> struct NameArgument
{
    // The pointer is borrowed from the application and nothing is copied here, so a NameArgument
    // is good only for the length of the exported call that built it. The text need not end in a
    // NUL unless m_length is SQL_NTS.
    const Char* m_text;
    SQLSMALLINT m_length;
};

// Char is deduced from the pointer, and that type decides everything later: which Read overload
// converts the text, and whether RunCatalog treats the call as ANSI. Nothing is checked or
// converted at this point, because the call frame is not running yet and an exception would have
// nowhere to be reported.
template <typename Char> NameArgument<Char> Name(const Char* in_text, SQLSMALLINT in_length)
{
    return NameArgument<Char>{in_text, in_length};
}

// The ANSI name becomes a wide string here, which is what lets both forms of a catalog function
// share one Do...W operation. Being a plain function, it wins overload resolution over the generic
// Read template below, which would otherwise hand the raw NameArgument to the catalog call.
Korva::Support::korva_wstring Read(const NameArgument<SQLCHAR>& in_name)
{
    return CatalogArgument(in_name.m_text, in_name.m_length);
}

// The wide counterpart yields the same string type as the ANSI overload, so in_call cannot tell
// which form the application used.
Korva::Support::korva_wstring Read(const NameArgument<SQLWCHAR>& in_name)
{
    return CatalogArgumentW(in_name.m_text, in_name.m_length);
}

// Any other argument goes to the catalog call as it is.
template <typename T> const T& Read(const T& in_value)
{
    // The reference leads back to a temporary in the exported function's call expression. That
    // temporary lives until RunCatalog returns, so the reference holds for the whole catalog call
    // but must not be kept after it.
    return in_value;
}

// A name's length is SQL_NTS or not negative; other arguments have nothing to check.
template <typename Char> bool HasValidLength(const NameArgument<Char>& in_name)
{
    // With SQL_NTS being -3, lengths of -3, 0 and 12 pass, while -1 is refused. This overload is
    // more specialised than the catch-all below, so the compiler picks it for names of either
    // character type.
    return CInterface::IsValidInputLength(in_name.m_text, in_name.m_length);
}

template <typename T> bool HasValidLength(const T&)
{
    // Returning true leaves the combined check in RunCatalog to the names alone. A call without
    // names, such as SQLGetTypeInfo, therefore passes it every time.
    return true;
}

// Runs the catalog call on the statement with each argument read; a name length ODBC does not allow
// is refused with HY090 first, in both forms. The ANSI forms post an escaped ErrorException as it
// is; the wide forms report every escaped exception as "GenErr".
template <typename Call, typename... Args>
SQLRETURN RunCatalog(const char* in_functionName, SQLUSMALLINT in_functionId, SQLHSTMT in_handle,
                     Call in_call, const Args&... in_args)
{
    // One ANSI name among the arguments is enough to make the call ANSI. SQLStatistics gives three
    // NameArgument<SQLCHAR> and two unsigned short, so the result is true; SQLStatisticsW gives
    // false. SQLGetTypeInfo passes no name in either form, so both of its forms count as not ANSI.
    // The match is exact, so a new name type would need its own term here.
    constexpr bool isAnsi = (std::is_same_v<Args, NameArgument<SQLCHAR>> || ...);
    // The lambda captures everything by reference, including the argument pack, so it has to run
    // before this function returns and must not be stored. Checking and converting inside it keeps
    // both within the call frame, where the statement is at hand to take the diagnostics.
    return CInterface::Run<Statement>(in_functionName, in_functionId, in_handle,
                                      isAnsi ? CInterface::CATCH_ERROR : CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement, CallFrame& io_frame)
                                      {
                                          // The fold goes from left to right and stops at the
                                          // first bad length. With lengths SQL_NTS, -1 and 5, the
                                          // second one fails, the third is not looked at, and the
                                          // catalog call does not run. The check must come before
                                          // Read, or a name with a refused length would be
                                          // converted first and its text read with that length.
                                          if (!(HasValidLength(in_args) && ...))
                                          {
                                              // The function name travels along so that the
                                              // refusal is tied to the entry point the application
                                              // called, for example SQLTables and not the shared
                                              // DoTablesW.
                                              return CInterface::InvalidInputLength(in_functionName,
                                                                                    in_statement);
                                          }
                                          // The pack keeps its positions, so the exported function
                                          // must list its arguments in the order that the Do...
                                          // operation takes them. C++ does not fix the order in
                                          // which the Read calls are evaluated, so when two names
                                          // cannot be converted, either may be the one reported.
                                          // The strings Read creates live until in_call returns,
                                          // and if one conversion throws, in_call is not entered.
                                          return in_call(io_frame, in_statement, Read(in_args)...);
                                      });
}
} // namespace

// The ANSI and wide forms differ only in the reported name and the character type of their
// arguments. Both use the same function id, since ODBC has one id for the pair, and the same Do...
// operation, so a change in catalog behaviour belongs there and reaches both.
SQLRETURN SQL_API SQLTables(SQLHSTMT StatementHandle, SQLCHAR* CatalogName, SQLSMALLINT NameLength1,
                            SQLCHAR* SchemaName, SQLSMALLINT NameLength2, SQLCHAR* TableName,
                            SQLSMALLINT NameLength3, SQLCHAR* TableType, SQLSMALLINT NameLength4)
{
    // All four names, the table type list included, go through the same length check and
    // conversion. The list is passed on as one string; nothing here splits it.
    return RunCatalog("SQLTables", SQL_API_SQLTABLES, StatementHandle, DoTablesW,
                      Name(CatalogName, NameLength1), Name(SchemaName, NameLength2),
                      Name(TableName, NameLength3), Name(TableType, NameLength4));
}

SQLRETURN SQL_API SQLTablesW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                             SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                             SQLSMALLINT cbTableName, SQLWCHAR* szTableType, SQLSMALLINT cbTableType)
{
    // SQLWCHAR pointers make Name produce wide arguments, so this same call shape now selects
    // CatalogArgumentW and CATCH_GENERAL without any flag being passed.
    return RunCatalog("SQLTablesW", SQL_API_SQLTABLES, hstmt, DoTablesW, Name(szCatalogName, cbCatalogName),
                      Name(szSchemaName, cbSchemaName), Name(szTableName, cbTableName),
                      Name(szTableType, cbTableType));
}

SQLRETURN SQL_API SQLTablePrivileges(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                     SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szTableName,
                                     SQLSMALLINT cbTableName)
{
    // There are three names and no fourth filter. The number of arguments must match what
    // DoTablePrivilegesW accepts after the frame and the statement, and a missing or extra one
    // stops the build inside RunCatalog's lambda.
    return RunCatalog("SQLTablePrivileges", SQL_API_SQLTABLEPRIVILEGES, hstmt, DoTablePrivilegesW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szTableName, cbTableName));
}

SQLRETURN SQL_API SQLTablePrivilegesW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                      SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                                      SQLSMALLINT cbTableName)
{
    return RunCatalog("SQLTablePrivilegesW", SQL_API_SQLTABLEPRIVILEGES, hstmt, DoTablePrivilegesW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szTableName, cbTableName));
}

SQLRETURN SQL_API SQLColumns(SQLHSTMT StatementHandle, SQLCHAR* CatalogName, SQLSMALLINT NameLength1,
                             SQLCHAR* SchemaName, SQLSMALLINT NameLength2, SQLCHAR* TableName,
                             SQLSMALLINT NameLength3, SQLCHAR* ColumnName, SQLSMALLINT NameLength4)
{
    // The column name comes last, after the three names that identify the table. Swapping two
    // names would still compile, because after Read they are all the same string type, so their
    // order has to be checked by eye.
    return RunCatalog("SQLColumns", SQL_API_SQLCOLUMNS, StatementHandle, DoColumnsW,
                      Name(CatalogName, NameLength1), Name(SchemaName, NameLength2),
                      Name(TableName, NameLength3), Name(ColumnName, NameLength4));
}

SQLRETURN SQL_API SQLColumnsW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                              SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                              SQLSMALLINT cbTableName, SQLWCHAR* szColumnName, SQLSMALLINT cbColumnName)
{
    return RunCatalog("SQLColumnsW", SQL_API_SQLCOLUMNS, hstmt, DoColumnsW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szTableName, cbTableName), Name(szColumnName, cbColumnName));
}

SQLRETURN SQL_API SQLColumnPrivileges(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                      SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szTableName,
                                      SQLSMALLINT cbTableName, SQLCHAR* szColumnName,
                                      SQLSMALLINT cbColumnName)
{
    // Same four positions as SQLColumns but a different operation and function id, so the two must
    // be changed together: an id left over from a copied function would make the frame run under
    // the wrong function.
    return RunCatalog("SQLColumnPrivileges", SQL_API_SQLCOLUMNPRIVILEGES, hstmt, DoColumnPrivilegesW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szTableName, cbTableName), Name(szColumnName, cbColumnName));
}

SQLRETURN SQL_API SQLColumnPrivilegesW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                       SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName,
                                       SQLWCHAR* szTableName, SQLSMALLINT cbTableName, SQLWCHAR* szColumnName,
                                       SQLSMALLINT cbColumnName)
{
    return RunCatalog("SQLColumnPrivilegesW", SQL_API_SQLCOLUMNPRIVILEGES, hstmt, DoColumnPrivilegesW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szTableName, cbTableName), Name(szColumnName, cbColumnName));
}

SQLRETURN SQL_API SQLStatistics(SQLHSTMT StatementHandle, SQLCHAR* CatalogName, SQLSMALLINT NameLength1,
                                SQLCHAR* SchemaName, SQLSMALLINT NameLength2, SQLCHAR* TableName,
                                SQLSMALLINT NameLength3, SQLUSMALLINT Unique, SQLUSMALLINT Reserved)
{
    // The two options follow the names and take the generic Read and HasValidLength overloads, so
    // no length rule applies to them. They stay unsigned, and their values reach DoStatisticsW
    // unchanged; any judgement on them is left to that operation.
    return RunCatalog("SQLStatistics", SQL_API_SQLSTATISTICS, StatementHandle, DoStatisticsW,
                      Name(CatalogName, NameLength1), Name(SchemaName, NameLength2),
                      Name(TableName, NameLength3), static_cast<unsigned short>(Unique),
                      static_cast<unsigned short>(Reserved));
}

SQLRETURN SQL_API SQLStatisticsW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                 SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                                 SQLSMALLINT cbTableName, SQLUSMALLINT fUnique, SQLUSMALLINT fAccuracy)
{
    // The last option is named fAccuracy here and Reserved in the ANSI form, but it is the same
    // argument in the same position.
    return RunCatalog("SQLStatisticsW", SQL_API_SQLSTATISTICS, hstmt, DoStatisticsW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szTableName, cbTableName), static_cast<unsigned short>(fUnique),
                      static_cast<unsigned short>(fAccuracy));
}

SQLRETURN SQL_API SQLSpecialColumns(SQLHSTMT StatementHandle, SQLUSMALLINT IdentifierType,
                                    SQLCHAR* CatalogName, SQLSMALLINT NameLength1, SQLCHAR* SchemaName,
                                    SQLSMALLINT NameLength2, SQLCHAR* TableName, SQLSMALLINT NameLength3,
                                    SQLUSMALLINT Scope, SQLUSMALLINT Nullable)
{
    // The identifier type stands before the names, as in the exported signature, which works
    // because each argument picks its own Read overload wherever it stands. The three options turn
    // from unsigned to signed short: 1 stays 1, while a value above 32767 arrives negative, such
    // as 65535 as -1.
    return RunCatalog("SQLSpecialColumns", SQL_API_SQLSPECIALCOLUMNS, StatementHandle, DoSpecialColumnsW,
                      static_cast<short>(IdentifierType), Name(CatalogName, NameLength1),
                      Name(SchemaName, NameLength2), Name(TableName, NameLength3), static_cast<short>(Scope),
                      static_cast<short>(Nullable));
}

SQLRETURN SQL_API SQLSpecialColumnsW(SQLHSTMT hstmt, SQLUSMALLINT fColType, SQLWCHAR* szCatalogName,
                                     SQLSMALLINT cbCatalogName, SQLWCHAR* szSchemaName,
                                     SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName, SQLSMALLINT cbTableName,
                                     SQLUSMALLINT fScope, SQLUSMALLINT fNullable)
{
    // The casts match those of the ANSI form, so DoSpecialColumnsW receives the same numbers for
    // the same input from either entry point.
    return RunCatalog("SQLSpecialColumnsW", SQL_API_SQLSPECIALCOLUMNS, hstmt, DoSpecialColumnsW,
                      static_cast<short>(fColType), Name(szCatalogName, cbCatalogName),
                      Name(szSchemaName, cbSchemaName), Name(szTableName, cbTableName),
                      static_cast<short>(fScope), static_cast<short>(fNullable));
}

SQLRETURN SQL_API SQLForeignKeys(SQLHSTMT hstmt, SQLCHAR* szPkCatalogName, SQLSMALLINT cbPkCatalogName,
                                 SQLCHAR* szPkSchemaName, SQLSMALLINT cbPkSchemaName, SQLCHAR* szPkTableName,
                                 SQLSMALLINT cbPkTableName, SQLCHAR* szFkCatalogName,
                                 SQLSMALLINT cbFkCatalogName, SQLCHAR* szFkSchemaName,
                                 SQLSMALLINT cbFkSchemaName, SQLCHAR* szFkTableName,
                                 SQLSMALLINT cbFkTableName)
{
    // The three primary key names go first and the three foreign key names second. All six become
    // the same string type, so exchanging the two groups would compile and silently ask for the
    // relation in the wrong direction.
    return RunCatalog("SQLForeignKeys", SQL_API_SQLFOREIGNKEYS, hstmt, DoForeignKeysW,
                      Name(szPkCatalogName, cbPkCatalogName), Name(szPkSchemaName, cbPkSchemaName),
                      Name(szPkTableName, cbPkTableName), Name(szFkCatalogName, cbFkCatalogName),
                      Name(szFkSchemaName, cbFkSchemaName), Name(szFkTableName, cbFkTableName));
}

SQLRETURN SQL_API SQLForeignKeysW(SQLHSTMT hstmt, SQLWCHAR* szPkCatalogName, SQLSMALLINT cbPkCatalogName,
                                  SQLWCHAR* szPkSchemaName, SQLSMALLINT cbPkSchemaName,
                                  SQLWCHAR* szPkTableName, SQLSMALLINT cbPkTableName,
                                  SQLWCHAR* szFkCatalogName, SQLSMALLINT cbFkCatalogName,
                                  SQLWCHAR* szFkSchemaName, SQLSMALLINT cbFkSchemaName,
                                  SQLWCHAR* szFkTableName, SQLSMALLINT cbFkTableName)
{
    return RunCatalog("SQLForeignKeysW", SQL_API_SQLFOREIGNKEYS, hstmt, DoForeignKeysW,
                      Name(szPkCatalogName, cbPkCatalogName), Name(szPkSchemaName, cbPkSchemaName),
                      Name(szPkTableName, cbPkTableName), Name(szFkCatalogName, cbFkCatalogName),
                      Name(szFkSchemaName, cbFkSchemaName), Name(szFkTableName, cbFkTableName));
}

SQLRETURN SQL_API SQLProcedures(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szProcName,
                                SQLSMALLINT cbProcName)
{
    // The third name is a procedure name, but it is checked and converted just like a table name;
    // its meaning comes only from its position in the call to DoProceduresW.
    return RunCatalog("SQLProcedures", SQL_API_SQLPROCEDURES, hstmt, DoProceduresW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szProcName, cbProcName));
}

SQLRETURN SQL_API SQLProceduresW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                 SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szProcName,
                                 SQLSMALLINT cbProcName)
{
    return RunCatalog("SQLProceduresW", SQL_API_SQLPROCEDURES, hstmt, DoProceduresW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szProcName, cbProcName));
}

SQLRETURN SQL_API SQLProcedureColumns(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                      SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szProcName,
                                      SQLSMALLINT cbProcName, SQLCHAR* szColumnName, SQLSMALLINT cbColumnName)
{
    // The procedure name takes the third place and the column name the fourth, so a filter on
    // columns is kept apart from the one on procedures.
    return RunCatalog("SQLProcedureColumns", SQL_API_SQLPROCEDURECOLUMNS, hstmt, DoProcedureColumnsW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szProcName, cbProcName), Name(szColumnName, cbColumnName));
}

SQLRETURN SQL_API SQLProcedureColumnsW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                       SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szProcName,
                                       SQLSMALLINT cbProcName, SQLWCHAR* szColumnName,
                                       SQLSMALLINT cbColumnName)
{
    return RunCatalog("SQLProcedureColumnsW", SQL_API_SQLPROCEDURECOLUMNS, hstmt, DoProcedureColumnsW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szProcName, cbProcName), Name(szColumnName, cbColumnName));
}

SQLRETURN SQL_API SQLPrimaryKeys(SQLHSTMT hstmt, SQLCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                 SQLCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR* szTableName,
                                 SQLSMALLINT cbTableName)
{
    // The names identify one table and there is no column argument, in contrast to SQLColumns.
    return RunCatalog("SQLPrimaryKeys", SQL_API_SQLPRIMARYKEYS, hstmt, DoPrimaryKeysW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szTableName, cbTableName));
}

SQLRETURN SQL_API SQLPrimaryKeysW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                  SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                                  SQLSMALLINT cbTableName)
{
    return RunCatalog("SQLPrimaryKeysW", SQL_API_SQLPRIMARYKEYS, hstmt, DoPrimaryKeysW,
                      Name(szCatalogName, cbCatalogName), Name(szSchemaName, cbSchemaName),
                      Name(szTableName, cbTableName));
}

SQLRETURN SQL_API SQLGetTypeInfo(SQLHSTMT StatementHandle, SQLSMALLINT DataType)
{
    // The only argument is a number, so isAnsi is false and this ANSI entry point runs with
    // CATCH_GENERAL, like its wide twin. The signed type matters, since ODBC type codes can be
    // negative, for example -9 for SQL_WVARCHAR.
    return RunCatalog("SQLGetTypeInfo", SQL_API_SQLGETTYPEINFO, StatementHandle, DoGetTypeInfoW,
                      static_cast<short>(DataType));
}

SQLRETURN SQL_API SQLGetTypeInfoW(SQLHSTMT StatementHandle, SQLSMALLINT DataType)
{
    // Only the reported function name differs from the ANSI form, because there is no text to
    // convert on the way in.
    return RunCatalog("SQLGetTypeInfoW", SQL_API_SQLGETTYPEINFO, StatementHandle, DoGetTypeInfoW,
                      static_cast<short>(DataType));
}
