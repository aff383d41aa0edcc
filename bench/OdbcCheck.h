// The benchmark programs' answer to a failed ODBC call: print the call and its first diagnostic
// record, and end the program (a figure measured past a failure would mean nothing). Likewise for
// a symbol missing from a library loaded by hand.
#ifndef ZEVO_BENCH_ODBCCHECK_H
#define ZEVO_BENCH_ODBCCHECK_H

#include <dlfcn.h>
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

template <typename F> F Symbol(void* in_library, const char* in_name)
{
    void* symbol = dlsym(in_library, in_name);
    if (nullptr == symbol)
    {
        std::fprintf(stderr, "%s: %s\n", in_name, dlerror());
        std::exit(1);
    }
    return reinterpret_cast<F>(symbol);
}
} // namespace OdbcBench

#endif
