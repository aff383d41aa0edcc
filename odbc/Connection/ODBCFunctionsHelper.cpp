#include "odbc/Connection/ODBCFunctionsHelper.h"

#include <algorithm>
#include <iterator>

namespace Korva
{
namespace ODBC
{
namespace
{
// SQL_API_ numbers of every function the driver implements.
const korva_uint16 SUPPORTED_FUNCTIONS[] = {
    1001, // SQLAllocHandle
    4,    // SQLBindCol
    72,   // SQLBindParameter
    55,   // SQLBrowseConnect
    5,    // SQLCancel
    1003, // SQLCloseCursor
    6,    // SQLColAttribute
    56,   // SQLColumnPrivileges
    40,   // SQLColumns
    7,    // SQLConnect
    1004, // SQLCopyDesc
    57,   // SQLDataSources
    8,    // SQLDescribeCol
    58,   // SQLDescribeParam
    9,    // SQLDisconnect
    41,   // SQLDriverConnect
    71,   // SQLDrivers
    1005, // SQLEndTran
    11,   // SQLExecDirect
    12,   // SQLExecute
    59,   // SQLExtendedFetch
    13,   // SQLFetch
    1021, // SQLFetchScroll
    60,   // SQLForeignKeys
    1006, // SQLFreeHandle
    16,   // SQLFreeStmt
    1007, // SQLGetConnectAttr
    17,   // SQLGetCursorName
    43,   // SQLGetData
    1008, // SQLGetDescField
    1009, // SQLGetDescRec
    1010, // SQLGetDiagField
    1011, // SQLGetDiagRec
    1012, // SQLGetEnvAttr
    44,   // SQLGetFunctions
    45,   // SQLGetInfo
    1014, // SQLGetStmtAttr
    47,   // SQLGetTypeInfo
    61,   // SQLMoreResults
    62,   // SQLNativeSql
    63,   // SQLNumParams
    18,   // SQLNumResultCols
    48,   // SQLParamData
    19,   // SQLPrepare
    65,   // SQLPrimaryKeys
    66,   // SQLProcedureColumns
    67,   // SQLProcedures
    49,   // SQLPutData
    20,   // SQLRowCount
    1016, // SQLSetConnectAttr
    21,   // SQLSetCursorName
    1017, // SQLSetDescField
    1018, // SQLSetDescRec
    1019, // SQLSetEnvAttr
    1020, // SQLSetStmtAttr
    52,   // SQLSpecialColumns
    53,   // SQLStatistics
    70,   // SQLTablePrivileges
    54,   // SQLTables
};

// Functions an ODBC 2 application may call that ODBC 3 replaced.
const korva_uint16 ODBC2_ONLY_FUNCTIONS[] = {
    1,  // SQLAllocConnect
    2,  // SQLAllocEnv
    3,  // SQLAllocStmt
    6,  // SQLColAttributes
    10, // SQLError
    14, // SQLFreeConnect
    15, // SQLFreeEnv
    22, // SQLSetParam
    23, // SQLTransact
    42, // SQLGetConnectOption
    46, // SQLGetStmtOption
    50, // SQLSetConnectOption
    51, // SQLSetStmtOption
    64, // SQLParamOptions
};

const korva_uint16 ODBC3_BITMAP_SIZE = 250;
const korva_uint16 ODBC2_ARRAY_SIZE = 100;
const korva_int32 ODBC_VERSION_2 = 2;

bool Contains(const korva_uint16* in_begin, const korva_uint16* in_end, korva_uint16 in_id)
{
    return std::find(in_begin, in_end, in_id) != in_end;
}
} // namespace

void ODBCFunctionsHelper::GetFunctionsODBC3(korva_uint16* out_supported)
{
    std::fill(out_supported, out_supported + ODBC3_BITMAP_SIZE, 0);
    for (korva_uint16 id : SUPPORTED_FUNCTIONS)
    {
        out_supported[id >> 4] |= static_cast<korva_uint16>(1u << (id & 0x000F));
    }
}

void ODBCFunctionsHelper::GetFunctionsODBC2(korva_uint16* out_supported)
{
    std::fill(out_supported, out_supported + ODBC2_ARRAY_SIZE, 0);
    for (korva_uint16 id : SUPPORTED_FUNCTIONS)
    {
        if (id < ODBC2_ARRAY_SIZE)
        {
            out_supported[id] = 1;
        }
    }
    for (korva_uint16 id : ODBC2_ONLY_FUNCTIONS)
    {
        out_supported[id] = 1;
    }
}

void ODBCFunctionsHelper::FunctionIsSupported(korva_uint16 in_functionId, korva_uint16* out_supported,
                                              korva_int32 in_odbcVersion)
{
    bool isSupported =
        Contains(std::begin(SUPPORTED_FUNCTIONS), std::end(SUPPORTED_FUNCTIONS), in_functionId);
    if (!isSupported && ODBC_VERSION_2 == in_odbcVersion)
    {
        isSupported =
            Contains(std::begin(ODBC2_ONLY_FUNCTIONS), std::end(ODBC2_ONLY_FUNCTIONS), in_functionId);
    }
    *out_supported = isSupported ? 1 : 0;
}
} // namespace ODBC
} // namespace Korva
