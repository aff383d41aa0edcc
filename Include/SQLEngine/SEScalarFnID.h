// The scalar functions the engine knows, one number per function and argument form (LOCATE,
// SUBSTRING, CURRENT_TIMESTAMP and RAND have two), and the SQL name of each.
#ifndef KORVA_SQLENGINE_SESCALARFNID_H
#define KORVA_SQLENGINE_SESCALARFNID_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
enum SEScalarFnID : int
{
    SE_FN_ASCII = 0,
    SE_FN_CHAR = 1,
    SE_FN_CONCAT = 2,
    SE_FN_INSERT = 3,
    SE_FN_LCASE = 4,
    SE_FN_LEFT = 5,
    SE_FN_LENGTH = 6,
    SE_FN_LOCATE2 = 7,
    SE_FN_LOCATE3 = 8,
    SE_FN_LTRIM = 9,
    SE_FN_REPEAT = 10,
    SE_FN_REPLACE = 11,
    SE_FN_RIGHT = 12,
    SE_FN_RTRIM = 13,
    SE_FN_SOUNDEX = 14,
    SE_FN_SPACE = 15,
    SE_FN_SUBSTRING3 = 16,
    SE_FN_SUBSTRING2 = 17,
    SE_FN_UCASE = 18,
    SE_FN_CURDATE = 19,
    SE_FN_CURTIME = 20,
    SE_FN_CURRENT_DATE = 21,
    SE_FN_CURRENT_TIME = 22,
    SE_FN_CURRENT_TIMESTAMP = 23,
    SE_FN_CURRENT_TIMESTAMP1 = 24,
    SE_FN_DAYNAME = 25,
    SE_FN_DAYOFMONTH = 26,
    SE_FN_DAYOFWEEK = 27,
    SE_FN_DAYOFYEAR = 28,
    SE_FN_HOUR = 29,
    SE_FN_MINUTE = 30,
    SE_FN_MONTH = 31,
    SE_FN_MONTHNAME = 32,
    SE_FN_NOW = 33,
    SE_FN_QUARTER = 34,
    SE_FN_SECOND = 35,
    SE_FN_TIMESTAMPADD = 36,
    SE_FN_TIMESTAMPDIFF = 37,
    SE_FN_WEEK = 38,
    SE_FN_WEEK_ISO = 39,
    SE_FN_YEAR = 40,
    SE_FN_ABS = 41,
    SE_FN_ACOS = 42,
    SE_FN_ASIN = 43,
    SE_FN_ATAN = 44,
    SE_FN_ATAN2 = 45,
    SE_FN_CEILING = 46,
    SE_FN_COS = 47,
    SE_FN_COT = 48,
    SE_FN_DEGREES = 49,
    SE_FN_EXP = 50,
    SE_FN_FLOOR = 51,
    SE_FN_LOG = 52,
    SE_FN_LOG10 = 53,
    SE_FN_MOD = 54,
    SE_FN_PI = 55,
    SE_FN_POWER = 56,
    SE_FN_RADIANS = 57,
    SE_FN_RAND0 = 58,
    SE_FN_RAND1 = 59,
    SE_FN_ROUND = 60,
    SE_FN_SIGN = 61,
    SE_FN_SIN = 62,
    SE_FN_SQRT = 63,
    SE_FN_TAN = 64,
    SE_FN_TRUNCATE = 65,
    SE_FN_DATABASE = 66,
    SE_FN_IFNULL = 67,
    SE_FN_NULL = 68,
    SE_FN_USER = 69,
    SE_FN_CONVERT = 70,
    SE_FN_CAST = 71,
    SE_FN_LOWER = 72,
    SE_FN_UPPER = 73,
    // A name that is no scalar function of the engine.
    SE_FN_UNKNOWN = 74
};

// The function's SQL name in upper case; a form of a two-form function carries its argument count
// ("LOCATE2"). "InvalidArgument" for an id outside 0 to 73.
Support::korva_wstring SEGetStringForScalarFn(SEScalarFnID in_id);

// The function a call of in_name with in_argCount arguments names, resolved as a statement's call
// is: "InvalidScalarFnName" for a name the engine does not know, "InvalidScalarFnArgCount" for a
// count the function does not take. For code that writes a call it does not build (CONVERT and
// CAST take two arguments here).
SEScalarFnID SEResolveScalarFnCall(const Support::korva_wstring& in_name, korva_uint32 in_argCount);

// The SQL type a CONVERT type name (SQL_INTEGER, SQL_DATE, ...) stands for in any letter case; 0
// for a name CONVERT does not take.
korva_int16 SEGetSqlTypeForConvertName(const Support::korva_wstring& in_name);

} // namespace SQLEngine
} // namespace Korva

#endif
