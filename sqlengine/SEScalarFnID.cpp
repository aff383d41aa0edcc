#include "SQLEngine/SEScalarFnID.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AEBuilder/Value/AEConversionFnRules.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnBuilder.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnRule.h"
#include "sqlengine/SESqlErrorException.h"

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

SEScalarFnID SEResolveScalarFnCall(const Support::korva_wstring& in_name, korva_uint32 in_argCount)
{
    const SEScalarFnID id = AEScalarFnBuilder::GetScalarFnID(in_name, in_argCount);
    if (SE_FN_UNKNOWN == id)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_NAME), {in_name});
    }
    if ((SE_FN_CONVERT == id) || (SE_FN_CAST == id))
    {
        if (2 != in_argCount)
        {
            throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_ARG_COUNT),
                                      {Support::korva_wstring(SCALAR_FN_NAMES[id])});
        }
        return id;
    }
    const AEScalarFnRule& rule = AEGetScalarFnRule(id);
    if (rule.m_argCount != in_argCount)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_ARG_COUNT),
                                  {rule.m_namedAsWritten ? in_name : Support::korva_wstring(rule.m_name)});
    }
    return id;
}

korva_int16 SEGetSqlTypeForConvertName(const Support::korva_wstring& in_name)
{
    return AEConversionFnRules::ValidateConvertDataType(in_name);
}

} // namespace SQLEngine
} // namespace Korva
