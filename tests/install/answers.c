/* Prints what a plain C application reads from the installed driver, one "name=value" line each,
 * for the install check to compare with isql's output and with the package: the driver version,
 * manual-commit mode and its 01S02 record, SQLEndTran, a query's column description, values and
 * row count, and the row counts of each further statement given.
 * Usage: answers CONNECTION-STRING QUERY [STATEMENT...] */
#include <sql.h>
#include <sqlext.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Runs a fixed sequence of ODBC calls over one environment, one connection and one statement
   handle, printing each answer as it arrives. The connection, the version query and each executed
   statement must succeed: otherwise the first diagnostic record goes to stderr and the process
   exits with 1, leaving the lines already printed. The query's cursor is closed before the further
   statements reuse its handle. */
static void fail(const char* what, SQLSMALLINT type, SQLHANDLE handle)
{
    SQLCHAR state[6] = {0};
    SQLCHAR message[1024] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(type, handle, 1, state, &native, message, sizeof(message), &length);
    fprintf(stderr, "%s failed: %s %s\n", what, state, message);
    exit(1);
}

/* The SQLSTATE of the first record, or "none". */
static const char* first_state(SQLSMALLINT type, SQLHANDLE handle, SQLCHAR* state)
{
    SQLCHAR message[1024] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, message, sizeof(message), &length)))
    {
        /* No record gives SQL_NO_DATA, which SQL_SUCCEEDED rejects. The caller's buffer must hold
           six bytes, a five-character state and its terminator. */
        strcpy((char*)state, "none");
    }
    return (const char*)state;
}

int main(int argc, char** argv)
{
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLCHAR text[256] = {0};
    SQLCHAR state[6] = {0};
    SQLSMALLINT length = 0;
    SQLRETURN result;
    /* 99 is neither SQL_AUTOCOMMIT_OFF (0) nor SQL_AUTOCOMMIT_ON (1), so printing it shows that
       the driver wrote no value. */
    SQLUINTEGER autocommit = 99;
    SQLSMALLINT columns = 0;
    SQLSMALLINT type = 0;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    SQLSMALLINT nullable = 0;
    SQLLEN count = 0;
    int i;

    if (argc < 3)
    {
        fprintf(stderr, "usage: %s CONNECTION-STRING QUERY [STATEMENT...]\n", argv[0]);
        return 2;
    }
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    /* The ODBC version must be set before a connection handle can be allocated from the
       environment. */
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, (SQLPOINTER)SQL_OV_ODBC3, 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    result = SQLDriverConnect(dbc, NULL, (SQLCHAR*)argv[1], SQL_NTS, NULL, 0, NULL, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(result))
    {
        fail("SQLDriverConnect", SQL_HANDLE_DBC, dbc);
    }
    if (!SQL_SUCCEEDED(SQLGetInfo(dbc, SQL_DRIVER_VER, text, sizeof(text), &length)))
    {
        fail("SQLGetInfo", SQL_HANDLE_DBC, dbc);
    }
    printf("driver_ver=%s\n", text);

    result = SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)SQL_AUTOCOMMIT_OFF, 0);
    /* The record is read before the next call on the connection, which would clear it. A warning
       such as 01S02 comes with result 1, SQL_SUCCESS_WITH_INFO. */
    printf("autocommit_off=%d %s\n", (int)result, first_state(SQL_HANDLE_DBC, dbc, state));
    SQLGetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, &autocommit, 0, NULL);
    printf("autocommit=%u\n", (unsigned)autocommit);
    printf("endtran=%d,%d\n", (int)SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_COMMIT),
           (int)SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK));

    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    if (!SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)argv[2], SQL_NTS)))
    {
        fail("the query", SQL_HANDLE_STMT, stmt);
    }
    SQLNumResultCols(stmt, &columns);
    SQLDescribeCol(stmt, 1, text, sizeof(text), &length, &type, &size, &digits, &nullable);
    printf("columns=%d\ncolumn=%s type=%d size=%lu digits=%d nullable=%d\n", (int)columns, text, (int)type,
           (unsigned long)size, (int)digits, (int)nullable);
    printf("values=");
    /* The index places the commas and ends as the row count: rows 1, NULL and 3 print
       "values=1,NULL,3" and "fetched=3". */
    for (i = 0; SQL_SUCCEEDED(SQLFetch(stmt)); ++i)
    {
        SQLLEN indicator = 0;
        SQLGetData(stmt, 1, SQL_C_CHAR, text, sizeof(text), &indicator);
        /* Only the indicator tells a NULL from text. */
        printf("%s%s", (i > 0) ? "," : "", (indicator == SQL_NULL_DATA) ? "NULL" : (char*)text);
    }
    printf("\nfetched=%d\n", i);
    SQLRowCount(stmt, &count);
    printf("query_rowcount=%ld\n", (long)count);
    SQLCloseCursor(stmt);

    for (i = 3; i < argc; ++i)
    {
        if (!SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)argv[i], SQL_NTS)))
        {
            fail(argv[i], SQL_HANDLE_STMT, stmt);
        }
        /* Reset for each statement, so an earlier count cannot show through; -2 also differs from
           -1, ODBC's value for an unknown count. */
        count = -2;
        SQLRowCount(stmt, &count);
        printf("rowcount=%ld\n", (long)count);
        /* Unlike SQLCloseCursor, this succeeds when the statement opened no cursor. */
        SQLFreeStmt(stmt, SQL_CLOSE);
    }
    /* Handles go child first, and the connection must be disconnected before it is freed. */
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return 0;
}
