#include "SQLEngine/SEScalarFnID.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "SEScalarFnID";

// Indexed by the id.
const char* const SCALAR_FN_NAMES[] = {"ASCII",
                                       "CHAR",
                                       "CONCAT",
                                       "INSERT",
                                       "LCASE",
                                       "LEFT",
                                       "LENGTH",
                                       "LOCATE2",
                                       "LOCATE3",
                                       "LTRIM",
                                       "REPEAT",
                                       "REPLACE",
                                       "RIGHT",
                                       "RTRIM",
                                       "SOUNDEX",
                                       "SPACE",
                                       "SUBSTRING3",
                                       "SUBSTRING2",
                                       "UCASE",
                                       "CURDATE",
                                       "CURTIME",
                                       "CURRENT_DATE",
                                       "CURRENT_TIME",
                                       "CURRENT_TIMESTAMP",
                                       "CURRENT_TIMESTAMP1",
                                       "DAYNAME",
                                       "DAYOFMONTH",
                                       "DAYOFWEEK",
                                       "DAYOFYEAR",
                                       "HOUR",
                                       "MINUTE",
                                       "MONTH",
                                       "MONTHNAME",
                                       "NOW",
                                       "QUARTER",
                                       "SECOND",
                                       "TIMESTAMPADD",
                                       "TIMESTAMPDIFF",
                                       "WEEK",
                                       "WEEK_ISO",
                                       "YEAR",
                                       "ABS",
                                       "ACOS",
                                       "ASIN",
                                       "ATAN",
                                       "ATAN2",
                                       "CEILING",
                                       "COS",
                                       "COT",
                                       "DEGREES",
                                       "EXP",
                                       "FLOOR",
                                       "LOG",
                                       "LOG10",
                                       "MOD",
                                       "PI",
                                       "POWER",
                                       "RADIANS",
                                       "RAND0",
                                       "RAND1",
                                       "ROUND",
                                       "SIGN",
                                       "SIN",
                                       "SQRT",
                                       "TAN",
                                       "TRUNCATE",
                                       "DATABASE",
                                       "IFNULL",
                                       "NULL",
                                       "USER",
                                       "CONVERT",
                                       "CAST",
                                       "LOWER",
                                       "UPPER"};

static_assert(sizeof(SCALAR_FN_NAMES) / sizeof(SCALAR_FN_NAMES[0]) == SE_FN_UNKNOWN, "one name per function");
} // namespace

Support::korva_wstring SEGetStringForScalarFn(SEScalarFnID in_id)
{
    if ((in_id < SE_FN_ASCII) || (in_id >= SE_FN_UNKNOWN))
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    return Support::korva_wstring(SCALAR_FN_NAMES[in_id]);
}

} // namespace SQLEngine
} // namespace Korva
