// The benchmark programs' answer to a failed ODBC call: print the call and its first diagnostic
// record, and end the program (a figure measured past a failure would mean nothing).
#ifndef ZEVO_BENCH_ODBCCHECK_H
#define ZEVO_BENCH_ODBCCHECK_H

#include <sql.h>
#include <sqlext.h>

#include <cstdio>
#include <cstdlib>

namespace OdbcBench
{
inline void Check(SQLRETURN in_result, SQLSMALLINT in_type, SQLHANDLE in_handle, const char* in_what)
{
    if (SQL_SUCCEEDED(in_result))
    {
        return;
    }
    SQLCHAR state[6] = {0};
    SQLCHAR message[1024] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(in_type, in_handle, 1, state, &native, message, sizeof(message), &length);
    std::fprintf(stderr, "%s failed: %s %s\n", in_what, state, message);
    std::exit(1);
}
} // namespace OdbcBench

#endif
