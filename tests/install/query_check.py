"""Runs one query through a data source and compares the first column with the expected values.

query_check.py pyodbc DSN QUERY V1,V2,...   through pyodbc (unixODBC), with autocommit on
query_check.py iodbc DSN QUERY V1,V2,...    through iODBC's library, wide calls and wide text
"""
import ctypes
import sys

SQL_HANDLE_ENV, SQL_HANDLE_DBC, SQL_HANDLE_STMT = 1, 2, 3
SQL_ATTR_ODBC_VERSION, SQL_OV_ODBC3 = 200, 3
SQL_NTS, SQL_DRIVER_NOPROMPT, SQL_NO_DATA = -3, 0, 100
SQL_C_WCHAR = -8


def with_pyodbc(dsn, query):
    import pyodbc
    # The driver has no transactions: autocommit off is refused with HYC00.
    connection = pyodbc.connect("DSN=" + dsn, autocommit=True)
    try:
        return [str(row[0]) for row in connection.cursor().execute(query).fetchall()]
    finally:
        connection.close()


def with_iodbc(dsn, query):
    odbc = ctypes.CDLL("libiodbc.so.2")
    handle = ctypes.c_void_p
    # SQLLEN arguments are 64-bit: without declared types ctypes would pass 32-bit integers.
    odbc.SQLGetData.argtypes = [handle, ctypes.c_ushort, ctypes.c_short, ctypes.c_void_p, ctypes.c_long,
                                ctypes.POINTER(ctypes.c_long)]

    def check(result, what, kind=None, owner=None):
        if result not in (0, 1):
            detail = ""
            if owner is not None:
                state = ctypes.create_string_buffer(6)
                message = ctypes.create_string_buffer(1024)
                native = ctypes.c_int()
                length = ctypes.c_short()
                odbc.SQLGetDiagRec(kind, owner, 1, state, ctypes.byref(native), message, 1024,
                                   ctypes.byref(length))
                detail = ": %s %s" % (state.value.decode(), message.value.decode(errors="replace"))
            sys.exit("%s returned %d%s" % (what, result, detail))

    env, dbc, stmt = handle(), handle(), handle()
    check(odbc.SQLAllocHandle(SQL_HANDLE_ENV, None, ctypes.byref(env)), "SQLAllocHandle(ENV)")
    check(odbc.SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, ctypes.c_void_p(SQL_OV_ODBC3), 0), "SQLSetEnvAttr")
    check(odbc.SQLAllocHandle(SQL_HANDLE_DBC, env, ctypes.byref(dbc)), "SQLAllocHandle(DBC)")
    # Wide calls: iODBC passes wchar_t text, which the driver reads as UTF-32.
    check(odbc.SQLDriverConnectW(dbc, None, ctypes.c_wchar_p("DSN=" + dsn), SQL_NTS, None, 0, None,
                                 SQL_DRIVER_NOPROMPT), "SQLDriverConnectW", SQL_HANDLE_DBC, dbc)
    check(odbc.SQLAllocHandle(SQL_HANDLE_STMT, dbc, ctypes.byref(stmt)), "SQLAllocHandle(STMT)")
    check(odbc.SQLExecDirectW(stmt, ctypes.c_wchar_p(query), SQL_NTS), "SQLExecDirectW", SQL_HANDLE_STMT, stmt)
    values = []
    while True:
        result = odbc.SQLFetch(stmt)
        if result == SQL_NO_DATA:
            break
        check(result, "SQLFetch", SQL_HANDLE_STMT, stmt)
        wide = ctypes.create_unicode_buffer(64)
        length = ctypes.c_long()
        check(odbc.SQLGetData(stmt, 1, SQL_C_WCHAR, wide, ctypes.sizeof(wide), ctypes.byref(length)),
              "SQLGetData(WCHAR)", SQL_HANDLE_STMT, stmt)
        if length.value != len(wide.value) * ctypes.sizeof(ctypes.c_wchar):
            sys.exit("SQLGetData(WCHAR) gave %d bytes for %r" % (length.value, wide.value))
        values.append(wide.value)
    odbc.SQLFreeHandle(SQL_HANDLE_STMT, stmt)
    odbc.SQLDisconnect(dbc)
    odbc.SQLFreeHandle(SQL_HANDLE_DBC, dbc)
    odbc.SQLFreeHandle(SQL_HANDLE_ENV, env)
    return values


def main():
    mode, dsn, query, expected = sys.argv[1:5]
    values = (with_pyodbc if mode == "pyodbc" else with_iodbc)(dsn, query)
    if values != expected.split(","):
        sys.exit("%s returned %r, expected %s" % (mode, values, expected))


if __name__ == "__main__":
    main()
