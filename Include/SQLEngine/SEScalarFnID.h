// The scalar functions the engine knows, one number per function and argument form (LOCATE,
// SUBSTRING, CURRENT_TIMESTAMP and RAND have two), the SQL name of each and the SQLGetInfo masks
// they make.
#ifndef KORVA_SQLENGINE_SESCALARFNID_H
#define KORVA_SQLENGINE_SESCALARFNID_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
// Every scalar function, in id order: the entry NAME gives the id SE_FN_NAME and the SQL name
// "NAME". A function with two argument forms has an entry per form, named with its argument count
// (LOCATE2, LOCATE3) except for a form without arguments that keeps the plain name
// (CURRENT_TIMESTAMP). The engine's catalogue (sqlengine/AEBuilder/Value/AEScalarFnRule.cpp) and
// its execution factory each hold one entry per id, checked when they compile.
#define KORVA_SE_SCALAR_FNS(X)                                                                               \
    X(ASCII)                                                                                                 \
    X(CHAR)                                                                                                  \
    X(CONCAT)                                                                                                \
    X(INSERT)                                                                                                \
    X(LCASE)                                                                                                 \
    X(LEFT)                                                                                                  \
    X(LENGTH)                                                                                                \
    X(LOCATE2)                                                                                               \
    X(LOCATE3)                                                                                               \
    X(LTRIM)                                                                                                 \
    X(REPEAT)                                                                                                \
    X(REPLACE)                                                                                               \
    X(RIGHT)                                                                                                 \
    X(RTRIM)                                                                                                 \
    X(SOUNDEX)                                                                                               \
    X(SPACE)                                                                                                 \
    X(SUBSTRING3)                                                                                            \
    X(SUBSTRING2)                                                                                            \
    X(UCASE)                                                                                                 \
    X(CURDATE)                                                                                               \
    X(CURTIME)                                                                                               \
    X(CURRENT_DATE)                                                                                          \
    X(CURRENT_TIME)                                                                                          \
    X(CURRENT_TIMESTAMP)                                                                                     \
    X(CURRENT_TIMESTAMP1)                                                                                    \
    X(DAYNAME)                                                                                               \
    X(DAYOFMONTH)                                                                                            \
    X(DAYOFWEEK)                                                                                             \
    X(DAYOFYEAR)                                                                                             \
    X(HOUR)                                                                                                  \
    X(MINUTE)                                                                                                \
    X(MONTH)                                                                                                 \
    X(MONTHNAME)                                                                                             \
    X(NOW)                                                                                                   \
    X(QUARTER)                                                                                               \
    X(SECOND)                                                                                                \
    X(TIMESTAMPADD)                                                                                          \
    X(TIMESTAMPDIFF)                                                                                         \
    X(WEEK)                                                                                                  \
    X(WEEK_ISO)                                                                                              \
    X(YEAR)                                                                                                  \
    X(ABS)                                                                                                   \
    X(ACOS)                                                                                                  \
    X(ASIN)                                                                                                  \
    X(ATAN)                                                                                                  \
    X(ATAN2)                                                                                                 \
    X(CEILING)                                                                                               \
    X(COS)                                                                                                   \
    X(COT)                                                                                                   \
    X(DEGREES)                                                                                               \
    X(EXP)                                                                                                   \
    X(FLOOR)                                                                                                 \
    X(LOG)                                                                                                   \
    X(LOG10)                                                                                                 \
    X(MOD)                                                                                                   \
    X(PI)                                                                                                    \
    X(POWER)                                                                                                 \
    X(RADIANS)                                                                                               \
    X(RAND0)                                                                                                 \
    X(RAND1)                                                                                                 \
    X(ROUND)                                                                                                 \
    X(SIGN)                                                                                                  \
    X(SIN)                                                                                                   \
    X(SQRT)                                                                                                  \
    X(TAN)                                                                                                   \
    X(TRUNCATE)                                                                                              \
    X(DATABASE)                                                                                              \
    X(IFNULL)                                                                                                \
    X(NULL)                                                                                                  \
    X(USER)                                                                                                  \
    X(CONVERT)                                                                                               \
    X(CAST)                                                                                                  \
    X(LOWER)                                                                                                 \
    X(UPPER)

enum SEScalarFnID : int
{
#define KORVA_SE_SCALAR_FN_ID(name) SE_FN_##name,
    KORVA_SE_SCALAR_FNS(KORVA_SE_SCALAR_FN_ID)
#undef KORVA_SE_SCALAR_FN_ID
    // A name that is no scalar function of the engine; also the number of functions.
    SE_FN_UNKNOWN
};

// The SQL name of each id, at the id's place.
inline constexpr const char* SE_SCALAR_FN_NAMES[] = {
#define KORVA_SE_SCALAR_FN_NAME(name) #name,
    KORVA_SE_SCALAR_FNS(KORVA_SE_SCALAR_FN_NAME)
#undef KORVA_SE_SCALAR_FN_NAME
};

// The function's SQL name in upper case; a form of a two-form function carries its argument count
// ("LOCATE2"). "InvalidArgument" for SE_FN_UNKNOWN or a number that is no id.
Support::korva_wstring SEGetStringForScalarFn(SEScalarFnID in_id);

// The function a call of in_name with in_argCount arguments names, resolved as a statement's call
// is: "InvalidScalarFnName" for a name the engine does not know, "InvalidScalarFnArgCount" for a
// count the function does not take. For code that writes a call it does not build (CONVERT and
// CAST take two arguments here).
SEScalarFnID SEResolveScalarFnCall(const Support::korva_wstring& in_name, korva_uint32 in_argCount);

// The SQLGetInfo mask of the functions the engine computes for in_infoType: SQL_STRING_FUNCTIONS,
// SQL_NUMERIC_FUNCTIONS, SQL_TIMEDATE_FUNCTIONS, SQL_SYSTEM_FUNCTIONS or SQL_CONVERT_FUNCTIONS, each
// bit from its function's catalogue row; 0 for another info type.
korva_uint32 SEGetScalarFnInfoMask(korva_uint16 in_infoType);

// The SQL type a CONVERT type name (SQL_INTEGER, SQL_DATE, ...) stands for in any letter case; 0
// for a name CONVERT does not take.
korva_int16 SEGetSqlTypeForConvertName(const Support::korva_wstring& in_name);

} // namespace SQLEngine
} // namespace Korva

#endif
