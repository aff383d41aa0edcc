// The answers of SQLGetFunctions: which ODBC functions the driver implements, as the ODBC 3
// bitmap, the ODBC 2 array or one function at a time.
#ifndef KORVA_ODBC_ODBCFUNCTIONSHELPER_H
#define KORVA_ODBC_ODBCFUNCTIONSHELPER_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace ODBC
{
class ODBCFunctionsHelper
{
public:
    // Fills the 250-element bitmap of SQL_API_ODBC3_ALL_FUNCTIONS.
    static void GetFunctionsODBC3(korva_uint16* out_supported);

    // Fills the 100-element array of SQL_API_ALL_FUNCTIONS, ODBC 2 functions included.
    static void GetFunctionsODBC2(korva_uint16* out_supported);

    // SQL_TRUE or SQL_FALSE for one function; the ODBC 2 functions count only for an
    // application that declared SQL_OV_ODBC2.
    static void FunctionIsSupported(korva_uint16 in_functionId, korva_uint16* out_supported,
                                    korva_int32 in_odbcVersion);
};
} // namespace ODBC
} // namespace Korva

#endif
